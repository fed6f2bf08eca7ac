// A level document ("<name>.plhs") as read from its JSON: layers holding sprites, batches and
// further layers; paths; the physics settings. Nothing here touches the engine.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "leveldoc/PropertyRecord.h"

namespace lh {

struct BodyDescription {
    enum class Type { Static, Kinematic, Dynamic };
    enum class Shape { Box, Circle };
    Type type = Type::Static;
    Shape shape = Shape::Box;
    float density = 1;
    float friction = 0.2f;
    float restitution = 0;
    bool sensor = false;
    bool fixedRotation = false;
};

// A sprite that moves along one of the document's paths.
struct PathFollowDescription {
    std::string path;
    float duration = 1;
    bool loop = false;
    bool startAtLaunch = true;
};

struct NodeDescription {
    enum class Kind { Sprite, Batch, Layer };
    Kind kind = Kind::Sprite;
    // "<file>: <path>", for messages about this node.
    std::string where;
    std::string uniqueName;
    int tag = 0;
    // Sheet document file, sheet and picture; a batch names only the first two, and its
    // sprites take them from the batch.
    std::string document;
    std::string sheet;
    std::string picture;
    eng::Vec2 position;
    eng::Vec2 anchor{0.5f, 0.5f};
    eng::Vec2 scale{1, 1};
    float rotation = 0;
    uint8_t opacity = 255;
    eng::Color3B color = eng::colors::white;
    bool visible = true;
    int z = 0;
    std::string className;
    PropertyDictionary properties;
    std::optional<BodyDescription> body;
    std::optional<PathFollowDescription> path;
    std::vector<NodeDescription> children;
};

struct PathDescription {
    std::vector<eng::Vec2> points;
    bool closed = false;
};

struct PhysicsDescription {
    eng::Vec2 gravity;
    std::optional<eng::Rect> boundaries;
    float pointsPerMeter = 32;
};

struct LevelDescription {
    std::string fileName;
    // The screen the document was laid out for; art is stretched from it unless stretching is off.
    eng::Size designSize{320, 480};
    PhysicsDescription physics;
    std::vector<NodeDescription> layers;
    std::map<std::string, PathDescription> paths;

    // Faults are logged with the file and the place and the rest is kept; none only when the
    // document as a whole is unusable (not an object, wrong format or version).
    static std::optional<LevelDescription> parse(const Json::Value& root, const std::string& fileName);
};

} // namespace lh
