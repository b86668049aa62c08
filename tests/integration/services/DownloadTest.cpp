// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServiceFixture.h"
#include "platform/MessageSink.h"
#include "services/core/TextFile.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkCookieJar>
#include <QTimer>

namespace {

class Download : public ServiceFixture {
protected:
    // Every test starts connected, and a failed Connect is reported in each test that uses this
    // fixture.
    Download() { EXPECT_TRUE(Connect()); }

    // Each fetch saves into Cache/Doc.xml, which FileLeft checks for.
    bool Fetch(const QString& target) { return service->Download(Url(target), "Cache/", "Doc.xml"); }
    bool FileLeft() const { return QFileInfo::exists(Cache() + "Doc.xml"); }
};

} // namespace

TEST_F(Download, StatusesDecideTheResultAndTheEvent) {
    // Success here means the event fired, and result means Download's return value. A 203 reply
    // fires the success event but returns false and leaves no file, so only 200, 201 and 202 count
    // as a usable download.
    const struct {
        int status;
        bool result;
        bool success; // OnConnectSuccess, else OnConnectFailure
        const char* statusLine;
    } cases[] = {
        {200, true, true, "HTTP/1.1 200 OK"},
        {201, true, true, "HTTP/1.1 201 Created"},
        {202, true, true, "HTTP/1.1 202 Accepted"},
        {203, false, true, "HTTP/1.1 203 Non-Authoritative Information"},
        {404, false, false, "HTTP/1.1 404 Not Found"},
        {500, false, false, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        successes.clear();
        failures.clear();
        const QString target = QString("/status/%1").arg(c.status);
        // Each case routes its own target path, so one status never answers another case's
        // request.
        fake.AddRoute(QString("Feed GET %1 status=%2 body=<doc/>").arg(target).arg(c.status));

        EXPECT_EQ(Fetch(target), c.result);
        // The event text is the prefix, the URL, " : " and the status line. For 404 this gives
        // "Connect Failure | <url> : HTTP/1.1 404 Not Found".
        const QString expected =
            (c.success ? "Connect Success! | " : "Connect Failure | ") + Url(target) + " : " + c.statusLine;
        EXPECT_EQ(c.success ? successes : failures, QStringList({expected}));
        // Exactly one of the two event lists gets an entry for each request.
        EXPECT_TRUE((c.success ? failures : successes).isEmpty());
        // A file is left behind exactly when Download returned true.
        EXPECT_EQ(FileLeft(), c.result);
        if (c.result) {
            EXPECT_EQ(TempProfile::ReadFile(Cache() + "Doc.xml"), "<doc/>");
        }
    }
}

TEST_F(Download, BrokenTransfersFailCleanlyAndLeaveNoFile) {
    SetHttpTimeout(300);
    const struct {
        const char* name;
        QString route;   // added for the target "/fault"
        QString address; // empty: the fault route's address
        const char* text;
    } cases[] = {
        {"refused", "", QString("http://127.0.0.1:%1/fault").arg(ClosedPort()), "refused"},
        {"time-out", "delay=5000 body=late", "", "timed out"},
        {"stall", "stall", "", "timed out"},
        {"truncated", "truncate=10 body=0123456789abcdefghij", "", ""},
        {"reset", "reset", "", ""},
        {"oversized", QString("oversize=%1").arg(HttpLimits::Document + 1), "", "larger than 16 MiB"},
        {"oversized without a length", QString("oversize=%1 nolength").arg(HttpLimits::Document + 1), "",
         "larger than 16 MiB"},
    };
    // Each broken transfer must give exactly one failure event that names the address and contains
    // the case's text, compared without regard to case. An empty text, as for the truncated and
    // reset cases, matches any message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        if (!c.route.isEmpty())
            fake.AddRoute("Feed GET /fault " + c.route);
        // The refused case uses a closed loopback port instead of a fake-server route.
        const QString address = c.address.isEmpty() ? Url("/fault") : c.address;

        EXPECT_FALSE(service->Download(address, "Cache/", "Doc.xml"));
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures[0].startsWith("Connect Failure | " + address + " : "))
            << failures[0].toStdString();
        EXPECT_TRUE(failures[0].contains(c.text, Qt::CaseInsensitive)) << failures[0].toStdString();
        EXPECT_TRUE(successes.isEmpty());
        EXPECT_FALSE(FileLeft());
    }
    SetHttpTimeout(9000);
}

// The stale "old" copy must be gone after a 404, so a failure never leaves an earlier download
// looking current.
TEST_F(Download, AFailedDownloadRemovesAnEarlierCopy) {
    TempProfile::WriteFile(Cache() + "Doc.xml", "old");
    fake.AddRoute("Feed GET /gone status=404");
    EXPECT_FALSE(Fetch("/gone"));
    EXPECT_FALSE(FileLeft());
}

