// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "imagery/core/CustomRxImage.h"

#include <QStringList>

// AccuWeather's radar and satellite images: one picture per catalogue entry, shown still or, while "Animate"
// is on, as the entry's animated picture. Regional, provincial and state images take their address from the
// catalogue's "Region" row of their kind and add their own id to it.
class TAcuRxImages : public TCustomRxImage {
    Q_OBJECT
public:
    explicit TAcuRxImages(QObject* Owner);

    QString Region;       // lower-cased catalogue region of the image shown
    QStringList FileList; // the file of the one picture to show

    void SetImageName(const QString& Name) override;
    QString GetLinkURL() override;
    bool CheckOnline() override;
    void InitOptions() override;
    void Render() override;
    void SetOptionChecked(const QString& Name, bool Checked) override;

    // The picture of a catalogue address: the animated one (".gif" added) while animating; else the still
    // one: "/inma" becomes "/inm" with ".gif", otherwise "/isa" becomes "/is" with ".jpg".
    static QString PictureURL(QString URL, bool Animating);

private:
    void GetAcuImageURL(QString& CacheDir, QString& FileName, int& Index);
    QString CatalogueURL() const;
    QString OnImageServer(const QString& URL) const;
};
