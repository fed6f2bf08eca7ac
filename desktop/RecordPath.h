// Whether a recording may be written to a path: asked before the run, so that a long run does
// not end in a write that fails or that overwrites the game's own files.
#pragma once

#include <optional>
#include <string>

namespace RecordPath {
// `path` with its links and ".." resolved, when it can take the recording; else none, with `why`.
// The parent folder is made when missing, along the resolved path only.
std::optional<std::string> resolve(const std::string& path, const std::string& dataDir, std::string& why);
} // namespace RecordPath
