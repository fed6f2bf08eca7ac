/*
 * Feeds JSON text to the sheet and level parsers and checks both the parsed values and the log.
 * The fixture's helpers chain parseJson() with the document's parse() and return nothing if either
 * step fails. The tests show two grades of fault: a document with the wrong format, version or
 * syntax yields nothing, while a fault inside it costs one log line naming its place and the rest
 * is kept. Tests that go through several cases clear the log before each, since the line checks
 * depend on it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/EngineTest.h"
#include "leveldoc/JsonFile.h"
#include "leveldoc/LevelDescription.h"
#include "leveldoc/SheetDocument.h"

namespace {

class DocumentParsingTest : public rvtest::EngineTest {
protected:
    // The name passed along is not opened as a file; it is the prefix the log lines are expected
    // to carry.
    std::optional<lh::SheetDocument> sheet(const std::string& text) {
        auto json = lh::parseJson(text, "t.pshs");
        return json ? lh::SheetDocument::parse(*json, "t.pshs") : std::nullopt;
    }
    std::optional<lh::LevelDescription> level(const std::string& text) {
        auto json = lh::parseJson(text, "t.plhs");
        return json ? lh::LevelDescription::parse(*json, "t.plhs") : std::nullopt;
    }
};

// "gp" spells out its members, while "upperLayer" has a frame with nothing but its rectangle, to
// exercise the defaults. "glow" is a valid trim: 10 + 40 fits the source width of 60, and 5 + 30
// fits the height of 40.
const char* kSheet = R"({"format": "pshs", "version": 1, "sheets": {
  "gp": {"meta": {"image": "gpSheet.png", "size": {"w": 256, "h": 128}, "scale": 2},
         "frames": {
           "tile": {"frame": {"x": 2, "y": 2, "w": 60, "h": 60}, "rotated": false, "trimmed": false,
                    "spriteSourceSize": {"x": 0, "y": 0, "w": 60, "h": 60}, "sourceSize": {"w": 60, "h": 60}},
           "glow": {"frame": {"x": 64, "y": 2, "w": 40, "h": 30}, "rotated": false, "trimmed": true,
                    "spriteSourceSize": {"x": 10, "y": 5, "w": 40, "h": 30}, "sourceSize": {"w": 60, "h": 40}}},
         "animations": {"pulse": {"frames": ["tile", "glow", "tile"], "delay": 0.05, "loops": 0}},
         "properties": {"tile": {"kind": "candy", "colour": "3"}}},
  "upperLayer": {"meta": {"image": "upperSheet.png", "size": {"w": 64, "h": 64}, "scale": 2},
         "frames": {"star": {"frame": {"x": 0, "y": 0, "w": 64, "h": 64}}}}}})";

TEST_F(DocumentParsingTest, SheetDocumentHoldsSeveralSheets) {
    auto doc = sheet(kSheet);
    ASSERT_TRUE(doc);
    // Leaving out optional members, as "star" does, must not be logged as a fault.
    EXPECT_TRUE(log().lines().empty());
    const lh::Sheet* gp = doc->sheet("gp");
    ASSERT_NE(gp, nullptr);
    EXPECT_EQ(gp->image, "gpSheet.png");
    EXPECT_FLOAT_EQ(gp->scale, 2);
    ASSERT_NE(gp->picture("glow"), nullptr);
    EXPECT_TRUE(gp->picture("glow")->trimmed);
    EXPECT_EQ(gp->picture("glow")->spriteSourceSize, eng::Rect(10, 5, 40, 30));
    EXPECT_EQ(gp->picture("glow")->sourceSize, eng::Size(60, 40));
    ASSERT_NE(gp->animation("pulse"), nullptr);
    EXPECT_EQ(gp->animation("pulse")->frames.size(), 3u);
    EXPECT_EQ(gp->animation("pulse")->loops, 0);
    EXPECT_EQ(gp->propertiesOf("tile").at("colour"), "3");
    // A picture without properties gives an empty map, so callers needn't test for one first.
    EXPECT_TRUE(gp->propertiesOf("glow").empty());
    ASSERT_NE(doc->sheet("upperLayer"), nullptr);
    // "star" gives no sourceSize, so it takes the 64 by 64 size of its frame.
    EXPECT_EQ(doc->sheet("upperLayer")->picture("star")->sourceSize, eng::Size(64, 64));
    EXPECT_EQ(doc->sheet("none"), nullptr);
}

// One faulty ending for a sheet document, the log line it must cause, and whether the sound
// picture "tile" is expected to survive it.
struct SheetFault {
    const char* name;
    const char* text;
    const char* logged;
    bool tileKept;
};

TEST_F(DocumentParsingTest, SheetFaultsAreLoggedWithTheirPlaceAndTheRestIsKept) {
    // The text stops just after the "tile" object, with "frames", "gp", "sheets" and the top
    // object still open. An ending that starts with a comma adds another frame; one that starts
    // with a brace closes "frames" and adds a sibling member. Either way the ending has to supply
    // the remaining closing braces.
    const std::string head =
        R"({"format": "pshs", "version": 1, "sheets": {"gp": {"meta": {"image": "p.png", "size": {"w": 128, "h": 128}}, "frames": {"tile": {"frame": {"x": 0, "y": 0, "w": 10, "h": 10}})";
    // The numbers are picked to break one rule each. For the page, x 120 plus width 10 is 130,
    // past the page width of 128. For the trim, offset 5 plus width 10 is 15, past the source
    // width of 10.
    const SheetFault faults[] = {
        {"rotated", R"(, "bad": {"frame": {"x": 0, "y": 0, "w": 10, "h": 10}, "rotated": true}}}}})",
         "t.pshs: sheets.gp.frames.bad.rotated: rotated pictures are not supported", true},
        {"outside page", R"(, "bad": {"frame": {"x": 120, "y": 0, "w": 10, "h": 10}}}}}})",
         "t.pshs: sheets.gp.frames.bad.frame: rectangle lies outside the page", true},
        {"wrong type", R"(, "bad": {"frame": {"x": "0", "y": 0, "w": 10, "h": 10}}}}}})",
         "t.pshs: sheets.gp.frames.bad.frame: expected a rectangle", true},
        {"missing frame", R"(}, "animations": {"a": {"frames": ["tile", "ghost"]}}}}})",
         "t.pshs: sheets.gp.animations.a.frames: no picture \"ghost\" in sheet \"gp\"", true},
        {"bad delay", R"(}, "animations": {"a": {"frames": ["tile"], "delay": "fast"}}}}})",
         "t.pshs: sheets.gp.animations.a.delay: expected a number", true},
        {"property not a string", R"(}, "properties": {"tile": {"n": 3}}}}})",
         "t.pshs: sheets.gp.properties.tile: member \"n\": expected a string", true},
        {"bad trim",
         R"(, "bad": {"frame": {"x": 0, "y": 0, "w": 10, "h": 10}, "spriteSourceSize": {"x": 5, "y": 0, "w": 10, "h": 10}, "sourceSize": {"w": 10, "h": 10}}}}}})",
         "t.pshs: sheets.gp.frames.bad.spriteSourceSize: does not fit the frame and the source size", true},
    };
    for (const SheetFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        log().clear();
        auto doc = sheet(head + fault.text);
        ASSERT_TRUE(doc);
        // Exactly one line, so a fault must neither go unreported nor set off follow-up messages.
        EXPECT_EQ(log().lines().size(), 1u);
        EXPECT_TRUE(log().contains(fault.logged)) << (log().lines().empty() ? "" : log().lines()[0]);
        ASSERT_NE(doc->sheet("gp"), nullptr);
        EXPECT_EQ(doc->sheet("gp")->picture("tile") != nullptr, fault.tileKept);
    }
}

TEST_F(DocumentParsingTest, UnusableSheetDocumentsYieldNone) {
    // In order: a top value that isn't an object, the format of the other document kind, a version
    // other than 1, and text that breaks off in the middle.
    const std::pair<const char*, const char*> cases[] = {
        {"[1, 2]", "t.pshs: (top): expected an object"},
        {R"({"format": "plhs", "version": 1})", "t.pshs: format: expected \"pshs\""},
        {R"({"format": "pshs", "version": 2})", "t.pshs: version: expected 1"},
        {R"({"format": "pshs", "version": 1, "sheets": )", "t.pshs: not valid JSON"},
    };
    for (const auto& [text, logged] : cases) {
        log().clear();
        EXPECT_FALSE(sheet(text)) << text;
        EXPECT_TRUE(log().contains(logged)) << text;
    }
    // An oversized page is checked apart from the cases above because the document itself still
    // parses; only the sheet is dropped. Its width of 4096 is over the limit of 2048, while its
    // height of 64 is within it.
    log().clear();
    auto big = sheet(
        R"({"format": "pshs", "version": 1, "sheets": {"gp": {"meta": {"image": "p.png", "size": {"w": 4096, "h": 64}}}}})");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->sheet("gp"), nullptr);
    EXPECT_TRUE(log().contains("t.pshs: sheets.gp.meta.size: expected a page of 1 to 2048 pixels a side"));
}

TEST_F(DocumentParsingTest, DeepNestingIsRefusedWithoutCrashing) {
    // The brackets balance, so depth is the only thing wrong with this text. A parser that
    // recursed once per level without a limit could run out of stack at 100000 levels, so the
    // refusal has to come earlier.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(lh::parseJson(deep, "deep.plhs"));
    EXPECT_TRUE(log().contains("deep.plhs: not valid JSON"));
}

TEST_F(DocumentParsingTest, MissingFileIsOneLineNamingIt) {
    EXPECT_FALSE(lh::readJsonFile("nowhere.plhs"));
    // Comparing the whole list also proves that no second message, such as a JSON error for empty
    // text, follows the read failure.
    EXPECT_EQ(log().lines(), std::vector<std::string>{"nowhere.plhs: cannot read the file"});
}

// The children use different spellings on purpose: a position as an array and as an object, a
// scale as one number and as a pair. "bg" leaves out its document and "t1" its sheet as well, so
// that the derived values can be checked.
const char* kLevel = R"({"format": "plhs", "version": 1, "designSize": {"w": 320, "h": 480},
  "physics": {"gravity": [0, -5], "boundaries": {"x": 0, "y": 0, "w": 320, "h": 480}, "pointsPerMeter": 40},
  "layers": [{"uniqueName": "MAIN_LAYER", "children": [
     {"uniqueName": "bg", "sheet": "gp", "picture": "tile", "position": [160, 240], "scale": 2, "z": -1},
     {"uniqueName": "btn", "tag": 1, "document": "ui.pshs", "sheet": "ui", "picture": "play",
      "position": {"x": 10, "y": 20}, "anchor": [0, 1], "scale": [0.5, 2], "rotation": 45, "opacity": 128,
      "color": {"r": 255, "g": 0, "b": 10}, "visible": false, "className": "LHButton",
      "properties": {"DownEffect": "1"}, "body": {"type": "dynamic", "shape": "circle", "density": 2},
      "path": {"name": "loop", "duration": 3, "loop": true}},
     {"type": "batch", "uniqueName": "tiles", "sheet": "gp", "children": [
        {"uniqueName": "t1", "picture": "tile", "tag": 14}]},
     {"type": "layer", "uniqueName": "HUD", "children": []}]}],
  "paths": {"loop": {"points": [[0, 0], [100, 0], [100, 100]], "closed": true}}})";

TEST_F(DocumentParsingTest, LevelDocumentReadsEveryMember) {
    auto doc = level(kLevel);
    ASSERT_TRUE(doc);
    // The streamed message is evaluated only when the expectation fails, which means there is at
    // least one line, so index 0 exists.
    EXPECT_TRUE(log().lines().empty()) << log().lines()[0];
    EXPECT_EQ(doc->physics.gravity, eng::Vec2(0, -5));
    EXPECT_FLOAT_EQ(doc->physics.pointsPerMeter, 40);
    ASSERT_TRUE(doc->physics.boundaries);
    ASSERT_EQ(doc->layers.size(), 1u);
    const auto& main = doc->layers[0];
    EXPECT_EQ(main.kind, lh::NodeDescription::Kind::Layer);
    ASSERT_EQ(main.children.size(), 4u);
    const auto& bg = main.children[0];
    // Without a "document" member the name is built from the sheet: "gp" becomes "gp.pshs". The
    // button below names its document itself and keeps that.
    EXPECT_EQ(bg.document, "gp.pshs");
    // A single number scales both axes, so 2 is read as (2, 2).
    EXPECT_EQ(bg.scale, eng::Vec2(2, 2));
    // "bg" gives no anchor, so this is the default, the middle of the picture.
    EXPECT_EQ(bg.anchor, eng::Vec2(0.5f, 0.5f));
    const auto& btn = main.children[1];
    EXPECT_EQ(btn.tag, 1);
    EXPECT_EQ(btn.document, "ui.pshs");
    EXPECT_EQ(btn.position, eng::Vec2(10, 20));
    EXPECT_EQ(btn.anchor, eng::Vec2(0, 1));
    EXPECT_EQ(btn.scale, eng::Vec2(0.5f, 2));
    EXPECT_EQ(btn.opacity, 128);
    EXPECT_EQ(btn.color, (eng::Color3B{255, 0, 10}));
    EXPECT_FALSE(btn.visible);
    EXPECT_EQ(btn.properties.at("DownEffect"), "1");
    ASSERT_TRUE(btn.body);
    EXPECT_EQ(btn.body->type, lh::BodyDescription::Type::Dynamic);
    EXPECT_EQ(btn.body->shape, lh::BodyDescription::Shape::Circle);
    ASSERT_TRUE(btn.path);
    EXPECT_TRUE(btn.path->loop);
    const auto& batch = main.children[2];
    EXPECT_EQ(batch.kind, lh::NodeDescription::Kind::Batch);
    ASSERT_EQ(batch.children.size(), 1u);
    // The tile names only its picture; the sheet comes from the enclosing batch, and the document
    // name then follows from that sheet.
    EXPECT_EQ(batch.children[0].sheet, "gp");
    EXPECT_EQ(batch.children[0].document, "gp.pshs");
    EXPECT_EQ(main.children[3].kind, lh::NodeDescription::Kind::Layer);
    ASSERT_EQ(doc->paths.count("loop"), 1u);
    EXPECT_TRUE(doc->paths.at("loop").closed);
    // A closed path keeps just the points listed; the first one isn't repeated at the end.
    EXPECT_EQ(doc->paths.at("loop").points.size(), 3u);
}

TEST_F(DocumentParsingTest, LevelFaultsAreLoggedWithTheirPlace) {
    // Each entry is the text of one child. Those without a "type" are read as sprites, which is
    // why the third complains about what a sprite needs. The last is a bare number, so its place
    // ends at the child itself with no member name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"uniqueName": "a", "sheet": "gp", "picture": "p", "position": [1]})",
         "t.plhs: layers[0].children[0].position: expected a point [x, y]"},
        {R"({"uniqueName": "a", "sheet": "gp", "picture": "p", "tag": "one"})",
         "t.plhs: layers[0].children[0].tag: expected a whole number"},
        {R"({"uniqueName": "a", "sheet": "gp"})",
         "t.plhs: layers[0].children[0].picture: a sprite needs a sheet"},
        {R"({"uniqueName": "a", "type": "circle", "sheet": "gp", "picture": "p"})",
         "t.plhs: layers[0].children[0].type: expected \"sprite\", \"batch\" or \"layer\""},
        {R"({"uniqueName": "a", "sheet": "gp", "picture": "p", "body": {"shape": "star"}})",
         "t.plhs: layers[0].children[0].body.shape: expected \"box\" or \"circle\""},
        {R"({"uniqueName": "a", "sheet": "gp", "picture": "p", "visible": "yes"})",
         "t.plhs: layers[0].children[0].visible: expected true or false"},
        {R"(7)", "t.plhs: layers[0].children[0]: expected an object"},
    };
    for (const auto& [child, logged] : cases) {
        log().clear();
        // The faulty child always goes first, which is why the expected places say children[0],
        // and a sound sibling follows it to show that reading goes on.
        const std::string text =
            std::string(R"({"format": "plhs", "version": 1, "layers": [{"uniqueName": "L", "children": [)") +
            child + R"(, {"uniqueName": "ok", "sheet": "gp", "picture": "p"}]}]})";
        auto doc = level(text);
        ASSERT_TRUE(doc) << child;
        EXPECT_EQ(log().lines().size(), 1u) << child;
        EXPECT_TRUE(log().contains(logged))
            << child << " logged " << (log().lines().empty() ? "" : log().lines()[0]);
        // Taking the last child leaves open whether the faulty one was kept or dropped; only the
        // sibling after it is required.
        EXPECT_EQ(doc->layers[0].children.back().uniqueName, "ok");
    }
}

TEST_F(DocumentParsingTest, DuplicateNamesAndShortPathsAreReported) {
    // Both faults sit in one document, so the checks below look for each message instead of
    // counting lines.
    auto doc = level(R"({"format": "plhs", "version": 1, "layers": [{"uniqueName": "L", "children": [
        {"uniqueName": "a", "sheet": "gp", "picture": "p"}, {"uniqueName": "a", "sheet": "gp", "picture": "q"}]}],
        "paths": {"p": {"points": [[0, 0]]}}})");
    ASSERT_TRUE(doc);
    // The report points at the second use, index 1, since the name is still free when the first is
    // read.
    EXPECT_TRUE(log().contains("t.plhs: layers[0].children[1].uniqueName: \"a\" is used twice"));
    EXPECT_TRUE(log().contains("t.plhs: paths.p.points: a path needs at least two points"));
    // A path with a single point is dropped, not kept as a stub, so lookups by its name find
    // nothing.
    EXPECT_TRUE(doc->paths.empty());
}

} // namespace
