/*
 * Vets a recording's path in stages: the name as given, then its resolved form against the data
 * folder, and last the parent folder, the one step that may create anything.
 */
#include "RecordPath.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "WritableFolder.h"

namespace fs = std::filesystem;

namespace {
// Whether `path` is `folder` or lies inside it; both already resolved.
bool isWithin(const fs::path& path, const fs::path& folder) {
    // Compares whole path components, not characters, so /a/data2 is not inside /a/data.
    auto [end, ignored] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}
} // namespace

std::optional<std::string> RecordPath::resolve(const std::string& path, const std::string& dataDir,
                                               std::string& why) {
    const fs::path given(path);
    std::error_code error;
    // PATH_MAX counts the closing null and NAME_MAX does not, hence >= for one and > for the
    // other.
    if (path.size() >= PATH_MAX || given.filename().string().size() > NAME_MAX)
        why = "the name is too long";
    else if (given.filename().empty())
        why = "it names a folder, not a file";
    else if (fs::is_symlink(fs::symlink_status(given, error)) && !fs::exists(given, error))
        why = "it is a link to nothing";
    else if (fs::is_directory(given, error))
        why = "it is a folder";
    else if (fs::exists(given, error) && !fs::is_regular_file(given, error))
        why = "it is not a regular file";
    // `why` doubles as the verdict, so it must come in empty.
    if (!why.empty()) return std::nullopt;
    // The file need not exist yet: the part that exists has its links resolved, the rest is only
    // normalised.
    const fs::path resolved = fs::weakly_canonical(fs::absolute(given), error);
    if (error) {
        why = error.message();
        return std::nullopt;
    }
    if (const fs::path data = fs::weakly_canonical(fs::absolute(dataDir), error);
        !dataDir.empty() && !error && isWithin(resolved, data)) {
        why = "it lies in the data folder " + data.string() + ", whose files the game keeps";
        return std::nullopt;
    }
    why = WritableFolder::problem(resolved.parent_path().string());
    if (!why.empty()) return std::nullopt;
    return resolved.string();
}
