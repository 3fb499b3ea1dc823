#pragma once

#include "ui/HighScoresMenu.h"

namespace Calyra {

// The pharmacy edition's high-score menu: the platform's, unchanged.
class HighScoresMenu : public Velmora::HighScoresMenu {};

} // namespace Calyra
