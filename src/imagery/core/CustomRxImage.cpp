// SPDX-License-Identifier: GPL-3.0-or-later
// The image loop's state, options and views, drawing and animation. Downloads are in RxImageTransfer.cpp.
#include "imagery/core/CustomRxImage.h"

#include "data/Endpoints.h"
#include "platform/Logging.h"
#include "platform/Paths.h"
#include "services/core/HttpClient.h"
#include "services/core/SafeName.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace {

// A frame delay below this would turn the animation into a busy loop (GIFs may say 0).
constexpr int MinimumTickMs = 20;
// Step delay of a frame list or a picture that is not a multi-frame GIF; Render puts it into
// FrameDelay.
constexpr int SingleFrameDelayMs = 160;

// First name equal to the given one, ignoring case; -1 when none.
int IndexOfName(const QStringList& names, const QString& name) {
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// A bitmap of the new size that keeps what the old one showed at its top-left; new parts are white.
void ResizeBitmap(QImage& bitmap, QSize size) {
    // White, the overlay's transparent colour, fills the parts the old bitmap did not cover.
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!bitmap.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, bitmap);
    }
    bitmap = resized;
}

} // namespace

TCustomRxImage::TCustomRxImage(QObject* Owner)
    : QObject(Owner) {}

TCustomRxImage::~TCustomRxImage() {
    if (animationTimer_)
        animationTimer_->stop();
}

void TCustomRxImage::Initialize() {
    InitOptions();
    InitViews();
    CheckOnline();
}

// A second call does nothing; the deletion is deferred so callers still on the stack keep a valid
// object, and with target_ cleared later redraws have nothing to draw into.
void TCustomRxImage::Release() {
    if (released_)
        return;
    released_ = true;
    if (animationTimer_)
        animationTimer_->stop();
    animating_ = false;
    if (http_)
        http_->Abort();
    target_ = nullptr;
    OnDownloadBegin = nullptr;
    OnDownloadProgress = nullptr;
    OnDownloadEnd = nullptr;
    OnViewVisible = nullptr;
    deleteLater();
}

QString TCustomRxImage::Endpoint(const QString& Key) const {
    return Endpoints::Get(Ini, Key);
}

QString TCustomRxImage::GetDataDir() const {
    QString sub = SafeRelativePath(DataSubDir);
    // An empty or refused sub-folder leaves the profile path alone.
    return platform::ProfilePath() + (sub.isEmpty() ? QString() : sub + '/');
}

QString TCustomRxImage::CachePath(const QString& CacheDir, const QString& FileName) const {
    // A name that SafeFileName would change is refused; an empty name is refused without a
    // warning.
    if (FileName.isEmpty() || SafeFileName(FileName) != FileName) {
        if (!FileName.isEmpty())
            qCWarning(lcImagery) << "refused the frame name" << FileName;
        return {};
    }
    const QString dir = SafeRelativePath(CacheDir);
    return GetDataDir() + (dir.isEmpty() ? QString() : dir + '/') + FileName;
}

// ---- Options and views

void TCustomRxImage::AddOption(const QString& Name, bool Checked, const QString& Value) {
    // options_ and optionObjects_ stay parallel: the same index names and holds one option.
    auto* option = new TRxOption(this);
    option->SetChecked(Checked);
    option->SetValue(Value);
    options_.append(Name);
    optionObjects_.append(option);
}

void TCustomRxImage::ClearOptions() {
    qDeleteAll(optionObjects_);
    optionObjects_.clear();
    options_.clear();
    OptionIndex = -1;
}

TRxOption* TCustomRxImage::Option(const QString& Name) {
    const int index = IndexOfName(options_, Name);
    if (index < 0)
        return nullptr;
    // A null slot gets its option object on first use.
    if (!optionObjects_.at(index))
        optionObjects_[index] = new TRxOption(this);
    return optionObjects_.at(index);
}

// An out-of-range Index such as -1 keeps OptionIndex, so this returns the current option's name;
// OptionChanged relies on that.
QString TCustomRxImage::GetOptionName(int Index) {
    SetOptionIndex(Index);
    return OptionIndex >= 0 && OptionIndex < options_.size() ? options_.at(OptionIndex) : QString();
}

QStringList TCustomRxImage::GetOptions() const {
    return options_;
}

QString TCustomRxImage::GetViewName(int Index) {
    SetViewIndex(Index);
    return ViewIndex >= 0 && ViewIndex < views_.size() ? views_.at(ViewIndex) : QString();
}

QStringList TCustomRxImage::GetViews() const {
    return views_;
}

void TCustomRxImage::InitOptions() {
    ClearOptions();
}

void TCustomRxImage::InitViews() {
    views_ = {QStringLiteral("No View Options")};
    ViewIndex = -1;
}

void TCustomRxImage::SetOptionIndex(int Index) {
    if (Index >= 0 && Index < options_.size())
        OptionIndex = Index;
}

