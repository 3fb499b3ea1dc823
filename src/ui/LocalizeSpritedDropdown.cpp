/*
 * Fills a dropdown once, on waking, by pairing each translated term with the picture at the same
 * index. The translations are not refreshed here if the language changes later.
 */
#include "ui/LocalizeSpritedDropdown.h"

#include "core/SafeLocalize.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::LocalizeSpritedDropdown, Engine::Behaviour, "Velmora.LocalizeSpritedDropdown") {
    type.Field("terms", &LocalizeSpritedDropdown::terms)
        .Field("sprites", &LocalizeSpritedDropdown::sprites)
        .Field("dropdown", &LocalizeSpritedDropdown::dropdown)
        .Field("defaultValue", &LocalizeSpritedDropdown::defaultValue);
}

void LocalizeSpritedDropdown::Awake() {
    // The loop below indexes both lists with one counter, so a shorter sprite list would be read
    // past its end.
    if (terms.size() != sprites.size()) {
        Engine::Log::Error("Terms and sprites are not the same length. Dropdown cannot function. " +
                           gameObject().name);
        return;
    }
    // A dropdown assigned in the scene data wins over one on the same object.
    if (!dropdown) dropdown = GetComponent<Engine::Dropdown>();
    if (!dropdown) {
        Engine::Log::Error("LocalizeSpritedDropdown::Awake::" + gameObject().name +
                           " has no Dropdown component");
        return;
    }
    dropdown->ClearOptions();
    std::vector<Engine::DropdownOption> options;
    for (std::size_t i = 0; i < terms.size(); ++i)
        options.push_back({SafeLocalize::Localize(terms[i]), sprites[i]});
    dropdown->AddOptions(options);
    // Selected without notifying, so listeners don't mistake the default for a choice.
    dropdown->SetValueWithoutNotify(defaultValue);
    dropdown->RefreshShownValue();
}

} // namespace Velmora
