// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakewx/FakeWx.h"

#include "data/Endpoints.h"
#include "data/IniFile.h"
#include "data/ServiceRegistration.h"
#include "fakewx/FakeConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace {

// Runs a set of fake HTTP hosts on localhost, each on its own system-chosen port, and decides what
// each request gets. Hosts come from the root's subfolders, from routes, and from @fakewx:NAME@
// tags in served bodies. AddHost creates the listener and hands each accepted socket to a
// FakeConnection, which calls Record and then Plan. Plan uses the newest unspent matching route,
// otherwise a fixture file under ROOT/HOST, and falls back to 404. PointAt and PortFileText
// rewrite the program's endpoint addresses to point at these hosts.
const QString kRoutesFile = QStringLiteral("fakewx.routes");
const QString kHopKey = QStringLiteral("fakewx-hop");

// Decided by the file suffix, ignoring case; an unknown or missing suffix gives
// application/octet-stream.
QByteArray ContentTypeOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "xml" || suffix == "cap" || suffix == "dwml")
        return "text/xml";
    if (suffix == "htm" || suffix == "html" || suffix == "php" || suffix == "asp" || suffix == "dll")
        return "text/html";
    if (suffix == "txt")
        return "text/plain";
    if (suffix == "json")
        return "application/json";
    if (suffix == "geojson")
        return "application/geo+json";
    if (suffix == "png")
        return "image/png";
    if (suffix == "jpg" || suffix == "jpeg")
        return "image/jpeg";
    if (suffix == "gif")
        return "image/gif";
    return "application/octet-stream";
}

// The server keys of the registered services and the endpoint each default comes from.
struct ServiceKey {
    QString name;
    QString key;
    QString endpoint;
};

// Built once. One service name appears under several keys, and PointAt rewrites each of them.
const QList<ServiceKey>& ServiceKeys() {
    static const QList<ServiceKey> keys = {
        {"NWS", "httpBase", Endpoints::NwsWeb},     {"NWS", "HTML", Endpoints::NwsWeb},
        {"Acu", "httpBase", Endpoints::AcuWeb},     {"Acu", "XML", Endpoints::AcuFeed},
        {"Acu", "HTML", Endpoints::AcuWeb},         {"TWC", "httpBase", Endpoints::TwcFeed},
        {"TWC", "HTML", Endpoints::TwcWeb},         {"NWSAPI", "httpBase", Endpoints::NwsApi},
        {"NWSAPI", "HTML", Endpoints::NwsForecast},
    };
    return keys;
}

// The hop number of a redirect chain, from the query fakewx added itself.
int HopOf(const QString& query) {
    for (const QString& pair : query.split('&')) {
        if (pair.startsWith(kHopKey + '='))
            return pair.mid(kHopKey.size() + 1).toInt();
    }
    return 0;
}

// Any old hop pair is dropped and the new one goes last: path /a, query x=1&fakewx-hop=1 and hop 2
// give /a?x=1&fakewx-hop=2.
QString WithHop(const QString& path, const QString& query, int hop) {
    QStringList pairs;
    for (const QString& pair : query.split('&', Qt::SkipEmptyParts)) {
        if (!pair.startsWith(kHopKey + '='))
            pairs.append(pair);
    }
    pairs.append(kHopKey + '=' + QString::number(hop));
    return path + '?' + pairs.join('&');
}

} // namespace

// Matches names ignoring case and returns the first one found, or an empty array if there is none.
QByteArray FakeRequest::Header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// The root is kept absolute with a trailing slash, so fixture paths can be built by plain
// concatenation. An empty root means no fixtures and no routes file.
FakeWx::FakeWx(const QString& root, QObject* parent)
    : QObject(parent)
    , root_(root.isEmpty() ? QString() : QDir(root).absolutePath() + '/') {}

FakeWx::~FakeWx() = default;

