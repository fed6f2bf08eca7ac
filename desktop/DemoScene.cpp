/*
 * Builds a layer of sprites, labels and effects, then animates it from a single clock. init()
 * places what stays put and fills the lists of moving sprites; update() works out each position
 * afresh from time_, so no error builds up from frame to frame. Art that fails to load is left
 * out, and update() tests the single pointers before it uses them. The sprite pointers kept here
 * are plain ones to nodes added to the scene tree, so those nodes must stay in it as long as
 * update() runs.
 */
#include "DemoScene.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/ClippingRectNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "leveldoc/LevelLoader.h"

namespace {
constexpr int kCandyColours = 8;
constexpr float kOrbitRadius = 70;
constexpr float kStripWidth = 240;
constexpr float kStripStep = 40;

// Colours count from 1, so candy(3) asks for "gp_candy3_100". Callers test the result for null
// before using it.
eng::Sprite* candy(int colour) {
    char name[32];
    std::snprintf(name, sizeof name, "gp_candy%d_100", colour);
    return lh::LevelLoader::createSpriteFromSheet(name, "gp", "gp.pshs");
}
} // namespace

eng::Scene* DemoScene::scene() {
    auto* scene = eng::Scene::create();
    auto* layer = eng::createAutoreleased(new DemoScene, [](DemoScene* d) { return d->init(); });
    if (layer) scene->addChild(layer);
    return scene;
}

bool DemoScene::init() {
    if (!Layer::init()) return false;
    const eng::Size window = eng::Director::getInstance()->winSize();
    // Set before the add methods run, since they place their nodes around it.
    centre_ = {window.width / 2, window.height / 2};
    addBackground();
    addOrbit();
    addLabels();
    addClippedStrip();
    addEffects();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    setAccelerometerEnabled(true);
    scheduleUpdate();
    return true;
}

void DemoScene::addBackground() {
    const eng::Size window = eng::Director::getInstance()->winSize();
    background_ = eng::Sprite::create("gp_bg1.png");
    if (background_) {
        // The larger ratio covers the window both ways: a 160 x 160 picture in a 320 x 480 window
        // has ratios 2 and 3, so it is scaled by 3.3. The extra tenth leaves 16 points on each
        // side of a 320-point width, against a shift of 15 per unit of tilt in update().
        background_->setPosition(centre_);
        // Slightly larger than the window so tilting never shows an edge.
        background_->setScale(1.1f * std::max(window.width / background_->contentSize().width,
                                              window.height / background_->contentSize().height));
        addChild(background_, -10);
    } else {
        addChild(eng::LayerColor::create({40, 20, 60, 255}), -10);
    }
}

void DemoScene::addOrbit() {
    for (int colour = 1; colour <= kCandyColours; ++colour) {
        if (eng::Sprite* s = candy(colour)) {
            s->setScale(0.6f);
            addChild(s, 5);
            // Only candies that loaded are listed; update() divides the circle by the list's size,
            // so the ring stays evenly spaced if one is absent.
            orbit_.push_back(s);
        }
    }
}

void DemoScene::addLabels() {
    const eng::Size window = eng::Director::getInstance()->winSize();
    if (auto* title = eng::LabelTTF::create("Rivavede 3", "Comfortaa-Bold.ttf", 30)) {
        title->setFontFillColor({255, 240, 200});
        title->enableShadow({1, -1}, 1, 2);
        title->setPosition(window.width / 2, window.height - 40);
        addChild(title, 10);
    }
    if (auto* caption = eng::LabelTTF::create("engine demo: tap anywhere", "Comfortaa-Bold.ttf", 12, {300, 0},
                                              eng::TextAlignment::Center)) {
        caption->setPosition(window.width / 2, window.height - 70);
        addChild(caption, 10);
    }
    score_ = eng::LabelBMFont::create("0", "white.fnt", 0, eng::TextAlignment::Center);
    if (score_) {
        score_->setPosition(centre_);
        score_->setScale(0.6f);
        score_->setColor({255, 200, 80});
        addChild(score_, 10);
    }
}