TEST_F(Download, RedirectChainsAreFollowedUpToTheLimit) {
    fake.Serve("Feed", "/doc.xml", "<doc/>");
    fake.AddRoute("Feed GET /four redirect=4 to=/doc.xml");
    fake.AddRoute("Feed GET /five redirect=5 to=/doc.xml");
    fake.AddRoute("Feed GET /loop loop");
    // reached lists each request as path?query and then clears the log, so each call sees only the
    // requests of the fetch just made.
    const auto reached = [this] {
        QStringList targets;
        for (const FakeRequest& request : fake.Requests("Feed"))
            targets.append(request.path + '?' + request.query);
        fake.ClearRequests();
        return targets;
    };

    EXPECT_TRUE(Fetch("/four"));
    EXPECT_EQ(TempProfile::ReadFile(Cache() + "Doc.xml"), "<doc/>");
    // Four redirects are followed: the original request, three hops, and then the document.
    EXPECT_EQ(reached(), QStringList({"/four?", "/four?fakewx-hop=1", "/four?fakewx-hop=2",
                                      "/four?fakewx-hop=3", "/doc.xml?"}));

    EXPECT_FALSE(Fetch("/five"));
    EXPECT_FALSE(FileLeft());
    // Five requests mean the original plus four followed hops. The fifth redirect ends the
    // download as a failure.
    EXPECT_EQ(reached().size(), 5); // the fifth redirect is not followed
    EXPECT_FALSE(Fetch("/loop"));
    EXPECT_FALSE(FileLeft());
    // Both the redirect chain that was too long and the endless loop count as failures.
    EXPECT_EQ(failures.size(), 2);
}

TEST_F(Download, AnEmptyBodySucceedsButLeavesNoFileSoReadingItBackFails) {
    // An empty body makes Download return true but write no file. DownloadLines then throws
    // EFileError before it touches the list.
    fake.AddRoute("Feed GET /empty.xml empty");
    EXPECT_TRUE(Fetch("/empty.xml"));
    EXPECT_FALSE(FileLeft());

    QStringList lines{"untouched"};
    EXPECT_THROW(service->DownloadLines(Url("/empty.xml"), "Doc.xml", lines), EFileError);
    EXPECT_EQ(lines, QStringList({"untouched"}));
}

TEST_F(Download, DownloadLinesReadsTheFileAndDeletesItUnlessAllowTemp) {
    fake.Serve("Feed", "/page.htm", "<HTML>\r\n<TITLE>Station List</TITLE>\r\nlast\r\n");
    QStringList lines;
    EXPECT_TRUE(service->DownloadLines(Url("/page.htm"), "Page.htm", lines));
    // CRLF line ends are split off, and the final line end yields no empty last entry.
    EXPECT_EQ(lines, QStringList({"<HTML>", "<TITLE>Station List</TITLE>", "last"}));
    EXPECT_FALSE(QFileInfo::exists(Cache() + "Page.htm"));

    service->SetAllowTemp(true);
    EXPECT_TRUE(service->DownloadLines(Url("/page.htm"), "Page.htm", lines));
    EXPECT_TRUE(QFileInfo::exists(Cache() + "Page.htm"));

    // An empty URL returns false instead of throwing.
    EXPECT_FALSE(service->DownloadLines("", "Page.htm", lines));
}

TEST_F(Download, RequestsCarryTheProgramsUserAgent) {
    fake.Serve("Feed", "/doc.xml", "<doc/>");
    EXPECT_TRUE(Fetch("/doc.xml"));
    ASSERT_EQ(fake.Requests().size(), 1);
    const FakeRequest& request = fake.Requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/doc.xml");
    EXPECT_EQ(request.Header("User-Agent"), "Mozilla/4.0 (compatible, Nimbrel:1.0)");
    // No user name is set, so no Authorization header is sent.
    EXPECT_TRUE(request.Header("Authorization").isEmpty());
}

TEST_F(Download, ProgressIsReportedInReadModeWithTheExpectedSize) {
    const QByteArray body(100000, 'x');
    fake.Serve("Feed", "/big.xml", body);
    QStringList steps;
    qint64 last = 0;
    // Begin reports read mode with the expected size, 100000 here. Work counts must never go down,
    // and the last one must equal the body size.
    service->OnWorkBegin = [&](QObject* sender, TWorkMode mode, qint64 max) {
        EXPECT_EQ(sender, service.data());
        steps << QString("begin %1 %2").arg(mode == TWorkMode::wmRead ? "read" : "write").arg(max);
    };
    service->OnWork = [&](QObject*, TWorkMode mode, qint64 count) {
        EXPECT_EQ(mode, TWorkMode::wmRead);
        EXPECT_GE(count, last);
        last = count;
    };
    service->OnWorkEnd = [&](QObject*, TWorkMode mode) { steps << QString("end %1").arg(int(mode)); };

    EXPECT_TRUE(Fetch("/big.xml"));
    // Begin and end come once each per download, and end reports its mode as the integer 0.
    EXPECT_EQ(steps, QStringList({"begin read 100000", "end 0"}));
    EXPECT_EQ(last, 100000);
}

