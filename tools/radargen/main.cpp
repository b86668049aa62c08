// SPDX-License-Identifier: GPL-3.0-or-later
// radargen: draws the NWS radar pictures of one made-up site into a fakewx fixture folder (tests and the
// demo).
//
//   radargen OUTDIR [--site BOX] [--region erh] [--frames 10] [--time YYYYMMDDHHMM]
//
// OUTDIR/NwsRadar      RadarImg/NCR/SITE_NCR_0.gif (the latest frame), RadarImg/NCR/SITE/ (a directory page,
//                      index.html, and the older frames SITE_YYYYMMDD_HHMM_NCR.gif five minutes apart),
//                      Overlays/{Topo,Rivers,County,Highways,Cities}/Short/ (the map layers),
//                      Warnings/Short/SITE_Warnings_0.gif, ridge/Conus/RadarImg/ (regional and national
//                      pictures) and Conus/Loop/ (their loops)
// OUTDIR/NwsWeb        wwamap/png/site.png (the office's warning map)
// OUTDIR/NwsRegional   REGION/wwamaps/site-is.gif (the office's warnings as an overlay)
#include "RadarScenes.h"

#include "art/GifWriter.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// Draws one made-up radar site, plus the regional and national pictures, into a fixture folder
// laid out the way the radar, web and regional servers serve them. main reads the site, region,
// frame count and latest time. WriteSite then writes the site's latest frame, its older frames
// with a directory page, the map layers and the warning pictures, and WriteRegional writes three
// regional or national pictures, each alone and as a loop. Every writer creates the parent folders
// of its path first and returns false on failure. The results are chained with &&, so once one
// write fails, the writes after it in that chain are skipped.
bool Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Succeeds only if the file opens and every byte is written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool WriteGif(const QString& path, const QList<art::GifFrame>& frames) {
    return Write(path, art::EncodeGif(frames));
}

bool WriteGif(const QString& path, const QImage& image) {
    // A single picture becomes a one-frame GIF, its frame paired with the value 100.
    return WriteGif(path, {{image, 100}});
}

bool WriteImage(const QString& path, const QImage& image, const char* format) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Quality 90 is handed to Qt's writer for whichever format is named.
    return image.save(path, format, 90);
}

QString FrameName(const QString& site, const QDateTime& at) {
    // The site id is followed by the frame's own date and minute, so site BOX gives a name of the
    // form BOX_yyyyMMdd_HHmm_NCR.gif.
    return site + at.toString(QStringLiteral("_yyyyMMdd_HHmm")) + QStringLiteral("_NCR.gif");
}

// An Apache-style index page of the radar folder, as the radar server lists it.
QByteArray DirectoryPage(const QString& site, const QStringList& names, const QList<QDateTime>& times) {
    QString page =
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\n<html>\n <head>\n"
                       "  <title>Index of /RadarImg/NCR/%1</title>\n </head>\n <body>\n"
                       "<h1>Index of /RadarImg/NCR/%1</h1>\n<pre><img src=\"/icons/blank.gif\" "
                       "alt=\"Icon \"> <a href=\"?C=N;O=D\">Name</a>                      "
                       "<a href=\"?C=M;O=A\">Last modified</a>      <a href=\"?C=S;O=A\">Size</a>"
                       "<hr><img src=\"/icons/back.gif\" alt=\"[DIR]\"> <a href=\"/RadarImg/NCR/\">"
                       "Parent Directory</a>                             -\n")
            .arg(site);
    // names and times are parallel lists built together by WriteSite; each row pairs a file with
    // its time, and the 26K size column is fixed text whatever the file's real size.
    for (int i = 0; i < names.size(); ++i) {
        page +=
            QStringLiteral("<img src=\"/icons/image2.gif\" alt=\"[IMG]\"> <a href=\"%1\">%1</a>  %2   26K\n")
                .arg(names.at(i), times.at(i).toString(QStringLiteral("dd-MMM-yyyy HH:mm")));
    }
    page += QStringLiteral("<hr></pre>\n</body></html>\n");
    return page.toUtf8();
}

