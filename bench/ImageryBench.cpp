// SPDX-License-Identifier: GPL-3.0-or-later
// How long the image loop takes to decode and composite a local radar site's frame over its seven layers.
#include "imagery/core/RxGraphic.h"
#include "services/nws/NWSRxImages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString Radar = QStringLiteral(NIMBREL_RADAR_FIXTURES "/NwsRadar/");

// An NWS loop showing the site's latest frame over all its layers, warnings included. The layers are in the
// data folder (a private one), as the loop keeps them, so no server is asked.
class LocalSite {
public:
    LocalSite() {
        qputenv("XDG_DATA_HOME", home_.path().toUtf8());
        const QString layers = home_.path() + "/Nimbrel/Images/NWS/";
        QDir().mkpath(layers);
        for (const char* layer : {"Topo/Short/BOX_Topo_Short.jpg", "Rivers/Short/BOX_Rivers_Short.gif",
                                  "County/Short/BOX_County_Short.gif",
                                  "Highways/Short/BOX_Highways_Short.gif", "Cities/Short/BOX_City_Short.gif"})
            QFile::copy(Radar + "Overlays/" + layer,
                        layers + QFileInfo(QString::fromLatin1(layer)).fileName());
        loop_ = TCustomRxImage::CreateImageLoop<TNWSRxImages>(&owner_, nullptr);
        loop_->LoadLocalOverlays("BOX");
        loop_->AddOverlay(Radar + "Warnings/Short/BOX_Warnings_0.gif");
        loop_->SetOptionChecked("Warnings", true);
        loop_->Frames = {Radar + "RadarImg/NCR/BOX_NCR_0.gif"};
        for (const QString& name : QDir(Radar + "RadarImg/NCR/BOX").entryList({"*.gif"}))
            loop_->Frames.append(Radar + "RadarImg/NCR/BOX/" + name);
        loop_->SetTargetPicture(&target_);
        loop_->GetFrame(0);
    }
    TNWSRxImages& Loop() { return *loop_; }
    int Layers() const { return int(loop_->Overlays.size()); }

private:
    QTemporaryDir home_;
    QObject owner_;
    TRxPicture target_;
    TNWSRxImages* loop_;
};

void CompositeLocalFrame(benchmark::State& state) {
    LocalSite site;
    site.Loop().Transparency = int(state.range(0));
    for (auto _ : state)
        site.Loop().Render();
    state.SetLabel(QString("%1 layers and the radar at opacity %2")
                       .arg(site.Layers())
                       .arg(state.range(0))
                       .toStdString());
}
BENCHMARK(CompositeLocalFrame)->Arg(255)->Arg(128)->Unit(benchmark::kMillisecond);

void DecodeLocalFrame(benchmark::State& state) {
    for (auto _ : state) {
        TRxGraphic graphic;
        benchmark::DoNotOptimize(graphic.Load(Radar + "RadarImg/NCR/BOX_NCR_0.gif"));
    }
}
BENCHMARK(DecodeLocalFrame)->Unit(benchmark::kMillisecond);

// One step of a playing 10-frame loop: the next file decoded and composited.
void AnimationStep(benchmark::State& state) {
    LocalSite site;
    for (auto _ : state)
        site.Loop().StepFrame();
}
BENCHMARK(AnimationStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
