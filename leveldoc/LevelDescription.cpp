/*
 * Turns the JSON of a level into plain structs. Parsing first checks the format and version, then
 * reads settings, layers and paths; a bad value there is reported and replaced or left out instead
 * of ending the parse. Nodes are read recursively, with one set of names shared across the whole
 * document and a batch handing its sheet down to its sprites. The ranges enforced here matter
 * later, because the loader divides by the design size and the points per metre.
 */
#include "leveldoc/LevelDescription.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"
#include "leveldoc/DocumentReader.h"

namespace lh {

namespace {

// Clamping comes before the cast because converting an out-of-range float to uint8_t is undefined.
// 300 gives 255, -5 gives 0, and 127.9 loses its fraction to give 127.
uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

eng::Color3B readColor(const DocumentReader& in) {
    if (!in.has("color")) return eng::colors::white;
    const auto obj = in.object("color");
    if (!obj) return eng::colors::white;
    return {toByte(obj->number("r", 255)), toByte(obj->number("g", 255)), toByte(obj->number("b", 255))};
}

// An unknown type or shape is reported and the body stays static or a box, the defaults in
// BodyDescription.
std::optional<BodyDescription> readBody(const DocumentReader& node) {
    const auto in = node.object("body");
    if (!in) return std::nullopt;
    BodyDescription body;
    const std::string type = in->string("type", "static");
    if (type == "dynamic") {
        body.type = BodyDescription::Type::Dynamic;
    } else if (type == "kinematic") {
        body.type = BodyDescription::Type::Kinematic;
    } else if (type != "static") {
        in->report("type", "expected \"static\", \"kinematic\" or \"dynamic\"");
    }
    const std::string shape = in->string("shape", "box");
    if (shape == "circle") {
        body.shape = BodyDescription::Shape::Circle;
    } else if (shape != "box") {
        in->report("shape", "expected \"box\" or \"circle\"");
    }
    // Negative values become 0 without a message; an absent one takes the struct's default, such
    // as 0.2 for friction.
    body.density = std::max(0.0f, in->number("density", body.density));
    body.friction = std::max(0.0f, in->number("friction", body.friction));
    body.restitution = std::max(0.0f, in->number("restitution", body.restitution));
    body.sensor = in->flag("sensor", body.sensor);
    body.fixedRotation = in->flag("fixedRotation", body.fixedRotation);
    return body;
}

// Without a name there is nothing to follow, so the result is none; a bad duration is only
// replaced by one second and the rest is kept.
std::optional<PathFollowDescription> readPathFollow(const DocumentReader& node) {
    const auto in = node.object("path");
    if (!in) return std::nullopt;
    PathFollowDescription follow;
    follow.path = in->string("name");
    follow.duration = in->number("duration", follow.duration);
    follow.loop = in->flag("loop", follow.loop);
    follow.startAtLaunch = in->flag("start", follow.startAtLaunch);
    if (follow.path.empty()) {
        in->report("name", "missing path name");
        return std::nullopt;
    }
    if (follow.duration <= 0) {
        in->report("duration", "expected a positive number of seconds");
        follow.duration = 1;
    }
    return follow;
}

// Reads nodes depth first. It refers to the caller's set of names, which must outlive it and is
// what makes a repeated name noticeable across layers.
class NodeReader {
public:
    explicit NodeReader(std::set<std::string>& names) : names_(names) {}

