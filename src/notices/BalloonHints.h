// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notices/BalloonHint.h"

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

// The application's hint style: while one exists, every control hint (tool tip) shows as a balloon styled
// by these settings. Controls tune their own hint through the properties "HintColor", "HintTimeOut" (used
// above 500 ms) and "HintMaxWidth" (used above 24); a control whose property "HintWindowClass" is
// "THintWindow" keeps the plain rectangular tool tip, and any other name picks a class registered with
// RegisterHintWindowClass.
class TBalloonHints : public QObject {
    Q_OBJECT
public:
    explicit TBalloonHints(QObject* owner = nullptr);
    ~TBalloonHints() override;

    // The active instance, or null.
    static TBalloonHints* Instance();

    bool AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(bool value) { alphaBlend_ = value; }
    int AlphaValue() const { return alphaValue_; }
    void SetAlphaValue(int value) { alphaValue_ = std::clamp(value, 0, 255); }
    QColor Color() const { return color_; }
    void SetColor(const QColor& value);
    TIconKind Icon() const { return icon_; }
    void SetIcon(TIconKind value) { icon_ = value; }
    QString Header() const { return header_; }
    void SetHeader(const QString& value) { header_ = value; }
    // Icons for the kinds ikApplication..ikWarning; empty: the balloon's own.
    QList<QIcon> Images() const { return images_; }
    void SetImages(const QList<QIcon>& images) { images_ = images; }
    QIcon Picture() const { return picture_; }
    void SetPicture(const QIcon& picture) { picture_ = picture; }
    bool ShowHeader() const { return showHeader_; }
    void SetShowHeader(bool value) { showHeader_ = value; }
    bool ShowIcon() const { return showIcon_; }
    void SetShowIcon(bool value) { showIcon_ = value; }
    bool PlaySound() const { return playSound_; }
    void SetPlaySound(bool value) { playSound_ = value; }
    THintShowEvent OnHintShow;

    // The hint window class in force before this component took over ("THintWindow", the plain tool tip).
    QString SavedHintWindowClass() const { return saved_; }
    bool Active() const { return active_; }

    void ApplySettings(TCustomHintWindow* window, bool& handled);

    using HintWindowFactory = std::function<std::unique_ptr<TCustomHintWindow>()>;
    void RegisterHintWindowClass(const QString& name, HintWindowFactory factory);

    // Shows the hint of `control` as its balloon would show at the pointer `globalPos`; false when the
    // control keeps the plain tool tip or has no hint.
    bool ShowHintFor(QWidget* control, QPoint globalPos);
    void CancelHint();
    // The balloon currently used for hints of the given class (created on first use).
    TCustomHintWindow* HintWindow(const QString& className = QStringLiteral("TBalloonHint"));

    // How long a balloon stays when the control gives no time-out of its own, and its default width limit.
    int HintHidePause = 8000;
    int HintMaxWidth = 300;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool alphaBlend_ = false;
    int alphaValue_ = 255;
    QColor color_;
    TIconKind icon_ = ikInformation;
    QString header_;
    QList<QIcon> images_;
    QIcon picture_;
    bool showHeader_ = false;
    bool showIcon_ = false;
    bool playSound_ = false;
    QString saved_;
    bool active_ = false;
    std::map<QString, HintWindowFactory> factories_;
    std::map<QString, std::unique_ptr<TCustomHintWindow>> windows_;
    QPointer<QWidget> hintControl_;
    QTimer hideTimer_;
};
