#pragma once

#include "pharmacy/PhysicalTakeableProduct.h"

#include <string>

namespace Calyra {

// A box placed by hand in a scene, bound to the catalogue product of its id whenever its region's
// catalogue has loaded; otherwise it keeps its own texts.
class ManualPhysicalTakeableProduct : public PhysicalTakeableProduct {
public:
    std::string region = "au";
    std::string productID = "485";

    void Setup();
};

} // namespace Calyra