// Every subfolder of the root becomes a host before the routes file is read. The first host that
// cannot listen stops the start.
bool FakeWx::Start(QString* error) {
    if (!root_.isEmpty()) {
        for (const QString& host : QDir(root_).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (!AddHost(host)) {
                if (error)
                    *error = QStringLiteral("cannot listen for host %1").arg(host);
                return false;
            }
        }
    }
    return LoadRoutesFile(error);
}

// A missing root or missing file is not an error. Lines are counted from 1, including blank and #
// lines, so the reported number matches the file. The first bad line stops loading, and routes
// added before it stay.
bool FakeWx::LoadRoutesFile(QString* error) {
    if (root_.isEmpty())
        return true;
    QFile file(root_ + kRoutesFile);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    int number = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        ++number;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QString reason;
        if (!AddRoute(line, &reason)) {
            if (error)
                *error = QStringLiteral("%1 line %2: %3").arg(kRoutesFile).arg(number).arg(reason);
            return false;
        }
    }
    return true;
}

// A host that already exists returns its port. Otherwise the new host listens on the loopback
// address at port 0, letting the system choose a free port. The function returns 0 if listening
// fails.
int FakeWx::AddHost(const QString& host) {
    if (QTcpServer* existing = servers_.value(host))
        return existing->serverPort();
    auto* server = new QTcpServer(this);
    if (!server->listen(QHostAddress::LocalHost, 0)) {
        delete server;
        return 0;
    }
    connect(server, &QTcpServer::newConnection, this, [this, server, host] {
        while (QTcpSocket* socket = server->nextPendingConnection())
            new FakeConnection(*this, host, socket);
    });
    servers_.insert(host, server);
    return server->serverPort();
}

// An unknown host gives port 0.
int FakeWx::Port(const QString& host) const {
    const QTcpServer* server = servers_.value(host);
    return server ? server->serverPort() : 0;
}

QString FakeWx::BaseUrl(const QString& host) const {
    return QStringLiteral("http://127.0.0.1:%1").arg(Port(host));
}

QString FakeWx::Url(const QString& host, const QString& target) const {
    return BaseUrl(host) + target;
}

bool FakeWx::AddRoute(const QString& line, QString* error) {
    FakeRoute route;
    if (!ParseRoute(line, route, error))
        return false;
    AddRoute(route);
    return true;
}

// Each route is appended, and FindRoute searches from the end, so a newer route overrides an older
// one with the same match.
void FakeWx::AddRoute(const FakeRoute& route) {
    AddHost(route.host);
    routes_.push_back(route);
}

// Without a content type, one is derived from the path suffix, so /a/b.json gets application/json.
void FakeWx::Serve(const QString& host, const QString& target, const QByteArray& body,
                   const QByteArray& contentType) {
    FakeRoute route;
    route.host = host;
    const int question = target.indexOf('?');
    route.path = question < 0 ? target : target.left(question);
    route.exactQuery = question >= 0;
    route.query = question < 0 ? QString() : target.mid(question + 1);
    route.body = body;
    route.hasBody = true;
    route.contentType = contentType.isEmpty() ? ContentTypeOf(route.path) : contentType;
    AddRoute(route);
}

QList<FakeRequest> FakeWx::Requests(const QString& host) const {
    QList<FakeRequest> found;
    for (const FakeRequest& request : requests_) {
        if (request.host == host)
            found.append(request);
    }
    return found;
}

void FakeWx::Record(const FakeRequest& request) {
    // The request is appended before OnRequest runs, so the hook already finds it in Requests.
    requests_.append(request);
    if (OnRequest)
        OnRequest(request);
}

const FakeRoute* FakeWx::FindRoute(const FakeRequest& request) const {
    for (auto route = routes_.rbegin(); route != routes_.rend(); ++route) {
        // A route with times 2 answers two requests; after that an older matching route, or a
        // fixture, takes over. A negative times never runs out.
        const bool spent = route->times >= 0 && route->used >= route->times;
        if (!spent && route->host == request.host &&
            route->Matches(request.method, request.path, request.query))
            return &*route;
    }
    return nullptr;
}

