// Gifts between friends: asks, sends and receipts, each allowed once every six hours.
#include <charconv>

#include "FQFramework.x9/util/FQStorage.h"
#include "social/FQFBUtil.h"

namespace {

constexpr const char* kAskedPrefix = "FBS";
constexpr const char* kAcceptedPrefix = "FBA";

// Times are kept as decimal text of 64-bit seconds: a 32-bit number wraps in 2038. Records
// written before hold the number itself, which reads back as the same text.
void storeTime(std::int64_t seconds, const std::string& uid, const char* prefix) {
    FQStorage::sharedManager()->setStringForKeyWithPrefix(std::to_string(seconds), uid, prefix);
    FQStorage::sharedManager()->save();
}

std::int64_t storedTime(const std::string& uid, const char* prefix) {
    const std::string text = FQStorage::sharedManager()->getStringForKeyWithPrefix(uid, prefix);
    std::int64_t seconds = 0;
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return seconds;
}

} // namespace

void FQFBUtil::askGift(size_t i) {
    FB_SendRequest(getLeaderboardEntryUID(i), REQUEST_TYPE_ASK);
}

void FQFBUtil::recordAskGiftTime(size_t i) {
    storeTime(now(), getLeaderboardEntryUID(i), kAskedPrefix);
}

void FQFBUtil::sendGift(size_t i) {
    const std::string uid = getLeaderboardEntryUID(i);
    FB_SendRequest(uid, REQUEST_TYPE_COINS);
    FB_DeleteRequests(uid, REQUEST_TYPE_ASK);
}

void FQFBUtil::receiveGift(size_t i) {
    const std::string uid = getLeaderboardEntryUID(i);
    FB_DeleteRequests(uid, REQUEST_TYPE_COINS);
    storeTime(now(), uid, kAcceptedPrefix);
    if (listener_) listener_->fbGiftReceived(uid);
}

bool FQFBUtil::isAllowToAsk(const std::string& uid) const {
    return now() - storedTime(uid, kAskedPrefix) > kGiftIntervalSeconds;
}

bool FQFBUtil::isAllowToReceive(const std::string& uid, REQUEST_TYPE type) const {
    const auto from = [&](REQUEST_TYPE wanted) {
        return std::any_of(requests_.begin(), requests_.end(), [&](const RequestEntry& request) {
            return request.fromUID == uid && request.type == wanted;
        });
    };
    switch (type) {
    case REQUEST_TYPE_COINS:
        return from(REQUEST_TYPE_COINS) && now() - storedTime(uid, kAcceptedPrefix) > kGiftIntervalSeconds;
    case REQUEST_TYPE_ASK:
        return from(REQUEST_TYPE_ASK);
    default:
        return false;
    }
}
