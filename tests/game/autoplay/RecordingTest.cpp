// Input recordings and level lines: what a replay reads back and what a run prints.
#include <gtest/gtest.h>

#include <fstream>

#include "autoplay/InputRecording.h"
#include "autoplay/LevelResult.h"
#include "common/TempDir.h"
#include "core/BoardTypes.h"

namespace {

TEST(RecordingTest, ARecordingReadsBackExactly) {
    rvtest::TempDir dir;
    InputRecording recording;
    recording.seed = 4000000000u;
    recording.start = "puzzle:3";
    recording.tall = true;
    recording.levels = 2;
    using Kind = InputEvent::Kind;
    recording.events = {{0, InputEvent::touch(Kind::TouchBegan, 160.123456f, 0.1f)},
                        {0, InputEvent::touch(Kind::TouchMoved, -3.5e-7f, 479.99997f, 1)},
                        {7, InputEvent::touch(Kind::TouchEnded, 1.0f / 3.0f, 2.0f / 3.0f)},
                        {9, {Kind::Back}},
                        {9, {Kind::Tilt, 0, -0.5f, 0.5f}},
                        {12, {Kind::Background}},
                        {13, {Kind::Foreground}},
                        {14, InputEvent::key(NavCommand::PickColumn)},
                        {15, InputEvent::pad(NavCommand::DeviceLost)}};
    recording.endFrame = 20;
    std::string error;
    ASSERT_TRUE(recording.write(dir.path() + "run.txt", error)) << error;
    const auto read = InputRecording::read(dir.path() + "run.txt", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, recording.seed);
    EXPECT_EQ(read->start, recording.start);
    EXPECT_EQ(read->tall, recording.tall);
    EXPECT_EQ(read->levels, recording.levels);
    EXPECT_EQ(read->events, recording.events);
    EXPECT_EQ(read->endFrame, recording.endFrame);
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
        {"rivavede3 input 1\nseed x\nend 1\n", "line 2: seed needs a number"},
        {"rivavede3 input 1\n5 began 0 1 2\n3 ended 0 1 2\nend 9\n", "line 3: frames go backwards"},
        {"rivavede3 input 1\n5 jump 0 1 2\nend 9\n", "line 2: not an input event"},
        {"rivavede3 input 1\n5 began 0 1\nend 9\n", "line 2: not an input event"},
        {"rivavede3 input 1\n5 back 3\nend 9\n", "line 2: not an input event"},
        {"rivavede3 input 1\n5 key jump\nend 9\n", "line 2: not an input event"},
        {"rivavede3 input 1\n5 pad\nend 9\n", "line 2: not an input event"},
        {"rivavede3 input 1\nwhat\nend 9\n", "line 2: unknown line"},
        {"rivavede3 input 1\n5 back\n", "no end line"},
        {"rivavede3 input 1\nend 9\n5 back\n", "line 3: text after the end"},
    };
    for (const Case& c : cases) {
        std::ofstream(dir.path() + "bad.txt") << c.text;
        std::string error;
        EXPECT_FALSE(InputRecording::read(dir.path() + "bad.txt", error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(InputRecording::read(dir.path() + "missing.txt", error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

TEST(RecordingTest, ALevelLineHasOneFormForEveryMode) {
    struct Case {
        LevelResult result;
        const char* line;
    };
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
