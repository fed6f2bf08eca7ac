// Screenshots as PNG, compressed with libdeflate at a fast level: saving a frame took most of a
// headless run's time with the general writer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace PngWriter {
// Writes a width x height RGBA picture whose rows (top first) `row` fills, 4 bytes a pixel.
// False, with `error` set, when the file cannot be written.
bool write(const std::string& path, int width, int height,
           const std::function<void(int y, uint8_t* rgba)>& row, std::string& error);
} // namespace PngWriter
