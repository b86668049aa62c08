// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakewx/FakeWx.h"
#include "data/Endpoints.h"
#include "data/IniFile.h"
#include "data/ServiceRegistration.h"
#include "services/core/HttpClient.h"
#include "support/TempProfile.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Fetched keeps the three things a test compares from one request, so a single call can be checked
// for status, body and content type together.
struct Fetched {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

// Get makes a fresh THttpClient for each call and writes the body into an in-memory QBuffer, which
// has to be opened for writing before the client can fill it.
Fetched Get(const QString& url) {
    THttpClient client;
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    const THttpResponse response = client.Get(url, sink);
    return {response.StatusCode, sink.data(), response.ContentType};
}

// gtest builds a new fixture object for every test, so every test gets its own profile and its own
// fixture folder.
class FakeWxServer : public ::testing::Test {
protected:
    // Root ends with a slash so Fixture can append a relative path; the first folder of that path
    // is the host name the fake serves the file under.
    QString Root() const { return profile.Root() + "fixtures/"; }
    void Fixture(const QString& path, const QByteArray& bytes) {
        TempProfile::WriteFile(Root() + path, bytes);
    }

    TempProfile profile;
};

} // namespace

TEST_F(FakeWxServer, ServesTheFolderByHostPathAndQuery) {
    Fixture("NwsWeb/data/current_obs/KBOS.xml", "<current_observation/>");
    Fixture("NcdcSearch/cgi-win/wwcgi.dll?WWDI~StnSrch~Name~BOSTON", "boston page");
    Fixture("NcdcSearch/cgi-win/wwcgi.dll", "any other query");
    Fixture("Usno/data/current_obs/KBOS.xml", "same path, other host");
    FakeWx fake(Root());
    ASSERT_TRUE(fake.Start());
    // Each top-level folder becomes one host, and the hosts come back sorted: the three folders
    // written above give these three names.
    EXPECT_EQ(fake.Hosts(), QStringList({"NcdcSearch", "NwsWeb", "Usno"}));
    // Each host listens on its own port, so the same path on NwsWeb and Usno reaches two different
    // files.
    EXPECT_NE(fake.Port("NwsWeb"), fake.Port("Usno"));

    const Fetched current = Get(fake.Url("NwsWeb", "/data/current_obs/KBOS.xml"));
    EXPECT_EQ(current.status, 200);
    EXPECT_EQ(current.body, "<current_observation/>");
    // The content type follows the ".xml" extension of the served file.
    EXPECT_EQ(current.contentType, "text/xml");
    EXPECT_EQ(Get(fake.Url("Usno", "/data/current_obs/KBOS.xml")).body, "same path, other host");
    // A file whose name carries a query answers only that exact query.
    EXPECT_EQ(Get(fake.Url("NcdcSearch", "/cgi-win/wwcgi.dll?WWDI~StnSrch~Name~BOSTON")).body, "boston page");
    // The DENVER query has no file of its own, so it falls back to the file without a query.
    EXPECT_EQ(Get(fake.Url("NcdcSearch", "/cgi-win/wwcgi.dll?WWDI~StnSrch~Name~DENVER")).body,
              "any other query");
    // An unknown file on a known host answers 404.
    EXPECT_EQ(Get(fake.Url("NwsWeb", "/data/current_obs/KXYZ.xml")).status, 404);
}

TEST_F(FakeWxServer, NeverServesAFileOutsideItsHostFolder) {
    Fixture("NwsWeb/doc.xml", "inside");
    Fixture("secret.txt", "outside");
    Fixture("Other/doc.xml", "other host");
    FakeWx fake(Root());
    ASSERT_TRUE(fake.Start());
    // "%2E%2E" decodes to "..", which would climb from NwsWeb to secret.txt in the root; the test
    // expects 404, not that file's text.
    EXPECT_EQ(Get(fake.Url("NwsWeb", "/%2E%2E/secret.txt")).status, 404);
    // An encoded slash after ".." would step into the Other host's folder; this also has to answer
    // 404.
    EXPECT_EQ(Get(fake.Url("NwsWeb", "/..%2FOther/doc.xml")).status, 404);
}

