/*
 * Settles at construction which folder the game writes to: the chosen one if it passes the write
 * check, else a fresh temporary directory filled from it where possible. The destructor removes
 * that directory, so what is written there lasts only as long as the object.
 */
#include "DataFolder.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "WritableFolder.h"
#include "engine/FileUtils.h"

DataFolder::DataFolder(const std::string& asked)
    : chosen_(asked.empty() ? eng::FileUtils::standardDataDirectory() : asked) {
    const std::string why = chosen_.empty() ? std::string() : WritableFolder::problem(chosen_);
    if (!chosen_.empty() && why.empty()) {
        path_ = chosen_;
        return;
    }
    char scratch[] = "/tmp/rivavede3-unsaved-XXXXXX";
    // mkdtemp fills in the X's and creates the directory; if it fails, scratch_ and path_ stay
    // empty and the copy is skipped.
    if (mkdtemp(scratch)) scratch_ = scratch;
    path_ = scratch_.string();
    std::error_code error;
    bool copied = false;
    if (!chosen_.empty() && !scratch_.empty() && std::filesystem::is_directory(chosen_, error)) {
        std::filesystem::copy(chosen_, scratch_, std::filesystem::copy_options::recursive, error);
        // An empty source copies without error but holds no progress, so the message below must
        // not promise stored progress.
        copied = !error && !std::filesystem::is_empty(scratch_, error);
        // The copy keeps the originals' modes; the game must be able to write it.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch_, error))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, error);
    }
    if (chosen_.empty())
        std::fprintf(stderr,
                     "rivavede3: neither HOME nor XDG_DATA_HOME names a data folder (use --data-dir DIR); "
                     "progress will not be kept\n");
    else
        std::fprintf(stderr, "rivavede3: cannot write to the data folder %s: %s; %s\n", chosen_.c_str(),
                     why.c_str(),
                     copied ? "playing on the stored progress, changes will not be kept"
                            : "progress will not be kept");
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
}
