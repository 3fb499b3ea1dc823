/*
 * Keeps a selected index in step with a caption, and builds a temporary list to change it. Show
 * finds the entry and its label inside the template as child-index paths, covers the screen,
 * copies the template and follows the same paths in the copy, then clones and fills one entry per
 * option. A chosen entry comes back through SelectOption, which closes the list and sets the
 * value. The list reference doubles as the open state, so Show and Hide must keep it current.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownBlocker.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <optional>

namespace Engine {

// The value property uses the silent setter, so assigning it fires no event. That setter clamps
// against the options present at that moment: with none yet, any value becomes 0.
ENGINE_REGISTER_TYPE(Engine::Dropdown, Engine::Selectable, "Engine.Dropdown") {
    type.Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("template", &Dropdown::templateObject)
        .Field("itemText", &Dropdown::itemText)
        .Field("itemImage", &Dropdown::itemImage)
        .Field("options", &Dropdown::options)
        .Property("value", &Dropdown::value, &Dropdown::SetValueWithoutNotify)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("RefreshShownValue", &Dropdown::RefreshShownValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

namespace {
// The blocker sorts one below this, at 29999, so the list stays in front of it.
constexpr int listSortingOrder = 30000;

// The child indices leading from `ancestor` down to `object`; none when it is not below it.
std::optional<std::vector<int>> PathBelow(const GameObject& ancestor, const GameObject* object) {
    std::vector<int> path;
    // Starting at the ancestor itself gives an empty path, not a failure; Follow then returns its
    // root.
    for (; object && object != &ancestor; object = object->parent()) {
        const GameObject* parent = object->parent();
        if (!parent) return std::nullopt;
        const auto& siblings = parent->childObjects();
        const auto found = std::find_if(siblings.begin(), siblings.end(),
                                        [object](const auto& child) { return child.get() == object; });
        path.push_back(static_cast<int>(found - siblings.begin()));
    }
    if (!object) return std::nullopt;
    // Indices were gathered from the bottom up: the third child of the ancestor's first child
    // gives {2, 0}, turned here into {0, 2}.
    std::reverse(path.begin(), path.end());
    return path;
}

// Where the open list's entries go below their parent's top: one under another from where the first
// sits, each as tall as the first.
struct EntryRows {
    float top = 0.f;
    float height = 0.f;
};

EntryRows RowsFor(const RectTransform& first, const RectTransform& parent) {
    // The distance from the parent's top edge down to the entry's top edge, both in the parent's
    // local space, so it grows downward.
    const float top = parent.rect().yMax() - parent.ScreenToLocal({0.f, first.worldRect().yMax()}).y;
    return {top, first.rect().height};
}

void PlaceInRow(RectTransform& entry, const EntryRows& rows, int row) {
    // With both vertical anchors on the parent's top edge, sizeDelta.y is the height itself and
    // positions count down from that edge.
    entry.anchorMin.y = entry.anchorMax.y = 1.f;
    entry.sizeDelta.y = rows.height;
    // The last term allows for the pivot: with top 5, height 20 and pivot 0.5, row 2 lands at -(5
    // + 40) - 10 = -55.
    entry.anchoredPosition.y =
        -(rows.top + static_cast<float>(row) * rows.height) - (1.f - entry.pivot.y) * rows.height;
}

// A view over the room below `rows.top` in `parent`, scrolled a row per wheel step and by dragging,
// holding a column for `count` rows that starts scrolled to `shownRow`; returns the column.
RectTransform& ScrollingColumn(RectTransform& parent, int siblingIndex, const EntryRows& rows, int count,
                               int shownRow) {
    GameObject* view = GameObject::Create("Viewport", &parent.transform());
    view->transform().SetSiblingIndex(siblingIndex);
    auto* viewRect = view->AddComponent<RectTransform>();
    viewRect->anchorMin = {0.f, 0.f};
    viewRect->anchorMax = {1.f, 1.f};
    viewRect->pivot = {0.5f, 1.f};
    // The anchors stretch over the parent, so a negative delta shortens the view: with a parent
    // 100 high and a top of 10 it is 90 high, and the equal shift below keeps its bottom on the
    // parent's.
    viewRect->sizeDelta = {0.f, -rows.top};
    viewRect->anchoredPosition = {0.f, -rows.top};
    auto* column = GameObject::Create("Content", &view->transform())->AddComponent<RectTransform>();
    column->anchorMin = {0.f, 1.f};
    column->anchorMax = {1.f, 1.f};
    column->pivot = {0.5f, 1.f};
    const float length = static_cast<float>(count) * rows.height;
    column->sizeDelta = {0.f, length};
    // How far the column can scroll. Ten rows of 20 in a view of 90 leave 110, so row 2 opens at
    // 40 while row 8 stops at 110 instead of 160.
    const float hidden = std::max(length - viewRect->rect().height, 0.f);
    column->anchoredPosition = {0.f, std::min(static_cast<float>(shownRow) * rows.height, hidden)};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = column;
    scroll->horizontal = false;
    scroll->scrollSensitivity = rows.height;
    return *column;
}

// The reverse of PathBelow. A path taken in the template also fits its copy as long as the child
// order is the same; an index past the children gives null.
GameObject* Follow(GameObject& root, const std::vector<int>& path) {
    GameObject* object = &root;
    for (int index : path) {
        const auto& children = object->childObjects();
        if (index >= static_cast<int>(children.size())) return nullptr;
        object = children[static_cast<std::size_t>(index)].get();
    }
    return object;
}
} // namespace

int Dropdown::Clamp(int index) const {
    // The empty case must be split off: std::clamp is undefined when its upper bound, here -1, is
    // below the lower one.
    return options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    Apply(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Apply(index, false);
}

void Dropdown::Apply(int index, bool notify) {
    const int clamped = Clamp(index);
    // Compared after clamping: with three options and the last selected, SetValue(9) becomes 2 and
    // fires nothing.
    if (clamped == selected) return;
    selected = clamped;
    // The caption is refreshed before the event, so listeners already see the new text.
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(selected);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts)
        options.push_back({text, ""});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& added) {
    options.insert(options.end(), added.begin(), added.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Set directly rather than through Apply, so clearing never fires onValueChanged.
    selected = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const DropdownOption* shown =
        options.empty() ? nullptr : &options[static_cast<std::size_t>(Clamp(selected))];
    if (auto* caption = captionText.Get()) caption->SetText(shown ? shown->text : "");
    if (auto* picture = captionImage.Get()) {
        const bool hasPicture = shown && !shown->image.empty();
        if (hasPicture) picture->SetSprite(shown->image);
        // An option without an image switches the picture off, so the sprite of an earlier option
        // does not linger.
        picture->SetEnabled(hasPicture);
    }
}

void Dropdown::Show() {
    if (isExpanded() || !IsInteractable()) return;
    GameObject* original = templateObject.Get();
    const Text* label = itemText.Get();
    const GameObject* entry = label ? label->gameObject().parent() : nullptr;
    // The item references point into the template, not into the copy, so positions are recorded as
    // paths that can be replayed there.
    const auto entryPath = original && entry ? PathBelow(*original, entry) : std::nullopt;
    // Checked before anything is created, so a template that cannot be used leaves no blocker over
    // the screen.
    if (!entryPath) {
        Log::Error("Dropdown::Show::" + name() + " needs a template holding its item text");
        return;
    }
    const auto labelPath = PathBelow(*entry, &label->gameObject());
    const Image* picture = itemImage.Get();
    const auto imagePath = picture ? PathBelow(*entry, &picture->gameObject()) : std::nullopt;

    BlockTheScreen();
    GameObject* copy = Object::Instantiate(*original, original->transform().parent());
    // Its own canvas puts the list in front of the blocker and of every other canvas.
    copy->AddComponent<Canvas>()->sortingOrder = listSortingOrder;
    copy->AddComponent<GraphicRaycaster>();
    // Start switches the template off, so the copy has to be switched on.
    copy->SetActive(true);
    list = copy;
    GameObject* first = Follow(*copy, *entryPath);
    // Without options the loop below does not run, and the template's own entry would otherwise
    // show.
    if (options.empty()) first->SetActive(false);
    // Each entry takes the pointer across its whole row, whatever its template draws there.
    if (!first->GetComponent<Graphic>()) first->AddComponent<Graphic>()->color = Color::clear;
    auto* firstRect = first->GetComponent<RectTransform>();
    RectTransform* parentRect = firstRect ? firstRect->parentRect() : nullptr;
    const int count = static_cast<int>(options.size());
    EntryRows rows = parentRect ? RowsFor(*firstRect, *parentRect) : EntryRows{};
    // More entries than the room below holds at their height scroll inside it.
    const float room = parentRect ? parentRect->rect().height - rows.top : 0.f;
    // With a room of 90 and rows of 20, four entries fit in 80; a fifth needs 100 and brings in
    // the scrolling column.
    if (room > 0.f && static_cast<float>(count) * rows.height > room) {
        RectTransform& column = ScrollingColumn(*parentRect, first->transform().GetSiblingIndex(), rows, count,
                                                Clamp(selected));
        // The first entry moves into the column, where its clones will join it. Rows now start at
        // the column's own top, so the offset is cleared, but only after ScrollingColumn has used
        // it to place the view.
        first->transform().SetParent(&column.transform(), false);
        rows.top = 0.f;
    }
    for (int i = 0; i < count; ++i) {
        // The template's entry serves as row 0 and is filled before it is cloned, so later rows
        // start as copies of a filled entry and FillEntry must overwrite all that differs.
        GameObject* shown = i == 0 ? first : Object::Instantiate(*first, first->transform().parent());
        FillEntry(*shown, *labelPath, imagePath, i);
        if (parentRect) PlaceInRow(*shown->GetComponent<RectTransform>(), rows, i);
    }
}

void Dropdown::BlockTheScreen() {
    Canvas* canvas = GetComponentInParent<Canvas>();
    // With no canvas above, there is no blocker, and Show still opens the list.
    if (!canvas) return;
    GameObject* cover = GameObject::Create("Blocker", &canvas->rootCanvas()->transform());
    auto* rect = cover->AddComponent<RectTransform>();
    rect->anchorMin = {0.f, 0.f};
    rect->anchorMax = {1.f, 1.f};
    rect->sizeDelta = {0.f, 0.f};
    cover->AddComponent<Canvas>()->sortingOrder = listSortingOrder - 1;
    cover->AddComponent<GraphicRaycaster>();
    cover->AddComponent<Graphic>()->color = Color::clear;
    cover->AddComponent<DropdownBlocker>()->dropdown = this;
    blocker = cover;
}

void Dropdown::FillEntry(GameObject& entry, const std::vector<int>& labelPath,
                         const std::optional<std::vector<int>>& imagePath, int index) {
    const auto& option = options[static_cast<std::size_t>(index)];
    if (GameObject* labelObject = Follow(entry, labelPath))
        if (auto* label = labelObject->GetComponent<Text>()) label->SetText(option.text);
    if (GameObject* imageObject = imagePath ? Follow(entry, *imagePath) : nullptr)
        if (auto* picture = imageObject->GetComponent<Image>()) {
            if (!option.image.empty()) picture->SetSprite(option.image);
            picture->SetEnabled(!option.image.empty());
        }
    // Clones of the first entry may already carry this component; reusing it avoids a second one
    // with a stale index.
    auto* item = entry.GetComponent<DropdownItem>();
    if (!item) item = entry.AddComponent<DropdownItem>();
    item->dropdown = this;
    item->index = index;
}

void Dropdown::Hide() {
    // Switched off first: destroyed only at the end of the frame, they would still take the pointer.
    for (GameObject* shown : {list.Get(), blocker.Get()})
        if (shown) {
            shown->SetActive(false);
            Object::Destroy(shown);
        }
    // Clearing the references makes isExpanded false at once, so Show can run again in the same
    // frame.
    list = nullptr;
    blocker = nullptr;
}

void Dropdown::SelectOption(int index) {
    // Closed before the value changes, so an onValueChanged listener finds the dropdown already
    // shut.
    Hide();
    SetValue(index);
    // The chosen entry goes away with the list; the control itself keeps the selection.
    Select();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    // While the list is open this does nothing, because Show returns early.
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

void Dropdown::Start() {
    Selectable::Start();
    if (auto* original = templateObject.Get()) original->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The list and blocker sit outside this object's own children, so disabling it would not take
    // them away.
    Hide();
    Selectable::OnDisable();
}

} // namespace Engine
