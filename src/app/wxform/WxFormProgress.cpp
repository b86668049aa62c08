// SPDX-License-Identifier: GPL-3.0-or-later
// Progress of downloads, connection failures and the application's error dialog.
#include "app/wxform/WxForm.h"
#include "app/wxform/WxFormTimes.h"

#include "app/wxform/FailureText.h"

#include "art/NamedPictures.h"
#include "data/IniFile.h"
#include "imagery/widgets/GifObject.h"
#include "imagery/widgets/ProgressDlg.h"
#include "notices/MsgDialog.h"
#include "platform/Shell.h"
#include "platform/TrayIcon.h"
#include "services/core/ProgressSink.h"

#include <QApplication>
#include <limits>

namespace {

// The message dialog shows a caller's picture for a type it does not know.
constexpr int CustomPictureType = 1;

// The window's progress dialog as the code below the windows sees it (the image loop's multi-frame fetches).
class TFormProgress : public TProgressSink {
public:
    // Adapts the form's progress dialog to the progress sink. The setters and GetMax create the
    // dialog on demand through EnsureProgressDialog, while Hide and IsVisible use ProgressDialog()
    // and never create one, so merely asking about visibility does not build a dialog.
    explicit TFormProgress(TWxForm& form)
        : form_(form) {}
    // The global sink is cleared only while it still points to this object, so a sink installed
    // later stays in place.
    ~TFormProgress() override {
        if (ProgressSink() == this)
            SetProgressSink(nullptr);
    }
    void SetMessage(const QString& text) override { form_.EnsureProgressDialog()->SetMessage(text); }
    void SetMin(int value) override { form_.EnsureProgressDialog()->SetMin(value); }
    int GetMax() const override { return form_.EnsureProgressDialog()->GetMax(); }
    void SetMax(int value) override { form_.EnsureProgressDialog()->SetMax(value); }
    void SetPosition(int value) override { form_.EnsureProgressDialog()->SetPosition(value); }
    // Showing is skipped while the application is hidden, so a fetch started from the tray does
    // not pop up the dialog.
    void Show() override {
        if (form_.ApplicationVisible())
            form_.EnsureProgressDialog()->show();
    }
    void Hide() override {
        if (TProgressDlg* dialog = form_.ProgressDialog())
            dialog->hide();
    }
    bool IsVisible() const override {
        const TProgressDlg* dialog = form_.ProgressDialog();
        return dialog && dialog->isVisible();
    }

private:
    // A reference, so the form must outlive this object; the form holds it in progressSink_.
    TWxForm& form_;
};

} // namespace

// Assigning progressSink_ destroys any earlier sink first; that sink's destructor finds itself
// still installed and clears the global one, and only then is the new sink installed.
void TWxForm::InstallProgressSink() {
    progressSink_ = std::make_unique<TFormProgress>(*this);
    SetProgressSink(progressSink_.get());
}

// The dialog is created lazily on first use, with the form as its parent, and reused after that.
TProgressDlg* TWxForm::EnsureProgressDialog() {
    if (!progress_) {
        progress_ = new TProgressDlg(this);
        progress_->setObjectName(QStringLiteral("ProgressDlg"));
    }
    return progress_;
}

// The busy light follows the transfer; the window stays alive through the download's own event loop.
void TWxForm::DownloadBegin(QObject*, TWorkMode mode, qint64 expected) {
    if (busy_)
        busy_->Play();
    // The busy light runs for every transfer, but the dialog is only for reads in the active
    // window that expect more than ProgressThreshold bytes.
    if (QApplication::activeWindow() != this || mode != TWorkMode::wmRead || expected <= ProgressThreshold)
        return;
    EnsureProgressDialog();
    progress_->SetMessage(QStringLiteral("Retrieving information...") + QString::number(expected) +
                          QStringLiteral(" :bytes "));
    progress_->SetMin(0);
    // The size is clamped to int, so an expectation of 3 000 000 000 bytes sets a maximum of
    // 2147483647.
    progress_->SetMax(int(std::min<qint64>(expected, std::numeric_limits<int>::max())));
    progress_->SetPosition(0);
    // It is shown only when the form is active, the application is visible and the dialog is not
    // already showing.
    if (active_ && ApplicationVisible() && !progress_->isVisible())
        progress_->show();
}

void TWxForm::DownloadProgress(QObject*, TWorkMode mode, qint64 count) {
    if (busy_)
        busy_->Play();
    // Positions are applied only to reads while the dialog is visible, clamped to int like the
    // maximum.
    if (progress_ && progress_->isVisible() && mode == TWorkMode::wmRead)
        progress_->SetPosition(int(std::min<qint64>(count, std::numeric_limits<int>::max())));
}

void TWxForm::DownloadEnd(QObject*, TWorkMode mode) {
    // The dialog is hidden only at the end of a read; the busy light stops at the end of any
    // transfer.
    if (progress_ && mode == TWorkMode::wmRead)
        progress_->hide();
    if (busy_)
        busy_->Stop();
}

// Hidden in the tray a failure is a balloon; in view it is a dialog, and only one at a time, so failures of
// timers that tick while it waits for an answer do not pile up.
void TWxForm::ConnectFailure(const QString& caption, const QString& message) {
    // Notification defaults to on when the Options section has no Notify key.
    const bool notify = Ini->ReadBool(QStringLiteral("Options"), QStringLiteral("Notify"), true);
    if (!ApplicationVisible() && notify && !SetupOpen()) {
        ShowTrayBalloon(QStringLiteral("Nimbrel - ") + caption,
                        QStringLiteral("Could not connect to Server."),
                        int(platform::TrayBalloonIcon::Warning), wxform::WarningBalloonMs);
        return;
    }
    // While a failure dialog is open, later failures are dropped and not queued.
    if (failureDialogOpen_)
        return;
    failureDialogOpen_ = true;
    // The modal dialogs run their own event loop, during which the form may be destroyed; self is
    // checked before any member is touched afterwards.
    QPointer<TWxForm> self(this);
    const QPixmap picture =
        QPixmap::fromImage(art::NamedPicture(QStringLiteral("DOWNLOAD02.PNG"), devicePixelRatioF()));
    bool ask = false;
    const int answer = ExecuteMsgDialog(
        this, QStringLiteral("Could not connect to the Remote Server. "),
        QStringLiteral(" It's Possible the Server may be temporarily out of service. Make sure you have a "
                       "valid Network connection."),
        caption, QString(), QStringLiteral("Details"), CustomPictureType, ask, picture);
    // Any answer other than 1 opens a second dialog with the message and detail from
    // DescribeFailure, unless the form is gone or is closing.
    if (self && answer != 1 && !ClosingFlag) {
        const FailureDetails details = DescribeFailure(message);
        ExecuteMsgDialog(this, details.message, details.detail, caption, QString(),
                         QStringLiteral("btnHidden"), CustomPictureType, ask, picture);
    }
    if (self)
        failureDialogOpen_ = false;
}

// Only std::exception is caught; it is shown with type 16 and goes no further. Any other exception
// propagates to the caller.
void TWxForm::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowMsg(this, QString::fromUtf8(error.what()), QStringLiteral("Nimbrel"), QString(),
                QStringLiteral("btnHidden"), 16);
    }
}

// An empty target returns 2 without calling the shell; otherwise the result is whatever ShellOpen
// returns.
int TWxForm::OpenDocument(const QString& target) {
    if (target.isEmpty())
        return 2;
    return platform::ShellOpen(target);
}
