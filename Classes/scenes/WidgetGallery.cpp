/*
 * Builds one screen from a level document and wires its widgets to each other through callbacks.
 * Setup loads the document, shifts the layout, then sets starting values. After that, widget
 * events arrive by name and are passed on to other widgets, which are looked up afresh through
 * find each time. The running score is kept in the layer, and the dialog pointer doubles as the
 * flag that one is open.
 */
#include "scenes/WidgetGallery.h"

#include "FQFramework.x9/table/FQTableView.h"
#include "FQFramework.x9/ui/FQButton.h"
#include "FQFramework.x9/ui/FQItemCounter.h"
#include "FQFramework.x9/ui/FQProgressBar.h"
#include "FQFramework.x9/ui/FQProgressMeter.h"
#include "FQFramework.x9/ui/FQProgressRadial.h"
#include "FQFramework.x9/ui/FQProgressTimer.h"
#include "FQFramework.x9/ui/FQScoreCounter.h"
#include "FQFramework.x9/ui/FQSlideBar.h"
#include "engine/Log.h"
#include "scenes/GalleryCandyCells.h"
#include "scenes/WidgetGalleryDialog.h"

namespace {

constexpr long kStartScore = 1234;
constexpr float kStartSeconds = 45;
constexpr long kPointsPerCandy = 100;
constexpr int kDialogZOrder = 100;

} // namespace

// If the layer can't be created, the caller still gets a scene, just an empty one.
eng::Scene* WidgetGallery::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (WidgetGallery* layer = FQLayer::create<WidgetGallery>()) scene->addChild(layer);
    return scene;
}

// Gives null when the loader isn't there, the name is unknown or the sprite is of another class,
// so callers must test the result before use.
template <class W> W* WidgetGallery::find(const char* name) const {
    W* widget = loader ? dynamic_cast<W*>(loader->spriteWithUniqueName(name)) : nullptr;
    if (!widget) eng::logWarning("WidgetGallery: no widget %s in the document \"%s\"", name, kDocument);
    return widget;
}

// Sprites must be loaded before the lift and before any find, so the four steps come first.
bool WidgetGallery::init() {
    if (!FQLayer::init()) return false;
    lhStep1LoadLevel(kDocument);
    lhStep2RegisterCustomSpriteClass();
    lhStep3LoadObjects();
    lhStep4SetupCollisionsAndEvents();
    liftForTallScreens();
    if (auto* button = find<FQButton>("gal_btnDisabled")) button->setEnabled(false);
    score_ = kStartScore;
    if (auto* score = find<FQScoreCounter>("gal_score")) score->setValue(score_);
    if (auto* timer = find<FQProgressTimer>("gal_timer")) timer->setValue(kStartSeconds);
    if (auto* table = find<FQTableView>("gal_table")) {
        table->setDataSource(GalleryCandyCells::create());
        table->reloadData();
    }
    return true;
}

void WidgetGallery::liftForTallScreens() {
    // The whole screen moves up, so the 480-point layout sits in the middle of a tall one.
    std::vector<std::string> names;
    // The move works on a list of names, so sprites without one are left out of it.
    for (const auto& sprite : loader->allSprites())
        if (!sprite->uniqueName().empty()) names.push_back(sprite->uniqueName());
    moveLHSpritesVerticalForAspectSixteenNine(names, 1);
    // A slide bar takes its clip where it was placed.
    for (const char* name : {"gal_music", "gal_sound"})
        if (auto* bar = find<FQSlideBar>(name)) bar->calculateClipRegion();
}

void WidgetGallery::onEnter() {
    FQLayer::onEnter();
    gameWillResume();
}

// Mirrors onEnter: there the base class goes first, here it goes last.
void WidgetGallery::onExit() {
    gameWillPause();
    FQLayer::onExit();
}

void WidgetGallery::FQButtonClickedForUniqueName(const std::string& name) {
    if (name == "gal_btnDialog") openDialog();
}

// The switch's name is ignored, so whichever switch changed last decides the button's state.
void WidgetGallery::FQSwitchButtonValueChanged(bool status, const std::string&) {
    if (auto* button = find<FQButton>("gal_btnDisabled")) button->setEnabled(status);
}

void WidgetGallery::FQSlideBarValueChanged(float value, const std::string& name) {
    // Any name other than gal_music drives the second bar and pie; the meter follows gal_music
    // alone.
    const bool music = name == "gal_music";
    if (auto* bar = find<FQProgressBar>(music ? "gal_bar30" : "gal_bar80")) bar->setValue(value);
    if (auto* pie = find<FQProgressRadial>(music ? "gal_radial25" : "gal_radial75")) pie->setValue(value);
    if (!music) return;
    if (auto* meter = find<FQProgressMeter>("gal_meter")) meter->setValue(value);
}

void WidgetGallery::FQTableViewButton(const std::string&, int index, const std::string&, const std::string&) {
    score_ += kPointsPerCandy;
    if (auto* score = find<FQScoreCounter>("gal_score")) score->setValue(score_);
    // The remainder keeps the count between 0 and the maximum: with a maximum of 5, index 5 shows
    // 5, and index 7 shows 1.
    if (auto* items = find<FQItemCounter>("gal_items")) items->setValue(index % (items->maxValue() + 1));
}

void WidgetGallery::openDialog() {
    // A second click while a dialog is open does nothing; dialogClosed must clear the pointer
    // before another can open.
    if (dialog_) return;
    dialog_ = FQDialog::initWithTarget<WidgetGalleryDialog>(this, &WidgetGallery::dialogClosed);
    if (!dialog_) return;
    addChild(dialog_, kDialogZOrder);
    dialog_->playStyleIn(FQDialogStyleInScale);
}

void WidgetGallery::dialogClosed(const std::string&) {
    dialog_ = nullptr;
}