void DemoScene::addClippedStrip() {
    auto* window = eng::ClippingRectNode::create(eng::Rect(0, 0, kStripWidth, 44));
    // The strip's candies are children of this clipping node and move in its coordinates, where 0
    // to 240 is the visible width. The frame is a separate node at the same position, because it
    // reaches 4 points outside the clip on every side and would be cut off inside it.
    window->setPosition(centre_.x - kStripWidth / 2, 60);
    auto* frame = eng::DrawNode::create();
    const eng::Vec2 corners[] = {{-4, -4}, {kStripWidth + 4, -4}, {kStripWidth + 4, 48}, {-4, 48}};
    frame->drawPolygon(corners, {0, 0, 0, 0.45f}, 2, {1, 1, 1, 0.8f});
    frame->setPosition(window->position());
    addChild(frame, 4);
    // One candy more than fits, so the strip scrolls in from beyond its right edge.
    for (int i = 0; i * kStripStep < kStripWidth + kStripStep * 2; ++i) {
        // The bound is 240 + 80 = 320, so i runs from 0 to 7. Eight candies, 40 points apart, make
        // the 320-point span that update() wraps around.
        if (eng::Sprite* s = candy(1 + i % kCandyColours)) {
            s->setScale(0.75f);
            window->addChild(s);
            strip_.push_back(s);
        }
    }
    addChild(window, 5);
}

void DemoScene::addEffects() {
    const eng::Size window = eng::Director::getInstance()->winSize();
    if (auto* stars = eng::ParticleSystem::create("floatingStars.plist")) {
        stars->setPosition(window.width / 2, window.height - 90);
        addChild(stars, 2);
    }
    if (eng::Sprite* star = eng::Sprite::create("mm_whiteStar.png")) {
        pie_ = eng::ProgressTimer::create(star);
        pie_->setPosition(window.width - 40, window.height - 110);
        pie_->setColor({255, 230, 90});
        addChild(pie_, 10);
    }
}

void DemoScene::update(float dt) {
    time_ += dt;
    const float turn = 2 * std::numbers::pi_v<float>;
    for (std::size_t i = 0; i < orbit_.size(); ++i) {
        // The whole ring turns at 0.6 radians a second, about 10.5 seconds a lap, with eight
        // candies 45 degrees apart. The radius swings between 58 and 82, each candy one radian out
        // of phase with the next.
        const float angle = time_ * 0.6f + turn * static_cast<float>(i) / static_cast<float>(orbit_.size());
        const float radius = kOrbitRadius + 12 * std::sin(time_ * 2 + static_cast<float>(i));
        orbit_[i]->setPosition(centre_ + eng::Vec2(std::cos(angle), std::sin(angle)) * radius);
        orbit_[i]->setRotation(time_ * 90 + 45 * static_cast<float>(i));
    }
    const float span = kStripStep * static_cast<float>(strip_.size());
    for (std::size_t i = 0; i < strip_.size(); ++i) {
        // fmod keeps the sign of its first argument, so a negative result is moved up by one span.
        // With eight candies, the first one after one second gives -47, then 273, and is placed at
        // 233. Centres thus run from -40 to 280, and the jump from one end to the other happens 40
        // points outside the visible 0 to 240.
        const float x = std::fmod(kStripStep * static_cast<float>(i) - time_ * 47, span);
        strip_[i]->setPosition((x < 0 ? x + span : x) - kStripStep, 22);
    }
    if (score_) score_->setString(std::to_string(static_cast<int>(time_ * 100)));
    // A full round takes 2.5 seconds; at 3 seconds, 120 wraps to 20 percent.
    if (pie_) pie_->setPercentage(std::fmod(time_ * 40, 100.0f));
    if (background_) background_->setPosition(centre_ - tilt_ * 15);
}

bool DemoScene::onTouchBegan(eng::Touch* touch) {
    eng::log("DemoScene: tap at (%.0f, %.0f)", touch->location().x, touch->location().y);
    if (auto* burst = eng::ParticleSystem::create("explosingYellowStarsInRoundSmall.plist")) {
        // Each tap adds a burst of its own, so it has to end and remove itself, or the layer would
        // gain a node with every tap.
        burst->setPosition(touch->location());
        burst->setDuration(0.3f);
        burst->setAutoRemoveOnFinish(true);
        addChild(burst, 20);
    }
    return true;
}

void DemoScene::keyBackClicked() {
    eng::Director::getInstance()->end();
}

void DemoScene::didAccelerate(const eng::Acceleration& reading) {
    // Only stored here; the next update() shifts the background against it. It stays zero, with
    // the background centred, until a reading arrives.
    tilt_ = {static_cast<float>(reading.x), static_cast<float>(reading.y)};
}
