// One user-interface frame over 1,000 buttons in rows under a column: the layout pass and a
// pointer sample (hit testing, enter/exit), alone and inside a whole world frame.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Engine;

constexpr int rowCount = 50;
constexpr int buttonsPerRow = 20;

GameObject* AddElement(const std::string& name, Transform& parent) {
    auto* object = GameObject::Create(name, &parent);
    object->AddComponent<RectTransform>();
    return object;
}

class ButtonGrid {
public:
    ButtonGrid() {
        Log::SetEchoToStandardError(false);
        Log::SetFile({});
        auto* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<RectTransform>();
        root->AddComponent<GraphicRaycaster>();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();

        GameObject* column = AddElement("Column", root->transform());
        columnRect = column->GetComponent<RectTransform>();
        columnRect->anchorMin = {0.f, 0.f};
        columnRect->anchorMax = {1.f, 1.f};
        columnRect->sizeDelta = {0.f, 0.f};
        column->AddComponent<VerticalLayoutGroup>()->spacing = 2.f;
        for (int r = 0; r < rowCount; ++r) {
            GameObject* row = AddElement("Row " + std::to_string(r), column->transform());
            row->AddComponent<HorizontalLayoutGroup>()->spacing = 4.f;
            for (int b = 0; b < buttonsPerRow; ++b) {
                GameObject* button = AddElement("Button " + std::to_string(b), row->transform());
                button->AddComponent<Graphic>();
                button->AddComponent<Button>();
                auto* element = button->AddComponent<LayoutElement>();
                element->SetPreferredWidth(60.f);
                element->SetPreferredHeight(16.f);
            }
        }
        CanvasUpdateSystem::Run();
    }

    World world;
    EventSystem* events = nullptr;
    RectTransform* columnRect = nullptr;
};

// A frame after the whole column was marked (a resize): every row and button placed again.
void BM_UIFrameFullLayout(benchmark::State& state) {
    ButtonGrid grid;
    float x = 0.f;
    for (auto _ : state) {
        grid.columnRect->sizeDelta.x = (grid.columnRect->sizeDelta.x == 0.f) ? -10.f : 0.f;
        CanvasUpdateSystem::Run();
        x = x > 1800.f ? 0.f : x + 37.f;
        grid.events->ProcessPointer({x, 540.f}, false);
    }
    state.SetItemsProcessed(state.iterations() * rowCount * buttonsPerRow);
}
BENCHMARK(BM_UIFrameFullLayout)->Unit(benchmark::kMicrosecond);

// A steady frame: nothing marked, so the pass only checks and syncs; the pointer moves.
void BM_UIFrameSteady(benchmark::State& state) {
    ButtonGrid grid;
    float x = 0.f;
    for (auto _ : state) {
        CanvasUpdateSystem::Run();
        x = x > 1800.f ? 0.f : x + 37.f;
        grid.events->ProcessPointer({x, 540.f}, false);
    }
    state.SetItemsProcessed(state.iterations() * rowCount * buttonsPerRow);
}
BENCHMARK(BM_UIFrameSteady)->Unit(benchmark::kMicrosecond);

// A whole world frame: the widgets' own frame calls, then the user-interface pass.
void BM_UIWorldStep(benchmark::State& state) {
    ButtonGrid grid;
    float x = 0.f;
    for (auto _ : state) {
        x = x > 1800.f ? 0.f : x + 37.f;
        grid.events->ProcessPointer({x, 540.f}, false);
        grid.world.Step(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * rowCount * buttonsPerRow);
}
BENCHMARK(BM_UIWorldStep)->Unit(benchmark::kMicrosecond);

} // namespace
