/*
 * Shows or hides a section's content and keeps its arrow in step. The isOpen flag is the state
 * that counts: Toggle reads it to choose between Expand and Contract, and those set the flag, the
 * content and the arrow together. Each enabling starts a coroutine that applies the flag again
 * once the layout has settled, so a value set beforehand decides how the section first appears.
 */
#include "ui/Accordion.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::Accordion, Engine::Behaviour, "Velmora.Accordion") {
    type.Field("isOpen", &Accordion::isOpen)
        .Field("arrowIcon", &Accordion::arrowIcon)
        .Field("downArrowSprite", &Accordion::downArrowSprite)
        .Field("upArrowSprite", &Accordion::upArrowSprite)
        .Field("expandObject", &Accordion::expandObject)
        .Method("Toggle", &Accordion::Toggle)
        .Method("Expand", &Accordion::Expand)
        .Method("Contract", &Accordion::Contract);
}

namespace {
constexpr int settleFrames = 4;
} // namespace

void Accordion::Start() {
    if (!arrowIcon) Engine::Log::Error("Accordion::Start::No arrow icon on " + name() + ".");
    if (!expandObject) Engine::Log::Error("Accordion::Start::No object to expand on " + name() + ".");
}

void Accordion::OnEnable() {
    StartCoroutine(ApplyWhenSettled());
}

Engine::Routine Accordion::ApplyWhenSettled() {
    for (int i = 0; i < settleFrames; ++i)
        co_await Engine::EndOfFrame();
    // Two equal readings in a row end the wait: heights of 100, 120 and 120 stop at the third.
    // Because the comparison starts from zero, an empty or missing rectangle ends it at once.
    Engine::Vector2 last{0.f, 0.f};
    for (;;) {
        const auto* rect = GetComponent<Engine::RectTransform>();
        const Engine::Vector2 size = rect ? rect->rect().size() : Engine::Vector2{0.f, 0.f};
        if (size == last) break;
        last = size;
        co_await Engine::EndOfFrame();
    }
    if (isOpen)
        Expand();
    else
        Contract();
}

void Accordion::Toggle() {
    if (isOpen)
        Contract();
    else
        Expand();
}

void Accordion::Expand() {
    isOpen = true;
    if (expandObject) expandObject->SetActive(true);
    // The content has already been switched, so a missing arrow costs only the arrow.
    if (!arrowIcon) return;
    // The up picture alone decides between swapping pictures and mirroring the arrow vertically.
    if (!upArrowSprite.empty())
        arrowIcon->SetSprite(upArrowSprite);
    else
        arrowIcon->transform().localScale = {1.f, -1.f, 1.f};
}

void Accordion::Contract() {
    isOpen = false;
    if (expandObject) expandObject->SetActive(false);
    if (!arrowIcon) return;
    // Tests the same name as Expand, so both take the same route; otherwise a flipped arrow might
    // never be turned back.
    if (!upArrowSprite.empty())
        arrowIcon->SetSprite(downArrowSprite);
    else
        arrowIcon->transform().localScale = {1.f, 1.f, 1.f};
}

} // namespace Velmora
