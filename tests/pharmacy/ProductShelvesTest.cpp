/*
 * Runs a product catalogue from XML text through to the shelves of a scene. A test stores the text
 * and lists it under "xx-database", after which Initialize("xx") starts the load and Step carries
 * it on frame by frame. The outcome is then read from the shelf inventories, the id lookup, the
 * filing order and the log. The catalogue, and whatever a test changes about shelves or boxes, has
 * to be in place before Initialize. The bounce test needs no catalogue and reads the voices of a
 * recording audio output instead.
 */
#include "pharmacy/PharmacyCatalogueFixture.h"

#include "core/SoundVolumes.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Text.h"
#include "pharmacy/ManualPhysicalTakeableProduct.h"
#include "pharmacy/TakeableProduct.h"
#include "support/RecordingAudioOutput.h"
#include "world/InteractiveInventory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Testing {
namespace {

using Velmora::InteractiveInventory;

// Catalogues stored on the device as current, loaded by a region switch onto the fixture's shelves.
class ProductShelvesTest : public PharmacyCatalogueFixture {
protected:
    // Stores a catalogue of products, each an id and its shelf number, and lists it as current.
    void StoreCatalogue(const std::vector<std::pair<std::string, int>>& products) {
        // The id doubles as the pack size, which appears in the object's name: id "a" gives
        // "Paracetamol [a]". Products that share the name Paracetamol can thus be told apart on a
        // shelf.
        std::string text = "<product_database version=\"1\"><products>";
        for (const auto& [id, shelf] : products)
            text += "<product id=\"" + id + "\"><shelf>" + std::to_string(shelf) +
                    "</shelf><ATCcode>N02BE01</ATCcode><pack_size>" + id + "</pack_size><name>Paracetamol</name>"
                    "<form>Tablet</form><default_score>-5</default_score></product>";
        Store("xx-database.xml", text + "</products></product_database>");
        // The key is the file name without its extension, and 1 is the same number as the version
        // attribute in the text.
        Calyra::ProductDatabaseManager::allDatabases["xx-database"] = 1.f;
    }

    // The found object is dereferenced unchecked, so a test that has destroyed a shelf must not
    // ask for it again.
    static InteractiveInventory* ShelfObject(int number) {
        return Engine::GameObject::Find("Shelf_" + std::to_string(number))->GetComponent<InteractiveInventory>();
    }

