// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "imagery/core/CustomRxImage.h"

// The live NWS service's image loop: the RIDGE radar pictures of radar.weather.gov. The point's radar site
// (from the points document, kept in the service's section) shows its loop, an animated GIF played frame by
// frame, or with "Animate" off its latest picture; a national image shows the national loop (or its latest
// picture). The files are fetched again once they are a few minutes old: the server renews them that often.
class TNWSAPIRxImages : public TCustomRxImage {
    Q_OBJECT
public:
    explicit TNWSAPIRxImages(QObject* Owner);

    // What an image name asks for: the site's pictures, unless the name is national ("National Radar Loop",
    // "US National Radar", any catalogue image that is not a local site's).
    enum class Scope { Site, National };
    static Scope ScopeOf(const QString& Name);

    // The radar site ("KLWX") of the configuration's live NWS section; empty until its point is known or when
    // the section holds something that is not a site id.
    QString Site() const;
    // The file shown for the current image and option: "KLWX_loop.gif", "KLWX_0.gif", "CONUS_loop.gif",
    // "CONUS_0.gif"; empty before an image is chosen or while the site is not known.
    QString FrameName();

    void SetImageName(const QString& Name) override;
    QString GetLinkURL() override;
    bool CheckOnline() override;
    void InitOptions() override;
    void InitViews() override;
    void SetOptionChecked(const QString& Name, bool Checked) override;

    // Seconds a fetched picture is shown again before it is fetched anew.
    static constexpr int FreshSecs = 300;

private:
    // A key of the configuration's live NWS section; empty without one.
    QString SectionValue(const QString& Key) const;
    void GetRidgeImageURL(QString& CacheDir, QString& FileName, int& Index);
    QString RidgeServer() const;
    Scope scope_ = Scope::Site;
};
