// SPDX-License-Identifier: GPL-3.0-or-later
#include "nimbrel-cli/CliRegistry.h"

#include <algorithm>

namespace {

// Function-local, so registrations from other files' static objects find them constructed.
std::vector<CliCommand>& Commands() {
    // Built on first use, whatever order the static registrations run in.
    static std::vector<CliCommand> commands;
    return commands;
}

} // namespace

// Runs while static objects are built, before main; the order across files is unspecified, which
// is why CliCommands sorts.
CliCommandRegistration::CliCommandRegistration(CliCommand command) {
    Commands().push_back(std::move(command));
}

std::vector<CliCommand> CliCommands() {
    // A sorted copy; the registry keeps its order, so pointers from FindCliCommand stay valid
    // while no more commands register.
    std::vector<CliCommand> sorted = Commands();
    std::sort(sorted.begin(), sorted.end(),
              [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
    return sorted;
}

// A linear search; with duplicate names, the first registered wins.
const CliCommand* FindCliCommand(const QString& name) {
    const auto& commands = Commands();
    const auto found =
        std::find_if(commands.begin(), commands.end(), [&](const CliCommand& c) { return c.name == name; });
    return found == commands.end() ? nullptr : &*found;
}
