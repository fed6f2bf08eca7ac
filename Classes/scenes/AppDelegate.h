// The application object: sets up the screen at launch and answers the background and
// foreground events.
#pragma once

#include "engine/Geometry.h"

class AppDelegate {
public:
    // 568 when height / width is at least 1.6, else 480.
    static float designHeightForFrame(eng::Size framePixels);

    // Takes the frame size the view already has; runs the loading scene. Always true.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
};
