// SPDX-License-Identifier: GPL-3.0-or-later
// The live NWS service's requests: GeoJSON from the API's server, server errors tried again, the API's error
// documents turned into messages.
#include "services/nwsapi/NWSAPIService.h"

#include "platform/Logging.h"
#include "platform/MessageSink.h"
#include "platform/Version.h"
#include "services/core/ServiceError.h"
#include "services/nwsapi/NwsApiProblem.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTimer>

namespace {

// Only 5xx answers are tried again; 4xx answers are the server refusing the request itself.
bool IsServerError(const THttpResponse& response) {
    return response.StatusCode >= 500 && response.StatusCode <= 599;
}

// Looks at both the content type and the first 512 bytes of the error body, because either one may
// reveal an HTML page.
bool IsHtml(const THttpResponse& response) {
    const QByteArray type = response.ContentType.toLower();
    const QByteArray start = response.ErrorBody.left(512).trimmed().toLower();
    return type.contains("html") || start.startsWith("<html") || start.startsWith("<!doctype html");
}

// Waits with the event loop running, as every download does.
void Pause(int ms) {
    // The nested loop keeps handling events during the wait, so the service may be deleted
    // meanwhile; that is why callers check their QPointer afterwards.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

QString TNWSAPIService::UserAgent() {
    return UserAgentFor(Section(QStringLiteral("Contact")));
}

// Whitespace is collapsed, control and non-ASCII characters are removed, and parentheses are
// dropped so the contact cannot close the bracket early. The result is cut to 120 characters, and
// an empty contact leaves just the name and version.
QString TNWSAPIService::UserAgentFor(const QString& Contact) {
    platform::VersionNumbers numbers;
    platform::GetVersionNumbers(numbers);
    QString agent = QStringLiteral("Nimbrel/") + platform::VersionText(numbers);
    // Header text: one line of printable characters, whatever the configuration holds.
    QString contact = Contact.simplified();
    contact.removeIf(
        [](QChar c) { return c.unicode() < 0x20 || c.unicode() > 0x7E || c == '(' || c == ')'; });
    if (!contact.isEmpty())
        agent += QStringLiteral(" (") + contact.left(120) + QLatin1Char(')');
    return agent;
}

bool TNWSAPIService::FetchJson(const QString& path, QByteArray& body, const QString& cacheName) {
    // Returns false at once while offline, without reporting anything.
    if (!GetConnected())
        return false;
    const QString url = GetHttpBase() + path;
    QPointer<TNWSAPIService> self(this);
    // A 5xx answer is retried once for each entry of RetryPauseMs, after waiting that entry's
    // milliseconds. Once the entries run out, the 5xx falls through to the failure report below.
    for (int attempt = 0;; ++attempt) {
        // A new client is made for each attempt, each with its own buffer, so a retry does not mix
        // in the bytes of an earlier answer.
        std::unique_ptr<THttpClient> client = MakeClient(4, HttpLimits::Document);
        client->UserAgent = UserAgent();
        client->Headers = {{"Accept", "application/geo+json"}};
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const THttpResponse response = client->Get(url, buffer);
        // The download can run events, so the service may have been deleted by the time Get
        // returns.
        if (!self)
            return false;
        if (IsServerError(response) && attempt < int(std::size(RetryPauseMs))) {
            qCDebug(lcNwsApi) << url << response.StatusLine << "- trying again";
            Pause(RetryPauseMs[attempt]);
            if (!self)
                return false;
            continue;
        }
        if (response.Failed()) {
            ReportFailure(url, response);
            return false;
        }
        // The connection is reported as working before Succeeded is checked, so an answer that
        // neither failed nor succeeded counts as connected but still yields no body.
        DoConnectSuccess(ConnectText(url, response));
        if (!self || !response.Succeeded())
            return false;
        // A success clears the remembered refusal, so the same refusal is shown again if it comes
        // back later.
        lastVerdict_.clear();
        body = buffer.data();
        // The copy is kept only when temporary files are allowed and a cache name is given; a
        // failed write is only logged and the body is still returned.
        if (GetAllowTemp() && !cacheName.isEmpty()) {
            QDir().mkpath(GetDataPath() + GetCacheDir());
            QFile copy(GetDataPath() + GetCacheDir() + cacheName);
            if (!copy.open(QIODevice::WriteOnly) || copy.write(body) != body.size())
                qCWarning(lcNwsApi) << "cannot keep" << copy.fileName() << copy.errorString();
        }
        return true;
    }
}

// A server that could not answer (a time-out, an error after three tries, a redirect loop) is a connection
// failure; an answer that refuses the request itself is the server's verdict, shown as a message.
void TNWSAPIService::ReportFailure(const QString& url, const THttpResponse& response) {
    // The error body is read as the API's problem document when it is one; the code of that
    // document decides which branch below applies.
    const std::optional<NwsApiProblem> problem = NwsApiProblem::Read(response.ErrorBody);
    qCWarning(lcNwsApi) << url << response.Describe() << (problem ? problem->Text() : QString());
    const int status = response.StatusCode;
    // A point outside the service's area gets its own explanation, showing the point as
    // configured.
    if (status == 404 && problem && problem->Code() == QLatin1String("InvalidPoint")) {
        ReportVerdict(
            QStringLiteral("There is no weather data for %1: the place is outside the area of the US "
                           "National Weather Service, which serves the United States and its "
                           "territories. Choose a location there in the setup.")
                .arg(PointText()));
    } else if (status == 403 && !problem && IsHtml(response)) {
        ReportVerdict(QStringLiteral("The weather server refused the request (%1). It turns away programs it "
                                     "does not recognise by their user agent; give a contact e-mail address "
                                     "as \"Contact\" in the [%2] section of the configuration, or try again "
                                     "later.")
                          .arg(response.StatusLine, GetSectionName()));
    } else if (status >= 400 && status < 500 && problem) {
        ReportVerdict(problem->Text());
    } else {
        const QString text = problem ? problem->Text() + QStringLiteral(" (") + response.StatusLine + ')'
                                     : response.Describe();
        DoConnectFailure(url + QStringLiteral(" : ") + text);
    }
}

// The same refusal is shown once, not at every refresh, until a request succeeds again.
void TNWSAPIService::ReportVerdict(const QString& text) {
    // The same text is shown only once, until FetchJson clears lastVerdict_ after a success.
    if (text == lastVerdict_)
        return;
    lastVerdict_ = text;
    platform::ShowMessage({text, QString(), GetTitle(), QString(), QStringLiteral("btnHidden"), 48});
}

void TNWSAPIService::ReportDocument(const QString& url, const QString& error) {
    // The message passed on puts the error first and the address on the second line.
    qCWarning(lcNwsApi) << url << error;
    ReportServiceError(error + QLatin1Char('\n') + url);
}
