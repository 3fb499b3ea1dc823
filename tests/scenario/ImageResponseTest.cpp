/*
 * Tests a picture response from XML element to open viewer, against real files in a scenario
 * folder. Loading happens inside LoadFromXml, so the fixture constructor points the scenario at
 * its folder and fills it before a test reads an element. Read covers parsing and decoding, and
 * its checks look at the fields and at the captured log. The showing tests also need a menu with a
 * viewer in Globals::MenuObject before a response fires, because the result is read from that
 * viewer.
 */
#include "scenario/ImageResponse.h"

#include "core/XmlHelper.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "scenario/ResponseFixture.h"
#include "scenario/ScenarioManager.h"
#include "ui/ImageMenu.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

using Engine::LogLevel;
using Velmora::ImageResponse;
using License = Velmora::ImageResponse::License;

namespace {

// A 2 x 1 PNG picture.
const std::vector<std::uint8_t> TinyPng{
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
    0x00, 0x7b, 0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0xcf, 0x00, 0x04, 0xff, 0x01, 0x07, 0x00, 0x01, 0xff, 0xe2, 0x23,
    0x9e, 0x59, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class ImageResponseTest : public Testing::ResponseFixture {
protected:
    // broken.png has an accepted extension but no picture in it, so it gets as far as the decoder.
    // secret.png is a good picture one level above Images, so a refusal of it comes from its place
    // and not from a missing or unreadable file.
    ImageResponseTest() {
        scenario->fullDirectory = dataDir / "Scenarios" / "Ward_en_au";
        std::filesystem::create_directories(scenario->fullDirectory / "Images");
        WriteFile(scenario->fullDirectory / "Images" / "wound.png", TinyPng);
        WriteFile(scenario->fullDirectory / "Images" / "broken.png", {1, 2, 3, 4});
        WriteFile(scenario->fullDirectory / "secret.png", TinyPng);
    }

    static void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk when a
        // test goes on to load them. Binary mode matters because PNG data contains newline bytes
        // that a text stream may translate on Windows.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    // The shipped picture viewer on a main menu object of its own.
    static Velmora::ImageMenu* AddViewer() {
        auto* mainMenu = Engine::GameObject::Create("Main Menu");
        Engine::Object::Instantiate(*Engine::Template::Find("Image Menu"), &mainMenu->transform());
        Velmora::Globals::MenuObject = mainMenu;
        return mainMenu->GetComponentInChildren<Velmora::ImageMenu>(true);
    }

    // The parsed document dies on return, so the callers' checks run on what the response holds by
    // itself.
    ImageResponse Read(const char* xml) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml));
        ImageResponse image;
        image.LoadFromXml(document.child("image"));
        return image;
    }
};

TEST_F(ImageResponseTest, ReadsTheNameFromTheTextFirstAndTheLicenceByExactNameOrNumber) {
    // Element text beats the imageName attribute, which is why the second case yields wound.png
    // and not other.png. Licence names are case-sensitive: cc_by_sa matches nothing and falls back
    // to Owner. A number is taken as it stands, so 2 is CC_BY and 9 survives without having a
    // name.
    struct Case {
        const char* xml;
        const char* name;
        float delay;
        License license;
    } cases[] = {
        {R"(<image imageName="wound.png" delay="2.5" licenseType="CC_BY_SA"/>)", "wound.png", 2.5f,
         License::CC_BY_SA},
        {R"(<image imageName="other.png" licenseType="cc_by_sa">wound.png</image>)", "wound.png", 0.f,
         License::Owner},
        {R"(<image imageName="wound.png" licenseType="2"/>)", "wound.png", 0.f, License::CC_BY},
        {R"(<image imageName="wound.png" licenseType="9"/>)", "wound.png", 0.f, static_cast<License>(9)},
        {R"(<image/>)", "", 0.f, License::Owner},
    };
    for (const auto& c : cases) {
        const ImageResponse image = Read(c.xml);
        EXPECT_EQ(image.imageName, c.name) << c.xml;
        EXPECT_FLOAT_EQ(image.delay, c.delay) << c.xml;
        EXPECT_EQ(image.licenseType, c.license) << c.xml;
    }
}

