/*
 * Keeps a text label in step with the current language by translating `term` on enable and again
 * on each language change.
 */
#include "ui/Localize.h"

#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::Localize, Engine::Behaviour, "Velmora.Localize") {
    type.Field("term", &Localize::term);
}

void Localize::OnEnable() {
    OnLocalize();
    // The subscription ends when the component is disabled or destroyed.
    Engine::Localization::onLanguageChanged.Subscribe(*this, [this] { OnLocalize(); });
}

// An empty term leaves the label's text untouched. The Text component is looked up on each call,
// and a missing one is logged with the object's name.
void Localize::OnLocalize() {
    if (term.empty()) return;
    auto* label = GetComponent<Engine::Text>();
    if (!label) {
        Engine::Log::Error("Localize::OnLocalize::" + gameObject().name +
                           " has no Text component for the term " + term);
        return;
    }
    label->SetText(SafeLocalize::Localize(term));
}

} // namespace Velmora
