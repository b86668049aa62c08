// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "imagery/core/CustomRxImage.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QSlider;
class TclCheckListBox;

// The per-image options window: the image's options (map layers, "Animate") to tick on or off, and a bar for
// the opacity of the image over its layers. One window serves the whole run; the Imagery page gives it the
// image loop each time it shows it.
class TImgOptionForm : public QWidget {
    Q_OBJECT
public:
    explicit TImgOptionForm(QWidget* parent = nullptr);

    // Lists the image's options, ticked as they are, and edits that image from now on (none: an empty list).
    void AssignImage(TCustomRxImage* image);
    TCustomRxImage* Image() const { return image_; }

    TclCheckListBox* clImgOptions;
    QSlider* Transparency;
    QLabel* TransparencyLabel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OptionClicked(int row);
    void TransparencyChange(int position);

    QPointer<TCustomRxImage> image_;
    bool placed_ = false;
};
