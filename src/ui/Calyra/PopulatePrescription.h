#pragma once

#include "ui/MenuPopulator.h"

namespace Calyra {

class Prescription;

// Fills one region's prescription document from a prescription, by its named texts.
class PopulatePrescription : public Velmora::MenuPopulator {
public:
    static constexpr const char* InvalidProductMessage =
        "The prescription has an invalid product code. This must be fixed in the scenario editor.";

    // A prescription without a product shows the error box and a document without a product name.
    void Populate(const Prescription& p);
};

} // namespace Calyra
