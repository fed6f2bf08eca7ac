// The largest shipped sheet read from memory by the fast PNG reader, by the general reader
// (SDL2_image over libpng) and by libspng, against a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <spng.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/PngDecoder.h"

namespace {

// Returns the file's bytes, read once before the timed loops, so that the disk stays out of the
// figures. With no picture found the stream doesn't open and the result is empty.
std::string largestShippedPicture() {
    std::filesystem::path best;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(RV_RESOURCES_DIR))
        if (entry.path().extension() == ".png" &&
            (best.empty() || entry.file_size() > std::filesystem::file_size(best)))
            best = entry.path();
    std::ifstream in(best, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void BM_ReadLargestSheetFast(benchmark::State& state) {
    const std::string file = largestShippedPicture();
    for (auto _ : state) {
        eng::PngDecoding png = eng::decodePng(reinterpret_cast<const uint8_t*>(file.data()), file.size());
        benchmark::DoNotOptimize(png.surface);
        // The surface belongs to the caller; without this each iteration would leak a whole
        // decoded sheet.
        SDL_FreeSurface(png.surface);
    }
}
BENCHMARK(BM_ReadLargestSheetFast)->Unit(benchmark::kMillisecond);

void BM_ReadLargestSheetGeneral(benchmark::State& state) {
    const std::string file = largestShippedPicture();
    for (auto _ : state) {
        // The final 1 has SDL_image close the stream it is handed. The bytes stay with `file`,
        // which the stream only reads.
        SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
        benchmark::DoNotOptimize(surface);
        SDL_FreeSurface(surface);
    }
}
BENCHMARK(BM_ReadLargestSheetGeneral)->Unit(benchmark::kMillisecond);

// Into an SDL surface as the readers above, so that the figures compare.
void BM_ReadLargestSheetSpng(benchmark::State& state) {
    const std::string file = largestShippedPicture();
    for (auto _ : state) {
        // A context decodes a single image, so each iteration needs its own and its set-up is part
        // of the time.
        spng_ctx* png = spng_ctx_new(0);
        // The context keeps a pointer to these bytes instead of a copy, so `file` must outlive it.
        spng_set_png_buffer(png, file.data(), file.size());
        spng_ihdr header;
        size_t size = 0;
        SDL_Surface* surface = nullptr;
        // Each step runs only if the one before returned 0, so the header is read only once it is
        // filled in, and `surface` stays null after a failure.
        int error = spng_get_ihdr(png, &header);
        if (error == 0) error = spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size);
        if (error == 0)
            surface =
                SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(header.width),
                                               static_cast<int>(header.height), 32, SDL_PIXELFORMAT_RGBA32);
        // Decodes straight into the surface. Both sides hold R, G, B, A bytes, four to a pixel
        // with no padding between rows, so `size` fits exactly: 1024 x 1024 would be 4194304
        // bytes.
        if (surface) error = spng_decode_image(png, surface->pixels, size, SPNG_FMT_RGBA8, 0);
        spng_ctx_free(png);
        // The message is a constant string, so it can still be read after the context is freed.
        if (error != 0 || !surface) state.SkipWithError(spng_strerror(error));
        benchmark::DoNotOptimize(surface);
        SDL_FreeSurface(surface);
    }
}
BENCHMARK(BM_ReadLargestSheetSpng)->Unit(benchmark::kMillisecond);

} // namespace
