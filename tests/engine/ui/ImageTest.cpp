/*
 * Checks that an Image finds its sprite by name in the registry, takes its preferred size from it,
 * and logs a warning for an unknown name.
 */
#include "engine/ui/Image.h"

#include "UITestScene.h"
#include "engine/ui/SpriteRegistry.h"

using namespace Engine;

class ImageTest : public Testing::UITestScene {};

TEST_F(ImageTest, ShowsRegisteredPicturesByNameAndReportsUnknownOnes) {
    SpriteRegistry::Register({"Arrow", {32.f, 16.f}});
    auto* image = Add<Image>("Icon", {0.f, 0.f, 10.f, 10.f});
    image->SetSprite("Arrow");
    ASSERT_TRUE(image->activeSprite());
    EXPECT_EQ(image->preferredWidth(), 32.f);
    EXPECT_EQ(image->preferredHeight(), 16.f);

    image->SetSprite("Missing");
    EXPECT_TRUE(logs.Contains("Image::SetSprite::No sprite named Missing for Icon", LogLevel::Warning));
    // A failed lookup does not keep the earlier picture: Arrow is dropped and the preferred width
    // falls from 32 to 0.
    EXPECT_FALSE(image->activeSprite());
    EXPECT_EQ(image->preferredWidth(), 0.f);
}
