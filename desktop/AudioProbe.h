// Opens the audio device before the game needs it, with the system's own stderr chatter held
// back, so that a machine without a sound card gets the engine's one line and nothing else.
#pragma once

namespace AudioProbe {
void openQuietly();
}
