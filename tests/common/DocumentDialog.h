// A dialog that loads the document named in `document` (a path without ".plhs"), so tests and
// benchmarks can open dialogs of documents they write.
#pragma once

#include <string>

#include "FQFramework.x9/dialog/FQDialog.h"

namespace rvtest {

class DocumentDialog : public FQDialog {
public:
    static std::string document;
    void setupDialog() override;
};

} // namespace rvtest
