// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;
class THttpClient;

// The observation history of the location: the service's history page, fetched through the program's own HTTP
// client and shown as rich text. The page is fetched once the window is on screen, and the window stays live
// meanwhile; closing it ends the download. A failure is explained in the window itself. Links open in the
// desktop browser; the page's pictures and other resources are not fetched.
class THistoryForm : public QDialog {
    Q_OBJECT
public:
    explicit THistoryForm(const QString& url, QWidget* parent = nullptr);
    ~THistoryForm() override;

    QString Url() const { return url_; }
    // True while the page is being fetched.
    bool Loading() const { return client_ != nullptr; }

    // Fetches the page and shows it, or why it could not be fetched.
    void Navigate();

    QTextBrowser* Browser;

signals:
    // The page arrived (true) or could not be fetched (false); not emitted when the window closed first.
    void Loaded(bool succeeded);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowPage(const QByteArray& body, const QByteArray& contentType);
    void ShowFailure(const QString& reason);
    void LinkClicked(const QUrl& link);

    QString url_;
    THttpClient* client_ = nullptr;
    bool started_ = false;
    bool closed_ = false;
};
