/*
 * Replaces the options of the Dropdown on the same object with the region codes, plus an optional
 * "All", and selects one by its position.
 */
#include "ui/RegionDropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Dropdown.h"
#include "ui/RegionSettingsMenu.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::RegionDropdown, Engine::Behaviour, "Velmora.RegionDropdown") {
    type.Field("includeAllRegionsOption", &RegionDropdown::includeAllRegionsOption)
        .Field("defaultToAll", &RegionDropdown::defaultToAll);
}

void RegionDropdown::Awake() {
    dropdown = GetComponent<Engine::Dropdown>();
    if (!dropdown) {
        Engine::Log::Error("RegionDropdown::Awake::" + gameObject().name + " has no Dropdown component.");
        return;
    }
    // A copy, so that adding "All" leaves the shared region list unchanged.
    std::vector<std::string> options = RegionSettingsMenu::regions;
    if (includeAllRegionsOption) options.emplace_back("All");
    dropdown->ClearOptions();
    dropdown->AddOptions(options);

    if (includeAllRegionsOption && defaultToAll) {
        // "All" was added last: two regions give three options, so it is index 2.
        dropdown->SetValue(static_cast<int>(options.size()) - 1);
        return;
    }
    const auto current = std::find(options.begin(), options.end(), RegionSettingsMenu::region);
    // A region that is not listed selects the first option.
    dropdown->SetValue(current == options.end() ? 0 : static_cast<int>(current - options.begin()));
}

} // namespace Velmora
