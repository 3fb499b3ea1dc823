/*
 * Loads the code table into three static containers when the component wakes: a map for lookups
 * and two lists in table order, one with all accepted codes and one with the longer codes alone.
 * The static queries read only the map, so they depend on a load having run. A reload empties all
 * three before it opens the file.
 */
#include "pharmacy/ATCCode.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/DataFolder.h"
#include "engine/text/Csv.h"

#include <fstream>
#include <sstream>

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::ATCCode, Engine::Behaviour, "Calyra.ATCCode") {
    type.Field("ATCCodeCSV", &ATCCode::ATCCodeCSV);
}

namespace {
Engine::StaticReset reset{[] {
    ATCCode::allATCCodes.clear();
    ATCCode::generics.clear();
}};

constexpr std::size_t ChemicalSubstanceLength = 7;
} // namespace

void ATCCode::Awake() {
    ReadATCCodes();
}

void ATCCode::ReadATCCodes() {
    allATCCodes.clear();
    generics.clear();
    definitions.clear();
    std::ifstream file(Engine::DataFolder::ContentRoot() / ATCCodeCSV, std::ios::binary);
    std::ostringstream text;
    if (ATCCodeCSV.empty() || !(file && text << file.rdbuf())) {
        Engine::Log::Error("ATCCode::ReadATCCodes:: The ATC codes list is missing (" + ATCCodeCSV + ").");
        return;
    }
    // Read as the CSV it is: definitions such as "Sympathomimetics, plain" hold commas.
    const Engine::Csv::Table table = Engine::Csv::Parse(text.str());
    if (!table.error.empty()) Engine::Log::Error("ATCCode::ReadATCCodes:: " + table.error);
    for (const std::vector<std::string>& row : table.rows) {
        // The header is recognised by its second column, not by its position; rows too short to
        // hold a definition are dropped.
        if (row.size() < 3 || row[1] == "atcd_code") continue;
        // A code already in the map skips the rest of the loop, so the lists get no duplicates
        // either.
        if (!definitions.try_emplace(row[1], row[2]).second) continue;
        allATCCodes.emplace_back(row[1], row[2]);
        if (row[1].size() >= ChemicalSubstanceLength) generics.emplace_back(row[1], row[2]);
    }
}

bool ATCCode::IsATCCode(const std::string& s) {
    return definitions.contains(s);
}

std::string ATCCode::GetDefinition(const std::string& s) {
    const auto found = definitions.find(s);
    return found == definitions.end() ? "No ATC code found." : found->second;
}

std::string ATCCode::GetDescription(const std::string& s) {
    if (!IsATCCode(s)) return "No ATC code matches " + s;
    std::string lines;
    // "N02BE01" yields the prefixes N, N02, N02B and N02BE, without a line for the full code;
    // "N02" stops after N and N02.
    for (std::size_t length : {1, 3, 4, 5}) {
        if (s.size() < length) break;
        const auto level = definitions.find(s.substr(0, length));
        if (level != definitions.end()) lines += level->first + ":" + level->second + "\n";
    }
    return lines;
}

} // namespace Calyra
