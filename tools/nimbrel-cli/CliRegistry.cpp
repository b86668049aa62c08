#include "nimbrel-cli/CliRegistry.h"

#include <QMap>
#include <algorithm>

namespace {

// Function-local, so registrations from other files' static objects find them constructed.
std::vector<CliCommand>& Commands() {
    static std::vector<CliCommand> commands;
    return commands;
}

QMap<QString, CliServiceFactory>& Services() {
    static QMap<QString, CliServiceFactory> services;
    return services;
}

} // namespace

CliCommandRegistration::CliCommandRegistration(CliCommand command) {
    Commands().push_back(std::move(command));
}

std::vector<CliCommand> CliCommands() {
    std::vector<CliCommand> sorted = Commands();
    std::sort(sorted.begin(), sorted.end(),
              [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
    return sorted;
}

const CliCommand* FindCliCommand(const QString& name) {
    const auto& commands = Commands();
    const auto found =
        std::find_if(commands.begin(), commands.end(), [&](const CliCommand& c) { return c.name == name; });
    return found == commands.end() ? nullptr : &*found;
}

CliServiceRegistration::CliServiceRegistration(const QString& name, CliServiceFactory factory) {
    Services().insert(name, std::move(factory));
}

CliServiceFactory FindCliService(const QString& name) {
    return Services().value(name);
}

QStringList CliServiceNames() {
    return Services().keys();
}
