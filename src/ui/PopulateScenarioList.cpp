/*
 * Turns one page of the browser's filtered scenarios into rows, followed by page buttons.
 * PopulateScenarios takes the slice from PageRange, gets one row per entry, fills and wires each
 * row, then lets BuildPagination add the buttons or the empty notice. Pressing a page button
 * stores its index in currentPage and runs the whole build again, so rows and buttons are replaced
 * rather than updated. Pages are counted from zero in the code and from one on screen.
 */
#include "ui/PopulateScenarioList.h"

#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/InvariantNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "online/DeepLinkShareText.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioManifestItem.h"
#include "ui/LoadScenarioMenu.h"
#include "ui/Menu.h"

#include <algorithm>
#include <string>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PopulateScenarioList, Velmora::MenuPopulator, "Velmora.PopulateScenarioList") {
    type.Field("scenarioItem", &PopulateScenarioList::scenarioItem)
        .Field("goldStar", &PopulateScenarioList::goldStar)
        .Field("silverStar", &PopulateScenarioList::silverStar)
        .Field("noScenariosFound", &PopulateScenarioList::noScenariosFound)
        .Field("menu", &PopulateScenarioList::menu)
        .Field("paginationLimit", &PopulateScenarioList::paginationLimit)
        .Field("paginationButton", &PopulateScenarioList::paginationButton)
        .Field("currentPage", &PopulateScenarioList::currentPage)
        .Method("PopulateScenarios", &PopulateScenarioList::PopulateScenarios);
}

namespace {
constexpr int StarCount = 5;
// Filtered returns a reference, so the empty case needs a vector that outlives the call.
const std::vector<ScenarioManifestItem> NoScenarios;
} // namespace

void PopulateScenarioList::Awake() {
    if (LoadScenarioMenu* browser = menu.Get()) browser->Filter();
}

const std::vector<ScenarioManifestItem>& PopulateScenarioList::Filtered() const {
    const LoadScenarioMenu* browser = menu.Get();
    return browser ? browser->filteredScenarios : NoScenarios;
}

std::int32_t PopulateScenarioList::RowsPerPage() const {
    // A limit below one would make every page empty and the page count a division by zero.
    return std::max(paginationLimit, 1);
}

std::pair<std::size_t, std::size_t> PopulateScenarioList::PageRange() const {
    const std::size_t count = Filtered().size();
    const auto perPage = static_cast<std::size_t>(RowsPerPage());
    // A negative page is taken as page 0, and a page past the end gives an empty range instead of
    // an index outside the list. With 45 entries and 20 per page, page 2 is [40, 45) and page 3 is
    // [45, 45).
    const std::size_t first = std::min(perPage * static_cast<std::size_t>(std::max(currentPage, 0)), count);
    return {first, std::min(first + perPage, count)};
}

void PopulateScenarioList::PopulateScenarios() {
    const auto [first, end] = PageRange();
    const Engine::GameObject* rowTemplate = scenarioItem.Get();
    if (!rowTemplate) {
        ClearTransform(nullptr, 0);
        Engine::Log::Error("PopulateScenarioList::PopulateScenarios::No scenario item set.");
        return;
    }
    const auto rows = RebuildRows(*rowTemplate, end - first);
    // Row i shows entry first + i: with 20 rows per page, row 0 of page index 2 shows entry 40.
    for (std::size_t i = 0; i < rows.size(); ++i)
        FillRow(*rows[i], Filtered()[first + i]);
    // Passes the end position, not the number of rows. As a page holds at least one row, end is 0
    // only when the filtered list is empty; a page past the end still gets its page buttons, so
    // the user can go back.
    BuildPagination(static_cast<std::int32_t>(end));
}

void PopulateScenarioList::FillRow(Engine::GameObject& row, const ScenarioManifestItem& entry) {
    WireStartButton(row, entry);
    WireShareLink(row, entry);
    Engine::Transform& t = row.transform();
    SetChildText(t, "HeaderLine/ScenarioName", entry.scenarioName);
    SetChildText(t, "ExpandingLine/DescGroup/ScenarioDesc", entry.desc);
    SetChildText(t, "ExpandingLine/AuthorGroup/ScenarioAuthors", entry.authors);
    SetChildText(t, "HeaderLine/ScenarioLang", entry.language);
    SetChildText(t, "HeaderLine/ScenarioRegion", entry.region);
    SetChildText(t, "HeaderLine/ScenarioVersion", Engine::InvariantNumber::Format(entry.version));
    ShowRating(t, entry.rating);
}

