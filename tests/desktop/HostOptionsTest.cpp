#include <gtest/gtest.h>

#include "HostOptions.h"

namespace {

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

TEST(HostOptionsTest, DefaultsRunUntilTheWindowCloses) {
    const auto options = parse({});
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->headless);
    EXPECT_EQ(options->frames, -1);
    EXPECT_EQ(options->scale, 0);
}

TEST(HostOptionsTest, RefusesBadCommandLinesWithAReason) {
    struct Case {
        std::vector<std::string> arguments;
        const char* says;
    };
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
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.arguments, &error)) << c.arguments[0];
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

} // namespace
