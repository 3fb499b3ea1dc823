#include "ui/Fader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::Fader, Engine::Behaviour, "Velmora.Fader") {
    type.Field("fading", &Fader::fading)
        .Field("isBlack", &Fader::isBlack)
        .Field("fadeSpeed", &Fader::fadeSpeed)
        .Field("fadeToBlack", &Fader::fadeToBlack)
        .Field("blackImage", &Fader::blackImage)
        .Field("startTime", &Fader::startTime)
        .Field("requester", &Fader::requester)
        .Field("finishNotification", &Fader::finishNotification)
        .Field("approximation", &Fader::approximation);
}

namespace {
const Engine::Color opaqueBlack{0.f, 0.f, 0.f, 1.f};
const Engine::Color transparentBlack{0.f, 0.f, 0.f, 0.f};
} // namespace

void Fader::StartFader(bool fadeToBl, float fadeSp, Engine::Component* req, std::string fin) {
    requester = req;
    finishNotification = std::move(fin);
    fading = true;
    if (!blackImage) blackImage = GetComponent<Engine::Image>();
    if (blackImage)
        blackImage->SetEnabled(true);
    else
        Engine::Log::Error("Fader::StartFader::Cannot do fade, no black image found! Does it exist?");
    fadeSpeed = fadeSp;
    fadeToBlack = fadeToBl;
    if (fadeToBlack) isBlack = true;
    Show(fadeToBlack ? transparentBlack : opaqueBlack);
    startTime = static_cast<float>(Engine::Time::time());
}

void Fader::Update() {
    if (!fading) return;
    const float factor = std::clamp(fadeSpeed * Engine::Time::deltaTime(), 0.f, 1.f);
    Show(Engine::Color::Lerp(current, fadeToBlack ? opaqueBlack : transparentBlack, factor));
    if (fadeToBlack && std::abs(current.a - 1.f) <= approximation) {
        Show(opaqueBlack);
        fading = false;
        isBlack = true;
        Finish();
    } else if (!fadeToBlack && current.a <= approximation) {
        fading = false;
        if (blackImage) blackImage->SetEnabled(false);
        isBlack = false;
        Finish();
    }
}

void Fader::Show(const Engine::Color& color) {
    current = color;
    if (blackImage) blackImage->color = color;
}

void Fader::Finish() {
    if (Engine::Component* target = requester.Get()) target->SendMessage(finishNotification);
}

} // namespace Velmora
