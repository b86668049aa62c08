// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UiSnapshot.h"

#include "app/wxform/WxForm.h"
#include "controls/CheckLabel.h"
#include "controls/CustomGauge.h"
#include "controls/Gauges.h"
#include "controls/GradientLabel.h"
#include "controls/Image.h"
#include "controls/ImageLabel.h"
#include "controls/nLabel.h"
#include "controls/nPageControl.h"
#include "setup/WxSetupDlg.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {

// This is the fallback delay after construction: after one minute the snapshot is written even if
// the three displays have not all been reported.
constexpr int PatienceMs = 60000;

// The path is built from the object names between widget and root, root excluded and unnamed
// ancestors skipped. For example, root > unnamed frame > "CurrentTab" > "Temp" gives
// "CurrentTab/Temp"; for root itself the loop never runs and the path is empty.
QString PathOf(QWidget* widget, QWidget* root) {
    QStringList names;
    for (QWidget* w = widget; w && w != root; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            names.prepend(w->objectName());
    }
    return names.join(QLatin1Char('/'));
}

// The text branches form one chain, so a widget matching several types gets its text from the
// earliest match. A tree adds column 0 of its current item, and only when it has one. The later
// checks are separate ifs, so one entry can gain text, checked, value, items and picture together.
void AddContent(QJsonObject& entry, QWidget* widget) {
    if (auto* label = qobject_cast<TgLabel*>(widget))
        entry[QStringLiteral("text")] = label->Caption();
    else if (auto* imageLabel = qobject_cast<TCustomImageLabel*>(widget))
        entry[QStringLiteral("text")] = imageLabel->Caption();
    else if (auto* panel = qobject_cast<TnLabel*>(widget))
        entry[QStringLiteral("text")] = panel->Caption();
    else if (auto* plain = qobject_cast<QLabel*>(widget))
        entry[QStringLiteral("text")] = plain->text();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        entry[QStringLiteral("text")] = memo->toPlainText();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        entry[QStringLiteral("text")] = button->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        entry[QStringLiteral("text")] = edit->text();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        entry[QStringLiteral("text")] = spin->text();
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        entry[QStringLiteral("text")] = combo->currentText();
    else if (auto* tree = qobject_cast<QTreeWidget*>(widget); tree && tree->currentItem())
        entry[QStringLiteral("text")] = tree->currentItem()->text(0);
    if (auto* check = qobject_cast<TgCheckLabel*>(widget))
        entry[QStringLiteral("checked")] = check->Checked();
    // At most one of these two is written, and the compass is tested first; a gauge also reports
    // "beta".
    if (auto* compass = qobject_cast<TCompass*>(widget)) {
        entry[QStringLiteral("value")] = compass->Degree();
    } else if (auto* gauge = qobject_cast<TCustomGauge*>(widget)) {
        entry[QStringLiteral("value")] = gauge->Value();
        entry[QStringLiteral("beta")] = gauge->Beta();
    }
    // "value" is the list's current row, which is -1 when no row is current.
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        QJsonArray items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
        entry[QStringLiteral("items")] = items;
        entry[QStringLiteral("value")] = list->currentRow();
    }
    if (auto* pages = qobject_cast<TnPageControl*>(widget))
        entry[QStringLiteral("value")] = pages->ActivePageIndex();
    // Only whether a picture is present is recorded, never the image.
    if (auto* picture = qobject_cast<TImage*>(widget))
        entry[QStringLiteral("picture")] = !picture->Picture().IsEmpty();
    // Both keys are written only when they differ from the usual state, so a missing "hint" means
    // an empty tooltip and a missing "enabled" means enabled.
    if (!widget->toolTip().isEmpty())
        entry[QStringLiteral("hint")] = widget->toolTip();
    if (!widget->isEnabled())
        entry[QStringLiteral("enabled")] = false;
}

} // namespace

// The object has no parent, so its owner frees it. The fallback timer uses this object as its
// context, so it never fires after destruction.
TUiSnapshot::TUiSnapshot(TWxForm* form, const QString& folder, bool quit)
    : QObject(nullptr)
    , form_(form)
    , folder_(folder)
    , quit_(quit) {
    connect(form, &TWxForm::Displayed, this, &TUiSnapshot::Displayed);
    QTimer::singleShot(PatienceMs, this, [this] { Write(false); });
}

