#include "KeyBindings.h"

namespace KeyBindings {

namespace {

std::optional<SDL_Point> arrow(SDL_Keycode key) {
    switch (key) {
    case SDLK_LEFT:
        return SDL_Point{-1, 0};
    case SDLK_RIGHT:
        return SDL_Point{1, 0};
    case SDLK_UP:
        return SDL_Point{0, 1};
    case SDLK_DOWN:
        return SDL_Point{0, -1};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<NavCommand> commandFor(SDL_Keycode key, Uint16 modifiers) {
    const bool shift = modifiers & KMOD_SHIFT, ctrl = modifiers & KMOD_CTRL;
    if (ctrl || (modifiers & KMOD_ALT)) return std::nullopt;
    switch (key) {
    case SDLK_LEFT:
        return NavCommand::Left;
    case SDLK_RIGHT:
        return NavCommand::Right;
    case SDLK_UP:
        return NavCommand::Up;
    case SDLK_DOWN:
        return NavCommand::Down;
    case SDLK_TAB:
        return shift ? NavCommand::Previous : NavCommand::Next;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return shift ? NavCommand::PickColumn : NavCommand::Press;
    case SDLK_SPACE:
        return NavCommand::Press;
    default:
        return std::nullopt;
    }
}

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

std::optional<SDL_Point> tiltFor(SDL_Keycode key, Uint16 modifiers) {
    if (!(modifiers & KMOD_CTRL)) return std::nullopt;
    return arrow(key);
}

SDL_Keysym keyFor(NavCommand command) {
    SDL_Keysym keysym{};
    switch (command) {
    case NavCommand::Up:
        keysym.sym = SDLK_UP;
        break;
    case NavCommand::Down:
        keysym.sym = SDLK_DOWN;
        break;
    case NavCommand::Left:
        keysym.sym = SDLK_LEFT;
        break;
    case NavCommand::Right:
        keysym.sym = SDLK_RIGHT;
        break;
    case NavCommand::Next:
        keysym.sym = SDLK_TAB;
        break;
    case NavCommand::Previous:
        keysym.sym = SDLK_TAB;
        keysym.mod = KMOD_LSHIFT;
        break;
    case NavCommand::PickColumn:
        keysym.sym = SDLK_RETURN;
        keysym.mod = KMOD_LSHIFT;
        break;
    case NavCommand::Cancel:
        keysym.sym = SDLK_ESCAPE;
        break;
    default:
        keysym.sym = SDLK_RETURN;
        break;
    }
    keysym.scancode = SDL_GetScancodeFromKey(keysym.sym);
    return keysym;
}

} // namespace KeyBindings
