#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"
#include "ui/Calyra/IProductDatabasePopulator.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class InputField;
class Text;
} // namespace Engine

namespace Calyra {

class ProductSearchResultsPopulator;

// The search box of the catalogue: as the user types it lists the matching products, ATC codes and
// generic ingredients as buttons, and hands the pick to the screen that set it up.
class ProductSearchForm : public Engine::Behaviour, public IProductDatabasePopulator {
public:
    bool searchATC = true;
    bool searchGeneric = true;
    bool searchProducts = true;
    Engine::Ref<Engine::InputField> searchInput;
    Engine::Ref<Engine::GameObject> resultsBox;
    Engine::Ref<ProductSearchResultsPopulator> resultsPopulator;
    Engine::Ref<Engine::Text> searchErrorText;
    Engine::Ref<Engine::Text> selectedResultText;
    // Products are found only on shelves whose flag is set.
    std::vector<bool> shelvesToUse;

    void Awake() override;
    // Starts a search for `requesting` (none: the picks go nowhere but this box).
    void SetupForm(IProductDatabasePopulator* requesting);
    void RunSearch(const std::string& s);

    void SetSelectedProduct(TakeableProduct* tp) override;
    void SetSelectedATCCode(const std::pair<std::string, std::string>& kvp) override;
    void SetSelectedGeneric(const std::string& s) override;

private:
    // Shows the pick (hiding the results when something was picked) and empties the search text.
    void ShowPick(const std::string& text, bool picked);

    IProductDatabasePopulator* requesting = nullptr;
    // The box's one listener on its search text, replaced by each set-up.
    std::optional<Engine::UIEvent<std::string>::Id> searchListener;
};

} // namespace Calyra
