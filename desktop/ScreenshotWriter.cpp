/*
 * Passes pictures round a loop: save() takes a spare one or makes one, fills it and queues it, and
 * a worker writes it and puts it back among the spares. One mutex guards the queue, the spares,
 * their count and the finishing flag, and one condition variable serves both sides.
 */
#include "ScreenshotWriter.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace {
// One being written while the loop fills the next: a worker never waits for the loop, and the
// pictures held stay few (a frame is 2.4 MB).
constexpr std::size_t kPicturesPerWorker = 2;
} // namespace

ScreenshotWriter::ScreenshotWriter(std::function<void(const std::string& error)> failed, int workers)
    : failed_(std::move(failed)) {
    try {
        for (int i = 0; i < workers; ++i)
            workers_.emplace_back(&ScreenshotWriter::work, this);
    } catch (const std::system_error&) {
        // Fewer workers (none: written at once) still write every picture.
    }
}

// The cast comes before the subtraction because the core count may be reported as 0, which gives
// -1 and is raised to 1; 8 cores give 7, cut to 3.
int ScreenshotWriter::defaultWorkers() {
    // Leave a core to the loop; more than three outpace any loop that draws its frames.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3);
}

void ScreenshotWriter::save(const std::string& path, const uint8_t* pixels, int width, int height,
                            int pitch) {
    std::unique_ptr<PngWriter::Picture> picture;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Three workers allow 6 pictures; none allow 1, which each save() puts back before it
        // returns, so the next does not wait.
        const std::size_t most = std::max<std::size_t>(1, kPicturesPerWorker * workers_.size());
        changed_.wait(lock, [&] { return !spare_.empty() || pictures_ < most; });
        if (spare_.empty()) {
            picture = std::make_unique<PngWriter::Picture>();
            ++pictures_;
        } else {
            picture = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    // Filled without the lock: the picture is in neither list, so no worker can reach it.
    picture->resize(width, height);
    for (int y = 0; y < height; ++y)
        std::memcpy(picture->row(y), pixels + static_cast<std::ptrdiff_t>(y) * pitch,
                    static_cast<std::size_t>(width) * 4);
    Job job{path, std::move(picture)};
    if (workers_.empty()) {
        write(job);
        std::lock_guard<std::mutex> lock(mutex_);
        spare_.push_back(std::move(job.picture));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void ScreenshotWriter::finish() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finishing_ = true;
    }
    changed_.notify_all();
    // Joined with the lock released, since workers need it to empty the queue.
    for (std::thread& worker : workers_)
        worker.join();
    workers_.clear();
}

void ScreenshotWriter::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [&] { return !queued_.empty() || finishing_; });
            // Tests the queue, not the flag, so pictures queued before finish() are still written.
            if (queued_.empty()) return;
            job = std::move(queued_.front());
            queued_.pop_front();
        }
        write(job);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            spare_.push_back(std::move(job.picture));
        }
        // Wakes all, as an idle worker could take a single wake-up meant for save().
        changed_.notify_all();
    }
}

void ScreenshotWriter::write(const Job& job) {
    std::string error;
    if (PngWriter::write(job.path, *job.picture, error)) return;
    std::lock_guard<std::mutex> lock(failedMutex_);
    failed_(error);
}
