/*
 * Shows a picture in a menu together with the licence badge and author that belong to it. A viewer
 * function installed with ImageResponse during static initialisation stores the sprite name and
 * the response on the menu under the registry's menu object, and hands back a second function that
 * opens it later. Opening uses up the stored response, sizes the picture, hides the credits left
 * from the previous picture and then shows those that apply. The response therefore has to be
 * stored before open runs.
 */
#include "ui/ImageMenu.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "ui/BoxWidgets.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ImageMenu, Velmora::Menu, "Velmora.ImageMenu") {
    type.Field("image", &ImageMenu::image)
        .Field("uiImage", &ImageMenu::uiImage)
        .Field("CC_0_Image", &ImageMenu::CC_0_Image)
        .Field("CC_BY_Image", &ImageMenu::CC_BY_Image)
        .Field("CC_BY_SA_Image", &ImageMenu::CC_BY_SA_Image)
        .Field("CC_BY_ND_Image", &ImageMenu::CC_BY_ND_Image)
        .Field("CC_AuthorName", &ImageMenu::CC_AuthorName);
}

namespace {
constexpr std::string_view Where = "ImageMenu::open";

// The viewer on the main menu object shows scenario pictures, over the open menu when there is one.
[[maybe_unused]] const bool installed = [] {
    // The outer function prepares the viewer at once, and the function it returns opens it.
    // Without a viewer the returned function is empty, and calling an empty std::function throws,
    // so it has to be tested first.
    ImageResponse::InstallViewer(
        [](std::shared_ptr<const ImageResponse> response, const std::string& spriteName) {
            ImageMenu* viewer = ImageMenu::OnMenuObject();
            if (!viewer) return std::function<void()>();
            viewer->image = spriteName;
            viewer->imageResponse = std::move(response);
            // The menu is held through a Ref and looked up again on each call, because it may be
            // gone by the time the returned function runs.
            return std::function<void()>([menu = Engine::Ref<ImageMenu>(viewer)] {
                ImageMenu* shown = menu.Get();
                if (!shown) return;
                if (Menu* open = Menu::currentlyOpen.Get())
                    open->openSubMenu(shown);
                else
                    shown->open(true);
            });
        });
    return true;
}();
} // namespace

ImageMenu* ImageMenu::OnMenuObject() {
    Engine::GameObject* menus = Globals::MenuObject.Get();
    return menus ? menus->GetComponentInChildren<ImageMenu>(true) : nullptr;
}

void ImageMenu::open(bool playSound) {
    (void)playSound; // the viewer always opens with its sound
    // With no menu open there is nothing to go back to, so a `lastMenu` left from an earlier
    // opening is dropped.
    if (!currentlyOpen) lastMenu = nullptr;
    // Taking the response out of the member makes the credits last for one opening: opening again
    // without a new response shows the same `image` with no badge or author.
    const std::shared_ptr<const ImageResponse> shown = std::move(imageResponse);
    imageResponse.reset();
    if (shown && shown->image) image = shown->SpriteName();
    ShowImage();
    // Hiding has to come first because ShowCredits only turns things on; otherwise a CC_BY badge
    // from the last picture would stay beside a CC_0 one.
    HideCredits();
    if (shown) ShowCredits(*shown);
    Menu::open(true);
}

void ImageMenu::ShowCredits(const ImageResponse& credited) {
    using License = ImageResponse::License;
    const License license = credited.licenseType;
    const std::pair<License, Engine::Image*> badges[] = {{License::CC_0, CC_0_Image.Get()},
                                                         {License::CC_BY, CC_BY_Image.Get()},
                                                         {License::CC_BY_SA, CC_BY_SA_Image.Get()},
                                                         {License::CC_BY_ND, CC_BY_ND_Image.Get()}};
    // A CC_0 response lights its badge but names no author; a licence outside the table lights
    // nothing.
    for (const auto& [shownFor, badge] : badges)
        if (badge && shownFor == license) badge->SetEnabled(true);
    // The attribution licences name the author.
    const bool attributed =
        license == License::CC_BY || license == License::CC_BY_SA || license == License::CC_BY_ND;
    if (Engine::Text* author = CC_AuthorName.Get(); author && attributed) {
        author->SetText(credited.authorName);
        author->SetEnabled(true);
    }
}

void ImageMenu::ShowImage() {
    Engine::Image* shown = uiImage.Get();
    if (!shown) {
        BoxWidgets::ReportMissing(Where, "uiImage");
        return;
    }
    shown->SetSprite(image);
    const Engine::Sprite* picture = Engine::SpriteRegistry::Find(image);
    auto* element = shown->gameObject().GetComponent<Engine::LayoutElement>();
    const Engine::RectTransform* area = shown->rectTransform();
    if (!picture || !element || !area) return;
    // Never larger than the element, and it may shrink to a quarter of the picture.
    const Engine::Vector2 current = area->rect().size();
    // Each side is capped on its own. An 800 by 600 picture in an area of 400 by 500 gets a
    // preferred size of 400 by 500 and a minimum of 200 by 150.
    element->SetPreferredHeight(std::min(picture->size.y, current.y));
    element->SetPreferredWidth(std::min(picture->size.x, current.x));
    element->SetMinHeight(std::floor(picture->size.y / 4.f));
    element->SetMinWidth(std::floor(picture->size.x / 4.f));
}

void ImageMenu::HideCredits() {
    for (Engine::Image* badge :
         {CC_0_Image.Get(), CC_BY_Image.Get(), CC_BY_SA_Image.Get(), CC_BY_ND_Image.Get()})
        if (badge) badge->SetEnabled(false);
    if (Engine::Text* author = CC_AuthorName.Get()) author->SetEnabled(false);
}

} // namespace Velmora
