/*
 * Creates scenes whose content size is read from the director once, during init().
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace eng {

Scene* Scene::create() {
    return createAutoreleased(new Scene, [](Scene* scene) { return scene->init(); });
}

bool Scene::init() {
    setContentSize(Director::getInstance()->winSize());
    return true;
}

} // namespace eng
