#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "PngReadBack.h"
#include "ScreenshotWriter.h"
#include "common/TempDir.h"

namespace rvtest {
namespace {

// A frame's memory as a surface holds it: rows further apart than the picture is wide.
struct Frame {
    int width = 0, height = 0, pitch = 0;
    std::vector<uint8_t> bytes;
    void fill(int w, int h, int salt) {
        width = w;
        height = h;
        pitch = w * 4 + 12;
        bytes.assign(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(h), 0xEE);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c)
                    bytes[static_cast<std::size_t>(y * pitch + x * 4 + c)] = channel(x, y, c, salt);
    }
    void saveWith(ScreenshotWriter& writer, const std::string& path) const {
        writer.save(path, bytes.data(), width, height, pitch);
    }
};

std::string picturePath(const TempDir& dir, int i) {
    return dir.path() + "frame-" + std::to_string(i) + ".png";
}

// One frame buffer filled afresh for each picture, as the loop's is: the writer must have taken
// its copy before save() returns. The sizes change so that reused pictures are resized, and a
// failed write stops neither the line nor the pictures after it.
TEST(ScreenshotWriterTest, EveryPictureIsWrittenExactlyWhateverTheWorkers) {
    constexpr int kPictures = 14, kFailing = 9;
    for (const int workers : {0, 1, 3}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        TempDir dir;
        std::vector<std::string> errors;
        {
            ScreenshotWriter writer([&](const std::string& error) { errors.push_back(error); }, workers);
            Frame frame;
            for (int i = 0; i < kPictures; ++i) {
                frame.fill(20 + i % 5, 9 + i % 3, i);
                frame.saveWith(writer,
                               i == kFailing ? dir.path() + "no-such-folder/frame.png" : picturePath(dir, i));
            }
        } // the writer's end waits for every picture
        for (int i = 0; i < kPictures; ++i)
            if (i != kFailing) expectReadsBack(picturePath(dir, i), 20 + i % 5, 9 + i % 3, i);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("cannot write " + dir.path() + "no-such-folder/frame.png"),
                  std::string::npos)
            << errors[0];
    }
}

// With its one worker held up, the writer takes one picture more, then save() waits for the
// worker rather than hold a third.
TEST(ScreenshotWriterTest, SaveWaitsForABusyWorkerInsteadOfGrowing) {
    TempDir dir;
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    bool first = true;
    ScreenshotWriter writer(
        [&](const std::string&) {
            if (!std::exchange(first, false)) return;
            entered.set_value();
            released.wait();
        },
        1);
    Frame frame;
    frame.fill(8, 4, 1);
    frame.saveWith(writer, dir.path() + "no-such-folder/held.png");
    entered.get_future().wait();
    frame.saveWith(writer, picturePath(dir, 1));

    std::atomic<bool> returned{false};
    std::thread third([&] {
        frame.saveWith(writer, picturePath(dir, 2));
        returned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(returned);
    release.set_value();
    third.join();
    EXPECT_TRUE(returned);
    writer.finish();
    expectReadsBack(picturePath(dir, 1), 8, 4, 1);
    expectReadsBack(picturePath(dir, 2), 8, 4, 1);
}

} // namespace
} // namespace rvtest
