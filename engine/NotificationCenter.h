// Observers by name and target; posting by name with an optional object.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class NotificationCenter {
public:
    static NotificationCenter* getInstance();
    static void destroyInstance();

    using Callback = std::function<void(Ref* object)>;

    // When `sender` is given, only posts carrying that object reach the observer. Registering the
    // same target, name and sender again keeps the first registration: one post, one call.
    void addObserver(Ref* target, const std::string& name, Callback callback, Ref* sender = nullptr);
    template <class T>
    void addObserver(T* target, void (T::*method)(Ref*), const std::string& name, Ref* sender = nullptr) {
        addObserver(
            static_cast<Ref*>(target), name, [target, method](Ref* object) { (target->*method)(object); },
            sender);
    }
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many observations were removed.
    int removeAllObservers(Ref* target);
    // A callback may add or remove observers: a removed one is not called again, even later in
    // this post, and one added is first called by the next post.
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    NotificationCenter() = default;
    struct Observer {
        Ref* target;
        std::string name;
        Callback callback;
        Ref* sender;
        bool removed = false;
    };
    // Pointers, so that an observer being called stays put while callbacks add others.
    std::vector<std::unique_ptr<Observer>> observers_;
    int posting_ = 0;
    template <class Match> int remove(Match match);
    void collect();
};

} // namespace eng
