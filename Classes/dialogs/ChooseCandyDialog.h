// The favourite-candy dialog of the bonus on the document "bn": the character falls away and the
// eight candies twinkle, one star each at random moments. A candy's button closes it with its
// name ("dl_candy%d").
#pragma once

#include <string>

#include "FQFramework.x9/dialog/FQDialog.h"

namespace eng {
class Node;
}

class ChooseCandyDialog : public FQDialog {
public:
    static constexpr int kCandies = 8;

    template <class T>
    static ChooseCandyDialog* initWithTarget(T* target, void (T::*handler)(const std::string&)) {
        return FQDialog::initWithTarget<ChooseCandyDialog>(target, handler);
    }

    void setupDialog() override;
    void setupBackground();
    // One star on `candy`; when it has faded the next one is started. `node` is the finished
    // star, or none for the first.
    void showStarLight(eng::Node* node, eng::Node* candy);
    void FQButtonClickedForUniqueName(const std::string& name) override;

private:
    friend class FQDialog;
    ChooseCandyDialog() = default;
};
