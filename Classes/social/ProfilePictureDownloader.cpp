#include "social/ProfilePictureDownloader.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {

// Everything a worker needs, copied on the main thread before it starts, so a later job cannot
// change what a running worker reads.
struct PictureJob {
    // Counts from 1, so the initial state 0 belongs to no job.
    std::uint64_t generation = 0;
    std::string directory;
    std::string host;
    std::string caBundle;
    // Holds only ids that passed isValidUserId, since they go unescaped into file names and URLs.
    std::vector<std::string> uids;
};

// generation * 2 + 1 once the worker of that generation is done; only the latest job's worker
// can set the bit, so an older worker finishing late cannot report the newer job as complete.
std::atomic<std::uint64_t> jobState{0};
std::uint64_t lastGeneration = 0; // main thread only

// Two workers never write the same ".tmp" at once: a newer job waits for the older one.
std::mutex& workerMutex() {
    static std::mutex mutex;
    return mutex;
}

struct CappedFile {
    FILE* file;
    long written = 0;
};

// Servers need not announce a size, so the cap is enforced here; returning short aborts.
size_t writeCapped(char* data, size_t size, size_t count, void* target) {
    auto* sink = static_cast<CappedFile*>(target);
    const size_t bytes = size * count;
    // written never exceeds the cap, so the difference cannot turn negative before the cast. With
    // a cap of 1,048,576 and 1,048,000 bytes written, 576 are left: a block of 1,000 returns 0 and
    // libcurl fails the transfer.
    if (bytes > static_cast<size_t>(ProfilePictureDownloader::kMaxPictureBytes - sink->written)) return 0;
    sink->written += static_cast<long>(bytes);
    return std::fwrite(data, 1, bytes, sink->file);
}

// These options stay on the handle for the whole job; only the URL and the write target change per
// picture.
void configure(CURL* curl, const PictureJob& job) {
    // Keeps libcurl from using signals for timeouts, which does not suit a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects are followed, so the protocol limit must cover them too; otherwise a redirect
    // could leave HTTPS.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job.caBundle.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, job.caBundle.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    // Limits one whole transfer, in seconds. A full job of 100 stalled pictures can thus hold the
    // worker mutex for up to 100 * 30 = 3,000 seconds.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    // Turns HTTP statuses of 400 and above into failed transfers, so an error page is not kept as
    // a picture.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Refuses a file early when the server announces its size; writeCapped covers the other case.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(ProfilePictureDownloader::kMaxPictureBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeCapped);
}

void fetchPicture(CURL* curl, const PictureJob& job, const std::string& uid) {
    const std::string base = job.directory + "/" + uid;
    const std::string temporary = base + ".tmp";
    const std::string url = "https://" + job.host + "/" + uid + "/picture";
    // A file of its own: a leftover, or a link planted in its place, is taken away, never written
    // through.
    std::remove(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return;
    CappedFile sink{fdopen(fd, "wb")};
    if (!sink.file) {
        close(fd);
        std::remove(temporary.c_str());
        return;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    const bool transferred = curl_easy_perform(curl) == CURLE_OK;
    const bool written = std::fclose(sink.file) == 0;
    // Only a picture address with ".jpg" gives a picture; nothing else stays behind.
    char* effective = nullptr;
    const bool picture = transferred && written &&
                         curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK &&
                         effective && std::strstr(effective, ".jpg");
    if (!picture || std::rename(temporary.c_str(), (base + ".jpg").c_str()) != 0)
        std::remove(temporary.c_str());
}

// Runs on the worker thread. One handle serves all ids, which lets libcurl reuse connections. A
// job with no ids, or one whose handle cannot be made, still reaches the end and counts as done.
void runJob(const PictureJob& job) {
    {
        std::lock_guard<std::mutex> lock(workerMutex());
        if (CURL* curl = curl_easy_init()) {
            configure(curl, job);
            for (const auto& uid : job.uids)
                fetchPicture(curl, job, uid);
            curl_easy_cleanup(curl);
        }
    }
    // Generation 3 expects 6 and sets 7. If job 4 has started meanwhile, the state is 8, the
    // exchange fails and nothing changes. The release order pairs with the acquire in completed(),
    // so whoever sees the bit also sees the worker's earlier writes.
    std::uint64_t running = job.generation * 2;
    jobState.compare_exchange_strong(running, running + 1, std::memory_order_release,
                                     std::memory_order_relaxed);
}

// Accepts a name with an optional port, such as "localhost:8443". Splitting at the first colon
// leaves any second one in the port, where the digit check rejects it; a slash, "@" or space fails
// the name check.
bool isValidHost(const std::string& host) {
    const size_t colon = host.find(':');
    const std::string name = host.substr(0, colon);
    const auto isNameChar = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
    if (name.empty() || name.size() > 253 || !std::all_of(name.begin(), name.end(), isNameChar)) return false;
    if (colon == std::string::npos) return true;
    const std::string port = host.substr(colon + 1);
    return !port.empty() && port.size() <= 5 &&
           std::all_of(port.begin(), port.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// Empty when no usable host is configured.
std::string pictureHost() {
    const std::string host =
        eng::SettingsStore::getInstance()->getStringForKey(ProfilePictureDownloader::kHostKey);
    if (isValidHost(host)) return host;
    eng::logWarning(
        "ProfilePictureDownloader: no usable picture host in the setting %s; no pictures are fetched",
        ProfilePictureDownloader::kHostKey);
    return {};
}

} // namespace

bool ProfilePictureDownloader::completed() {
    return (jobState.load(std::memory_order_acquire) & 1) != 0;
}

ProfilePictureDownloader* ProfilePictureDownloader::loadFacebookPicture(const char* directory,
                                                                        const std::string* uids, int n) {
    if (!directory || !*directory) {
        eng::logWarning("ProfilePictureDownloader: no target directory");
        return nullptr;
    }
    static std::once_flag curlReady;
    std::call_once(curlReady, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            eng::logWarning("ProfilePictureDownloader: libcurl failed to start");
    });

    PictureJob job;
    job.directory = directory;
    job.host = pictureHost();
    job.caBundle = eng::SettingsStore::getInstance()->getStringForKey(kCABundleKey);
    const int count = job.host.empty() ? 0 : std::clamp(n, 0, kMaxUsers);
    for (int i = 0; i < count && uids; ++i) {
        if (isValidUserId(uids[i]))
            job.uids.push_back(uids[i]);
        else
            eng::log(
                "ProfilePictureDownloader: skipped a user id that is not 1 to 32 decimal digits (%zu bytes)",
                uids[i].size());
    }
    job.generation = ++lastGeneration;
    jobState.store(job.generation * 2, std::memory_order_relaxed);

    auto* downloader = new ProfilePictureDownloader();
    try {
        downloader->worker_ = std::thread(runJob, std::move(job));
    } catch (const std::system_error& error) {
        eng::logWarning("ProfilePictureDownloader: cannot start the worker: %s", error.what());
        delete downloader;
        return nullptr;
    }
    downloader->autorelease();
    return downloader;
}

ProfilePictureDownloader::~ProfilePictureDownloader() {
    // Destroying a joinable std::thread ends the program, and joining would block the caller for
    // the rest of the downloads. The worker owns its copy of the job, so it does not need this
    // object.
    if (worker_.joinable()) worker_.detach();
}
