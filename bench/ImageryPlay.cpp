// SPDX-License-Identifier: GPL-3.0-or-later
// imagery_play: what a playing radar loop costs. A local site's 10-frame loop plays over its seven layers in
// the zoomable picture, on a screen (offscreen or Xvfb), at its own frame rate:
//   1. for SECONDS (default 30) it measures the process's CPU time, as a share of one core;
//   2. then it steps the loop STEPS times (default 1000) as fast as it can and reports the resident memory
//      before and after.
//   imagery_play [SECONDS] [STEPS]
#include "imagery/widgets/ZImage.h"
#include "services/nws/NWSRxImages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString Radar = QStringLiteral(NIMBREL_RADAR_FIXTURES "/NwsRadar/");

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long ResidentKiB() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// Lets the event loop run (and sleep between events) for ms milliseconds.
void Pump(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? atoi(argv[1]) : 30;
    const int steps = argc > 2 ? atoi(argv[2]) : 1000;

    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const QString layers = home.path() + "/Nimbrel/Images/NWS/";
    QDir().mkpath(layers);
    for (const char* layer : {"Topo/Short/BOX_Topo_Short.jpg", "Rivers/Short/BOX_Rivers_Short.gif",
                              "County/Short/BOX_County_Short.gif", "Highways/Short/BOX_Highways_Short.gif",
                              "Cities/Short/BOX_City_Short.gif"})
        QFile::copy(Radar + "Overlays/" + layer, layers + QFileInfo(QString::fromLatin1(layer)).fileName());

    TZImage picture;
    picture.resize(420, 362);
    picture.SetZoom(3);
    picture.show();
    QObject owner;
    auto* loop = TCustomRxImage::CreateImageLoop<TNWSRxImages>(&owner, nullptr);
    loop->LoadLocalOverlays("BOX");
    loop->Frames = {Radar + "RadarImg/NCR/BOX_NCR_0.gif"};
    for (const QString& name : QDir(Radar + "RadarImg/NCR/BOX").entryList({"*.gif"}))
        loop->Frames.append(Radar + "RadarImg/NCR/BOX/" + name);
    loop->SetTargetPicture(picture.Picture());
    loop->GetFrame(0);
    Pump(500);

    loop->SetAnimating(true);
    Pump(1000);
    const double cpuBefore = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    int shown = 0;
    QObject::connect(picture.Picture(), &TRxPicture::PictureChanged, &app, [&] { ++shown; });
    Pump(seconds * 1000);
    const double cpu = CpuSeconds() - cpuBefore;
    const double wall = clock.elapsed() / 1000.0;
    loop->SetAnimating(false);
    std::printf("playing: %d frames in %.1f s (%.1f per second), CPU %.2f s = %.1f %% of one core\n", shown,
                wall, shown / wall, cpu, 100.0 * cpu / wall);

    const long before = ResidentKiB();
    for (int i = 0; i < steps; ++i) {
        loop->StepFrame();
        QCoreApplication::processEvents();
    }
    const long after = ResidentKiB();
    std::printf("stepping: %d steps, resident %ld KiB before and %ld KiB after (%+ld KiB)\n", steps, before,
                after, after - before);
    return 0;
}
