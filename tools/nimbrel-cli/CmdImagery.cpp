// SPDX-License-Identifier: GPL-3.0-or-later
// nimbrel-cli imagery [--image NAME] [--filter NAME] [--animate]: the active service's image loop fetches an
// image as the Imagery page would, and what it chose (frames, layers, options) is printed.
#include "data/DataMod.h"
#include "data/IniFile.h"
#include "imagery/core/CustomRxImage.h"
#include "nimbrel-cli/CliContext.h"
#include "nimbrel-cli/CliRegistry.h"
#include "services/catalog/ServiceCatalog.h"
#include "services/core/WxService.h"

#include <QRegularExpression>
#include <optional>

namespace {

const QString kUsage = QStringLiteral("imagery [--image NAME] [--filter NAME] [--animate]");

// An empty image means the configured "Radar" is used. An empty filter means the filter of the
// image's region is used.
struct ImageryArguments {
    QString image;
    QString filter;
    bool animate = false;
};

// Reads the arguments in one pass. "--image" and "--filter" each take the next argument as their
// value, and a repeated flag keeps the last value. The first unknown option stops parsing, as does
// a value option with nothing after it: ["--image"] gives the error: unknown option or missing
// value: "--image". On failure, parsed may already hold values read before the bad option.
bool Parse(const QStringList& arguments, ImageryArguments& parsed, QString& error) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        if (option == QLatin1String("--animate")) {
            parsed.animate = true;
        } else if ((option == QLatin1String("--image") || option == QLatin1String("--filter")) &&
                   i + 1 < arguments.size()) {
            (option == QLatin1String("--image") ? parsed.image : parsed.filter) = arguments[++i];
        } else {
            error = QStringLiteral("unknown option or missing value: \"%1\"").arg(option);
            return false;
        }
    }
    return true;
}

// The reference tables number the services NWS 0, Acu 1, TWC 2.
int ServiceNumber(const QString& name) {
    const QString upper = name.toUpper();
    // The name is compared upper-cased, so "twc" gives 2. Any other name, including "NWS" and the
    // empty string, gives 0.
    return upper == QLatin1String("ACU") ? 1 : upper == QLatin1String("TWC") ? 2 : 0;
}

// Finds the image: by name, else the configured "Radar" (a key, or the id of an older configuration). The
// image set's filter becomes the given one, or the one of the image's region.
bool ChooseImage(TData& data, const ImageryArguments& args, const QString& radar, QString& error) {
    TTable* images = data.ImageSet();
    TTable* filters = data.FilterSet();
    // The filter is cleared first so that each Locate below searches every image, not a subset
    // left by an earlier filter.
    images->SetFilter(QString());
    bool found = false;
    // The lookups are tried in order. A given --image name is matched by Name. Otherwise a "Radar"
    // made only of digits is matched as a Key ("12" finds Key 12). Otherwise a non-empty "Radar"
    // is matched as an ID. An empty "Radar" finds nothing.
    if (!args.image.isEmpty())
        found = images->Locate(QStringLiteral("Name"), args.image, {.caseInsensitive = true});
    else if (static const QRegularExpression integer(QStringLiteral("^[0-9]+$"));
             integer.match(radar).hasMatch())
        found = images->Locate(QStringLiteral("Key"), radar.toInt());
    else
        found = !radar.isEmpty() && images->Locate(QStringLiteral("ID"), radar, {.caseInsensitive = true});
    if (!found) {
        error = args.image.isEmpty()
                    ? QStringLiteral("no image is configured (\"Radar\" is \"%1\")").arg(radar)
                    : QStringLiteral("no image is named \"%1\"").arg(args.image);
        return false;
    }
    const QVariant key = images->Value(QStringLiteral("Key"));
    const bool filtered =
        args.filter.isEmpty()
            ? filters->Locate(QStringLiteral("Region"), images->AsString(QStringLiteral("Region")),
                              {.caseInsensitive = true})
            : filters->Locate(QStringLiteral("Name"), args.filter, {.caseInsensitive = true});
    // Only a filter the user named and that does not exist is an error. If the region has no
    // filter, the image set simply stays unfiltered.
    if (!filtered && !args.filter.isEmpty()) {
        error = QStringLiteral("no filter is named \"%1\"").arg(args.filter);
        return false;
    }
    if (filtered) {
        images->SetFilter(filters->AsString(QStringLiteral("Filter")));
        // The result of this Locate is not checked.
        images->Locate(QStringLiteral("Key"), key);
    }
    return true;
}

