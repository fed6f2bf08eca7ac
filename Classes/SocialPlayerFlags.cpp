/*
 * Sets flags on the shared player; only the rating one is saved here.
 */
#include "SocialPlayerFlags.h"

#include "Player.h"

void markGameRated() {
    Player* player = Player::sharedPlayer();
    player->isGameRated = true;
    player->savePlayer();
}

void markPostedToWall() {
    Player::sharedPlayer()->isFacebookPosted = true;
}
