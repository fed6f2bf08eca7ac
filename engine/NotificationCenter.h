// Observers by name and target; posting by name with an optional object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class NotificationCenter {
public:
    static NotificationCenter* getInstance();
    static void destroyInstance();

    using Callback = std::function<void(Ref* object)>;

    // When `sender` is given, only posts carrying that object reach the observer.
    void addObserver(Ref* target, const std::string& name, Callback callback, Ref* sender = nullptr);
    template <class T>
    void addObserver(T* target, void (T::*method)(Ref*), const std::string& name, Ref* sender = nullptr) {
        addObserver(static_cast<Ref*>(target), name, [target, method](Ref* object) { (target->*method)(object); },
                    sender);
    }
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many observations were removed.
    int removeAllObservers(Ref* target);
    // Observers added or removed by a callback take effect safely: a removed one is not called.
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
    std::vector<Observer*> observers_;
    int posting_ = 0;
    void collect();
};

} // namespace eng
