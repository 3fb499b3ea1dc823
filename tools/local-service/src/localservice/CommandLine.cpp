/*
 * Turns the argument list into a ServiceSettings value, a help request or an error message,
 * stopping at the first problem. One loop takes an option and its value at a time and stores it in
 * the settings or, where options depend on each other, holds it back. The checks across options
 * run after the loop, so the order on the command line does not matter to them. The agreement file
 * is read here too, so an unreadable one is reported before any settings are returned.
 */
#include "localservice/CommandLine.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace Velmora::LocalService {

namespace {

// The whole text must be one decimal number that fits 64 bits: "12x" stops at the x and is
// refused, and so are "+5", " 5" and an overflowing value. A minus sign passes here; the caller
// refuses negatives.
std::optional<std::int64_t> ParseInteger(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file makes this insertion set the stream's fail bit, yet str() still returns an
    // empty string, so an empty file counts as read.
    text << file.rdbuf();
    return text.str();
}

// ParseCommandLine takes an option's value only if the option is listed here. A new text option
// needs its own branch there as well, or it falls through to the number options, whose last branch
// sets maxInactivitySeconds.
bool TakesValue(const std::string& option) {
    for (const char* known : {"--host", "--port", "--db", "--simulation", "--current-build", "--download-url",
                              "--agreement-version", "--agreement-file", "--catalogue", "--avatars", "--products",
                              "--mail-folder",
                              "--max-inactivity-seconds"})
        if (option == known) return true;
    return false;
}

} // namespace

// The defaults shown are plain text, while the parser starts from a default-constructed
// ServiceSettings; a default changed there must be changed here too.
std::string CommandLineUsage() {
    return "usage: velmora-local-service [options]\n"
           "  --host HOST                    address to listen on (default 127.0.0.1)\n"
           "  --port N                       port to listen on; 0 picks a free one (default 0)\n"
           "  --db FILE                      SQLite database, created on first start; :memory: keeps "
           "nothing\n"
           "                                 (default velmora-local-service.sqlite)\n"
           "  --simulation ID                a simulation id the service knows (repeatable)\n"
           "  --current-build N              newest client build of those simulations\n"
           "  --download-url URL             where that build is offered\n"
           "  --agreement-version VERSION    publish a user agreement version ...\n"
           "  --agreement-file FILE          ... with the text in FILE\n"
           "  --catalogue FOLDER             scenario packages (zip files) the catalogue offers\n"
           "  --avatars FOLDER               avatar template files the avatar catalogue offers\n"
           "  --products FOLDER              the product catalogue files the pharmacy edition downloads\n"
           "  --mail-folder FOLDER           write each mail the service would send into FOLDER\n"
           "  --max-inactivity-seconds N     sessions idle for longer end (default 900)\n"
           "  --test-routes                  enable the /test/ routes (confirm an address, ...)\n"
           "  --help                         show this text\n";
}

std::variant<ServiceSettings, CommandLineHelp, CommandLineError>
ParseCommandLine(const std::vector<std::string>& args) {
    ServiceSettings settings;
    std::optional<std::int64_t> buildNumber;
    std::optional<std::string> downloadUrl;
    std::optional<std::string> agreementVersion;
    std::optional<std::string> agreementFile;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--help") return CommandLineHelp{};
        if (option == "--test-routes") {
            settings.testRoutes = true;
            continue;
        }
        if (!TakesValue(option)) return CommandLineError{"unknown option " + option};
        if (i + 1 >= args.size()) return CommandLineError{option + " needs a value"};
        // The next argument is the value whatever it looks like: in "--db --help" the database
        // path becomes "--help". A repeated option overwrites its earlier value, except
        // --simulation, which adds to a list.
        const std::string& value = args[++i];
        // Parsed for text options too, where the result is ignored.
        const auto number = ParseInteger(value);
        if (option == "--host") {
            settings.host = value;
        } else if (option == "--db") {
            settings.databasePath = value;
        } else if (option == "--download-url") {
            downloadUrl = value;
        } else if (option == "--agreement-version") {
            agreementVersion = value;
        } else if (option == "--agreement-file") {
            agreementFile = value;
        } else if (option == "--catalogue") {
            settings.catalogueFolder = value;
        } else if (option == "--avatars") {
            settings.avatarFolder = value;
        } else if (option == "--products") {
            settings.productsFolder = value;
        } else if (option == "--mail-folder") {
            settings.mailFolder = value;
        } else { // the options with a number
            if (!number || *number < 0)
                return CommandLineError{option + " needs a whole number, not " + value};
            // Zero stays allowed, since it asks for a free port; the upper limit also keeps the
            // cast to int below exact.
            if (option == "--port" && *number > 65535)
                return CommandLineError{"--port needs a port number, not " + value};
            if (option == "--max-inactivity-seconds" && *number == 0)
                return CommandLineError{"--max-inactivity-seconds needs a positive number"};
            if (option == "--port")
                settings.port = static_cast<int>(*number);
            else if (option == "--simulation")
                settings.simulationIds.push_back(*number);
            else if (option == "--current-build")
                buildNumber = number;
            else
                settings.maxInactivitySeconds = *number;
        }
    }

    if (downloadUrl && !buildNumber) return CommandLineError{"--download-url needs --current-build"};
    if (buildNumber) {
        if (settings.simulationIds.empty())
            return CommandLineError{"--current-build needs at least one --simulation"};
        // Without --download-url the build is still set, with an empty URL.
        settings.currentBuild = ClientBuild{*buildNumber, downloadUrl.value_or("")};
    }
    if (agreementVersion.has_value() != agreementFile.has_value())
        return CommandLineError{"--agreement-version and --agreement-file go together"};
    if (agreementFile) {
        const auto text = ReadFile(*agreementFile);
        if (!text) return CommandLineError{"cannot read " + *agreementFile};
        // An empty file is accepted as the agreement's text, but an empty version is not.
        if (agreementVersion->empty()) return CommandLineError{"--agreement-version needs a version"};
        settings.agreement = Agreement{*agreementVersion, *text};
    }
    return settings;
}

} // namespace Velmora::LocalService
