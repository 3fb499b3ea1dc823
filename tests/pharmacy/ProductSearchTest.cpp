/*
 * Searches the shipped products and the shipped ATC table and compares the results with known
 * entries. The fixture fills a ProductDatabase straight from the catalogue file, without manager
 * or download, and reads the table into static state of ATCCode. Ids runs SearchProduct with a
 * flag per shelf and returns only product ids, while the code and generic searches go to the
 * static table, which ReadATCCodes fills and so has to run first.
 */
#include "engine/core/GameObject.h"
#include "pharmacy/ATCCode.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/ProductSearch.h"
#include "pharmacy/TakeableProduct.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <fstream>

namespace Testing {
namespace {

using Calyra::ATCCode;
using Calyra::ProductSearch;

// The shipped catalogue's products filed as a region load files them, and the shipped ATC table.
class ProductSearchTest : public EngineTest {
protected:
    ProductSearchTest() {
        auto* managers = Engine::GameObject::Create("Managers");
        catalogue = managers->AddComponent<Calyra::ProductDatabase>();
        // EXPECT and not ASSERT, since gtest's fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(file.load_file(SourcePath("data/products/au-database.xml").c_str()));
        auto* container = Engine::GameObject::Create("ProductsContainer");
        for (const pugi::xpath_node& node : file.select_nodes(Calyra::ProductDatabase::ProductsPath)) {
            auto* product = container->AddComponent<Calyra::TakeableProduct>();
            product->LoadFromXml(node.node());
            catalogue->AllProducts.emplace(product->id, product);
            catalogue->filingOrder.push_back(product->id);
        }
        codes = managers->AddComponent<ATCCode>();
        codes->ATCCodeCSV = "pharmacy/ATCCodes.csv";
        codes->ReadATCCodes();
    }

    std::vector<std::string> Ids(std::string_view text, const std::vector<bool>& shelves = std::vector<bool>(11, true)) {
        std::vector<std::string> ids;
        for (const Calyra::TakeableProduct* p : ProductSearch::SearchProduct(*catalogue, text, shelves)) ids.push_back(p->id);
        return ids;
    }

    pugi::xml_document file;
    Calyra::ProductDatabase* catalogue = nullptr;
    ATCCode* codes = nullptr;
};

TEST_F(ProductSearchTest, EveryTokenMustBeInTheNameOrTheIngredients) {
    EXPECT_EQ(Ids("para cod"), (std::vector<std::string>{"au-0003"}));
    EXPECT_EQ(Ids("PARA COD"), Ids("para cod"));
    EXPECT_EQ(Ids("paracetamol "), Ids("paracetamol"));
    EXPECT_EQ(Ids("paracetamol").size(), 4u);
    EXPECT_TRUE(Ids("p").empty());
    EXPECT_TRUE(Ids("").empty());
    // One letter finds nothing, but two blanks are long enough to search and hold no token, so
    // nothing rules a product out and the whole catalogue comes back.
    EXPECT_EQ(Ids("  ").size(), catalogue->AllProducts.size());
    // Tokens may be spread over both texts: `[20]` is part of the product's name, while 30mg
    // stands in its ingredients. The brackets are matched as plain characters.
    EXPECT_TRUE(Ids("codeine tablets [20] 30mg").size() == 1u);
}

TEST_F(ProductSearchTest, OnlyTheBoxsShelvesAreSearched) {
    std::vector<bool> shelves(11, true);
    // With shelf 4 switched off metformin disappears altogether, so its matches stand on that
    // shelf alone.
    shelves[4] = false;
    EXPECT_FALSE(Ids("metformin").empty());
    EXPECT_TRUE(Ids("metformin", shelves).empty());
    // Nine flags cover shelves 0 to 8. A shelf beyond the end counts as not searched, so a short
    // vector is allowed.
    EXPECT_TRUE(Ids("chloramphenicol", std::vector<bool>(9, true)).empty()) << "shelf 9 is past the flags";
}

TEST_F(ProductSearchTest, CodesAndGenericsAreFoundByTheirDefinitionsInTableOrder) {
    const auto codesFound = ProductSearch::SearchATCCodes("analgesic");
    ASSERT_FALSE(codesFound.empty());
    EXPECT_TRUE(std::all_of(codesFound.begin(), codesFound.end(), [](const auto& e) {
        return e.second.find("ANALGESIC") != std::string::npos || e.second.find("nalgesic") != std::string::npos;
    }));
    EXPECT_TRUE(std::is_sorted(codesFound.begin(), codesFound.end())) << "the shipped table is in code order";
    EXPECT_TRUE(ProductSearch::SearchATCCodes("N02").empty()) << "codes themselves are not searched";
    EXPECT_EQ(ProductSearch::SearchGeneric("paracet"), (std::vector<std::string>{"codeine and paracetamol", "paracetamol"}));
    EXPECT_EQ(ProductSearch::SearchGeneric("codeine and"), (std::vector<std::string>{"codeine and paracetamol"}));
}

TEST_F(ProductSearchTest, ACodeIsDescribedByItsLevels) {
    // One line is given for each level, cut at 1, 3, 4 and 5 characters: N, N02, N02B, N02BE. The
    // full code N02BE01 adds no line of its own; its name comes from GetDefinition.
    EXPECT_EQ(ATCCode::GetDescription("N02BE01"),
              "N:NERVOUS SYSTEM\nN02:ANALGESICS\nN02B:OTHER ANALGESICS AND ANTIPYRETICS\nN02BE:Anilides\n");
    EXPECT_EQ(ATCCode::GetDescription("N"), "N:NERVOUS SYSTEM\n");
    EXPECT_EQ(ATCCode::GetDescription("N02BE"), "N:NERVOUS SYSTEM\nN02:ANALGESICS\nN02B:OTHER ANALGESICS AND ANTIPYRETICS\nN02BE:Anilides\n");
    EXPECT_EQ(ATCCode::GetDescription("X99"), "No ATC code matches X99");
    EXPECT_EQ(ATCCode::GetDefinition("N02BE01"), "paracetamol");
    EXPECT_EQ(ATCCode::GetDefinition("nope"), "No ATC code found.");
    EXPECT_TRUE(ATCCode::IsATCCode("R01AA05"));
    EXPECT_FALSE(ATCCode::IsATCCode(""));
}

// The table is a CSV: a definition with a comma in it is read whole.
TEST_F(ProductSearchTest, TheTableIsReadAsCsvWithItsHeaderAndFirstDefinitionsKept) {
    EXPECT_EQ(ATCCode::GetDefinition("R01AA"), "Sympathomimetics, plain");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before ReadATCCodes opens it. Row 2 has no definition and is dropped, row 3 repeats A and
    // loses to row 1, and the quotes in row 4 protect its comma.
    std::ofstream(dataDir / "codes.csv") << "atcd_id,atcd_code,atcd_definition\n"
                                            "1,A,ALIMENTARY TRACT\n"
                                            "2,A01\n"
                                            "3,A,Repeated\n"
                                            "4,A01AA01,\"sodium fluoride, dental\"\n";
    codes->ATCCodeCSV = (dataDir / "codes.csv").string();
    codes->ReadATCCodes();
    // Two entries remain, and none from the shipped table the fixture read earlier, so a second
    // read replaces the table. Of the two, only the full code A01AA01 counts as a generic.
    EXPECT_EQ(ATCCode::allATCCodes,
              (std::vector<std::pair<std::string, std::string>>{{"A", "ALIMENTARY TRACT"}, {"A01AA01", "sodium fluoride, dental"}}));
    EXPECT_EQ(ATCCode::generics.size(), 1u);
}

} // namespace
} // namespace Testing
