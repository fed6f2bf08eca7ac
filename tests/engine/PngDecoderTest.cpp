// The fast PNG path against the general reader (SDL2_image over libpng) as the reference: for
// every form it takes the pixels must be the same, it hands every other form over, and damaged
// files give a reason instead of pixels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/EngineTest.h"
#include "engine/PngDecoder.h"
#include "engine/Texture2D.h"

namespace {

namespace fs = std::filesystem;
using Status = eng::PngDecoding::Status;

// PNG stores numbers with the highest byte first: 0x01020304 becomes 01 02 03 04. The casts keep
// the low eight bits of each shift.
std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& body) {
    // The checksum covers type and body, while the length counts the body alone. A chunk with an
    // empty body thus takes 12 bytes: length, type and checksum at 4 each.
    const std::string typed = type + body;
    return bigEndian(static_cast<uint32_t>(body.size())) + typed +
           bigEndian(libdeflate_crc32(0, typed.data(), typed.size()));
}

std::string zlibCompress(const std::string& bytes) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    // Room for the worst case; the call below returns the length really used, and the string is
    // cut to it.
    std::string out(libdeflate_zlib_compress_bound(compressor, bytes.size()), '\0');
    out.resize(libdeflate_zlib_compress(compressor, bytes.data(), bytes.size(), out.data(), out.size()));
    libdeflate_free_compressor(compressor);
    return out;
}

// A PNG file put together chunk by chunk; `rows` is the filtered image data (a filter byte
// before each row), which may be any bytes at all: both readers must make the same of them.
struct PngFile {
    uint32_t width = 0, height = 0;
    // Colour is PNG's colour type: 0 grey, 2 RGB, 3 palette, 4 grey with alpha, 6 RGBA. The values
    // are written as they stand, so a test can ask for any form.
    uint8_t depth = 8, colour = 6, interlace = 0;
    std::string rows;
    std::string beforeData; // chunks between the header and the image data
    // A divisor in bytes(), so it must be at least 1.
    int dataChunks = 1;

    std::string header() const {
        // Always 13 bytes: 4 + 4 for the size, then depth, colour, the compression and filter
        // methods (both 0) and interlace.
        return bigEndian(width) + bigEndian(height) + static_cast<char>(depth) + static_cast<char>(colour) +
               std::string(2, '\0') + static_cast<char>(interlace);
    }
    std::string bytes() const {
        const std::string stream = zlibCompress(rows);
        std::string file = "\x89PNG\r\n\x1a\n" + chunk("IHDR", header()) + beforeData;
        // The added 1 keeps the pieces from outnumbering dataChunks: 100 bytes in 3 chunks give
        // 34, 34 and 32, where a plain division would leave a fourth piece of 1 byte.
        const size_t part = stream.size() / static_cast<size_t>(dataChunks) + 1;
        for (size_t at = 0; at < stream.size(); at += part) file += chunk("IDAT", stream.substr(at, part));
        return file + chunk("IEND", "");
    }
};

std::string randomRows(uint32_t width, uint32_t height, size_t pixelBytes, int filter, std::mt19937& random) {
    std::string rows;
    for (uint32_t y = 0; y < height; ++y) {
        // A negative filter takes the types in turn, 0 to 4 by row number; otherwise all rows
        // share the given one. The generator comes in by reference, so later calls continue its
        // sequence.
        rows += static_cast<char>(filter >= 0 ? filter : static_cast<int>(y % 5));
        for (size_t i = 0; i < width * pixelBytes; ++i) rows += static_cast<char>(random() & 0xff);
    }
    return rows;
}

eng::PngDecoding decode(const std::string& file) {
    return eng::decodePng(reinterpret_cast<const uint8_t*>(file.data()), file.size());
}

// A surface's pixels as RGBA bytes row after row; the surface is freed.
std::vector<uint8_t> pixelsOf(SDL_Surface* surface) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < surface->h; ++y) {
        // Rows may be padded, so the step is the pitch while the copy takes just 4 bytes for each
        // pixel. The surface must not be null and must have 4 bytes a pixel.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        pixels.insert(pixels.end(), row, row + 4 * surface->w);
    }
    SDL_FreeSurface(surface);
    return pixels;
}

// The general reader's reading.
std::vector<uint8_t> referencePixels(const std::string& file) {
    // The final 1 lets the loader close the memory stream. The bytes are not copied, so file must
    // stay alive during the call.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    // An empty result cannot equal the pixels of a decoded picture, so a file the reference
    // rejects fails the comparison.
    if (!loaded) return {};
    // RGBA32 means the byte order R, G, B, A on any platform, which is what pixelsOf() expects.
    // RGB files gain their alpha here.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return pixelsOf(rgba);
}