    // `batch` is the enclosing batch or null, and supplies the sheet and document a child does not
    // name. `fallbackKind` applies when the type is absent or unknown.
    NodeDescription read(const DocumentReader& in, NodeDescription::Kind fallbackKind,
                         const NodeDescription* batch) {
        NodeDescription node;
        node.where = in.file() + ": " + in.path();
        node.kind = kindOf(in, fallbackKind);
        node.uniqueName = in.string("uniqueName");
        if (!node.uniqueName.empty() && !names_.insert(node.uniqueName).second)
            in.report("uniqueName", "\"" + node.uniqueName + "\" is used twice; the first keeps the name");
        node.tag = in.integer("tag", 0);
        node.sheet = in.string("sheet", batch ? batch->sheet : std::string());
        node.document = in.string("document", batch ? batch->document : std::string());
        // Runs after the batch's values are taken over, so a sprite in a batch keeps the batch's
        // document; elsewhere sheet "hero" alone gives "hero.pshs".
        if (node.document.empty() && !node.sheet.empty()) node.document = node.sheet + ".pshs";
        if (batch && (node.sheet != batch->sheet || node.document != batch->document))
            in.report("sheet", "a sprite in a batch must use the batch's sheet");
        node.picture = in.string("picture");
        node.position = in.point("position", node.position);
        node.anchor = in.point("anchor", node.anchor);
        node.scale = readScale(in);
        node.rotation = in.number("rotation", 0);
        node.opacity = toByte(in.number("opacity", 255));
        node.color = readColor(in);
        node.visible = in.flag("visible", true);
        node.z = in.integer("z", 0);
        node.className = in.string("className");
        node.properties = in.stringMap("properties");
        node.body = readBody(in);
        node.path = readPathFollow(in);
        if (node.kind == NodeDescription::Kind::Sprite && node.picture.empty())
            in.report("picture", "a sprite needs a sheet and a picture");
        if (node.kind == NodeDescription::Kind::Batch && node.sheet.empty())
            in.report("sheet", "a batch needs a sheet");
        if (node.kind != NodeDescription::Kind::Sprite && (node.body || node.path))
            in.report("body", "only sprites take bodies and paths");
        if (node.kind == NodeDescription::Kind::Sprite && in.has("children"))
            in.report("children", "a sprite holds no children");
        if (node.kind != NodeDescription::Kind::Sprite) {
            const bool inBatch = node.kind == NodeDescription::Kind::Batch;
            // The children read node.sheet and node.document through this pointer, so both must be
            // settled before the loop. Only a direct child of a batch gets it; a layer passes
            // null.
            for (const DocumentReader& child : in.objectList("children"))
                node.children.push_back(
                    read(child, NodeDescription::Kind::Sprite, inBatch ? &node : nullptr));
            // A child can name its own type, so batches and layers inside a batch are dropped only
            // after they were read. Names they took stay in the set.
            if (inBatch)
                std::erase_if(node.children, [](const NodeDescription& c) {
                    return c.kind != NodeDescription::Kind::Sprite;
                });
        }
        return node;
    }

private:
    static NodeDescription::Kind kindOf(const DocumentReader& in, NodeDescription::Kind fallback) {
        const std::string type = in.string("type");
        if (type == "sprite") return NodeDescription::Kind::Sprite;
        if (type == "batch") return NodeDescription::Kind::Batch;
        if (type == "layer") return NodeDescription::Kind::Layer;
        if (!type.empty()) in.report("type", "expected \"sprite\", \"batch\" or \"layer\"");
        return fallback;
    }

    // A plain number scales both axes: 2 gives (2, 2). Otherwise the value is read as a point,
    // with (1, 1) as fallback.
    static eng::Vec2 readScale(const DocumentReader& in) {
        if (!in.isNumber("scale")) return in.point("scale", {1, 1});
        const float uniform = in.number("scale", 1);
        return {uniform, uniform};
    }

    std::set<std::string>& names_;
};

} // namespace

std::optional<LevelDescription> LevelDescription::parse(const Json::Value& root,
                                                        const std::string& fileName) {
    if (!root.isObject()) {
        eng::logWarning("%s: (top): expected an object", fileName.c_str());
        return std::nullopt;
    }
    // The reader holds a reference to root, not a copy, so root must stay alive until parsing
    // ends.
    const DocumentReader in(root, fileName);
    if (in.string("format") != "plhs") {
        in.report("format", "expected \"plhs\"");
        return std::nullopt;
    }
    if (in.integer("version", 0) != 1) {
        in.report("version", "expected 1");
        return std::nullopt;
    }
    LevelDescription level;
    level.fileName = fileName;
    level.designSize = in.size("designSize", level.designSize);
    if (level.designSize.width <= 0 || level.designSize.height <= 0) {
        in.report("designSize", "expected a positive size");
        level.designSize = {320, 480};
    }
    if (const auto physics = in.object("physics")) {
        level.physics.gravity = physics->point("gravity", {});
        level.physics.boundaries = physics->rect("boundaries");
        level.physics.pointsPerMeter = physics->number("pointsPerMeter", level.physics.pointsPerMeter);
        if (level.physics.pointsPerMeter <= 0) {
            physics->report("pointsPerMeter", "expected a positive number");
            level.physics.pointsPerMeter = 32;
        }
    }
    std::set<std::string> names;
    NodeReader nodes(names);
    for (const DocumentReader& layer : in.objectList("layers"))
        level.layers.push_back(nodes.read(layer, NodeDescription::Kind::Layer, nullptr));
    for (const auto& [name, pathIn] : in.objectMembers("paths")) {
        PathDescription path;
        path.closed = pathIn.flag("closed", false);
        path.points = pathIn.pointList("points");
        // Counted after bad points were dropped: three listed points with two unreadable leave
        // one, and the path is omitted.
        if (path.points.size() < 2) {
            pathIn.report("points", "a path needs at least two points");
            continue;
        }
        level.paths.emplace(name, std::move(path));
    }
    return level;
}

} // namespace lh
