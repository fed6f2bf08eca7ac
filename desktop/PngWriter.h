// Screenshots as PNG, compressed with libdeflate at a fast level: saving a frame took most of a
// headless run's time with the general writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace PngWriter {

// A width x height RGBA picture, 4 bytes a pixel, rows top first, kept as the PNG's rows before
// compression (each after its filter byte): a frame is copied once, into what is compressed.
class Picture {
public:
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    uint8_t* row(int y) { return bytes_.data() + stride() * static_cast<std::size_t>(y) + 1; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::size_t stride() const { return static_cast<std::size_t>(width_) * 4 + 1; }
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> bytes_;
};

// False, with `error` set, when the file cannot be written. Each thread keeps a compressor of its own.
bool write(const std::string& path, const Picture& picture, std::string& error);

} // namespace PngWriter
