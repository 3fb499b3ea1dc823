#pragma once

#include <functional>

namespace Engine {
class Transform;
}

namespace Velmora::Helpers {

class TransformEx {
public:
    // Depth-first, in sibling order, starting with `transform` itself; inactive objects included.
    // nullptr when nothing matches.
    static Engine::Transform* FindRecursively(Engine::Transform& transform,
                                              const std::function<bool(Engine::Transform&)>& query);
};

} // namespace Velmora::Helpers
