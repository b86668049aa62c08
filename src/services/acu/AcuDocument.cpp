// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/acu/AcuDocument.h"

#include "services/core/XmlText.h"

#include <QStringList>
#include <cmath>
#include <string_view>

namespace {

// The root element name that both forms must carry; Root turns any other document element into a
// null node.
constexpr std::string_view RootName = "adc_database";

// Gathers the direct children with this name in document order; the result is empty when parent is
// null or has no such child.
std::vector<pugi::xml_node> Children(pugi::xml_node parent, const char* name) {
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node child = parent.child(name); child; child = child.next_sibling(name))
        found.push_back(child);
    return found;
}

// Neither a foreign root nor an empty document fails here: GetWeather and GetSearch get a node
// whose Exists() is false, and every reader on it then reads empty.
pugi::xml_node Root(const pugi::xml_document& document) {
    const pugi::xml_node root = document.document_element();
    return root && std::string_view(root.name()) == RootName ? root : pugi::xml_node();
}

} // namespace

namespace acu {

std::optional<int> Integer(const QString& text) {
    bool ok = false;
    // Base 10 only: " 42 " gives 42, while "0x1F", "4.5", "" and values beyond the int range give
    // nullopt.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// An integer is trying first, so "07" comes back as "7". "3.5" is kept as written, and "nan" or
// "inf" read as doubles but isfinite turns them into empty.
QString NumberText(const QString& text) {
    if (const std::optional<int> value = Integer(text))
        return QString::number(*value);
    bool ok = false;
    const QString trimmed = text.trimmed();
    const double value = trimmed.toDouble(&ok);
    return ok && std::isfinite(value) ? trimmed : QString();
}

QDate MonthDayYear(const QString& text) {
    const QStringList parts = WithoutBreaks(text).split(QLatin1Char('/'));
    if (parts.size() != 3)
        return {};
    const std::optional<int> month = Integer(parts[0]);
    const std::optional<int> day = Integer(parts[1]);
    std::optional<int> year = Integer(parts[2]);
    // A year of five or more digits is refused here. A year of one or two digits gets 2000 added
    // ("6/16/08" reads as 2008-06-16), and a three-digit year stays as it is.
    if (!month || !day || !year || parts[2].trimmed().size() > 4)
        return {};
    // A two-digit year counts from 2000: the feed's dates are never older.
    if (parts[2].trimmed().size() <= 2)
        *year += 2000;
    // QDate gives an invalid date for a day or month out of range, such as 2/30/2008.
    return QDate(*year, *month, *day);
}

bool Boolean(const QString& text) {
    const QString value = text.trimmed().toLower();
    return value == QLatin1String("1") || value == QLatin1String("true") || value == QLatin1String("-1");
}

QString WithoutBreaks(const QString& text) {
    QString result = text;
    // Only tabs, LF and CR are removed, inner ones included: "10:53\n AM" becomes "10:53 AM".
    result.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    return result.trimmed();
}

} // namespace acu

QString AcuNode::Text(const char* child) const {
    return xml::ChildText(node_, child).trimmed();
}

std::optional<int> AcuNode::Integer(const char* child) const {
    return acu::Integer(Text(child));
}

QString AcuNode::Attribute(const char* name) const {
    return xml::Attribute(node_, name);
}

bool IAcuAlerts::GetIsActive() const {
    // The address is checked first, so isactive="true" without a url still gives false.
    return !GetUrl().isEmpty() && acu::Boolean(Attribute("isactive"));
}

QString IAcuCurrent::GetObservationTime() const {
    return acu::WithoutBreaks(xml::ChildText(node_, "observationtime"));
}

QString IAcuCurrent::GetPressureState() const {
    // Reads the state attribute of the pressure element, not its text.
    return xml::Attribute(Child("pressure"), "state").trimmed();
}

IAcuDays::IAcuDays(pugi::xml_node forecast)
    : days_(Children(forecast, "day")) {}

AcuDay IAcuDays::operator[](int index) const {
    // An index outside the list yields a default AcuDay whose readers all read empty.
    return index >= 0 && index < Count() ? AcuDay(days_[size_t(index)]) : AcuDay();
}

IAcuPhases::IAcuPhases(pugi::xml_node moon)
    : phases_(Children(moon, "phase")) {}

QString IAcuPhases::GetText(int index) const {
    return index >= 0 && index < Count() ? xml::Attribute(phases_[size_t(index)], "text").trimmed()
                                         : QString();
}

IAcuWeather IAcuWeather::GetWeather(const pugi::xml_document& document) {
    return IAcuWeather(Root(document));
}

qint64 AcuCityList::Count() const {
    qint64 count = 0;
    // Each attribute is clamped at zero, so us="3", intl="-2" and extra_cities="x" sum to 3.
    for (const char* name : {"us", "intl", "extra_cities"})
        count += std::max(0, acu::Integer(Attribute(name)).value_or(0));
    return count;
}

AcuLocation AcuCityList::Location(int index) const {
    return AcuLocation(xml::Child(node_, "location", index));
}

std::vector<AcuLocation> AcuCityList::Locations(qint64 limit) const {
    std::vector<AcuLocation> found;
    // The loop stops once limit elements are taken, so a limit of zero or less gives an empty
    // list.
    for (pugi::xml_node node = node_.child("location"); node && qint64(found.size()) < limit;
         node = node.next_sibling("location"))
        found.emplace_back(node);
    return found;
}

IAcuSearch IAcuSearch::GetSearch(const pugi::xml_document& document) {
    return IAcuSearch(Root(document));
}
