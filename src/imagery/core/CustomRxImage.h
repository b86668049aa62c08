// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "imagery/core/RxGraphic.h"
#include "imagery/core/RxOption.h"
#include "imagery/core/RxPicture.h"
#include "services/core/HttpClient.h"
#include "services/core/WorkEvents.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class IniFile;
class QTimer;

// The image loop: shows one weather image of a service, a single picture or a loop of frames. It asks its
// subclass for the frame URLs of the selected image, downloads missing frames into the image cache, loads the
// current frame, composites it (optionally translucent) into the target picture that a picture control
// shows, and steps through the frames while animating. It keeps the image's display options (map layers,
// "Animate") for the options window and relays download progress to the window.
//
// Writing a service's image loop (a subclass):
// - Create it with CreateImageLoop<Loop>(owner, ini): the constructor runs first, then InitOptions,
//   InitViews and CheckOnline (virtual calls do not reach a subclass from a base constructor).
// - In the constructor install the URL provider OnGetImageURL and, for loops, the animation step
//   OnAnimateFrame (usually StepFrame).
// - URL provider contract, called with the image name, the wanted frame Index, and CacheDir and FileName to
//   fill: when Index <= 0 (the first call of a pass) rebuild the frame file names of the current image and
//   set BaseURL and URLPath (SetBaseURL, SetURLPath); when 0 <= Index < the count, set FileName to entry
//   Index (else leave it); always set Index to the count and CacheDir to the cache folder below the data
//   folder
//   ("Cache/Images/"). A frame is fetched from BaseURL + URLPath + FileName into GetDataDir() + CacheDir +
//   FileName, so FileName must be a plain file name ([A-Za-z0-9._-]); any other name is refused.
// - Override InitOptions (AddOption for each option), InitViews, CheckOnline (IsHostReachable of the image
//   server, Endpoint() gives configured addresses), GetLinkURL, and Render to draw layers around the frame
//   (DrawLayer onto OutputPicture(); call TCustomRxImage::Render for the frame itself). SetOptionChecked and
//   OptionChanged may be overridden to act on options ("Animate" → SetAnimating).
// - Downloads wait in a local event loop: anything may happen meanwhile, including Release() of this loop.
//   After every call that downloads, check a QPointer to this object and Released() before going on.
class TCustomRxImage : public QObject {
    Q_OBJECT
public:
    ~TCustomRxImage() override;

    // Creates a loop of class Loop owned by Owner, reading server addresses from Ini (may be null), and runs
    // its InitOptions, InitViews and CheckOnline.
    template <class Loop> static Loop* CreateImageLoop(QObject* Owner, IniFile* Ini) {
        auto* loop = new Loop(Owner);
        loop->Ini = Ini;
        loop->Initialize();
        return loop;
    }

    // Ends this loop from a handler that may run inside one of its downloads: stops the animation, cancels
    // the transfer, drops the target and the events, and deletes the object once control is back in the
    // event loop.
    void Release();
    bool Released() const { return released_; }

    using TOptionChangeEvent = std::function<void(QObject* Sender, bool Checked, QString& Value)>;
    using TOptionValueEvent = std::function<void(QObject* Sender, bool Checked, const QString& Value)>;
    using TGetImageURLEvent = std::function<void(QObject* Sender, const QString& Name, QString& CacheDir,
                                                 QString& FileName, int& Index)>;
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    // ---- Fields
    QString ImageName;
    bool Online = false;
    int FrameDelay = 160; // ms between animation steps of a GIF
    bool TransparentMode() const { return transparentMode_; }
    QString LoadedFile;
    QStringList Frames;    // local paths of the frames, in play order
    QStringList FrameURLs; // where each of them was fetched from (or would have been, when cached)
    QString BaseURL;
    QString URLPath;
    int ViewIndex = -1;
    int OptionIndex = -1;
    int FrameIndex = -1;
    int Transparency = 255;
    bool DownloadBegun = false;
    qint64 FileSize = 0;
    qint64 ProgressThreshold = 36864;
    bool ProgressEnabled = true;
    bool ShowErrors = false;
    bool Animating() const { return animating_; }
    bool Refresh = false;
    // The user agent of the loop's requests that name none of their own (the frames): every request names
    // the program.
    QString RequestAgent = NimbrelUserAgent;
    // A sub-folder of the user's data folder (ProfilePath) to use as the data folder; empty in the program.
    QString DataSubDir;
    // The configuration whose [Endpoints] override compiled server addresses; not owned.
    IniFile* Ini = nullptr;
    // The picture of the frame file last loaded; Gif() is it when frame 0 is an animated-capable GIF.
    const TRxGraphic& FramePicture() const { return framePicture_; }
    const TRxGraphic* Gif() const { return gif_ ? &framePicture_ : nullptr; }
    // Milliseconds between animation steps of a frame list that carries no timing of its own.
    int AnimationTickMs = 160;

