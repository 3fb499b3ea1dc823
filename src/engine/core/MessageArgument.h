#pragma once

#include <string>
#include <variant>

namespace Engine {

class Object;

// The one optional argument of a message or a scene-defined UI event.
using MessageArgument = std::variant<std::monostate, std::string, double, bool, Object*>;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

} // namespace Engine
