// One loaded level document: builds its layers, batches and sprites into a layer and a physics
// world, and finds them again by unique name and tag.
#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "leveldoc/LevelBatch.h"
#include "leveldoc/LevelDescription.h"
#include "leveldoc/LevelLayer.h"
#include "leveldoc/LevelSprite.h"

namespace lh {

class LevelLoader : public eng::Ref {
public:
    // Always a loader; a document that cannot be read is logged and leaves it empty.
    static LevelLoader* create(const std::string& fileName);
    // From a parsed document (tests, benchmarks, fuzzing).
    static LevelLoader* createWithDescription(LevelDescription description);
    ~LevelLoader() override;

    bool isLoaded() const { return loaded_; }
    const LevelDescription& description() const { return description_; }

    // Builds every object as a child of `layer`, bodies in `world` (none: the active world; a
    // null world builds no bodies). Done once; later calls do nothing.
    void addObjectsWithWorld(b2World* world, eng::Node* layer);
    // Sprites touching each other are reported to the handler, when one is set.
    void useCollisionHandling(b2World* world);
    void setBeginContactHandler(std::function<void(LevelSprite*, LevelSprite*)> handler);
    bool hasPhysicBoundaries() const { return description_.physics.boundaries.has_value(); }
    void createPhysicBoundaries(b2World* world);
    eng::Vec2 gravity() const { return description_.physics.gravity; }
    bool isGravityZero() const { return gravity() == eng::Vec2(); }
    // Destroys every body of this loader and detaches its contact listener.
    void removeAllPhysics();

    // None when the name is not in the document (or was never built).
    LevelSprite* spriteWithUniqueName(const std::string& name) const;
    LevelLayer* layerWithUniqueName(const std::string& name) const;
    LevelBatch* batchWithUniqueName(const std::string& name) const;
    // In document order.
    std::vector<LevelSprite*> spritesWithTag(int tag) const;
    const std::vector<eng::RefPtr<LevelSprite>>& allSprites() const { return sprites_; }
    // Forgets the sprite (when it is this loader's) and takes it out of the scene.
    void removeSprite(LevelSprite* sprite);

    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    float pointsPerMeter() const { return description_.physics.pointsPerMeter; }
    eng::Vec2 metersToPoints(b2Vec2 meters) const {
        return {meters.x * pointsPerMeter(), meters.y * pointsPerMeter()};
    }
    b2Vec2 pointsToMeters(eng::Vec2 points) const {
        return {points.x / pointsPerMeter(), points.y / pointsPerMeter()};
    }

    // Art keeps its size in points instead of being stretched from the document's design size
    // to the screen; set once at launch.
    static void dontStretchArt();
    static void setStretchArt(bool stretch);
    static bool stretchesArt();

    // The world that bodies go into when none is given.
    static void setActiveWorld(b2World* world);
    static b2World* activeWorld();

    // A sprite of a sheet, not yet in any scene, made by the class registered for `tag`.
    static LevelSprite* createSpriteFromSheet(const std::string& picture, const std::string& sheet,
                                              const std::string& document, int tag = 0);
    static LevelBatch* createBatchForSheet(const std::string& sheet, const std::string& document);
    // The property dictionary of a sheet picture; none when the picture is missing.
    static const PropertyDictionary* dictionaryForSheetSprite(const std::string& picture,
                                                              const std::string& sheet,
                                                              const std::string& document);

private:
    LevelLoader() = default;
    class ContactListener;
    // The first world given holds every body of the loader; another one is refused and logged.
    bool adoptWorld(b2World* world, const char* operation);
    eng::Node* build(const NodeDescription& node, eng::Node* parent, LevelBatch* batch);
    LevelSprite* buildSprite(const NodeDescription& node, eng::Node* parent, LevelBatch* batch);
    NodeDescription stretched(const NodeDescription& node) const;
    void createBody(LevelSprite* sprite, const BodyDescription& body);
    void startPath(LevelSprite* sprite, const NodeDescription& node);

    LevelDescription description_;
    bool loaded_ = false;
    bool placed_ = false;
    bool paused_ = false;
    b2World* world_ = nullptr;
    std::vector<b2Body*> bodies_;
    std::unique_ptr<ContactListener> contacts_;
    std::vector<eng::RefPtr<LevelSprite>> sprites_;
    std::vector<eng::RefPtr<eng::Node>> containers_;
    std::map<std::string, LevelSprite*> spritesByName_;
    std::map<std::string, LevelLayer*> layersByName_;
    std::map<std::string, LevelBatch*> batchesByName_;
};

} // namespace lh
