#pragma once

#include <functional>

namespace Velmora {

// The screen's fade to and from black ("GUI_FadeScreen"), for model code: the menus' fader installs
// itself when the library loads. With none installed, or no fade screen in the scene, nothing
// fades.
class ScreenFade {
public:
    struct Port {
        std::function<bool()> available;
        std::function<bool(bool toBlack, float speed)> start;
    };

    // Whether the scene has a fade screen.
    static bool Available();
    // Starts a fade; false when there is no fade screen.
    static bool Start(bool toBlack, float speed);

    // Not a test's state: kept across the resets between tests. Returns the one installed before.
    static Port Install(Port port);
};

} // namespace Velmora
