/*
 * Runs each dialog's showcase scene by its catalogue name and checks that the dialog appears,
 * reports who closed it and opens again after a pause.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/dialog/FQDialog.h"
#include "common/SceneTest.h"
#include "dialogs/DialogShowcase.h"
#include "engine/Scene.h"
#include "scenes/SceneCatalog.h"

namespace {

class DialogShowcaseTest : public rvtest::SceneTest {
protected:
    // Returns null while no dialog is open, which the test relies on between closing and
    // reopening.
    static FQDialog* dialogOf(const DialogShowcase* showcase) {
        for (eng::Node* child : showcase->children())
            if (auto* dialog = dynamic_cast<FQDialog*>(child)) return dialog;
        return nullptr;
    }
};

TEST_F(DialogShowcaseTest, EachDialogOpensByNameAndAgainAfterItCloses) {
    for (const char* name : {"dialog-lr", "dialog-go", "dialog-bn", "dialog-st"}) {
        SCOPED_TRACE(name);
        eng::Scene* scene = sceneNamed(name);
        ASSERT_NE(scene, nullptr);
        run(scene);
        // The showcase has to be the first child of its scene.
        auto* showcase = dynamic_cast<DialogShowcase*>(scene->children().front());
        ASSERT_NE(showcase, nullptr);
        stepSeconds(0.6f);
        FQDialog* first = dialogOf(showcase);
        ASSERT_NE(first, nullptr);
        first->closeDialogWithFQButton("closer");
        step();
        EXPECT_EQ(showcase->lastClosedBy(), "closer");
        EXPECT_EQ(dialogOf(showcase), nullptr);
        // Goes a little past the pause, so that the reopening falls within the wait.
        stepSeconds(DialogShowcase::kReopenDelay + 0.1f);
        EXPECT_NE(dialogOf(showcase), nullptr);
    }
}

} // namespace
