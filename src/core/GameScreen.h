#pragma once

#include <functional>
#include <string>

namespace Velmora {

// What world objects show the learner over the scene: the game text line and the picture viewer.
// The menus install both when the library loads; with none installed a text goes to the
// information log and no picture opens.
class GameScreen {
public:
    struct Views {
        std::function<void(const std::string& text)> gameText;
        // Opens the picture viewer on the sprite named `image`; false when the scene has none.
        std::function<bool(const std::string& image)> picture;
    };

    // Shows `text` on the game text line; "" hides it.
    static void ShowGameText(const std::string& text);
    static bool ShowPicture(const std::string& image);

    // Not a test's state: kept across the resets between tests, as type registrations are. Returns
    // the views installed before.
    static Views Install(Views views);
};

} // namespace Velmora
