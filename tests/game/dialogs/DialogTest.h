// A scene with an owner layer that opens one of the game's dialogs over itself and records what
// the dialog tells it.
#pragma once

#include <string>
#include <vector>

#include "FQFramework.x9/dialog/FQDialog.h"
#include "FQFramework.x9/layer/FQLayer.h"
#include "common/SceneTest.h"
#include "engine/AudioEngine.h"
#include "leveldoc/LevelSprite.h"

namespace rvtest {

class DialogOwner : public FQLayer {
public:
    void closed(const std::string& name) { names.push_back(name); }
    void gameWillPause() override {
        ++pauses;
        FQLayer::gameWillPause();
    }
    void gameWillResume() override {
        ++resumes;
        FQLayer::gameWillResume();
    }

    std::vector<std::string> names;
    int pauses = 0;
    int resumes = 0;
};

class DialogTest : public SceneTest {
protected:
    void SetUp() override;

    // Opened as the play scene does (z 200), with the entrance over.
    template <class D> D* open(FQDialogStyleIn style = FQDialogStyleInFromBottom) {
        D* dialog = D::initWithTarget(owner, &DialogOwner::closed);
        if (!dialog) return nullptr;
        owner->addChild(dialog, 200);
        dialog->playStyleIn(style);
        stepSeconds(0.6f);
        return dialog;
    }

    // The dialog's sprite of that name; a failed expectation when it has none.
    static lh::LevelSprite* sprite(const FQLayerLHPhysic* dialog, const std::string& name);
    template <class T> static T* sprite(const FQLayerLHPhysic* dialog, const std::string& name) {
        return dynamic_cast<T*>(sprite(dialog, name));
    }
    // Where the sprite stands on the screen, in design points.
    static eng::Vec2 screenPoint(const eng::Node* node);
    // A real tap on the sprite, then time for the button's click to be reported.
    void tapSprite(const FQLayerLHPhysic* dialog, const std::string& name);
    // Whether the dialog is still in the owner.
    bool isOpen(const eng::Node* dialog) const;

    const std::vector<std::string>& audio() const { return eng::AudioEngine::getInstance()->requests(); }

    DialogOwner* owner = nullptr;
};

} // namespace rvtest
