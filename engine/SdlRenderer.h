// The SDL2 backend: draws into a window, or into an offscreen surface whose frames can be saved
// as PNG. Frame pixels have their origin at the bottom-left here as everywhere in the engine;
// the flip to SDL's top-left origin happens only inside this class.
// A frame's draws are gathered and handed to SDL at its end: a frame equal to the one shown is
// not drawn again, neighbouring draws of one texture go to SDL as one geometry call, and a window
// whose back buffer outlives a present gets only the areas that changed drawn again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/FrameDraws.h"
#include "engine/Renderer.h"
#include "engine/SeenTexels.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace eng {

class SdlRenderer : public Renderer {
public:
    enum class Offscreen {
        // SDL's software renderer into a memory surface: small and available everywhere.
        Software,
        // A GPU renderer (or Mesa's) through SDL's offscreen video driver into a target texture:
        // much faster, but the driver costs far more memory. Falls back to Software when missing.
        Accelerated,
    };
    // None (and a log line) when SDL cannot make the target.
    static std::unique_ptr<SdlRenderer> createOffscreen(Size framePixels,
                                                        Offscreen kind = Offscreen::Software);
    // A window of framePixels x scale; drawing stays in frame pixels and is scaled to the window.
    static std::unique_ptr<SdlRenderer> createWindow(const std::string& title, Size framePixels, float scale);
    ~SdlRenderer() override;

    void endFrame() override;
    void drawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, BlendMode blend) override;
    void releaseTexture(const Texture2D& texture) override;

    // The next endFrame writes the frame to this PNG before showing it.
    void captureNextFrame(const std::string& pngPath) { capturePath_ = pngPath; }
    // Writes the last drawn frame (offscreen) or the current back buffer (window).
    bool saveFrame(const std::string& pngPath) const;
    // A pixel of the offscreen frame, origin bottom-left; transparent black outside it or in a window.
    Color4B pixelAt(int x, int y) const;
    // The offscreen frame's RGBA rows, top first; null pixels in a window or when unreadable.
    struct Rows {
        const uint8_t* pixels = nullptr;
        int width = 0, height = 0, pitch = 0;
    };
    Rows frameRows() const;
    // Whether the last endFrame drew (and showed) the frame, or found it equal to the one shown.
    bool drewLastFrame() const { return drewLast_; }
    // The next frame is drawn whatever it holds: the window's contents were lost.
    void invalidate() { shownValid_ = false; }
    bool isAccelerated() const { return targetTexture_ != nullptr; }
    // The window, or null offscreen.
    SDL_Window* window() const { return window_; }

    void setClearColor(Color4B color) { clearColor_ = color; }

protected:
    void onBeginFrame() override;
    void applyScissor(bool clipped, const Rect& framePixels) override;

private:
    SdlRenderer() = default;
    // Draws the gathered frame, unless it equals the one shown; true when it drew.
    bool submit();
    // A pixel of the frame is a pixel of the target. Scaled, a clip and the edge of a cut
    // triangle fall between pixels differently, so only frames shown as they are are drawn in parts.
    bool showsFramePixels() const;
    void drawWhole();
    // Draws the frame again only inside the areas, which must not overlap.
    void drawAreas(const std::vector<PixelRect>& areas);
    // One geometry call in the texture, blend and clip of `state`, the clip narrowed to `within`
    // if given; no indices draws the vertices three a triangle.
    void drawCall(const FrameDraw& state, const std::vector<FrameVertex>& vertices, const int* indices,
                  int count, const PixelRect* within = nullptr);
    // A texture as SDL has it, made on first use, and whether all its texels are opaque.
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        std::optional<SeenTexels> seen;
    };
    const Uploaded& upload(const Texture2D& texture);
    // Whether the draw, the first to touch the area, leaves none of its pixels to show through.
    bool hidesWhatIsBeneath(const FrameDraw& draw, const PixelRect& area);
    static std::unique_ptr<SdlRenderer> createAcceleratedOffscreen(Size framePixels);
    // The frame's pixels in memory (the target itself for software, a read-back otherwise).
    SDL_Surface* framePixelsInMemory() const;

    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;
    SDL_Texture* targetTexture_ = nullptr;
    mutable SDL_Surface* readBack_ = nullptr;
    mutable bool readBackStale_ = true;
    SDL_Renderer* renderer_ = nullptr;
    Size size_;
    Color4B clearColor_{0, 0, 0, 255};
    std::string capturePath_;
    std::unordered_map<uint64_t, Uploaded> textures_;
    bool clipped_ = false;
    PixelRect clip_;
    std::vector<FrameVertex> scratch_;
    std::vector<FrameVertex> areaVertices_;
    std::vector<int> areaIndices_;
    // This frame's draws, and those of the frame on screen.
    FrameDraws frame_, shown_;
    bool shownValid_ = false;
    bool drewLast_ = false;
    // The window still holds the last frame after presenting it (not so on every driver).
    bool keepsPicture_ = false;
};

} // namespace eng
