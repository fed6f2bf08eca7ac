/*
 * Loads pictures into RGBA surfaces and wraps them as textures. Reading is split from wrapping:
 * readFile only produces a surface and can run on a worker thread, while createWithSurface takes
 * that surface over and gives the texture its size and id. A texture that remembers its path may
 * drop its pixels and have surface() read them again on demand.
 */
#include "engine/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <mutex>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/PngDecoder.h"

namespace eng {
namespace {
// Starts at 1, so 0 remains the id of a texture that was not initialised. The counter has no lock,
// so textures must be created on one thread, even when their files are read on several.
uint64_t nextTextureId() {
    static uint64_t counter = 0;
    return ++counter;
}
} // namespace

SDL_Surface* Texture2D::readFile(const std::string& path) {
    size_t size = 0;
    const std::unique_ptr<void, decltype(&SDL_free)> file(SDL_LoadFile(path.c_str(), &size), SDL_free);
    if (!file) {
        logError("Texture2D: cannot load %s: %s", path.c_str(), SDL_GetError());
        return nullptr;
    }
    // Our own decoder goes first. Damaged data ends the attempt here; any other status that is not
    // Decoded falls through to SDL2_image.
    PngDecoding png = decodePng(static_cast<const uint8_t*>(file.get()), size);
    if (png.status == PngDecoding::Status::Decoded) return png.surface;
    if (png.status == PngDecoding::Status::Damaged) {
        logError("Texture2D: cannot load %s: %s", path.c_str(), png.error.c_str());
        return nullptr;
    }
    SDL_Surface* loaded = nullptr;
    {
        // SDL2_image sets itself up lazily, which is not safe from two threads at once.
        static std::mutex generalReader;
        const std::lock_guard<std::mutex> lock(generalReader);
        // The final 1 closes the SDL_RWops in every case, but the bytes under it still belong to
        // `file`, which has to outlive this call.
        loaded = IMG_Load_RW(SDL_RWFromConstMem(file.get(), static_cast<int>(size)), 1);
    }
    if (!loaded) {
        logError("Texture2D: cannot load %s: %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

Texture2D* Texture2D::createWithFile(const std::string& path) {
    return createWithFile(path, readFile(path));
}

Texture2D* Texture2D::createWithFile(const std::string& path, SDL_Surface* pixels) {
    Texture2D* texture = createWithSurface(pixels);
    // The path is what later allows discardPixels to drop the surface and surface() to bring it
    // back.
    if (texture) texture->path_ = path;
    return texture;
}

SDL_Surface* Texture2D::surface() const {
    if (!surface_ && !path_.empty()) {
        surface_ = readFile(path_);
        // Width and height were fixed when the texture was made, and frames and pixelAt check
        // their bounds against them, so a file that now has another size is refused.
        if (surface_ && (surface_->w != width_ || surface_->h != height_)) {
            logError("Texture2D: %s changed size while in use", path_.c_str());
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
        }
    }
    return surface_;
}

void Texture2D::discardPixels() const {
    // A texture made in code has no file to read again, so its pixels must stay.
    if (path_.empty()) return;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface) {
    return createAutoreleased(new Texture2D, [&](Texture2D* t) { return t->initWithSurface(surface); });
}

bool Texture2D::initWithSurface(SDL_Surface* surface) {
    if (!surface) return false;
    // One layout for every picture: bytes R, G, B, A in memory.
    surface_ = surface->format->format == SDL_PIXELFORMAT_RGBA32
                   ? surface
                   : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // The original was replaced by a converted copy, or the conversion failed; either way it is
    // ours to free.
    if (surface_ != surface) SDL_FreeSurface(surface);
    if (!surface_) {
        logError("Texture2D: cannot convert a picture: %s", SDL_GetError());
        return false;
    }
    width_ = surface_->w;
    height_ = surface_->h;
    id_ = nextTextureId();
    return true;
}

Texture2D::~Texture2D() {
    // During teardown the director may be gone already, and asking for the instance must not bring
    // it back. The renderer is told while the id and the pixels are still valid.
    if (Director::hasInstance())
        if (Renderer* renderer = Director::getInstance()->renderer()) renderer->releaseTexture(*this);
    SDL_FreeSurface(surface_);
}

Size Texture2D::contentSize() const {
    const float scale = Director::getInstance()->contentScaleFactor();
    return {width_ / scale, height_ / scale};
}

Color4B Texture2D::pixelAt(int x, int y) const {
    // Goes through surface(), so dropped pixels are read from the file first.
    const SDL_Surface* pixels = surface();
    if (!pixels || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Rows are pitch bytes apart, which can be more than width * 4. With a pitch of 16, pixel (2,
    // 1) starts at byte 16 + 2 * 4 = 24.
    const auto* row = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch;
    const uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace eng
