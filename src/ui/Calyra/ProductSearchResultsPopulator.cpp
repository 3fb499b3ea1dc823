/*
 * Builds the clickable rows of a search by copying templates. ClearTransform must come first for a
 * new search, as it resets the row count and opens the first column. The Populate overloads then
 * add to that same count through AddRow, which places a row, connects its buttons and calls
 * UpdateDrawnCount to move on to another column when needed. Clicks go to the receiver given to
 * Populate.
 */
#include "ui/Calyra/ProductSearchResultsPopulator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "pharmacy/ATCCode.h"
#include "pharmacy/TakeableProduct.h"
#include "ui/Calyra/IProductDatabasePopulator.h"

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::ProductSearchResultsPopulator, Velmora::MenuPopulator,
                     "Calyra.ProductSearchResultsPopulator") {
    type.Field("productRowTemplate", &ProductSearchResultsPopulator::productRowTemplate)
        .Field("codeRowTemplate", &ProductSearchResultsPopulator::codeRowTemplate)
        .Field("columnTemplate", &ProductSearchResultsPopulator::columnTemplate)
        .Field("maxResults", &ProductSearchResultsPopulator::maxResults)
        .Field("columns", &ProductSearchResultsPopulator::columns);
}

void ProductSearchResultsPopulator::ClearTransform() {
    MenuPopulator::ClearTransform(nullptr, 0);
    drawnCount = 0;
    OpenColumn();
}

void ProductSearchResultsPopulator::OpenColumn() {
    const Engine::GameObject* column = columnTemplate.Get();
    // Without a template there is no column, and AddRow puts the rows straight under this object.
    currentColumn = column ? Engine::Object::Instantiate(*column, &transform()) : nullptr;
    if (Engine::GameObject* made = currentColumn.Get()) made->SetActive(true);
}

bool ProductSearchResultsPopulator::UpdateDrawnCount() {
    ++drawnCount;
    // Tested before the column step, so a full search opens no empty column: with maxResults 9 and
    // columns 3, new columns follow rows 3 and 6, not 9.
    if (drawnCount >= maxResults) return false;
    // The test on columns also keeps the remainder from dividing by 0.
    if (columns > 0 && drawnCount % columns == 0) OpenColumn();
    return true;
}

Engine::GameObject* ProductSearchResultsPopulator::AddRow(const Engine::GameObject& rowTemplate, const std::string& name,
                                                          const std::string& caption, const std::string& details,
                                                          std::function<void()> pick) {
    if (drawnCount >= maxResults) return nullptr;
    Engine::GameObject* column = currentColumn.Get();
    Engine::GameObject* row = Engine::Object::Instantiate(rowTemplate, column ? &column->transform() : &transform());
    row->name = name;
    row->SetActive(true);
    if (auto* text = row->GetComponentInChildren<Engine::Text>(true)) text->SetText(caption);
    if (auto* button = row->GetComponentInChildren<Engine::Button>(true)) button->onClick.AddListener(std::move(pick));
    // Details are optional: a row template without an "InfoButton" or its contents still gives a
    // row that can be picked.
    Engine::Transform* info = row->transform().Find("InfoButton");
    Engine::Transform* contents = info ? info->Find("VerticalLayout/InfoButtonContents") : nullptr;
    if (contents) {
        if (auto* text = contents->GetComponent<Engine::Text>()) text->SetText(details);
        contents->gameObject().SetActive(false);
        // Held as a Ref, so a press after the row is removed finds nothing to toggle.
        const Engine::Ref<Engine::GameObject> shown(&contents->gameObject());
        if (auto* toggle = info->GetComponent<Engine::Button>())
            toggle->onClick.AddListener([shown] {
                if (Engine::GameObject* c = shown.Get()) c->SetActive(!c->activeSelf());
            });
    }
    UpdateDrawnCount();
    return row;
}

void ProductSearchResultsPopulator::Populate(const std::vector<TakeableProduct*>& products,
                                             IProductDatabasePopulator& receiver) {
    const Engine::GameObject* row = productRowTemplate.Get();
    for (TakeableProduct* product : products) {
        if (!row || drawnCount >= maxResults) return;
        // The click reaches the product through this Ref, so one destroyed since the search is not
        // reported.
        const Engine::Ref<TakeableProduct> picked(product);
        AddRow(*row, "Product Search Result " + product->id, product->objectName, product->examineText,
               [&receiver, picked] {
                   if (TakeableProduct* p = picked.Get()) receiver.SetSelectedProduct(p);
               });
    }
}

void ProductSearchResultsPopulator::Populate(const std::vector<std::pair<std::string, std::string>>& codes,
                                             IProductDatabasePopulator& receiver) {
    const Engine::GameObject* row = codeRowTemplate.Get();
    for (const auto& code : codes) {
        if (!row || drawnCount >= maxResults) return;
        // The closure copies the pair, since the list of matches belongs to the search call and is
        // gone by the time of a click.
        AddRow(*row, "ATC Search Result " + code.second, code.second + " [" + code.first + "]",
               ATCCode::GetDescription(code.first), [&receiver, code] { receiver.SetSelectedATCCode(code); });
    }
}

void ProductSearchResultsPopulator::Populate(const std::vector<std::string>& names, IProductDatabasePopulator& receiver) {
    // Generic names share the code rows' template; no description is looked up for them, so they
    // all show the same details text.
    const Engine::GameObject* row = codeRowTemplate.Get();
    for (const std::string& name : names) {
        if (!row || drawnCount >= maxResults) return;
        AddRow(*row, "Generic Search Result " + name, name, "Generic ingredient",
               [&receiver, name] { receiver.SetSelectedGeneric(name); });
    }
}

} // namespace Calyra
