#pragma once

namespace Velmora {

// The player's pointing at objects. The menus switch picking on exactly when no menu is current.
class ContextMenu {
public:
    inline static bool casting = true;
};

} // namespace Velmora
