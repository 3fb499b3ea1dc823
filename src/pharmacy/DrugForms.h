#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Calyra {

// The dosage forms: each form's verb ("Tablet" is taken, "Cream" applied), the localised verbs and
// nouns of the directions label, and the strength units. One on the managers object; the table is
// shared through statics.
class DrugForms : public Engine::Behaviour {
public:
    // The strength units, one per line: a file of the shipped content, relative to its folder.
    std::string unitCSV;

    inline static std::filesystem::path folder;
    inline static std::filesystem::path localFilename;
    // Version of the stored forms file as last read.
    inline static std::int32_t version = 0;
    // Version the service last announced.
    inline static std::int32_t webserverVersion = 0;
    // Form name to verb key, in file order.
    inline static std::vector<std::pair<std::string, std::string>> verbs;
    inline static std::vector<std::string> units;
    inline static bool triedEmergencyDownload = false;
    // The announced version a download was last started for: the file is downloaded at most once
    // per announced version, after which the stored forms are used as they are.
    inline static std::optional<std::int32_t> downloadedForVersion;

    void Awake() override;

    void LoadUnits();
    // Reads the stored forms file, or downloads it when it is missing, unreadable or older than the
    // announced version.
    void LoadFromXml();
    // Starts the download unless one was started for the announced version already; false then.
    bool Download();

    // A newer version than the stored file's downloads the file again.
    static void OnVersionAnnounced(std::int32_t announced);
    // The form's verb key; none for a form the table lacks.
    static const std::string* VerbKey(const std::string& form);
    // The localised verb of form `s`; "[Take]" while no forms are loaded.
    static std::string GetVerb(const std::string& s);
    static std::string GetNoun(const std::string& s, bool isPlural);

};

} // namespace Calyra
