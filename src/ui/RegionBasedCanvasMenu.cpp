/*
 * Keeps a map from region code to child canvas and shows one of them at a time. Awake settles the
 * region, Start fills the map if it is empty and registers the menu, and open shows the canvas of
 * currentRegion. Repopulate builds the map and UpdateRegionData switches between its entries, so
 * the map has to be filled before a switch can show something.
 */
#include "ui/RegionBasedCanvasMenu.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "ui/MenuPopulator.h"
#include "ui/RegionSettingsMenu.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::RegionBasedCanvasMenu, Velmora::Menu, "Velmora.RegionBasedCanvasMenu") {
    type.Field("currentRegion", &RegionBasedCanvasMenu::currentRegion)
        .Field("canvasParentTransform", &RegionBasedCanvasMenu::canvasParentTransform)
        .Method("UpdateRegionData", &RegionBasedCanvasMenu::UpdateRegionData)
        .Method("Repopulate", &RegionBasedCanvasMenu::Repopulate);
}

namespace {
// Serves every region whose own canvas is missing.
constexpr std::string_view FallbackRegion = "us";

// Takes the first match among the direct children; deeper ones are not searched. Without a parent
// the result is null, so Repopulate then maps every code to nothing.
Engine::GameObject* DirectChild(const Engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i)
        if (Engine::Transform* child = parent->GetChild(i); child->gameObject().name == name)
            return &child->gameObject();
    return nullptr;
}
} // namespace

void RegionBasedCanvasMenu::Awake() {
    Menu::Awake();
    if (currentRegion.empty()) currentRegion = RegionSettingsMenu::region;
}

void RegionBasedCanvasMenu::Start() {
    if (regionCanvasObjects.empty()) Repopulate();
    for (const auto& [name, menu] : Globals::regionBasedCanvasMenus)
        Engine::Log::Error("RegionBasedCanvasMenu::Start::Region based canvas menu already registered: " +
                           name);
    // try_emplace leaves an entry already stored under the same heading as it is.
    Globals::regionBasedCanvasMenus.try_emplace(heading.text, this);
    Menu::Start();
}

void RegionBasedCanvasMenu::open(bool playSound) {
    (void)playSound; // always with sound
    if (canvasUI)
        Menu::open(true);
    else
        close(true, false);
    UpdateRegionData(currentRegion);
}

void RegionBasedCanvasMenu::Repopulate() {
    std::map<std::string, Engine::Ref<Engine::GameObject>> canvases;
    const Engine::Transform* parent = canvasParentTransform.Get();
    for (const std::string& code : RegionSettingsMenu::regions) {
        Engine::GameObject* canvas = DirectChild(parent, code);
        if (canvas) {
            canvas->SetActive(false);
        } else {
            Engine::Log::Error("RegionBasedCanvasMenu::Repopulate::Could not find canvas UI for " + code +
                               ". Add a child canvas called " + code + "-prescription-Canvas; using the " +
                               std::string(FallbackRegion) + " canvas instead.");
            // Several codes can end up sharing this one object.
            canvas = DirectChild(parent, FallbackRegion);
        }
        canvases.insert_or_assign(code, canvas);
    }
    regionCanvasObjects = std::move(canvases);
}

void RegionBasedCanvasMenu::UpdateRegionData(const std::string& code) {
    // Hiding comes before showing because codes can share the fallback canvas; hiding the others
    // afterwards could switch off the one just shown.
    for (const auto& [region, canvas] : regionCanvasObjects)
        if (canvas) canvas->SetActive(false);
    // open passes currentRegion itself as the code, so this can be a self-assignment, which
    // std::string allows.
    currentRegion = code;
    const auto found = regionCanvasObjects.find(code);
    // A code outside the map and one mapped to nothing both end as null and are logged below.
    currentRegionCanvasUI = found == regionCanvasObjects.end() ? nullptr : found->second.Get();
    Engine::GameObject* shown = currentRegionCanvasUI.Get();
    if (!shown) {
        Engine::Log::Info("RegionBasedCanvasMenu::open:: Couldn't find a canvas UI entry corresponding to " +
                          code);
        return;
    }
    shown->SetActive(true);
    populator = shown->GetComponent<MenuPopulator>();
}

} // namespace Velmora
