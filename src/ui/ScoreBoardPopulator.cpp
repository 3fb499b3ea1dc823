/*
 * Writes a list of high scores into text rows built from one template, taking the scores in the
 * order given.
 */
#include "ui/ScoreBoardPopulator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ScoreBoardPopulator, Velmora::MenuPopulator, "Velmora.ScoreBoardPopulator") {
    type.Field("rowTemplate", &ScoreBoardPopulator::rowTemplate);
}

void ScoreBoardPopulator::Awake() {
    if (!rowTemplate) Engine::Log::Error("ScoreBoardPopulator::No row template set.");
}

void ScoreBoardPopulator::PopulateBoard(const std::vector<HighScore>& highscores) {
    const Engine::GameObject* row = rowTemplate.Get();
    // Awake only reports a missing template, so the reference is tested again here; without one
    // the board is left as it was.
    if (!row) {
        Engine::Log::Error("ScoreBoardPopulator::PopulateBoard::No row template set.");
        return;
    }
    // One row is asked for per score, so index i names the same entry in both lists; an empty list
    // asks for zero rows.
    const auto rows = RebuildRows(*row, highscores.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HighScore& score = highscores[i];
        Engine::Transform& item = rows[i]->transform();
        SetChildText(item, "Player", score.pla_name);
        SetChildText(item, "Version", score.scenario_version);
        SetChildText(item, "Region", score.continent + "/" + score.city);
        SetChildText(item, "Score", score.simc_score);
    }
}

} // namespace Velmora
