#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Calyra {

class TakeableProduct;

// A directions label: dose, frequency, optional days, an optional second stage and extra label codes,
// held as codes ("bd", "L1"). Stored as one coded text of "//"-separated fields
// (dose//freq//days//then//thenDose//thenFreq//codes...), shown as readable text through the
// abbreviation table, and compared with the labels a provision rule expects.
class InstructionsLabel {
public:
    inline static const std::string codingCharacter = "//";

    std::string dose = "1";
    std::string freq = "d";
    // Days; 0 or less means none.
    std::int32_t duration = 0;
    bool thenToggle = false;
    std::string thenDose = "1";
    std::string thenFreq = "d";
    std::vector<std::string> labels;
    // Its dosage form gives the verb and the noun.
    Engine::Ref<TakeableProduct> product;

    // Rebuilds the abbreviation table, so that the label reads in the current language.
    InstructionsLabel();

    std::string ToCodedText() const;
    // At least six fields; fewer is logged and changes nothing but the extra codes.
    void LoadFromCodedText(const std::string& coded);
    // Empty without a product.
    std::string GetInstructionsLabel() const;
    // This label, taken as the expected one, against a given label: with a second stage expected the
    // coded texts must be identical; without, the first stage and the extra labels' expansions.
    bool Equals(const InstructionsLabel& y) const;

    // Whether `field` can be a field of the coded text: no "//" inside and no "/" at either end, which
    // would move the field boundaries.
    static bool IsCodedField(std::string_view field);
    // A dose of more than one, or a range ("1-2").
    static bool IsPluralDose(const std::string& dose);
};

} // namespace Calyra
