#include "engine/core/Object.h"

#include <deque>

namespace engine {
namespace {

std::size_t liveObjects = 0;

/// Never destroyed itself, so that a `Ref` may still be dropped while the process exits.
std::deque<Object*>& unowned() {
    static auto* objects = new std::deque<Object*>;
    return *objects;
}

}  // namespace

Object::Object() {
    ++liveObjects;
    awaitSweep();
}

Object::~Object() {
    --liveObjects;
}

std::size_t Object::liveCount() {
    return liveObjects;
}

void Object::sweep() {
    // A destructor drops what it owned, which joins the queue and goes in the same sweep.
    while (!unowned().empty()) {
        Object* object = unowned().front();
        unowned().pop_front();
        if (object->owners_ > 0) {
            object->awaitsSweep_ = false;
            continue;
        }
        object->lifeSign_.reset();
        delete object;
    }
}

void Object::dropOwner() {
    if (--owners_ == 0) awaitSweep();
}

void Object::awaitSweep() {
    if (!std::exchange(awaitsSweep_, true)) unowned().push_back(this);
}

const std::shared_ptr<void>& Object::lifeSign() const {
    if (!lifeSign_) lifeSign_ = std::make_shared<char>();
    return lifeSign_;
}

}  // namespace engine
