// Base fixture: fresh singletons, an empty temporary data directory, Resources/ on the search
// path and a captured log.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "common/LogCapture.h"
#include "common/TempDir.h"

namespace rvtest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::string& dataDir() const { return dataDir_->path(); }
    LogCapture& log() { return *log_; }

private:
    std::unique_ptr<TempDir> dataDir_;
    std::unique_ptr<LogCapture> log_;
};

} // namespace rvtest
