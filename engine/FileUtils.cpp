/*
 * Finds shipped files by trying an ordered list of directories, reads them whole, and settles
 * where the program may write. Directories are stored with their closing slash, so a lookup simply
 * joins directory and name. Reading goes through that lookup, and one shared instance, made on
 * first use, holds both the list and the writable directory.
 */
#include "engine/FileUtils.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"
#include "engine/Singletons.h"

namespace eng {
namespace {

FileUtils*& instance() {
    static FileUtils* current = nullptr;
    return current;
}

// An empty string stays empty: as a search path it leaves names relative to the working directory
// instead of turning them into `/name`, and as the writable path it still means that none is set.
std::string withSlash(std::string directory) {
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

} // namespace

std::string FileUtils::standardDataDirectory() {
    // A relative XDG_DATA_HOME is invalid by the base directory rules and would depend on where
    // the game was started.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/rivavede3/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/rivavede3/";
    return {};
}

FileUtils::FileUtils() : searchPaths_{"Resources/"} {}

FileUtils* FileUtils::getInstance() {
    if (!instance()) {
        instance() = new FileUtils();
        registerSingletonReset(&FileUtils::destroyInstance);
    }
    return instance();
}

void FileUtils::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_.clear();
    for (auto& path : paths)
        searchPaths_.push_back(withSlash(std::move(path)));
}

void FileUtils::addSearchPath(const std::string& path) {
    searchPaths_.push_back(withSlash(path));
}

void FileUtils::addResourceRoot(const std::string& root) {
    addSearchPath(root);
    std::error_code error;
    std::vector<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(root, error))
        if (entry.is_directory(error)) folders.push_back(entry.path().string());
    // The iteration order of a directory is unspecified; sorting makes a name present in two
    // subfolders resolve to the same one on every machine.
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders)
        addSearchPath(folder);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty() || name.front() == '/') return name;
    for (const auto& directory : searchPaths_) {
        std::string candidate = directory + name;
        if (isFileExist(candidate)) return candidate;
    }
    return name;
}

bool FileUtils::isFileExist(const std::string& path) const {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
    std::ifstream in(fullPathForFilename(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file sets the fail bit of `content`, not the bad bit of `in`, so it comes back as
    // an empty string rather than as none.
    if (in.bad()) return std::nullopt;
    return content.str();
}

void FileUtils::setWritablePath(const std::string& directory) {
    writablePath_ = withSlash(directory);
}

std::string FileUtils::writablePath() const {
    std::string directory = writablePath_.empty() ? standardDataDirectory() : writablePath_;
    if (directory.empty()) directory = "./rivavede3-data/";
    std::error_code error;
    // An existing directory is no error. The path is returned even when creating it failed.
    std::filesystem::create_directories(directory, error);
    if (error)
        logWarning("FileUtils: cannot create the data directory %s: %s", directory.c_str(),
                   error.message().c_str());
    return directory;
}

} // namespace eng