    // Names come in the order of the shelf's contents, so a comparison with a list checks the
    // filing order too.
    static std::vector<std::string> OnShelf(int number) {
        std::vector<std::string> names;
        for (const auto& product : ShelfObject(number)->contents) names.push_back(product->objectName);
        return names;
    }
};

TEST_F(ProductShelvesTest, ProductsGoOnTheShelvesTheyNameOnePerFrameAndTheFirstOfAnIdKeepsIt) {
    StoreCatalogue({{"a", 0}, {"b", 3}, {"a", 3}, {"c", 10}, {"high", ShelfCount}, {"low", -1}});
    manager->Initialize("xx");
    // Five steps fall one short of the six products, where the repeated id and the two bad shelf
    // numbers count as well. The three steps after that let the load finish.
    Step(5);
    EXPECT_FALSE(database->ready) << "six products take six frames";
    Step(3);

    ASSERT_TRUE(database->ready) << "shelf numbers out of range do not spoil the load";
    EXPECT_EQ(OnShelf(0), (std::vector<std::string>{"Paracetamol [a]"}));
    EXPECT_EQ(OnShelf(3), (std::vector<std::string>{"Paracetamol [b]", "Paracetamol [a]"}))
        << "a repeated id still stands on its shelf";
    EXPECT_EQ(OnShelf(10), (std::vector<std::string>{"Paracetamol [c]"}));
    // Both products with id "a" bear the same name, so the pointer is compared: it must be the one
    // on shelf 0, not the later one on shelf 3.
    EXPECT_EQ(database->FindById("a"), ShelfObject(0)->contents.front().Get()) << "the first of an id keeps it";
    EXPECT_TRUE(logs.Contains("ProductDatabase::LoadContents:: Attempting to re-load a product with the same ID? a",
                              Engine::LogLevel::Error));
    for (const char* outside : {"high", "low"}) EXPECT_EQ(database->FindById(outside), nullptr) << outside;
    // ShelfCount is 11, so shelves run from 0 to 10. A number below the range is reported in the
    // same words as one above it.
    EXPECT_TRUE(logs.Contains("ProductDatabase::LoadShelfData:: Attempting to load a shelf ID that is too high? (11)"));
    EXPECT_TRUE(logs.Contains("ProductDatabase::LoadShelfData:: Attempting to load a shelf ID that is too high? (-1)"));
    // Six entries leave three ids: the second "a" is not listed again, and the two refused
    // products are absent.
    EXPECT_EQ(database->filingOrder, (std::vector<std::string>{"a", "b", "c"}));

    // The next load starts from empty shelves.
    database->Unload();
    EXPECT_TRUE(OnShelf(0).empty());
    EXPECT_TRUE(database->AllProducts.empty());
    EXPECT_FALSE(database->ready);
}

TEST_F(ProductShelvesTest, AShelfMissingFromTheSceneCostsNoFrameAndLeavesTheCatalogueNotReady) {
    // Three ways for a shelf to be unusable: its object is gone, its inventory component is gone,
    // or the component is there but has shouldLoad off. DestroyImmediate removes the first two at
    // once, so the load started below cannot find them.
    Engine::Object::DestroyImmediate(Engine::GameObject::Find("Shelf_3"));
    Engine::Object::DestroyImmediate(ShelfObject(4));
    ShelfObject(5)->shouldLoad = false;
    StoreCatalogue({{"a", 0}, {"missing", 3}, {"bare", 4}, {"closed", 5}, {"b", 1}});
    // Counts product components on the shared container rather than on shelves, so products that
    // reached no shelf are included.
    const auto made = [] {
        return Calyra::ProductDatabaseManager::productsContainer->GetComponents<Calyra::TakeableProduct>().size();
    };
    manager->Initialize("xx");
    // The first product is made inside Initialize itself, before any frame has been stepped.
    EXPECT_EQ(made(), 1u);
    Step();
    // One frame takes the count from 1 to 4: "missing" and "bare" are made and passed over without
    // waiting, then "closed" is made and ends the frame. "b" is left for the next one.
    EXPECT_EQ(made(), 4u) << "the two products without a shelf took no frame";
    Step(3);

    EXPECT_EQ(database->filingOrder, (std::vector<std::string>{"a", "b"}));
    // "b", the last entry, has been filed, so the load did reach its end. The missing shelves are
    // what keep ready false, unlike shelf numbers out of range, which leave it true.
    EXPECT_FALSE(database->ready);
    EXPECT_TRUE(logs.Contains(
        "ProductDatabase::LoadShelfData:: Couldn't find Shelf_3 in this scene! Cannot load this shelf.",
        Engine::LogLevel::Error));
    EXPECT_TRUE(logs.Contains("ProductDatabase::LoadShelfData:: Couldn't find at InteractiveInventory component on "
                              "Shelf_4 in this scene! Cannot load this shelf.",
                              Engine::LogLevel::Error));
    EXPECT_TRUE(ShelfObject(5)->contents.empty()) << "a shelf that takes no catalogue products gets none";
    EXPECT_EQ(database->FindById("closed"), nullptr);
}

TEST_F(ProductShelvesTest, ABoxPlacedInTheSceneShowsItsProductOnceItsRegionHasLoaded) {
    auto* face = Engine::GameObject::Create("Face")->AddComponent<Engine::Text>();
    auto* box = Engine::GameObject::Create("Box")->AddComponent<Calyra::ManualPhysicalTakeableProduct>();
    box->productNameText = face;
    box->objectName = "box";
    // Region and product id together tie the box to its catalogue entry. The other box has the
    // same product id, so the region alone decides that it is left as it was.
    box->region = "xx";
    box->productID = "b";
    auto* other = Engine::GameObject::Create("Other box")->AddComponent<Calyra::ManualPhysicalTakeableProduct>();
    other->objectName = "other box";
    other->productID = "b"; // region "au" by default
    StoreCatalogue({{"a", 0}, {"b", 1}});
    manager->Initialize("xx");
    Step(4);

    ASSERT_TRUE(database->ready);
    EXPECT_EQ(box->id, "b");
    EXPECT_EQ(face->text, "Paracetamol [b]");
    EXPECT_FALSE(box->canExamine);
    EXPECT_TRUE(box->canUse);
    EXPECT_EQ(Velmora::InteractiveObject::FirstByName("Paracetamol [b]"), database->FindById("b"))
        << "the shelf product came first";
    // Two objects now answer to this name. The box took it after the shelf product did, so it
    // stands at the back of the list while FirstByName still finds the shelf product.
    EXPECT_EQ(Velmora::InteractiveObject::LookupInteractiveObjectByName("Paracetamol [b]").back().Get(), box);
    EXPECT_EQ(Velmora::InteractiveObject::FirstByName("box"), nullptr) << "the box is indexed under its product";
    EXPECT_EQ(other->objectName, "other box") << "a box of another region keeps its own texts";
}

// A box that hits something sounds its bounce where it is, at the effects volume at 6 m/s and in
// proportion to the speed otherwise.
TEST_F(ProductShelvesTest, ABoxBouncesLouderTheFasterItHits) {
    std::map<std::uint64_t, Engine::AudioVoice> voices;
    Engine::AudioDevice::Use(std::make_unique<RecordingOutput>(voices));
    Engine::GameObject::Create("Ears")->AddComponent<Engine::AudioListener>();
    Velmora::SoundVolumes::sfx = 0.4f;
    auto* object = Engine::GameObject::Create("Box");
    auto* source = object->AddComponent<Engine::AudioSource>();
    auto* box = object->AddComponent<Calyra::PhysicalTakeableProduct>();
    box->bounceClip = Engine::AudioClipLibrary::Load("Box_Bounce");
    ASSERT_TRUE(box->bounceClip);
    for (const float speed : {6.f, 3.f}) {
        Engine::Collision hit;
        // Only the relative velocity is filled in. It points straight down, so its length is the
        // speed under test.
        hit.relativeVelocity = {0.f, -speed, 0.f};
        object->SendMessage("OnCollisionEnter", &hit);
        Step();
        ASSERT_FALSE(voices.empty());
        // The highest key is taken as the latest voice. At 6 m/s the gain is 0.4 * 6 / 6 = 0.4,
        // and at 3 m/s it is 0.4 * 3 / 6 = 0.2.
        EXPECT_NEAR(voices.rbegin()->second.gain, 0.4f * speed / 6.f, 1e-4f) << speed;
        EXPECT_TRUE(voices.rbegin()->second.positional);
    }
    source->Stop(); // while the recorded voices still exist
}

} // namespace
} // namespace Testing
