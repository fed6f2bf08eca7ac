// Fetches users' profile pictures into a directory on a worker thread of its own, one
// "<id>.tmp" renamed to "<id>.jpg" per finished picture. The web build has no downloader: there
// a job never starts (web/NoPictureDownloads.cpp).
#pragma once

#include <algorithm>
#include <string>
#include <thread>

#include "engine/Ref.h"

class ProfilePictureDownloader : public eng::Ref {
public:
    static constexpr int kMaxUsers = 100;
    // A picture larger than this is cut off and discarded.
    static constexpr long kMaxPictureBytes = 1L << 20;
    // Settings-store keys: the picture endpoint's host (an optional ":port" allowed; nothing is
    // fetched until it is set) and a CA bundle trusted in place of the system's, for endpoints
    // with a private authority.
    static constexpr const char* kHostKey = "ProfilePictureHost";
    static constexpr const char* kCABundleKey = "ProfilePictureCABundle";

    // Starts a job for the first n ids (at most kMaxUsers) into directory. Ids that are not
    // valid user ids are skipped with a log line. None when the worker cannot be started.
    static ProfilePictureDownloader* loadFacebookPicture(const char* directory, const std::string* uids,
                                                         int n);
    // True once the worker of the latest job has finished.
    static bool completed();
    // Ids become file names and URL paths, so only 1 to 32 decimal digits pass.
    static bool isValidUserId(const std::string& uid) {
        return !uid.empty() && uid.size() <= 32 &&
               std::all_of(uid.begin(), uid.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

    // Releasing the object does not stop its worker.
    ~ProfilePictureDownloader() override;

private:
    ProfilePictureDownloader() = default;
    std::thread worker_;
};
