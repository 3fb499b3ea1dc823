#pragma once

#include <string>
#include <utility>

namespace Calyra {

class TakeableProduct;

// A screen that takes what a product search box picks; each screen acts only on what its box offers.
class IProductDatabasePopulator {
public:
    virtual ~IProductDatabasePopulator() = default;
    virtual void SetSelectedProduct(TakeableProduct* tp) = 0;
    virtual void SetSelectedATCCode(const std::pair<std::string, std::string>& kvp) = 0;
    virtual void SetSelectedGeneric(const std::string& s) = 0;
};

} // namespace Calyra
