// The effects gallery without drawing: every cell starts its effect, and once they are done the
// screen holds what it held before, with the sample sprites back in place.
#include <gtest/gtest.h>

#include "common/SceneTest.h"
#include "leveldoc/LevelSprite.h"
#include "scenes/EffectsGallery.h"
#include "scenes/SceneCatalog.h"

namespace {

class EffectsGalleryTest : public rvtest::SceneTest {};

TEST_F(EffectsGalleryTest, EveryCellStartsItsEffectAndTheScreenComesBackToRest) {
    eng::Scene* scene = sceneNamed("effects");
    ASSERT_NE(scene, nullptr);
    run(scene);
    auto* gallery = dynamic_cast<EffectsGallery*>(scene->children().at(0));
    ASSERT_NE(gallery, nullptr);
    // Taken before the first tap. The count must return to this number, or an effect has left a
    // node behind.
    const std::size_t resting = gallery->childrenCount();
    lh::LevelSprite* candy = gallery->loader->spriteWithUniqueName("fx_candy");
    lh::LevelSprite* box = gallery->loader->spriteWithUniqueName("fx_box");
    // Both sprites must exist before their positions are read in the next line.
    ASSERT_TRUE(candy && box);
    const eng::Vec2 candyHome = candy->position(), boxHome = box->position();
    for (std::size_t i = 0; i < gallery->entries().size(); ++i) {
        const std::string& name = gallery->entries()[i].name;
        SCOPED_TRACE(name);
        const std::size_t before = gallery->childrenCount();
        tap(EffectsGallery::cellCentre(static_cast<int>(i)));
        // The buddy lies over the cells and keeps the next touch. Without the extra tap it would
        // swallow the one meant for the following cell.
        if (name == "Buddy") {
            EXPECT_EQ(gallery->childrenCount(), before + 1);
            tap({160, 470}); // it keeps the touch and leaves
        }
        // Gives each effect a second before the next begins. Longer ones may overlap, which the
        // wait after the loop makes up for.
        stepSeconds(1);
    }
    // Time for the effects still running to finish, so that the checks below see the screen at
    // rest.
    stepSeconds(6);
    EXPECT_EQ(gallery->childrenCount(), resting);
    EXPECT_EQ(gallery->position(), eng::Vec2()) << "the shake ends at the origin";
    EXPECT_EQ(candy->position(), candyHome);
    EXPECT_EQ(box->position(), boxHome);
    EXPECT_TRUE(candy->isVisible() && box->isVisible());
    // A sprite name that can't be found is logged, so this covers the names used by all the
    // effects just started.
    EXPECT_FALSE(log().contains("not found"));
}

TEST_F(EffectsGalleryTest, ATapBesideTheCellsStartsNothing) {
    eng::Scene* scene = sceneNamed("effects");
    run(scene);
    auto* gallery = dynamic_cast<EffectsGallery*>(scene->children().at(0));
    ASSERT_NE(gallery, nullptr);
    // No cell lies at this point, so the call reports false and the status line keeps its opening
    // text.
    EXPECT_FALSE(gallery->startAt({160, 300}));
    EXPECT_EQ(gallery->status(), "Tap an effect");
}

} // namespace
