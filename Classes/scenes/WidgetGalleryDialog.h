// The dialog the widget gallery opens: a panel with one button that closes it.
#pragma once

#include "FQFramework.x9/dialog/FQDialog.h"

class WidgetGalleryDialog : public FQDialog {
public:
    void setupDialog() override;
    void FQButtonClickedForUniqueName(const std::string& name) override;

protected:
    friend class FQDialog;
    WidgetGalleryDialog() = default;
};
