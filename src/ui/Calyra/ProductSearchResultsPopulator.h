#pragma once

#include "engine/core/Ref.h"
#include "ui/MenuPopulator.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Calyra {

class IProductDatabasePopulator;
class TakeableProduct;

// The search box's result buttons, in columns of `columns` rows, at most `maxResults` rows per search
// over products, codes and generic ingredients together. Each row's info button shows its details.
class ProductSearchResultsPopulator : public Velmora::MenuPopulator {
public:
    Engine::Ref<Engine::GameObject> productRowTemplate;
    Engine::Ref<Engine::GameObject> codeRowTemplate;
    Engine::Ref<Engine::GameObject> columnTemplate;
    std::int32_t maxResults = 9;
    // Rows per column; 0 keeps every row in one column.
    std::int32_t columns = 1;
    std::int32_t drawnCount = 0;

    // Removes every row and column and opens a first column.
    void ClearTransform();
    void Populate(const std::vector<TakeableProduct*>& products, IProductDatabasePopulator& receiver);
    void Populate(const std::vector<std::pair<std::string, std::string>>& codes, IProductDatabasePopulator& receiver);
    void Populate(const std::vector<std::string>& names, IProductDatabasePopulator& receiver);
    // Counts a drawn row; false once `maxResults` rows are drawn. Opens the next column when the
    // current one is full.
    bool UpdateDrawnCount();

private:
    // A row from `rowTemplate` in the current column, its pick captioned `caption` and its details
    // `details` (hidden until its info button is pressed); none once the search has drawn its rows.
    Engine::GameObject* AddRow(const Engine::GameObject& rowTemplate, const std::string& name, const std::string& caption,
                               const std::string& details, std::function<void()> pick);
    void OpenColumn();

    Engine::Ref<Engine::GameObject> currentColumn;
};

} // namespace Calyra
