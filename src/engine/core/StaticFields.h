#pragma once

#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

namespace Engine {

// A value read by name for value binding.
using FieldValue = std::variant<bool, std::int32_t, float, std::string>;

// A process-wide (static) field a component type publishes by name, beside its registered fields.
struct StaticFieldDescriptor {
    std::string name;
    std::type_index owner = typeid(void);
    std::function<FieldValue()> get;
};

// The static fields of registered types. Register in the class's registration block:
//   Engine::StaticFields::Add<AudioSettingsMenu>("sfxVolume", &AudioSettingsMenu::sfxVolume);
class StaticFields {
public:
    template <typename C, typename T> static void Add(std::string name, const T* field) {
        static_assert(std::is_constructible_v<FieldValue, T>,
                      "a static field is a bool, int32, float or text");
        Add({std::move(name), typeid(C), [field] { return FieldValue(*field); }});
    }
    static void Add(StaticFieldDescriptor field);
    // The type's own in the order they were added, then those of each base in turn.
    static std::vector<const StaticFieldDescriptor*> Of(const TypeDescriptor& type);
};

} // namespace Engine
