// A picture in memory (RGBA, 8 bits a channel). Its size in points is its size in pixels divided
// by the director's content scale factor, so a 100 x 100 PNG at scale 2 is a 50 x 50 point sprite.
// Backends make their own copy lazily; the pixels stay here so any renderer can draw it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

struct SDL_Surface;

namespace eng {

class Texture2D : public Ref {
public:
    // Reads a PNG (or any format SDL2_image reads) from a full path as RGBA pixels; logs and
    // yields none on failure. Safe on any thread.
    static SDL_Surface* readFile(const std::string& path);
    // A texture of the picture at a full path; logs and yields none on failure.
    static Texture2D* createWithFile(const std::string& path);
    // The same with its pixels already read by readFile (taken over; none yields none).
    static Texture2D* createWithFile(const std::string& path, SDL_Surface* pixels);
    // Takes ownership of the surface, whatever its format.
    static Texture2D* createWithSurface(SDL_Surface* surface);
    ~Texture2D() override;

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSizeInPixels() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    Size contentSize() const;
    // Pixels are top-left first, as the picture is stored.
    Color4B pixelAt(int x, int y) const;
    // The pixels; a picture from a file whose pixels were dropped is read again. None when that fails.
    SDL_Surface* surface() const;
    // A backend that made its own copy may drop the pixels of a picture from a file to save memory.
    void discardPixels() const;
    // Never reused, so backends can key their copies by it.
    uint64_t uniqueId() const { return id_; }

private:
    Texture2D() = default;
    bool initWithSurface(SDL_Surface* surface);

    mutable SDL_Surface* surface_ = nullptr;
    std::string path_;
    int width_ = 0, height_ = 0;
    uint64_t id_ = 0;
};

} // namespace eng
