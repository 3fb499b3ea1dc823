/*
 * Lists a page of scenarios, each with an edit button, and decides which copy of a scenario
 * editing starts from. Local and online entries get rows from different templates. Editing loads
 * the entry directly, unless it is an online one whose local folder already exists; then a box
 * asks whether to load the local edits or to delete them and load the online version. What the two
 * answers need waits in `existingSmiToLoad`, `newSmiToLoad` and `localDirectoryToDelete`, which
 * Edit sets before the box opens.
 */
#include "ui/LoadForEditScenarioPopulator.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/FileTree.h"
#include "engine/text/InvariantNumber.h"
#include "engine/ui/Button.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFolders.h"
#include "scenario/ScenarioManager.h"
#include "ui/Menu.h"

#include <optional>
#include <system_error>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::LoadForEditScenarioPopulator, Velmora::PopulateScenarioList,
                     "Velmora.LoadForEditScenarioPopulator") {
    type.Field("localScenarioItem", &LoadForEditScenarioPopulator::localScenarioItem)
        .Field("serverScenarioItem", &LoadForEditScenarioPopulator::serverScenarioItem);
}

namespace {
// The local folder holding earlier edits of an online entry, when there is one.
std::optional<std::filesystem::path> LocalEditsOf(const ScenarioManifestItem& entry) {
    if (entry.local) return std::nullopt;
    auto folder = ScenarioFolders::CalculateScenarioDirectoryPath(true, entry.scenarioName, entry.language,
                                                                  entry.region);
    // With an error code, is_directory returns false instead of throwing when the path cannot be
    // examined, so such a folder counts as holding no edits.
    std::error_code error;
    if (!folder || !std::filesystem::is_directory(*folder, error)) return std::nullopt;
    return folder;
}
} // namespace

void LoadForEditScenarioPopulator::PopulateScenarios() {
    const Engine::GameObject* localRow = localScenarioItem.Get();
    const Engine::GameObject* serverRow = serverScenarioItem.Get();
    if (!localRow || !serverRow) {
        ClearTransform(nullptr, 0);
        Engine::Log::Error(
            "LoadForEditScenarioPopulator::PopulateScenarios::No local or server scenario item set.");
        return;
    }
    // Clears the list and lets it lay out the rows added below.
    RebuildRows(*localRow, 0);
    // Both are positions in the filtered list and `end` is exclusive: a page from 10 to 20 shows
    // entries 10 to 19.
    const auto [first, end] = PageRange();
    for (std::size_t i = first; i < end; ++i) {
        const ScenarioManifestItem& entry = Filtered()[i];
        Engine::GameObject* row = Instantiate(entry.local ? *localRow : *serverRow, &transform());
        // Copies are switched on explicitly, so the templates themselves can stay inactive.
        row->SetActive(true);
        FillRow(*row, entry);
    }
    BuildPagination(static_cast<std::int32_t>(end));
}

void LoadForEditScenarioPopulator::FillRow(Engine::GameObject& row, const ScenarioManifestItem& entry) {
    Engine::Transform& t = row.transform();
    SetChildText(t, "ScenarioName", entry.scenarioName);
    SetChildText(t, "ScenarioLang", entry.language);
    SetChildText(t, "ScenarioRegion", entry.region);
    SetChildText(t, "ScenarioVersion", Engine::InvariantNumber::Format(entry.version));

    Engine::Transform* editChild = t.Find("EditButton");
    Engine::Button* edit = editChild ? editChild->GetComponent<Engine::Button>() : nullptr;
    // The texts are filled before this check, so a row without the button still shows its entry
    // but offers no editing.
    if (!edit) {
        Engine::Log::Error("LoadForEditScenarioPopulator::PopulateScenarios::No EditButton found!");
        return;
    }
    edit->interactable = entry.canEdit;
    // The listener keeps its own copy of the entry, because a reference into the filtered list
    // could dangle once that list changes.
    ScenarioManifestItem copy;
    copy.CloneFrom(entry);
    edit->onClick.AddListener(*this, [this, copy] { Edit(copy); });
}

void LoadForEditScenarioPopulator::Edit(const ScenarioManifestItem& entry) {
    // Edit mode is set before either path below can start loading.
    Scenario::SetEditMode(true);
    const auto localEdits = LocalEditsOf(entry);
    ScenarioManager* catalogue = Globals::scenarioManager.Get();
    if (!localEdits || !catalogue) {
        Scenario::StartLoadingScenario(entry);
        return;
    }
    newSmiToLoad = entry;
    Scenario* read = catalogue->GetScenarioMetadataFromDirectory(*localEdits);
    // The manifest is copied out before the temporary scenario holding it is destroyed, and marked
    // local because it was read from the local folder.
    existingSmiToLoad = read->scenarioManifestItem;
    existingSmiToLoad.local = true;
    Engine::Object::DestroyImmediate(read);
    localDirectoryToDelete = *localEdits;
    // The box may be answered after this list is gone.
    const Engine::Ref<LoadForEditScenarioPopulator> self{this};
    // The callbacks follow the order of the button labels: the first loads the local edits, the
    // second deletes them before loading the online version.
    Menu::OpenConfirmBox(
        "ConfirmBox/Local Edits Exist Title", "ConfirmBox/Local Edits Already Exist Message",
        "ConfirmBox/Load Button Label", "ConfirmBox/Overwrite Button Label",
        [self] {
            if (self) Scenario::StartLoadingScenario(self->existingSmiToLoad);
        },
        [self] {
            if (self) self->OverwriteLocalEdits();
        });
}

void LoadForEditScenarioPopulator::OverwriteLocalEdits() {
    // Loading the service's version over edits that could not be removed would mix the two.
    if (!Engine::FileTree::DeleteRecursively(ScenarioFolders::localScenarioFolder, localDirectoryToDelete)) {
        Engine::Log::Error("LoadForEditScenarioPopulator::OverwriteLocalEdits::Could not delete " +
                           localDirectoryToDelete.string());
        return;
    }
    // This is still the online entry Edit stored, even if the list was filtered anew while the box
    // was open.
    Scenario::StartLoadingScenario(newSmiToLoad);
}

} // namespace Velmora
