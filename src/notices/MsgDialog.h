// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;

// Settings read by every message dialog.
extern bool MsgAutoClose;
extern int MsgAutoCloseInterval; // ms
extern bool MsgSounds;
extern int MsgImageSet; // 0 or 1

// Sound files of the user's sound theme for the dialog's message types: 0-2 SystemNotification,
// 3 SystemHand, 4 SystemAsterisk, 5 SystemQuestion, 6 SystemExclamation. Empty entries are silent.
extern std::array<QString, 7> SchemeSounds;
QString GetSchemeSound(const QString& event);
void LoadSchemeSounds();

// The program's own message box: a picture by message type, a bold message, an optional detail text, up to
// two buttons, an optional "Don't ask again." box; it answers with its first button after a time-out.
class TMsgDialog : public QDialog {
    Q_OBJECT
public:
    explicit TMsgDialog(QWidget* owner);

    QLabel* Image;
    QScrollArea* ScrollBox;
    QLabel* Message;
    QLabel* Detail;
    QCheckBox* cbAsk;
    QPushButton* Button1;
    QPushButton* Button2;
    QTimer* Timer;

    // Makes the text column and the dialog wider by extra pixels; the buttons stay at the right.
    void Widen(int extra);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Tests answer dialogs through this hook: it receives the finished dialog instead of the user and returns
// the result (it may tick cbAsk, or run dialog.exec() itself). An empty hook shows dialogs modally.
using MsgDialogHook = std::function<int(TMsgDialog& dialog)>;
MsgDialogHook SetMsgDialogHook(MsgDialogHook hook);

// Inserts break opportunities so that a word-wrapping label can break every line within lineLength
// characters.
QString WrapMsgText(const QString& text, int lineLength);
// WrapMsgText for the text around web addresses; the addresses themselves are kept whole.
QString WrapMsgTextKeepingAddresses(const QString& text, int lineLength);

// 1 when the first button closed the dialog or the time-out fired, 2 for the second button or the title bar.
// A type other than 0, 16, 32, 48 and 64 shows the given picture. A message or detail longer than a few
// screens is cut with "…". Each of these runs the event loop (a modal dialog) until answered: re-check what
// you hold afterwards.
int ExecuteMsgDialog(QWidget* owner, const QString& message, const QString& detail, const QString& caption,
                     const QString& button1, const QString& button2, int type, bool& ask,
                     const QPixmap& picture = QPixmap());
int ShowMsg(QWidget* owner, const QString& message, const QString& caption, const QString& button1,
            const QString& button2, int type);
int ShowMsgDetail(QWidget* owner, const QString& message, const QString& detail, const QString& caption,
                  const QString& button1, const QString& button2, int type);
int ShowMsgAsk(QWidget* owner, const QString& message, const QString& detail, const QString& caption,
               const QString& button1, const QString& button2, int type, bool& ask,
               const QPixmap& picture = QPixmap());

// The same dialog with its OK button only, for a message that asks nothing: shown without waiting (it closes
// on its button or when its time runs out), so it never holds up the caller. The test hook receives it too.
void ShowMsgNotice(QWidget* owner, const QString& message, const QString& detail, const QString& caption,
                   int type);

// Routes the messages and notices of the non-visual code (platform::ShowMessage, ShowNotice) to this dialog.
void InstallMessageDialogSink();
