#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "scenario/Picture.h"

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Velmora {

namespace Helpers {
class XmlHelper;
}

// The picture part of a response: a file of the scenario's "Images" folder shown in the picture
// viewer `delay` seconds after the response fires, with its licence and credits.
class ImageResponse : public std::enable_shared_from_this<ImageResponse> {
public:
    // Values outside the named ones are kept as read and show no badge.
    enum class License : std::int32_t { Owner = 0, CC_0 = 1, CC_BY = 2, CC_BY_SA = 3, CC_BY_ND = 4 };

    // Hands a response's picture, by its sprite name, to the picture viewer and returns how to open
    // the viewer; nothing when the scene has none. The menus install it when the library loads.
    using Viewer = std::function<std::function<void()>(std::shared_ptr<const ImageResponse> response,
                                                       const std::string& spriteName)>;

    virtual ~ImageResponse() = default;

    std::string imageName;
    // Shared with every other response that names the same file.
    std::shared_ptr<const Picture> image;
    float delay = 1.f;
    License licenseType = License::Owner;
    std::string authorName;
    std::string originalURL;
    std::string derivativeNotes;

    // Reads an <image> element (nothing for a missing one), then loads the picture it names.
    void LoadFromXml(pugi::xml_node n);
    // Reads a PNG or JPEG file of the running scenario's "Images" folder; a name that leaves the
    // folder, a missing or undecodable file is logged and leaves no picture.
    void LoadImage(const std::string& filename);
    // A new <image> element at the top level of `xmlOut`; without a picture name it is empty.
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) const;

    // Shows the picture after `delay`, on the scenario catalogue so that it outlives the response.
    virtual void Fire();
    virtual void FireImmediately();
    // Opens the viewer after `delay`: over the open menu when there is one.
    Engine::Routine OpenImageDelayed(std::function<void()> openViewer);

    // The name the decoded picture is known by in the sprite registry.
    std::string SpriteName() const { return "Images/" + imageName; }

    static std::string LicenseName(License license);
    // Not a test's state: kept across the resets between tests, as type registrations are.
    static void InstallViewer(Viewer viewer);

private:
    // How to open the viewer with this picture handed to it; nothing when nothing is to be shown.
    std::function<void()> PrepareViewer() const;
};

} // namespace Velmora
