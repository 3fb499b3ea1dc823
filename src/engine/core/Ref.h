/*
 * Implements a handle that shares a small cell holding the object's address with that object,
 * instead of pointing at it directly. Each access goes through Get, which reads the cell afresh,
 * so a cleared cell makes every handle sharing it read as null.
 */
#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

namespace Engine {

// A weak handle to a scene object: reads as empty once the object is destroyed.
// Keep Refs, never raw pointers, across frames.
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        if (!lifeline || !*lifeline) return nullptr;
        // T may be an interface that doesn't derive from Object; the cell stores an Object*, so
        // only a dynamic_cast can cross over to it.
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(*lifeline);
        else
            return dynamic_cast<T*>(*lifeline);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset(T* target = nullptr) {
        if (!target) {
            lifeline.reset();
            return;
        }
        if constexpr (std::is_base_of_v<Object, T>)
            lifeline = target->Lifeline();
        else
            lifeline = dynamic_cast<Object*>(target) ? dynamic_cast<Object*>(target)->Lifeline() : nullptr;
    }

    // Compares addresses as seen now, so two handles whose objects are gone compare equal.
    template <typename U> bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    std::shared_ptr<Object*> lifeline;
};

} // namespace Engine
