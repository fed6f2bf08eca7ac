#include "SocialPlayerFlags.h"

#include "engine/Log.h"

// The player record is not in the build yet; its author connects these two to it.
void markGameRated() {
    eng::log("SocialPlayerFlags: no player record to mark as rated");
}

void markPostedToWall() {
    eng::log("SocialPlayerFlags: no player record to mark as posted");
}
