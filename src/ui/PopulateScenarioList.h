#pragma once

#include "engine/core/Ref.h"
#include "ui/MenuPopulator.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
class Outline;
class Transform;
} // namespace Engine

namespace Velmora {

class LoadScenarioMenu;
class ScenarioManifestItem;

// The browser's list: one page of the menu's filtered scenarios, each row starting its scenario,
// then a button per page (or the notice that nothing matches). The templates live outside the list.
class PopulateScenarioList : public MenuPopulator {
public:
    Engine::Ref<Engine::GameObject> scenarioItem;
    Engine::Ref<Engine::GameObject> goldStar;
    Engine::Ref<Engine::GameObject> silverStar;
    Engine::Ref<Engine::GameObject> noScenariosFound;
    Engine::Ref<LoadScenarioMenu> menu;
    // Rows per page.
    std::int32_t paginationLimit = 20;
    Engine::Ref<Engine::GameObject> paginationButton;
    std::int32_t currentPage = 0;
    // One per page button, in page order.
    std::vector<Engine::Ref<Engine::Outline>> paginationButtonHighlights;

    // The browser filters the catalogue as soon as its list exists.
    void Awake() override;

    // Rebuilds the rows of the current page and the page buttons.
    virtual void PopulateScenarios();
    // `shownEnd` is the position after the last row shown; 0 shows the notice that nothing matches.
    void BuildPagination(std::int32_t shownEnd);

protected:
    // The menu's filtered scenarios (none without a menu).
    const std::vector<ScenarioManifestItem>& Filtered() const;
    // The positions of the current page's entries in the filtered list: [first, end).
    std::pair<std::size_t, std::size_t> PageRange() const;
    std::int32_t RowsPerPage() const;
    // Pressing a page button shows that page.
    void ShowPage(std::int32_t page);

private:
    void FillRow(Engine::GameObject& row, const ScenarioManifestItem& entry);
    void ShowRating(Engine::Transform& row, float rating);
    void WireStartButton(Engine::GameObject& row, const ScenarioManifestItem& entry);
    // The row's share link shows the links that open the entry, when the row has one.
    void WireShareLink(Engine::GameObject& row, const ScenarioManifestItem& entry);
    void AddPageButton(Engine::Transform& grid, std::int32_t page);
};

} // namespace Velmora
