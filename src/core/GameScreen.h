#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Velmora {

class TakeableObject;

// What world objects show the learner over the scene: the game text line, the picture viewer and
// the inventory menu on a container's contents. The menus install them when the library loads; with
// none installed a text goes to the information log and no picture or menu opens.
class GameScreen {
public:
    enum class ContentsShown { NoMenu, AlreadyOpen, Opened };
    using Contents = std::vector<Engine::Ref<TakeableObject>>;

    struct Views {
        std::function<void(const std::string& text)> gameText;
        // Opens the picture viewer on the sprite named `image`; false when the scene has none.
        std::function<bool(const std::string& image)> picture;
    };
    using ContentsView = std::function<ContentsShown(const Contents& contents)>;

    // Shows `text` on the game text line; "" hides it.
    static void ShowGameText(const std::string& text);
    static bool ShowPicture(const std::string& image);
    // Opens the inventory menu on `contents` unless it is open already.
    static ContentsShown ShowContents(const Contents& contents);

    // Not a test's state: kept across the resets between tests, as type registrations are. Returns
    // the views installed before.
    static Views Install(Views views);
    static ContentsView InstallContents(ContentsView view);
};

} // namespace Velmora
