/*
 * Finds the address and key of a service, first in the environment and then in the configuration
 * file. The two values are taken as a pair from one source: if the environment has only one of
 * them, it is dropped and the file must supply both. The file is read anew on each such call, so
 * an edit counts the next time Configured is asked.
 */
#include "engine/speech/CloudService.h"

#include "engine/core/Log.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

namespace Engine {

namespace {

std::string Environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

std::string Trimmed(std::string text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // Searching from the back, base() points just past the last character to keep. A text of
    // blanks is already empty by now.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

std::optional<CloudService> FromFile(std::string_view service) {
    const std::filesystem::path file = CloudService::ConfigurationFile();
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    // Any permission bit for group or others refuses the file: 0644 & 077 is 044, while 0600 & 077
    // is 0.
    if ((status.st_mode & 077) != 0) {
        Log::Warning("CloudService: " + file.string() + " may be read by others; it is ignored until its mode is 0600.");
        return std::nullopt;
    }
    std::ifstream in(file);
    CloudService found;
    const std::string prefix = std::string(service) + ".";
    for (std::string line; std::getline(in, line);) {
        // Only the first "=" splits the line, so a key such as "ab=cd" stays whole.
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = Trimmed(line.substr(0, equals));
        const std::string value = Trimmed(line.substr(equals + 1));
        // When a name appears twice, the later line wins.
        if (name == prefix + "url") found.url = value;
        if (name == prefix + "key") found.key = value;
    }
    if (found.url.empty() || found.key.empty()) return std::nullopt;
    return found;
}

} // namespace

std::filesystem::path CloudService::ConfigurationFile() {
    const std::string config = Environment("XDG_CONFIG_HOME");
    const std::filesystem::path root = !config.empty() ? std::filesystem::path(config)
                                                       : std::filesystem::path(Environment("HOME")) / ".config";
    return root / "velmora" / "cloud-services";
}

std::optional<CloudService> CloudService::Configured(std::string_view service) {
    std::string upper(service);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // "speech" becomes VELMORA_SPEECH_URL and VELMORA_SPEECH_KEY.
    CloudService fromEnvironment{Environment("VELMORA_" + upper + "_URL"), Environment("VELMORA_" + upper + "_KEY")};
    if (!fromEnvironment.url.empty() && !fromEnvironment.key.empty()) return fromEnvironment;
    return FromFile(service);
}

} // namespace Engine
