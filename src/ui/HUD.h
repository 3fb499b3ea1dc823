#pragma once

#include "ui/Menu.h"

namespace Velmora {

// An overlay: opening it makes it neither the current menu nor changes the cursor, and it has no
// open or close animation.
class HUD : public Menu {
public:
    void Awake() override;
    void open(bool playSound) override;
    void close(bool playSound, bool immediately) override;
    using Menu::close;
};

} // namespace Velmora
