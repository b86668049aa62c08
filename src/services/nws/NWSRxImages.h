// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "imagery/core/CustomRxImage.h"

#include <QImage>
#include <QList>

// The National Weather Service's image loop. A local radar site shows its latest radar picture (or, with
// "Animate", its recent frames from the radar folder's directory page) over map layers: background,
// topography, lakes and rivers, counties, highways, cities and, on request, the current warnings. Regional
// and national images are single pictures or their animated loops; with the advisory filter a local site
// shows its office's watch and warning map. Layers and warning maps are kept in "Images/NWS/" for good (the
// warnings layer is fetched anew each time), frames in the image cache.
class TNWSRxImages : public TCustomRxImage {
    Q_OBJECT
public:
    explicit TNWSRxImages(QObject* Owner);

    // The imagery catalogue row of the image shown, copied when the image was chosen.
    struct TImageRecord {
        bool Valid = false;
        QString Region;
        QString ID;
        QString URL;
        QString State;
    };

    // One map layer: its picture (empty when its file did not load), file and size in bytes.
    struct TOverlay {
        QImage Picture;
        QString FileName;
        qint64 Size = 0;
    };

    TImageRecord ImageRecord;
    // By position: 0 background, 1 topography, 2 lakes and rivers, 3 counties, 4 highways, 5 cities, then the
    // warnings layer when loaded. A layer that could not be obtained is left out and the later ones move up.
    QList<TOverlay> Overlays;
    QString RegionName; // "local" for a local radar site
    QString FilterName; // of the image filter chosen with the image ("local", "advisory", ...)
    int WarningsIndex = 0;
    QStringList FrameNames;

    void SetImageName(const QString& Name) override;
    QString GetLinkURL() override;
    bool CheckOnline() override;
    void OptionChanged(bool Checked) override;
    void InitOptions() override;
    void InitViews() override;
    void Render() override;
    void SetOptionChecked(const QString& Name, bool Checked) override;
    // Appends the frames of the site's radar folder, read from its directory page.
    virtual void FetchLoopList(QStringList& List, const QString& ID);
    QStringList LayerFiles() const override;

    void LoadLocalOverlays(const QString& ID);
    void LoadAdvisoryOverlay(const QString& ID);
    bool FetchOverlay(const QString& ID, const QString& Kind, const QString& Ext);
    void AddOverlay(const QString& Path);

    // The user agent of layer and listing requests.
    static const QString OverlayAgent;

private:
    void GetNWSImageURL(QString& CacheDir, QString& FileName, int& Index);
    void RebuildFrameNames();
    void ReplaceWarningsLayer();
    void ClearOverlays();
    bool Checked(const QString& Name);
    void DrawOverlay(QImage& out, int Index);
    QString RadarServer() const;
    QString OverlayPath(const QString& File) const;
    static TImageRecord FindRecord(const QString& Name);
};
