/*
 * Checks a PNG in two passes: its raw bytes are walked chunk by chunk against the stored
 * checksums, then SDL_image decodes it and the pixels are compared with channel(). An ASSERT
 * returns only from the function it stands in, so a failed chunk walk does not stop the decoding
 * pass.
 */
#include "PngReadBack.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace rvtest {
namespace {

uint32_t big32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
           static_cast<uint32_t>(at[2]) << 8 | at[3];
}

// Strict readers refuse a file whose chunk checksums do not hold, the empty end chunk's too.
void expectEveryChunkChecksOut(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> kinds;
    // The walk starts after the 8-byte PNG signature. Length, type and checksum take 12 bytes
    // around the data, so an empty end chunk still fits the condition exactly.
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const uint32_t size = big32(&file[at]);
        ASSERT_LE(at + 12 + size, file.size());
        const std::string kind(file.begin() + static_cast<long>(at) + 4,
                               file.begin() + static_cast<long>(at) + 8);
        // The checksum covers the 4 type bytes and the data but not the length.
        EXPECT_EQ(big32(&file[at + 8 + size]), libdeflate_crc32(0, &file[at + 4], size + 4)) << kind;
        kinds.push_back(kind);
        at += 12 + size;
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"IHDR", "IDAT", "IEND"})) << path;
}

} // namespace

void expectReadsBack(const std::string& path, int width, int height, int salt) {
    expectEveryChunkChecksOut(path);
    SDL_Surface* read = IMG_Load(path.c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    // RGBA32 means bytes in the order R, G, B, A on any byte order, which matches c from 0 to 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, width);
    EXPECT_EQ(rgba->h, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + c],
                          channel(x, y, c, salt))
                    << path << " at " << x << ", " << y << ", channel " << c;
    SDL_FreeSurface(rgba);
}

} // namespace rvtest
