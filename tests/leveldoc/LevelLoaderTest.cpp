/*
 * Takes level documents from JSON text to a running scene and checks what comes out: sprites,
 * batches, bodies, touches, path movement and log messages. Most LevelLoaderTest cases write a
 * document with load(), build it into the shared layer with place(), then look objects up by
 * unique name. Loader, layer, scene and Box2D world are fixture members, so load() has to come
 * before place(), and physics is removed while the world still exists. SpriteAnimationTest needs
 * no level document and plays an animation added to a copy of a sheet.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/SceneTest.h"
#include "engine/Layer.h"
#include "engine/NotificationCenter.h"
#include "engine/TextureCache.h"
#include "leveldoc/CustomClassRegistry.h"
#include "leveldoc/JsonFile.h"
#include "leveldoc/LevelLoader.h"
#include "leveldoc/PathMovement.h"
#include "leveldoc/RecordRegistry.h"
#include "leveldoc/SheetLibrary.h"

namespace {

// The shipped loading sheet serves as the pictures of these documents.
const char* kDocument = R"({"format": "plhs", "version": 1,
  "physics": {"gravity": [0, -10], "boundaries": {"x": 0, "y": 0, "w": 320, "h": 480}},
  "layers": [{"uniqueName": "MAIN_LAYER", "children": [
    {"uniqueName": "back", "sheet": "loading", "picture": "loading_black.png", "position": [100, 100], "tag": 3},
    {"uniqueName": "front", "sheet": "loading", "picture": "loading_black.png", "position": [100, 100], "tag": 3,
     "className": "Marker", "properties": {"colour": "red"}},
    {"uniqueName": "ghost", "sheet": "loading", "picture": "no_such.png", "position": [10, 10]},
    {"uniqueName": "ball", "sheet": "loading", "picture": "loading_black.png", "position": [160, 300],
     "body": {"type": "dynamic", "shape": "circle"}},
    {"uniqueName": "floor", "sheet": "loading", "picture": "loading_black.png", "position": [160, 100],
     "scale": [40, 1], "body": {}},
    {"uniqueName": "walker", "sheet": "loading", "picture": "loading_black.png", "position": [0, 0],
     "path": {"name": "line", "duration": 1}},
    {"type": "batch", "uniqueName": "pics", "sheet": "loading", "children": [
      {"uniqueName": "inBatch", "picture": "loading_black.png", "tag": 3}]}]}],
  "paths": {"line": {"points": [[0, 0], [60, 0], [60, 30]]}}})";

// The document picks a record class by className, and "front" asks for "Marker", so kClassName has
// to equal that string. colour is filled from the property of the same name.
struct Marker : lh::PropertyRecord {
    static constexpr const char* kClassName = "Marker";
    std::string className() const override { return kClassName; }
    void setPropertiesFromDictionary(const lh::PropertyDictionary& d) override { read(d, "colour", colour); }
    std::string colour;
};

// Remembers what it saw when the runtime post-initialised it.
class ProbeSprite : public lh::LevelSprite {
public:
    void postInit() override {
        ++postInits;
        sawRecord = recordOf<Marker>() != nullptr;
        sawLoader = owningLoader() != nullptr;
        sawParent = parent() != nullptr;
    }
    int postInits = 0;
    // The flags start at the opposite of what the test expects (record and parent seen, loader
    // not), so a postInit() that never ran fails on each of them.
    bool sawRecord = false, sawLoader = true, sawParent = false;
};

class Observer : public eng::Ref {
public:
    void began(lh::TouchInfo* info) { events.push_back("began " + info->sprite->uniqueName()); }
    void moved(lh::TouchInfo* info) {
        // The cast drops the fraction, and vertical movement is not recorded.
        events.push_back("moved " + std::to_string(static_cast<int>(info->delta.x)));
    }
    void ended(lh::TouchInfo* info) { events.push_back("ended " + info->sprite->uniqueName()); }
    std::vector<std::string> events;
};

class LevelLoaderTest : public rvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        lh::RecordRegistry::getInstance()->registerClass<Marker>();
        world = std::make_unique<b2World>(b2Vec2(0, -10));
        scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
    }
    // Writes the text to level.plhs in the data directory and has the loader read it back. A
    // second call overwrites the file and replaces the loader. The member holds the reference; the
    // returned pointer does not.
    lh::LevelLoader* load(const std::string& text) {
        const std::string path = dataDir() + "level.plhs";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before create() opens the file.
        std::ofstream(path) << text;
        loader = lh::LevelLoader::create(path);
        return loader;
    }
    void place() {
        loader->addObjectsWithWorld(world.get(), layer);
        run(scene);
    }
    void TearDown() override {
        // The loader is null when a test has dropped it itself, as the purge test does. Otherwise
        // its bodies leave here, while the world is still there.
        if (loader) loader->removeAllPhysics();
        SceneTest::TearDown();
    }

    // Declared first and so destroyed last: members go in reverse order, and the world outlives
    // the loader and the sprites with bodies in it.
    std::unique_ptr<b2World> world;
    eng::RefPtr<eng::Scene> scene;
    eng::RefPtr<eng::Layer> layer;
    eng::RefPtr<lh::LevelLoader> loader;
};

TEST_F(LevelLoaderTest, PlacesObjectsAndFindsThemByNameAndTag) {
    load(kDocument);
    ASSERT_TRUE(loader->isLoaded());
    EXPECT_EQ(loader->spriteWithUniqueName("front"), nullptr) << "nothing is built before placing";
    place();
    lh::LevelLayer* main = loader->layerWithUniqueName("MAIN_LAYER");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->parent(), layer.get());
    lh::LevelSprite* front = loader->spriteWithUniqueName("front");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->parent(), main);
    EXPECT_EQ(front->position(), eng::Vec2(100, 100));
    EXPECT_EQ(front->contentSize(), eng::Size(8, 8));
    EXPECT_EQ(front->owningLoader(), loader.get());
    ASSERT_NE(front->recordOf<Marker>(), nullptr);
    EXPECT_EQ(front->recordOf<Marker>()->colour, "red");
    EXPECT_EQ(loader->spriteWithUniqueName("back")->record(), nullptr);
    // Tag 3 is on back, front and inBatch. The result follows document order and reaches into
    // batches; inBatch names no sheet itself and uses that of its batch.
    const auto tagged = loader->spritesWithTag(3);
    ASSERT_EQ(tagged.size(), 3u);
    EXPECT_EQ(tagged[0]->uniqueName(), "back");
    EXPECT_EQ(tagged[1]->uniqueName(), "front");
    EXPECT_EQ(tagged[2]->uniqueName(), "inBatch");
    EXPECT_EQ(tagged[2]->batch(), loader->batchWithUniqueName("pics"));
    EXPECT_TRUE(loader->spritesWithTag(99).empty());
    EXPECT_EQ(loader->spriteWithUniqueName("nobody"), nullptr);
    EXPECT_EQ(loader->layerWithUniqueName("nobody"), nullptr);
}

TEST_F(LevelLoaderTest, MissingPictureIsLoggedAndTheSpriteStillExists) {
    load(kDocument);
    place();
    // ghost is the third child of the first layer, hence layers[0].children[2] counted from zero.
    // The fault costs it the picture only: it is still found by name, with a null frame.
    EXPECT_TRUE(log().contains("level.plhs: layers[0].children[2]: no picture \"no_such.png\" in sheet "
                               "\"loading\" of loading.pshs"));
    ASSERT_NE(loader->spriteWithUniqueName("ghost"), nullptr);
    EXPECT_EQ(loader->spriteWithUniqueName("ghost")->spriteFrame(), nullptr);
}

TEST_F(LevelLoaderTest, UnreadableDocumentsGiveAnEmptyLoader) {
    // The first text breaks off inside the layers array; the second parses but has a version other
    // than 1. Either way a loader object exists, reports that it is not loaded, and adds nothing
    // to the layer when placed.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"format\": \"plhs\", \"version\": 1, \"layers\": [", "level.plhs: not valid JSON"},
        {"{\"format\": \"plhs\", \"version\": 7}", "level.plhs: version: expected 1"},
    };
    for (const auto& [text, logged] : cases) {
        log().clear();
        load(text);
        EXPECT_FALSE(loader->isLoaded());
        EXPECT_TRUE(log().contains(logged)) << text;
        loader->addObjectsWithWorld(world.get(), layer);
        EXPECT_EQ(layer->childrenCount(), 0u);
        EXPECT_EQ(loader->spriteWithUniqueName("front"), nullptr);
    }
    log().clear();
    loader = lh::LevelLoader::create("absent.plhs");
    EXPECT_FALSE(loader->isLoaded());
    EXPECT_EQ(log().lines(), std::vector<std::string>{"absent.plhs: cannot read the file"});
}

TEST_F(LevelLoaderTest, CustomClassIsBuiltByTagAndPostInitialisedAfterItsRecord) {
    // Has to precede place(), which builds the sprite objects. Tag 3 covers back, front and
    // inBatch; ball has no tag and stays a plain LevelSprite.
    lh::CustomClassRegistry::getInstance()->registerClass<ProbeSprite>(3);
    load(kDocument);
    place();
    auto* front = dynamic_cast<ProbeSprite*>(loader->spriteWithUniqueName("front"));
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->postInits, 1);
    EXPECT_TRUE(front->sawRecord);
    EXPECT_TRUE(front->sawParent);
    // The loader is attached after postInit() has run: the probe saw none, yet the finished sprite
    // has one. An override can use the record and the parent, but not owningLoader().
    EXPECT_FALSE(front->sawLoader);
    EXPECT_EQ(front->owningLoader(), loader.get());
    auto* inBatch = dynamic_cast<ProbeSprite*>(loader->spriteWithUniqueName("inBatch"));
    ASSERT_NE(inBatch, nullptr);
    EXPECT_NE(inBatch->batch(), nullptr);
    EXPECT_EQ(dynamic_cast<ProbeSprite*>(loader->spriteWithUniqueName("ball")), nullptr);
}

TEST_F(LevelLoaderTest, BodiesFollowTheDocumentAndAreRemovedTogether) {
    load(kDocument);
    place();
    lh::LevelSprite* ball = loader->spriteWithUniqueName("ball");
    ASSERT_NE(ball->body(), nullptr);
    EXPECT_EQ(ball->body()->GetType(), b2_dynamicBody);
    EXPECT_EQ(loader->metersToPoints(ball->body()->GetPosition()), eng::Vec2(160, 300));
    loader->createPhysicBoundaries(world.get());
    // ball and floor make two bodies and the boundaries add one, so the whole boundary rectangle
    // is a single body.
    EXPECT_EQ(world->GetBodyCount(), 3);
    // Moving the sprite moves its body. At 32 points to the metre, (32, 64) becomes exactly (1,
    // 2), so no tolerance is needed.
    ball->setPosition(32, 64);
    EXPECT_EQ(ball->body()->GetPosition(), b2Vec2(1, 2));
    // Takes out the boundary body along with those of the sprites, and clears ball's pointer so
    // that it does not refer to a destroyed body.
    loader->removeAllPhysics();
    EXPECT_EQ(world->GetBodyCount(), 0);
    EXPECT_EQ(ball->body(), nullptr);
}

TEST_F(LevelLoaderTest, TouchObserversSeeTouchesThatStartOnTheSprite) {
    load(kDocument);
    place();
    eng::RefPtr<Observer> observer(new Observer);
    // new brings a reference of its own and the RefPtr takes another; giving the first back keeps
    // the observer from outliving the test.
    observer->release();
    lh::LevelSprite* back = loader->spriteWithUniqueName("back");
    back->registerTouchBeganObserver(observer.get(), &Observer::began);
    back->registerTouchMovedObserver(observer.get(), &Observer::moved);
    back->registerTouchEndedObserver(observer.get(), &Observer::ended);

    touchBegan({50, 50}); // off the sprite
    touchEnded({50, 50});
    EXPECT_TRUE(observer->events.empty());

    back->setVisible(false); // hidden sprites still take touches
    // Starts on back, which sits at (100, 100). The move has a delta of 104 - 101 = 3, and the end
    // at (150, 150) is reported although it is off the sprite, since a touch stays with the sprite
    // it began on.
    touchBegan({101, 101});
    touchMoved({104, 101});
    touchEnded({150, 150}); // ended wherever it ends
    EXPECT_EQ(observer->events, (std::vector<std::string>{"began back", "moved 3", "ended back"}));

    back->removeTouchObservers();
    tap({101, 101});
    EXPECT_EQ(observer->events.size(), 3u);
}

TEST_F(LevelLoaderTest, SwallowingSpriteKeepsItsTouchesFromLaterHandlers) {
    load(kDocument);
    place();
    eng::RefPtr<Observer> observer(new Observer);
    observer->release();
    lh::LevelSprite* back = loader->spriteWithUniqueName("back");
    lh::LevelSprite* front = loader->spriteWithUniqueName("front");
    back->registerTouchBeganObserver(observer.get(), &Observer::began);
    front->registerTouchBeganObserver(observer.get(), &Observer::began);
    tap({100, 100});
    EXPECT_EQ(observer->events, (std::vector<std::string>{"began back", "began front"}));
    observer->events.clear();
    // Both sprites sit at (100, 100). Swallowing keeps a touch from handlers that come later, so
    // back has to be served before front for front to miss the tap.
    back->setSwallowsTouches(true);
    back->setTouchPriority(-1);
    tap({100, 100});
    EXPECT_EQ(observer->events, (std::vector<std::string>{"began back"}));
}

TEST_F(LevelLoaderTest, PathMovementEndsWithItsNotification) {
    load(kDocument);
    place();
    lh::LevelSprite* walker = loader->spriteWithUniqueName("walker");
    std::vector<eng::Ref*> senders;
    eng::RefPtr<eng::Node> watcher = eng::Node::create();
    // The lambda writes to the local senders, so the observer has to be removed before that vector
    // goes. watcher serves as the key for adding and removing it.
    eng::NotificationCenter::getInstance()->addObserver(watcher.get(), lh::PathMovement::kEndedNotification,
                                                        [&](eng::Ref* sender) { senders.push_back(sender); });
    stepSeconds(0.5f);                        // half of 90 points: 45 along the first leg
    EXPECT_NEAR(walker->position().x, 45, 3); // the frame that ran the scene counts too
    EXPECT_NEAR(walker->position().y, 0, 1e-3);
    EXPECT_TRUE(senders.empty());
    // Makes 1.1 seconds in total, past the duration of 1. The sprite rests exactly on the last
    // point without overshooting, and the notification has gone out once.
    stepSeconds(0.6f);
    EXPECT_EQ(walker->position(), eng::Vec2(60, 30));
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], walker);
    stepSeconds(1);
    EXPECT_EQ(senders.size(), 1u);
    eng::NotificationCenter::getInstance()->removeAllObservers(watcher.get());
}

TEST_F(LevelLoaderTest, SheetSpritesAndTheirDictionaries) {
    eng::RefPtr<lh::LevelSprite> made =
        lh::LevelLoader::createSpriteFromSheet("loading_bg.png", "loading", "");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->parent(), nullptr);
    EXPECT_EQ(made->owningLoader(), nullptr);
    EXPECT_EQ(made->contentSize(), eng::Size(320, 568));
    EXPECT_NE(lh::LevelLoader::createBatchForSheet("loading", "loading.pshs"), nullptr);
    EXPECT_EQ(lh::LevelLoader::createBatchForSheet("nothing", "loading.pshs"), nullptr);
    ASSERT_NE(lh::LevelLoader::dictionaryForSheetSprite("loading_bg.png", "loading", "loading.pshs"),
              nullptr);
    EXPECT_EQ(lh::LevelLoader::dictionaryForSheetSprite("nope.png", "loading", "loading.pshs"), nullptr);
    EXPECT_FALSE(made->setPicture("nope.png"));
    EXPECT_TRUE(log().contains("loading.pshs: sheet \"loading\" has no picture \"nope.png\""));
}

} // namespace

namespace {

// Gives each test a sprite in a running scene whose sheet has the animation "cycle". The shipped
// file stays as it is: the changed copy goes to the data directory.
class SpriteAnimationTest : public rvtest::SceneTest {
protected:
    // The shipped loading sheet with an animation of three of its pictures added.
    void SetUp() override {
        SceneTest::SetUp();
        auto json = lh::readJsonFile("loading.pshs");
        ASSERT_TRUE(json);
        // JsonCpp's operator[] creates missing members on the way down, so the animation need not
        // exist beforehand; append() then turns frames into an array.
        Json::Value& animation = (*json)["sheets"]["loading"]["animations"]["cycle"];
        for (const char* frame : {"loading_black.png", "loading_barFill.png", "loading_barFrame.png"})
            animation["frames"].append(frame);
        animation["delay"] = 0.25;
        animation["loops"] = 2;
        std::ofstream(dataDir() + "anim.pshs") << json->toStyledString();
        sprite =
            lh::LevelLoader::createSpriteFromSheet("loading_black.png", "loading", dataDir() + "anim.pshs");
        ASSERT_TRUE(sprite);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(sprite);
        run(scene);
    }
    eng::RefPtr<lh::LevelSprite> sprite;
};

TEST_F(SpriteAnimationTest, SetFrameShowsThePictureOfThatIndex) {
    ASSERT_TRUE(sprite->prepareAnimationNamed("cycle"));
    EXPECT_EQ(sprite->numberOfFrames(), 3);
    sprite->setFrame(1);
    EXPECT_EQ(sprite->contentSize(), eng::Size(232, 16));
    // Past the end: with three frames, index 7 is held at the last one, 2, which is
    // loading_barFrame.png.
    sprite->setFrame(7);
    EXPECT_EQ(sprite->currentFrame(), 2);
    EXPECT_EQ(sprite->contentSize(), eng::Size(240, 24));
    EXPECT_FALSE(sprite->prepareAnimationNamed("nothing"));
    EXPECT_TRUE(log().contains("anim.pshs: sheet \"loading\" has no animation \"nothing\""));
}

TEST_F(SpriteAnimationTest, PlayedAnimationStepsThroughItsLoopsAndStops) {
    sprite->playAnimationNamed("cycle");
    std::vector<int> shown;
    // Three frames of 0.25 seconds, twice over, last 1.5 seconds. Frames are read before each
    // step, at 0, 0.25 and so on up to 1.5, so six readings cover both loops and the seventh finds
    // the last frame still on show after the end.
    for (int i = 0; i < 7; ++i) {
        shown.push_back(sprite->currentFrame());
        stepSeconds(0.25f);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1, 2, 2}));
    EXPECT_EQ(sprite->runningActionCount(), 0u);
}

TEST_F(LevelLoaderTest, TouchingBodiesReachTheContactHandler) {
    load(kDocument);
    place();
    std::vector<std::string> contacts;
    loader->useCollisionHandling(world.get());
    loader->setBeginContactHandler([&](lh::LevelSprite* a, lh::LevelSprite* b) {
        contacts.push_back(a->uniqueName() + "+" + b->uniqueName());
    });
    loader->createPhysicBoundaries(world.get());
    // The ball falls from y 300 towards the floor at y 100: about 200 / 32 = 6.25 metres at 10
    // m/s², a little over a second. 240 steps of 1/60 second allow four, and the loop ends at the
    // first contact.
    for (int i = 0; i < 240 && contacts.empty(); ++i)
        world->Step(1 / 60.0f, 8, 8);
    ASSERT_EQ(contacts.size(), 1u) << "the walls carry no sprite, so only the floor is reported";
    // Which of the two sprites comes first in a contact is left to Box2D, so either order is
    // accepted.
    EXPECT_TRUE(contacts[0] == "ball+floor" || contacts[0] == "floor+ball") << contacts[0];
    // The loader already has bodies in the fixture's world, so it refuses a second one and leaves
    // it empty.
    b2World other(b2Vec2(0, 0));
    loader->createPhysicBoundaries(&other);
    EXPECT_TRUE(
        log().contains("level.plhs: physic boundaries: all physics of a document lives in one world"));
    EXPECT_EQ(other.GetBodyCount(), 0);
}

} // namespace

namespace {

TEST_F(LevelLoaderTest, RemovedSpritesAreForgottenWithTheirBodies) {
    load(kDocument);
    place();
    lh::LevelSprite* ball = loader->spriteWithUniqueName("ball");
    const int bodies = world->GetBodyCount();
    // Also takes the sprite's one body out of the world. ball may be destroyed by this and is not
    // used again.
    loader->removeSprite(ball);
    EXPECT_EQ(loader->spriteWithUniqueName("ball"), nullptr);
    EXPECT_EQ(world->GetBodyCount(), bodies - 1);
    eng::RefPtr<lh::LevelSprite> loose =
        lh::LevelLoader::createSpriteFromSheet("loading_black.png", "loading", "");
    lh::LevelBatch* batch = loader->batchWithUniqueName("pics");
    batch->addChild(loose);
    EXPECT_EQ(loose->batch(), batch) << "a sprite added to a batch lies in it";
    // The loader did not build loose, yet removeSprite() detaches it from the batch all the same.
    // The RefPtr keeps it alive, so its parent can still be asked for.
    loader->removeSprite(loose);
    EXPECT_EQ(loose->parent(), nullptr);
    stepSeconds(0.1f);
}

} // namespace

namespace {

TEST_F(LevelLoaderTest, PicturesNoSpriteUsesGoWithThePurge) {
    load(kDocument);
    place();
    EXPECT_GT(lh::SheetLibrary::getInstance()->frameCount(), 0u);
    director().purgeCachedData();
    EXPECT_GT(eng::TextureCache::getInstance()->count(), 0u) << "pictures in use stay";
    // Physics goes first, since TearDown() skips a null loader. Then each holder of sprites is
    // dropped: loader, layer and scene by reset(), and the running scene by putting an empty one
    // in its place and stepping a frame. After that the purge can empty both caches.
    loader->removeAllPhysics();
    loader.reset();
    layer.reset();
    scene.reset();
    run(eng::Scene::create());
    step();
    director().purgeCachedData();
    EXPECT_EQ(lh::SheetLibrary::getInstance()->frameCount(), 0u);
    EXPECT_EQ(eng::TextureCache::getInstance()->count(), 0u);
    EXPECT_NE(lh::LevelLoader::createSpriteFromSheet("loading_black.png", "loading", "")->spriteFrame(),
              nullptr)
        << "and come back when asked for";
}

} // namespace

namespace {

TEST_F(LevelLoaderTest, PlacementFaultsNameTheFileAndThePlace) {
    // An unknown path, an absent sheet document, and an unknown sheet for a sprite and for a
    // batch. Each node becomes child 0 of layer 0, hence the common prefix.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"uniqueName": "x", "sheet": "loading", "picture": "loading_black.png", "path": {"name": "nowhere"}})",
         "level.plhs: layers[0].children[0].path.name: no path \"nowhere\" in the document"},
        {R"({"uniqueName": "x", "document": "absent.pshs", "sheet": "s", "picture": "p"})",
         "level.plhs: layers[0].children[0]: no picture \"p\" in sheet \"s\" of absent.pshs"},
        {R"({"uniqueName": "x", "sheet": "nosheet", "document": "loading.pshs", "picture": "p"})",
         "level.plhs: layers[0].children[0]: no picture \"p\" in sheet \"nosheet\" of loading.pshs"},
        {R"({"type": "batch", "uniqueName": "x", "sheet": "nosheet", "document": "loading.pshs"})",
         "level.plhs: layers[0].children[0]: no usable sheet \"nosheet\" in loading.pshs"},
    };
    for (const auto& [node, logged] : cases) {
        log().clear();
        load(std::string(R"({"format": "plhs", "version": 1, "layers": [{"uniqueName": "L", "children": [)") +
             node + R"(, {"uniqueName": "after", "sheet": "loading", "picture": "loading_black.png"}]}]})");
        loader->addObjectsWithWorld(world.get(), layer);
        EXPECT_TRUE(log().contains(logged))
            << node << (log().lines().empty() ? "" : "\n" + log().lines().back());
        EXPECT_NE(loader->spriteWithUniqueName("after"), nullptr) << "the rest of the document is placed";
        layer->removeAllChildren();
    }
}

TEST_F(LevelLoaderTest, PagesLoadTogetherAndAMissingOneIsReportedOnce) {
    // A well-formed sheet document whose image is not written, so reading the sheet works and
    // loading its page fails.
    std::ofstream(dataDir() + "gone.pshs") << R"({"format": "pshs", "version": 1, "sheets": {"gone": {
        "meta": {"image": "gonePage.png", "size": {"w": 16, "h": 16}},
        "frames": {"a": {"frame": {"x": 0, "y": 0, "w": 4, "h": 4}}}}}})";
    const std::string gone = R"("document": ")" + dataDir() + R"(gone.pshs", "sheet": "gone", "picture": "a")";
    load(R"({"format": "plhs", "version": 1, "layers": [{"uniqueName": "L", "children": [
        {"uniqueName": "g1", )" + gone + R"(},
        {"uniqueName": "shown", "sheet": "loading", "picture": "loading_black.png"},
        {"uniqueName": "g2", )" + gone + R"(}]}]})");
    place();
    // g1 and g2 need the same missing page, yet it is reported once, not per sprite. shown lies
    // between them and keeps its picture.
    EXPECT_EQ(log().count("picture gonePage.png not found"), 1);
    EXPECT_NE(loader->spriteWithUniqueName("shown")->spriteFrame(), nullptr);
    EXPECT_EQ(loader->spriteWithUniqueName("g2")->spriteFrame(), nullptr);
}

} // namespace

namespace {

TEST_F(LevelLoaderTest, StretchingMapsTheDocumentOntoTheScreenUnlessSwitchedOff) {
    // The document states no size, and the results below match one of 320 by 480. On a 320 by 568
    // screen x keeps its value, while y is multiplied by 568 / 480: 240 becomes 284, and the
    // sprite is stretched by the same factor.
    director().setDesignResolutionSize(320, 568, eng::ResolutionPolicy::ExactFit);
    const char* text = R"({"format": "plhs", "version": 1, "layers": [{"uniqueName": "L", "children": [
        {"uniqueName": "s", "sheet": "loading", "picture": "loading_black.png", "position": [100, 240]}]}]})";
    load(text);
    loader->addObjectsWithWorld(nullptr, layer);
    lh::LevelSprite* stretched = loader->spriteWithUniqueName("s");
    EXPECT_EQ(stretched->position(), eng::Vec2(100, 284));
    EXPECT_FLOAT_EQ(stretched->scaleY(), 568.0f / 480.0f);
    layer->removeAllChildren();
    // Static, so not tied to one loader. It is called before the second document is loaded, which
    // then keeps y at 240 and a scale of 1.
    lh::LevelLoader::dontStretchArt();
    load(text);
    loader->addObjectsWithWorld(nullptr, layer);
    EXPECT_EQ(loader->spriteWithUniqueName("s")->position(), eng::Vec2(100, 240));
    EXPECT_FLOAT_EQ(loader->spriteWithUniqueName("s")->scaleY(), 1);
}

} // namespace
