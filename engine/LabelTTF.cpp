/*
 * Draws text with SDL_ttf into a texture and shows it as this sprite's frame. Creation and the
 * setters lead to render, which gets the font at pixel size, draws the text, adds a shadow if one
 * is enabled and composites both onto a transparent canvas. Setters called with update off just
 * mark the picture stale, and the next render picks up all changes together. Sizes are kept in
 * points and multiplied by the content scale factor while drawing.
 */
#include "engine/LabelTTF.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TtfFontCache.h"

namespace eng {
namespace {

// A transparent black canvas, or null on failure; the memory belongs to the caller. RGBA32 means
// the bytes R, G, B, A in that order on either endianness, which is why index 3 is alpha in the
// code below.
SDL_Surface* newCanvas(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_memset(s->pixels, 0, static_cast<std::size_t>(s->pitch) * h);
    return s;
}

// Rows are pitch bytes apart, which may exceed w * 4. Coordinates are not checked, so callers must
// keep them inside the surface.
uint8_t* pixel(SDL_Surface* s, int x, int y) {
    return static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
}

// `src` over `dst` at (x, y), straight alpha on both sides (SDL's blit would darken soft edges
// drawn onto a transparent canvas).
void compositeOver(SDL_Surface* dst, SDL_Surface* src, int x0, int y0) {
    for (int y = 0; y < src->h; ++y) {
        for (int x = 0; x < src->w; ++x) {
            const int dx = x0 + x, dy = y0 + y;
            // Parts that hang over the edge are clipped, so negative offsets are fine.
            if (dx < 0 || dy < 0 || dx >= dst->w || dy >= dst->h) continue;
            const uint8_t* s = pixel(src, x, y);
            uint8_t* d = pixel(dst, dx, dy);
            const float sa = s[3] / 255.0f, da = d[3] / 255.0f;
            // Two half-opaque pixels give 0.5 + 0.5 * 0.5 = 0.75. Over a transparent pixel oa
            // equals sa, so the division below returns the source colour unchanged.
            const float oa = sa + da * (1 - sa);
            // Both pixels are transparent here; going on would divide by zero.
            if (oa <= 0) continue;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>(std::lround((s[c] * sa + d[c] * da * (1 - sa)) / oa));
            d[3] = static_cast<uint8_t>(std::lround(oa * 255));
        }
    }
}

// The text's shape in black at the shadow's opacity, softened by a box blur of `radius` pixels.
SDL_Surface* shadowOf(SDL_Surface* text, float opacity, int radius, int pad) {
    // The pad on each side gives the blur room to spread. The colour bytes stay zero, hence black,
    // and just alpha is written below. The caller frees the result.
    SDL_Surface* shadow = newCanvas(text->w + 2 * pad, text->h + 2 * pad);
    if (!shadow) return nullptr;
    std::vector<float> alpha(static_cast<std::size_t>(shadow->w) * shadow->h, 0.0f);
    for (int y = 0; y < text->h; ++y)
        for (int x = 0; x < text->w; ++x)
            alpha[(y + pad) * shadow->w + x + pad] = pixel(text, x, y)[3] * opacity;
    std::vector<float> pass(alpha.size());
    // One pass along a single axis. Running it across and then down equals a square box blur, at 2
    // * (2r + 1) samples per pixel in place of (2r + 1) squared.
    auto blur = [&](int stepX, int stepY) {
        for (int y = 0; y < shadow->h; ++y) {
            for (int x = 0; x < shadow->w; ++x) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int sx = x + k * stepX, sy = y + k * stepY;
                    // Samples outside count as zero while the divisor stays 2r + 1, so alpha fades
                    // towards the edge.
                    if (sx >= 0 && sy >= 0 && sx < shadow->w && sy < shadow->h)
                        sum += alpha[sy * shadow->w + sx];
                }
                pass[y * shadow->w + x] = sum / static_cast<float>(2 * radius + 1);
            }
        }
        // The swap makes this pass's output the input of the next one.
        alpha.swap(pass);
    };
    if (radius > 0) {
        blur(1, 0);
        blur(0, 1);
    }
    for (int y = 0; y < shadow->h; ++y)
        for (int x = 0; x < shadow->w; ++x)
            pixel(shadow, x, y)[3] =
                static_cast<uint8_t>(std::lround(std::min(255.0f, alpha[y * shadow->w + x])));
    return shadow;
}

int ttfAlignment(TextAlignment alignment) {
    return alignment == TextAlignment::Left     ? TTF_WRAPPED_ALIGN_LEFT
           : alignment == TextAlignment::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                : TTF_WRAPPED_ALIGN_RIGHT;
}

} // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           Size dimensions, TextAlignment alignment) {
    return createAutoreleased(new LabelTTF, [&](LabelTTF* l) {
        return l->initWithText(text, fontName, fontSize, dimensions, alignment);
    });
}

bool LabelTTF::initWithText(const std::string& text, const std::string& fontName, float fontSize,
                            Size dimensions, TextAlignment alignment) {
    Sprite::init();
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    return render();
}

