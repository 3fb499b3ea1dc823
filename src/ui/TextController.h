#pragma once

#include "engine/core/Ref.h"
#include "ui/HUD.h"

#include <string>

namespace Engine {
class Text;
}

namespace Velmora {

// A line over the scene (the game text, the object text) shown for a time that grows with its
// length and the learner's reading speed, then hidden.
class TextController : public HUD {
public:
    float timeToDisplay = 3.f;
    float additionalTimePer100Chars = 1.5f;
    float additionalTime = 0.f;
    float countdown = 0.f;
    std::string text;
    Engine::Ref<Engine::Text> textElement;

    // Shows `tex`, or hides the line on "". The same text again while shown restarts its time.
    void SetText(std::string tex);

    void Awake() override;
    void Update() override;
    void open(bool playSound) override;
    void close(bool playSound, bool immediately) override;
    using Menu::close;
};

} // namespace Velmora
