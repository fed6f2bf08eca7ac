#include "engine/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Director.h"
#include "engine/Log.h"

namespace eng {
namespace {
uint64_t nextTextureId() {
    static uint64_t counter = 0;
    return ++counter;
}
} // namespace

Texture2D* Texture2D::createWithFile(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        logError("Texture2D: cannot load %s: %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    return createWithSurface(surface);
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
    if (Director::hasInstance())
        if (Renderer* renderer = Director::getInstance()->renderer()) renderer->releaseTexture(*this);
    SDL_FreeSurface(surface_);
}

Size Texture2D::contentSize() const {
    const float scale = Director::getInstance()->contentScaleFactor();
    return {width_ / scale, height_ / scale};
}

Color4B Texture2D::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace eng