void LabelTTF::setString(const std::string& text) {
    // The same text is redrawn if a change made with update off is still waiting, so calling this
    // with the current text applies it.
    if (text == text_ && !stale_) return;
    text_ = text;
    render();
}

void LabelTTF::setFontName(const std::string& fontName) {
    fontName_ = fontName;
    render();
}

void LabelTTF::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    render();
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    render();
}

void LabelTTF::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    render();
}

void LabelTTF::setFontFillColor(Color3B color, bool update) {
    fill_ = color;
    if (update) {
        render();
    } else {
        stale_ = true;
    }
}

void LabelTTF::enableShadow(Vec2 offset, float opacity, float blur, bool update) {
    shadow_ = true;
    shadowOffset_ = offset;
    // Clamped because the shadow's alpha is multiplied by it; a negative blur likewise becomes
    // none.
    shadowOpacity_ = std::clamp(opacity, 0.0f, 1.0f);
    shadowBlur_ = std::max(0.0f, blur);
    if (update) {
        render();
    } else {
        stale_ = true;
    }
}

void LabelTTF::disableShadow(bool update) {
    shadow_ = false;
    if (update) {
        render();
    } else {
        stale_ = true;
    }
}

bool LabelTTF::render() {
    stale_ = false;
    const float scale = Director::getInstance()->contentScaleFactor();
    TTF_Font* font =
        TtfFontCache::getInstance()->font(fontName_, static_cast<int>(std::lround(fontSize_ * scale)));
    if (!font) return false;
    // The alignment is state of the font object, which comes from a cache, so it is set before
    // each drawing.
    TTF_SetFontWrappedAlign(font, ttfAlignment(alignment_));
    // With 0, SDL_ttf breaks lines at newlines only.
    const int wrap = dimensions_.width > 0 ? static_cast<int>(dimensions_.width * scale) : 0;
    SDL_Surface* text = text_.empty()
                            ? nullptr
                            : TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(),
                                                             SDL_Color{fill_.r, fill_.g, fill_.b, 255}, wrap);
    if (!text_.empty() && !text) logError("LabelTTF: cannot draw \"%s\": %s", text_.c_str(), TTF_GetError());
    // The compositing code reads raw bytes as R, G, B, A, so a surface in another layout must be
    // converted first.
    if (text && text->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* bytes = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(text);
        text = bytes;
    }
    const int textW = text ? text->w : 0, textH = text ? text->h : 0;
    // A dimension of 0 or less means as large as the drawn text.
    const int boxW = dimensions_.width > 0 ? static_cast<int>(std::lround(dimensions_.width * scale)) : textW;
    const int boxH =
        dimensions_.height > 0 ? static_cast<int>(std::lround(dimensions_.height * scale)) : textH;
    // The shadow gets room on every side so the text stays centred in the picture.
    const int blur = shadow_ ? static_cast<int>(std::ceil(shadowBlur_ * scale)) : 0;
    // Padding covers the larger offset plus the blur. With offset (2, -3), blur 1.5 and scale 2,
    // blur is 3 and pad is 6 + 3 = 9, so the canvas grows by 18 each way.
    const int pad = shadow_ ? static_cast<int>(std::ceil(
                                  std::max(std::abs(shadowOffset_.x), std::abs(shadowOffset_.y)) * scale)) +
                                  blur
                            : 0;
    // Nothing to draw, as with empty text and no dimensions: the frame is dropped and this counts
    // as success. Empty text in a fixed box goes on and gives a transparent picture.
    // SDL_FreeSurface accepts null.
    if (boxW <= 0 || boxH <= 0) {
        SDL_FreeSurface(text);
        setSpriteFrame(nullptr);
        setContentSize({boxW / scale, boxH / scale});
        return true;
    }
    SDL_Surface* canvas = newCanvas(boxW + 2 * pad, boxH + 2 * pad);
    if (canvas && text) {
        // SDL_ttf aligned the lines within the text block; this places the block in the box. 80
        // spare pixels at a share of 0.5 move it by 40.
        const int x = pad + static_cast<int>(std::lround((boxW - textW) * alignmentShare(alignment_)));
        // Text starts at the top of the box. If it is taller, it runs on into the padding and is
        // cut at the canvas edge.
        const int y = pad;
        if (shadow_) {
            if (SDL_Surface* shadow = shadowOf(text, shadowOpacity_, blur, blur)) {
                // Subtracting blur cancels the shadow's own padding. The y offset is subtracted
                // because it points up while pixel rows run down.
                compositeOver(canvas, shadow,
                              x - blur + static_cast<int>(std::lround(shadowOffset_.x * scale)),
                              y - blur - static_cast<int>(std::lround(shadowOffset_.y * scale)));
                SDL_FreeSurface(shadow);
            }
        }
        // Drawn after the shadow so that the letters lie on top.
        compositeOver(canvas, text, x, y);
    }
    SDL_FreeSurface(text);
    Texture2D* texture = Texture2D::createWithSurface(canvas);
    if (!texture) return false;
    // The frame spans the whole texture, shadow padding included.
    setSpriteFrame(SpriteFrame::create(texture, Rect({}, texture->contentSizeInPixels())));
    return true;
}

} // namespace eng
