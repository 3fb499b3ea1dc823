/*
 * Fills a list with copies of a row template and switches its layout components off once its size
 * holds still. RebuildRows clears the old rows, adds the copies, thaws the layout and starts the
 * settling wait again; SetChildText and SetChildIcon then fill the named parts of a row. Freezing
 * and thawing share elementsDisabled: FreezeLayout records there what it switches off, and
 * EnableScrollViewLayoutElements switches it back on. OnDisable stops the wait before it thaws.
 */
#include "ui/MenuPopulator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Localize.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::MenuPopulator, Engine::Behaviour, "Velmora.MenuPopulator") {
    type.Field("disableScrollLayouts", &MenuPopulator::disableScrollLayouts);
}

namespace {
// Frames a list is given to lay itself out before its size is watched.
constexpr int SettleFrames = 3;
} // namespace

void MenuPopulator::OnEnable() {
    StartSettling();
}

void MenuPopulator::OnDisable() {
    // A list switched off while still settling must not freeze afterwards, behind the thaw below.
    StopCoroutine(settling);
    settling = {};
    EnableScrollViewLayoutElements();
}

void MenuPopulator::StartSettling() {
    // OnEnable and RebuildRows both come here, so a wait already running is kept instead of
    // starting a second one on the same list.
    if (!disableScrollLayouts || settling.IsRunning()) return;
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect) {
        Engine::Log::Error(gameObject().name +
                           "::DisableScrollViewLayoutElements::No RectTransform to watch.");
        return;
    }
    settling = StartCoroutine(DisableScrollViewLayoutElements(rect));
}

Engine::Transform& MenuPopulator::Container(Engine::Transform* t) {
    return t ? *t : transform();
}

void MenuPopulator::ClearTransform(Engine::Transform* t, int saveX) {
    Engine::Transform& parent = Container(t);
    // With 5 children and saveX 2, i starts at 5 - 2 - 1 = 2, so children 2, 1 and 0 go and the
    // last two stay. A saveX of 5 or more starts below zero and destroys nothing; a negative one
    // counts as 0.
    for (int i = parent.childCount() - std::max(saveX, 0) - 1; i >= 0; --i)
        Destroy(&parent.GetChild(i)->gameObject());
}

void MenuPopulator::ClearTransformFrontloaded(Engine::Transform* t, int saveX) {
    Engine::Transform& parent = Container(t);
    // With 5 children and saveX 2, children 4, 3 and 2 go, while 0 and 1 stay.
    for (int i = parent.childCount() - 1; i >= std::max(saveX, 0); --i)
        Destroy(&parent.GetChild(i)->gameObject());
}

std::vector<Engine::GameObject*> MenuPopulator::RebuildRows(const Engine::GameObject& rowTemplate,
                                                            std::size_t count, Engine::Transform* t,
                                                            int keptRows, KeptRows kept) {
    Engine::Transform& parent = Container(t);
    // Clamped because keptRows may exceed the children present, which would push the sibling index
    // below too far. It is 0 when the first rows are kept, as new rows then simply go last.
    const int trailing = kept == KeptRows::Last ? std::clamp(keptRows, 0, parent.childCount()) : 0;
    if (kept == KeptRows::Last)
        ClearTransform(&parent, keptRows);
    else
        ClearTransformFrontloaded(&parent, keptRows);

    std::vector<Engine::GameObject*> rows;
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Take old rows a, b and a kept last row k. The first copy makes 4 children and moves to
        // index 4 - 1 - 1 = 2, just before k; the second makes 5 and moves to 3, after the first
        // copy and still before k. The rows awaiting destruction stand in front, so they don't
        // disturb this order.
        Engine::GameObject* row = Instantiate(rowTemplate, &parent);
        // A copy arrives last; the kept trailing rows stay after every new row.
        row->transform().SetSiblingIndex(parent.childCount() - 1 - trailing);
        // A template kept inactive still yields visible rows.
        row->SetActive(true);
        rows.push_back(row);
    }
    // New rows in a frozen list would never be laid out.
    EnableScrollViewLayoutElements();
    // A disabled list is left thawed here; its next OnEnable starts the wait.
    if (isActiveAndEnabled()) StartSettling();
    return rows;
}

Engine::Transform* MenuPopulator::FindChild(Engine::Transform& origin, std::string_view childName,
                                            std::string_view operation) {
    Engine::Transform* child = origin.Find(childName);
    if (!child)
        Engine::Log::Error(gameObject().name + "::" + std::string(operation) +
                           "::Could not find transform by name " + std::string(childName));
    return child;
}

void MenuPopulator::SetChildText(Engine::Transform& origin, std::string_view childName,
                                 const std::string& newText) {
    Engine::Transform* child = FindChild(origin, childName, "SetChildText");
    if (!child) return;
    auto* label = child->GetComponent<Engine::Text>();
    if (!label) {
        Engine::Log::Error(gameObject().name + "::SetChildText::Found " + std::string(childName) +
                           " but no Text component!");
        return;
    }
    label->SetText(newText);
    // A row's own text must not give way to the template's translation on the next language change.
    if (auto* localize = child->GetComponent<Localize>()) localize->SetEnabled(false);
}

void MenuPopulator::SetChildIcon(Engine::Transform& origin, std::string_view childName,
                                 const std::string& newText) {
    Engine::Transform* child = FindChild(origin, childName, "SetChildIcon");
    if (!child) return;
    auto* image = child->GetComponent<Engine::Image>();
    if (!image) {
        Engine::Log::Error(gameObject().name + "::SetChildIcon::Found " + std::string(childName) +
                           " but no RawImage component!");
        return;
    }
    if (newText.empty()) {
        image->gameObject().SetActive(false);
        return;
    }
    image->SetSprite(newText);
    // The icon may have been hidden by an earlier call with an empty name.
    image->gameObject().SetActive(true);
}

Engine::Routine MenuPopulator::DisableScrollViewLayoutElements(Engine::Ref<Engine::RectTransform> t) {
    for (int i = 0; i < SettleFrames; ++i)
        co_await Engine::EndOfFrame();
    Engine::Vector2 seen{0.f, 0.f};
    // Ends when two successive readings agree: heights of 400, 900 and 900 freeze at the third. A
    // list still at zero size matches the starting value and freezes at once. `t` is tested on
    // every pass because the list may be destroyed between frames.
    while (t && t->rect().size() != seen) {
        seen = t->rect().size();
        co_await Engine::EndOfFrame();
    }
    if (t) FreezeLayout(*t);
}

void MenuPopulator::FreezeLayout(Engine::RectTransform& t) {
    // Only what is switched on now is switched off, so that thawing never turns on what the scene left off.
    if (auto* fitter = t.GetComponent<Engine::ContentSizeFitter>(); fitter && fitter->enabled())
        AddDisabled(*fitter);
    for (auto* group : t.gameObject().GetComponentsInChildren<Engine::LayoutGroup>())
        if (group->enabled()) AddDisabled(*group);
}

void MenuPopulator::AddDisabled(Engine::Behaviour& element) {
    element.SetEnabled(false);
    // Entries stay listed after a thaw, so a later freeze meets the same components again; the
    // check keeps each one listed once.
    const bool listed = std::any_of(elementsDisabled.begin(), elementsDisabled.end(),
                                    [&](const auto& ref) { return ref.Get() == &element; });
    if (!listed) elementsDisabled.emplace_back(&element);
}

void MenuPopulator::EnableScrollViewLayoutElements() {
    for (const auto& element : elementsDisabled)
        if (element) element->SetEnabled(true);
}

} // namespace Velmora