TEST_F(ImageResponseTest, LoadsOnlyAPngOrJpegInsideTheScenariosImagesFolder) {
    const ImageResponse good = Read(R"(<image imageName="wound.png"/>)");
    ASSERT_TRUE(good.image);
    EXPECT_EQ(good.image->width, 2);
    EXPECT_EQ(good.image->height, 1);
    // Two pixels in 8 bytes means four bytes for a pixel.
    EXPECT_EQ(good.image->pixels.size(), 8u);

    // The log is not cleared between these cases, so each expects a message of its own. The
    // upper-case extension is refused even though wound.png exists, and the last name leads to a
    // file that would decode.
    struct Case {
        const char* xml;
        const char* logged;
    } refused[] = {
        {R"(<image imageName="wound.PNG"/>)", "Only JPG and PNG supported. [wound.PNG]"},
        {R"(<image imageName="missing.png"/>)", "ImageResponse::LoadImage::Could not read"},
        {R"(<image imageName="broken.png"/>)", "ImageResponse::LoadImage::Could not decode"},
        {R"(<image imageName="../secret.png"/>)", "outside the scenario's Images folder: [../secret.png]"},
    };
    for (const auto& c : refused) {
        const ImageResponse image = Read(c.xml);
        EXPECT_FALSE(image.image) << c.xml;
        EXPECT_TRUE(Logged(c.logged, LogLevel::Error)) << c.xml;
    }

    // The refusals above left errors in the log, which would hide whether the next read adds a
    // line. The name ends in .12, so it has to be recognised as a prescription before the
    // extension is complained about.
    logs.Clear();
    EXPECT_FALSE(Read(R"(<image imageName="prescription.12"/>)").image);
    EXPECT_TRUE(logs.Lines().empty()) << "a prescription reference is not a picture and not an error";
}

TEST_F(ImageResponseTest, WritesItsAttributesOrAnEmptyElementWithoutAName) {
    // Licence 9 has no name, so it must come back out as the number it was read from.
    ImageResponse image = Read(R"(<image imageName="wound.png" delay="2.5" licenseType="9" authorName="A"
                                         originalURL="u" derivativeNotes="cropped"/>)");
    Velmora::Helpers::XmlHelper out;
    std::ostringstream text;
    image.ToXml(out).print(text, "", pugi::format_raw);
    EXPECT_EQ(text.str(), "<image imageName=\"wound.png\" delay=\"2.5\" licenseType=\"9\" authorName=\"A\" "
                          "originalURL=\"u\" derivativeNotes=\"cropped\"/>");

    // A response without a name still yields an element, just one with no attributes.
    const pugi::xml_node empty = out.append_move(ImageResponse{}.ToXml(out));
    EXPECT_FALSE(empty.first_attribute());
    ImageResponse readBack;
    // A null node is not the same as an empty element: here the delay ends as 1, while <image/> in
    // the table above reads as 0.
    readBack.LoadFromXml(pugi::xml_node{});
    EXPECT_FLOAT_EQ(readBack.delay, 1.f);
    EXPECT_EQ(readBack.licenseType, License::Owner);
}

TEST_F(ImageResponseTest, AFiredResponseOpensTheViewerAfterTheDelayEvenWhenTheResponseIsGone) {
    Velmora::ImageMenu* viewer = AddViewer();
    ASSERT_NE(viewer, nullptr);
    Velmora::Globals::scenarioManager = scenario->gameObject().AddComponent<Velmora::ScenarioManager>();
    Step();

    auto* holder = Engine::GameObject::Create("Nurse");
    auto* response = holder->AddComponent<Velmora::Response>();
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<response id="r"><image delay="2.5">wound.png</image></response>)"));
    response->LoadFromXml(nullptr, document.child("response"), "");
    response->Fire("look");
    // The object holding the response goes away while the delay is still running, so the wait and
    // the picture must not depend on it.
    Engine::Object::Destroy(holder);

    // 60 frames of 1/30 s make 2 s, short of the 2.5 s delay. The 30 frames after that bring the
    // total to 3 s.
    Step(60, 1.f / 30.f); // 2 s
    EXPECT_FALSE(viewer->isOpen);
    Step(30, 1.f / 30.f);
    EXPECT_TRUE(viewer->isOpen);
    // The path relative to the scenario folder is also the name under which the sprite is
    // registered.
    EXPECT_EQ(viewer->image, "Images/wound.png");
    const Engine::Sprite* sprite = Engine::SpriteRegistry::Find("Images/wound.png");
    ASSERT_NE(sprite, nullptr);
    // A width of 2 shows that the sprite was made from the file's picture.
    EXPECT_FLOAT_EQ(sprite->size.x, 2.f);
}

// A PNG whose header announces `width` x `height` pixels; the data after it is the tiny picture's.
std::vector<std::uint8_t> PngAnnouncing(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = TinyPng;
    // PNG stores both sizes with the high byte first, the width at offset 16 and the height at
    // offset 20. For a width of 8192 (0x2000) the shifts 24, 16, 8 and 0 give 00 00 20 00.
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    return bytes;
}

TEST_F(ImageResponseTest, ResponsesNamingOneFileShareOneDecodedPicture) {
    const auto first = std::make_shared<ImageResponse>();
    const auto second = std::make_shared<ImageResponse>();
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<image imageName="wound.png"/>)"));
    first->LoadFromXml(document.child("image"));
    second->LoadFromXml(document.child("image"));
    ASSERT_TRUE(first->image);
    // Equal addresses prove sharing; two separate decodes of the same file would differ here.
    EXPECT_EQ(first->image.get(), second->image.get());

    // A file changed on disk is read afresh, not served from the picture still held.
    WriteFile(scenario->fullDirectory / "Images" / "wound.png", {1, 2, 3, 4});
    second->LoadFromXml(document.child("image"));
    EXPECT_FALSE(second->image);
    // The failed reload empties only the response that was read again. The other one goes on
    // holding the old picture.
    EXPECT_TRUE(first->image);
}

