// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServiceFixture.h"

#include "services/core/HostProbe.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Adds nothing to ServiceFixture; it only gives the tests of this file their own suite name.
class PostAndProbe : public ServiceFixture {};

} // namespace

TEST_F(PostAndProbe, PostFormSendsAnEncodedFormAndReturnsTheAnswersLines) {
    ASSERT_TRUE(Connect());
    // The fake answers this POST with a body of "first", CR LF, "second", CR LF, under a Latin-1
    // content type. The expected lines are split at those breaks, and the final break adds no
    // empty line.
    fake.AddRoute("Feed POST /search body=first%0D%0Asecond%0D%0A type=text/html;%20charset=ISO-8859-1");
    // The same list carries the form fields in and the answer's lines out, so a successful call
    // replaces its contents.
    QStringList lines{"where=State College", "zip=16801"};
    EXPECT_TRUE(service->PostForm(Url("/search"), lines));
    EXPECT_EQ(lines, QStringList({"first", "second"}));

    ASSERT_EQ(fake.Requests().size(), 1);
    const FakeRequest& request = fake.Requests().first();
    EXPECT_EQ(request.method, "POST");
    // Fields are joined with '&', and a space in a value becomes '+', so "where=State College" is
    // sent as "where=State+College".
    EXPECT_EQ(request.body, "where=State+College&zip=16801");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.Header("User-Agent"), "Mozilla/4.0 (compatible, Nimbrel:1.0)");
    // Each success event reads caption, " | " (added by the fixture), the URL, " : ", then the
    // answer's status line.
    EXPECT_EQ(successes, QStringList({"Connect Success! | " + Url("/search") + " : HTTP/1.1 200 OK"}));
}

// The body bytes are the UTF-8 of "café". With Latin-1 declared, each of the two bytes of "é"
// becomes its own character. With utf-8 or no charset, they are read as one character. The second
// case puts the charset quoted, in lower case and before another parameter.
TEST_F(PostAndProbe, TheAnswersDeclaredCharsetIsHonouredWhereverItStands) {
    ASSERT_TRUE(Connect());
    const struct {
        const char* type;
        const char* expected;
    } cases[] = {
        {"text/html;%20charset=ISO-8859-1", "caf\xC3\x83\xC2\xA9"}, // the last parameter
        {"text/html;%20charset=\"iso-8859-1\";%20format=flowed", "caf\xC3\x83\xC2\xA9"},
        {"text/html;%20charset=utf-8", "caf\xC3\xA9"},
        {"text/html", "caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        fake.AddRoute(QString("Feed POST /sun body=caf%C3%A9 type=") + c.type);
        // Each pass starts from a fresh one-field form, because the previous pass replaced the
        // list with the answer.
        QStringList lines{"a=b"};
        EXPECT_TRUE(service->PostForm(Url("/sun"), lines));
        EXPECT_EQ(lines, QStringList({QString::fromUtf8(c.expected)}));
    }
}

// On a failed status the list keeps the form that was sent. Only the failure event, with the
// status line, reports the outcome.
TEST_F(PostAndProbe, PostFormFailuresKeepTheFormAndReportTheStatusLine) {
    ASSERT_TRUE(Connect());
    fake.AddRoute("Feed POST /search status=500");
    QStringList lines{"where=Boston"};
    EXPECT_FALSE(service->PostForm(Url("/search"), lines));
    EXPECT_EQ(lines, QStringList({"where=Boston"}));
    EXPECT_EQ(failures,
              QStringList({"Connect Failure | " + Url("/search") + " : HTTP/1.1 500 Internal Server Error"}));
}

// Both routes end at /answer. The chain of eight still arrives there, while the chain of nine
// makes PostForm return false.
TEST_F(PostAndProbe, PostFormFollowsUpToEightRedirects) {
    ASSERT_TRUE(Connect());
    // The trailing newline of "done\n" yields no empty last line, so the answer is exactly
    // {"done"}.
    fake.Serve("Feed", "/answer", "done\n");
    fake.AddRoute("Feed * /eight redirect=8 to=/answer");
    fake.AddRoute("Feed * /nine redirect=9 to=/answer");
    QStringList lines{"a=b"};
    EXPECT_TRUE(service->PostForm(Url("/eight"), lines));
    EXPECT_EQ(lines, QStringList({"done"}));
    // The list must be reset because the successful call above replaced it with the answer.
    lines = QStringList{"a=b"};
    EXPECT_FALSE(service->PostForm(Url("/nine"), lines));
}

// A client built directly, without the fixture's service. Setting only UserName must still send
// Basic credentials made of the name, a colon and nothing after it.
TEST_F(PostAndProbe, BasicAuthenticationSendsTheUserNameWithAnEmptyPassword) {
    fake.Serve("Feed", "/frame.gif", "GIF89a");
    THttpClient client;
    client.UserName = "nimbrel";
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    EXPECT_TRUE(client.Get(Url("/frame.gif"), sink).Succeeded());
    EXPECT_EQ(fake.Requests().first().Header("Authorization"), "Basic " + QByteArray("nimbrel:").toBase64());
    EXPECT_EQ(sink.data(), "GIF89a");
}

// HEAD transfers no body, so ContentLength must come from the length the fake announces for its
// 1234-byte file.
TEST_F(PostAndProbe, HeadReportsTheAnnouncedLength) {
    fake.Serve("Feed", "/frame.gif", QByteArray(1234, 'g'));
    THttpClient client;
    const THttpResponse response = client.Head(Url("/frame.gif"));
    EXPECT_TRUE(response.Succeeded()) << response.Describe().toStdString();
    EXPECT_EQ(response.ContentLength, 1234);
    EXPECT_EQ(response.ServerHeader, "fakewx");
    EXPECT_EQ(fake.Requests().first().method, "HEAD");
}

TEST_F(PostAndProbe, CheckHostConnectsToTheHostOfAnAddress) {
    // A listener of our own, so the test can see that the probe connected and to which port.
    QTcpServer listener;
    // Port 0 lets the system pick a free port, which serverPort then reports.
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
    int connections = 0;
    // Counts each accepted connection and lets Qt delete its socket later, so the count shows how
    // many probes actually reached the listener.
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = listener.nextPendingConnection()) {
            ++connections;
            socket->deleteLater();
        }
    });
    const QString port = QString::number(listener.serverPort());

    // Only host and port are taken from a full URL; the path after them plays no part in the
    // probe.
    EXPECT_TRUE(service->CheckHost("http://127.0.0.1:" + port + "/data/current_obs/KBOS.xml"));
    EXPECT_TRUE(service->GetConnected());
    EXPECT_TRUE(service->CheckHost("127.0.0.1:" + port));
    // Lets the listener handle its pending connections so both probes are counted before the
    // check.
    QCoreApplication::processEvents();
    EXPECT_EQ(connections, 2);

    // A refused port makes CheckHost fail and also clears the connected state.
    EXPECT_FALSE(service->CheckHost(QString("http://127.0.0.1:%1/").arg(ClosedPort())));
    EXPECT_FALSE(service->GetConnected());
    // The state is set back to connected before each failing case, so the next check shows whether
    // that case cleared it.
    ASSERT_TRUE(service->CheckHost("127.0.0.1:" + port));
    EXPECT_FALSE(service->CheckHost("localhost")); // no "." and no "/": no host at all
    EXPECT_FALSE(service->GetConnected());
    ASSERT_TRUE(service->CheckHost("127.0.0.1:" + port));
    EXPECT_FALSE(service->CheckHost(""));
    EXPECT_TRUE(service->GetConnected()); // an empty address leaves the state alone
}

// Rewriting httpBase in the fixture's ini between two calls changes the result, so the probe reads
// the address from the settings on each call.
TEST_F(PostAndProbe, CheckConnectionProbesTheServiceBase) {
    EXPECT_TRUE(service->CheckConnection());
    ini.WriteString("Service0", "httpBase", QString("http://127.0.0.1:%1").arg(ClosedPort()));
    EXPECT_FALSE(service->CheckConnection());
}

TEST_F(PostAndProbe, AConnectionMadeWhileAHandlerRunsItsOwnLoopCounts) {
    // A server that accepts and closes again at once: by the time a nested loop returns, the probe's socket
    // is closed, but it did connect.
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = listener.nextPendingConnection()) {
            socket->close();
            socket->deleteLater();
        }
    });
    bool ran = false;
    // This timer can fire only if ProbeHost runs the event loop while it waits. Its nested loop
    // then holds control for 700 ms, well past the 200 passed to the probe.
    QTimer::singleShot(0, [&] {
        ran = true;
        QEventLoop nested;
        QTimer::singleShot(700, &nested, &QEventLoop::quit);
        nested.exec();
    });
    // When control returns, the server has already closed the socket. The probe must still count
    // the connection it saw while the nested loop ran.
    EXPECT_TRUE(ProbeHost(ProbeTargetOf(QString("127.0.0.1:%1").arg(listener.serverPort())), 200));
    // Proves the nested loop really ran during the probe, so the case above was exercised.
    EXPECT_TRUE(ran);
}