TEST_F(Download, TheEventLoopKeepsRunningWhileADownloadWaits) {
    fake.AddRoute("Feed GET /slow.xml delay=300 body=<doc/>");
    bool ticked = false;
    // The 20 ms timer fires while the 300 ms reply is still pending, so the wait keeps the event
    // loop running.
    QTimer::singleShot(20, [&] { ticked = true; });
    EXPECT_TRUE(Fetch("/slow.xml"));
    EXPECT_TRUE(ticked);
}

TEST_F(Download, AbortEndsTheWaitingRequestAtOnce) {
    fake.AddRoute("Feed GET /slow.xml delay=3000 body=<doc/>");
    fake.Serve("Feed", "/doc.xml", "<doc/>");
    THttpClient client;
    // Abort with no request in progress must not disturb the Get that follows.
    client.Abort(); // nothing in progress: nothing happens
    QTimer::singleShot(50, [&] { client.Abort(); });
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    // The abort at 50 ms ends the 3000 ms wait with the cancel text, and nothing reaches the sink.
    const THttpResponse response = client.Get(Url("/slow.xml"), sink);
    EXPECT_EQ(response.ErrorText, "The download was cancelled.");
    EXPECT_TRUE(sink.data().isEmpty());
    // The client serves the next request as usual.
    QBuffer next;
    next.open(QIODevice::WriteOnly);
    EXPECT_TRUE(client.Get(Url("/doc.xml"), next).Succeeded());
    EXPECT_EQ(next.data(), "<doc/>");
}

TEST_F(Download, TlsFailuresAreFailures) {
    // fakewx speaks plain HTTP, so the TLS handshake cannot succeed.
    const QString address = QString("https://127.0.0.1:%1/doc.xml").arg(fake.Port("Feed"));
    fake.Serve("Feed", "/doc.xml", "<doc/>");
    EXPECT_FALSE(service->Download(address, "Cache/", "Doc.xml"));
    EXPECT_EQ(failures.size(), 1);
    EXPECT_FALSE(FileLeft());
}

TEST_F(Download, FileNamesThatLeaveTheDataFolderAreRefused) {
    fake.Serve("Feed", "/doc.xml", "<doc/>");
    EXPECT_FALSE(service->Download(Url("/doc.xml"), "Cache/", "../../escaped.xml"));
    EXPECT_FALSE(QFileInfo::exists(profile.Root() + "data/escaped.xml"));
    EXPECT_EQ(failures.size(), 1);
    EXPECT_TRUE(fake.Requests().isEmpty());
}

TEST_F(Download, CredentialsAreNotSentOnToAnotherServer) {
    fake.Serve("Other", "/doc.xml", "<doc/>");
    // The redirect sends the request to the other fake server, which has its own port.
    fake.AddRoute("Feed GET /away to=" + fake.Url("Other", "/doc.xml"));
    THttpClient client;
    client.UserName = "nimbrel";
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    EXPECT_TRUE(client.Get(Url("/away"), sink).Succeeded());
    // The user name makes the first server get an Authorization header, but the redirected request
    // to the other server does not.
    EXPECT_FALSE(fake.Requests("Feed").first().Header("Authorization").isEmpty());
    EXPECT_TRUE(fake.Requests("Other").first().Header("Authorization").isEmpty());
}

