// Where the host keeps the player's record. A folder that cannot be written (or no folder at all)
// gets a throwaway copy: the game plays on what was stored, and nothing it changes is kept.
#pragma once

#include <filesystem>
#include <string>

class DataFolder {
public:
    // `asked` is --data-dir, empty for the standard folder. Says on stderr, once, when progress
    // will not be kept.
    explicit DataFolder(const std::string& asked);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // The folder the game writes to: the chosen one, or the throwaway copy.
    const std::string& path() const { return path_; }
    // The folder asked for, or the standard one (empty when there is none): where the store lives,
    // whether or not it can be written.
    const std::string& chosen() const { return chosen_; }

private:
    std::string chosen_;
    std::string path_;
    std::filesystem::path scratch_;
};
