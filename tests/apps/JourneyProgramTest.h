#pragma once

#include "local-service/LocalServiceTest.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

// The real program's journeys against the local service: what several of them set up and read back.
class JourneyProgramTest : public LocalServiceTest {
protected:
    // A guest who has finished the first-time setup, remembered in the device store of the program
    // data folder `dataFolder`, so that the program signs in with the token at start.
    void RememberGuest(const std::filesystem::path& dataFolder);
    // The session logs the service has received.
    std::vector<std::string> StoredSessionLogs();
};

} // namespace Testing
