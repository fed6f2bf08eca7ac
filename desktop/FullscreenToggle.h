// F11: full screen and back. With a window manager SDL asks it; on a bare X server nobody answers
// that request, so the window (without a frame where nobody draws frames) is laid over the display
// by hand, and put back where it was. Either way the window's real size is what SDL scales the frame and the
// mouse to.
#pragma once

#include <SDL.h>

class FullscreenToggle {
public:
    void toggle(SDL_Window* window);
    bool isFull() const { return full_; }

private:
    static bool hasWindowManager(SDL_Window* window);

    bool full_ = false;
    bool byHand_ = false;
    SDL_Rect windowed_{};
};
