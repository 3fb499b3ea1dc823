/*
 * Finds products, ATC codes and generic names by a typed text. The three searches split the text
 * with Tokens and keep the entries in which every token occurs as a substring, so "para" finds
 * "Paracetamol". Nothing is stored between calls, and the products returned are the catalogue's
 * own, not copies.
 */
#include "pharmacy/ProductSearch.h"

#include "engine/text/CaseRules.h"
#include "pharmacy/ATCCode.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/TakeableProduct.h"

#include <algorithm>

namespace Calyra {

namespace {
using Engine::CaseRules;

// Only `text` is lower-cased here; the tokens must already be, as those from Tokens are.
bool HoldsEvery(const std::vector<std::string>& tokens, const std::string& text) {
    const std::string lower = CaseRules::ToLowerInvariant(text);
    return std::all_of(tokens.begin(), tokens.end(),
                       [&](const std::string& token) { return lower.find(token) != std::string::npos; });
}

// Shelf 3 needs at least four flags; a negative shelf or one past the end of the list counts as
// not allowed.
bool OnAllowedShelf(const TakeableProduct& product, const std::vector<bool>& shelvesToUse) {
    return product.shelf >= 0 && static_cast<std::size_t>(product.shelf) < shelvesToUse.size() &&
           shelvesToUse[static_cast<std::size_t>(product.shelf)];
}

// Callers name both template arguments because Result cannot be deduced from a lambda; the lambda
// must capture nothing to convert to the function pointer.
template <typename Entry, typename Result>
std::vector<Result> SearchDefinitions(const std::vector<Entry>& table, std::string_view text, Result (*pick)(const Entry&)) {
    const std::vector<std::string> tokens = ProductSearch::Tokens(text);
    std::vector<Result> found;
    // all_of is true for an empty range, so without this return a text too short to search would
    // match the whole table.
    if (tokens.empty()) return found;
    for (const Entry& entry : table)
        if (HoldsEvery(tokens, entry.second)) found.push_back(pick(entry));
    return found;
}
} // namespace

std::vector<std::string> ProductSearch::Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    // The size counts bytes, not letters.
    if (text.size() < 2) return tokens;
    const std::string lower = CaseRules::ToLowerInvariant(text);
    std::size_t start = 0;
    // Two spaces in a row yield an empty token, which is found in every text and so does not
    // narrow the search.
    for (std::size_t space; (space = lower.find(' ', start)) != std::string::npos; start = space + 1)
        tokens.push_back(lower.substr(start, space - start));
    tokens.push_back(lower.substr(start));
    return tokens;
}

std::vector<TakeableProduct*> ProductSearch::SearchProduct(const ProductDatabase& catalogue, std::string_view text,
                                                           const std::vector<bool>& shelvesToUse) {
    const std::vector<std::string> tokens = Tokens(text);
    std::vector<TakeableProduct*> found;
    if (tokens.empty()) return found;
    for (const std::string& id : catalogue.filingOrder) {
        // at() throws for an id that is not in AllProducts, so filingOrder may list only ids that
        // are filed there.
        TakeableProduct* product = catalogue.AllProducts.at(id).Get();
        if (!product || !OnAllowedShelf(*product, shelvesToUse)) continue;
        const std::string name = CaseRules::ToLowerInvariant(product->objectName);
        const std::string ingredients = CaseRules::ToLowerInvariant(product->examineText);
        // Tokens are judged one by one: for "relief codeine" the first may be in the name and the
        // second in the ingredients.
        const bool matches = std::all_of(tokens.begin(), tokens.end(), [&](const std::string& token) {
            return name.find(token) != std::string::npos || ingredients.find(token) != std::string::npos;
        });
        if (matches) found.push_back(product);
    }
    return found;
}

std::vector<std::pair<std::string, std::string>> ProductSearch::SearchATCCodes(std::string_view text) {
    using Entry = std::pair<std::string, std::string>;
    return SearchDefinitions<Entry, Entry>(ATCCode::allATCCodes, text, [](const Entry& e) { return e; });
}

std::vector<std::string> ProductSearch::SearchGeneric(std::string_view text) {
    using Entry = std::pair<std::string, std::string>;
    return SearchDefinitions<Entry, std::string>(ATCCode::generics, text, [](const Entry& e) { return e.second; });
}

} // namespace Calyra
