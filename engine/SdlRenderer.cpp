#include "engine/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "engine/Texture2D.h"

// The GL driver behind the accelerated offscreen renderer keeps allocations past its unloading,
// which LeakSanitizer reports against no module of ours; leak-checked builds draw in software.
#if defined(__SANITIZE_ADDRESS__)
#define RV_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RV_LEAK_CHECKED 1
#endif
#endif
#ifdef RV_LEAK_CHECKED
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif

namespace eng {
namespace {
// drawTriangles passes the address of a vertex colour as an SDL_Color, so a change to the size of
// Color4B must stop the build here.
static_assert(sizeof(Color4B) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

SDL_BlendMode sdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Whether every texel of an RGBA32 surface has full alpha.
bool allOpaque(SDL_Surface* surface) {
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row =
            static_cast<const uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w && opaque; ++x)
            opaque = row[4 * x + 3] == 255;
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

std::optional<SeenTexels> seenTexelsOf(SDL_Surface* surface) {
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_LockSurface(surface) != 0)
        return std::nullopt;
    SeenTexels seen(static_cast<const uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch);
    SDL_UnlockSurface(surface);
    return seen;
}

// Whether every corner a call draws has full alpha.
bool allFullAlpha(const std::vector<FrameVertex>& vertices, const int* indices, int count) {
    for (int i = 0; i < count; ++i)
        if (vertices[static_cast<std::size_t>(indices ? indices[i] : i)].color.a != 255) return false;
    return true;
}

// Whether the back buffer still holds a frame after presenting it. Drivers that copy the frame
// out keep it; drivers that flip between buffers hand back an older frame or nothing defined.
bool keepsBackBuffer(SDL_Renderer* renderer) {
#ifdef __EMSCRIPTEN__
    // A page's canvas is cleared once the browser has shown it, later than the probe can look.
    return false;
#else
    // Two shades a hair off black, so the window's first frames look as a cleared one does.
    constexpr Uint8 kMarks[2][3] = {{0, 0, 1}, {0, 1, 0}};
    for (const auto& mark : kMarks) {
        SDL_SetRenderDrawColor(renderer, mark[0], mark[1], mark[2], 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    Uint8 pixel[4] = {};
    const SDL_Rect corner{0, 0, 1, 1};
    if (SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, pixel, sizeof pixel) != 0)
        return false;
    return pixel[0] == kMarks[1][0] && pixel[1] == kMarks[1][1] && pixel[2] == kMarks[1][2];
#endif
}
} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(Size framePixels, Offscreen kind) {
    if (kind == Offscreen::Accelerated) {
        if (auto accelerated = kLeakChecked ? nullptr : createAcceleratedOffscreen(framePixels))
            return accelerated;
        log("SdlRenderer: no accelerated offscreen renderer (%s); drawing in software",
            kLeakChecked ? "not in a leak-checked build" : SDL_GetError());
    }
    std::unique_ptr<SdlRenderer> result(new SdlRenderer);
    result->size_ = framePixels;
    result->target_ =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(framePixels.width),
                                       static_cast<int>(framePixels.height), 32, SDL_PIXELFORMAT_RGBA32);
    if (result->target_) result->renderer_ = SDL_CreateSoftwareRenderer(result->target_);
    if (!result->renderer_) {
        logError("SdlRenderer: cannot make an offscreen target: %s", SDL_GetError());
        return nullptr;
    }
    return result;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createAcceleratedOffscreen(Size framePixels) {
    // Without a display the offscreen video driver still gives a GL context.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    std::unique_ptr<SdlRenderer> result(new SdlRenderer);
    result->size_ = framePixels;
    const int w = static_cast<int>(framePixels.width), h = static_cast<int>(framePixels.height);
    result->window_ = SDL_CreateWindow("offscreen", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    if (!result->window_) return nullptr;
    result->renderer_ =
        SDL_CreateRenderer(result->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!result->renderer_) return nullptr;
    result->targetTexture_ =
        SDL_CreateTexture(result->renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!result->targetTexture_ || SDL_SetRenderTarget(result->renderer_, result->targetTexture_) != 0)
        return nullptr;
    result->keepsPicture_ = true;
    return result;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(const std::string& title, Size framePixels,
                                                       float scale) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("SdlRenderer: no video: %s", SDL_GetError());
        return nullptr;
    }
    // Mesa's software rasteriser starts a thread a core by default: for frames drawn again in
    // small parts their hand-overs cost more CPU than they save. Two still draw a whole frame (a
    // screen's entrance) within a 60th of a second, where one misses it. The player's own choice
    // stands.
    setenv("LP_NUM_THREADS", "2", 0);
    std::unique_ptr<SdlRenderer> result(new SdlRenderer);
    result->size_ = framePixels;
    const int w = static_cast<int>(std::lround(framePixels.width * scale));
    const int h = static_cast<int>(std::lround(framePixels.height * scale));
    result->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (result->window_)
        result->renderer_ = SDL_CreateRenderer(result->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (result->window_ && !result->renderer_) result->renderer_ = SDL_CreateRenderer(result->window_, -1, 0);
    if (!result->renderer_) {
        logError("SdlRenderer: cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    result->keepsPicture_ = keepsBackBuffer(result->renderer_);
    log("SdlRenderer: the window %s its picture between frames", result->keepsPicture_ ? "keeps" : "loses");
    // The frame keeps its pixel size; SDL scales it (and the mouse) to the window.
    SDL_RenderSetLogicalSize(result->renderer_, static_cast<int>(framePixels.width),
                             static_cast<int>(framePixels.height));
    return result;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, uploaded] : textures_)
        if (uploaded.texture) SDL_DestroyTexture(uploaded.texture);
    if (targetTexture_) SDL_DestroyTexture(targetTexture_);
    if (readBack_) SDL_FreeSurface(readBack_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlRenderer::onBeginFrame() {
    frame_.reset(clearColor_);
}

void SdlRenderer::endFrame() {
    // A capture reads the back buffer, which a window does not keep between frames.
    if (!capturePath_.empty() && window_ && !targetTexture_) shownValid_ = false;
    drewLast_ = submit();
    if (!capturePath_.empty()) {
        saveFrame(capturePath_);
        capturePath_.clear();
    }
    if (drewLast_ && window_ && !targetTexture_) SDL_RenderPresent(renderer_);
}

bool SdlRenderer::submit() {
    const PixelRect whole{0, 0, static_cast<int>(size_.width), static_cast<int>(size_.height)};
    FrameChanges changes{{whole}, {}};
    if (shownValid_) {
        if (frame_ == shown_) return false;
        // In a window a change too small to see is not worth drawing: slow motion (a swinging
        // candy, a drifting star) and slow fades are shown in steps of that size instead.
        constexpr UnseenChange kUnseen{0.5f, 2};
        changes = frame_.changesFrom(shown_, whole, window_ && !targetTexture_ ? kUnseen : UnseenChange{});
        if (changes.areas.empty()) return false;
    }
    readBackStale_ = true;
    const bool allOfIt = changes.areas.size() == 1 && changes.areas[0] == whole;
    const bool inParts = shownValid_ && keepsPicture_ && showsFramePixels() && !allOfIt;
    if (inParts) {
        drawAreas(changes.areas);
        frame_.keepShownPieces(shown_, changes.kept);
    } else {
        drawWhole();
    }
    std::swap(frame_, shown_);
    shownValid_ = true;
    return true;
}

bool SdlRenderer::showsFramePixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w == static_cast<int>(size_.width) && h == static_cast<int>(size_.height);
}

void SdlRenderer::drawWhole() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, frame_.clear.r, frame_.clear.g, frame_.clear.b, frame_.clear.a);
    SDL_RenderClear(renderer_);
    const auto& draws = frame_.draws;
    for (std::size_t i = 0; i < draws.size();) {
        // Neighbours in the same state join one call; the software backend pairs triangles into
        // blitted rectangles, so a draw joins only after whole pairs.
        std::size_t end = i + 1;
        while (end < draws.size() && draws[end].sameState(draws[i]) && draws[end - 1].indexCount % 6 == 0)
            ++end;
        const int firstIndex = draws[i].firstIndex;
        const int indexCount = draws[end - 1].firstIndex + draws[end - 1].indexCount - firstIndex;
        drawCall(draws[i], frame_.vertices, frame_.indices.data() + firstIndex, indexCount);
        i = end;
    }
}

void SdlRenderer::drawAreas(const std::vector<PixelRect>& areas) {
    // The areas are cleared and drawn over in one pass, with the triangles of most draws cut to
    // them: a call costs the rasteriser far more than a few more corners do.
    // An area a picture covers first (a background) needs no clearing.
    const auto& draws = frame_.draws;
    std::vector<SDL_Rect> fills;
    PixelRect reach;
    for (const PixelRect& area : areas) {
        reach = reach.unionWith(area);
        const auto first = std::find_if(draws.begin(), draws.end(),
                                        [&](const FrameDraw& draw) { return draw.bounds.intersects(area); });
        if (first == draws.end() || !hidesWhatIsBeneath(*first, area))
            fills.push_back({area.x, area.y, area.w, area.h});
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, frame_.clear.r, frame_.clear.g, frame_.clear.b, frame_.clear.a);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (!fills.empty()) SDL_RenderFillRects(renderer_, fills.data(), static_cast<int>(fills.size()));
    for (std::size_t i = 0; i < draws.size();) {
        std::size_t end = i + 1;
        while (end < draws.size() && draws[end].sameState(draws[i]))
            ++end;
        areaVertices_.clear();
        const auto drawPieces = [&] {
            if (!areaVertices_.empty())
                drawCall(draws[i], areaVertices_, nullptr, static_cast<int>(areaVertices_.size()));
            areaVertices_.clear();
        };
        for (std::size_t d = i; d < end; ++d) {
            const FrameDraw& draw = draws[d];
            if (!draw.bounds.intersects(reach)) continue;
            const Uploaded* uploaded = draw.texture ? &upload(*draw.texture) : nullptr;
            const SeenTexels* seen = uploaded && uploaded->seen ? &*uploaded->seen : nullptr;
            if (frame_.appendCutPieces(draw, areas, areaVertices_, seen)) continue;
            // In its place among the cut ones.
            drawPieces();
            // Only the triangles that reach an area: the rasteriser sets up every one it is handed.
            for (const PixelRect& area : areas) {
                if (!draw.bounds.intersects(area)) continue;
                areaIndices_.clear();
                frame_.appendTrianglesTouching(draw, area, areaIndices_);
                if (!areaIndices_.empty())
                    drawCall(draw, frame_.vertices, areaIndices_.data(),
                             static_cast<int>(areaIndices_.size()), &area);
            }
        }
        drawPieces();
        i = end;
    }
}

void SdlRenderer::drawCall(const FrameDraw& state, const std::vector<FrameVertex>& vertices,
                           const int* indices, int count, const PixelRect* within) {
    const Uploaded* uploaded = state.texture ? &upload(*state.texture) : nullptr;
    SDL_Texture* texture = uploaded ? uploaded->texture : nullptr;
    const bool clipped = state.clipped || within;
    const PixelRect clipRect = !within         ? state.clip
                               : state.clipped ? state.clip.intersection(*within)
                                               : *within;
    // SDL takes an empty clip for none.
    if ((state.textureId && !texture) || (clipped && clipRect.empty())) return;
    const SDL_Rect clip{clipRect.x, clipRect.y, clipRect.w, clipRect.h};
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    // Opaque texels at full alpha replace what is beneath either way; not blending them spares
    // the rasteriser reading the target.
    const bool replaces = texture && uploaded->opaque && state.blend == BlendMode::Alpha &&
                          allFullAlpha(vertices, indices, count);
    const SDL_BlendMode blend = replaces ? SDL_BLENDMODE_NONE : sdlBlend(state.blend);
    if (texture) SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    const FrameVertex& first = vertices.front();
    SDL_RenderGeometryRaw(renderer_, texture, &first.x, sizeof(FrameVertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(FrameVertex), &first.u,
                          sizeof(FrameVertex), static_cast<int>(vertices.size()), indices,
                          indices ? count : 0, sizeof(int));
}

void SdlRenderer::applyScissor(bool clipped, const Rect& r) {
    clipped_ = clipped;
    if (!clipped) return;
    const int x0 = static_cast<int>(std::lround(r.minX())), x1 = static_cast<int>(std::lround(r.maxX()));
    const int y0 = static_cast<int>(std::lround(r.minY())), y1 = static_cast<int>(std::lround(r.maxY()));
    // An empty clip lets nothing through.
    clip_ = {x0, static_cast<int>(size_.height) - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

const SdlRenderer::Uploaded& SdlRenderer::upload(const Texture2D& texture) {
    auto found = textures_.find(texture.uniqueId());
    if (found != textures_.end()) return found->second;
    SDL_Surface* pixels = texture.surface();
    Uploaded made;
    made.texture = pixels ? SDL_CreateTextureFromSurface(renderer_, pixels) : nullptr;
    if (!made.texture) logError("SdlRenderer: cannot upload a texture: %s", SDL_GetError());
    // The copy is ours now; a picture from a file can be read again if another backend needs it.
    if (made.texture) {
        made.opaque = allOpaque(pixels);
        // Only a target drawn again in parts has a use for them.
        if (!made.opaque && keepsPicture_) made.seen = seenTexelsOf(pixels);
        texture.discardPixels();
    }
    return textures_[texture.uniqueId()] = made;
}

bool SdlRenderer::hidesWhatIsBeneath(const FrameDraw& draw, const PixelRect& area) {
    return draw.texture && draw.blend == BlendMode::Alpha && upload(*draw.texture).opaque &&
           frame_.fullAlphaRectangleHolds(draw, area);
}

void SdlRenderer::releaseTexture(const Texture2D& texture) {
    // A draw of this frame may name it still; it then draws nothing.
    for (FrameDraw& draw : frame_.draws)
        if (draw.texture == &texture) draw.texture = nullptr;
    auto found = textures_.find(texture.uniqueId());
    if (found == textures_.end()) return;
    if (found->second.texture) SDL_DestroyTexture(found->second.texture);
    textures_.erase(found);
}

void SdlRenderer::drawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices, BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    const AffineTransform& toFrame = designToFrame();
    const float height = size_.height;
    scratch_.clear();
    for (const Vertex& vertex : vertices) {
        const Vec2 p = toFrame.apply(vertex.position);
        scratch_.push_back({p.x, height - p.y, vertex.color, vertex.texCoord.x, vertex.texCoord.y});
    }
    frame_.add(texture, texture ? texture->uniqueId() : 0, blend, clipped_, clip_, scratch_.data(),
               static_cast<int>(scratch_.size()), indices.data(), static_cast<int>(indices.size()));
}

// Returns a surface that this object keeps; callers must not free it. A read-back happens at most
// once per frame if it succeeds, and the surface is made again only when the output size changes.
SDL_Surface* SdlRenderer::framePixelsInMemory() const {
    // SDL queues draw calls, so without the flush the memory surface could lack the latest ones.
    SDL_RenderFlush(renderer_);
    if (target_) return target_;
    if (readBack_ && !readBackStale_) return readBack_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (!readBack_ || readBack_->w != w || readBack_->h != h) {
        SDL_FreeSurface(readBack_);
        readBack_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    }
    if (!readBack_ || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, readBack_->pixels,
                                           readBack_->pitch) != 0)
        return nullptr;
    readBackStale_ = false;
    return readBack_;
}

bool SdlRenderer::saveFrame(const std::string& pngPath) const {
    SDL_Surface* picture = framePixelsInMemory();
    const bool saved = picture && IMG_SavePNG(picture, pngPath.c_str()) == 0;
    if (!saved) logError("SdlRenderer: cannot save %s: %s", pngPath.c_str(), SDL_GetError());
    return saved;
}

SdlRenderer::Rows SdlRenderer::frameRows() const {
    if (window_ && !targetTexture_) return {};
    const SDL_Surface* frame = framePixelsInMemory();
    if (!frame) return {};
    return {static_cast<const uint8_t*>(frame->pixels), frame->w, frame->h, frame->pitch};
}

Color4B SdlRenderer::pixelAt(int x, int y) const {
    // A hidden window with a target texture still counts as offscreen; only a real window is
    // turned away.
    if (window_ && !targetTexture_) return {0, 0, 0, 0};
    const SDL_Surface* frame = framePixelsInMemory();
    if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return {0, 0, 0, 0};
    // Memory rows start at the top: in a frame 320 high, y 0 is row 319. Rows are stepped by
    // pitch, which may be more than 4 bytes times the width.
    const int row = frame->h - 1 - y;
    const auto* p = static_cast<const uint8_t*>(frame->pixels) + row * frame->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace eng
