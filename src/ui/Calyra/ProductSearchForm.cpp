/*
 * Runs a catalogue search on the text in the box and passes the chosen result to the screen that
 * asked. SetupForm stores that screen and attaches RunSearch to the box's changes. RunSearch
 * gathers up to three kinds of match and gives them to the results populator, with this form as
 * their receiver. A click there comes back through one of the SetSelected methods, which shows the
 * pick and forwards it to the screen, if there is one.
 */
#include "ui/Calyra/ProductSearchForm.h"

#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/ProductSearch.h"
#include "pharmacy/TakeableProduct.h"
#include "ui/Calyra/ProductSearchResultsPopulator.h"

namespace Calyra {

using Velmora::SafeLocalize;

ENGINE_REGISTER_TYPE(Calyra::ProductSearchForm, Engine::Behaviour, "Calyra.ProductSearchForm") {
    type.Field("searchATC", &ProductSearchForm::searchATC)
        .Field("searchGeneric", &ProductSearchForm::searchGeneric)
        .Field("searchProducts", &ProductSearchForm::searchProducts)
        .Field("searchInput", &ProductSearchForm::searchInput)
        .Field("resultsBox", &ProductSearchForm::resultsBox)
        .Field("resultsPopulator", &ProductSearchForm::resultsPopulator)
        .Field("searchErrorText", &ProductSearchForm::searchErrorText)
        .Field("selectedResultText", &ProductSearchForm::selectedResultText)
        .Field("shelvesToUse", &ProductSearchForm::shelvesToUse)
        .Method("RunSearch", &ProductSearchForm::RunSearch);
}

namespace {
constexpr int DefaultShelves = 10;

void Show(const Engine::Ref<Engine::Text>& line, const std::string& text) {
    if (Engine::Text* t = line.Get()) t->SetText(text);
}
} // namespace

void ProductSearchForm::Awake() {
    // Shelf flags already set are kept; the default is ten flags, all true.
    if (!shelvesToUse.empty()) return;
    Engine::Log::Warning("ProductSearchForm::Awake::" + gameObject().name +
                         " has no shelves defined; it searches all of them.");
    shelvesToUse.assign(DefaultShelves, true);
}

void ProductSearchForm::SetupForm(IProductDatabasePopulator* receiver) {
    requesting = receiver;
    Show(selectedResultText, SafeLocalize::Localize("Menus/Product DB/Product search placeholder"));
    Engine::InputField* input = searchInput.Get();
    if (input) {
        // Emptied without a notification, so setting up does not itself run a search.
        input->SetTextWithoutNotify("");
        // Set up again and again, the box still runs one search per change.
        if (searchListener) input->onValueChanged.RemoveListener(*searchListener);
        // The listener holds a Ref instead of the bare pointer, so a change that comes after the
        // form is gone does nothing.
        const Engine::Ref<ProductSearchForm> self(this);
        searchListener = input->onValueChanged.AddListener([self](const std::string& s) {
            if (ProductSearchForm* form = self.Get()) form->RunSearch(s);
        });
    }
    if (ProductSearchResultsPopulator* results = resultsPopulator.Get()) results->ClearTransform();
}

void ProductSearchForm::RunSearch(const std::string& s) {
    // Empty text ends here with rows and message left as they are, so clearing the box in ShowPick
    // does not reopen the results.
    if (s.empty()) return;
    ProductSearchResultsPopulator* results = resultsPopulator.Get();
    if (!results) return;
    results->ClearTransform();
    if (Engine::GameObject* box = resultsBox.Get()) box->SetActive(true);
    const ProductDatabase* catalogue = PharmacyGlobals::productDatabase.Get();
    const std::vector<TakeableProduct*> products =
        searchProducts && catalogue ? ProductSearch::SearchProduct(*catalogue, s, shelvesToUse)
                                    : std::vector<TakeableProduct*>{};
    const auto codes = searchATC ? ProductSearch::SearchATCCodes(s) : decltype(ProductSearch::SearchATCCodes(s)){};
    const auto names = searchGeneric ? ProductSearch::SearchGeneric(s) : std::vector<std::string>{};
    // The total counts matches, not rows: with maxResults at 9, 12 matches draw 9 rows and the
    // message starts with "12".
    const std::size_t total = products.size() + codes.size() + names.size();
    std::string message;
    if (total == 0) message = SafeLocalize::Localize("ErrorMessage/No products found");
    if (total > static_cast<std::size_t>(results->maxResults))
        message = std::to_string(total) + SafeLocalize::Localize("ErrorMessage/Inventory excess matches");
    Show(searchErrorText, message);
    // The three lists share one row limit, so their order sets the priority: with a limit of 9, 7
    // products and 4 codes draw all the products, 2 codes and no generic names.
    results->Populate(products, *this);
    results->Populate(codes, *this);
    results->Populate(names, *this);
}

void ProductSearchForm::ShowPick(const std::string& text, bool picked) {
    Show(selectedResultText, text);
    if (Engine::GameObject* box = resultsBox.Get(); box && picked) box->SetActive(false);
    if (Engine::InputField* input = searchInput.Get()) input->SetText("");
}

void ProductSearchForm::SetSelectedProduct(TakeableProduct* tp) {
    // A null product puts the prompt back, leaves the results box as it is and is not passed on.
    ShowPick(tp ? tp->objectName : "click here to search", tp != nullptr);
    if (tp && requesting) requesting->SetSelectedProduct(tp);
}

void ProductSearchForm::SetSelectedATCCode(const std::pair<std::string, std::string>& kvp) {
    // The pair is code, then description: "N02BE01" and "paracetamol" show as "[N02BE01]
    // paracetamol".
    ShowPick("[" + kvp.first + "] " + kvp.second, true);
    if (requesting) requesting->SetSelectedATCCode(kvp);
}

void ProductSearchForm::SetSelectedGeneric(const std::string& s) {
    ShowPick(s, true);
    if (requesting) requesting->SetSelectedGeneric(s);
}

} // namespace Calyra
