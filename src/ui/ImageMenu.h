#pragma once

#include "engine/core/Ref.h"
#include "scenario/ImageResponse.h"
#include "ui/Menu.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Velmora {

// The picture viewer: shows `image` no larger than its element, and the licence badge and author of
// the image response it was handed.
class ImageMenu : public Menu {
public:
    // The picture's name in the sprite registry.
    std::string image;
    // The response whose picture and credits the next opening shows; cleared by opening.
    std::shared_ptr<const ImageResponse> imageResponse;
    Engine::Ref<Engine::Image> uiImage;
    Engine::Ref<Engine::Image> CC_0_Image;
    Engine::Ref<Engine::Image> CC_BY_Image;
    Engine::Ref<Engine::Image> CC_BY_SA_Image;
    Engine::Ref<Engine::Image> CC_BY_ND_Image;
    Engine::Ref<Engine::Text> CC_AuthorName;

    void open(bool playSound) override;

    // The viewer on the registry's menu object, inactive or not; null without one.
    static ImageMenu* OnMenuObject();

private:
    void ShowImage();
    void HideCredits();
    void ShowCredits(const ImageResponse& credited);
};

} // namespace Velmora
