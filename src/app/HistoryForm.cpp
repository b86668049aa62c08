// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryForm.h"

#include "platform/Shell.h"
#include "platform/TextCodec.h"
#include "services/core/HttpClient.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A downloaded page must not reach into the user's files, and fetching its pictures one by one while it is
// laid out would stall the window: every resource it names is left out.
class PageBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // Every resource request gets an empty QVariant, so no image, stylesheet or other referenced
    // resource is loaded, whatever its scheme.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// The encoding the server declared in its header, else the one the page declares in its head.
QString DeclaredCharset(const QByteArray& contentType, const QByteArray& body) {
    // The header is searched first, then the first 4096 bytes of the body read as Latin-1, and the
    // first match wins. For example, "text/html; charset=ISO-8859-1" yields "ISO-8859-1". When
    // neither one declares an encoding, the result is empty.
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QByteArray& text : {contentType, body.left(4096)}) {
        const QRegularExpressionMatch match = charset.match(QString::fromLatin1(text));
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

// The text is escaped, so characters such as & or < in an address show as they are.
QString Paragraph(const QString& text) {
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

THistoryForm::THistoryForm(const QString& url, QWidget* parent)
    : QDialog(parent)
    , url_(url) {
    setObjectName(QStringLiteral("HistoryForm"));
    setWindowTitle(QStringLiteral("Observation History"));
    resize(700, 500);
    // The dialog is centered on the parent's screen, or else on the primary screen; if there is no
    // screen, it keeps its position.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Browser = new PageBrowser(this);
    Browser->setObjectName(QStringLiteral("HistoryBrowser"));
    // With link following off, a click only emits anchorClicked, and LinkClicked decides what
    // happens.
    Browser->setOpenLinks(false);
    Browser->setFrameShape(QFrame::NoFrame);
    Browser->document()->setDocumentMargin(12);
    connect(Browser, &QTextBrowser::anchorClicked, this, &THistoryForm::LinkClicked);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    buttons->setContentsMargins(8, 0, 8, 8);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    layout->addWidget(buttons);
    // This placeholder stays until Navigate shows the page or the failure.
    Browser->setHtml(QStringLiteral("<h3>Loading the observation history...</h3>") + Paragraph(url_));
}

// client_ is set only while Navigate's local client is downloading, so this cancels a download
// still in progress.
THistoryForm::~THistoryForm() {
    if (client_)
        client_->Abort();
}

void THistoryForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // std::exchange returns the old flag, so only the first show schedules the download; later
    // shows do nothing.
    if (std::exchange(started_, true))
        return;
    // The download waits for the window to be on screen, inside its modal loop.
    QTimer::singleShot(0, this, &THistoryForm::Navigate);
}

void THistoryForm::done(int result) {
    // closed_ is set before the abort, so when Get returns in Navigate, the response is dropped.
    closed_ = true;
    if (client_)
        client_->Abort();
    QDialog::done(result);
}

// client_ exposes the local client so that done() and the destructor can abort it. If the form is
// destroyed while Get is running, self becomes null and nothing else is touched. Loaded is true
// only for a successful, non-empty body.
void THistoryForm::Navigate() {
    if (client_ || closed_)
        return;
    THttpClient client(this);
    client.UserAgent = NimbrelUserAgent;
    client.SizeLimit = HttpLimits::Page;
    QBuffer body;
    body.open(QIODevice::WriteOnly);
    QPointer<THistoryForm> self(this);
    client_ = &client;
    const THttpResponse response = client.Get(url_, body);
    if (!self)
        return;
    client_ = nullptr;
    if (closed_)
        return;
    if (response.Succeeded() && !body.data().isEmpty())
        ShowPage(body.data(), response.ContentType);
    else
        ShowFailure(response.Succeeded() ? QStringLiteral("The server sent an empty page.")
                                         : response.Describe());
    emit Loaded(response.Succeeded() && !body.data().isEmpty());
}

void THistoryForm::ShowPage(const QByteArray& body, const QByteArray& contentType) {
    // The body is decoded with the declared charset. The base URL makes relative links resolve
    // against the page's own address. Only a type starting with "text/plain" (ignoring case and
    // outer spaces) is shown as plain text; anything else, including a missing type, is shown as
    // HTML.
    const QString text = platform::DecodeDeclared(body, DeclaredCharset(contentType, body));
    Browser->document()->setBaseUrl(QUrl(url_));
    if (contentType.trimmed().toLower().startsWith("text/plain"))
        Browser->setPlainText(text);
    else
        Browser->setHtml(text);
}

void THistoryForm::ShowFailure(const QString& reason) {
    Browser->setHtml(
        QStringLiteral("<h3 style=\"color:#a01010\">The history page could not be loaded.</h3>") +
        Paragraph(QStringLiteral("The server may be out of service for a while, or the network connection is "
                                 "down. Close this window and try again later.")) +
        QStringLiteral("<p style=\"color:#606060\">") +
        (url_ + QStringLiteral(" : ") + reason).toHtmlEscaped() + QStringLiteral("</p>"));
}

// Links of the page go to the desktop browser; only web addresses are followed.
void THistoryForm::LinkClicked(const QUrl& link) {
    // A link that is only a fragment, like "#top", scrolls within the page. Other links are
    // resolved against the page address, so "/obs/a.html" takes the page's host. Schemes other
    // than http and https are ignored.
    if (link.isRelative() && link.path().isEmpty() && !link.fragment().isEmpty()) {
        Browser->scrollToAnchor(link.fragment());
        return;
    }
    const QUrl target = QUrl(url_).resolved(link);
    const QString scheme = target.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        platform::ShellOpen(target.toString());
}