TEST_F(FakeWxServer, RoutesFileAndTestRoutesTheLastAddedWins) {
    Fixture("NwsWeb/doc.xml", "from the folder");
    Fixture("NwsWeb/other.xml", "the other file");
    // The routes file sits in the root beside the host folders, and "#" starts a comment line.
    // Each route gives host, method ("*" for any), path (a trailing "*" matches any rest) and
    // key=value options, with percent-encoded values, so %20 becomes a space.
    Fixture("fakewx.routes", "# comment\n"
                             "NwsWeb GET /doc.xml status=503 reason=Down%20for%20Maintenance\n"
                             "NwsWeb GET /alias.xml file=other.xml header=X-Test:yes\n"
                             "TwcFeed * /weather/* body=any%20path\n");
    FakeWx fake(Root());
    ASSERT_TRUE(fake.Start());

    THttpClient client;
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    // The raw THttpResponse is used here because the reason text only shows in the status line,
    // which Fetched does not keep.
    const THttpResponse down = client.Get(fake.Url("NwsWeb", "/doc.xml"), sink);
    EXPECT_EQ(down.StatusLine, "HTTP/1.1 503 Down for Maintenance");
    // file= answers the routed path with another file from the same host folder.
    EXPECT_EQ(Get(fake.Url("NwsWeb", "/alias.xml")).body, "the other file");
    // TwcFeed has no folder, yet the route answers: the "*" method and the wildcard path cover
    // /weather/local/USMA0046 together with its query.
    EXPECT_EQ(Get(fake.Url("TwcFeed", "/weather/local/USMA0046?cc=*")).body, "any path");

    // A route added after Start takes precedence over the routes-file route for the same path.
    fake.AddRoute("NwsWeb GET /doc.xml body=overridden");
    EXPECT_EQ(Get(fake.Url("NwsWeb", "/doc.xml")).body, "overridden");
    fake.Serve("NwsWeb", "/doc.xml?x=1", "by query");
    EXPECT_EQ(Get(fake.Url("NwsWeb", "/doc.xml?x=1")).body, "by query");
    // The query x=2 does not match the query registered by Serve, so the request falls through to
    // the route added before it.
    EXPECT_EQ(Get(fake.Url("NwsWeb", "/doc.xml?x=2")).body, "overridden");
}

TEST_F(FakeWxServer, ARouteWithTimesAnswersThatManyThenStepsAside) {
    Fixture("NwsApi/points/38.8894,-77.0353", "{\"type\": \"Feature\"}");
    Fixture("NwsApi/doc.json", "{}");
    Fixture("fakewx.routes", "NwsApi * /points/* type=application/geo+json\n");
    FakeWx fake(Root());
    ASSERT_TRUE(fake.Start());
    // times=2 limits this route to two answers; the body %7B%7D decodes to "{}".
    fake.AddRoute("NwsApi GET /points/* status=503 body=%7B%7D type=application/problem+json times=2");
    const QString url = fake.Url("NwsApi", "/points/38.8894,-77.0353");
    EXPECT_EQ(Get(url).status, 503);
    EXPECT_EQ(Get(url).status, 503);
    // Once the limited route has answered twice, the third request reaches the routes-file route
    // and the folder file beneath it.
    const Fetched third = Get(url);
    EXPECT_EQ(third.status, 200);
    EXPECT_EQ(third.body, "{\"type\": \"Feature\"}");
    EXPECT_EQ(third.contentType, "application/geo+json");
    // The log counts all three requests, including the two the limited route answered.
    EXPECT_EQ(fake.Requests("NwsApi").size(), 3);
    // A ".json" file is typed "application/json" by its extension.
    EXPECT_EQ(Get(fake.Url("NwsApi", "/doc.json")).contentType, "application/json");
    // The times value must be a positive number: zero and non-numeric text are both refused.
    EXPECT_FALSE(fake.AddRoute("NwsApi GET /x times=0"));
    EXPECT_FALSE(fake.AddRoute("NwsApi GET /x times=many"));
}

TEST_F(FakeWxServer, MalformedRoutesAreRejectedWithTheirLine) {
    Fixture("fakewx.routes", "NwsWeb GET /ok.xml\nNwsWeb GET /bad.xml status=abc\n");
    FakeWx fake(Root());
    QString error;
    EXPECT_FALSE(fake.Start(&error));
    EXPECT_TRUE(error.contains("line 2")) << error.toStdString();

    // Each line is refused for a different reason: no path, a path without a leading "/", an
    // option value the parser refuses, and an option without "=".
    const char* bad[] = {"NwsWeb GET", "NwsWeb GET nopath", "NwsWeb GET /x redirect=2",
                         "NwsWeb GET /x bogus"};
    for (const char* line : bad)
        EXPECT_FALSE(fake.AddRoute(line)) << line;
}

