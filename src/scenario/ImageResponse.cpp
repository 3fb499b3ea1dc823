/*
 * Loads the picture of a response from the scenario's Images folder and opens it in a viewer
 * supplied through a callback. Reading the XML fills in the credits and then fetches the file
 * through the picture cache. Firing registers the picture's size as a sprite, asks the callback
 * how to open the viewer, and runs the answer at once or from a coroutine after the delay. A
 * viewer has to be installed before a response fires, or nothing opens.
 */
#include "scenario/ImageResponse.h"

#include "core/Globals.h"
#include "core/XmlHelper.h"
#include "engine/core/Log.h"
#include "engine/io/SafePath.h"
#include "engine/text/InvariantNumber.h"
#include "engine/ui/SpriteRegistry.h"
#include "scenario/PictureCache.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioManager.h"

#include <array>
#include <string_view>

namespace Velmora {

namespace {
// A function-local static is built on first use, so a viewer can be installed even while other
// static objects are still being initialised.
ImageResponse::Viewer& InstalledViewer() {
    static ImageResponse::Viewer viewer;
    return viewer;
}

// The position of each name is its License value, so the order must follow the enum: "CC_BY" at
// index 2 is License::CC_BY.
constexpr std::array<std::string_view, 5> LicenseNames{"Owner", "CC_0", "CC_BY", "CC_BY_SA", "CC_BY_ND"};

// Tries the names first, with exact case, then a number: "3" gives CC_BY_SA and "7" is kept as the
// unnamed value 7. Other text, the empty string included, becomes Owner.
ImageResponse::License ParseLicense(const std::string& text) {
    for (std::size_t i = 0; i < LicenseNames.size(); ++i)
        if (text == LicenseNames[i]) return static_cast<ImageResponse::License>(i);
    if (const auto number = Engine::InvariantNumber::ParseInt32(text))
        return static_cast<ImageResponse::License>(*number);
    return ImageResponse::License::Owner;
}

// The comparison respects case, so "scan.png" passes and "scan.PNG" does not.
bool IsPictureFile(std::string_view name) {
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg");
}

} // namespace

std::string ImageResponse::LicenseName(License license) {
    // A negative value turns into a huge index here, so the one comparison below covers both ends
    // of the range. Unnamed values are written as numbers, which ParseLicense reads back.
    const auto index = static_cast<std::size_t>(license);
    if (index < LicenseNames.size()) return std::string(LicenseNames[index]);
    return Engine::InvariantNumber::Format(static_cast<std::int32_t>(license));
}

void ImageResponse::LoadFromXml(pugi::xml_node n) {
    using Helpers::XmlHelper;
    if (n) {
        const std::string text = XmlHelper::CheckAndSetString(n, ".", true);
        // The element's text wins over the imageName attribute, which is the form ToXml writes.
        imageName = text.empty() ? XmlHelper::CheckAndSetString(n, "@imageName", true) : text;
        delay = XmlHelper::CheckAndSetFloat(n, "@delay", true);
        licenseType = ParseLicense(XmlHelper::CheckAndSetString(n, "@licenseType", true));
        authorName = XmlHelper::CheckAndSetString(n, "@authorName", true);
        originalURL = XmlHelper::CheckAndSetString(n, "@originalURL", true);
        derivativeNotes = XmlHelper::CheckAndSetString(n, "@derivativeNotes", true);
    }
    // Stands outside the check on the node, so a name set beforehand is loaded even when the
    // element is missing.
    if (!imageName.empty()) LoadImage(imageName);
}

void ImageResponse::LoadImage(const std::string& filename) {
    if (!IsPictureFile(filename)) {
        // Names starting with "prescription" that lack a picture ending are skipped without an
        // error; "prescription.png" has passed the check above and loads like other pictures.
        if (!filename.starts_with("prescription"))
            Engine::Log::Error(
                "ImageResponse::LoadImage::Attempting to load an image file that is in the wrong "
                "format. Only JPG and PNG supported. [" +
                filename + "]");
        return;
    }
    image.reset();
    const Scenario* scenario = Globals::scenario.Get();
    // With no running scenario or no directory the path stays empty, and the refusal below covers
    // that case too.
    const auto path = scenario && !scenario->fullDirectory.empty()
                          ? Engine::SafePath::Join(scenario->fullDirectory, "Images", filename)
                          : std::nullopt;
    if (!path) {
        Engine::Log::Error(
            "ImageResponse::LoadImage::Refused a picture outside the scenario's Images folder: [" + filename +
            "]");
        return;
    }
    auto loaded = PictureCache::Load(*path);
    if (loaded.unreadable)
        Engine::Log::Error("ImageResponse::LoadImage::Could not read " + path->string());
    else if (!loaded.picture)
        Engine::Log::Error("ImageResponse::LoadImage::Could not decode " + path->string() + ": " +
                           loaded.error);
    image = std::move(loaded.picture);
}

pugi::xml_node ImageResponse::ToXml(Helpers::XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("image", "");
    if (imageName.empty()) return element;
    xmlOut.AddAttribute(element, "imageName", imageName);
    xmlOut.AddAttribute(element, "delay", Engine::InvariantNumber::Format(delay));
    xmlOut.AddAttribute(element, "licenseType", LicenseName(licenseType));
    xmlOut.AddAttribute(element, "authorName", authorName);
    xmlOut.AddAttribute(element, "originalURL", originalURL);
    xmlOut.AddAttribute(element, "derivativeNotes", derivativeNotes);
    return element;
}

std::function<void()> ImageResponse::PrepareViewer() const {
    if (imageName.empty() || !image) return {};
    const std::string name = SpriteName();
    // Registered before the viewer is asked, because the viewer receives only the sprite's name
    // and not its size.
    Engine::SpriteRegistry::Register(
        Engine::Sprite{name, {static_cast<float>(image->width), static_cast<float>(image->height)}});
    const Viewer& viewer = InstalledViewer();
    // For a response that no shared_ptr owns, weak_from_this().lock() gives null, where
    // shared_from_this() would throw.
    std::function<void()> open = viewer ? viewer(weak_from_this().lock(), name) : std::function<void()>();
    if (!open) Engine::Log::Error("ImageResponse::Fire::No picture viewer on the main menu object.");
    return open;
}

void ImageResponse::Fire() {
    std::function<void()> open = PrepareViewer();
    if (!open) return;
    ScenarioManager* runner = Globals::scenarioManager.Get();
    if (!runner) {
        Engine::Log::Error("ImageResponse::Fire::No scenario manager to open the picture viewer on.");
        return;
    }
    runner->StartCoroutine(OpenImageDelayed(std::move(open)));
}

void ImageResponse::FireImmediately() {
    if (std::function<void()> open = PrepareViewer()) open();
}

Engine::Routine ImageResponse::OpenImageDelayed(std::function<void()> openViewer) {
    // Read before the wait: the record may be gone by the time the viewer opens.
    const float wait = delay;
    // The callback is a by-value parameter, so the coroutine keeps its own copy through the wait.
    co_await Engine::WaitForSeconds(wait);
    openViewer();
}

// A later call replaces the earlier viewer, and an empty one leaves PrepareViewer with nothing to
// return.
void ImageResponse::InstallViewer(Viewer viewer) {
    InstalledViewer() = std::move(viewer);
}

} // namespace Velmora
