#pragma once

namespace Velmora {

// Whether the running scenario's texts are to be machine-translated, from the user's region
// settings. With auto-translation on (outside edit mode) the scenario is first set to be shown in
// the user's language.
class ScenarioTranslation {
public:
    static bool Required();
};

} // namespace Velmora
