// Every widget of the UI kit on one screen, a few states side by side, to look at and try: the
// slide bars drive the bars, pies and needle, the switches enable the grey button, the table's
// candies add to the score and the hearts, and the green button opens a dialog.
#pragma once

#include <string>
#include <vector>

#include "FQFramework.x9/layer/FQLayer.h"
#include "engine/Scene.h"

class WidgetGalleryDialog;

class WidgetGallery : public FQLayer {
public:
    static constexpr const char* kDocument = "gallery";
    static eng::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void FQButtonClickedForUniqueName(const std::string& name) override;
    void FQSwitchButtonValueChanged(bool status, const std::string& name) override;
    void FQSlideBarValueChanged(float value, const std::string& name) override;
    void FQTableViewButton(const std::string& sprite, int index, const std::string& cell,
                           const std::string& table) override;

    void openDialog();
    void dialogClosed(const std::string& button);
    // The open dialog, if any.
    WidgetGalleryDialog* dialog() const { return dialog_; }

private:
    friend class FQLayer;
    WidgetGallery() = default;
    // The document's sprite of that name as widget W; a missing one is logged and skipped.
    template <class W> W* find(const char* name) const;
    void liftForTallScreens();

    WidgetGalleryDialog* dialog_ = nullptr;
    long score_ = 0;
};
