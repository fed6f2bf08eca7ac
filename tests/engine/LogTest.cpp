/*
 * Checks which log lines reach stderr at a given print level, and that an installed sink receives
 * them regardless of it. The print level and the sink are global to the engine, so the fixture
 * puts the level back and the test that installs a sink puts back the previous one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace {

// Restores the print level a test changed.
class LogLevelTest : public ::testing::Test {
protected:
    void TearDown() override { eng::setPrintLevel(saved_); }

    // A plain function pointer is taken, so only functions and lambdas without captures can be
    // passed.
    static std::string printed(void (*lines)()) {
        ::testing::internal::CaptureStderr();
        lines();
        return ::testing::internal::GetCapturedStderr();
    }

    static void everyLevel() {
        eng::log("debug %d", 1);
        eng::logInfo("info %d", 2);
        eng::logWarning("warning %d", 3);
        eng::logError("error %d", 4);
    }

private:
    // Read when the fixture is constructed, before the test body can change the level.
    eng::LogLevel saved_ = eng::printLevel();
};

TEST_F(LogLevelTest, StderrGetsNoticesWarningsAndErrorsUnlessAskedForMore) {
    eng::setPrintLevel(eng::LogLevel::Info);
    EXPECT_EQ(printed(everyLevel), "info 2\nwarning 3\nE/error 4\n");
    eng::setPrintLevel(eng::LogLevel::Debug);
    EXPECT_EQ(printed(everyLevel), "debug 1\ninfo 2\nwarning 3\nE/error 4\n");
    eng::setPrintLevel(eng::LogLevel::Error);
    EXPECT_EQ(printed(everyLevel), "E/error 4\n");
}

TEST_F(LogLevelTest, ASinkHearsEveryLineWhateverThePrintLevel) {
    eng::setPrintLevel(eng::LogLevel::Error);
    std::vector<std::pair<eng::LogLevel, std::string>> heard;
    eng::LogSink previous = eng::setLogSink(
        [&heard](eng::LogLevel level, const std::string& line) { heard.emplace_back(level, line); });
    const std::string onStderr = printed([] {
        everyLevel();
        eng::logLine(eng::LogLevel::Debug, "held back");
    });
    // The sink holds a reference to heard, so it must be replaced before heard goes out of scope.
    eng::setLogSink(std::move(previous));
    EXPECT_EQ(onStderr, "");
    // The sink gets the bare text and the level separately; the "E/" before errors belongs to
    // stderr only.
    const std::vector<std::pair<eng::LogLevel, std::string>> expected = {
        {eng::LogLevel::Debug, "debug 1"},     {eng::LogLevel::Info, "info 2"},
        {eng::LogLevel::Warning, "warning 3"}, {eng::LogLevel::Error, "error 4"},
        {eng::LogLevel::Debug, "held back"},
    };
    EXPECT_EQ(heard, expected);
}

TEST_F(LogLevelTest, ALineGivenAgainKeepsItsLevel) {
    eng::setPrintLevel(eng::LogLevel::Info);
    // Debug lies below Info, so "quiet" is dropped.
    EXPECT_EQ(printed([] {
                  eng::logLine(eng::LogLevel::Debug, "quiet");
                  eng::logLine(eng::LogLevel::Warning, "loud");
              }),
              "loud\n");
}

} // namespace
