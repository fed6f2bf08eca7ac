// Every singleton registers how to destroy itself, so a test can start from fresh ones.
#pragma once

namespace eng {

// Called by a singleton when it is created; registering the same function again does nothing.
void registerSingletonReset(void (*destroy)());
// Destroys every registered singleton, newest first.
void resetSingletons();

} // namespace eng
