/*
 * Turns a level description into nodes under a layer given by the caller, together with their
 * Box2D bodies. After creation, addObjectsWithWorld does its work once: it adopts a world,
 * preloads the sheets, then walks the description tree, building containers before their children.
 * What it builds is recorded in lists and name maps that the lookups use. Placing objects,
 * collision handling and boundaries go through one check that ties the loader to a single world
 * until removeAllPhysics releases it. The stretch setting and the active world are shared by all
 * loaders.
 */
#include "leveldoc/LevelLoader.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Singletons.h"
#include "leveldoc/CustomClassRegistry.h"
#include "leveldoc/JsonFile.h"
#include "leveldoc/SheetLibrary.h"

namespace lh {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

// Every (file, sheet) the nodes draw from, so that their pages load together.
void collectSheets(const NodeDescription& node, std::set<std::pair<std::string, std::string>>& sheets) {
    if (!node.document.empty() && !node.sheet.empty()) sheets.emplace(node.document, node.sheet);
    for (const NodeDescription& child : node.children) collectSheets(child, sheets);
}

bool stretchArt = true;
b2World* active = nullptr;

void resetStatics() {
    stretchArt = true;
    active = nullptr;
}

// Null for a body without user data, such as the boundary frame. Non-zero user data on any body in
// the world must be a LevelSprite pointer, since the cast cannot check it.
LevelSprite* spriteOf(b2Body* body) {
    return reinterpret_cast<LevelSprite*>(body->GetUserData().pointer);
}

} // namespace

class LevelLoader::ContactListener : public b2ContactListener {
public:
    std::function<void(LevelSprite*, LevelSprite*)> handler;
    // Runs inside b2World::Step while the world is locked, so the handler must not create or
    // destroy bodies, which rules out removeSprite for a sprite with a body. Contacts with a body
    // that has no sprite are skipped.
    void BeginContact(b2Contact* contact) override {
        if (!handler) return;
        LevelSprite* a = spriteOf(contact->GetFixtureA()->GetBody());
        LevelSprite* b = spriteOf(contact->GetFixtureB()->GetBody());
        if (a && b) handler(a, b);
    }
};

// Gives a loader even when the file fails: its description is then empty apart from the file name,
// and loaded_ is false.
LevelLoader* LevelLoader::create(const std::string& fileName) {
    std::optional<LevelDescription> description;
    if (auto json = readJsonFile(fileName)) description = LevelDescription::parse(*json, fileName);
    const bool loaded = description.has_value();
    if (!loaded) {
        description.emplace();
        description->fileName = fileName;
    }
    LevelLoader* loader = createWithDescription(std::move(*description));
    // Must follow createWithDescription, which sets loaded_ to true itself.
    loader->loaded_ = loaded;
    return loader;
}

LevelLoader* LevelLoader::createWithDescription(LevelDescription description) {
    return eng::createAutoreleased(new LevelLoader, [&](LevelLoader* loader) {
        loader->description_ = std::move(description);
        loader->loaded_ = true;
        return true;
    });
}

LevelLoader::~LevelLoader() {
    removeAllPhysics();
    for (auto& sprite : sprites_)
        sprite->setOwningLoader(nullptr);
    for (auto& [name, layer] : layersByName_)
        layer->setOwningLoader(nullptr);
    for (auto& [name, batch] : batchesByName_)
        batch->setOwningLoader(nullptr);
}

void LevelLoader::dontStretchArt() {
    setStretchArt(false);
}

// Affects nodes built from now on, since stretched() reads the setting as each one is built.
void LevelLoader::setStretchArt(bool stretch) {
    stretchArt = stretch;
    eng::registerSingletonReset(&resetStatics);
}

bool LevelLoader::stretchesArt() {
    return stretchArt;
}

void LevelLoader::setActiveWorld(b2World* world) {
    active = world;
    eng::registerSingletonReset(&resetStatics);
}

b2World* LevelLoader::activeWorld() {
    return active;
}

