#include "engine/render/PixelImage.h"
#include "support/VelmoraProgram.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace Testing {
namespace {

using ::testing::HasSubstr;

// With a display the program runs its script in the window, as it would headless, and the
// screenshot step saves the drawn login menu at the window's size.
TEST(WindowedProgramTest, AScriptRunsInTheWindowAndSavesAScreenshot) {
    VelmoraProgram velmora("windowed");
    std::ofstream(velmora.folder / "shot.txt") << "wait-menu WebLoginMenu\nscreenshot pictures/login.png\n";
    std::filesystem::create_directories(velmora.folder / "pictures");
    ASSERT_EQ(velmora.Run("--data-dir '" VELMORA_SOURCE_DIR "/data' --script shot.txt"), 0) << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Script shot.txt passed: 2 steps"));
    EXPECT_THAT(velmora.output, Not(HasSubstr("running headless")));
    std::string error;
    const auto picture = Engine::PixelImage::LoadPng(velmora.folder / "pictures" / "login.png", error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, 1280);
    EXPECT_EQ(picture->height, 720);

    // Headless, the same script passes and says that nothing was saved.
    std::filesystem::remove(velmora.folder / "pictures" / "login.png");
    ASSERT_EQ(velmora.Run("--headless --data-dir '" VELMORA_SOURCE_DIR "/data' --script shot.txt"), 0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("the run has no window"));
    EXPECT_FALSE(std::filesystem::exists(velmora.folder / "pictures" / "login.png"));
}

} // namespace
} // namespace Testing
