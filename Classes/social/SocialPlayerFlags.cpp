/*
 * Sets flags on the shared player record, saving it at once only for the rating.
 */
#include "social/SocialPlayerFlags.h"

#include "player/Player.h"

void markGameRated() {
    Player* player = Player::sharedPlayer();
    player->isGameRated = true;
    player->savePlayer();
}

void markPostedToWall() {
    Player::sharedPlayer()->isFacebookPosted = true;
}
