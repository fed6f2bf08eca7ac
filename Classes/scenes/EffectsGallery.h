// Every effect of the framework, each started by a tap on its cell, over a marquee of bulbs that
// runs its random patterns; the cell "Bulbs" plays the patterns one by one by number.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "FQFramework.x9/layer/FQLayer.h"
#include "engine/Geometry.h"
#include "engine/Scene.h"

namespace eng {
class LabelBMFont;
class LabelTTF;
} // namespace eng

class FQLightBulbs;

class EffectsGallery : public FQLayer {
public:
    static constexpr const char* kDocument = "effects";
    // The document's top row of bulbs; the bottom row follows on.
    static constexpr int kBulbsPerRow = 13;
    static constexpr int kColumns = 4;
    static constexpr float kCellWidth = 76;
    static constexpr float kCellHeight = 28;
    static constexpr float kCellGap = 2;
    static constexpr float kGridLeft = 6;
    static constexpr float kGridTop = 232;

    static eng::Scene* scene();
    bool init() override;

    struct Entry {
        std::string name;
        std::function<void()> start;
    };
    const std::vector<Entry>& entries() const { return entries_; }
    // The centre of an entry's cell, on the screen.
    static eng::Vec2 cellCentre(int index);
    // Starts the entry under `point`; false when there is none.
    bool startAt(eng::Vec2 point);

    bool onTouchBegan(eng::Touch* touch) override;

    FQLightBulbs* bulbs() const { return bulbs_; }
    const std::string& status() const;

private:
    friend class FQLayer;
    EffectsGallery() = default;
    void addEntries();
    void addCells();
    void say(const std::string& text);
    void calledBack();

    std::vector<Entry> entries_;
    FQLightBulbs* bulbs_ = nullptr;        // a child
    eng::LabelBMFont* title_ = nullptr;    // a child
    eng::LabelTTF* statusLabel_ = nullptr; // a child
    int nextPattern_ = 1;
};
