// Whether the X server that DISPLAY names answers. Asked before SDL's video start, which on an
// unreachable server goes on to other drivers and leaves the session bus half set up.
#pragma once

namespace DisplayProbe {
bool xServerAnswers();
}