void LevelLoader::addObjectsWithWorld(b2World* world, eng::Node* layer) {
    // A null layer leaves placed_ unset, so a later call with a real layer still works; once
    // placed, further calls do nothing.
    if (placed_ || !layer) return;
    placed_ = true;
    // The active world stands in for a null one. If both are null and no world was adopted
    // earlier, sprites are placed without bodies.
    adoptWorld(world ? world : active, "placing objects");
    std::set<std::pair<std::string, std::string>> sheets;
    for (const NodeDescription& node : description_.layers) collectSheets(node, sheets);
    SheetLibrary::getInstance()->preloadPages(sheets);
    for (const NodeDescription& node : description_.layers)
        build(node, layer, nullptr);
}

// Scales by screen over design size: 320x480 shown on 640x480 gives sx 2 and sy 1, so position
// (100, 50) becomes (200, 50). Only sprites have their scale changed; stretching a container too
// would stretch its sprites twice.
NodeDescription LevelLoader::stretched(const NodeDescription& node) const {
    NodeDescription result = node;
    result.children.clear();
    if (!stretchArt) return result;
    const eng::Size screen = eng::Director::getInstance()->winSize();
    const float sx = screen.width / description_.designSize.width;
    const float sy = screen.height / description_.designSize.height;
    result.position = {node.position.x * sx, node.position.y * sy};
    if (node.kind == NodeDescription::Kind::Sprite) result.scale = {node.scale.x * sx, node.scale.y * sy};
    return result;
}

// `batch` is the batch the node sits in directly. A new batch passes itself to its children and a
// layer passes null; when a batch cannot be made, its whole subtree is left out.
eng::Node* LevelLoader::build(const NodeDescription& node, eng::Node* parent, LevelBatch* batch) {
    if (node.kind == NodeDescription::Kind::Sprite) return buildSprite(node, parent, batch);
    const NodeDescription placed = stretched(node);
    eng::Node* container = nullptr;
    DocumentObject* object = nullptr;
    if (node.kind == NodeDescription::Kind::Batch) {
        LevelBatch* made = LevelBatch::create(placed);
        if (!made) return nullptr;
        if (!node.uniqueName.empty()) batchesByName_.emplace(node.uniqueName, made);
        container = made;
        object = made;
        batch = made;
    } else {
        LevelLayer* made = LevelLayer::create(placed);
        if (!node.uniqueName.empty()) layersByName_.emplace(node.uniqueName, made);
        container = made;
        object = made;
        batch = nullptr;
    }
    container->setPosition(placed.position);
    containers_.emplace_back(container);
    object->attachRecord();
    object->setOwningLoader(this);
    parent->addChild(container, placed.z);
    for (const NodeDescription& child : node.children)
        build(child, container, batch);
    return container;
}

// A class registered for the tag takes precedence over LevelSprite. Its batch factory is used
// inside a batch, its plain one elsewhere; if that factory is missing or gives null, the sprite is
// logged and left out instead of falling back.
LevelSprite* LevelLoader::buildSprite(const NodeDescription& node, eng::Node* parent, LevelBatch* batch) {
    const NodeDescription placed = stretched(node);
    LevelSprite* sprite = nullptr;
    if (const CustomClassRegistry::Entry* entry = CustomClassRegistry::getInstance()->find(node.tag)) {
        sprite = batch ? (entry->batch ? entry->batch(placed, batch) : nullptr)
                       : (entry->plain ? entry->plain(placed) : nullptr);
        if (!sprite)
            eng::logWarning("%s: the class for tag %d could not be made", node.where.c_str(), node.tag);
    } else {
        sprite = LevelSprite::create(placed, batch);
    }
    if (!sprite) return nullptr;
    sprites_.emplace_back(sprite);
    if (!node.uniqueName.empty()) spritesByName_.emplace(node.uniqueName, sprite);
    sprite->attachRecord();
    parent->addChild(sprite, placed.z);
    // The body comes before postInit so that a subclass finds it there, along with the record and
    // the parent.
    if (node.body && world_) createBody(sprite, *node.body);
    sprite->postInit();
    sprite->setOwningLoader(this);
    if (node.path) startPath(sprite, node);
    return sprite;
}