TEST(PngDecoderTest, EveryFilterAndFormGivesTheReferencePixels) {
    std::mt19937 random(7);
    for (uint8_t colour : {2, 6})
        for (int filter = -1; filter <= 4; ++filter) // -1: the five filters by turns
            for (uint32_t width : {1u, 2u, 5u, 33u})
                for (int dataChunks : {1, 3}) {
                    PngFile png;
                    png.width = width;
                    // With six rows the alternating case runs through filters 0, 1, 2, 3, 4, 0, so
                    // each type occurs. The first row has no row above it and a width of 1 leaves
                    // no left neighbour, the two edge cases of the filters.
                    png.height = 6;
                    png.colour = colour;
                    png.dataChunks = dataChunks;
                    png.rows = randomRows(width, png.height, colour == 6 ? 4 : 3, filter, random);
                    const std::string file = png.bytes();
                    SCOPED_TRACE(testing::Message() << "colour " << int(colour) << ", filter " << filter
                                                    << ", width " << width << ", " << dataChunks << " data chunks");
                    eng::PngDecoding ours = decode(file);
                    // Has to stop the test here, because the lines below use the surface.
                    ASSERT_EQ(ours.status, Status::Decoded) << ours.error;
                    // Read the width first: pixelsOf() frees the surface.
                    EXPECT_EQ(ours.surface->w, static_cast<int>(width));
                    EXPECT_EQ(pixelsOf(ours.surface), referencePixels(file));
                }
}

TEST(PngDecoderTest, EveryShippedPictureGivesTheReferencePixels) {
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(RV_RESOURCES_DIR)) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The empty braces build the end-of-stream iterator, so the whole file is read.
        const std::string file((std::istreambuf_iterator<char>(in)), {});
        eng::PngDecoding ours = decode(file);
        // A picture handed over to the general reader fails here too, so shipped pictures must be
        // in a form the fast path takes.
        ASSERT_EQ(ours.status, Status::Decoded) << entry.path().filename() << ": " << ours.error;
        EXPECT_EQ(pixelsOf(ours.surface), referencePixels(file)) << entry.path().filename();
        ++pictures;
    }
    // A directory without pictures would otherwise pass without a single comparison.
    EXPECT_GT(pictures, 0);
}

// Supplies the data directory and the log, which the plain tests above do not need.
class PngFallbackTest : public rvtest::EngineTest {};

