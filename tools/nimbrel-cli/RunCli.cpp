// SPDX-License-Identifier: GPL-3.0-or-later
#include "nimbrel-cli/RunCli.h"

#include "nimbrel-cli/CliContext.h"
#include "nimbrel-cli/CliRegistry.h"
#include "platform/Clock.h"
#include "platform/MessageSink.h"
#include "platform/Paths.h"

#include <exception>

namespace {

const QString kUsage = QStringLiteral("nimbrel-cli [--config FILE] COMMAND [ARGS]");

// Commands are listed in the order CliCommands returns them.
void WriteHelp(QTextStream& out) {
    out << "usage: " << kUsage << "\n\n"
        << "Runs one operation of the configured weather service without a window and prints what the\n"
        << "service read, as JSON whose keys are the names of the service's operations and fields.\n"
        << "Without --config it uses " << platform::ProfilePath() << "nimbrel.ini; the active service is\n"
        << "the configuration's [Service] Default. The configuration is never written back.\n"
        << "Nimbrel's own files (pictures, icon sets) are in " << platform::ProgramPath() << "\n"
        << "--now YYYY-MM-DDTHH:MM:SS[Z|+HH:MM|-HH:MM] sets the program's clock for the run (expiry,\n"
        << "staleness, sun and moon, the forecast's start), so a recorded document plays at its own time.\n\n"
        << "Commands:\n";
    for (const CliCommand& command : CliCommands())
        out << "  " << command.usage << "\n      " << command.summary << '\n';
    out << "\nExit codes: 0 done, 1 an error or nothing loaded, 2 usage, 3 connection failure (the failure "
           "on\n"
        << "standard error), 4 a setting is missing (the setup page on standard error). An optional request\n"
        << "that failed (the worded forecast, sun and moon times, a station-search page) does not change "
           "the\n"
        << "exit code when the data was printed: its failure follows \"warning: \" on standard error.\n"
        << "Messages the service shows print to standard error as \"caption: message\" and answer their\n"
        << "first button.\n";
}

// Routes the service's message dialogs to err for the length of one command.
class MessagesToStream {
public:
    // Installs a handler that prints each message to err and remembers the handler it replaced.
    // The lambda holds err by reference, so it must not outlive the stream; the destructor puts
    // the previous handler back. Returning 1 is the answer the help text calls the first button.
    explicit MessagesToStream(QTextStream& err)
        : previous_(platform::SetMessageHandler([&err](const platform::MessageRequest& request) {
            err << request.caption << ": " << request.message;
            if (!request.detail.isEmpty())
                err << " (" << request.detail << ')';
            err << '\n';
            err.flush();
            return 1;
        })) {}
    ~MessagesToStream() { platform::SetMessageHandler(std::move(previous_)); }

private:
    platform::MessageHandler previous_;
};

// Sets the program's clock for one command (when a time was given) and puts back what it was afterwards.
class ClockSetting {
public:
    // The clock is changed only for a valid time. previous_ keeps what SetNow returned, so the
    // destructor can put it back.
    explicit ClockSetting(const QDateTime& now)
        : set_(now.isValid()) {
        if (set_)
            previous_ = platform::SetNow(now);
    }
    ~ClockSetting() {
        if (set_)
            platform::SetNow(previous_);
    }

private:
    bool set_;
    QDateTime previous_;
};

int Usage(QTextStream& err, const QString& text) {
    err << "nimbrel-cli: " << text << "\nusage: " << kUsage << " (see nimbrel-cli --help)\n";
    return ExitUsage;
}

} // namespace

// Global options are read only up to the first argument that does not start with '-'. That
// argument names the command, and every later argument, dashes included, belongs to the command. A
// repeated --config keeps the last value. "--now" with no value parses an empty text, which is
// invalid and gives a usage error.
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QString configFile = platform::ProfilePath() + QStringLiteral("nimbrel.ini");
    QDateTime now;
    qsizetype i = 0;
    for (; i < arguments.size() && arguments[i].startsWith('-'); ++i) {
        const QString& option = arguments[i];
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            WriteHelp(out);
            return ExitDone;
        }
        if (option.startsWith(QLatin1String("--config="))) {
            // mid(9) drops the nine characters of "--config=".
            configFile = option.mid(9);
        } else if (option == QLatin1String("--config") && i + 1 < arguments.size()) {
            configFile = arguments[++i];
        } else if (option == QLatin1String("--now") || option.startsWith(QLatin1String("--now="))) {
            // mid(6) drops the six characters of "--now=".
            const QString text = option.startsWith(QLatin1String("--now="))
                                     ? option.mid(6)
                                     : (i + 1 < arguments.size() ? arguments[++i] : QString());
            now = platform::ParseClockSetting(text);
            if (!now.isValid())
                return Usage(
                    err, QStringLiteral("--now wants YYYY-MM-DDTHH:MM:SS[Z|±HH:MM], not \"%1\"").arg(text));
        } else {
            return Usage(err, QStringLiteral("unknown option or missing value: \"%1\"").arg(option));
        }
    }
    // Every argument was a global option, so no command is left.
    if (i == arguments.size())
        return Usage(err, QStringLiteral("no command given"));
    const CliCommand* command = FindCliCommand(arguments[i]);
    if (!command)
        return Usage(err, QStringLiteral("unknown command \"%1\"").arg(arguments[i]));
    const QStringList rest = arguments.mid(i + 1);
    // "--help" anywhere among the command's arguments prints that command's usage without opening
    // the configuration.
    if (rest.contains(QLatin1String("--help"))) {
        out << "usage: nimbrel-cli [--config FILE] " << command->usage << "\n" << command->summary << '\n';
        return ExitDone;
    }

    // The message handler and clock are set up before cli is constructed, so they are torn down
    // after it. Anything the context does while it is destroyed still goes to err at the set time.
    const MessagesToStream messages(err);
    const ClockSetting clock(now);
    CliContext cli(configFile, out, err);
    // Only std::exception is caught here. Any such exception from a command becomes ExitError with
    // its text on err.
    try {
        return command->run(cli, rest);
    } catch (const std::exception& error) {
        // What the program's handler of unexpected errors would show (a missing downloaded file, say).
        err << "Nimbrel: " << error.what() << '\n';
        return ExitError;
    }
}
