#pragma once

#include "ui/Menu.h"

namespace Velmora {

// The screen-resolution menu: a plain menu whose controls are all in its scene data.
class ResolutionMenu : public Menu {};

} // namespace Velmora
