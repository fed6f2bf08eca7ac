// Whether the host can write into a folder, made if missing; the real cause when it cannot.
#pragma once

#include <string>

namespace WritableFolder {
// Empty when `directory` exists (or could be made) and takes a new file; else the system's reason,
// such as "Permission denied" or "Not a directory".
std::string problem(const std::string& directory);
} // namespace WritableFolder
