// Saves frames as PNG files on worker threads, so that a screenshot costs the game loop only the
// copy of the frame's rows: compressing and writing a 640 x 960 frame held it up for 9 ms.
// save() and finish() are for one thread, the loop's.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PngWriter.h"

class ScreenshotWriter {
public:
    // `failed` gets each write error's text, one at a time, on the thread that wrote. `workers` 0
    // writes each picture before save() returns (as also happens when no thread can be started).
    explicit ScreenshotWriter(std::function<void(const std::string& error)> failed,
                              int workers = defaultWorkers());
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;
    ~ScreenshotWriter() { finish(); }

    // Copies the RGBA rows (top first, `pitch` bytes apart) and writes them to `path` later. When
    // the workers lag behind, waits for one rather than hold more pictures.
    void save(const std::string& path, const uint8_t* pixels, int width, int height, int pitch);
    // Returns once every picture saved is written; the workers end (later pictures are written at
    // once).
    void finish();

    static int defaultWorkers();

private:
    struct Job {
        std::string path;
        std::unique_ptr<PngWriter::Picture> picture;
    };
    void work();
    void write(const Job& job);

    std::function<void(const std::string&)> failed_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queued_;
    std::vector<std::unique_ptr<PngWriter::Picture>> spare_;
    std::size_t pictures_ = 0; // queued, being written and spare: at most kPicturesPerWorker a worker
    bool finishing_ = false;
    std::mutex failedMutex_;
    std::vector<std::thread> workers_;
};
