// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <memory>

class TWxForm;
class TWxSetupDlg;
class QWidget;

// A picture of the window for end-to-end checks. When NIMBREL_SNAPSHOT_DIR names a folder, the first time the
// window has shown current conditions, a forecast and an advisory refresh it writes there "ui.json" (every
// named widget: name, path, class, visibility, and its text, value, items or check) and a PNG of the window
// and of each page; with NIMBREL_SNAPSHOT_QUIT=1 the program then ends. Should a display never come, the
// snapshot is written after a minute anyway, marked incomplete. When the setup dialog is open then, its
// widgets are in "ui.json" under "WxSetupDlg/" and its pages in "setup-location.png", "setup-weather.png" and
// "setup-options.png", the dialog as shown in "setup.png".
class TUiSnapshot : public QObject {
    Q_OBJECT
public:
    TUiSnapshot(TWxForm* form, const QString& folder, bool quit);

    // Null when NIMBREL_SNAPSHOT_DIR is not set.
    static std::unique_ptr<TUiSnapshot> FromEnvironment(TWxForm* form);

    // The description of every named widget below root, as ui.json holds it.
    static QByteArray Describe(QWidget* root, bool complete);

    bool Written() const { return written_; }

private:
    void Displayed(const QString& what);
    void Write(bool complete);
    void SaveSetupPages(TWxSetupDlg& setup);

    TWxForm* form_;
    QString folder_;
    bool quit_;
    bool written_ = false;
    QSet<QString> seen_;
};
