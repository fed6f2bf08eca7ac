// A play screen without a board that opens one dialog over itself, and opens it again a second
// after it closes, so that a dialog can be looked at and tried on its own (the host's --scene).
#pragma once

#include <functional>
#include <string>

#include "FQFramework.x9/dialog/FQDialog.h"
#include "FQFramework.x9/layer/FQLayer.h"
#include "engine/Scene.h"

class DialogShowcase : public FQLayer {
public:
    static constexpr int kDialogZ = 200;
    static constexpr float kReopenDelay = 1.0f;

    template <class D> static eng::Scene* scene() {
        return sceneOpening([](DialogShowcase* owner) -> FQDialog* {
            return D::initWithTarget(owner, &DialogShowcase::dialogClosed);
        });
    }

    void dialogClosed(const std::string& name);
    const std::string& lastClosedBy() const { return lastClosedBy_; }

private:
    friend class FQLayer;
    DialogShowcase() = default;

    static eng::Scene* sceneOpening(std::function<FQDialog*(DialogShowcase*)> open);
    void openDialog(float dt);

    std::function<FQDialog*(DialogShowcase*)> open_;
    std::string lastClosedBy_;
};
