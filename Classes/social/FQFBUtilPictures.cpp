// Profile pictures: download jobs for the listed users, and sprites of what was downloaded.
#include <cstdio>

#include "social/FQFBUtil.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace {

// Callers append "/" themselves, so one trailing slash is dropped: "/data/files/" becomes
// "/data/files". The size check leaves a bare "/" as it is.
std::string pictureDirectory() {
    std::string directory = eng::FileUtils::getInstance()->writablePath();
    if (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return directory;
}

} // namespace

void FQFBUtil::FB_DownloadProfileImages() {
    std::vector<std::string> uids;
    for (const LeaderboardEntry& entry : leaderboard_)
        uids.push_back(entry.uid);
    downloadPictures(uids);
}

void FQFBUtil::FB_DownloadReqImages() {
    std::vector<std::string> uids;
    for (const RequestEntry& request : requests_)
        uids.push_back(request.fromUID);
    downloadPictures(uids);
}

// The downloader copies the ids before it returns, so the caller's local vector may die at once.
// Dropping the previous downloader first does not cancel its worker, which goes on through its own
// list while the new job waits its turn.
void FQFBUtil::downloadPictures(const std::vector<std::string>& uids) {
    networkClose();
    downloader_ = ProfilePictureDownloader::loadFacebookPicture(pictureDirectory().c_str(), uids.data(),
                                                                static_cast<int>(uids.size()));
}

void FQFBUtil::networkClose() {
    downloader_.reset();
}

// The id becomes part of a path, so it is checked before the file is touched. A picture appears
// under its ".jpg" name only after the worker's rename; until then, or when the file does not
// decode, the placeholder sprite is returned.
eng::Sprite* FQFBUtil::FB_GetProfilePicture(const std::string& uid) const {
    if (ProfilePictureDownloader::isValidUserId(uid)) {
        const std::string path = pictureDirectory() + "/" + uid + ".jpg";
        if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
            std::fclose(file);
            // Read from the file itself, not a cache: a new download replaces the old picture.
            if (eng::Texture2D* texture = eng::Texture2D::createWithFile(path))
                if (eng::Sprite* sprite = eng::Sprite::createWithTexture(texture)) return sprite;
        }
    }
    return eng::Sprite::create("lb_unknown.png");
}
