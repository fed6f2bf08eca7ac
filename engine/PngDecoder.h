// The PNGs our art tools write (8 bits a channel, RGB or RGBA, not interlaced) decoded in one
// pass over the whole image stream, several times faster than the general reader, which matters
// for the first load of a large sheet. Every other form is left to the general reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace eng {

struct PngDecoding {
    enum class Status { Decoded, NotHandled, Damaged };
    Status status = Status::NotHandled;
    // RGBA32 with straight alpha; the caller owns it. Set only when decoded.
    SDL_Surface* surface = nullptr;
    // What is wrong with a damaged file.
    std::string error;
};

PngDecoding decodePng(const uint8_t* data, size_t size);

} // namespace eng
