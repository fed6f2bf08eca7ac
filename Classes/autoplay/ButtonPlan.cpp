#include "autoplay/ButtonPlan.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#include <utility>
#include <vector>

#include "FQFramework.x9/ui/FQButton.h"
#include "autoplay/LevelWatch.h"
#include "board/GameBoard.h"
#include "board/TileClass.h"
#include "core/BoardTypes.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "player/Player.h"
#include "scenes/LevelSelectorScene.h"
#include "scenes/StageSelectorScene.h"

namespace {

// Depth first; stops at the first node `visit` accepts. A hidden node's subtree is skipped, as
// nothing in it can be tapped.
template <class Visit> const eng::Node* find(const eng::Node& node, const Visit& visit) {
    if (!node.isVisible()) return nullptr;
    if (visit(node)) return &node;
    for (const eng::Node* child : node.children())
        if (const eng::Node* found = find(*child, visit)) return found;
    return nullptr;
}

// The bot looks at every node of the scene each frame, where a dynamic_cast costs more than the
// rest of the frame; whether it succeeds depends only on the node's type, so it is asked once a type.
const lh::LevelSprite* asLevelSprite(const eng::Node& node) {
    static std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* type = &typeid(node);
    auto entry = std::find_if(known.begin(), known.end(), [type](const auto& k) { return k.first == type; });
    if (entry == known.end())
        entry = known.insert(known.end(), {type, dynamic_cast<const lh::LevelSprite*>(&node) != nullptr});
    return entry->second ? static_cast<const lh::LevelSprite*>(&node) : nullptr;
}

// Looks at the scene's direct children only, not deeper.
template <class T> bool holds(eng::Scene* scene) {
    for (const eng::Node* child : scene->children())
        if (dynamic_cast<const T*>(child)) return true;
    return false;
}

// The colour most tiles of the board have, for the most candies to blow up in the bonus.
int favouriteColour(eng::Scene* scene) {
    // Without a board the counts stay 0 and colour 1 is returned. On a tie the lower colour wins,
    // as only a higher count replaces it.
    const GameBoard* board = LevelWatch::boardOf(scene);
    std::array<int, Player::kCandyColors + 1> counts{};
    if (board && board->boardGrid)
        for (int x = 0; x < board->cols; ++x)
            for (int y = 0; y < board->rows; ++y)
                if (const TileClass* tile = board->boardGrid->getBlockAtXY(x, y);
                    tile && tile->colour >= 1 && tile->colour <= Player::kCandyColors)
                    ++counts[static_cast<std::size_t>(tile->colour)];
    int best = 1;
    for (int colour = 2; colour <= Player::kCandyColors; ++colour)
        if (counts[static_cast<std::size_t>(colour)] > counts[static_cast<std::size_t>(best)]) best = colour;
    return best;
}

} // namespace

// A node counts as hidden if it or a node above it is invisible. The point is the centre of its
// content in world space, and none is given when that lies off the screen.
std::optional<eng::Vec2> ButtonPlan::tapPoint(const eng::Node& node) {
    for (const eng::Node* up = &node; up; up = up->parent())
        if (!up->isVisible()) return std::nullopt;
    const eng::Size size = node.contentSize();
    const eng::Vec2 at = node.convertToWorldSpace({size.width / 2, size.height / 2});
    const eng::Size screen = eng::Director::getInstance()->winSize();
    if (at.x < 0 || at.y < 0 || at.x > screen.width || at.y > screen.height) return std::nullopt;
    return at;
}

std::optional<ButtonPlan::Tap> ButtonPlan::firstButton(eng::Scene* scene,
                                                       const std::array<std::string, kButtons>& names) {
    // One walk for all names: the first usable node of each, and of those the earliest name wins.
    std::size_t best = names.size();
    eng::Vec2 bestAt;
    find(*scene, [&](const eng::Node& node) {
        const lh::LevelSprite* sprite = asLevelSprite(node);
        if (!sprite) return false;
        const auto name =
            std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(best), sprite->uniqueName());
        if (name == names.begin() + static_cast<std::ptrdiff_t>(best)) return false;
        const auto* fq = dynamic_cast<const FQButton*>(sprite);
        if (!fq || !fq->isEnabled() || !fq->isLive() || fq->isPressed()) return false;
        const auto at = tapPoint(node);
        if (!at) return false;
        best = static_cast<std::size_t>(name - names.begin());
        bestAt = *at;
        return best == 0;
    });
    if (best == names.size()) return std::nullopt;
    return Tap{names[best], bestAt};
}

std::optional<ButtonPlan::Tap> ButtonPlan::next(eng::Scene* scene) const {
    if (!scene || FQButton::buttonClickLock) return std::nullopt;
    const std::string candy = "dl_candy" + std::to_string(favouriteColour(scene));
    const std::string title = mode_ == GAME_MODE_CLASSIC ? "mm_btnClassic" : "mm_btnPlay";
    if (auto tap = firstButton(scene, {"lr_btnPlay", "go_btnOk", "sa_btnNext", candy, title})) return tap;

    // The selectors' cells are plain sprites named by their number: the stage of the next level,
    // or the newest one open; its next level, or else the first one without three stars.
    const Player* player = Player::sharedPlayer();
    const int level = static_cast<int>(player->puzzleMaxLevel) + 1;
    const bool stages = holds<StageSelectorScene>(scene);
    if (!stages && !holds<LevelSelectorScene>(scene)) return std::nullopt;
    std::optional<Tap> best;
    int bestValue = 0;
    find(*scene, [&](const eng::Node& node) {
        const lh::LevelSprite* sprite = asLevelSprite(node);
        const std::string name = sprite ? sprite->uniqueName() : std::string();
        if (name.empty() || name.size() > 3 || name.find_first_not_of("0123456789") != std::string::npos)
            return false;
        if (!stages && name.size() != 3) return false;
        const int number = std::atoi(name.c_str());
        // Higher is better.
        const int value = stages            ? (number <= Player::stageOfLevel(level) ? number : 0)
                          : number == level ? 1 << 20
                          : player->readLevelStars(number) < 3 ? (1 << 19) - number
                                                               : 1;
        if (value <= bestValue) return false;
        if (const auto at = tapPoint(node)) {
            best = Tap{name, *at};
            bestValue = value;
        }
        return false;
    });
    return best;
}