bool WriteSite(const QString& out, const QString& site, const QString& region, int frames,
               const QDateTime& now) {
    const QString radar = out + QStringLiteral("/NwsRadar/");
    const QSize size = radargen::LocalSize;
    // The latest picture is step frames-1 of frames and always gets the fixed name _NCR_0.gif,
    // never a timed one.
    bool ok =
        WriteGif(radar + "RadarImg/NCR/" + site + "_NCR_0.gif", radargen::Echoes(size, frames - 1, frames));
    QStringList names;
    QList<QDateTime> times;
    // Steps 0 to frames-2 are the older frames; with 10 frames and a latest time of 12:00, step 0
    // is at 11:15 and step 8 at 11:55. With 1 frame none are written and the index lists no files.
    for (int step = 0; step < frames - 1; ++step) {
        // 300 seconds is the five-minute spacing; the offset shrinks towards the latest frame.
        const QDateTime at = now.addSecs(-300 * (frames - 1 - step));
        names.append(FrameName(site, at));
        times.append(at);
        // names and times keep growing even after a failed write, so the index still lists every
        // older frame.
        ok = ok && WriteGif(radar + "RadarImg/NCR/" + site + '/' + names.last(),
                            radargen::Echoes(size, step, frames));
    }
    // Written after the loop because the page needs every frame name and time.
    ok = ok && Write(radar + "RadarImg/NCR/" + site + "/index.html", DirectoryPage(site, names, times));

    const QString layers = radar + QStringLiteral("Overlays/");
    ok = ok &&
         WriteImage(layers + "Topo/Short/" + site + "_Topo_Short.jpg", radargen::Topography(size), "JPEG") &&
         WriteGif(layers + "Rivers/Short/" + site + "_Rivers_Short.gif", radargen::Rivers(size)) &&
         WriteGif(layers + "County/Short/" + site + "_County_Short.gif", radargen::Counties(size)) &&
         WriteGif(layers + "Highways/Short/" + site + "_Highways_Short.gif", radargen::Highways(size)) &&
         WriteGif(layers + "Cities/Short/" + site + "_City_Short.gif",
                  radargen::Cities(size, {"Boston", "Worcester", "Providence", "Manchester", "Plymouth",
                                          "Hyannis", "Lowell", "Fitchburg"})) &&
         WriteGif(radar + "Warnings/Short/" + site + "_Warnings_0.gif", radargen::Warnings(size));

    // Both the web warning map and the regional overlay use the lower-case site as the office id,
    // while the region code is used exactly as given.
    const QString office = site.toLower();
    ok =
        ok &&
        WriteImage(out + "/NwsWeb/wwamap/png/" + office + ".png", radargen::OfficeMap(size, office), "PNG") &&
        WriteGif(out + "/NwsRegional/" + region + "/wwamaps/" + office + "-is.gif",
                 radargen::OfficeOverlay(size));
    return ok;
}

// The regional picture "northeast" and the national ones, each single and as a loop.
bool WriteRegional(const QString& out) {
    const QString radar = out + QStringLiteral("/NwsRadar/");
    const struct {
        const char* picture;
        const char* loop;
        QSize size;
    } images[] = {{"northeast", "northeast_loop", QSize(600, 550)},
                  {"latest", "NatLoop", QSize(640, 400)},
                  {"latest_Small", "NatLoop_Small", QSize(320, 200)}};
    constexpr int steps = 6;
    bool ok = true;
    for (const auto& image : images) {
        QList<art::GifFrame> loop;
        for (int step = 0; step < steps; ++step)
            loop.append({radargen::RegionalRadar(image.size, step, steps), step == steps - 1 ? 1500 : 400});
        // The single picture is the loop's own last frame, so it matches the end of the loop
        // exactly.
        ok = ok && WriteGif(radar + "ridge/Conus/RadarImg/" + image.picture + ".gif", loop.last().image) &&
             WriteGif(radar + "Conus/Loop/" + image.loop + ".gif", loop);
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // A build step has no desktop to talk to, whatever the shell it runs in says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Draws the NWS radar pictures of a sample site into a fakewx fixture folder.");
    parser.addHelpOption();
    const QCommandLineOption site("site", "Radar site id.", "ID", "BOX");
    const QCommandLineOption region("region", "NWS region of the site's office.", "CODE", "erh");
    const QCommandLineOption frames("frames", "Frames of the loop, the latest included.", "N", "10");
    const QCommandLineOption time("time", "UTC time of the latest frame.", "YYYYMMDDHHMM", "202406011200");
    parser.addOptions({site, region, frames, time});
    parser.addPositionalArgument("OUTDIR", "Fixture folder to write into.");
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // A time that does not fit yyyyMMddHHmm gives an invalid QDateTime, and a non-numeric frame
    // count gives 0; the check below turns both into the usage message.
    const QDateTime now = QDateTime::fromString(parser.value(time), QStringLiteral("yyyyMMddHHmm"));
    const int count = parser.value(frames).toInt();
    // Exit codes: 2 for bad arguments, 1 for a failed write, 0 for success.
    if (args.size() != 1 || !now.isValid() || count < 1) {
        QTextStream(stderr) << "usage: radargen OUTDIR [--site ID] [--region CODE] [--frames N] [--time "
                               "YYYYMMDDHHMM]\n";
        return 2;
    }
    // The regional pictures are written only if every site file was written.
    const bool ok = WriteSite(args.first(), parser.value(site), parser.value(region), count, now) &&
                    WriteRegional(args.first());
    if (!ok)
        QTextStream(stderr) << "radargen: could not write into " << args.first() << "\n";
    return ok ? 0 : 1;
}
