// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagery/widgets/GifObject.h"
#include "controls/Image.h"

#include <gtest/gtest.h>

namespace {

// A small looping GIF: `frames` frames of 2 x 2 pixels, alternately black and white, 10 cs each. Every code
// is preceded by a clear code, so the codes stay 3 bits wide.
QByteArray MakeGif(int frames) {
    // Little-endian 16-bit values are written low byte first, so 2 becomes bytes 2 and 0.
    QByteArray gif("GIF89a");
    auto word = [&gif](int value) {
        gif.append(char(value & 0xFF));
        gif.append(char((value >> 8) & 0xFF));
    };
    word(2);
    word(2);
    gif.append(char(0x80)).append(char(0)).append(char(0));
    gif.append(QByteArray::fromHex("000000ffffff"));
    gif.append(QByteArray::fromHex("21ff0b")).append("NETSCAPE2.0").append(QByteArray::fromHex("0301000000"));
    for (int frame = 0; frame < frames; ++frame) {
        gif.append(QByteArray::fromHex("21f904000a000000"));
        gif.append(char(0x2C));
        word(0);
        word(0);
        word(2);
        word(2);
        gif.append(char(0));
        // frame % 2 picks palette entry 0 on even frames and 1 on odd ones, giving the
        // alternation.
        std::vector<int> codes;
        for (int pixel = 0; pixel < 4; ++pixel) {
            codes.push_back(4);
            codes.push_back(frame % 2);
        }
        codes.push_back(5);
        QByteArray data;
        int buffer = 0;
        int bits = 0;
        // Codes are packed from the lowest bit upwards; e.g. codes 4, 0 and 4 fill 9 bits and give
        // a buffer of 260, which emits byte 4 and keeps 1 bit.
        for (int code : codes) {
            buffer |= code << bits;
            bits += 3;
            while (bits >= 8) {
                data.append(char(buffer & 0xFF));
                buffer >>= 8;
                bits -= 8;
            }
        }
        // Nine 3-bit codes make 27 bits: the loop emits 3 full bytes and this appends the fourth
        // with the last 3 bits.
        if (bits > 0)
            data.append(char(buffer & 0xFF));
        // The byte just before the data gives its length, and the zero after it ends the data.
        gif.append(char(2)).append(char(data.size())).append(data).append(char(0));
    }
    gif.append(char(0x3B));
    return gif;
}

} // namespace

TEST(GifObject, BindingTakesThePictureOver) {
    TImage image;
    image.resize(16, 16);
    image.SetPicture(TPicture::FromData(MakeGif(4)));
    TGifObject gif;
    gif.SetImage(&image);
    EXPECT_EQ(gif.FrameCount(), 4);
    EXPECT_EQ(gif.CurrentFrame(), 0);
    // Once bound, the control holds the drawn frame and not the original file data, yet keeps its
    // own size.
    EXPECT_TRUE(image.Picture().Data().isEmpty()); // the control now shows the drawn frame
    EXPECT_EQ(image.Picture().Size(), QSize(16, 16));
}

TEST(GifObject, ASingleFrameNeverStartsTheTimer) {
    TGifObject gif;
    ASSERT_TRUE(gif.LoadFromData(MakeGif(1)));
    gif.Play();
    EXPECT_FALSE(gif.TimerActive());
    EXPECT_FALSE(gif.Playing());
}

// Stop does not halt at once: the animation runs on through the last frame back to frame 0,
// drawing each frame once along the way.
TEST(GifObject, StopRunsOnToFrameZeroAndRestsThere) {
    TImage image;
    image.resize(8, 8);
    TGifObject gif;
    ASSERT_TRUE(gif.LoadFromData(MakeGif(4)));
    gif.SetImage(&image);
    std::vector<int> drawn;
    gif.OnDrawFrame = [&](TGifObject* sender) { drawn.push_back(sender->CurrentFrame()); };
    gif.Play();
    EXPECT_TRUE(gif.TimerActive());
    gif.FireTimer();
    gif.FireTimer();
    EXPECT_EQ(gif.CurrentFrame(), 2);
    gif.Stop();
    EXPECT_TRUE(gif.Playing());
    // The tick limit keeps the loop from running forever if playing never ends.
    for (int tick = 0; tick < 10 && gif.Playing(); ++tick)
        gif.FireTimer();
    EXPECT_FALSE(gif.Playing());
    EXPECT_FALSE(gif.TimerActive());
    EXPECT_EQ(gif.CurrentFrame(), 0);
    EXPECT_EQ(drawn, std::vector<int>({1, 2, 3, 0}));
}

// Without a running animation, Stop moves straight to frame 0.
TEST(GifObject, StopWithoutPlayingRestsOnFrameZero) {
    TGifObject gif;
    ASSERT_TRUE(gif.LoadFromData(MakeGif(3)));
    gif.Last();
    gif.Stop();
    EXPECT_EQ(gif.CurrentFrame(), 0);
}

TEST(GifObject, StepsWrapAround) {
    TGifObject gif;
    ASSERT_TRUE(gif.LoadFromData(MakeGif(3)));
    gif.Previous();
    EXPECT_EQ(gif.CurrentFrame(), 2);
    gif.Next();
    EXPECT_EQ(gif.CurrentFrame(), 0);
    gif.Last();
    EXPECT_EQ(gif.CurrentFrame(), 2);
    gif.First();
    EXPECT_EQ(gif.CurrentFrame(), 0);
}

TEST(GifObject, BrokenDataLoadsNothing) {
    TGifObject gif;
    EXPECT_FALSE(gif.LoadFromData(QByteArray("GIF89a not really")));
    EXPECT_EQ(gif.FrameCount(), 0);
    // With no frames, Play and Next must not start anything.
    gif.Play();
    gif.Next();
    EXPECT_FALSE(gif.Playing());
}
