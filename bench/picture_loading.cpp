// The largest shipped sheet read from memory by the fast PNG reader and by the general reader
// (SDL2_image over libpng), against a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/PngDecoder.h"

namespace {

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
        SDL_FreeSurface(png.surface);
    }
}
BENCHMARK(BM_ReadLargestSheetFast)->Unit(benchmark::kMillisecond);

void BM_ReadLargestSheetGeneral(benchmark::State& state) {
    const std::string file = largestShippedPicture();
    for (auto _ : state) {
        SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
        benchmark::DoNotOptimize(surface);
        SDL_FreeSurface(surface);
    }
}
BENCHMARK(BM_ReadLargestSheetGeneral)->Unit(benchmark::kMillisecond);

} // namespace
