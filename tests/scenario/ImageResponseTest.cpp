#include "scenario/ImageResponse.h"

#include "core/XmlHelper.h"
#include "engine/core/Template.h"
#include "engine/ui/SpriteRegistry.h"
#include "scenario/ResponseFixture.h"
#include "scenario/ScenarioManager.h"
#include "ui/ImageMenu.h"

#include <cstdint>
#include <fstream>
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
    ImageResponseTest() {
        scenario->fullDirectory = dataDir / "Scenarios" / "Ward_en_au";
        std::filesystem::create_directories(scenario->fullDirectory / "Images");
        WriteFile(scenario->fullDirectory / "Images" / "wound.png", TinyPng);
        WriteFile(scenario->fullDirectory / "Images" / "broken.png", {1, 2, 3, 4});
        WriteFile(scenario->fullDirectory / "secret.png", TinyPng);
    }

    static void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    ImageResponse Read(const char* xml) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml));
        ImageResponse image;
        image.LoadFromXml(document.child("image"));
        return image;
    }
};

TEST_F(ImageResponseTest, ReadsTheNameFromTheTextFirstAndTheLicenceByExactNameOrNumber) {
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
    EXPECT_EQ(good.image->pixels.size(), 8u);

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

    logs.Clear();
    EXPECT_FALSE(Read(R"(<image imageName="prescription.12"/>)").image);
    EXPECT_TRUE(logs.Lines().empty()) << "a prescription reference is not a picture and not an error";
}

TEST_F(ImageResponseTest, WritesItsAttributesOrAnEmptyElementWithoutAName) {
    ImageResponse image = Read(R"(<image imageName="wound.png" delay="2.5" licenseType="9" authorName="A"
                                         originalURL="u" derivativeNotes="cropped"/>)");
    Velmora::Helpers::XmlHelper out;
    std::ostringstream text;
    image.ToXml(out).print(text, "", pugi::format_raw);
    EXPECT_EQ(text.str(), "<image imageName=\"wound.png\" delay=\"2.5\" licenseType=\"9\" authorName=\"A\" "
                          "originalURL=\"u\" derivativeNotes=\"cropped\"/>");

    const pugi::xml_node empty = out.append_move(ImageResponse{}.ToXml(out));
    EXPECT_FALSE(empty.first_attribute());
    ImageResponse readBack;
    readBack.LoadFromXml(pugi::xml_node{});
    EXPECT_FLOAT_EQ(readBack.delay, 1.f);
    EXPECT_EQ(readBack.licenseType, License::Owner);
}

TEST_F(ImageResponseTest, AFiredResponseOpensTheViewerAfterTheDelayEvenWhenTheResponseIsGone) {
    auto* mainMenu = Engine::GameObject::Create("Main Menu");
    Engine::Object::Instantiate(*Engine::Template::Find("Image Menu"), &mainMenu->transform());
    Velmora::Globals::MenuObject = mainMenu;
    auto* viewer = mainMenu->GetComponentInChildren<Velmora::ImageMenu>(true);
    ASSERT_NE(viewer, nullptr);
    Velmora::Globals::scenarioManager = scenario->gameObject().AddComponent<Velmora::ScenarioManager>();
    Step();

    auto* holder = Engine::GameObject::Create("Nurse");
    auto* response = holder->AddComponent<Velmora::Response>();
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<response id="r"><image delay="2.5">wound.png</image></response>)"));
    response->LoadFromXml(nullptr, document.child("response"), "");
    response->Fire("look");
    Engine::Object::Destroy(holder);

    Step(60, 1.f / 30.f); // 2 s
    EXPECT_FALSE(viewer->isOpen);
    Step(30, 1.f / 30.f);
    EXPECT_TRUE(viewer->isOpen);
    EXPECT_EQ(viewer->image, "Images/wound.png");
    const Engine::Sprite* sprite = Engine::SpriteRegistry::Find("Images/wound.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->size.x, 2.f);
}

TEST_F(ImageResponseTest, APictureThatDidNotLoadShowsNothing) {
    auto* mainMenu = Engine::GameObject::Create("Main Menu");
    Engine::Object::Instantiate(*Engine::Template::Find("Image Menu"), &mainMenu->transform());
    Velmora::Globals::MenuObject = mainMenu;
    ImageResponse image = Read(R"(<image imageName="missing.png" delay="0"/>)");
    image.FireImmediately();
    EXPECT_FALSE(mainMenu->GetComponentInChildren<Velmora::ImageMenu>(true)->isOpen);
}

} // namespace