    // ---- Events
    TOptionChangeEvent OnOptionChange;
    TOptionValueEvent OnOptionValue;
    TGetImageURLEvent OnGetImageURL;
    TNotifyEvent OnAnimateFrame;
    TWorkBeginEvent OnDownloadBegin;
    TWorkEvent OnDownloadProgress;
    TWorkEndEvent OnDownloadEnd;
    // Whether the window that shows this loop is visible (options then redraw at once); unassigned: no
    // window.
    std::function<bool()> OnViewVisible;

    // ---- Virtual operations
    virtual QString GetOptionName(int Index);
    virtual QStringList GetOptions() const;
    virtual QString GetViewName(int Index);
    virtual QStringList GetViews() const;
    virtual void SetImageName(const QString& Name);
    virtual QString GetLinkURL();
    virtual bool CheckOnline();
    virtual bool FetchImage(const QString& Name);
    virtual const QImage* GetPicture();
    virtual const QImage* GetFrame(int Index);
    virtual void LoadImage(const QString& Name);
    virtual void OptionChanged(bool Checked);
    virtual void OptionValueChanged(const QString& Value);
    virtual void InitOptions();
    virtual void InitViews();
    virtual void GetImageURL(const QString& Name, QString& CacheDir, QString& FileName, int& Index,
                             QString& URL);
    virtual bool IsHostReachable(const QString& Host);
    virtual QStringList FetchFrames(const QString& Name);
    virtual void Render();
    virtual void Reload();
    virtual bool GetOptionChecked(const QString& Name, QString& Value) const;
    virtual void SetOption(const QString& Name, bool Checked, const QString& Value);
    virtual void SetOptionChecked(const QString& Name, bool Checked);
    // The files of the layers drawn around the frame, bottom first (none in the base).
    virtual QStringList LayerFiles() const { return {}; }

    // ---- Non-virtual operations
    QString GetDataDir() const;
    void SetTargetPicture(TRxPicture* Picture);
    TRxPicture* TargetPicture() const { return target_; }
    void SetBaseURL(const QString& Text);
    void SetURLPath(const QString& Text);
    void SetOptionIndex(int Index);
    void SetViewIndex(int Index);
    void SetTransparency(int Value);
    bool IsFrameListed(const QString& Path) const;
    void SetTransparentMode(bool Value);
    // The picture being drawn: the overlay in transparent mode, else the target's; null without either.
    QImage* OutputPicture();
    // The announced size of URL (a HEAD request with UserAgent, RequestAgent when empty); -1 when unknown.
    qint64 GetFileSize(const QString& URL, const QString& UserAgent = QString());
    // Fetches URLPrefix + FileName (the folder's address for a listing page) into the cache; its HEAD and GET
    // carry UserAgent, RequestAgent when that is empty.
    bool DownloadFile(const QString& URLPrefix, const QString& CacheDir, const QString& FileName,
                      const QString& UserAgent, const QString& UserName);
    // Composites a graphic's current frame onto the output picture at (0, 0): translucent with its key colour
    // cleared below alpha 255, with its own transparency at 255.
    void DrawLayer(const TRxGraphic& Graphic, int Alpha);
    void DrawLayer(const QImage& Image, TRxGraphic::TKind Kind, int Alpha);
    // Starts the animation (a timer steps it; this returns at once) or stops it and shows the last GIF frame
    // (or frame 0). Setting the state it has does nothing.
    void SetAnimating(bool Value);
    void RefreshImage();
    // The option object of a listed name (any case), created on first use; null for an unknown name.
    TRxOption* Option(const QString& Name);
    // A configured server address (Endpoints key).
    QString Endpoint(const QString& Key) const;
    // The animation step most loops use: the next frame, wrapping at the end.
    void StepFrame();

signals:
    // The animation started or stopped.
    void AnimatingChanged(bool animating);

protected:
    explicit TCustomRxImage(QObject* Owner);
    void Initialize();
    // Adds an option with its initial state and value without announcing a change.
    void AddOption(const QString& Name, bool Checked, const QString& Value = QString());
    void ClearOptions();
    void SetViews(const QStringList& Names) { views_ = Names; }
    // Render, then tell the target picture it changed (in transparent mode: copy the overlay into it).
    void Redraw();
    // The end of a redraw pass: the target shows what was drawn.
    void ShowOutput();
    // The local file of a frame; empty (and refused) when FileName is not a plain file name.
    QString CachePath(const QString& CacheDir, const QString& FileName) const;

private:
    void AnimationTick();
    void CopyOverlayToTarget();
    THttpClient* NewClient(const QString& UserAgent, const QString& UserName);
    void ReportError(const QString& Caption, const QByteArray& Server, const QString& Error);
    void RelayBegin(TWorkMode Mode);
    void RelayProgress(TWorkMode Mode, qint64 Count);
    void RelayEnd(TWorkMode Mode);

    QPointer<TRxPicture> target_;
    QImage overlay_;
    bool transparentMode_ = false;
    TRxGraphic framePicture_;
    bool gif_ = false;
    QStringList options_;
    QList<TRxOption*> optionObjects_; // beside options_; null until first used
    QStringList views_;
    THttpClient* http_ = nullptr; // the transfer in progress
    QTimer* animationTimer_ = nullptr;
    bool animating_ = false;
    bool released_ = false;
};
