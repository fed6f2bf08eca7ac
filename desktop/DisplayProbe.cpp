/*
 * Opens an X connection and, if that succeeds, closes it again.
 */
#include "DisplayProbe.h"

#include <X11/Xlib.h>

bool DisplayProbe::xServerAnswers() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}
