// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>

// The picture an image loop draws into and a picture control shows. The loop paints into Image() in place and
// then calls Changed(); a control repaints on PictureChanged and takes a new picture (a new view) on
// PictureAssigned. Painting happens on the GUI thread only.
class TRxPicture : public QObject {
    Q_OBJECT
public:
    explicit TRxPicture(QObject* parent = nullptr);

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
    bool IsEmpty() const { return image_.isNull(); }
    QSize Size() const { return image_.size(); }

    // Replaces the picture by a copy of image.
    void Assign(const QImage& image);
    void Clear() { Assign(QImage()); }
    // Announces that Image() was drawn into.
    void Changed();

signals:
    void PictureChanged();
    void PictureAssigned();

private:
    QImage image_;
};
