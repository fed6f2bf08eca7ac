// Any byte sequence as a PNG file: the fast reader may not crash, and whatever both it and the
// general reader read must come out the same. Checksums are mended first, so that mutations
// reach the image data instead of stopping at the first chunk's checksum.
#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/PngDecoder.h"

namespace {

uint32_t bigEndian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void mendChecksums(std::vector<uint8_t>& file) {
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t length = bigEndian(&file[at]);
        if (length > file.size() - at - 12) return;
        const uint32_t crc = libdeflate_crc32(0, &file[at + 4], length + 4);
        for (int i = 0; i < 4; ++i)
            file[at + 8 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += size_t{length} + 12;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
    std::vector<uint8_t> file(input, input + size);
    mendChecksums(file);
    const uint8_t* data = file.data();
    eng::PngDecoding ours = eng::decodePng(data, size);
    if (ours.status != eng::PngDecoding::Status::Decoded) return 0;
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
    if (loaded) {
        SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        if (!reference || reference->w != ours.surface->w || reference->h != ours.surface->h) std::abort();
        for (int y = 0; y < reference->h; ++y)
            if (std::memcmp(static_cast<const uint8_t*>(reference->pixels) + y * reference->pitch,
                            static_cast<const uint8_t*>(ours.surface->pixels) + y * ours.surface->pitch,
                            4 * static_cast<size_t>(reference->w)) != 0)
                std::abort();
        SDL_FreeSurface(reference);
        SDL_FreeSurface(loaded);
    }
    SDL_FreeSurface(ours.surface);
    return 0;
}