void LevelLoader::createBody(LevelSprite* sprite, const BodyDescription& body) {
    b2BodyDef def;
    def.type = body.type == BodyDescription::Type::Dynamic     ? b2_dynamicBody
               : body.type == BodyDescription::Type::Kinematic ? b2_kinematicBody
                                                               : b2_staticBody;
    def.position = pointsToMeters(sprite->position());
    // Box2D counts radians counter-clockwise while the sprite's degrees run the other way: 90
    // becomes about -1.571.
    def.angle = -sprite->rotation() * kDegreesToRadians;
    def.fixedRotation = body.fixedRotation;
    def.bullet = body.type == BodyDescription::Type::Dynamic;
    def.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
    b2Body* made = world_->CreateBody(&def);

    const eng::Size size = sprite->contentSize();
    // fabs allows for a mirrored sprite with negative scale, and the 0.01 floor keeps an empty
    // sprite from giving Box2D a degenerate shape. 64 points at scale 0.5 and 32 points per metre
    // make 1 metre.
    const float w = std::max(std::fabs(size.width * sprite->scaleX()) / pointsPerMeter(), 0.01f);
    const float h = std::max(std::fabs(size.height * sprite->scaleY()) / pointsPerMeter(), 0.01f);
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fixture;
    if (body.shape == BodyDescription::Shape::Circle) {
        // The longer side is the diameter: 2 by 1 metres gives radius 1.
        circle.m_radius = std::max(w, h) / 2;
        fixture.shape = &circle;
    } else {
        box.SetAsBox(w / 2, h / 2);
        fixture.shape = &box;
    }
    fixture.density = body.density;
    fixture.friction = body.friction;
    fixture.restitution = body.restitution;
    fixture.isSensor = body.sensor;
    made->CreateFixture(&fixture);
    bodies_.push_back(made);
    sprite->setBody(made, pointsPerMeter());
}

void LevelLoader::startPath(LevelSprite* sprite, const NodeDescription& node) {
    const PathFollowDescription& follow = *node.path;
    auto it = description_.paths.find(follow.path);
    if (it == description_.paths.end()) {
        eng::logWarning("%s.path.name: no path \"%s\" in the document", node.where.c_str(),
                        follow.path.c_str());
        return;
    }
    if (!follow.startAtLaunch) return;
    std::vector<eng::Vec2> points = it->second.points;
    // Repeating the first point closes the loop: A, B, C becomes A, B, C, A. front() needs a
    // non-empty list; parse guarantees two points, while a description built by hand must see to
    // it itself.
    if (it->second.closed) points.push_back(points.front());
    sprite->startPathMovement(points, follow.duration, follow.loop);
}

// The first non-null world is kept until removeAllPhysics; the same world passes again, another is
// logged and refused. Null is refused without a message.
bool LevelLoader::adoptWorld(b2World* world, const char* operation) {
    if (!world) return false;
    if (!world_) world_ = world;
    if (world_ == world) return true;
    eng::logWarning("%s: %s: all physics of a document lives in one world", description_.fileName.c_str(),
                    operation);
    return false;
}

// A world has one contact listener, so this replaces an earlier one. The handler can be set before
// or after, as whichever call comes first creates the listener.
void LevelLoader::useCollisionHandling(b2World* world) {
    if (!adoptWorld(world, "collision handling")) return;
    if (!contacts_) contacts_ = std::make_unique<ContactListener>();
    world_->SetContactListener(contacts_.get());
}

void LevelLoader::setBeginContactHandler(std::function<void(LevelSprite*, LevelSprite*)> handler) {
    if (!contacts_) contacts_ = std::make_unique<ContactListener>();
    contacts_->handler = std::move(handler);
}

void LevelLoader::createPhysicBoundaries(b2World* world) {
    if (!description_.physics.boundaries || !adoptWorld(world, "physic boundaries")) return;
    const eng::Rect r = *description_.physics.boundaries;
    b2BodyDef def;
    b2Body* frame = world_->CreateBody(&def);
    const b2Vec2 corners[4] = {pointsToMeters({r.minX(), r.minY()}), pointsToMeters({r.maxX(), r.minY()}),
                               pointsToMeters({r.maxX(), r.maxY()}), pointsToMeters({r.minX(), r.maxY()})};
    for (int i = 0; i < 4; ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(corners[i], corners[(i + 1) % 4]);
        frame->CreateFixture(&edge, 0);
    }
    bodies_.push_back(frame);
}

