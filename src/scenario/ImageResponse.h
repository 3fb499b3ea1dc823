#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "scenario/Picture.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Velmora {

namespace Helpers {
class XmlHelper;
}
class ImageMenu;

// The picture part of a response: a file of the scenario's "Images" folder shown in the picture
// viewer `delay` seconds after the response fires, with its licence and credits.
class ImageResponse : public std::enable_shared_from_this<ImageResponse> {
public:
    // Values outside the named ones are kept as read and show no badge.
    enum class License : std::int32_t { Owner = 0, CC_0 = 1, CC_BY = 2, CC_BY_SA = 3, CC_BY_ND = 4 };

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
    Engine::Routine OpenImageDelayed(Engine::Ref<ImageMenu> menu);

    // The name the decoded picture is known by in the sprite registry.
    std::string SpriteName() const { return "Images/" + imageName; }

    static std::string LicenseName(License license);

private:
    // The viewer with this picture handed to it; null when nothing is to be shown.
    ImageMenu* PrepareViewer() const;
    static void OpenViewer(ImageMenu& menu);
};

} // namespace Velmora
