#pragma once

#include "engine/core/World.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

// One instance of a frame service T per World, made on first use. The World owns it through the
// frame step it registers (T::phase, T::Step), so it ends with its World and every new World (every
// test) starts from a fresh one.
template <typename T> class WorldService {
public:
    static T& For(World& world) {
        if (T* found = Find(world)) return *found;
        auto made = std::make_shared<T>();
        instances().push_back({&world, made});
        world.AddSystem(T::phase, [made] {
            // A step may register further systems, which can move this closure: hold our own share.
            std::shared_ptr<T> self = made;
            self->Step();
        });
        return *made;
    }

    static T& Current() { return For(World::Current()); }

    // The instance of `world`, when one was made.
    static T* Find(World& world) {
        auto& list = instances();
        std::erase_if(list, [](const Entry& entry) { return entry.instance.expired(); });
        for (const Entry& entry : list)
            if (entry.world == &world) return entry.instance.lock().get();
        return nullptr;
    }

private:
    struct Entry {
        World* world; // compared only while the instance lives, i.e. while that World does
        std::weak_ptr<T> instance;
    };
    static std::vector<Entry>& instances() {
        static std::vector<Entry> list;
        return list;
    }
};

} // namespace Engine
