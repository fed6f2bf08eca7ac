/*
 * Turns the JSON of a sheet file into sheets of pictures, animations and picture properties, which
 * are then looked up by name. parse checks format and version and passes each sheet to readSheet,
 * which hands its frames to readPicture. An unusable page drops the sheet and a bad frame drops
 * only that picture, while lesser faults are reported and replaced by a default. Lookups return
 * pointers or references to stored data, so a result must not outlive the sheet or document it
 * came from.
 */
#include "leveldoc/SheetDocument.h"

#include "engine/Log.h"
#include "leveldoc/DocumentReader.h"

namespace lh {

namespace {

// Static because propertiesOf returns a reference, which must stay valid after the call.
const PropertyDictionary& emptyDictionary() {
    static const PropertyDictionary empty;
    return empty;
}

// Touching the far edge is allowed, an empty rectangle is not. A width of 64 at x 0 fits a page 64
// wide; at x 1 it ends at 65 and fails.
bool insidePage(const eng::Rect& r, eng::Size page) {
    return r.minX() >= 0 && r.minY() >= 0 && r.size.width > 0 && r.size.height > 0 &&
           r.maxX() <= page.width && r.maxY() <= page.height;
}

std::optional<SheetPicture> readPicture(const DocumentReader& in, eng::Size page) {
    SheetPicture picture;
    const auto frame = in.rect("frame");
    if (!frame) {
        // Only an absent key is reported here; a frame that is present but yields no rectangle is
        // dropped without a further message.
        if (!in.has("frame")) in.report("frame", "missing picture rectangle");
        return std::nullopt;
    }
    if (!insidePage(*frame, page)) {
        in.report("frame", "rectangle lies outside the page");
        return std::nullopt;
    }
    if (in.flag("rotated", false)) {
        in.report("rotated", "rotated pictures are not supported");
        return std::nullopt;
    }
    picture.frame = *frame;
    picture.trimmed = in.flag("trimmed", false);
    picture.sourceSize = in.size("sourceSize", frame->size);
    picture.spriteSourceSize =
        in.rect("spriteSourceSize").value_or(eng::Rect(0, 0, frame->size.width, frame->size.height));
    const eng::Rect& kept = picture.spriteSourceSize;
    // The kept part must match the frame's size and lie within the source size. A 40 by 30 frame
    // kept at (10, 20) of a 64 by 64 source ends at (50, 50) and fits; kept at (30, 20) it would
    // reach x 70, so the picture falls back to an untrimmed 40 by 30.
    if (kept.size.width != frame->size.width || kept.size.height != frame->size.height ||
        !insidePage(kept, picture.sourceSize)) {
        in.report("spriteSourceSize", "does not fit the frame and the source size");
        picture.sourceSize = frame->size;
        picture.spriteSourceSize = eng::Rect(0, 0, frame->size.width, frame->size.height);
        picture.trimmed = false;
    }
    return picture;
}

std::optional<Sheet> readSheet(const std::string& name, const DocumentReader& in) {
    Sheet sheet;
    sheet.name = name;
    const auto meta = in.object("meta");
    if (!meta) {
        in.report("meta", "missing");
        return std::nullopt;
    }
    sheet.image = meta->string("image");
    sheet.pageSize = meta->size("size", {});
    sheet.scale = meta->number("scale", 1);
    if (sheet.image.empty()) {
        meta->report("image", "missing page image");
        return std::nullopt;
    }
    if (sheet.pageSize.width <= 0 || sheet.pageSize.height <= 0 ||
        sheet.pageSize.width > SheetDocument::kPageLimit ||
        sheet.pageSize.height > SheetDocument::kPageLimit) {
        meta->report("size", "expected a page of 1 to 2048 pixels a side");
        return std::nullopt;
    }
    // Unlike a bad page size, a bad scale does not cost the sheet; it continues at 1.
    if (sheet.scale <= 0) {
        meta->report("scale", "expected a positive number");
        sheet.scale = 1;
    }
    for (const auto& [pictureName, pictureIn] : in.objectMembers("frames")) {
        if (auto picture = readPicture(pictureIn, sheet.pageSize))
            sheet.pictures.emplace(pictureName, *picture);
    }
    for (const auto& [animationName, animationIn] : in.objectMembers("animations")) {
        SheetAnimation animation;
        animation.delay = animationIn.number("delay", animation.delay);
        animation.loops = animationIn.integer("loops", animation.loops);
        for (const std::string& frame : animationIn.stringList("frames")) {
            // Needs the pictures loop to have run first. A picture that readPicture rejected is
            // missing here too, so its name is reported and left out of the animation.
            if (sheet.pictures.count(frame)) {
                animation.frames.push_back(frame);
            } else {
                animationIn.report("frames", "no picture \"" + frame + "\" in sheet \"" + name + "\"");
            }
        }
        if (animation.delay <= 0) {
            animationIn.report("delay", "expected a positive number");
            animation.delay = 0.1f;
        }
        if (animation.loops < 0) {
            animationIn.report("loops", "expected 0 (for ever) or more");
            animation.loops = 1;
        }
        // An animation left without frames is not stored, so Sheet::animation gives null for it
        // and a stored one has at least one frame.
        if (!animation.frames.empty()) sheet.animations.emplace(animationName, std::move(animation));
    }
    if (const auto properties = in.object("properties")) {
        // Names are not checked against the pictures, so properties may exist for a picture that
        // was dropped.
        for (const auto& entry : in.objectMembers("properties"))
            sheet.properties.emplace(entry.first, properties->stringMap(entry.first.c_str()));
    }
    return sheet;
}

} // namespace

const SheetPicture* Sheet::picture(const std::string& pictureName) const {
    auto it = pictures.find(pictureName);
    return it == pictures.end() ? nullptr : &it->second;
}

const SheetAnimation* Sheet::animation(const std::string& animationName) const {
    auto it = animations.find(animationName);
    return it == animations.end() ? nullptr : &it->second;
}

// An unknown picture and one without properties both give the empty dictionary; use picture() to
// tell them apart.
const PropertyDictionary& Sheet::propertiesOf(const std::string& pictureName) const {
    auto it = properties.find(pictureName);
    return it == properties.end() ? emptyDictionary() : it->second;
}

std::optional<SheetDocument> SheetDocument::parse(const Json::Value& root, const std::string& fileName) {
    if (!root.isObject()) {
        eng::logWarning("%s: (top): expected an object", fileName.c_str());
        return std::nullopt;
    }
    const DocumentReader in(root, fileName);
    if (in.string("format") != "pshs") {
        in.report("format", "expected \"pshs\"");
        return std::nullopt;
    }
    // A missing version reads as 0 and is refused like any other than 1.
    if (in.integer("version", 0) != 1) {
        in.report("version", "expected 1");
        return std::nullopt;
    }
    SheetDocument document;
    document.fileName_ = fileName;
    for (const auto& [name, sheetIn] : in.objectMembers("sheets")) {
        if (auto sheet = readSheet(name, sheetIn)) document.sheets_.emplace(name, std::move(*sheet));
    }
    // Reported but not a failure: the caller gets a document whose sheet() returns null for every
    // name.
    if (document.sheets_.empty()) in.report("sheets", "no usable sheet");
    return document;
}

const Sheet* SheetDocument::sheet(const std::string& name) const {
    auto it = sheets_.find(name);
    return it == sheets_.end() ? nullptr : &it->second;
}

} // namespace lh
