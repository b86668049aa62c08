// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/Image.h"

#include <functional>

class QPainter;

// A picture control that draws a second picture, `Background`, under its own `Picture`, with drawing hooks
// between the layers. Paint phases: 0 before the background, 1 between background and picture, 2 last.
class TOverlayImage : public TImage {
    Q_OBJECT
public:
    explicit TOverlayImage(QWidget* parent = nullptr);

    const TPicture& Background() const { return background_; }
    virtual void SetBackground(const TPicture& picture);

    // The background graphic's transparency; true without a background graphic.
    bool TransparentBack() const;
    void SetTransparentBack(bool transparent);

    using TOverlayEvent = std::function<void(TOverlayImage* sender, QPainter& canvas, int phase)>;
    TOverlayEvent OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;

    // Raises an internal change notification (for subclasses).
    virtual void Changed() {}
    virtual void PaintLayer(QPainter& canvas, int phase);
    virtual void DrawBackground(QPainter&) {}

private:
    TPicture background_;
};
