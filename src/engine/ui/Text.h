#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace Engine {

// A text shown on screen. With `richText` its markup tags are read rather than shown.
class Text : public Behaviour {
public:
    std::string text;
    bool richText = false;
};

} // namespace Engine
