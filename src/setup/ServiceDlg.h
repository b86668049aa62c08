// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

class IniFile;
class QLabel;
class TclListBox;
class TGifObject;
class TImage;
class TnButton;

// The small window in which the user picks the weather service at the very first start. Its list holds the
// services in the order they are registered in a new configuration (0 NWS, 1 AccuWeather, 2 The Weather
// Channel); the caller stores the choice. With RoundCorners it is borderless and clipped to a rounded
// rectangle of corner diameter Radius.
class TServiceDlg : public QDialog {
    Q_OBJECT
public:
    explicit TServiceDlg(QWidget* parent = nullptr);
    ~TServiceDlg() override;

    bool RoundCorners() const { return roundCorners_; }
    void SetRoundCorners(bool value);
    int Radius() const { return radius_; }
    void SetRadius(int value);

    // Held for the caller; the picker itself does not use it.
    IniFile* Configuration() const { return ini_; }
    void SetConfiguration(IniFile* ini) { ini_ = ini; }

    int ItemIndex() const;
    void SetItemIndex(int index);

    // Shows the picker modally, through the setup windows' modal seam (ModalSeam.h); 1 when OK closed it.
    int Execute();

    // Asked before OK closes the picker with the entry of that index; false keeps it open (the caller has
    // told the user why).
    std::function<bool(int index)> Accepts;

    QLabel* Heading;
    TclListBox* clServices;
    TnButton* btnOK;
    TImage* ServiceImage;
    TGifObject* Animation;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateShape();
    void LoadAnimation();

    IniFile* ini_ = nullptr;
    bool roundCorners_ = false;
    int radius_ = 32;
};
