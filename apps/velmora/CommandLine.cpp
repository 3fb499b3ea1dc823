#include "CommandLine.h"

#include "engine/text/InvariantNumber.h"

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) {
                options.error = "Option " + argument + " needs a value.";
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--data-dir") {
            if (auto v = value()) options.dataDir = *v;
        } else if (argument == "--scene") {
            if (auto v = value()) options.scene = *v;
        } else if (argument == "--frames") {
            if (auto v = value()) {
                auto n = Engine::InvariantNumber::ParseInt32(*v);
                if (n && *n > 0)
                    options.frames = *n;
                else
                    options.error = "Option --frames needs a positive whole number, not '" + *v + "'.";
            }
        } else if (argument == "--script") {
            if (auto v = value()) options.script = *v;
        } else if (argument == "--server" || argument == "--server-url") {
            if (auto v = value()) options.serverUrl = *v;
        } else if (argument == "--link") {
            if (auto v = value()) options.link = *v;
        } else {
            options.error = "Unknown option '" + argument + "'.";
        }
        if (!options.error.empty()) break;
    }
    return options;
}