// Options map each option name to its checked state. The text GetOptionChecked writes into value
// is dropped. Each frame pairs Frames[i] with FrameURLs[i]. QList::value gives an empty string
// when the URL list is shorter, so the number of frames is set by Frames alone.
TJson Describe(TCustomRxImage& loop) {
    TJson options = TJson::Object();
    for (const QString& name : loop.GetOptions()) {
        QString value;
        options.Add(name, loop.GetOptionChecked(name, value));
    }
    TJson layers = TJson::Array();
    for (const QString& file : loop.LayerFiles())
        layers.Append(file);
    TJson frames = TJson::Array();
    for (qsizetype i = 0; i < loop.Frames.size(); ++i)
        frames.Append(TJson::Object()
                          .Add(QStringLiteral("URL"), loop.FrameURLs.value(i))
                          .Add(QStringLiteral("File"), loop.Frames.at(i)));
    return TJson::Object()
        .Add(QStringLiteral("ImageName"), loop.ImageName)
        .Add(QStringLiteral("GetLinkURL"), loop.GetLinkURL())
        .Add(QStringLiteral("Options"), options)
        .Add(QStringLiteral("Overlays"), layers)
        .Add(QStringLiteral("Frames"), frames);
}

// The steps run in this order: parse the arguments, open the service, get the reference tables,
// create the loop, choose the image from the configuration, check that the server is reachable,
// set "Animate" if asked, set the image name, and print Describe's result.
int RunImagery(CliContext& cli, const QStringList& arguments) {
    ImageryArguments args;
    QString error;
    if (!Parse(arguments, args, error))
        return cli.UsageError(error, kUsage);
    TCustomWxService* service = cli.OpenService(false);
    if (!service)
        return cli.ExitCode();
    // The reference tables of the program; a host that made them already (a test) lends its own.
    std::optional<TData> own;
    TData* tables = TData::Instance();
    if (!tables)
        tables = &own.emplace();
    TData& data = *tables;
    data.SelectService(ServiceNumber(service->GetName()));
    // The loop is created with owner as its QObject parent argument. owner is a local that lives
    // until the function returns.
    QObject owner;
    TCustomRxImage* loop = CreateImageLoopByName(service->GetName(), &owner, service);
    if (!loop) {
        cli.Err() << "imagery: the service \"" << service->GetName()
                  << "\" has no image loop in this build\n";
        cli.Err().flush();
        return ExitError;
    }
    // The "Radar" value comes from the service's own section. It is trimmed before ChooseImage, so
    // " 12 " still matches as Key 12.
    const QString radar = cli.Ini().ReadString(service->GetSectionName(), QStringLiteral("Radar"), QString());
    if (!ChooseImage(data, args, radar.trimmed(), error)) {
        cli.Err() << "imagery: " << error << '\n';
        cli.Err().flush();
        return ExitError;
    }
    // Reachability is checked only after the image is chosen. A configuration error therefore ends
    // with ExitError before a connection failure can give ExitConnection.
    if (!loop->Online) {
        cli.Err() << "imagery: the image server cannot be reached\n";
        cli.Err().flush();
        return ExitConnection;
    }
    // The loop's whole frame list is fetched with "Animate" on; no animation runs here.
    if (args.animate) {
        if (TRxOption* animate = loop->Option(QStringLiteral("Animate")))
            animate->SetChecked(true);
    }
    // The image set's current row is the one ChooseImage located. After filtering, it was located
    // again by its key.
    loop->SetImageName(data.ImageSet()->AsString(QStringLiteral("Name")));
    return cli.Finish(Describe(*loop));
}

// A namespace-scope object, so the command is registered during static initialisation, before main
// runs.
const CliCommandRegistration registration(
    {QStringLiteral("imagery"), kUsage,
     QStringLiteral("The active service's image loop fetches an image (default: the configured \"Radar\"); "
                    "frames, layers and options."),
     RunImagery});

} // namespace
