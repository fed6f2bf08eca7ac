// Full-path lookup of shipped files through search paths, and the writable directory.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // Directories searched in order; Resources/ of the game by default (set by the host).
    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path);
    // Adds a resource root and each of its direct subfolders (documents, sheets, sounds, ...).
    void addResourceRoot(const std::string& root);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // An absolute name is returned as it is; otherwise the first search path holding the file,
    // else the name unchanged (so the caller's open fails and logs).
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& path) const;
    // The whole file found through fullPathForFilename; none when it is missing or unreadable.
    std::optional<std::string> readFile(const std::string& name) const;

    // $XDG_DATA_HOME/rivavede3/ when that is absolute, else $HOME/.local/share/rivavede3/; empty
    // without either.
    static std::string standardDataDirectory();
    // The per-user data directory (downloads, settings store); always ends with '/'. Created on
    // first use when missing; a program that sets none gets the standard one (./rivavede3-data/
    // when there is none).
    void setWritablePath(const std::string& directory);
    std::string writablePath() const;

private:
    FileUtils();
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

} // namespace eng
