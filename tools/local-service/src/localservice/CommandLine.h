#pragma once

#include "localservice/ServiceSettings.h"

#include <string>
#include <variant>
#include <vector>

namespace Velmora::LocalService {

struct CommandLineHelp {};
struct CommandLineError {
    std::string message;
};

// The settings named on the program's command line; help when asked for, or what was wrong.
std::variant<ServiceSettings, CommandLineHelp, CommandLineError>
ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineUsage();

} // namespace Velmora::LocalService
