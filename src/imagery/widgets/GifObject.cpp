// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagery/widgets/GifObject.h"

#include "controls/Image.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cmath>

TGifObject::TGifObject(QObject* parent)
    : QObject(parent) {}

// The control's picture is taken over. Encoded data is decoded as an animation, and a picture
// without data becomes one frame with delay 100. If neither exists, the frames already held stay.
// The control's picture is then cleared and redrawn from the current frame.
void TGifObject::SetImage(TImage* image) {
    image_ = image;
    if (!image_)
        return;
    const QByteArray data = image_->Picture().Data();
    if (!data.isEmpty())
        LoadFromData(data);
    else if (!image_->Picture().IsEmpty())
        SetFrames({{image_->Picture().ToImage(), 100}});
    image_->ClearPicture();
    if (!frames_.empty())
        DrawFrame();
}

bool TGifObject::LoadFromData(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    std::vector<TGifFrame> frames;
    // Frames are composed by the reader; a broken frame ends the animation there.
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        frames.push_back({frame, reader.nextImageDelay()});
        if (!reader.supportsAnimation() || frames.size() >= 1000)
            break;
    }
    // On failure, the frames already held stay.
    if (frames.empty())
        return false;
    SetFrames(std::move(frames));
    return true;
}

void TGifObject::SetFrames(std::vector<TGifFrame> frames) {
    frames_ = std::move(frames);
    current_ = 0;
    // With fewer than two frames, a running timer stops.
    if (frames_.size() < 2 && timer_)
        timer_->stop();
}

void TGifObject::Select(int frame) {
    if (frames_.empty())
        return;
    // The index is not checked here, and DrawFrame ignores an index out of range.
    current_ = frame;
    DrawFrame();
}

void TGifObject::First() {
    Select(0);
}
void TGifObject::Last() {
    Select(FrameCount() - 1);
}
void TGifObject::Next() {
    // The index wraps: with 5 frames, Next from frame 4 goes to frame 0.
    Select(FrameCount() == 0 ? 0 : (current_ + 1) % FrameCount());
}
void TGifObject::Previous() {
    // Previous from frame 0 goes to the last frame.
    Select(current_ == 0 ? FrameCount() - 1 : current_ - 1);
}

void TGifObject::DrawFrame() {
    if (frames_.empty() || current_ < 0 || current_ >= FrameCount())
        return;
    if (image_) {
        const qreal ratio = image_->devicePixelRatioF();
        // The canvas matches the control in device pixels, and the frame is scaled to fill the
        // whole control, so its proportions follow the control's.
        QImage canvas(image_->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(QPoint(0, 0), image_->size()), frames_[std::size_t(current_)].image);
        }
        image_->SetPicture(TPicture::FromImage(canvas));
    }
    if (OnDrawFrame)
        OnDrawFrame(this);
}

void TGifObject::WaitFrame() {
    if (OnWaitFrame)
        OnWaitFrame(this);
    // The frame stays for its own delay / 1.5 on top of the timer interval; the wait never blocks, so other
    // handlers run between frames as they would during a wait.
    const int delay = frames_.empty() ? 0 : frames_[std::size_t(current_)].delay;
    // For example, a frame delay of 90 with an interval of 50 gives 50 + 60 = 110.
    if (timer_)
        timer_->setInterval(interval_ + int(std::nearbyint(delay / 1.5)));
}

void TGifObject::Tick() {
    if (!playing_)
        return;
    Next();
    WaitFrame();
}

void TGifObject::StopTick() {
    // During a stop, each tick advances one frame until the stop frame is shown, then the timer
    // halts.
    if (current_ == stopFrame_) {
        if (timer_)
            timer_->stop();
        stopping_ = false;
        playing_ = false;
        return;
    }
    Next();
}

void TGifObject::FireTimer() {
    if (stopping_)
        StopTick();
    else
        Tick();
}

void TGifObject::Stop() {
    // Without a running timer, play ends at once, with a jump to the stop frame when that frame
    // exists.
    if (!TimerActive()) {
        playing_ = false;
        if (current_ != stopFrame_ && stopFrame_ >= 0 && stopFrame_ < FrameCount())
            Select(stopFrame_);
        return;
    }
    stopping_ = true;
    // While stopping, frames pass at the bare interval, without their own delays.
    timer_->setInterval(interval_);
}

void TGifObject::Play() {
    if (!timer_) {
        // The timer is created on the first Play, owned by this object.
        timer_ = new QTimer(this);
        connect(timer_, &QTimer::timeout, this, &TGifObject::FireTimer);
    }
    stopping_ = false;
    timer_->setInterval(interval_);
    // An animation with fewer than two frames does not play.
    if (FrameCount() < 2) {
        timer_->stop();
        playing_ = false;
        return;
    }
    playing_ = true;
    timer_->start();
}
