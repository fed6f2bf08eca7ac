// Input recordings and level lines: what a replay reads back and what a run prints.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "autoplay/InputRecording.h"
#include "autoplay/LevelResult.h"
#include "common/TempDir.h"
#include "core/BoardTypes.h"

namespace {

// Checks the text form of an input recording both ways, and the one-line summary of a level. A
// filled recording goes through write and read and must come back equal field by field;
// hand-written texts then go to read alone, first with settings at their limits, then with faults
// that must give an error naming the place. Read hands back a value that tests as false on failure
// and puts the reason in the caller's error string. The tests of recordings work in a TempDir of
// their own, so no file passes from one to another.
TEST(RecordingTest, ARecordingReadsBackExactly) {
    rvtest::TempDir dir;
    InputRecording recording;
    // Above 2147483647, so the seed survives only if it is read as an unsigned 32-bit number.
    recording.seed = 4000000000u;
    recording.start = "puzzle:3";
    recording.tall = true;
    recording.levels = 2;
    // 0x55 is 85, every other bit of the seven that the range 0 to 127 allows, so a shifted or cut
    // mask would show.
    recording.lessons = 0x55;
    using Kind = InputEvent::Kind;
    // The thirds and the tiny negative value have no short decimal form, so the text must carry
    // enough digits to give back the same float. Frames 0 and 9 hold two events each: equal frames
    // are allowed and their order must be kept, while a falling frame number is refused.
    recording.events = {{0, InputEvent::touch(Kind::TouchBegan, 160.123456f, 0.1f)},
                        {0, InputEvent::touch(Kind::TouchMoved, -3.5e-7f, 479.99997f, 1)},
                        {7, InputEvent::touch(Kind::TouchEnded, 1.0f / 3.0f, 2.0f / 3.0f)},
                        {9, {Kind::Back}},
                        {9, {Kind::Tilt, 0, -0.5f, 0.5f}},
                        {12, {Kind::Background}},
                        {13, {Kind::Foreground}}};
    recording.checks = {{7, 4294967295u}, {19, 0}};
    recording.endFrame = 20;
    std::string error;
    ASSERT_TRUE(recording.write(dir.path() + "run.txt", error)) << error;
    const auto read = InputRecording::read(dir.path() + "run.txt", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, recording.seed);
    EXPECT_EQ(read->start, recording.start);
    EXPECT_EQ(read->tall, recording.tall);
    EXPECT_EQ(read->levels, recording.levels);
    EXPECT_EQ(read->lessons, recording.lessons);
    EXPECT_EQ(read->events, recording.events);
    EXPECT_EQ(read->checks, recording.checks);
    EXPECT_EQ(read->endFrame, recording.endFrame);
    // A finished write must leave no .partial file beside the recording.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "run.txt.partial"));
}

// Each setting at its bounds reads, as a recording made before check lines does.
TEST(RecordingTest, SettingsAtTheirBoundsRead) {
    rvtest::TempDir dir;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before read opens it. There is no lessons line either, so that setting may be left out too.
    std::ofstream(dir.path() + "old.txt")
        << "rivavede3 input 1\nseed 4294967295\nstart puzzle:999999\ntall 0\n"
           "levels -1\n0 began 0 1 2\nend 3\n";
    std::string error;
    const auto read = InputRecording::read(dir.path() + "old.txt", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, 4294967295u);
    EXPECT_EQ(read->start, "puzzle:999999");
    EXPECT_EQ(read->levels, -1);
    EXPECT_TRUE(read->checks.empty());
}

TEST(RecordingTest, RefusesWhatIsNotARecordingAndSaysWhere) {
    rvtest::TempDir dir;
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"", "line 1: not an input recording"},
        {"seed 1\n", "line 1: not an input recording"},
        {"rivavede3 input 1\nseed x\nend 1\n",
         "line 2: seed needs a whole number from 0 to 4294967295, not \"x\""},
        {"rivavede3 input 1\nlessons some\nend 1\n", "line 2: lessons needs a whole number from 0 to 127"},
        {"rivavede3 input 1\nlessons 128\nend 1\n", "line 2: lessons needs"},
        {"rivavede3 input 1\n5 began 0 1 2\n3 ended 0 1 2\nend 9\n", "line 3: frames go backwards"},
        {"rivavede3 input 1\n5 jump 0 1 2\nend 9\n", "line 2: not an input event"},
        {"rivavede3 input 1\n5 began 0 1\nend 9\n", "line 2: not an input event"},
        {"rivavede3 input 1\n5 back 3\nend 9\n", "line 2: not an input event"},
        {"rivavede3 input 1\nwhat\nend 9\n", "line 2: unknown line"},
        {"rivavede3 input 1\n5 back\n", "no end line"},
        {"rivavede3 input 1\nend 9\n5 back\n", "line 3: text after the end"},
        {"rivavede3 input 1\nseed 1\nstart garbage\nend 1\n",
         "line 3: start needs title, classic, puzzle:L or libra:L (L from 1 to 999999), not \"garbage\""},
        {"rivavede3 input 1\nstart puzzle:0\nend 1\n", "line 2: start needs"},
        {"rivavede3 input 1\nstart libra:1000000\nend 1\n", "line 2: start needs"},
        {"rivavede3 input 1\nstart \nend 1\n", "line 2: start needs"},
        {"rivavede3 input 1\nlevels 0\nend 1\n",
         "line 2: levels needs -1 (no limit) or a whole number above 0"},
        {"rivavede3 input 1\nlevels -7\nend 1\n", "line 2: levels needs"},
        {"rivavede3 input 1\ntall 2\nend 1\n", "line 2: tall needs 0 or 1"},
        {"rivavede3 input 1\nseed -1\nend 1\n", "line 2: seed needs"},
        {"rivavede3 input 1\nseed 4294967296\nend 1\n", "line 2: seed needs"},
        {"rivavede3 input 1\ncheck 5\nend 9\n", "line 2: check needs a frame and a value"},
        {"rivavede3 input 1\ncheck 5 1\ncheck 4 1\nend 9\n", "line 3: frames go backwards"},
        {"rivavede3 input 1\nend 9 9\n", "line 2: end needs a frame"},
    };
    for (const Case& c : cases) {
        // Opening the stream empties the file, so each case replaces the one before it.
        std::ofstream(dir.path() + "bad.txt") << c.text;
        std::string error;
        EXPECT_FALSE(InputRecording::read(dir.path() + "bad.txt", error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(InputRecording::read(dir.path() + "missing.txt", error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;

    // Larger than any run makes: refused before a byte is read, at the bound and past it.
    for (const std::uintmax_t size : {InputRecording::kMaxBytes, InputRecording::kMaxBytes + 1}) {
        // This works on the bad.txt left by the last case above, so the loop has to run first.
        // Growing the file pads it with zero bytes, and it still starts with a faulty recording.
        std::filesystem::resize_file(dir.path() + "bad.txt", size);
        // Emptied so that the text searched below comes from this read and not from the missing
        // file.
        error.clear();
        EXPECT_FALSE(InputRecording::read(dir.path() + "bad.txt", error));
        // Both sides must agree: a file of exactly kMaxBytes is refused without the size message,
        // and one byte more must bring it.
        EXPECT_EQ(error.find("more than any recorded run") != std::string::npos,
                  size > InputRecording::kMaxBytes)
            << error;
    }
}

TEST(RecordingTest, ALevelLineHasOneFormForEveryMode) {
    struct Case {
        LevelResult result;
        const char* line;
    };
    // The values go in by position: mode, level, won, stars, score, moves, seconds. A lost level
    // leaves the stars out, and the time is rounded to one decimal, so 0.04 prints as 0.0 and
    // 1234.56 as 1234.6.
    const Case cases[] = {
        {{GAME_MODE_PUZZLE, 3, true, 2, 12345, 17, 48.2f},
         "level puzzle 3: won, 2 stars, score 12345, 17 moves, 48.2 s"},
        {{GAME_MODE_PUZZLE, 3, false, 0, 2345, 30, 60.0f},
         "level puzzle 3: lost, score 2345, 30 moves, 60.0 s"},
        {{GAME_MODE_CLASSIC, 12, true, 3, 0, 1, 0.04f},
         "level classic 12: won, 3 stars, score 0, 1 moves, 0.0 s"},
        {{GAME_MODE_LIBRA, 1, false, 0, 99, 0, 1234.56f}, "level libra 1: lost, score 99, 0 moves, 1234.6 s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result.line(), c.line);
}

} // namespace
