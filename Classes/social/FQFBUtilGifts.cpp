// Gifts between friends: asks, sends and receipts, each allowed once every six hours.
#include "social/FQFBUtil.h"
#include "FQFramework.x9/util/FQStorage.h"

namespace {

constexpr const char* kAskedPrefix = "FBS";
constexpr const char* kAcceptedPrefix = "FBA";

} // namespace

void FQFBUtil::askGift(size_t i) {
    FB_SendRequest(getLeaderboardEntryUID(i), REQUEST_TYPE_ASK);
}

void FQFBUtil::recordAskGiftTime(size_t i) {
    FQStorage::sharedManager()->setIntForKey(static_cast<int>(now()), getLeaderboardEntryUID(i),
                                             kAskedPrefix);
    FQStorage::sharedManager()->save();
}

void FQFBUtil::sendGift(size_t i) {
    const std::string uid = getLeaderboardEntryUID(i);
    FB_SendRequest(uid, REQUEST_TYPE_COINS);
    FB_DeleteRequests(uid, REQUEST_TYPE_ASK);
}

void FQFBUtil::receiveGift(size_t i) {
    const std::string uid = getLeaderboardEntryUID(i);
    FB_DeleteRequests(uid, REQUEST_TYPE_COINS);
    FQStorage::sharedManager()->setIntForKey(static_cast<int>(now()), uid, kAcceptedPrefix);
    FQStorage::sharedManager()->save();
    if (listener_) listener_->fbGiftReceived(uid);
}

bool FQFBUtil::isAllowToAsk(const std::string& uid) const {
    return now() - FQStorage::sharedManager()->getIntForKey(uid, kAskedPrefix) > kGiftIntervalSeconds;
}

bool FQFBUtil::isAllowToReceive(const std::string& uid, REQUEST_TYPE type) const {
    const auto from = [&](REQUEST_TYPE wanted) {
        return std::any_of(requests_.begin(), requests_.end(), [&](const RequestEntry& request) {
            return request.fromUID == uid && request.type == wanted;
        });
    };
    switch (type) {
    case REQUEST_TYPE_COINS:
        return from(REQUEST_TYPE_COINS) &&
               now() - FQStorage::sharedManager()->getIntForKey(uid, kAcceptedPrefix) > kGiftIntervalSeconds;
    case REQUEST_TYPE_ASK:
        return from(REQUEST_TYPE_ASK);
    default:
        return false;
    }
}
