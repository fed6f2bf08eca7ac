/*
 * Builds a whole PNG file in memory and writes it out in one go: rows from the caller go into one
 * raw buffer, which is compressed into a single IDAT chunk between header and end. The file is
 * opened last, so nothing on disk changes before the picture is complete.
 */
#include "PngWriter.h"

#include <libdeflate.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Fast, and still a quarter of the raw size on our frames.
constexpr int kLevel = 2;

// Highest byte first, as PNG wants its numbers: 640 becomes 00 00 02 80.
void put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void chunk(std::vector<uint8_t>& out, const char* kind, const uint8_t* data, std::size_t size) {
    put32(out, static_cast<uint32_t>(size));
    // The length counts the data alone, the checksum the four letters too, hence a start after the
    // length and size + 4 below.
    const std::size_t start = out.size();
    out.insert(out.end(), kind, kind + 4);
    out.insert(out.end(), data, data + size);
    put32(out, libdeflate_crc32(0, out.data() + start, size + 4));
}

} // namespace

bool PngWriter::write(const std::string& path, int width, int height,
                      const std::function<void(int y, uint8_t* rgba)>& row, std::string& error) {
    // Each row has one filter byte before its pixels: 2561 bytes for a width of 640.
    const std::size_t stride = static_cast<std::size_t>(width) * 4 + 1;
    std::vector<uint8_t> raw(stride * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw[stride * static_cast<std::size_t>(y)] = 0; // no filter
        row(y, raw.data() + stride * static_cast<std::size_t>(y) + 1);
    }
    std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(kLevel), libdeflate_free_compressor);
    // The bound is large enough for whatever the data turns out to be; the resize then cuts the
    // buffer to the bytes really used.
    std::vector<uint8_t> packed(libdeflate_zlib_compress_bound(compressor.get(), raw.size()));
    packed.resize(
        libdeflate_zlib_compress(compressor.get(), raw.data(), raw.size(), packed.data(), packed.size()));

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, deflate, no filter choice, no interlace
    chunk(file, "IHDR", header.data(), header.size());
    chunk(file, "IDAT", packed.data(), packed.size());
    chunk(file, "IEND", nullptr, 0);

    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!out || std::fwrite(file.data(), 1, file.size(), out.get()) != file.size()) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}
