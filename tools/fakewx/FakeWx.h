// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakewx/FakeRoute.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class IniFile;
class QTcpServer;

// One request as it arrived.
struct FakeRequest {
    QString host; // the logical host whose port it came in on
    QByteArray method;
    QString path;  // as sent, not decoded
    QString query; // as sent, without "?"
    FakeHeaders headers;
    QByteArray body;

    // The first header of that name (compared without regard to case); empty when absent.
    QByteArray Header(const QByteArray& name) const;
};

// What one request gets, worked out from the routes and the fixture folder.
struct FakeAnswer {
    int status = 200;
    QByteArray reason;
    FakeHeaders headers;
    QByteArray body;
    FakeFault fault = FakeFault::None;
    qint64 faultBytes = -1;
    bool noLength = false;
    bool headersOnly = false; // HEAD
    int delayMs = 0;
};

// A local HTTP/1.1 server that plays the weather services. Each logical host (an endpoint key such as
// "NwsWeb", or any other name) listens on its own port of 127.0.0.1, so the services' fixed paths never
// collide. Answers come from routes (see FakeRoute) and from the fixture folder: ROOT/HOST/PATH, or
// ROOT/HOST/PATH?QUERY for a document chosen by its query. ROOT/fakewx.routes may hold route lines ("#"
// starts a comment). The route added last wins, so a test's own routes override the folder's. A document that
// names another host's address writes it as "@fakewx:HOST@", which the answer carries as that host's
// "http://127.0.0.1:PORT" (a feed document that links to a page of the same fake service).
//
// Runs on the thread that creates it; a client in the same thread is served while it waits in its own event
// loop, so tests run it in-process:
//
//   FakeWx fake(fixtureFolder);  fake.Start();
//   fake.AddRoute("NwsWeb GET /data/current_obs/KBOS.xml status=500");
//   fake.PointAt(ini);           // every endpoint and service address at this server
class FakeWx : public QObject {
    Q_OBJECT
public:
    explicit FakeWx(const QString& root = QString(), QObject* parent = nullptr);
    ~FakeWx() override;

    // Adds a host for every sub-folder of ROOT and reads ROOT/fakewx.routes. False with a reason when a route
    // line is malformed or a port cannot be opened.
    bool Start(QString* error = nullptr);

    // Adds a host, listening at once, and returns its port (0 when no port could be opened); an existing host
    // keeps its port. Routes add their hosts themselves.
    int AddHost(const QString& host);
    int Port(const QString& host) const;
    QStringList Hosts() const { return servers_.keys(); }
    // "http://127.0.0.1:PORT", and that followed by target.
    QString BaseUrl(const QString& host) const;
    QString Url(const QString& host, const QString& target) const;

    bool AddRoute(const QString& line, QString* error = nullptr);
    void AddRoute(const FakeRoute& route);
    // Serves body at target (a path, or a path with its exact query) for every method.
    void Serve(const QString& host, const QString& target, const QByteArray& body,
               const QByteArray& contentType = QByteArray());

    const QList<FakeRequest>& Requests() const { return requests_; }
    QList<FakeRequest> Requests(const QString& host) const;
    void ClearRequests() { requests_.clear(); }
    // Called for every request as it arrives (the program writes its log with it).
    std::function<void(const FakeRequest&)> OnRequest;

    // Points every endpoint ([Endpoints], one host per key), the server addresses of every registered
    // service section (httpBase, XML, HTML) and the update location ("Wx" / "URL", when set) at this server.
    // Call it before or after RegisterServices.
    void PointAt(IniFile& ini);
    // The compiled address of an endpoint key with its scheme and host replaced by this server's host for it.
    QString EndpointAddress(const QString& key);

    // "[Ports]" (host = port) and "[Endpoints]" (key = address) as INI text, for scripts.
    QByteArray PortFileText();

    // The answer a request gets; used by the connections.
    FakeAnswer Plan(const FakeRequest& request);
    void Record(const FakeRequest& request);

private:
    bool LoadRoutesFile(QString* error);
    const FakeRoute* FindRoute(const FakeRequest& request) const;
    bool ReadFixture(const QString& host, const QString& relative, QByteArray& body) const;
    void AnswerRedirect(const FakeRequest& request, const FakeRoute& route, FakeAnswer& answer) const;
    void ExpandHosts(QByteArray& body);

    QString root_;
    QMap<QString, QTcpServer*> servers_; // children of this object
    std::vector<FakeRoute> routes_;
    QList<FakeRequest> requests_;
};
