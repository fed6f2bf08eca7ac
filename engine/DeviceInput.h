// The back key and the accelerometer; the host queues readings, the director delivers them.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
};

struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(const Acceleration& reading) = 0;
};

// Delegates added or removed while a delivery runs take effect with the next delivery.
template <class Delegate> class DelegateList {
public:
    void add(Delegate* delegate) {
        if (!contains(delegate)) delegates_.push_back(delegate);
    }
    // Outside a delivery the slot goes at once: most layers come and go without one ever running.
    void remove(Delegate* delegate) {
        if (delivering_ == 0) {
            std::erase(delegates_, delegate);
            return;
        }
        for (auto& slot : delegates_)
            if (slot == delegate) slot = nullptr;
    }
    std::size_t size() const { return delegates_.size(); }
    bool contains(const Delegate* delegate) const {
        for (auto* slot : delegates_)
            if (slot == delegate) return true;
        return false;
    }
    template <class Call> void forEach(Call&& call) {
        const std::size_t count = delegates_.size();
        ++delivering_;
        for (std::size_t i = 0; i < count; ++i)
            if (delegates_[i]) call(delegates_[i]);
        if (--delivering_ == 0) std::erase(delegates_, nullptr);
    }

private:
    std::vector<Delegate*> delegates_;
    int delivering_ = 0;
};

class DeviceInput {
public:
    void addKeypadDelegate(KeypadDelegate* delegate) { keypad_.add(delegate); }
    void removeKeypadDelegate(KeypadDelegate* delegate) { keypad_.remove(delegate); }
    void addAccelerometerDelegate(AccelerometerDelegate* delegate) { accelerometer_.add(delegate); }
    void removeAccelerometerDelegate(AccelerometerDelegate* delegate) { accelerometer_.remove(delegate); }

    void queueBackKey() { ++backPresses_; }
    void queueAcceleration(const Acceleration& reading) { readings_.push_back(reading); }
    void dispatchQueued();

private:
    DelegateList<KeypadDelegate> keypad_;
    DelegateList<AccelerometerDelegate> accelerometer_;
    int backPresses_ = 0;
    std::vector<Acceleration> readings_;
};

} // namespace eng
