#pragma once

#include <string>

namespace Engine {

// The engine's name of an SDL key (by its keycode: the key as the layout labels it); empty for
// keys the engine has no name for.
std::string SdlKeyName(int keycode);

} // namespace Engine
