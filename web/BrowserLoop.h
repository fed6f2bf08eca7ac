// The host's run in a browser: one frame per animation callback, the saves copied to the
// browser's storage after every flush, and the page's hiding as the phone's background.
#pragma once

class Host;

namespace BrowserLoop {
// Starts the frames and returns to the browser, never to the caller; `end` runs once the run is
// over, with the exit code.
[[noreturn]] void run(Host& host, void (*end)(int status));
} // namespace BrowserLoop
