// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every drawn control, configured as the program's windows configure it, into PNG files:
//   gallery OUTDIR
// Each scene is written at normal density (NAME.png) and at double density (NAME@2x.png).
#include "Scenes.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

// The palette's Window colour together with autoFillBackground makes Qt fill the widget with color
// before its children paint; this filling is included when Render asks for DrawWindowBackground.
std::unique_ptr<QWidget> Backdrop(int width, int height, const QColor& color) {
    auto widget = std::make_unique<QWidget>();
    widget->resize(width, height);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    return widget;
}

namespace {

// The image is ratio times the widget size, so at 2.0 a 600x330 scene becomes 1200x660. The result
// is QImage::save's, which picks the format from the file suffix and is false when the file cannot
// be written.
bool Render(QWidget& widget, const QString& path, qreal ratio) {
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image.save(path);
}

} // namespace

int main(int argc, char** argv) {
    // Before QApplication is built, so the offscreen platform is used when no platform is set; a
    // value the caller already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after QApplication, which removes the Qt options it recognises from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: gallery OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "gallery: cannot create %s\n", argv[1]);
        return 1;
    }
    std::vector<Scene> scenes;
    AddGaugeScenes(scenes);
    AddLabelScenes(scenes);
    AddListScenes(scenes);
    AddPanelScenes(scenes);
    AddNoticeScenes(scenes);
    int failures = 0;
    for (const Scene& scene : scenes) {
        std::unique_ptr<QWidget> widget = scene.build();
        // Applies the style before the first render, so both densities start from the same
        // polished widget.
        widget->ensurePolished();
        for (qreal ratio : {1.0, 2.0}) {
            const QString file = out.filePath(scene.name + (ratio > 1 ? "@2x.png" : ".png"));
            if (!Render(*widget, file, ratio)) {
                std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(file));
                ++failures;
            }
        }
    }
    std::printf("gallery: %d scenes written to %s\n", int(scenes.size()), qPrintable(out.absolutePath()));
    // A failed write does not stop the run; the rest are still written, and any failure makes the
    // exit code 1.
    return failures == 0 ? 0 : 1;
}
