/*
 * Fills a dropdown with one text row per supported screen resolution and selects the row the
 * graphics settings hold. Awake binds the dropdown and each OnEnable rebuilds the list, so without
 * a bound component showing the object changes nothing.
 */
#include "ui/ResolutionDropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/ScreenResolutions.h"
#include "ui/GraphicsSettingsMenu.h"

#include <vector>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ResolutionDropdown, Engine::Behaviour, "Velmora.ResolutionDropdown") {
    type.Field("dropdown", &ResolutionDropdown::dropdown);
}

std::string ResolutionDropdown::OptionText(int width, int height) {
    return std::to_string(width) + " * " + std::to_string(height);
}

void ResolutionDropdown::Awake() {
    dropdown = GetComponent<Engine::Dropdown>();
    if (!dropdown)
        Engine::Log::Error("ResolutionDropdown::Awake::" + gameObject().name + " has no Dropdown component.");
}

void ResolutionDropdown::OnEnable() {
    Engine::Dropdown* list = dropdown.Get();
    if (!list) return;
    // Old rows go first, or each further showing would append the whole list again.
    list->ClearOptions();
    std::vector<std::string> texts;
    // Rows keep the order of supported(), because the value set below is a row index.
    for (const Engine::ScreenResolution& resolution : Engine::ScreenResolutions::supported())
        texts.push_back(OptionText(resolution.width, resolution.height));
    list->AddOptions(texts);
    // Showing the list must not apply a resolution again: the screen may have been scaled since.
    list->SetValueWithoutNotify(GraphicsSettingsMenu::resolutionSelected);
    list->RefreshShownValue();
}

} // namespace Velmora