// The button may sit on the named child or on the row itself; the child's is preferred. A row with
// neither is still filled with text but can't start its scenario.
void PopulateScenarioList::WireStartButton(Engine::GameObject& row, const ScenarioManifestItem& entry) {
    Engine::Button* start = nullptr;
    if (Engine::Transform* child = row.transform().Find("HeaderLine/LoadScenarioButton"))
        start = child->GetComponent<Engine::Button>();
    if (!start) start = row.GetComponent<Engine::Button>();
    if (!start) {
        Engine::Log::Error("PopulateScenarioList::PopulateScenarios::No Load Scenario button found!");
        return;
    }
    // The row keeps its own copy: the filtered list changes with every filtering.
    ScenarioManifestItem copy;
    copy.CloneFrom(entry);
    start->onClick.AddListener([copy] {
        // Edit mode is switched off before loading begins, whatever it was set to.
        Scenario::SetEditMode(false);
        Scenario::StartLoadingScenario(copy);
    });
}

void PopulateScenarioList::WireShareLink(Engine::GameObject& row, const ScenarioManifestItem& entry) {
    Engine::Transform* child = row.transform().Find("ExpandingLine/AuthorGroup/ShareLink");
    Engine::Button* share = child ? child->GetComponent<Engine::Button>() : nullptr;
    // The link is optional, so its absence is not logged, unlike that of the start button.
    if (!share) return;
    // The id is copied into the listener because entry refers into the filtered list, which may
    // have changed by the time of the press.
    share->onClick.AddListener([simsId = entry.sims_id] {
        // Only a scenario the catalogue knows by an id can be opened by a link.
        const std::string links = simsId.empty() ? std::string() : DeepLinkShareText::Html(simsId);
        if (links.empty())
            Menu::DisplayErrorMessage(SafeLocalize::Localize("ErrorMessage/Cannot share this scenario"),
                                      "Error");
        else
            Menu::OpenCopyableTextfieldBox(links);
    });
}

void PopulateScenarioList::ShowRating(Engine::Transform& row, float rating) {
    Engine::Transform* stars = row.Find("HeaderLine/Rating");
    if (!stars) return;
    // Goes from the last child to the first, so removing one can't shift the indexes still to be
    // visited.
    for (int i = stars->childCount() - 1; i >= 0; --i)
        Destroy(&stars->GetChild(i)->gameObject());
    for (int j = 0; j < StarCount; ++j) {
        // Star j is gold when the rating is above j, so any fraction earns the next star: 3.0
        // gives three gold and two silver, 3.2 gives four and one. A rating of 0 or less is all
        // silver, and one above 4 all gold.
        const Engine::GameObject* star = rating > static_cast<float>(j) ? goldStar.Get() : silverStar.Get();
        if (!star) continue;
        Instantiate(*star, stars)->SetActive(true);
    }
}

void PopulateScenarioList::BuildPagination(std::int32_t shownEnd) {
    // The old entries belong to the previous build's buttons. Clearing comes before the early
    // return so that an empty list leaves no highlights behind.
    paginationButtonHighlights.clear();
    if (shownEnd == 0) {
        if (const Engine::GameObject* notice = noScenariosFound.Get())
            Instantiate(*notice, &transform())->SetActive(true);
        return;
    }
    Engine::GameObject* grid = Engine::GameObject::Create("Pagination", &transform());
    grid->AddComponent<Engine::RectTransform>();
    auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
    layout->spacing = {6.f, 6.f};
    layout->cellSize = {40.f, 40.f};
    layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Six buttons fit in a line; with eight pages the last two go on a second line.
    layout->constraintCount = 6;
    layout->padding.left = -60;

    const auto count = static_cast<std::int32_t>(Filtered().size());
    // Rounds up so that a partly filled last page gets a button: at 20 per page, 41 entries give
    // (41 + 19) / 20 = 3 pages and 40 give 59 / 20 = 2.
    const std::int32_t pages = (count + RowsPerPage() - 1) / RowsPerPage();
    for (std::int32_t page = 0; page < pages; ++page)
        AddPageButton(grid->transform(), page);
}

void PopulateScenarioList::AddPageButton(Engine::Transform& grid, std::int32_t page) {
    const Engine::GameObject* buttonTemplate = paginationButton.Get();
    if (!buttonTemplate) return;
    // The object's name is the zero-based index while its label is one higher, so the button named
    // "0" reads "1".
    const std::string number = std::to_string(page);
    Engine::Log::Info("Insert pagination button " + number);
    Engine::GameObject* button = Instantiate(*buttonTemplate, &grid);
    button->name = number;
    button->SetActive(true);
    SetChildText(button->transform(), "Text", std::to_string(page + 1));

    auto* highlight = button->AddComponent<Engine::Outline>();
    highlight->effectDistance = {2.f, -2.f};
    highlight->useGraphicAlpha = false;
    // Every button gets an outline, but only the current page's is enabled.
    highlight->SetEnabled(page == currentPage);
    paginationButtonHighlights.emplace_back(highlight);

    if (auto* pressed = button->GetComponent<Engine::Button>())
        pressed->onClick.AddListener(*this, [this, page] { ShowPage(page); });
}

void PopulateScenarioList::ShowPage(std::int32_t page) {
    // Must be set before the rebuild, which reads it both for the range of rows and for the
    // highlight.
    currentPage = page;
    // The rebuild makes new page buttons, the new page's highlighted and the others not.
    PopulateScenarios();
}

} // namespace Velmora
