#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Velmora {

// The picture viewer: shows `image` no larger than its element, and its licence badges.
class ImageMenu : public Menu {
public:
    // The picture's name in the sprite registry.
    std::string image;
    Engine::Ref<Engine::Image> uiImage;
    Engine::Ref<Engine::Image> CC_0_Image;
    Engine::Ref<Engine::Image> CC_BY_Image;
    Engine::Ref<Engine::Image> CC_BY_SA_Image;
    Engine::Ref<Engine::Image> CC_BY_ND_Image;
    Engine::Ref<Engine::Text> CC_AuthorName;

    void open(bool playSound) override;

private:
    void ShowImage();
    void HideCredits();
};

} // namespace Velmora
