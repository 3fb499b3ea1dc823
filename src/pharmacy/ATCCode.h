#pragma once

#include "engine/core/Behaviour.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Calyra {

// The Anatomical Therapeutic Chemical codes with their definitions, read once from the shipped table
// (a CSV whose second column is the code and third the definition, under a header row). Codes longer
// than six characters are chemical substances: their definition is the generic ingredient's name.
class ATCCode : public Engine::Behaviour {
public:
    // The table: a file of the shipped content, relative to its folder.
    std::string ATCCodeCSV;

    // Code and definition in table order; a repeated code keeps its first definition.
    inline static std::vector<std::pair<std::string, std::string>> allATCCodes;
    inline static std::vector<std::pair<std::string, std::string>> generics;

    void Awake() override;

    void ReadATCCodes();
    static bool IsATCCode(const std::string& s);
    // "No ATC code found." for a text that is no code.
    static std::string GetDefinition(const std::string& s);
    // One line "prefix:definition" for each of the code's levels of one, three, four and five
    // characters that the table holds.
    static std::string GetDescription(const std::string& s);

private:
    inline static std::map<std::string, std::string, std::less<>> definitions;
};

} // namespace Calyra
