#pragma once

#include "local-service/LocalServiceTest.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Testing {

// The shipped sample scenarios the journeys play.
inline const std::filesystem::path SampleScenarios =
    std::filesystem::path(VELMORA_SOURCE_DIR) / "data" / "scenarios";
inline constexpr const char* SamplePharmacy = "Sample Pharmacy_en_au";
inline constexpr const char* SampleCoughAdvice = "Cough Advice_en_au";

// A whole file's text, empty when it cannot be read.
std::string ReadText(const std::filesystem::path& path);

// The real program's journeys against the local service: what several of them set up and read back.
class JourneyProgramTest : public LocalServiceTest {
protected:
    JourneyProgramTest() { Start(ProgramSettings()); }

    // A guest who has finished the first-time setup, remembered in the device store of the program
    // data folder `dataFolder`, so that the program signs in with the token at start; `preferences`
    // are stored for it on the service too.
    void RememberGuest(const std::filesystem::path& dataFolder,
                       const std::map<std::string, std::string>& preferences = {});
    // The session logs the service has received.
    std::vector<std::string> StoredSessionLogs();
};

} // namespace Testing