TEST_F(ImageResponseTest, PicturesAnnouncingMorePixelsThanAllowedAreRefusedBeforeDecoding) {
    // The budget lies at 8192 x 2048 = 16,777,216 pixels, and one more row exceeds it. 9000 x 1 is
    // far below that, so it can only fail on the limit for a single side.
    const struct {
        std::uint32_t width, height;
        bool refused;
    } cases[] = {
        {16000, 16000, true}, // 1 GB of pixels behind a file of a few bytes
        {9000, 1, true},      // one side too long
        {8192, 2049, true},   // just over the pixel budget
        {8192, 2048, false},  // at the budget: decoded (and fails only on the tiny data)
    };
    for (const auto& c : cases) {
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        WriteFile(scenario->fullDirectory / "Images" / "big.png", PngAnnouncing(c.width, c.height));
        // Without this, the size message of an earlier case could be searched along with the new
        // lines.
        logs.Clear();
        EXPECT_FALSE(Read(R"(<image imageName="big.png"/>)").image) << size;
        // The last case expects the size message to be absent, which shows that the limit itself
        // is still allowed.
        EXPECT_EQ(Logged("the picture is " + size + " pixels, more than", LogLevel::Error), c.refused)
            << size;
        // The decode error is logged in both situations, so a refused size adds its own message to
        // it.
        EXPECT_TRUE(Logged("ImageResponse::LoadImage::Could not decode", LogLevel::Error)) << size;
    }
}

TEST_F(ImageResponseTest, TheViewerShowsTheLicenceBadgeAndTheAuthorOfAttributionLicences) {
    Velmora::ImageMenu* viewer = AddViewer();
    ASSERT_NE(viewer, nullptr);
    Step();
    const struct {
        const char* license;
        Engine::Ref<Engine::Image> Velmora::ImageMenu::*badge; // none for no badge
        bool author;
    } cases[] = {
        {"Owner", nullptr, false},
        {"CC_0", &Velmora::ImageMenu::CC_0_Image, false},
        {"CC_BY", &Velmora::ImageMenu::CC_BY_Image, true},
        {"CC_BY_SA", &Velmora::ImageMenu::CC_BY_SA_Image, true},
        {"CC_BY_ND", &Velmora::ImageMenu::CC_BY_ND_Image, true},
        {"9", nullptr, false},
    };
    // All four badges are checked in each case, so a badge left on by the previous licence is
    // noticed. With a null badge in the case, none of them may be enabled.
    const Engine::Ref<Engine::Image> Velmora::ImageMenu::*badges[] = {
        &Velmora::ImageMenu::CC_0_Image, &Velmora::ImageMenu::CC_BY_Image,
        &Velmora::ImageMenu::CC_BY_SA_Image, &Velmora::ImageMenu::CC_BY_ND_Image};
    for (const auto& c : cases) {
        const auto image = std::make_shared<ImageResponse>();
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(
            (std::string(R"(<image imageName="wound.png" authorName="Ada" licenseType=")") + c.license +
             "\"/>")
                .c_str()));
        image->LoadFromXml(document.child("image"));
        // A stale name in the viewer must give way to the picture of the response being fired.
        viewer->image = "left over";
        image->FireImmediately();
        ASSERT_TRUE(viewer->isOpen) << c.license;
        EXPECT_EQ(viewer->uiImage->sprite, "Images/wound.png") << c.license;
        for (const auto badge : badges)
            EXPECT_EQ((viewer->*badge)->enabled(), badge == c.badge) << c.license;
        EXPECT_EQ(viewer->CC_AuthorName->enabled(), c.author) << c.license;
        if (c.author) {
            EXPECT_EQ(viewer->CC_AuthorName->text, "Ada") << c.license;
        }
        EXPECT_FALSE(viewer->imageResponse) << "an opening shows its response once";
        // The viewer is closed before the next case, so that isOpen there speaks for that case's
        // own opening.
        viewer->close(false, true);
        Step();
    }
}

TEST_F(ImageResponseTest, APictureThatDidNotLoadShowsNothing) {
    // A viewer is present here, so it stays closed because of the missing picture and not for want
    // of a menu.
    auto* mainMenu = Engine::GameObject::Create("Main Menu");
    Engine::Object::Instantiate(*Engine::Template::Find("Image Menu"), &mainMenu->transform());
    Velmora::Globals::MenuObject = mainMenu;
    ImageResponse image = Read(R"(<image imageName="missing.png" delay="0"/>)");
    image.FireImmediately();
    EXPECT_FALSE(mainMenu->GetComponentInChildren<Velmora::ImageMenu>(true)->isOpen);
}

} // namespace
