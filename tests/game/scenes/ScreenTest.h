// What the screens' tests share: a scene test on the 480 or the 568 design, presses of document
// buttons through real touches, the layer of the running scene, and a record to start from.
#pragma once

#include <string>
#include <vector>

#include "common/SceneTest.h"
#include "engine/Scene.h"
#include "leveldoc/LevelLoader.h"
#include "player/Player.h"

namespace rvtest {

class ScreenTest : public SceneTest {
protected:
    void SetUp() override;
    // Call before anything reads the design: the 568-high design.
    void useTallDesign();
    // As the launch does: documents are placed in points as written, not stretched to the screen.
    void placeDocumentsAsLaunched();

    // The running scene's first child as T, or none.
    template <class T> T* runningLayer() {
        eng::Scene* scene = director().runningScene();
        if (!scene || scene->children().empty()) return nullptr;
        return dynamic_cast<T*>(scene->children()[0]);
    }
    // Taps the centre of a sprite of `loader` and lets its click animation end.
    void press(lh::LevelLoader* loader, const std::string& name);
    // Taps a node anywhere in the scene (a cell button, say) at its centre.
    void tapNode(const eng::Node* node);
    static eng::Vec2 centreOf(const eng::Node* node);
    Player& player() { return *Player::sharedPlayer(); }
    // Every unique name of `names` that the document lacks.
    static std::vector<std::string> missingNames(const std::string& document,
                                                 const std::vector<std::string>& names);
    // Puts a document of that name in front of the shipped ones.
    void shadowDocument(const std::string& name, const std::string& json);
};

} // namespace rvtest
