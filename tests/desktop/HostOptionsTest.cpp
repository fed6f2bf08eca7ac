/*
 * Checks how command-line arguments become host options, and how the text naming a run's start is
 * read and written back. The tests go through a small helper that hides the parser's message
 * argument unless a test asks for it. Accepted lines are compared field by field, while refused
 * ones must give no options and a message containing a telling fragment. The usage text is also
 * run back through the parser to keep the two in step.
 */
#include <gtest/gtest.h>

#include "HostOptions.h"
#include "core/BoardTypes.h"

namespace {

// The parser always needs somewhere to put its message; callers that only look at the options can
// leave out `error`.
std::optional<HostOptions> parse(std::vector<std::string> arguments, std::string* error = nullptr) {
    std::string message;
    auto options = HostOptions::parse(arguments, message);
    if (error) *error = message;
    return options;
}

TEST(HostOptionsTest, ReadsEveryFlag) {
    const auto options =
        parse({"--headless", "--frames", "120", "--screenshot-every", "30", "--screenshots", "shots",
               "--data-dir", "data", "--resources", "res", "--scale", "0.5", "--tall"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->screenshotEvery, 30);
    EXPECT_EQ(options->screenshotDir, "shots");
    EXPECT_EQ(options->dataDir, "data");
    EXPECT_EQ(options->resourcesDir, "res");
    EXPECT_FLOAT_EQ(options->scale, 0.5f);
    EXPECT_TRUE(options->tall);
}

TEST(HostOptionsTest, ReadsTheRunFlagsAndValuesAfterAnEqualsSign) {
    // This line is refused as a whole although each flag in it is well formed. The second one
    // drops --scene so that the values can be checked.
    const auto options = parse({"--frames=5", "--autoplay", "--seed", "4294967295", "--start=puzzle:61",
                                "--levels", "3", "--record=run.txt", "--scene", "gallery", "--version"});
    ASSERT_FALSE(options) << "--scene and --start exclude each other";
    const auto run = parse({"--frames=5", "--autoplay", "--seed", "4294967295", "--start=puzzle:61",
                            "--levels", "3", "--record=run.txt", "--version", "--data-dir=a=b",
                            "--autoplay-style=casual", "--level-params"});
    ASSERT_TRUE(run);
    EXPECT_EQ(run->frames, 5);
    EXPECT_TRUE(run->autoplay);
    EXPECT_TRUE(run->casualPlayer);
    EXPECT_TRUE(run->levelParams);
    // 4294967295 is the largest 32-bit unsigned value, which a signed int could not hold.
    EXPECT_EQ(run->seed, 4294967295u);
    EXPECT_EQ(run->start.mode, GAME_MODE_PUZZLE);
    EXPECT_EQ(run->start.level, 61);
    EXPECT_EQ(run->levels, 3);
    EXPECT_EQ(run->recordFile, "run.txt");
    // Only the first equals sign separates flag from value: "--data-dir=a=b" gives "a=b".
    EXPECT_EQ(run->dataDir, "a=b");
    EXPECT_TRUE(run->version);
}

TEST(HostOptionsTest, ReadsWhereARunStarts) {
    struct Case {
        const char* text;
        int mode;
        int level;
    };
    // A mode of -1 marks text that must be refused. Levels run from 1 to 999999, so
    // "puzzle:1000000" fails, and so does 2147483647 although it fits an int. "classic" takes no
    // level and reports 1, the other two modes require one, and the names are case-sensitive.
    const Case cases[] = {{"classic", GAME_MODE_CLASSIC, 1},
                          {"puzzle:1", GAME_MODE_PUZZLE, 1},
                          {"libra:12", GAME_MODE_LIBRA, 12},
                          {"libra:999999", GAME_MODE_LIBRA, 999999},
                          {"puzzle:999999", GAME_MODE_PUZZLE, 999999},
                          {"puzzle:1000000", -1, 0},
                          {"libra:2147483647", -1, 0},
                          {"puzzle:0", -1, 0},
                          {"puzzle", -1, 0},
                          {"classic:3", -1, 0},
                          {"libra:x", -1, 0},
                          {"Puzzle:2", -1, 0}};
    for (const Case& c : cases) {
        const auto start = RunStart::parse(c.text);
        // The comparison with 0 works only while the mode constants used in the table are
        // positive.
        EXPECT_EQ(start.has_value(), c.mode > 0) << c.text;
        if (start) {
            EXPECT_EQ(start->mode, c.mode) << c.text;
            EXPECT_EQ(start->level, c.level) << c.text;
            EXPECT_EQ(start->text(), c.text) << "what a recording writes reads back";
        }
    }
}

TEST(HostOptionsTest, DefaultsRunUntilTheWindowCloses) {
    const auto options = parse({});
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->headless);
    EXPECT_EQ(options->frames, -1);
    // The command line accepts 0.1 to 4, so a scale of 0 can only mean that none was given.
    EXPECT_EQ(options->scale, 0);
}

TEST(HostOptionsTest, ReadsTheShortFormsAndVerbose) {
    const auto options = parse({"-h", "-V", "--verbose"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->help);
    EXPECT_TRUE(options->version);
    EXPECT_TRUE(options->verbose);
    EXPECT_FALSE(parse({})->verbose);
}

// The help names only flags the parser knows.
TEST(HostOptionsTest, HelpNamesKnownFlags) {
    const std::string usage = HostOptions::usage();
    int named = 0;
    // The first search may match at the very start of the text; later ones require a line break,
    // so only a flag that opens a line counts. For a line "  --frames N", begin lands on the first
    // dash and end on the space after the name, giving "--frames".
    for (std::size_t at = usage.find("  -"); at != std::string::npos; at = usage.find("\n  -", at + 1)) {
        const std::size_t begin = usage.find('-', at);
        const std::size_t end = usage.find_first_of(" ,\n", begin);
        const std::string flag = usage.substr(begin, end - begin);
        std::string error;
        // Given alone, a flag that takes a value is still refused, but with another message. Only
        // "unknown option" would show that the help and the parser disagree.
        parse({flag}, &error);
        EXPECT_EQ(error.find("unknown option"), std::string::npos) << flag;
        ++named;
    }
    // Without a minimum, a change in the help's layout could leave the loop with nothing to check
    // and the test would still pass.
    EXPECT_GE(named, 18);
}

TEST(HostOptionsTest, RefusesBadCommandLinesWithAReason) {
    struct Case {
        std::vector<std::string> arguments;
        const char* says;
    };
    // Each fragment is only part of the expected message, so the wording around it can change. The
    // numbers cover trailing letters, a negative, and twenty nines, which overflow 64 bits. "nan"
    // needs its own case because every ordered comparison with it is false, so a check for "too
    // small or too large" would let it through.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "12x"}, "not \"12x\""},
        {{"--frames", "-3"}, "above 0"},
        {{"--frames", "99999999999999999999"}, "whole number"},
        {{"--scale", "0"}, "0.1 to 4"},
        {{"--scale", "nan"}, "0.1 to 4"},
        {{"--screenshots", "dir"}, "go together"},
        {{"--screenshot-every", "10"}, "go together"},
        {{"--data-dir", ""}, "needs a directory"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"headless"}, "unknown option"},
        {{"--headless=1"}, "--headless takes no value"},
        {{"--frames="}, "not \"\""},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--start", "arcade"}, "classic, puzzle:L or libra:L"},
        {{"--levels", "0"}, "above 0"},
        {{"--record", "a", "--replay", "b"}, "cannot go together"},
        {{"--scene="}, "needs a scene name"},
        {{"--autoplay-style", "lazy"}, "strong or casual, not \"lazy\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.arguments, &error)) << c.arguments[0];
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

} // namespace
