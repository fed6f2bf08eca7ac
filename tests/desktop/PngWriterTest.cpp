#include <gtest/gtest.h>

#include <string>

#include "PngReadBack.h"
#include "PngWriter.h"
#include "common/TempDir.h"

namespace rvtest {
namespace {

// Makes `picture` width x height pixels of channel() with `salt`.
void fill(PngWriter::Picture& picture, int width, int height, int salt) {
    picture.resize(width, height);
    for (int y = 0; y < height; ++y) {
        uint8_t* rgba = picture.row(y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c)
                *rgba++ = channel(x, y, c, salt);
    }
}

// The writer and the picture keep their buffers from one picture to the next: a smaller one after
// a larger must not keep any of the larger one's bytes.
TEST(PngWriterTest, PicturesOfDifferentSizesReadBackExactly) {
    TempDir dir;
    PngWriter::Picture picture;
    const struct { int width, height, salt; } pictures[] = {{64, 48, 1}, {3, 2, 9}, {17, 33, 5}};
    for (const auto& p : pictures) {
        const std::string path = dir.path() + "picture.png";
        std::string error;
        fill(picture, p.width, p.height, p.salt);
        ASSERT_TRUE(PngWriter::write(path, picture, error)) << error;
        expectReadsBack(path, p.width, p.height, p.salt);
    }
}

TEST(PngWriterTest, AnUnwritablePathIsAnError) {
    TempDir dir;
    PngWriter::Picture picture;
    fill(picture, 2, 2, 0);
    std::string error;
    EXPECT_FALSE(PngWriter::write(dir.path() + "no-such-folder/picture.png", picture, error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
}

} // namespace
} // namespace rvtest
