#include "web/BrowserLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>

#include "desktop/Host.h"
#include "engine/SettingsStore.h"

namespace {

Host* running = nullptr;
void (*ending)(int) = nullptr;
bool flushed = false;

// One copy to the browser's storage at a time; a flush during one asks for another after it.
EM_JS(void, copySavesToBrowser, (), {
    if (Module.rvCopying) {
        Module.rvCopyAgain = true;
        return;
    }
    Module.rvCopying = true;
    FS.syncfs(
        false, function done(error) {
            if (error) console.error("rivavede3: cannot keep the saves in the browser: " + error);
            if (Module.rvCopyAgain) {
                Module.rvCopyAgain = false;
                FS.syncfs(false, done);
                return;
            }
            Module.rvCopying = false;
        });
});

void keepSaves() {
    if (!flushed) return;
    flushed = false;
    copySavesToBrowser();
}

void frame() {
    if (running->step()) {
        keepSaves();
        return;
    }
    emscripten_cancel_main_loop();
    const int status = running->finish();
    keepSaves();
    ending(status);
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent*, void*) {
    running->followWindowState();
    keepSaves();
    return EM_FALSE;
}

} // namespace

void BrowserLoop::run(Host& host, void (*end)(int status)) {
    running = &host;
    ending = end;
    eng::SettingsStore::setFlushedListener([] { flushed = true; });
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    host.begin();
    // A frame per display refresh, as the desktop's paced loop; this call does not return.
    emscripten_set_main_loop(frame, 0, 1);
    __builtin_unreachable();
}
