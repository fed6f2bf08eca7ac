#include "PngWriter.h"

#include <libdeflate.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Fast, and still a quarter of the raw size on our frames.
constexpr int kLevel = 1;

void put32(uint8_t* out, uint32_t value) {
    for (int shift = 24, i = 0; shift >= 0; shift -= 8, ++i)
        out[i] = static_cast<uint8_t>(value >> shift);
}

bool writeChunk(FILE* out, const char* kind, const uint8_t* data, std::size_t size) {
    uint8_t head[8], tail[4];
    put32(head, static_cast<uint32_t>(size));
    std::memcpy(head + 4, kind, 4);
    // libdeflate takes no buffer as a request for the initial value: an empty chunk keeps its kind's.
    const uint32_t crc = libdeflate_crc32(0, kind, 4);
    put32(tail, size == 0 ? crc : libdeflate_crc32(crc, data, size));
    return std::fwrite(head, 1, 8, out) == 8 && (size == 0 || std::fwrite(data, 1, size, out) == size) &&
           std::fwrite(tail, 1, 4, out) == 4;
}

// Kept from one picture to the next: a frame's buffers are large, and taking them afresh each
// time had every screenshot fault their pages in again.
struct Work {
    std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor{
        libdeflate_alloc_compressor(kLevel), libdeflate_free_compressor};
    std::vector<uint8_t> packed;
};

} // namespace

void PngWriter::Picture::resize(int width, int height) {
    width_ = width;
    height_ = height;
    bytes_.resize(stride() * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        bytes_[stride() * static_cast<std::size_t>(y)] = 0; // no filter: the fastest to compress
}

bool PngWriter::write(const std::string& path, const Picture& picture, std::string& error) {
    thread_local Work work;
    const std::vector<uint8_t>& raw = picture.bytes();
    work.packed.resize(libdeflate_zlib_compress_bound(work.compressor.get(), raw.size()));
    const std::size_t packedSize = libdeflate_zlib_compress(work.compressor.get(), raw.data(), raw.size(),
                                                            work.packed.data(), work.packed.size());

    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    uint8_t header[13];
    put32(header, static_cast<uint32_t>(picture.width()));
    put32(header + 4, static_cast<uint32_t>(picture.height()));
    const uint8_t format[5] = {8, 6, 0, 0, 0}; // 8-bit RGBA, deflate, no filter choice, no interlace
    std::memcpy(header + 8, format, sizeof format);

    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(path.c_str(), "wb"), std::fclose);
    const bool written = packedSize > 0 && out && std::fwrite(kSignature, 1, 8, out.get()) == 8 &&
                         writeChunk(out.get(), "IHDR", header, sizeof header) &&
                         writeChunk(out.get(), "IDAT", work.packed.data(), packedSize) &&
                         writeChunk(out.get(), "IEND", nullptr, 0) && std::fflush(out.get()) == 0;
    if (!written) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}
