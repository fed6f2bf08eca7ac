// The parent of the sprites of one sheet; it keeps the sheet's page alive.
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Texture2D.h"
#include "leveldoc/DocumentObject.h"

namespace lh {

class LevelBatch : public eng::Node, public DocumentObject {
public:
    // None (logged) when the sheet or its page cannot be loaded.
    static LevelBatch* create(const NodeDescription& description);
    static LevelBatch* create(const std::string& sheet, const std::string& document);

    const std::string& sheetName() const { return sheet_; }
    const std::string& sheetDocument() const { return document_; }
    eng::Texture2D* texture() const { return texture_.get(); }

private:
    LevelBatch() = default;
    bool initWithDescription(const NodeDescription& description);

    std::string sheet_;
    std::string document_;
    eng::RefPtr<eng::Texture2D> texture_;
};

} // namespace lh
