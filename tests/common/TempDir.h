// A fresh, empty directory removed with everything in it when the object goes.
#pragma once

#include <string>

namespace rvtest {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // Ends with '/'.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace rvtest
