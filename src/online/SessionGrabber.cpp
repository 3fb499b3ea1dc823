/*
 * Replaces a placeholder in the object's text label with the session id. Awake looks the label up
 * once, and Update checks it every frame, so the id appears whenever the sign-in happens.
 */
#include "online/SessionGrabber.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "online/AuthenticationInfo.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::SessionGrabber, Engine::Behaviour, "Velmora.SessionGrabber") {}

void SessionGrabber::Awake() {
    label = gameObject().GetComponent<Engine::Text>();
}

void SessionGrabber::Update() {
    Engine::Text* text = label.Get();
    const auto& user = Globals::authenticationInfo;
    if (!text || !user || user->sessionId.empty()) return;
    // After the replacement the placeholder is gone, so later frames stop here without setting the
    // text again.
    if (text->text.find(Placeholder) == std::string::npos) return;
    text->SetText(Engine::Format::Replace(text->text, Placeholder, user->sessionId));
}

} // namespace Velmora
