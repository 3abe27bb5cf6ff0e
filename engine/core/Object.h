// Counted objects, and the two ways to keep hold of one: `Ref` owns, `Weak` watches.
//
// An object that nobody owns is not destroyed on the spot but at the end of the frame. So a plain
// pointer is good for the rest of the frame in which it was obtained, a factory's result can be
// ignored, and any callback may remove any node, its own included.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// How many `Ref`s hold it.
    int owners() const { return owners_; }

    static std::size_t liveCount();
    /// Destroys what nobody owns. The stage calls this at the end of each frame.
    static void sweep();

protected:
    Object();
    virtual ~Object();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void addOwner() { ++owners_; }
    void dropOwner();
    void awaitSweep();
    const std::shared_ptr<void>& lifeSign() const;

    int owners_ = 0;
    bool awaitsSweep_ = false;
    mutable std::shared_ptr<void> lifeSign_;
};

/// Makes an object that lives to the end of the frame, and longer if a `Ref` takes it.
template <class T, class... Args>
T* make(Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>);
    return new T(std::forward<Args>(args)...);
}

/// Two-phase construction: makes a T and runs its `init(args...)`. Null when that fails.
template <class T, class... Args>
T* build(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// Keeps an object alive. It converts to and from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), counted_(object) { hold(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { hold(); }
    Ref(Ref&& other) noexcept { swap(other); }
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }
    ~Ref() {
        if (counted_) counted_->dropOwner();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    void hold() {
        if (counted_) counted_->addOwner();
    }
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    Object* counted_ = nullptr;  // the same object, so that a member `Ref<T>` needs no complete T
};

/// A pointer that turns null when its object is destroyed. T may be a delegate interface; if what
/// implements it is not an `Object`, there is nothing to watch and this is a plain pointer.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* pointer) : pointer_(pointer) {
        if (const auto* object = dynamic_cast<const Object*>(pointer)) {
            lifeSign_ = object->lifeSign();
            watching_ = true;
        }
    }

    T* get() const { return watching_ && lifeSign_.expired() ? nullptr : pointer_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* pointer_ = nullptr;
    std::weak_ptr<void> lifeSign_;
    bool watching_ = false;
};

}  // namespace engine
