#pragma once

#include "engine/core/Ref.h"
#include "online/HighScore.h"
#include "ui/MenuPopulator.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Velmora {

// The high-score board: one row per score in the service's order, from a template whose text
// children are "Player", "Version", "Region" and "Score".
class ScoreBoardPopulator : public MenuPopulator {
public:
    // Kept outside the rows.
    Engine::Ref<Engine::GameObject> rowTemplate;

    void Awake() override;
    void PopulateBoard(const std::vector<HighScore>& highscores);
};

} // namespace Velmora
