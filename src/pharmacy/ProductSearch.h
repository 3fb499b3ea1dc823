#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Calyra {

class ProductDatabase;
class TakeableProduct;

// What a search text finds in the catalogue and the ATC tables: every space-separated token, in any
// letter case, must be in the searched text; matches keep their table's order. Texts shorter than two
// characters find nothing.
class ProductSearch {
public:
    // The tokens of a search text, lower-cased; none for a text too short to search.
    static std::vector<std::string> Tokens(std::string_view text);

    // Products on a shelf whose flag is set; a token may be in the name or, failing that, in the
    // ingredients.
    static std::vector<TakeableProduct*> SearchProduct(const ProductDatabase& catalogue, std::string_view text,
                                                       const std::vector<bool>& shelvesToUse);
    // Codes whose definition holds the tokens.
    static std::vector<std::pair<std::string, std::string>> SearchATCCodes(std::string_view text);
    // Generic ingredient names, once per code.
    static std::vector<std::string> SearchGeneric(std::string_view text);
};

} // namespace Calyra
