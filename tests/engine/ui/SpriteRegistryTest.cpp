/*
 * Checks the sprite registry against the data that ships with the program and against a sprite
 * added by code. The first case gathers star names from the template files and looks each one up,
 * so a renamed or missing picture fails here. The second covers which sprite wins when a name is
 * taken twice, and what an unknown name gives.
 */
#include "engine/ui/SpriteRegistry.h"

#include "support/EngineTest.h"

#include <pugixml.hpp>

#include <filesystem>
#include <set>
#include <string>

namespace {

using Engine::SpriteRegistry;

class SpriteRegistryTest : public Testing::EngineTest {};

// The rating stars of the score card and the scenario browser name pictures that must ship.
TEST_F(SpriteRegistryTest, EveryStarTheShippedTemplatesNameIsAShippedPicture) {
    std::set<std::string> named;
    for (const auto& file : std::filesystem::directory_iterator(SourcePath("data/templates"))) {
        pugi::xml_document templates;
        ASSERT_TRUE(templates.load_file(file.path().c_str())) << file.path();
        for (const pugi::xpath_node& field : templates.select_nodes(
                 "//field[@name='sprite' or @name='unselectedStarSprite'][starts-with(@value, 'Star')]"))
            named.insert(field.node().attribute("value").value());
    }
    // The exact set also guards the query: if it matched nothing, the loop below would pass
    // without checking a picture.
    EXPECT_EQ(named, (std::set<std::string>{"StarSelected", "StarUnselected"}));
    for (const std::string& name : named) {
        const Engine::Sprite* sprite = SpriteRegistry::Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->size.x, 32.f) << name;
        EXPECT_EQ(sprite->size.y, 32.f) << name;
    }
}

TEST_F(SpriteRegistryTest, APictureRegisteredByCodeKeepsItsNameOverAShippedFile) {
    SpriteRegistry::Register({"StarSelected", {200.f, 100.f}});
    ASSERT_NE(SpriteRegistry::Find("StarSelected"), nullptr);
    // The shipped star is 32 wide, so 200 can only come from the registered sprite.
    EXPECT_EQ(SpriteRegistry::Find("StarSelected")->size.x, 200.f);
    EXPECT_EQ(SpriteRegistry::Find("No Such Picture"), nullptr);
}

} // namespace
