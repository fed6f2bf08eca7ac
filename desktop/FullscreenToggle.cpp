/*
 * Switches a window between windowed and full screen, choosing on the way in whether SDL or the
 * code itself does the resizing. The choice and the old rectangle are kept, because the way out
 * must undo the same method.
 */
#include "FullscreenToggle.h"

#include <SDL_syswm.h>
#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

bool FullscreenToggle::hasWindowManager(SDL_Window* window) {
#ifndef SDL_VIDEO_DRIVER_X11
    return true; // only a bare X server lacks one
#else
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // A window manager that follows the desktop conventions names its check window on the root.
    Display* display = info.info.x11.display;
    // With True the atom is looked up, not created; None means no client has ever named it, so no
    // manager announced itself.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // Asks for a single item, since only the property's presence matters, not its value.
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &items, &after, &data);
    const bool found = status == Success && items > 0;
    if (data) XFree(data);
    return found;
#endif
}

void FullscreenToggle::toggle(SDL_Window* window) {
    if (!window) return;
    if (!full_) {
        byHand_ = !hasWindowManager(window);
        if (byHand_) {
            SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
            SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
            SDL_Rect screen;
            // Leaves before full_ is set, so the window still counts as windowed and the next
            // toggle starts afresh.
            if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
            SDL_SetWindowPosition(window, screen.x, screen.y);
            SDL_SetWindowSize(window, screen.w, screen.h);
            SDL_RaiseWindow(window);
        } else {
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        full_ = true;
        return;
    }
    if (byHand_) {
        SDL_SetWindowSize(window, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
    } else {
        SDL_SetWindowFullscreen(window, 0);
    }
    full_ = false;
}