// Reads ROOT/HOST/relative, never outside the host's folder.
bool FakeWx::ReadFixture(const QString& host, const QString& relative, QByteArray& body) const {
    if (root_.isEmpty())
        return false;
    // cleanPath folds .. segments before the prefix check, so a relative path such as ../other/x
    // lands outside the folder and is refused. Directories are refused too.
    const QString folder = QDir::cleanPath(root_ + host) + '/';
    const QString path = QDir::cleanPath(folder + relative);
    if (!path.startsWith(folder) || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    body = file.readAll();
    return true;
}

void FakeWx::AnswerRedirect(const FakeRequest& request, const FakeRoute& route, FakeAnswer& answer) const {
    answer.status = 302;
    QString location;
    // Loop sends a request back to its own path and query every time.
    if (route.fault == FakeFault::Loop) {
        location = request.query.isEmpty() ? request.path : request.path + '?' + request.query;
    } else {
        // With redirects=3, hop 0 goes to hop 1, hop 1 goes to hop 2, and hop 2 goes to
        // route.redirectTo: three redirects in all.
        const int hop = HopOf(request.query);
        location =
            hop + 1 < route.redirects ? WithHop(request.path, request.query, hop + 1) : route.redirectTo;
    }
    // A location starting with '/' becomes an absolute URL on the requesting host.
    if (location.startsWith('/'))
        location = Url(request.host, location);
    answer.headers.append({"Location", location.toUtf8()});
    answer.headers.append({QByteArray("Content-Type"), QByteArray("text/html")});
    answer.body = "<a href=\"" + location.toUtf8() + "\">Moved</a>\n";
}

FakeAnswer FakeWx::Plan(const FakeRequest& request) {
    FakeAnswer answer;
    // HEAD is planned like any other method, but only the head is sent.
    answer.headersOnly = request.method == "HEAD";
    const FakeRoute* route = FindRoute(request);
    if (route) {
        ++route->used;
        answer.status = route->status;
        answer.reason = route->reason;
        answer.headers = route->headers;
        answer.delayMs = route->delayMs;
        answer.fault = route->fault;
        answer.faultBytes = route->faultBytes;
        answer.noLength = route->noLength;
        // Redirect answers return here, skipping body lookup and the Content-Type prepend below.
        if (route->fault == FakeFault::Redirect || route->fault == FakeFault::Loop) {
            AnswerRedirect(request, *route, answer);
            return answer;
        }
    }

    QByteArray contentType = route ? route->contentType : QByteArray();
    const QString decodedPath = QUrl::fromPercentEncoding(request.path.toUtf8());
    bool found = true;
    // Bodies are looked up in this order: the route's inline body, then its file, then fixtures
    // named by the request. For fixtures, path?query is tried first when there is a query, then
    // the decoded path, then index.html for a path ending in '/'.
    if (route && route->hasBody) {
        answer.body = route->body;
    } else if (route && !route->file.isEmpty()) {
        found = ReadFixture(request.host, route->file, answer.body);
        contentType = contentType.isEmpty() ? ContentTypeOf(route->file) : contentType;
    } else {
        const QString withQuery = decodedPath + '?' + request.query;
        found =
            (!request.query.isEmpty() && ReadFixture(request.host, withQuery, answer.body)) ||
            ReadFixture(request.host, decodedPath, answer.body) ||
            (decodedPath.endsWith('/') && ReadFixture(request.host, decodedPath + "index.html", answer.body));
    }
    // Tags are expanded in every body, from routes and fixtures alike.
    ExpandHosts(answer.body);
    // A missing fixture becomes 404 only when the status is still 200 and there is no fault. A
    // route with status 500 and no body sends that status with an empty body.
    if (!found && answer.status == 200 && answer.fault == FakeFault::None) {
        answer.status = 404;
        answer.body = "Not Found: " + request.path.toUtf8() + '\n';
        contentType = "text/plain";
    }
    if (contentType.isEmpty())
        contentType = ContentTypeOf(decodedPath);
    // Content-Type goes first, ahead of any headers the route adds.
    answer.headers.prepend({"Content-Type", contentType});
    return answer;
}

void FakeWx::ExpandHosts(QByteArray& body) {
    static const QByteArray tag = "@fakewx:";
    qsizetype at = body.indexOf(tag);
    while (at >= 0) {
        const qsizetype end = body.indexOf('@', at + tag.size());
        if (end < 0)
            return;
        const QString host = QString::fromUtf8(body.mid(at + tag.size(), end - at - tag.size()));
        static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
        if (!name.match(host).hasMatch() || !AddHost(host)) {
            at = body.indexOf(tag, at + 1);
            continue;
        }
        const QByteArray address = BaseUrl(host).toUtf8();
        body.replace(at, end + 1 - at, address);
        // The search resumes after the inserted address, so the address itself is never scanned
        // for tags.
        at = body.indexOf(tag, at + address.size());
    }
}

QString FakeWx::EndpointAddress(const QString& key) {
    const int port = AddHost(key);
    const QString compiled = Endpoints::Default(key);
    const QString local = QStringLiteral("127.0.0.1:%1").arg(port);
    const int scheme = compiled.indexOf(QLatin1String("://"));
    if (scheme < 0) {
        const int slash = compiled.indexOf('/');
        return local + (slash < 0 ? QString() : compiled.mid(slash));
    }
    const int slash = compiled.indexOf('/', scheme + 3);
    // A template that names its server by "%1" (the NWS regions) keeps the place as the first path part.
    const QString host = compiled.mid(scheme + 3, slash < 0 ? -1 : slash - scheme - 3);
    // When the server part contains %1, /%1 is inserted as the first path part, so the placeholder
    // is still filled in.
    const QString place = host.contains(QLatin1String("%1")) ? QStringLiteral("/%1") : QString();
    return QStringLiteral("http://") + local + place + (slash < 0 ? QString() : compiled.mid(slash));
}

// Every endpoint key is rewritten. The Wx URL is rewritten only if it is already present. In each
// service section, the server keys listed for its Name are rewritten; names with no entry in
// ServiceKeys are left alone.
void FakeWx::PointAt(IniFile& ini) {
    for (const QString& key : Endpoints::Keys())
        ini.WriteString(QStringLiteral("Endpoints"), key, EndpointAddress(key));
    // The update location a first start copied from its endpoint.
    if (ini.ValueExists(QStringLiteral("Wx"), QStringLiteral("URL")))
        ini.WriteString(QStringLiteral("Wx"), QStringLiteral("URL"), EndpointAddress(Endpoints::Update));
    for (const QString& section : ini.ReadSections()) {
        if (!IsServiceSection(section))
            continue;
        const QString name = ini.ReadString(section, QStringLiteral("Name"), QString());
        for (const ServiceKey& serviceKey : ServiceKeys()) {
            if (serviceKey.name == name)
                ini.WriteString(section, serviceKey.key, EndpointAddress(serviceKey.endpoint));
        }
    }
}

QByteArray FakeWx::PortFileText() {
    // The endpoint addresses first: they add the hosts the port list then shows.
    QByteArray endpoints = "[Endpoints]\n";
    for (const QString& key : Endpoints::Keys())
        endpoints += key.toUtf8() + '=' + EndpointAddress(key).toUtf8() + '\n';
    // Each host from Hosts() is listed with its port; a blank line and the [Endpoints] section
    // follow.
    QByteArray text = "[Ports]\n";
    for (const QString& host : Hosts())
        text += host.toUtf8() + '=' + QByteArray::number(Port(host)) + '\n';
    return text + '\n' + endpoints;
}
