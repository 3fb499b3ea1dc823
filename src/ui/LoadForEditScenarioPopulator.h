#pragma once

#include "engine/core/Ref.h"
#include "scenario/ScenarioManifestItem.h"
#include "ui/PopulateScenarioList.h"

#include <filesystem>

namespace Engine {
class GameObject;
}

namespace Velmora {

// The editing browser's list: local and online scenarios in their own row kinds, each offering to
// edit it (asking first when an online scenario already has local edits) or to clone it.
class LoadForEditScenarioPopulator : public PopulateScenarioList {
public:
    Engine::Ref<Engine::GameObject> localScenarioItem;
    Engine::Ref<Engine::GameObject> serverScenarioItem;
    ScenarioManifestItem smiToClone;
    ScenarioManifestItem newSmiToLoad;
    ScenarioManifestItem existingSmiToLoad;
    std::filesystem::path localDirectoryToDelete;

    void PopulateScenarios() override;

    // Edit mode on, then the entry loads, or the user chooses between its local edits and the
    // service's version.
    void Edit(const ScenarioManifestItem& entry);
    // Drops the earlier local edits and loads the service's version.
    void OverwriteLocalEdits();

private:
    void FillRow(Engine::GameObject& row, const ScenarioManifestItem& entry);
};

} // namespace Velmora
