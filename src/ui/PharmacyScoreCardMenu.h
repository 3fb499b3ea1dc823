#pragma once

#include "ui/ScoreCardMenu.h"

namespace Velmora {

// The pharmacy edition's score card: once the scenario is over, closing it goes back to the main menu.
class PharmacyScoreCardMenu : public ScoreCardMenu {
public:
    using ScoreCardMenu::close;
    void close(bool playSound, bool immediately) override;
};

} // namespace Velmora
