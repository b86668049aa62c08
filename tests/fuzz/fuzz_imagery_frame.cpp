// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes reading a downloaded frame (GIF, JPEG, PNG, BMP by content) and making it translucent.
#include "imagery/core/RxGraphic.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The image format plugins are found through the application's library paths.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TRxGraphic graphic;
    if (!graphic.LoadData(QByteArray(reinterpret_cast<const char*>(data), int(size))))
        return 0;
    if (graphic.FrameCount() < 1 || graphic.FrameCount() > TRxGraphic::MaxFrames)
        std::abort();
    graphic.SetCurrentFrame(graphic.FrameCount() - 1);
    const QImage translucent = TranslucentFrame(graphic.Current(), graphic.Kind(), 128);
    if (translucent.size() != graphic.Size())
        std::abort();
    return 0;
}
