/*
 * Converts an input event to one line of text and back. Both directions share the name table and
 * the two kind tests, which decide the fields that follow the name, so a change to the layout has
 * to be made in text() and fromText() alike. Reading is strict: an unknown name, a missing field
 * or a surplus word gives no event.
 */
#include "autoplay/InputEvent.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace {

struct KindName {
    InputEvent::Kind kind;
    const char* name;
};
constexpr std::array<KindName, 9> kNames{{
    {InputEvent::Kind::TouchBegan, "began"},
    {InputEvent::Kind::TouchMoved, "moved"},
    {InputEvent::Kind::TouchEnded, "ended"},
    {InputEvent::Kind::Back, "back"},
    {InputEvent::Kind::Tilt, "tilt"},
    {InputEvent::Kind::Background, "background"},
    {InputEvent::Kind::Foreground, "foreground"},
    {InputEvent::Kind::Key, "key"},
    {InputEvent::Kind::Pad, "pad"},
}};

bool isTouch(InputEvent::Kind kind) {
    return kind == InputEvent::Kind::TouchBegan || kind == InputEvent::Kind::TouchMoved ||
           kind == InputEvent::Kind::TouchEnded;
}

bool isCommand(InputEvent::Kind kind) {
    return kind == InputEvent::Kind::Key || kind == InputEvent::Kind::Pad;
}

} // namespace

std::string InputEvent::text() const {
    const char* name = "";
    for (const KindName& entry : kNames)
        if (entry.kind == kind) name = entry.name;
    char buffer[96];
    // Nine significant digits are enough to bring back any 32-bit float exactly; 0.1f is written
    // as 0.100000001.
    if (isTouch(kind))
        std::snprintf(buffer, sizeof buffer, "%s %d %.9g %.9g", name, finger, x, y);
    else if (isCommand(kind))
        std::snprintf(buffer, sizeof buffer, "%s %s", name, navCommandName(command));
    else if (kind == Kind::Tilt)
        std::snprintf(buffer, sizeof buffer, "%s %.9g %.9g", name, x, y);
    else
        std::snprintf(buffer, sizeof buffer, "%s", name);
    return buffer;
}

std::optional<InputEvent> InputEvent::fromText(const std::string& text) {
    std::istringstream in(text);
    std::string name;
    in >> name;
    InputEvent event;
    bool known = false;
    for (const KindName& entry : kNames)
        if (name == entry.name) {
            event.kind = entry.kind;
            known = true;
        }
    if (!known) return std::nullopt;
    // The order has to match text(): "moved 0 12.5 300" gives finger 0, x 12.5, y 300.
    if (isTouch(event.kind)) in >> event.finger;
    if (isTouch(event.kind) || event.kind == Kind::Tilt) in >> event.x >> event.y;
    if (isCommand(event.kind)) {
        std::string command;
        in >> command;
        const auto known = navCommandNamed(command);
        if (!known) return std::nullopt;
        event.command = *known;
    }
    // Tests for failure and not for the end of the text, since reading the last number may well
    // reach the end. It must come before the read of a surplus word, which is expected to fail.
    if (in.fail()) return std::nullopt;
    std::string rest;
    if (in >> rest) return std::nullopt;
    return event;
}
