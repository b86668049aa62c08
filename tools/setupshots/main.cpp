// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the setup windows as a user meets them, for looking at their design:
//   setupshots OUTDIR        every page of the setup dialog and the office picker as PNG files
//   setupshots --show NAME   one of them as a window (to take a screenshot under Xvfb)
// A small demonstration service with a Boston location stands in for a weather service.
#include "art/ImageLists.h"
#include "controls/Colors.h"
#include "controls/Picture.h"
#include "data/DataMod.h"
#include "data/IniFile.h"
#include "data/ServiceRegistration.h"
#include "data/StatesUSPS.h"
#include "services/core/WxService.h"
#include "setup/WFOForm.h"
#include "setup/WxSetupDlg.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>
#include <functional>

namespace {

// Renders each scene of the weather setup dialog to a PNG, or shows one scene chosen by name as a
// live window, using a demonstration service. main points XDG_DATA_HOME at a temporary folder,
// writes Boston settings into the Service0 section of a fresh ini there and builds the glyph list.
// For each Scene it then makes a new dialog, attaches the glyphs and a DemoService created from
// the ini, and lets the scene's prepare callback choose the page and return the widget to capture.
// In file mode each widget is shown, events are processed once, and the widget is grabbed to
// NAME.png and hidden; with --show the first matching scene runs the event loop, and main returns
// its result.
class DemoService : public TCustomWxService {
public:
    explicit DemoService(QObject* owner)
        : TCustomWxService(owner) {
        SetTitle(NWSTitle);
    }
    void Search(const QString& city, const QString& county, const QString& state, const QString& zip,
                const QString& location) override {
        // The base search runs first, then the same four Boston-area stations are appended
        // whatever the search text.
        TCustomWxService::Search(city, county, state, zip, location);
        AddSearchResult("BOSTON LOGAN INTERNATIONAL AIRPORT, MA", "KBOS");
        AddSearchResult("Boston, Blue Hill Observatory, MA", "KMQE");
        AddSearchResult("Beverly Municipal Airport, MA", "KBVY");
        AddSearchResult("Norwood Memorial Airport, MA", "KOWD");
    }
};

TImageList Glyphs() {
    TImageList list(16, 16);
    // One 16×16 entry per glyph of the GlyphImages list; each is drawn at the ratio PaintRatio
    // gives for the painter in use.
    for (int i = 0; i < art::ImageListCount(art::ImageList::GlyphImages); ++i) {
        list.Add(
            TPicture::FromArt(QStringLiteral("Glyph%1").arg(i), QSize(16, 16), [i](QPainter& p, QSize s) {
                p.drawImage(QRect(QPoint(), s),
                            art::ImageListPicture(art::ImageList::GlyphImages, i, PaintRatio(p)));
            }));
    }
    return list;
}

struct Scene {
    QString name;
    std::function<QWidget*(TWxSetupDlg&)> prepare; // returns the window to show
};

QTreeWidgetItem* Node(TWxSetupDlg& dialog, const QString& text) {
    // Exact text match over the whole tree; with no match it returns nullptr, which then goes
    // straight to setCurrentItem.
    const auto found = dialog.tvWeather->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

std::vector<Scene> Scenes() {
    // Builds one callback per tree node name, with the name captured by value so each scene keeps
    // its own.
    auto weather = [](const QString& node) {
        return [node](TWxSetupDlg& d) -> QWidget* {
            d.ShowPage(TWxSetupDlg::WeatherPage);
            d.tvWeather->setCurrentItem(Node(d, node));
            return &d;
        };
    };
    return {
        {"location",
         [](TWxSetupDlg& d) -> QWidget* {
             d.ShowPage(TWxSetupDlg::LocationPage);
             // Runs a search so the page shows DemoService's fixed station list rather than an
             // empty one.
             d.SearchLocations();
             return &d;
         }},
        {"weather-general", weather("General")},
        {"weather-advisories", weather("Advisories")},
        {"weather-warnings", weather("Warnings")},
        {"weather-imagery", weather("Imagery")},
        {"options",
         [](TWxSetupDlg& d) -> QWidget* {
             d.ShowPage(TWxSetupDlg::OptionsPage);
             return &d;
         }},
        {"offices",
         [](TWxSetupDlg& d) -> QWidget* {
             // The office table is filtered to MA and moved to its first row before the form is
             // constructed.
             TTable* offices = TData::Instance()->WFOSet();
             offices->SetFilter(WFOStateFilter("MA"));
             offices->First();
             auto* form = new TWFOForm(&d);
             return form;
         }},
    };
}

} // namespace

int main(int argc, char** argv) {
    // --show needs exactly one NAME after it. Offscreen rendering is forced only when saving files
    // and no platform is already set, so --show can use a real or Xvfb display.
    const bool show = argc == 3 && QByteArray(argv[1]) == "--show";
    if (!show && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2 && !show) {
        std::fprintf(stderr, "usage: setupshots OUTDIR | setupshots --show NAME\n");
        return 2;
    }
    // XDG_DATA_HOME points into this folder, which is removed when main ends, so paths resolved
    // through that variable land in the temporary folder.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    TData data;
    IniFile ini(home.filePath("nimbrel.ini"));
    RegisterServices(ini);
    for (const auto& [key, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Location", "KBOS"},
                                                                    {"CityName", "Boston"},
                                                                    {"StateCode", "MA"},
                                                                    {"CountyCode", "Suffolk"},
                                                                    {"Latitude", "42.36"},
                                                                    {"Longitude", "-71.01"},
                                                                    {"Radar", "64"},
                                                                    {"Site", "box"}})
        ini.WriteString("Service0", key, value);
    ini.WriteString("Wx", "NumDays", "5");
    ini.WriteBool("Wx", "AlSound", true);
    const TImageList glyphs = Glyphs();

    const std::vector<Scene> scenes = Scenes();
    // In --show mode the output folder is empty and is never created.
    const QDir out(show ? QString() : QString::fromLocal8Bit(argv[1]));
    if (!show && !QDir().mkpath(out.path()))
        return 1;
    for (const Scene& scene : scenes) {
        if (show && scene.name != QString::fromLocal8Bit(argv[2]))
            continue;
        // Each scene gets a fresh dialog, so no page or selection carries over from the one
        // before.
        TWxSetupDlg dialog;
        dialog.SetImages(&glyphs);
        dialog.SetTempText(QStringLiteral("72°"));
        auto* service = TCustomWxService::CreateService<DemoService>(&dialog, 0, &ini);
        dialog.SetService(service);
        QWidget* window = scene.prepare(dialog);
        if (show) {
            window->show();
            return app.exec();
        }
        window->show();
        // A single round of event processing lets pending layout and painting happen before the
        // grab.
        QCoreApplication::processEvents();
        const QString file = out.filePath(scene.name + ".png");
        if (!window->grab().save(file))
            std::fprintf(stderr, "setupshots: cannot write %s\n", qPrintable(file));
        window->hide();
    }
    // An unmatched --show name skips every scene and also ends here with exit code 0.
    std::printf("setupshots: written to %s\n", qPrintable(out.absolutePath()));
    return 0;
}
