/*
 * Handles the events reported to the running scenario and looks after a scenario's file and
 * folder. A reported event goes into the shared static map and history, on to the running
 * scenario's dependencies, and then to the response listed for it. On the file side the manifest
 * entry decides where the folder lies: the setters for name and language change the entry first,
 * let UpdateFilenames move the folder to match, and undo the entry if that fails. Save accepts
 * only local scenarios, so an online one has to become local through MakeLocal or be copied by
 * MakeClone first.
 */
#include "scenario/Scenario.h"

#include "core/DialogMenus.h"
#include "core/FileSystemUtil.h"
#include "core/Globals.h"
#include "core/MenuNavigation.h"
#include "core/Notices.h"
#include "core/SafeLocalize.h"
#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/FileTree.h"
#include "engine/io/SafePath.h"
#include "engine/text/CaseRules.h"
#include "engine/text/InvariantNumber.h"
#include "engine/text/Localization.h"
#include "scenario/Expression.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioFolders.h"
#include "ui/FormValidation.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::Scenario, Engine::Behaviour, "Velmora.Scenario") {}

namespace {
Engine::StaticReset reset{[] { Scenario::ResetStatics(); }};

namespace fs = std::filesystem;

// An empty path counts as missing, and so does one the file system cannot query, because the error
// goes into `ec` instead of being thrown.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

void ShowError(std::string_view term) {
    Notices::DisplayErrorMessage(SafeLocalize::Localize(term), "Error");
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: it would match at every position and the loop would
// not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void AskToTranslate(std::function<void()> yes, std::function<void()> no) {
    // The box looks its terms up itself.
    Notices::OpenConfirmBox("ConfirmBox/Translate", "ConfirmBox/Would you like to translate",
                            "ConfirmBox/Yes Label", "ConfirmBox/No Label", std::move(yes), std::move(no));
}

// The files of `from` and of its immediate sub-folders; nothing deeper.
FileSystemUtil::CopyResult CopyTwoLevels(const fs::path& from, const fs::path& to) {
    auto copied = FileSystemUtil::DirectoryCopy(from, to, false);
    std::error_code ec;
    // is_directory follows symbolic links, so linked folders are excluded separately; otherwise
    // the contents of the link's target would be copied in. The first failed copy ends the loop
    // and its error is what the caller gets.
    for (fs::directory_iterator it(from, ec), end; copied && !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            copied = FileSystemUtil::DirectoryCopy(it->path(), to / it->path().filename(), false);
    if (ec) return {false, "Could not list " + from.string() + ": " + ec.message()};
    return copied;
}

// A copy that stopped half-way is removed so that no partial scenario folder is left listed.
bool RemoveHalfCopy(const fs::path& folder, const std::string& why) {
    Engine::Log::Error("Scenario:: Copying into " + folder.string() + " failed: " + why);
    Engine::FileTree::DeleteRecursively(ScenarioFolders::localScenarioFolder, folder);
    // The constant false lets a caller fail and clean up in one return statement.
    return false;
}
} // namespace

// Turns an event id into words for the response's context: "player.opens.door" becomes "player
// opens door" and then "opens door". The dots have to go first, because the prefix is matched with
// its trailing space.
std::string Scenario::ResponseContext(std::string id) {
    std::replace(id.begin(), id.end(), '.', ' ');
    constexpr std::string_view player = "player ";
    for (auto at = id.find(player); at != std::string::npos; at = id.find(player, at))
        id.erase(at, player.size());
    return id;
}

void Scenario::RecordFirstReport(const std::string& lowered) {
    // try_emplace leaves an existing entry alone, so a repeated id stops here and reaches neither
    // the history nor the dependencies a second time.
    if (!usedEvents.try_emplace(lowered, 0.f).second) return;
    eventHistory.Record(lowered);
    PassToDependencies(lowered, 0);
    Engine::Log::Info("Event fired: " + lowered);
}

// Only the first report of an id is recorded, but the response is looked up on every report, so
// repeating an action can fire it again. Recording comes first, so that a response that fires
// already finds the event in `usedEvents` and the dependencies informed.
void Scenario::NotifyEvents(const std::string& id) {
    const std::string lowered = Engine::CaseRules::ToLowerInvariant(id);
    RecordFirstReport(lowered);
    FireInteractResponse(lowered);
    DialogMenus::Refresh();
}

// Unlike the overload without a value, this one uses the id exactly as given, without lower-casing
// it, and treats every report as news: the latest value replaces the earlier one, and history and
// dependencies receive each report.
void Scenario::NotifyEvents(const std::string& id, float value) {
    usedEvents[id] = value;
    eventHistory.Record(id);
    PassToDependencies(id, value);
    FireInteractResponse(id);
    DialogMenus::Refresh();
}

// Drops what belongs to one run's events. Edit mode, download attempts, the loading task and the
// times survive this and are cleared only by ResetStatics.
void Scenario::ClearStatics() {
    usedEvents.clear();
    eventHistory.Clear();
    interactResponses.clear();
}

void Scenario::ResetStatics() {
    ClearStatics();
    editMode = false;
    downloadAttempts = 0;
    loadScenarioTask.reset();
    startTime = 0;
    endTime = 0;
    // A routine of an earlier world: its id means nothing to the next one.
    scenarioTimeManager = {};
}

void Scenario::PassToDependencies(const std::string& id, float value) {
    // Without a running scenario the event is dropped here; it has already been stored in the
    // static map and history.
    if (Scenario* running = Globals::scenario.Get()) running->allDependencies.EventFired(id, value);
}

// Fires at most one response. An id without an entry, an empty entry and a SelectResponse that
// picks nothing all end quietly, since most of them are ordinary for events nobody reacts to.
void Scenario::FireInteractResponse(const std::string& id) {
    const auto found = interactResponses.find(id);
    if (found == interactResponses.end() || !found->second) return;
    // Held while it fires: a response may report further events that change the map.
    const std::shared_ptr<InteractResponse> interactResponse = found->second;
    if (Response* response = interactResponse->SelectResponse()) response->Fire(ResponseContext(id));
}

// A snapshot of the three path fields, which describe one location and have to change together.
// Operations that may fail take it beforehand and hand it to RestorePaths, which resets the fields
// but undoes nothing on disk.
struct Scenario::Paths {
    std::string directory;
    fs::path fullDirectory;
    fs::path xmlFilename;
};

Scenario::Paths Scenario::CurrentPaths() const {
    return {directory, fullDirectory, xmlFilename};
}

void Scenario::RestorePaths(const Paths& paths) {
    directory = paths.directory;
    fullDirectory = paths.fullDirectory;
    xmlFilename = paths.xmlFilename;
}

// Reads the scenario file's metadata into this object. An explicit filename wins over the one
// built from `directoryName`. `fullDirectory` is not set here, so a caller that needs it must call
// UpdateDirectory afterwards, as MakeClone does.
bool Scenario::LoadMetadata(const std::string& directoryName, const fs::path& fullyDeclaredFilename,
                            bool isLoading) {
    (void)isLoading; // the description's machine translation joins here once translation exists
    directory = directoryName;
    if (fullyDeclaredFilename.empty()) {
        const auto path =
            Engine::SafePath::Join(ScenarioFolders::scenarioFolder, directoryName, "scenario.xml");
        if (!path) {
            Engine::Log::Error("Scenario::LoadMetadata:: Could not load " + directoryName);
            return false;
        }
        xmlFilename = *path;
    } else {
        xmlFilename = fullyDeclaredFilename;
    }
    if (!Exists(xmlFilename)) {
        Engine::Log::Error("Scenario::LoadMetadata:: Could not load " + xmlFilename.string());
        return false;
    }
    // Parsed into a separate document, so that a malformed file leaves the previous `xmlDoc`
    // intact. The path fields have already changed by then.
    pugi::xml_document read;
    const pugi::xml_parse_result result = read.load_file(xmlFilename.c_str());
    if (!result) {
        Engine::Log::Error("Scenario::LoadMetadata:: Invalid XML in " + xmlFilename.string() + ": " +
                           result.description());
        return false;
    }
    xmlDoc.reset(read);
    filename = xmlFilename;
    ScenarioFile::ReadMetadata(xmlDoc, *this);
    return true;
}

bool Scenario::Save() {
    if (!scenarioManifestItem.local) {
        Engine::Log::Error("Scenario::Save::Attempting to save an online scenario. This is not possible.");
        return false;
    }
    // RootOf gives no value for a path outside the scenario folders, and an empty optional differs
    // from any folder, so such a path is refused as well. The check is needed besides the `local`
    // flag because flag and path are separate fields.
    if (ScenarioFolders::RootOf(xmlFilename) != ScenarioFolders::localScenarioFolder) {
        Engine::Log::Error("Scenario::Save:: Refused to write outside the local scenarios folder: " +
                           xmlFilename.string());
        return false;
    }
    pugi::xml_document document;
    ScenarioFile::Build(*this, document);
    if (!ScenarioFile::Write(document, xmlFilename)) return false;
    // Replaced only after the write succeeded, so that the document in memory keeps matching the
    // file on disk.
    xmlDoc.reset(document);
    return true;
}

// Derives the path fields from the manifest entry without touching the disk. When no valid path
// can be formed, it returns false and leaves all three as they were.
bool Scenario::UpdateDirectory() {
    const ScenarioManifestItem& entry = scenarioManifestItem;
    const auto path = ScenarioFolders::CalculateScenarioDirectoryPath(entry.local, entry.scenarioName,
                                                                      entry.language, entry.region);
    if (!path) return false;
    directory = entry.fileName();
    fullDirectory = *path;
    xmlFilename = *path / "scenario.xml";
    return true;
}

// Brings folder and path fields in line with a manifest entry the caller has just changed. False
// means that no path could be formed, that the target is taken or that the move failed; the paths
// are then the old ones, and the caller must put its own change to the entry back.
bool Scenario::UpdateFilenames() {
    const ScenarioManifestItem& entry = scenarioManifestItem;
    const auto path = ScenarioFolders::CalculateScenarioDirectoryPath(entry.local, entry.scenarioName,
                                                                      entry.language, entry.region);
    if (!path) return false;
    // Has to come before the existence test: an unchanged name leads to the scenario's own folder,
    // which would otherwise count as taken.
    if (*path == fullDirectory) return true;
    if (Exists(*path)) return false;
    const Paths before = CurrentPaths();
    UpdateDirectory();
    // Without an old folder there is nothing to move, and the new paths are enough.
    if (!Exists(before.fullDirectory)) return true;
    if (!Engine::FileTree::Move(ScenarioFolders::Root(entry.local), before.fullDirectory, *path)) {
        RestorePaths(before);
        return false;
    }
    return true;
}

// Makes an online scenario editable: creates its folder under the local root, copies the files
// there and marks the entry as local. An entry that is already local gives false without a
// message.
bool Scenario::MakeLocal() {
    ScenarioManifestItem& entry = scenarioManifestItem;
    derivesFromVersionId = Engine::InvariantNumber::ParseInt32(entry.latest_simv_id);
    const Paths before = CurrentPaths();
    const auto localPath = ScenarioFolders::CalculateScenarioDirectoryPath(true, entry.scenarioName,
                                                                           entry.language, entry.region);
    // The entry is not yet marked local, so for an online scenario this call yields the online
    // location. The full directory and file path are therefore replaced by the local ones further
    // down, while `directory` is kept.
    if (!UpdateDirectory() || !localPath) {
        ShowError("ErrorMessage/Invalid filename scenario");
        return false;
    }
    if (entry.local) {
        RestorePaths(before);
        return false;
    }
    fullDirectory = *localPath;
    xmlFilename = fullDirectory / "scenario.xml";
    // Existing local edits are not overwritten; the user is told to switch to them instead.
    if (Exists(fullDirectory)) {
        Notices::DisplayErrorMessage(SafeLocalize::Localize("ErrorMessage/You already have local edits") +
                                         entry.scenarioName + ".\n" +
                                         SafeLocalize::Localize("ErrorMessage/Change to local edits"),
                                     "Error");
        RestorePaths(before);
        return false;
    }
    if (!Engine::FileTree::CreateDirectories(ScenarioFolders::localScenarioFolder, fullDirectory)) {
        ShowError("ErrorMessage/Invalid filename scenario");
        RestorePaths(before);
        return false;
    }
    // A missing source folder is no error: the new local folder then stays empty until Save writes
    // the file. A source that exists must lie under one of the scenario roots, or the copy is
    // refused and the new folder removed.
    if (Exists(before.fullDirectory)) {
        const bool readable = ScenarioFolders::RootOf(before.fullDirectory).has_value();
        const auto copied =
            readable ? CopyTwoLevels(before.fullDirectory, fullDirectory)
                     : FileSystemUtil::CopyResult{false, "the folder lies outside the scenario folders"};
        if (!copied) {
            RemoveHalfCopy(fullDirectory, copied.error);
            RestorePaths(before);
            return false;
        }
    }
    // Set last, so that each earlier failure leaves the entry describing the online scenario.
    entry.local = true;
    return true;
}

// Copies a scenario under a new name, language, region or scene and opens the copy for editing.
// Target and source are both checked before anything is created, and a failed copy or stamping
// removes the target folder again.
bool Scenario::MakeClone(const ScenarioManifestItem& oldScenario, const std::string& newName,
                         const std::string& newLang, const std::string& newRegion,
                         const std::string& newScene) {
    const auto source = ScenarioFolders::CalculateScenarioDirectoryPath(
        oldScenario.local, oldScenario.scenarioName, oldScenario.language, oldScenario.region);
    const auto target = ScenarioFolders::CalculateScenarioDirectoryPath(true, newName, newLang, newRegion);
    if (!target) {
        ShowError("ErrorMessage/Invalid filename scenario");
        return false;
    }
    if (Exists(*target)) {
        Notices::DisplayErrorMessage("Scenario \"" + newName + "\" already exists", "Error");
        return false;
    }
    if (!source || !Exists(*source)) {
        ShowError("ErrorMessage/Scenario Does Not Exist Locally");
        return false;
    }
    if (!Engine::FileTree::CreateDirectories(ScenarioFolders::localScenarioFolder, *target)) {
        ShowError("ErrorMessage/Invalid filename scenario");
        return false;
    }
    if (const auto copied = FileSystemUtil::DirectoryCopy(*source, *target, true); !copied)
        return RemoveHalfCopy(*target, copied.error);
    const fs::path file = *target / "scenario.xml";
    // The copied file still carries the old scenario's name and language. It is stamped before
    // LoadMetadata reads it, so that the entry is filled with the new values.
    if (!ScenarioFile::SetMetaTexts(file, {{"version", "1"},
                                           {"name", newName},
                                           {"language", newLang},
                                           {"region", newRegion},
                                           {"scene", newScene},
                                           {"derives_from_simv_id", ""}}))
        return RemoveHalfCopy(*target, "the copied scenario file could not be stamped");

    // Starts from a blank entry, so that nothing of the scenario held before shows through where
    // the file gives no value.
    scenarioManifestItem = ScenarioManifestItem{};
    LoadMetadata(target->filename().string(), file, false);
    ScenarioManifestItem& entry = scenarioManifestItem;
    entry.local = true;
    entry.canEdit = true;
    entry.language = newLang;
    entry.originalLanguage = oldScenario.language;
    entry.region = newRegion;
    // Needs the local flag, language and region set above, since the folder is worked out from
    // them.
    UpdateDirectory();
    const ScenarioManifestItem clone = entry;
    const auto editClone = [](ScenarioManifestItem item) {
        SetEditMode(true);
        StartLoadingScenario(item);
    };
    if (newLang == oldScenario.language) {
        editClone(clone);
        return true;
    }
    // The question is answered later, when this object may be gone, so the callbacks carry the
    // clone by value and test `self` before using it. For an "en" scenario cloned to "fr", yes
    // loads it with "en" as original language, while no makes "fr" the original as well. True is
    // returned before the answer.
    const Engine::Ref<Scenario> self(this);
    AskToTranslate([editClone, clone] { editClone(clone); },
                   [editClone, clone, self] {
                       ScenarioManifestItem untranslated = clone;
                       untranslated.originalLanguage = untranslated.language;
                       if (self) self->scenarioManifestItem.originalLanguage = untranslated.language;
                       editClone(untranslated);
                   });
    return true;
}

// Sets up a blank scenario and writes it to disk before loading it like any other. The order
// matters: MakeLocal creates the folder and marks the entry local, without which Save would
// refuse. The old scenario is unloaded before anything can fail, so a false return does not bring
// it back.
bool Scenario::CreateNewScenario(const std::string& newScenarioName, const std::string& newLanguage,
                                 const std::string& newRegion, const std::string& sceneName,
                                 const std::string& owner) {
    UnloadScenario();
    this->sceneName = sceneName;
    ready = true;
    upToDate = true;
    SetEditMode(true);
    ScenarioManifestItem entry;
    entry.scenarioName = newScenarioName;
    entry.language = newLanguage;
    entry.originalLanguage = newLanguage;
    entry.region = newRegion;
    entry.version = 1;
    entry.owner = owner;
    entry.authors = owner;
    scenarioManifestItem = entry;
    roles = {{Role::roles::Pharmacist, DifficultyLevel::difficulty::Intermediate}};
    xmlDoc.reset();
    if (!UpdateDirectory() || !MakeLocal()) return false;
    if (!UpdateFilenames() || !Save()) return false;
    StartLoadingScenario(scenarioManifestItem);
    return true;
}

// Looks for a local folder matching this entry's name, language and region. No value means either
// that there is none or that `isNewerListed` reports a newer version; without that callback a
// local copy counts as up to date.
std::optional<ScenarioManifestItem>
Scenario::CheckExistingTranslation(const std::function<bool(const std::string&, float)>& isNewerListed) {
    const ScenarioManifestItem& entry = scenarioManifestItem;
    const auto folder = ScenarioFolders::CalculateScenarioDirectoryPath(true, entry.scenarioName,
                                                                        entry.language, entry.region);
    const std::string folderName = entry.fileName();
    if (!folder || !Exists(*folder)) {
        Engine::Log::Info("Scenario::CheckExistingTranslation::No locally translated version " + folderName +
                          " existed.");
        return std::nullopt;
    }
    // LoadMetadata overwrites the object it runs on, so a temporary component reads the file and
    // this scenario keeps its own entry. The result is cloned out before the component is
    // destroyed.
    Scenario* copy = gameObject().AddComponent<Scenario>();
    copy->LoadMetadata(folderName, *folder / "scenario.xml", false);
    std::optional<ScenarioManifestItem> found;
    if (isNewerListed && isNewerListed(folderName, copy->scenarioManifestItem.version)) {
        Engine::Log::Info("Scenario::CheckExistingTranslation::Locally translated version " + folderName +
                          " exists, but is out of date.");
    } else {
        Engine::Log::Info("Scenario::CheckExistingTranslation::Locally translated version " + folderName +
                          " exists and is up to date.");
        found.emplace();
        found->CloneFrom(copy->scenarioManifestItem);
        found->local = true;
    }
    Engine::Object::DestroyImmediate(copy);
    return found;
}

// An error or an empty translation leaves the present description in place.
void Scenario::OnTranslationReadyDescription(const std::string& text, const std::string& error) {
    if (!error.empty()) {
        Engine::Log::Error("Scenario::OnTranslationReadyDescription::" + error);
        return;
    }
    if (text.empty()) return;
    std::string description = text;
    ReplaceAll(description, "？", "?");
    ReplaceAll(description, "，", ",");
    // Removes the two characters backslash and r, as they appear written out in the text, not a
    // carriage return.
    ReplaceAll(description, "\\r", "");
    scenarioManifestItem.desc = description;
}

// Switches flag and side bar together; ResetStatics clears the flag alone.
void Scenario::SetEditMode(bool flag) {
    editMode = flag;
    MenuNavigation::ShowEditModeSideBar(flag);
}

void Scenario::SetScenarioName(const std::string& s) {
    if (!Helpers::FormValidation::ValidateAsFilename(s) || !Engine::SafePath::IsSafeName(s)) {
        ShowError("ErrorMessage/Must only use valid filename characters");
        return;
    }
    const std::string old = scenarioManifestItem.scenarioName;
    scenarioManifestItem.scenarioName = s;
    // The folder is moved before saving, because Save writes to the path that UpdateFilenames has
    // just set.
    if (UpdateFilenames()) {
        Save();
        return;
    }
    ShowError("ErrorMessage/File Already Exists");
    scenarioManifestItem.scenarioName = old;
}

// `i` is a position in UserSettings::allLanguagesCodes. The folder moves at once, but the file is
// not rewritten until the user answers the translation question; both answers save, and only yes
// loads the scenario again.
void Scenario::SetLanguage(std::int32_t i) {
    const std::vector<std::string>& codes = UserSettings::allLanguagesCodes;
    if (i < 0 || static_cast<std::size_t>(i) >= codes.size() || !Engine::SafePath::IsSafeName(codes[i])) {
        Engine::Log::Error("Scenario::SetLanguage::Invalid language index " + std::to_string(i));
        return;
    }
    const std::string old = scenarioManifestItem.language;
    scenarioManifestItem.language = codes[i];
    if (!UpdateFilenames()) {
        ShowError("ErrorMessage/File Already Exists");
        scenarioManifestItem.language = old;
        return;
    }
    // Choosing the current language again needs neither a save nor a question.
    if (old == codes[i]) return;
    const Engine::Ref<Scenario> self(this);
    AskToTranslate(
        [self] {
            if (!self) return;
            self->requiresTranslation = true;
            // Read again, its texts are machine-translated as they come in.
            if (self->Save()) StartLoadingScenario(self->scenarioManifestItem);
        },
        [self] {
            if (self) self->Save();
        });
}

// Takes the code itself and checks it against the localization's list. It only changes the entry
// and moves the folder: nothing is saved and no translation is offered, so writing the file is
// left to the caller.
void Scenario::SetLanguage(const std::string& s) {
    const auto codes = Engine::Localization::GetAllLanguagesCode();
    if (std::find(codes.begin(), codes.end(), s) == codes.end() || !Engine::SafePath::IsSafeName(s)) {
        Engine::Log::Error("Scenario::SetLanguage::Invalid language code " + s);
        return;
    }
    const std::string old = scenarioManifestItem.language;
    scenarioManifestItem.language = s;
    if (UpdateFilenames()) return;
    ShowError("ErrorMessage/File Already Exists");
    scenarioManifestItem.language = old;
}

void Scenario::SetMaxScore(float score) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    maxScore = static_cast<std::int32_t>(std::nearbyint(score));
}

} // namespace Velmora