TEST_F(FakeWxServer, TheLogHoldsEveryRequest) {
    // Start is never called in this test, yet the request below still reaches the fake.
    FakeWx fake;
    fake.Serve("Feed", "/form", "ok");
    QList<QByteArray> seen;
    // OnRequest is called for each request the fake receives; here it records the method.
    fake.OnRequest = [&](const FakeRequest& request) { seen.append(request.method); };

    THttpClient client;
    client.UserAgent = "probe/1.0";
    QByteArray answer;
    client.Post(fake.Url("Feed", "/form?lang=en"), "a=1&b=2", "application/x-www-form-urlencoded", answer);
    EXPECT_EQ(answer, "ok");
    ASSERT_EQ(fake.Requests("Feed").size(), 1);
    const FakeRequest request = fake.Requests("Feed").first();
    EXPECT_EQ(request.host, "Feed");
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/form");
    // The path and query are logged separately, split at the "?".
    EXPECT_EQ(request.query, "lang=en");
    EXPECT_EQ(request.body, "a=1&b=2");
    // The header is looked up by its lower-case name.
    EXPECT_EQ(request.Header("user-agent"), "probe/1.0");
    EXPECT_EQ(seen, QList<QByteArray>({"POST"}));
    fake.ClearRequests();
    // Requests() with no host gives the requests of all hosts, so an empty result shows the log
    // was cleared.
    EXPECT_TRUE(fake.Requests().isEmpty());
}

TEST_F(FakeWxServer, PointAtAimsEveryEndpointAndServiceAddressAtTheServer) {
    FakeWx fake;
    // PointAt is tried both before and after RegisterServices writes the Service sections, and
    // both files must end up the same.
    IniFile registeredFirst;
    RegisterServices(registeredFirst);
    fake.PointAt(registeredFirst);
    IniFile pointedFirst;
    fake.PointAt(pointedFirst);
    RegisterServices(pointedFirst);

    for (const IniFile* ini : {&registeredFirst, &pointedFirst}) {
        for (const QString& key : Endpoints::Keys()) {
            const QString address = Endpoints::Get(ini, key);
            // Every endpoint key is also a host of the fake, so its address must hold the loopback
            // address and that host's port.
            EXPECT_TRUE(address.contains(QString("127.0.0.1:%1").arg(fake.Port(key)))) << key.toStdString();
        }
        EXPECT_EQ(ini->ReadString("Service0", "httpBase", ""), fake.BaseUrl("NwsWeb"));
        EXPECT_EQ(ini->ReadString("Service0", "HTML", ""), fake.BaseUrl("NwsWeb"));
        EXPECT_EQ(ini->ReadString("Service1", "XML", ""), fake.EndpointAddress("AcuFeed"));
        EXPECT_EQ(ini->ReadString("Service2", "httpBase", ""), fake.BaseUrl("TwcFeed"));
        EXPECT_EQ(ini->ReadString("Service2", "HTML", ""), fake.BaseUrl("TwcWeb"));
    }
    // Paths and queries of the compiled addresses stay; the host becomes the local one.
    EXPECT_EQ(fake.EndpointAddress("NcdcSearch"),
              fake.BaseUrl("NcdcSearch") + "/cgi-win/wwcgi.dll?WWDI~StnSrch~");
    // The AcuImages address holds only host and port, with no scheme.
    EXPECT_EQ(fake.EndpointAddress("AcuImages"), QString("127.0.0.1:%1").arg(fake.Port("AcuImages")));
    // The "%1" of this address stays as text after the local base URL.
    EXPECT_EQ(fake.EndpointAddress("NwsRegional"), fake.BaseUrl("NwsRegional") + "/%1");

    // PortFileText is INI text: a [Ports] section of host=port lines, then an [Endpoints] section
    // that starts with NwsWeb's base URL.
    const QByteArray ports = fake.PortFileText();
    EXPECT_TRUE(ports.startsWith("[Ports]\n"));
    EXPECT_TRUE(ports.contains("NwsWeb=" + QByteArray::number(fake.Port("NwsWeb")) + "\n"));
    EXPECT_TRUE(ports.contains("[Endpoints]\nNwsWeb=" + fake.BaseUrl("NwsWeb").toUtf8() + "\n"));
}

TEST_F(FakeWxServer, HeadGetsHeadersOnly) {
    FakeWx fake;
    fake.Serve("Feed", "/x.gif", "GIF89a");
    THttpClient client;
    // HEAD returns no body, yet ContentLength reports the six bytes of "GIF89a", and the type
    // follows ".gif".
    const THttpResponse response = client.Head(fake.Url("Feed", "/x.gif"));
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.ContentLength, 6);
    EXPECT_EQ(response.ContentType, "image/gif");
}
