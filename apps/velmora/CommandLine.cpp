/*
 * Turns the argument list into a CommandLine, one option per pass of a loop that stops at the
 * first error. Each branch gets its value through two local helpers, which either return it or
 * fill in the error, so a branch stores a field only when it has a usable value. Parsing prints
 * nothing and never exits: the caller must look at the error first.
 */
#include "CommandLine.h"

#include "engine/text/InvariantNumber.h"

#include <utility>

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine options;
    for (std::size_t i = 0; i < arguments.size() && options.error.empty(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inline_value;
        // Only the first "=" splits, so "--link=a?b=42" gives the name "--link" and the value
        // "a?b=42". A short option such as "-h=x" is left whole and ends as unknown.
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
            inline_value = name.substr(equals + 1);
            name.resize(equals);
        }
        auto value = [&]() -> std::optional<std::string> {
            // Taking the inline value also empties it, which tells the check at the end of the
            // pass that it was used.
            if (inline_value) return std::exchange(inline_value, std::nullopt);
            if (i + 1 >= arguments.size()) {
                options.error = "Option " + name + " needs a value.";
                return std::nullopt;
            }
            // Moves the loop's own index, so the value is not read again as an option.
            return arguments[++i];
        };
        // The option's value read by `parse` when it is above zero; otherwise the error says what it needs.
        auto positive = [&](auto parse, const char* needs) -> decltype(parse(std::string_view())) {
            const auto v = value();
            if (!v) return std::nullopt;
            if (auto number = parse(*v); number && *number > 0) return number;
            options.error = "Option " + name + " needs " + needs + ", not '" + *v + "'.";
            return std::nullopt;
        };
        if (name == "--headless") {
            options.headless = true;
        } else if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--data-dir") {
            if (auto v = value()) options.dataDir = *v;
        } else if (name == "--scene") {
            if (auto v = value()) options.scene = *v;
        } else if (name == "--frames") {
            if (auto n = positive(Engine::InvariantNumber::ParseInt32, "a positive whole number")) options.frames = *n;
        } else if (name == "--script") {
            if (auto v = value()) options.script = *v;
        } else if (name == "--server" || name == "--server-url") {
            if (auto v = value()) options.serverUrl = *v;
        } else if (name == "--link") {
            if (auto v = value()) options.link = *v;
        } else if (name == "--request-deadline") {
            if (auto seconds = positive(Engine::InvariantNumber::ParseDouble, "a positive number of seconds"))
                options.requestDeadline = *seconds;
        } else {
            options.error = "Unknown option '" + arguments[i] + "'.";
        }
        // A value still here belongs to a flag, as in "--headless=yes". An earlier error, such as
        // an unknown option's, is kept.
        if (inline_value && options.error.empty()) options.error = "Option " + name + " takes no value.";
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (options.error.empty() && options.frames && !options.script.empty())
        options.error =
            "Options --frames and --script can't be used together: a script runs until its last step.";
    return options;
}
