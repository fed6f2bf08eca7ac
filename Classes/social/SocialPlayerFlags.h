// The player-record flags that the social side sets.
#pragma once

// isGameRated = true and the player record saved, every time (the store's rating page told us).
void markGameRated();
// isFacebookPosted = true (something was posted to the wall).
void markPostedToWall();
