// SPDX-License-Identifier: GPL-3.0-or-later
// fakewx: plays the weather services from a fixture folder on 127.0.0.1 until it is ended.
//
//   fakewx --root DIR --port-file FILE [--route LINE]... [--log FILE] [--config INI]
#include "data/IniFile.h"
#include "fakewx/FakeWx.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cstdio>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "fakewx: %s\n", qPrintable(message));
    return 2;
}

// QSaveFile writes to a temporary file and replaces fileName only on commit, so a reader never
// sees a half-written port file. The && chain stops at the first failing step, and an uncommitted
// QSaveFile drops its temporary file when it is destroyed.
bool WriteAtomically(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Builds one compact JSON object per request, followed by a newline, so the log holds one line per
// request. Names, values and body are read as Latin-1, so every byte becomes one character.
// QJsonObject::insert replaces an existing key, so for a repeated header name only its last value
// is kept.
QByteArray LogLine(const FakeRequest& request) {
    QJsonObject headers;
    for (const auto& [name, value] : request.headers)
        headers.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    const QJsonObject line{{"host", request.host}, {"method", QString::fromLatin1(request.method)},
                           {"path", request.path}, {"query", request.query},
                           {"headers", headers},   {"body", QString::fromLatin1(request.body)}};
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Plays the weather services from a fixture folder over HTTP/1.1 on 127.0.0.1, one port per logical "
        "host.\n"
        "ROOT/HOST/PATH answers GET /PATH on HOST's port; ROOT/fakewx.routes holds route lines:\n"
        "  HOST METHOD TARGET [status=N reason=T file=F body=T type=M header=N:V delay=MS empty "
        "truncate[=N]\n"
        "                      oversize=N nolength reset stall drip=MS redirect=N to=T loop times=N]");
    parser.addHelpOption();
    const QCommandLineOption root("root", "Fixture folder.", "DIR");
    const QCommandLineOption portFile("port-file", "Where to write the ports and endpoint addresses (INI).",
                                      "FILE");
    const QCommandLineOption route("route", "One more route line (may repeat).", "LINE");
    const QCommandLineOption log("log", "Append every request to FILE as a JSON line.", "FILE");
    const QCommandLineOption config("config", "Point this configuration file's servers at fakewx.", "INI");
    parser.addOptions({root, portFile, route, log, config});
    // process() handles --help itself and ends the program on an unknown option, before any of the
    // checks below run.
    parser.process(app);
    if (!parser.isSet(root) || !parser.isSet(portFile))
        return Fail("--root and --port-file are required (see --help)");

    // Start runs before the --route lines are added. It reads ROOT/fakewx.routes, and since the
    // route added last wins, command-line routes override the folder's.
    FakeWx fake(parser.value(root));
    QString error;
    if (!fake.Start(&error))
        return Fail(error);
    for (const QString& line : parser.values(route)) {
        if (!fake.AddRoute(line, &error))
            return Fail(error);
    }

    // The QFile is declared outside the if because the lambda captures it by reference and must
    // not outlive it; it lives until main returns after app.exec(). Without --log the name is
    // empty and the file is never opened.
    QFile logFile(parser.value(log));
    if (parser.isSet(log)) {
        if (!logFile.open(QIODevice::WriteOnly | QIODevice::Append))
            return Fail("cannot open the log: " + logFile.errorString());
        fake.OnRequest = [&logFile](const FakeRequest& request) {
            logFile.write(LogLine(request));
            // Flushing after every line lets a waiting script read each request as soon as it has
            // been served.
            logFile.flush();
        };
    }
    if (parser.isSet(config)) {
        IniFile ini(parser.value(config));
        fake.PointAt(ini);
        // The configuration is pointed at this server's ports in memory and then written back; a
        // failed write ends the program with the IniFile's own error text.
        if (!ini.UpdateFile())
            return Fail(ini.LastError());
    }
    // Written last, so a script that waits for the file finds the server ready.
    if (!WriteAtomically(parser.value(portFile), fake.PortFileText()))
        return Fail("cannot write the port file " + parser.value(portFile));
    // The servers listen on this thread, so requests are served only inside this event loop, which
    // runs until the process is ended.
    return app.exec();
}
