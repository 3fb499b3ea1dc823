#pragma once

#include <string_view>

namespace Calyra {

// Region codes come from the catalogue manifest, the scenario and the settings, and become part of
// request paths and file names; only plain codes ("au", "en_GB", "nz-2") are used for either.
class RegionCode {
public:
    // One or more of A-Z, a-z, 0-9, "_" and "-".
    static bool IsValid(std::string_view code);
    // IsValid, logging a refusal that names `where` (the code itself may be anything, so it is not
    // written to the log).
    static bool Accept(std::string_view code, std::string_view where);
};

} // namespace Calyra