void TCustomRxImage::SetViewIndex(int Index) {
    if (Index >= 0 && Index < views_.size())
        ViewIndex = Index;
}

// Reads the slot without creating it, so an option never used reads as unchecked with an empty
// value.
bool TCustomRxImage::GetOptionChecked(const QString& Name, QString& Value) const {
    const int index = IndexOfName(options_, Name);
    const TRxOption* option = index >= 0 ? optionObjects_.at(index) : nullptr;
    Value = option ? option->Value() : QString();
    return option && option->Checked();
}

void TCustomRxImage::SetOption(const QString& Name, bool Checked, const QString&) {
    SetOptionChecked(Name, Checked);
}

void TCustomRxImage::SetOptionChecked(const QString& Name, bool Checked) {
    const int index = IndexOfName(options_, Name);
    if (index < 0)
        return;
    // Selected first, so OptionChanged, which asks for GetOptionName(-1), reports this option; the
    // option exists since the name was found.
    OptionIndex = index;
    TRxOption* option = Option(Name);
    if (option->Checked() == Checked)
        return;
    option->SetChecked(Checked);
    OptionChanged(Checked);
}

void TCustomRxImage::OptionChanged(bool Checked) {
    if (!OnOptionChange)
        return;
    QString value;
    GetOptionChecked(GetOptionName(-1), value);
    OnOptionChange(this, Checked, value);
}

void TCustomRxImage::OptionValueChanged(const QString& Value) {
    if (!OnOptionValue)
        return;
    QString unused;
    OnOptionValue(this, GetOptionChecked(GetOptionName(-1), unused), Value);
}

// ---- Choosing and showing the image

void TCustomRxImage::SetImageName(const QString& Name) {
    // Refresh forces a reload even when the name is unchanged.
    if (Name == ImageName && !Refresh)
        return;
    ImageName = Name;
    Reload();
}

QString TCustomRxImage::GetLinkURL() {
    return {};
}

bool TCustomRxImage::CheckOnline() {
    return IsHostReachable(Endpoint(Endpoints::OnlineProbe));
}

void TCustomRxImage::SetBaseURL(const QString& Text) {
    if (Text != BaseURL)
        BaseURL = Text;
}

void TCustomRxImage::SetURLPath(const QString& Text) {
    if (Text != URLPath)
        URLPath = Text;
}

void TCustomRxImage::GetImageURL(const QString& Name, QString& CacheDir, QString& FileName, int& Index,
                                 QString& URL) {
    if (OnGetImageURL)
        OnGetImageURL(this, Name, CacheDir, FileName, Index);
    // The provider sets Index to the frame count; with no provider or no frames the URL is empty.
    URL = Index >= 1 ? BaseURL + URLPath : QString();
}

bool TCustomRxImage::IsFrameListed(const QString& Path) const {
    return Frames.contains(Path);
}

void TCustomRxImage::SetTargetPicture(TRxPicture* Picture) {
    if (Picture == target_)
        return;
    target_ = Picture;
    // Setting a new picture loads the image at once, which may download.
    if (Picture)
        RefreshImage();
}

void TCustomRxImage::SetTransparentMode(bool Value) {
    transparentMode_ = Value;
    if (!Value)
        overlay_ = QImage();
}

QImage* TCustomRxImage::OutputPicture() {
    if (transparentMode_)
        return &overlay_;
    return target_ ? &target_->Image() : nullptr;
}

void TCustomRxImage::SetTransparency(int Value) {
    // Out-of-range values are clamped, e.g. 300 becomes 255; while animating the next drawn frame
    // picks up the new value instead of a reload.
    Value = std::clamp(Value, 0, 255);
    if (Value == Transparency)
        return;
    Transparency = Value;
    if (!animating_)
        Reload();
}

const QImage* TCustomRxImage::GetPicture() {
    const QImage* out = OutputPicture();
    if (out && out->isNull()) {
        // FetchImage may wait in a local event loop where the loop can be released and deleted, so
        // the pointer is checked before anything else is touched.
        QPointer<TCustomRxImage> self(this);
        if (FetchImage(ImageName) && self && !Frames.isEmpty())
            Redraw();
        if (!self)
            return nullptr;
    }
    return OutputPicture();
}

void TCustomRxImage::LoadImage(const QString& Name) {
    QPointer<TCustomRxImage> self(this);
    if (FetchImage(Name) && self && !released_ && !Frames.isEmpty())
        Redraw();
}

void TCustomRxImage::RefreshImage() {
    LoadImage(ImageName);
}

void TCustomRxImage::Reload() {
    QPointer<TCustomRxImage> self(this);
    FetchFrames(ImageName);
    if (self && !released_ && !Frames.isEmpty())
        Redraw();
}

// ---- Drawing

void TCustomRxImage::Redraw() {
    Render();
    ShowOutput();
}

