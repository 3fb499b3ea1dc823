/*
 * Polls two keys each frame, one toggling the overlay canvases and the other swapping two cameras.
 * The canvases and the main camera are looked up on a key press, while the tool's own camera is
 * found in Awake. Weak references let canvases and cameras disappear in between.
 */
#include "core/CaptureUtil.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace OrlanCaptureUtils {

ENGINE_REGISTER_TYPE(OrlanCaptureUtils::CaptureUtil, Engine::Behaviour, "OrlanCaptureUtils.CaptureUtil") {
    // The strings are the names these members are registered under, so they must stay in step with
    // whatever refers to them by name.
    type.Field("toggleUI", &CaptureUtil::toggleUI)
        .Field("toggleCamera", &CaptureUtil::toggleCamera)
        .Method("ToggleUI", &CaptureUtil::ToggleUI)
        .Method("SwitchCamera", &CaptureUtil::SwitchCamera);
}

// Takes the first enabled camera on this object or below it; with none, `promoCamera` stays empty
// and switching affects only the main camera.
void CaptureUtil::Awake() {
    for (Engine::Camera* camera : gameObject().GetComponentsInChildren<Engine::Camera>())
        if (camera->enabled()) {
            promoCamera = camera;
            break;
        }
}

void CaptureUtil::Update() {
    if (Engine::Input::GetKeyDown(toggleUI)) {
        // The list is made once: canvases made later are not hidden.
        if (overlays.empty())
            for (Engine::Canvas* canvas : Engine::ObjectQueries::FindObjectsOfType<Engine::Canvas>())
                if (canvas->renderMode == Engine::Canvas::RenderMode::ScreenSpaceOverlay) overlays.emplace_back(canvas);
        ToggleUI();
    }
    if (Engine::Input::GetKeyDown(toggleCamera)) {
        // Looked up before the switch that may disable it, and again on a later press if it was
        // not found or has since gone.
        if (!mainCamera)
            if (Engine::GameObject* tagged = Engine::GameObject::FindWithTag("MainCamera"))
                mainCamera = tagged->GetComponent<Engine::Camera>();
        SwitchCamera();
    }
}

// Gives the listed canvases one common state, whatever each had before. Called before the key has
// filled the list, it only flips the flag.
void CaptureUtil::ToggleUI() {
    uiToggle = !uiToggle;
    for (const auto& overlay : overlays)
        if (Engine::Canvas* canvas = overlay.Get()) canvas->SetEnabled(uiToggle);
}

void CaptureUtil::SwitchCamera() {
    cameraToggle = !cameraToggle;
    if (Engine::Camera* own = promoCamera.Get()) own->SetEnabled(cameraToggle);
    if (Engine::Camera* main = mainCamera.Get()) main->SetEnabled(!cameraToggle);
}

} // namespace OrlanCaptureUtils
