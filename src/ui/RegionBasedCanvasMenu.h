#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"

#include <map>
#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Velmora {

class MenuPopulator;

// A menu whose content exists once per region: one child canvas per region code, of which only the
// current region's is shown. Registered in the registry under its heading text.
class RegionBasedCanvasMenu : public Menu {
public:
    // Region code to its canvas; none when neither the code nor "us" has one.
    std::map<std::string, Engine::Ref<Engine::GameObject>> regionCanvasObjects;
    // The user's region when the scene leaves it empty.
    std::string currentRegion;
    // Its direct children are the canvases, each named by its region code.
    Engine::Ref<Engine::Transform> canvasParentTransform;
    Engine::Ref<Engine::GameObject> currentRegionCanvasUI;
    // The list builder of the canvas now shown.
    Engine::Ref<MenuPopulator> populator;

    void Awake() override;
    void Start() override;
    void open(bool playSound) override;

    // Shows only the canvas mapped to `code`.
    void UpdateRegionData(const std::string& code);
    // Maps every known region to its canvas again, all of them hidden.
    void Repopulate();
};

} // namespace Velmora
