/*
 * Keeps the table of dosage forms in step with the version the service announces and turns forms
 * into label words. LoadFromXml reads the stored file; when that is missing, unreadable or
 * outdated, it starts Download, whose completion calls LoadFromXml again. The statics are shared
 * by that cycle, by OnVersionAnnounced and by the lookups, and downloadedForVersion is what ends
 * the cycle. Until a file has been read, GetVerb falls back to a fixed text.
 */
#include "pharmacy/DrugForms.h"

#include "core/SafeLocalize.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/DataFolder.h"
#include "engine/text/Format.h"
#include "engine/text/InvariantNumber.h"
#include "online/DownloadHelper.h"
#include "pharmacy/GetDrugFormsRequest.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/PharmacyWebserverManager.h"
#include "pharmacy/ProductDatabaseManager.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::DrugForms, Engine::Behaviour, "Calyra.DrugForms") {
    type.Field("unitCSV", &DrugForms::unitCSV);
}

namespace {
namespace fs = std::filesystem;
using Engine::Log;

// downloadedForVersion goes back to empty, not to 0: a 0 would equal the reset webserverVersion
// and block the first download.
Engine::StaticReset reset{[] {
    DrugForms::folder.clear();
    DrugForms::localFilename.clear();
    DrugForms::version = 0;
    DrugForms::webserverVersion = 0;
    DrugForms::verbs.clear();
    DrugForms::units.clear();
    DrugForms::triedEmergencyDownload = false;
    DrugForms::downloadedForVersion.reset();
}};

// The table from a forms document; a repeated name keeps its first verb.
std::vector<std::pair<std::string, std::string>> ReadVerbs(pugi::xml_node forms) {
    std::vector<std::pair<std::string, std::string>> table;
    for (pugi::xml_node form : forms.children("form")) {
        const std::string name = form.attribute("name").value();
        const bool known = std::any_of(table.begin(), table.end(), [&](const auto& e) { return e.first == name; });
        if (!known) table.emplace_back(name, form.attribute("verb").value());
    }
    return table;
}
} // namespace

void DrugForms::Awake() {
    LoadUnits();
}

void DrugForms::LoadUnits() {
    // Cleared before the file is checked, so a failed load leaves no units and a repeated one adds
    // no duplicates.
    units.clear();
    std::ifstream file(Engine::DataFolder::ContentRoot() / unitCSV);
    if (unitCSV.empty() || !file) {
        Log::Error("DrugForms::LoadUnits::unitCSV.text was null!?");
        return;
    }
    for (std::string line; std::getline(file, line, '\n');)
        units.push_back(Engine::Format::Trim(line));
}

void DrugForms::LoadFromXml() {
    folder = ProductDatabaseManager::folder;
    localFilename = folder / "forms_definition.xml";
    const std::string name = localFilename.string();
    std::error_code error;
    pugi::xml_document document;
    const bool exists = fs::is_regular_file(localFilename, error);
    // A file that fails to parse or has no <forms> root gives the same null node as a missing
    // file. The node points into document, which must outlive it.
    const pugi::xml_node forms =
        exists && document.load_file(localFilename.c_str()) ? document.child("forms") : pugi::xml_node();
    if (!forms) {
        Log::Info("DrugForms::LoadFromXml::Attempted to load from [" + name + "] but it didn't exist. Downloading now.");
        Download();
        return;
    }
    // A missing or malformed version counts as 0, older than any positive announced version. With
    // 3 stored and 5 announced, the download starts and verbs keeps its old content until the
    // completion call; if that call still finds version 3, Download returns false and the stored
    // table is read.
    version = Engine::InvariantNumber::ParseInt32(forms.attribute("version").value()).value_or(0);
    // Past the one download for this version, the stored forms are what there is.
    if (version < webserverVersion && Download()) return;
    verbs = ReadVerbs(forms);
}

bool DrugForms::Download() {
    // An empty optional equals no number, so the first download passes even while the announced
    // version is 0.
    if (downloadedForVersion == webserverVersion) {
        Log::Warning("DrugForms::Download:: The forms were downloaded for version " +
                     std::to_string(webserverVersion) + " already; using the stored forms.");
        return false;
    }
    PharmacyWebserverManager* web = PharmacyGlobals::pharmacyWebserverManager.Get();
    if (!web) {
        Log::Error("DrugForms::Download:: There is no pharmacy web server manager.");
        return false;
    }
    // Set only once a manager is found, so a call without one can be repeated, and before the
    // transfer starts, so the completion call cannot start a second one for this version.
    downloadedForVersion = webserverVersion;
    // An announcement can arrive before LoadFromXml has set the path.
    if (localFilename.empty()) localFilename = ProductDatabaseManager::folder / "forms_definition.xml";
    StartCoroutine(Velmora::DownloadHelper::DownloadFileViaSessionedRequest(web->GetDrugForms(), localFilename,
                                                                          [this] { LoadFromXml(); }));
    return true;
}

void DrugForms::OnVersionAnnounced(std::int32_t announced) {
    webserverVersion = announced;
    // The version is 0 until a stored file has been read, so until then any positive announcement
    // counts as newer.
    if (version >= webserverVersion) return;
    if (DrugForms* forms = PharmacyGlobals::drugForms.Get()) forms->Download();
}

// The pointer leads into verbs and is good only until the table is next replaced or cleared.
const std::string* DrugForms::VerbKey(const std::string& form) {
    const auto found = std::find_if(verbs.begin(), verbs.end(), [&](const auto& e) { return e.first == form; });
    return found == verbs.end() ? nullptr : &found->second;
}

std::string DrugForms::GetVerb(const std::string& s) {
    if (verbs.empty()) {
        if (!triedEmergencyDownload) {
            // Set before the attempt, whatever its outcome, so repeated lookups on an empty table
            // log and request just once.
            triedEmergencyDownload = true;
            Log::Error("DrugForms::GetVerb::" + s +
                       ":: The verbs was null or empty. Sending an emergency request to download the drug terms.");
            if (DrugForms* forms = PharmacyGlobals::drugForms.Get()) forms->Download();
        }
        return "[Take]";
    }
    const std::string* key = VerbKey(s);
    return Velmora::SafeLocalize::Localize("Instructions/Verb/" + (key ? *key : std::string()));
}

std::string DrugForms::GetNoun(const std::string& s, bool isPlural) {
    // A plural "Tablet" is looked up as "Instructions/Noun/plural/Tablet".
    return Velmora::SafeLocalize::Localize("Instructions/Noun/" + std::string(isPlural ? "plural/" : "singular/") + s);
}

} // namespace Calyra
