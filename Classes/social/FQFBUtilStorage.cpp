// The leaderboard kept in the settings store, so the last one is there at the next start.
#include <algorithm>

#include "social/FQFBUtil.h"
#include "FQFramework.x9/util/FQStorage.h"

namespace {

std::string entryKey(const char* field, size_t i) {
    return "LeaderBoardList" + std::string(field) + std::to_string(i);
}

} // namespace

void FQFBUtil::saveLeaderBoardList() {
    FQStorage* storage = FQStorage::sharedManager();
    storage->setStringForKey(myUID_, "LeaderBoardListMyID");
    storage->setIntForKey(static_cast<int>(leaderboard_.size()), "LeaderBoardListNum");
    for (size_t i = 0; i < leaderboard_.size(); ++i) {
        storage->setStringForKey(leaderboard_[i].uid, entryKey("UID", i));
        storage->setStringForKey(leaderboard_[i].name, entryKey("Name", i));
        storage->setIntForKey(leaderboard_[i].score, entryKey("Score", i));
    }
    storage->save();
}

void FQFBUtil::loadLeaderBoardList() {
    FQStorage* storage = FQStorage::sharedManager();
    myUID_ = storage->getStringForKey("LeaderBoardListMyID");
    // Only saveLeaderBoardList writes the count, but the store is a file that can be damaged.
    const int count =
        std::clamp(storage->getIntForKey("LeaderBoardListNum"), 0, static_cast<int>(kMaxEntries));
    leaderboard_.clear();
    for (size_t i = 0; i < static_cast<size_t>(count); ++i)
        leaderboard_.push_back({storage->getStringForKey(entryKey("Name", i)),
                                storage->getStringForKey(entryKey("UID", i)),
                                storage->getIntForKey(entryKey("Score", i))});
}
