/*
 * One table maps keys to commands and is searched in both directions: from a pressed key to its
 * command, and from a command to the key that sends it. Back keys and tilting are separate
 * questions about the same key press. Escape answers two of them, as Cancel and as a back key, so
 * the caller decides which to ask first.
 */
#include "KeyBindings.h"

namespace KeyBindings {

namespace {

struct Binding {
    SDL_Keycode key;
    bool shift;
    NavCommand command;
};
// The first binding of a command is the key a run that plays itself presses.
constexpr Binding kBindings[] = {
    {SDLK_LEFT, false, NavCommand::Left},      {SDLK_RIGHT, false, NavCommand::Right},
    {SDLK_UP, false, NavCommand::Up},          {SDLK_DOWN, false, NavCommand::Down},
    {SDLK_TAB, false, NavCommand::Next},       {SDLK_TAB, true, NavCommand::Previous},
    {SDLK_RETURN, false, NavCommand::Press},   {SDLK_RETURN, true, NavCommand::PickColumn},
    {SDLK_KP_ENTER, false, NavCommand::Press}, {SDLK_KP_ENTER, true, NavCommand::PickColumn},
    {SDLK_SPACE, false, NavCommand::Press},    {SDLK_ESCAPE, false, NavCommand::Cancel},
};

bool isArrow(SDL_Keycode key) {
    return key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN;
}

} // namespace

// Ctrl and Alt combinations give no command, which leaves Ctrl+arrow to tiltFor.
std::optional<NavCommand> commandFor(SDL_Keycode key, Uint16 modifiers) {
    if (modifiers & (KMOD_CTRL | KMOD_ALT)) return std::nullopt;
    // Shift changes nothing on an arrow.
    const bool shift = (modifiers & KMOD_SHIFT) && !isArrow(key);
    // Shift has to match the row exactly: Shift+Tab is Previous, while Shift+Space finds nothing.
    for (const Binding& binding : kBindings)
        if (binding.key == key && binding.shift == shift) return binding.command;
    return std::nullopt;
}

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

// Up is positive y: Ctrl+Up gives (0, 1) and Ctrl+Left gives (-1, 0).
std::optional<SDL_Point> tiltFor(SDL_Keycode key, Uint16 modifiers) {
    if (!(modifiers & KMOD_CTRL) || !isArrow(key)) return std::nullopt;
    return SDL_Point{key == SDLK_LEFT    ? -1
                     : key == SDLK_RIGHT ? 1
                                         : 0,
                     key == SDLK_UP     ? 1
                     : key == SDLK_DOWN ? -1
                                        : 0};
}

SDL_Keysym keyFor(NavCommand command) {
    SDL_Keysym keysym{};
    // Stays as the answer for a command without a row, such as Pause.
    keysym.sym = SDLK_RETURN;
    for (const Binding& binding : kBindings)
        if (binding.command == command) {
            keysym.sym = binding.key;
            keysym.mod = binding.shift ? KMOD_LSHIFT : KMOD_NONE;
            break;
        }
    // Looked up last, once the key is settled, so that scancode and keycode agree.
    keysym.scancode = SDL_GetScancodeFromKey(keysym.sym);
    return keysym;
}

} // namespace KeyBindings
