#include "WritableFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

std::string WritableFolder::problem(const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) return error.message();
    if (!std::filesystem::is_directory(directory, error)) return std::strerror(ENOTDIR);
    // Permissions alone do not tell (root, read-only mounts, ACLs): try a file.
    std::string probe = (std::filesystem::path(directory) / ".rivavede3-probe-XXXXXX").string();
    const int fd = mkstemp(probe.data());
    // A folder that exists but where no file can be made, such as /proc, says "no such file".
    if (fd < 0) return errno == ENOENT ? "the folder takes no new files" : std::strerror(errno);
    close(fd);
    unlink(probe.c_str());
    return {};
}
