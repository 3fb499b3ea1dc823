/*
 * Binds a hand-placed box to a catalogue product, which Setup finds by region and id.
 */
#include "pharmacy/ManualPhysicalTakeableProduct.h"

#include "engine/core/TypeRegistry.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/ProductDatabase.h"

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::ManualPhysicalTakeableProduct, Calyra::PhysicalTakeableProduct,
                     "Calyra.ManualPhysicalTakeableProduct") {
    type.Field("region", &ManualPhysicalTakeableProduct::region)
        .Field("productID", &ManualPhysicalTakeableProduct::productID);
}

void ManualPhysicalTakeableProduct::Setup() {
    const ProductDatabase* catalogue = PharmacyGlobals::productDatabase.Get();
    // The region is checked before the id, so that the box can't take another region's product
    // with the same id. Each early return leaves the box untouched.
    if (!catalogue || catalogue->region != region) return;
    const TakeableProduct* product = catalogue->FindById(productID);
    if (!product) return;
    BindTo(*product, true);
}

} // namespace Calyra