// A missing or empty folder variable gives null; quitting is on only when the quit variable is
// exactly "1".
std::unique_ptr<TUiSnapshot> TUiSnapshot::FromEnvironment(TWxForm* form) {
    const QString folder = qEnvironmentVariable("NIMBREL_SNAPSHOT_DIR");
    if (folder.isEmpty())
        return nullptr;
    return std::make_unique<TUiSnapshot>(form, folder, qEnvironmentVariable("NIMBREL_SNAPSHOT_QUIT") == "1");
}

// Reports go into a set, so repeats and their order do not matter. Reports that come after the
// write still queue a write, but Write returns at once.
void TUiSnapshot::Displayed(const QString& what) {
    seen_.insert(what);
    // With a zero delay the write runs after the code that emitted Displayed has returned to the
    // event loop, not inside the emission.
    if (seen_.contains(QStringLiteral("current")) && seen_.contains(QStringLiteral("forecast")) &&
        seen_.contains(QStringLiteral("alerts")))
        QTimer::singleShot(0, this, [this] { Write(true); });
}

// The widgets are root first, then all its descendants, found recursively. Unnamed widgets and
// Qt's internal "qt_"-prefixed children are left out.
QByteArray TUiSnapshot::Describe(QWidget* root, bool complete) {
    QJsonArray widgets;
    QList<QWidget*> all{root};
    all.append(root->findChildren<QWidget*>());
    for (QWidget* widget : all) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QJsonObject entry;
        entry[QStringLiteral("name")] = widget->objectName();
        entry[QStringLiteral("path")] = PathOf(widget, root);
        entry[QStringLiteral("class")] = QString::fromLatin1(widget->metaObject()->className());
        // A child counts as visible when it would show with root shown, whether or not root itself
        // is on screen.
        entry[QStringLiteral("visible")] = widget == root ? widget->isVisible() : widget->isVisibleTo(root);
        // The geometry is relative to each widget's parent, not to root.
        const QRect geometry = widget->geometry();
        entry[QStringLiteral("geometry")] =
            QJsonArray{geometry.x(), geometry.y(), geometry.width(), geometry.height()};
        AddContent(entry, widget);
        widgets.append(entry);
    }
    QJsonObject document;
    document[QStringLiteral("complete")] = complete;
    document[QStringLiteral("widgets")] = widgets;
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

// The setup dialog, open above the window, with each of its pages in turn.
void TUiSnapshot::SaveSetupPages(TWxSetupDlg& setup) {
    // Pages are matched to names by index: pages past the third are not saved, and fewer pages
    // save fewer files.
    const QStringList names{QStringLiteral("setup-location.png"), QStringLiteral("setup-weather.png"),
                            QStringLiteral("setup-options.png")};
    for (int page = 0; page < setup.PageControl->PageCount() && page < names.size(); ++page)
        setup.PageControl->Page(page)->grab().save(QDir(folder_).filePath(names[page]));
    setup.grab().save(QDir(folder_).filePath(QStringLiteral("setup.png")));
}

// written_ is set before any work, so the fallback timer after a complete write, or a later
// Displayed, does nothing; a failed save is not retried.
void TUiSnapshot::Write(bool complete) {
    if (written_)
        return;
    written_ = true;
    QDir().mkpath(folder_);
    QFile json(QDir(folder_).filePath(QStringLiteral("ui.json")));
    // If ui.json cannot be opened, the images are still saved.
    if (json.open(QIODevice::WriteOnly | QIODevice::Truncate))
        json.write(Describe(form_, complete));
    json.close();
    form_->grab().save(QDir(folder_).filePath(QStringLiteral("window.png")));
    // Tabs are looked up by object name anywhere below the form; a missing one is skipped, and
    // each file is named after its tab.
    for (const char* page : {"CurrentTab", "AdvisoryTab", "ImageryTab"}) {
        if (auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(page)))
            widget->grab().save(QDir(folder_).filePath(QString::fromLatin1(page) + QStringLiteral(".png")));
    }
    if (TWxSetupDlg* setup = form_->SetupDialog())
        SaveSetupPages(*setup);
    // Ending is queued on the form so that it runs after Write has returned.
    if (quit_)
        QTimer::singleShot(0, form_, [form = form_] { form->EndSession(); });
}
