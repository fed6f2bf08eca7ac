/*
 * Checks the keyboard table in both directions: the key given for a command must lead back to it,
 * and key and modifier pairs must give the expected command, a tilt or neither.
 */
#include <gtest/gtest.h>

#include "KeyBindings.h"

namespace {

TEST(KeyBindingsTest, EachCommandHasAKeyThatSendsItBack) {
    for (NavCommand command :
         {NavCommand::Up, NavCommand::Down, NavCommand::Left, NavCommand::Right, NavCommand::Next,
          NavCommand::Previous, NavCommand::Press, NavCommand::PickColumn, NavCommand::Cancel}) {
        // The modifiers go back in with the key, since Return alone is Press but with Shift is
        // PickColumn.
        const SDL_Keysym key = KeyBindings::keyFor(command);
        EXPECT_EQ(KeyBindings::commandFor(key.sym, key.mod), command) << navCommandName(command);
    }
}

TEST(KeyBindingsTest, ModifiersPickTheCommandOrTheTilt) {
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        std::optional<NavCommand> command;
        bool tilts;
    };
    // Either Shift or Ctrl key counts. Ctrl with an arrow tilts and gives no command, even with
    // Shift held; Shift alone leaves an arrow's command unchanged, and Alt takes Return's away.
    const Case cases[] = {
        {SDLK_RETURN, KMOD_NONE, NavCommand::Press, false},
        {SDLK_RETURN, KMOD_RSHIFT, NavCommand::PickColumn, false},
        {SDLK_KP_ENTER, KMOD_LSHIFT, NavCommand::PickColumn, false},
        {SDLK_SPACE, KMOD_NONE, NavCommand::Press, false},
        {SDLK_TAB, KMOD_LSHIFT, NavCommand::Previous, false},
        {SDLK_LEFT, KMOD_LSHIFT, NavCommand::Left, false},
        {SDLK_LEFT, KMOD_LCTRL, std::nullopt, true},
        {SDLK_UP, KMOD_RCTRL | KMOD_LSHIFT, std::nullopt, true},
        {SDLK_RETURN, KMOD_LALT, std::nullopt, false},
        {SDLK_a, KMOD_NONE, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        EXPECT_EQ(KeyBindings::commandFor(c.key, c.modifiers), c.command);
        EXPECT_EQ(KeyBindings::tiltFor(c.key, c.modifiers).has_value(), c.tilts);
    }
    EXPECT_EQ(KeyBindings::tiltFor(SDLK_DOWN, KMOD_LCTRL)->y, -1) << "down tilts towards the player";
}

} // namespace
