#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace Velmora {

// What a name in scenario data looks at: the character registered under that id (its head when it
// has one), else the scene object of that name, else the last interactive object of that name.
struct LookTargets {
    static Engine::Transform* Find(const std::string& name);
};

} // namespace Velmora
