/*
 * Creates a uniquely named directory under the system's temporary path and owns it until
 * destruction.
 */
#include "common/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace rvtest {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rv3-test-XXXXXX").string();
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
}

TempDir::~TempDir() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

} // namespace rvtest
