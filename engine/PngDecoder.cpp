#include "engine/PngDecoder.h"

#include <SDL.h>
#include <libdeflate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace eng {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// No deflate stream expands more than this, so a header that claims more pixels than its
// image data can hold is refused before anything is allocated for it.
constexpr size_t kMaxDeflateRatio = 1032;
// Longer sides (no sheet has them) are left to the general reader, so sizes and pitches stay
// far from overflowing.
constexpr uint32_t kMaxSide = 16384;

uint32_t bigEndian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

PngDecoding damaged(std::string error) {
    PngDecoding result;
    result.status = PngDecoding::Status::Damaged;
    result.error = std::move(error);
    return result;
}

uint8_t paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
              toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// The two common filters work on whole words: byte-wise sums of packed bytes, without carries
// from one byte into the next.
template <typename Word>
Word addBytes(Word a, Word b) {
    constexpr Word low = static_cast<Word>(0x7f7f7f7f7f7f7f7fULL);
    return ((a & low) + (b & low)) ^ ((a ^ b) & static_cast<Word>(~low));
}

template <typename Word>
Word load(const uint8_t* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

template <typename Word>
void store(uint8_t* bytes, Word word) {
    std::memcpy(bytes, &word, sizeof word);
}

// Undoes one row's filter: each byte is stored as the difference from a prediction made from the
// decoded bytes to its left (one pixel back), above it, and above-left. The output may start
// before the input in the same buffer: each byte (or word) is read before anything lands on it.
bool unfilterRow(uint8_t filter, const uint8_t* raw, const uint8_t* up, uint8_t* out, size_t length,
                 size_t pixelBytes) {
    switch (filter) {
    case 0:
        std::memmove(out, raw, length);
        return true;
    case 1:
        if (pixelBytes == 4) {
            uint32_t left = 0;
            for (size_t i = 0; i < length; i += 4) {
                left = addBytes(load<uint32_t>(raw + i), left);
                store(out + i, left);
            }
            return true;
        }
        std::memmove(out, raw, pixelBytes);
        for (size_t i = pixelBytes; i < length; ++i)
            out[i] = static_cast<uint8_t>(raw[i] + out[i - pixelBytes]);
        return true;
    case 2: {
        size_t i = 0;
        for (; i + 8 <= length; i += 8) store(out + i, addBytes(load<uint64_t>(raw + i), load<uint64_t>(up + i)));
        for (; i < length; ++i) out[i] = static_cast<uint8_t>(raw[i] + up[i]);
        return true;
    }
    case 3:
        for (size_t i = 0; i < pixelBytes; ++i) out[i] = static_cast<uint8_t>(raw[i] + up[i] / 2);
        for (size_t i = pixelBytes; i < length; ++i)
            out[i] = static_cast<uint8_t>(raw[i] + (out[i - pixelBytes] + up[i]) / 2);
        return true;
    case 4:
        for (size_t i = 0; i < pixelBytes; ++i) out[i] = static_cast<uint8_t>(raw[i] + up[i]);
        for (size_t i = pixelBytes; i < length; ++i)
            out[i] = static_cast<uint8_t>(raw[i] + paeth(out[i - pixelBytes], up[i], up[i - pixelBytes]));
        return true;
    default:
        return false;
    }
}

struct Header {
    uint32_t width = 0, height = 0;
    size_t pixelBytes = 0; // 3 for RGB, 4 for RGBA
};

struct InflaterDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// The stream is inflated into the memory that becomes the surface, so a large sheet costs one
// buffer of fresh pages, not two. Each row is unfiltered forward into its final place: RGBA rows
// shrink by their filter byte and the stream sits at the start; RGB rows grow to four bytes a
// pixel and the stream sits at the tail. Either way a row lands only on rows already read.
PngDecoding decodeRows(const Header& header, const uint8_t* stream, size_t streamBytes) {
    const size_t width = header.width, height = header.height, pixelBytes = header.pixelBytes;
    const size_t rowBytes = width * pixelBytes, pitch = 4 * width;
    const size_t rawBytes = height * (rowBytes + 1), bufferBytes = std::max(rawBytes, height * pitch);
    std::unique_ptr<uint8_t, decltype(&SDL_free)> buffer(static_cast<uint8_t*>(SDL_malloc(bufferBytes)), SDL_free);
    std::unique_ptr<libdeflate_decompressor, InflaterDeleter> inflater(libdeflate_alloc_decompressor());
    if (!buffer || !inflater) return damaged("no memory for the picture");
    uint8_t* const raw = buffer.get() + (bufferBytes - rawBytes);
    size_t consumed = 0, produced = 0;
    const libdeflate_result inflated =
        libdeflate_zlib_decompress_ex(inflater.get(), stream, streamBytes, raw, rawBytes, &consumed, &produced);
    if (inflated == LIBDEFLATE_INSUFFICIENT_SPACE) return {}; // trailing data the general reader may accept
    if (inflated != LIBDEFLATE_SUCCESS) return damaged("the image data is corrupt");
    if (produced != rawBytes) return damaged("the image data ends early");

    const bool rgba = pixelBytes == 4;
    // RGB rows are unfiltered into a pair of row buffers, then widened; RGBA rows go straight to
    // their place, the row above serving as the prediction's upper row.
    std::vector<uint8_t> rows(rgba ? 0 : 2 * rowBytes), zeros(rowBytes);
    const uint8_t* up = zeros.data();
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* line = raw + y * (rowBytes + 1);
        uint8_t* target = buffer.get() + y * pitch;
        uint8_t* out = rgba ? target : rows.data() + (y % 2) * rowBytes;
        if (!unfilterRow(line[0], line + 1, up, out, rowBytes, pixelBytes))
            return damaged("row " + std::to_string(y) + " has an unknown filter " + std::to_string(line[0]));
        if (!rgba)
            for (size_t x = 0; x < width; ++x) {
                std::memcpy(target + 4 * x, out + 3 * x, 3);
                target[4 * x + 3] = 255;
            }
        up = out;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(buffer.get(), header.width, header.height, 32,
                                                              static_cast<int>(pitch), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return damaged(std::string("no memory for the picture: ") + SDL_GetError());
    // The surface owns the buffer from here: freeing it frees the pixels with SDL_free.
    surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    buffer.release();
    PngDecoding result;
    result.status = PngDecoding::Status::Decoded;
    result.surface = surface;
    return result;
}

} // namespace

PngDecoding decodePng(const uint8_t* data, size_t size) {
    if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) return {};
    Header header;
    std::vector<std::pair<const uint8_t*, size_t>> imageData;
    size_t imageBytes = 0;
    bool ended = false;
    for (size_t at = sizeof kSignature; !ended;) {
        if (size - at < 12) return damaged("the file ends before its end chunk");
        const uint32_t length = bigEndian(data + at);
        const uint8_t* type = data + at + 4;
        const uint8_t* body = type + 4;
        if (length > 0x7fffffffu || length > size - at - 12) return damaged("a chunk runs past the end of the file");
        const std::string name(reinterpret_cast<const char*>(type), 4);
        const bool critical = !(type[0] & 0x20);
        if (critical && libdeflate_crc32(0, type, length + 4) != bigEndian(body + length))
            return damaged("chunk " + name + " fails its checksum");
        if (at == sizeof kSignature) {
            if (name != "IHDR" || length != 13) return damaged("the file does not start with its header");
            header.width = bigEndian(body);
            header.height = bigEndian(body + 4);
            if (header.width == 0 || header.height == 0 || header.width > 0x7fffffffu || header.height > 0x7fffffffu)
                return damaged("the picture has no valid size");
            const uint8_t depth = body[8], colour = body[9];
            if (depth != 8 || (colour != 2 && colour != 6) || body[10] != 0 || body[11] != 0 || body[12] != 0 ||
                header.width > kMaxSide || header.height > kMaxSide)
                return {};
            header.pixelBytes = colour == 6 ? 4 : 3;
        } else if (name == "IDAT") {
            imageData.emplace_back(body, length);
            imageBytes += length;
        } else if (name == "IEND") {
            ended = true;
        } else if (name == "tRNS" || (critical && name != "PLTE")) {
            return {}; // a colour key or a chunk only the general reader knows
        }
        at += size_t{length} + 12;
    }
    if (imageData.empty()) return damaged("the file has no image data");

    const size_t expected = size_t{header.height} * (size_t{header.width} * header.pixelBytes + 1);
    if (expected / kMaxDeflateRatio > imageBytes)
        return damaged("too little image data for " + std::to_string(header.width) + " x " +
                       std::to_string(header.height) + " pixels");
    std::vector<uint8_t> joined;
    const uint8_t* stream = imageData.front().first;
    if (imageData.size() > 1) {
        joined.reserve(imageBytes);
        for (const auto& [part, partLength] : imageData) joined.insert(joined.end(), part, part + partLength);
        stream = joined.data();
    }
    return decodeRows(header, stream, imageBytes);
}

} // namespace eng
