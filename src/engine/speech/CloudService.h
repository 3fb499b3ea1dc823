#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The address and access key of an outside service, from the environment (VELMORA_SPEECH_URL and
// VELMORA_SPEECH_KEY; VELMORA_TRANSLATION_URL and VELMORA_TRANSLATION_KEY) or else from the file
// "cloud-services" in the learner's configuration folder ($XDG_CONFIG_HOME/velmora, else
// ~/.config/velmora), lines "speech.url=...", "speech.key=...", "translation.url=...",
// "translation.key=...". The file counts only when nobody but its owner may read it (mode 0600);
// otherwise it is ignored with a warning that names the file, never its content. Nothing is built in.
struct CloudService {
    std::string url;
    std::string key;

    // `service` is "speech" or "translation"; none unless both values are set.
    static std::optional<CloudService> Configured(std::string_view service);
    static std::filesystem::path ConfigurationFile();
};

} // namespace Engine
