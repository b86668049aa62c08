// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

#include "controls/Image.h"

struct TGifFrame {
    QImage image;
    int delay = 100; // ms
};

// Plays an animated picture inside a picture control (the busy indicator). Frames advance on a timer; a
// stopped animation runs on to `StopFrame` (0) and rests there.
class TGifObject : public QObject {
    Q_OBJECT
public:
    explicit TGifObject(QObject* parent = nullptr);

    // Binding takes the control's picture over as the animation and clears the control's own picture.
    TImage* Image() const { return image_; }
    void SetImage(TImage* image);

    bool LoadFromData(const QByteArray& data);
    void SetFrames(std::vector<TGifFrame> frames);
    int FrameCount() const { return int(frames_.size()); }
    int CurrentFrame() const { return current_; }

    bool Playing() const { return playing_; }
    int Interval() const { return interval_; }
    void SetInterval(int ms) { interval_ = std::max(ms, 1); }
    int StopFrame() const { return stopFrame_; }
    void SetStopFrame(int frame) { stopFrame_ = frame; }
    // Whether the timer runs; tests drive the timer's handler through FireTimer.
    bool TimerActive() const { return timer_ && timer_->isActive(); }
    void FireTimer();

    std::function<void(TGifObject*)> OnWaitFrame; // before the wait for a frame's delay
    std::function<void(TGifObject*)> OnDrawFrame; // after a frame was drawn

    virtual void WaitFrame();
    virtual void DrawFrame();
    virtual void Tick();
    virtual void StopTick();
    void First();
    void Last();
    void Next();
    void Previous();
    void Stop();
    void Play();

private:
    void Select(int frame);

    QPointer<TImage> image_;
    std::vector<TGifFrame> frames_;
    int current_ = 0;
    bool playing_ = false;
    int interval_ = 20;
    int stopFrame_ = 0;
    bool stopping_ = false;
    QTimer* timer_ = nullptr;
};
