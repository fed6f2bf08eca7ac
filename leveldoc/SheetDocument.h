// A sprite-sheet document ("<name>.pshs"): one or more sheets, each a page image with named
// pictures, frame animations and a property dictionary per picture.
#pragma once

#include <json/value.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "leveldoc/PropertyRecord.h"

namespace lh {

struct SheetPicture {
    // In page pixels, y down.
    eng::Rect frame;
    bool trimmed = false;
    // Where the kept pixels sit in the untrimmed picture, in pixels, y down.
    eng::Rect spriteSourceSize;
    eng::Size sourceSize;
};

struct SheetAnimation {
    std::vector<std::string> frames;
    float delay = 0.1f;
    // 0 repeats for ever.
    int loops = 1;
};

struct Sheet {
    std::string name;
    std::string image;
    eng::Size pageSize;
    // Page pixels per design point.
    float scale = 1;
    std::map<std::string, SheetPicture> pictures;
    std::map<std::string, SheetAnimation> animations;
    std::map<std::string, PropertyDictionary> properties;

    const SheetPicture* picture(const std::string& name) const;
    const SheetAnimation* animation(const std::string& name) const;
    // The picture's dictionary; empty when it has none.
    const PropertyDictionary& propertiesOf(const std::string& picture) const;
};

class SheetDocument {
public:
    static constexpr float kPageLimit = 2048;

    // Every fault is logged with the file and the place; what is sound is kept. None only when
    // the document as a whole is unusable (not an object, wrong format or version).
    static std::optional<SheetDocument> parse(const Json::Value& root, const std::string& fileName);

    const std::string& fileName() const { return fileName_; }
    const Sheet* sheet(const std::string& name) const;
    const std::map<std::string, Sheet>& sheets() const { return sheets_; }

private:
    std::string fileName_;
    std::map<std::string, Sheet> sheets_;
};

} // namespace lh
