/*
 * Turns commands into text names and back through one shared table, so the two directions agree.
 */
#include "input/NavCommand.h"

#include <array>

namespace {

struct Named {
    NavCommand command;
    const char* name;
};
// The size is fixed at 11, so a new command needs an entry here and a larger count.
constexpr std::array<Named, 11> kNames{{
    {NavCommand::Up, "up"},
    {NavCommand::Down, "down"},
    {NavCommand::Left, "left"},
    {NavCommand::Right, "right"},
    {NavCommand::Next, "next"},
    {NavCommand::Previous, "previous"},
    {NavCommand::Press, "press"},
    {NavCommand::PickColumn, "pick-column"},
    {NavCommand::Cancel, "cancel"},
    {NavCommand::Pause, "pause"},
    {NavCommand::DeviceLost, "lost"},
}};

} // namespace

const char* navCommandName(NavCommand command) {
    for (const Named& entry : kNames)
        if (entry.command == command) return entry.name;
    return "";
}

// Names must match exactly: "Up" or an empty string gives nullopt.
std::optional<NavCommand> navCommandNamed(const std::string& name) {
    for (const Named& entry : kNames)
        if (name == entry.name) return entry.command;
    return std::nullopt;
}
