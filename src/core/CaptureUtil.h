#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace OrlanCaptureUtils {

// A developer's tool for clean pictures: F11 hides and shows the overlay user interface found at
// the first press; F10 switches between the scene's main camera and the tool's own camera.
class CaptureUtil : public Engine::Behaviour {
public:
    std::string toggleUI = "f11";
    std::string toggleCamera = "f10";

    void Awake() override;
    void Update() override;
    void ToggleUI();
    void SwitchCamera();

private:
    std::vector<Engine::Ref<Engine::Canvas>> overlays;
    bool uiToggle = true;
    bool cameraToggle = false;
    Engine::Ref<Engine::Camera> promoCamera;
    Engine::Ref<Engine::Camera> mainCamera;
};

} // namespace OrlanCaptureUtils
