// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "imagery/core/CustomRxImage.h"

#include <QStringList>

// The Weather Channel's imagery: one still picture per entry of the imagery catalogue (satellite, radar and
// map images of regions of the world), fetched from the service's image server into the image cache. It has
// no layers and no animation.
class TTWCRxImages : public TCustomRxImage {
    Q_OBJECT
public:
    explicit TTWCRxImages(QObject* Owner);

    QString Region;       // lower-cased "Region" of the catalogue row of the image chosen last
    QStringList FileList; // the frame of the image: zero or one file name

    void SetImageName(const QString& Name) override;
    bool CheckOnline() override;

    // The picture's address on the image server in use: the catalogue names the service's own server, which
    // the configuration may replace.
    QString ImageURL() const { return url_; }

private:
    void HandleGetImageURL(QString& CacheDir, QString& FileName, int& Index);
    void ReadRecord(const QString& Name);

    QString url_;
};
