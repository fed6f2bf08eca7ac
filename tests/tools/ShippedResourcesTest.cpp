// Every shipped picture, font, particle description and sound loads through the game's own
// loaders, with no fault logged (sheets and documents: tests/leveldoc/ShippedDocumentsTest.cpp).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/SceneTest.h"
#include "engine/BMFontConfiguration.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSettings.h"
#include "engine/TextureCache.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> shipped(const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(RV_RESOURCES_DIR))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes runs and their failures come in
    // the same order everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

class ShippedResourcesTest : public rvtest::SceneTest {
protected:
    // Checks the log and then clears it, so that a message is charged to the file just loaded and
    // not to the next one. Call it once per file, after the last load for that file.
    void expectNoFaultLogged(const fs::path& file) {
        EXPECT_TRUE(log().lines().empty()) << file.filename() << ": " << log().lines().front();
        log().clear();
    }
};

TEST_F(ShippedResourcesTest, EveryPictureLoads) {
    const auto pictures = shipped(".png");
    ASSERT_FALSE(pictures.empty());
    for (const auto& file : pictures) {
        eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(file.filename().string());
        ASSERT_NE(texture, nullptr) << file;
        EXPECT_GT(texture->pixelsWide(), 0) << file;
        expectNoFaultLogged(file);
    }
}

TEST_F(ShippedResourcesTest, EveryBitmapFontLoadsWithItsPages) {
    const auto fonts = shipped(".fnt");
    ASSERT_FALSE(fonts.empty());
    for (const auto& file : fonts) {
        eng::BMFontConfiguration* font = eng::BMFontConfiguration::configurationFor(file.filename().string());
        ASSERT_NE(font, nullptr) << file;
        EXPECT_NE(font->page(0), nullptr) << file;
        // Digits, the space and the letters and marks of "Level:,": a font lacking one of these
        // fails, with the code point given in hex.
        for (char32_t c : std::u32string(U"0123456789 Level:,"))
            EXPECT_NE(font->glyph(c), nullptr) << file << " lacks U+" << std::hex << static_cast<uint32_t>(c);
        expectNoFaultLogged(file);
    }
}

TEST_F(ShippedResourcesTest, EveryParticleDescriptionLoadsWithItsTexture) {
    const auto descriptions = shipped(".plist");
    ASSERT_FALSE(descriptions.empty());
    for (const auto& file : descriptions) {
        const auto text = eng::FileUtils::getInstance()->readFile(file.string());
        ASSERT_TRUE(text) << file;
        const auto settings = eng::ParticleSettings::fromPropertyList(*text, file.filename().string());
        ASSERT_TRUE(settings) << file;
        // The description only names its texture, so that picture is loaded as well; parsing alone
        // would not show that it is missing.
        EXPECT_NE(eng::TextureCache::getInstance()->addImage(settings->textureFile), nullptr) << file;
        expectNoFaultLogged(file);
    }
}

TEST_F(ShippedResourcesTest, EverySoundDecodes) {
    const auto sounds = shipped(".mp3");
    ASSERT_FALSE(sounds.empty());
    // The last argument 0 keeps a driver already set in the environment. SDL reads the variable
    // when audio starts, so this has to come before SDL_InitSubSystem().
    setenv("SDL_AUDIODRIVER", "dummy", 0); // decoding needs no sound card
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // The device has to be open before the first Mix_LoadWAV(), which converts each sound to the
    // format given here.
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    Mix_Init(MIX_INIT_MP3);
    for (const auto& file : sounds) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        EXPECT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
        // EXPECT_NE lets the loop go on after a failure, so a null chunk has to be skipped here.
        // One broken sound then does not hide others behind it.
        if (chunk) {
            EXPECT_GT(chunk->alen, 0u) << file;
            Mix_FreeChunk(chunk);
        }
    }
    // Undone in reverse order of the set-up, after the chunks have been freed in the loop.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace
