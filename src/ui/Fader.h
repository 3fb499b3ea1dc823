#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <string>

namespace Engine {
class Image;
}

namespace Velmora {

// The full-screen black image faded in and out over the scene. When a fade ends, the component that
// asked for it is called by the name it gave.
class Fader : public Engine::Behaviour {
public:
    bool fading = false;
    // True from the start of a fade to black until the end of the next fade to clear.
    bool isBlack = false;
    // Each frame covers fadeSpeed x frame duration of the remaining distance.
    float fadeSpeed = 1.f;
    bool fadeToBlack = false;
    Engine::Ref<Engine::Image> blackImage;
    float startTime = 0.f;
    Engine::Ref<Engine::Component> requester;
    std::string finishNotification;
    // Alpha tolerance that ends a fade.
    float approximation = 0.05f;

    void StartFader(bool fadeToBl, float fadeSp, Engine::Component* req, std::string fin);
    void Update() override;

    // The colour the fade has reached; kept here as well, so a fade without its image still ends.
    const Engine::Color& fadeColor() const { return current; }

private:
    void Show(const Engine::Color& color);
    void Finish();

    Engine::Color current = Engine::Color::clear;
};

} // namespace Velmora
