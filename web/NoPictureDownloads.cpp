// The browser build has no network library and no threads: no picture is downloaded, and the
// leaderboard shows every player with the unknown face.
#include "engine/Log.h"
#include "social/ProfilePictureDownloader.h"

ProfilePictureDownloader* ProfilePictureDownloader::loadFacebookPicture(const char*, const std::string*,
                                                                        int n) {
    if (n > 0) eng::log("ProfilePictureDownloader: no picture downloads in the browser");
    return nullptr;
}

bool ProfilePictureDownloader::completed() {
    return true;
}

ProfilePictureDownloader::~ProfilePictureDownloader() = default;