void TCustomRxImage::ShowOutput() {
    if (!target_)
        return;
    if (transparentMode_)
        CopyOverlayToTarget();
    else
        target_->Changed();
}

// The overlay's white is its transparent colour.
void TCustomRxImage::CopyOverlayToTarget() {
    QImage copy = overlay_.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < copy.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            // Only pure white counts, whatever its alpha: 0xFFFFFFFF becomes fully transparent 0,
            // while 0xFFFEFFFF is kept.
            if ((line[x] & RGB_MASK) == 0xFFFFFF)
                line[x] = 0;
        }
    }
    target_->Assign(copy);
}

void TCustomRxImage::Render() {
    // The file is loaded only when the frame's path changed or Refresh is set; a multi-frame GIF
    // is played from its own frames only when it is frame 0.
    if (FrameIndex >= 0 && FrameIndex < Frames.size() && (Frames.at(FrameIndex) != LoadedFile || Refresh)) {
        LoadedFile = Frames.at(FrameIndex);
        TRxGraphic loaded;
        if (!loaded.Load(LoadedFile))
            return; // the picture shown stays
        framePicture_ = loaded;
        gif_ = FrameIndex == 0 && framePicture_.IsGif();
    }
    // A GIF's delay is halved, e.g. 100 ms becomes 50; AnimationTick still waits at least
    // MinimumTickMs.
    FrameDelay = !gif_ || framePicture_.FrameCount() < 2 ? SingleFrameDelayMs
                                                         : framePicture_.FrameDelay(FrameIndex) / 2;
    QImage* out = OutputPicture();
    if (!out || framePicture_.IsEmpty())
        return;
    // The output is resized to the frame, keeping its old content at the top-left.
    if (out->size() != framePicture_.Size())
        ResizeBitmap(*out, framePicture_.Size());
    DrawLayer(framePicture_, Transparency);
}

void TCustomRxImage::DrawLayer(const TRxGraphic& Graphic, int Alpha) {
    if (!Graphic.IsEmpty())
        DrawLayer(Graphic.Current(), Graphic.Kind(), Alpha);
}

void TCustomRxImage::DrawLayer(const QImage& Image, TRxGraphic::TKind Kind, int Alpha) {
    QImage* out = OutputPicture();
    if (!out || out->isNull() || Image.isNull())
        return;
    QPainter painter(out);
    // Below full opacity the image goes through TranslucentFrame with the graphic's kind; at 255
    // it is drawn as it is.
    if (Alpha < 255)
        painter.drawImage(0, 0, TranslucentFrame(Image, Kind, Alpha));
    else
        painter.drawImage(0, 0, Image);
}

const QImage* TCustomRxImage::GetFrame(int Index) {
    // A multi-frame GIF counts its own frames, otherwise the frame files count.
    const int count =
        gif_ && framePicture_.FrameCount() > 1 ? framePicture_.FrameCount() : int(Frames.size());
    if (Index >= 0) {
        // Past the end wraps to 0, e.g. with 5 frames StepFrame from 4 asks for 5 and shows 0; a
        // negative Index only returns the output.
        if (Index >= count)
            Index = 0;
        if (Index != FrameIndex) {
            FrameIndex = Index;
            if (gif_)
                framePicture_.SetCurrentFrame(Index);
            Redraw();
        }
    }
    return OutputPicture();
}

// ---- Animation

void TCustomRxImage::SetAnimating(bool Value) {
    if (Value == animating_ || (Value && released_))
        return;
    animating_ = Value;
    if (Value) {
        if (!animationTimer_) {
            animationTimer_ = new QTimer(this);
            animationTimer_->setSingleShot(true);
            connect(animationTimer_, &QTimer::timeout, this, &TCustomRxImage::AnimationTick);
        }
        // Single-shot and started at 0, so the first step runs from the event loop and each tick
        // arms the next one.
        animationTimer_->start(0);
    } else {
        if (animationTimer_)
            animationTimer_->stop();
        // Stopping shows the last GIF frame, or frame 0 of a frame list.
        FrameIndex = gif_ ? framePicture_.FrameCount() - 1 : 0;
        if (gif_)
            framePicture_.SetCurrentFrame(FrameIndex);
        Redraw();
    }
    emit AnimatingChanged(Value);
}

void TCustomRxImage::AnimationTick() {
    if (!animating_ || released_)
        return;
    QPointer<TCustomRxImage> self(this);
    if (OnAnimateFrame)
        OnAnimateFrame(this);
    // The step handler may download, stop the animation or release the loop, so the timer is
    // re-armed only if all still hold; e.g. a GIF FrameDelay of 15 waits 20 ms.
    if (!self || !animating_ || released_)
        return;
    animationTimer_->start(std::max(MinimumTickMs, gif_ ? FrameDelay : AnimationTickMs));
}

void TCustomRxImage::StepFrame() {
    GetFrame(FrameIndex + 1);
}
