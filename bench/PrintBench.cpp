// SPDX-License-Identifier: GPL-3.0-or-later
// The print preview's page renderer over a long text: laying 10,000 lines out into pages, drawing a page
// for the preview, and printing every page into a PDF file.
#include "app/print/PageRenderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 10,000 lines of an advisory's length; `wide` makes every line wrap onto three.
QStringList Memo(bool wide) {
    const QString line =
        QStringLiteral("HEAVY SNOW WILL FALL ACROSS EASTERN MASSACHUSETTS TONIGHT AND MONDAY, ");
    QStringList lines;
    for (int i = 0; i < 10000; ++i)
        lines << (wide ? line.repeated(3) : line) + QString::number(i);
    return lines;
}

TPageRenderer Renderer(bool wide) {
    TPageRenderer renderer;
    renderer.SetFontName(QStringLiteral("DejaVu Sans"));
    renderer.SetLines(Memo(wide));
    return renderer;
}

void Paginate(benchmark::State& state) {
    TPageRenderer renderer = Renderer(state.range(0) != 0);
    for (auto _ : state)
        renderer.Render();
    state.counters["pages"] = renderer.PageCount();
}
BENCHMARK(Paginate)->Arg(0)->Arg(1)->ArgName("wrapped")->Unit(benchmark::kMillisecond);

// One page at 100 % on a 96-dpi screen, as the preview paints it.
void DrawPreviewPage(benchmark::State& state) {
    TPageRenderer renderer = Renderer(false);
    renderer.Render();
    QImage screen(794, 1123, QImage::Format_RGB32);
    for (auto _ : state) {
        screen.fill(Qt::white);
        QPainter painter(&screen);
        renderer.DrawPage(painter, 0, QRectF(screen.rect()));
    }
}
BENCHMARK(DrawPreviewPage)->Unit(benchmark::kMillisecond);

// Every page of the 10,000 lines into a PDF at 1200 dpi, without the preview's pauses between pages.
void PrintToPdf(benchmark::State& state) {
    TPageRenderer renderer = Renderer(false);
    renderer.Render();
    QTemporaryDir folder;
    for (auto _ : state) {
        QPdfWriter pdf(folder.filePath(QStringLiteral("memo.pdf")));
        pdf.setResolution(1200);
        QPainter painter(&pdf);
        const QRectF page(0, 0, pdf.width(), pdf.height());
        for (int i = 0; i < renderer.PageCount(); ++i) {
            if (i > 0)
                pdf.newPage();
            renderer.DrawPage(painter, i, page);
        }
    }
    state.counters["pages"] = renderer.PageCount();
}
BENCHMARK(PrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
