/*
 * Keeps one static quality level in step with the renderer and the device setting. Loading and
 * choosing both check the index against the list of names before they touch the level. Loading
 * applies a stored level without writing it back, while choosing applies, saves and logs it.
 */
#include "ui/GraphicsQualitySettingsMenu.h"

#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "engine/core/RenderQuality.h"
#include "engine/core/StaticFields.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "ui/SettingsMenu.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::GraphicsQualitySettingsMenu, Velmora::Menu,
                     "Velmora.GraphicsQualitySettingsMenu") {
    type.Field("qualityLevelNames", &GraphicsQualitySettingsMenu::qualityLevelNames)
        .Method("LoadPreferences", &GraphicsQualitySettingsMenu::LoadPreferences)
        .Method("SetGraphicsQuality", &GraphicsQualitySettingsMenu::SetGraphicsQuality);
    Engine::StaticFields::Add<GraphicsQualitySettingsMenu>("qualityLevel",
                                                           &GraphicsQualitySettingsMenu::qualityLevel);
}

namespace {
// The level is static and outlives any menu object, so it needs its own reset. The renderer is not
// told here.
Engine::StaticReset reset{[] { GraphicsQualitySettingsMenu::qualityLevel = 0; }};
} // namespace

bool GraphicsQualitySettingsMenu::IsQualityLevel(std::int32_t i) const {
    // With four names, 0 to 3 pass; an empty list refuses every index.
    return i >= 0 && static_cast<std::size_t>(i) < qualityLevelNames.size();
}

void GraphicsQualitySettingsMenu::LoadPreferences() {
    // Read into a local, so a stored value outside the list never reaches qualityLevel.
    std::int32_t stored = qualityLevel;
    if (!SettingsMenu::ReadDeviceSetting(QualityKey, stored)) return;
    if (!IsQualityLevel(stored)) {
        Engine::Log::Warning("GraphicsQualitySettingsMenu::LoadPreferences::The stored quality level " +
                             std::to_string(stored) + " is not one of the " +
                             std::to_string(qualityLevelNames.size()) + " levels; the level stays.");
        return;
    }
    qualityLevel = stored;
    Engine::RenderQuality::SetLevel(qualityLevel);
}

void GraphicsQualitySettingsMenu::SetGraphicsQuality(std::int32_t i) {
    if (!IsQualityLevel(i)) {
        Engine::Log::Warning("GraphicsQualitySettingsMenu::SetGraphicsQuality::There is no quality level " +
                             std::to_string(i) + " among the " + std::to_string(qualityLevelNames.size()) +
                             " levels.");
        return;
    }
    // Set before Save, which writes the static level and takes no argument.
    qualityLevel = i;
    Engine::RenderQuality::SetLevel(qualityLevel);
    Save();
    // The check at the top keeps this index within the names.
    SessionActions::Log("selected quality settings", qualityLevelNames[static_cast<std::size_t>(i)]);
}

void GraphicsQualitySettingsMenu::Save() {
    SettingsMenu::SaveDeviceSetting(QualityKey, qualityLevel);
}

} // namespace Velmora