TEST_F(Download, AReplyThatFinishesWhileAHandlerRunsItsOwnLoopSucceeds) {
    // A tray menu, a message dialog or setup opened from inside the wait keeps it there past the time-out.
    SetHttpTimeout(200);
    fake.Serve("Feed", "/doc.xml", QByteArray(5000, 'x'));
    const auto nestedLoop = [] {
        QEventLoop nested;
        QTimer::singleShot(700, &nested, &QEventLoop::quit);
        nested.exec();
    };
    const struct {
        const char* name;
        bool fromProgress; // else from a timer that fires while the request waits
    } cases[] = {{"a handler of the progress events", true}, {"a timer", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        bool ran = false;
        // The ran flag lets only the first progress event open the nested loop. In the timer case
        // the handler is still installed but does nothing.
        service->OnWorkBegin = [&](QObject*, TWorkMode, qint64) {
            if (c.fromProgress && !ran) {
                ran = true;
                nestedLoop();
            }
        };
        if (!c.fromProgress)
            QTimer::singleShot(0, [&] {
                ran = true;
                nestedLoop();
            });
        EXPECT_TRUE(Fetch("/doc.xml"));
        EXPECT_TRUE(ran);
        EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
        EXPECT_EQ(TempProfile::ReadFile(Cache() + "Doc.xml").size(), 5000);
    }
    SetHttpTimeout(9000);
}

TEST_F(Download, AServerThatDripsItsAnswerIsCutOffAtTheTransferLimit) {
    SetHttpTimeout(2000);
    const int before = SetHttpTransferLimit(500);
    // A byte every 50 ms never lets the connection fall silent, but 200 bytes take ten seconds.
    fake.AddRoute("Feed GET /drip.xml drip=50 body=" + QString(200, 'x'));
    EXPECT_FALSE(Fetch("/drip.xml"));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].endsWith(" : The answer took longer than 500 ms; the download was stopped."))
        << failures[0].toStdString();
    EXPECT_FALSE(FileLeft());

    // The limit counts the whole request: redirects do not restart it.
    failures.clear();
    // A hop into the dripping route still fails, because the redirect does not restart the 500 ms
    // count.
    fake.AddRoute("Feed GET /hop redirect=1 to=/drip.xml");
    EXPECT_FALSE(Fetch("/hop"));
    EXPECT_EQ(failures.size(), 1);

    // A steady answer within the limit is fine, and the next request works as ever.
    fake.AddRoute("Feed GET /short.xml drip=5 body=abcdef");
    EXPECT_TRUE(Fetch("/short.xml"));
    SetHttpTransferLimit(before);
    SetHttpTimeout(9000);
}

TEST_F(Download, TwoDifferentAnnouncedLengthsAreRefused) {
    const struct {
        const char* name;
        const char* header;
        bool accepted;
    } cases[] = {
        {"a shorter second length", "header=Content-Length:10", false},
        {"the same length twice", "header=Content-Length:20", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        // fakewx adds its own Content-Length (20) after the route's header.
        fake.AddRoute(QString("Feed GET /twice.xml body=0123456789abcdefghij ") + c.header);
        EXPECT_EQ(Fetch("/twice.xml"), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(TempProfile::ReadFile(Cache() + "Doc.xml"), "0123456789abcdefghij");
            continue;
        }
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures[0].endsWith(
            " : The server announced two different lengths (10 and 20); the answer was not used."))
            << failures[0].toStdString();
        EXPECT_FALSE(FileLeft());
    }
}

TEST_F(Download, AFileThatCannotBeWrittenHereIsNoConnectionFailure) {
    QStringList messages;
    const platform::MessageHandler previous =
        platform::SetMessageHandler([&](const platform::MessageRequest& request) {
            messages.append(request.caption + " | " + request.message);
            return 1;
        });
    fake.Serve("Feed", "/doc.xml", "<doc/>");
    // A folder stands where the file should go. Saving fails, which is reported as a message box
    // rather than a connection failure event.
    QDir().mkpath(Cache() + "Doc.xml"); // a folder where the file should go

    EXPECT_FALSE(Fetch("/doc.xml"));
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(
        messages[0].startsWith("Nimbrel | The download of " + Url("/doc.xml") + " could not be saved."))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("Cannot create file")) << messages[0].toStdString();
    platform::SetMessageHandler(previous);
}

// A jar given to the client keeps the cookies from one request to the next and outlives them; without one no
// cookie is sent.
TEST_F(Download, CookiesLastOnlyInAJarGivenToTheClient) {
    // %3D in the route reaches the client as "=", so the cookie is session=abc123.
    fake.AddRoute("Feed GET /login header=Set-Cookie:session%3Dabc123 body=ok");
    fake.Serve("Feed", "/next", "ok");
    QNetworkCookieJar jar;
    // The test runs once without a jar and once with one, using a new client for each request, so
    // only the jar carries the cookie from /login to /next.
    for (QNetworkCookieJar* cookies : {static_cast<QNetworkCookieJar*>(nullptr), &jar}) {
        fake.ClearRequests();
        for (const char* target : {"/login", "/next"}) {
            THttpClient client;
            client.Cookies = cookies;
            QBuffer sink;
            sink.open(QIODevice::WriteOnly);
            EXPECT_TRUE(client.Get(Url(target), sink).Succeeded());
        }
        EXPECT_EQ(fake.Requests("Feed").last().Header("Cookie"), cookies ? "session=abc123" : "");
    }
    // The client does not take the jar as a child, so the test itself still owns it.
    EXPECT_EQ(jar.parent(), nullptr);
}