TEST_F(PngFallbackTest, OtherFormsAreLeftToTheGeneralReader) {
    std::mt19937 random(11);
    // pixelBytes must fit depth and colour, as 8 does for four 16-bit channels, since the raw rows
    // are sized by it.
    auto form = [&](uint8_t depth, uint8_t colour, uint8_t interlace, size_t pixelBytes) {
        PngFile png;
        png.width = 4;
        png.height = 3;
        png.depth = depth;
        png.colour = colour;
        png.interlace = interlace;
        png.rows = randomRows(png.width, png.height, pixelBytes, 0, random);
        return png;
    };
    PngFile palette = form(8, 3, 0, 1);
    // The filter bytes go through this as well, but they are 0 and stay 0.
    for (char& c : palette.rows) c = static_cast<char>(static_cast<uint8_t>(c) % 2); // filter 0, indices 0/1
    // The length is given because the string contains zero bytes, which would end it early. Entry
    // 0 is red and entry 1 is blue.
    palette.beforeData = chunk("PLTE", std::string("\xff\x00\x00\x00\x00\xff", 6));
    PngFile keyed = form(8, 2, 0, 3);
    // For RGB pictures this chunk holds one 16-bit value for each channel, hence six bytes.
    keyed.beforeData = chunk("tRNS", std::string(6, '\0'));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"palette", palette.bytes()},
        {"grey", form(8, 0, 0, 1).bytes()},
        {"grey and alpha", form(8, 4, 0, 2).bytes()},
        {"16-bit RGBA", form(16, 6, 0, 8).bytes()},
        {"interlaced", form(8, 6, 1, 4).bytes()},
        {"wider than any sheet", [&] {
             // The rows remain those of a 4 pixel wide picture, so the width must lead to the
             // handover before the short data counts as damage.
             PngFile wide = form(8, 6, 0, 4);
             wide.width = 20000;
             return wide.bytes();
         }()},
        {"RGB with a colour key", keyed.bytes()},
        {"not a PNG", "GIF89a"},
        {"empty", ""},
    };
    for (const auto& [name, file] : cases) EXPECT_EQ(decode(file).status, Status::NotHandled) << name;

    // Through the texture loader the general reader then reads it.
    std::ofstream(dataDir() + "palette.png", std::ios::binary) << palette.bytes();
    eng::Texture2D* texture = eng::Texture2D::createWithFile(dataDir() + "palette.png");
    ASSERT_NE(texture, nullptr);
    // rows[0] is the filter byte of the first row, so rows[1] is the palette index of the first
    // pixel.
    const uint8_t firstIndex = static_cast<uint8_t>(palette.rows[1]);
    EXPECT_EQ(texture->pixelAt(0, 0), firstIndex ? eng::Color4B(0, 0, 255, 255) : eng::Color4B(255, 0, 0, 255));
    // Leaving a file to the general reader is no failure, so it must not be logged.
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(PngFallbackTest, DamagedFilesAreRefusedWithTheirReason) {
    std::mt19937 random(3);
    PngFile good;
    good.width = 8;
    good.height = 4;
    good.rows = randomRows(good.width, good.height, 4, -1, random);
    const std::string file = good.bytes();
    // The header chunk takes 25 bytes: length 4, type 4, body 13, checksum 4.
    const size_t dataAt = 8 + 25; // signature, header chunk

    // Works on a copy, so a case spoils one thing only. The checksums are computed after the
    // change, so the damage gets past that check and reaches a later one.
    auto with = [&](auto change) {
        PngFile png = good;
        change(png);
        return png.bytes();
    };
    std::string flippedData = file;
    // Past the 8 bytes of length and type, this is the third byte of the compressed data; the
    // stored checksum no longer fits.
    flippedData[dataAt + 10] ^= 0x40;
    std::string headerChecksum = file;
    // 4 + 4 + 13 = 21 leads to the first byte of the header's checksum, so the header itself stays
    // intact.
    headerChecksum[8 + 21] ^= 1;
    // The checksum is right for these bytes, so the failure has to come from decompression.
    const std::string corruptStream = "\x89PNG\r\n\x1a\n" + chunk("IHDR", good.header()) +
                                      chunk("IDAT", "\x78\x9c\xff\xff\xff\xff") + chunk("IEND", "");
    const std::string noData = "\x89PNG\r\n\x1a\n" + chunk("IHDR", good.header()) + chunk("IEND", "");
    const std::string noHeader = "\x89PNG\r\n\x1a\n" + chunk("IEND", "");

    // Cutting 12 bytes removes exactly the end chunk; cutting 30 also takes 18 from the data
    // chunk, whose length then points past the end. The 16000 x 16000 case claims about 1 GB of
    // rows while the stream holds 4 x 33 = 132 bytes, and it has a reason of its own, apart from
    // data that merely ends early.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {file.substr(0, file.size() - 30), "a chunk runs past the end of the file"},
        {file.substr(0, file.size() - 12), "the file ends before its end chunk"},
        {flippedData, "chunk IDAT fails its checksum"},
        {headerChecksum, "chunk IHDR fails its checksum"},
        {noHeader, "the file does not start with its header"},
        {with([](PngFile& p) { p.width = 0; }), "the picture has no valid size"},
        {with([](PngFile& p) { p.rows[0] = 5; }), "row 0 has an unknown filter 5"},
        {with([](PngFile& p) { p.rows.resize(p.rows.size() - 7); }), "the image data ends early"},
        {corruptStream, "the image data is corrupt"},
        {noData, "the file has no image data"},
        {with([](PngFile& p) { p.width = p.height = 16000; }), "too little image data for 16000 x 16000 pixels"},
    };
    for (const auto& [damaged, reason] : cases) {
        eng::PngDecoding result = decode(damaged);
        EXPECT_EQ(result.status, Status::Damaged) << reason;
        // Compares the whole text, so rewording a reason in the decoder means changing it here.
        EXPECT_EQ(result.error, reason);
        EXPECT_EQ(result.surface, nullptr);
    }

    std::ofstream(dataDir() + "flipped.png", std::ios::binary) << flippedData;
    // A damaged file yields no texture, and the decoder's reason must reach the log together with
    // the path.
    EXPECT_EQ(eng::Texture2D::createWithFile(dataDir() + "flipped.png"), nullptr);
    EXPECT_TRUE(log().contains("Texture2D: cannot load " + dataDir() + "flipped.png: chunk IDAT fails its checksum"));
}

} // namespace