// Needs the world to be alive still. Bodies go first, while the listener is still attached; then
// the sprites drop their body pointers, and clearing world_ lets the loader adopt another world.
void LevelLoader::removeAllPhysics() {
    if (world_) {
        for (b2Body* body : bodies_)
            world_->DestroyBody(body);
        if (contacts_) world_->SetContactListener(nullptr);
    }
    bodies_.clear();
    for (auto& sprite : sprites_)
        sprite->setBody(nullptr, pointsPerMeter());
    world_ = nullptr;
}

LevelSprite* LevelLoader::spriteWithUniqueName(const std::string& name) const {
    auto it = spritesByName_.find(name);
    return it == spritesByName_.end() ? nullptr : it->second;
}

LevelLayer* LevelLoader::layerWithUniqueName(const std::string& name) const {
    auto it = layersByName_.find(name);
    return it == layersByName_.end() ? nullptr : it->second;
}

LevelBatch* LevelLoader::batchWithUniqueName(const std::string& name) const {
    auto it = batchesByName_.find(name);
    return it == batchesByName_.end() ? nullptr : it->second;
}

std::vector<LevelSprite*> LevelLoader::spritesWithTag(int tag) const {
    std::vector<LevelSprite*> result;
    for (const auto& sprite : sprites_)
        if (sprite->tag() == tag) result.push_back(sprite);
    return result;
}

void LevelLoader::removeSprite(LevelSprite* sprite) {
    if (!sprite) return;
    // Keeps the sprite alive to the end, even if the list or the parent held the last other
    // reference.
    eng::RefPtr<LevelSprite> keep(sprite);
    auto it = std::find(sprites_.begin(), sprites_.end(), sprite);
    if (it == sprites_.end()) {
        sprite->removeFromParent();
        return;
    }
    sprites_.erase(it);
    // Matched by pointer, since the name may belong to another sprite that took it first.
    std::erase_if(spritesByName_, [&](const auto& entry) { return entry.second == sprite; });
    if (b2Body* body = sprite->body(); body && world_) {
        world_->DestroyBody(body);
        // Left in bodies_, it would be destroyed a second time by removeAllPhysics.
        std::erase(bodies_, body);
        sprite->setBody(nullptr, pointsPerMeter());
    }
    sprite->setOwningLoader(nullptr);
    sprite->removeFromParent();
}

// The sprite is neither recorded by the loader nor given a parent; that is the caller's part.
// Unlike in buildSprite, a registered class without a plain factory falls back to LevelSprite.
LevelSprite* LevelLoader::createSpriteFromSheet(const std::string& picture, const std::string& sheet,
                                                const std::string& document, int tag) {
    NodeDescription node;
    node.document = document.empty() ? sheet + ".pshs" : document;
    node.where = node.document;
    node.sheet = sheet;
    node.picture = picture;
    node.tag = tag;
    if (const CustomClassRegistry::Entry* entry = CustomClassRegistry::getInstance()->find(tag);
        entry && entry->plain)
        return entry->plain(node);
    return LevelSprite::create(node);
}

LevelBatch* LevelLoader::createBatchForSheet(const std::string& sheet, const std::string& document) {
    return LevelBatch::create(sheet, document);
}

// Null when the sheet or the picture is unknown. Otherwise the pointer refers to what the sheet
// itself returns, not to a copy, so the caller does not own it.
const PropertyDictionary* LevelLoader::dictionaryForSheetSprite(const std::string& picture,
                                                                const std::string& sheet,
                                                                const std::string& document) {
    const Sheet* found =
        SheetLibrary::getInstance()->sheet(document.empty() ? sheet + ".pshs" : document, sheet);
    if (!found || !found->picture(picture)) return nullptr;
    return &found->propertiesOf(picture);
}

} // namespace lh
