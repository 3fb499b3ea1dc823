/*
 * Cross-checks the shipped data files against one another: products against the form definitions,
 * the English texts and the ATC code table, and the catalogue's version against the manifest. The
 * first test parses the files itself, with pugixml and a small CSV reader. The second compares the
 * catalogue's strength units with the static list that DrugForms fills, so LoadUnits has to run
 * before that list is read.
 */
#include "engine/core/GameObject.h"
#include "pharmacy/DrugForms.h"
#include "support/EngineTest.h"
#include "support/ShippedTerms.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <set>

namespace Testing {
namespace {

// The shipped catalogue is what the sample pharmacy scenarios stock their shelves from: every product
// must be readable in full by the program's tables.
class ShippedCatalogueTest : public EngineTest {
protected:
    static std::set<std::string> AtcCodes() {
        std::ifstream file(SourcePath("data/pharmacy/ATCCodes.csv"));
        std::set<std::string> codes;
        std::string line;
        // The header is read off first so that it does not enter the set as a code, and checking
        // it confirms the column order the parsing below relies on.
        std::getline(file, line);
        EXPECT_EQ(line, "atcd_id,atcd_code,atcd_definition");
        while (std::getline(file, line)) {
            // Takes the text between the first and second commas: "7,N02,Some, words" gives "N02".
            // Commas inside the definition do no harm.
            const std::size_t first = line.find(',');
            codes.insert(line.substr(first + 1, line.find(',', first + 1) - first - 1));
        }
        return codes;
    }
};

TEST_F(ShippedCatalogueTest, EveryProductHasAShelfAFormWithItsWordsAndAKnownAtcCode) {
    pugi::xml_document catalogue, forms, manifest;
    ASSERT_TRUE(catalogue.load_file(SourcePath("data/products/au-database.xml").c_str()));
    ASSERT_TRUE(forms.load_file(SourcePath("data/products/forms_definition.xml").c_str()));
    ASSERT_TRUE(manifest.load_file(SourcePath("data/products/database_manifest.xml").c_str()));
    // Versions are compared as text, so "1" and "1.0" would count as different.
    EXPECT_STREQ(manifest.select_node("/databases/database[@region='au']").node().attribute("version").value(),
                 catalogue.child("product_database").attribute("version").value());

    const auto english = ShippedEnglishTexts();
    std::set<std::string> formNames;
    for (pugi::xml_node form : forms.child("forms").children("form")) {
        formNames.insert(form.attribute("name").value());
        // A form needs three terms: its verb, and its name in singular and plural. A form named
        // "Tablet" needs "Instructions/Noun/singular/Tablet" and the matching plural term.
        for (const std::string& term : {"Instructions/Verb/" + std::string(form.attribute("verb").value()),
                                       "Instructions/Noun/singular/" + std::string(form.attribute("name").value()),
                                       "Instructions/Noun/plural/" + std::string(form.attribute("name").value())})
            EXPECT_TRUE(english.contains(term)) << term;
    }

    const std::set<std::string> codes = AtcCodes();
    std::set<std::string> ids;
    std::set<int> shelves;
    int products = 0;
    for (const pugi::xpath_node& selected : catalogue.select_nodes("/product_database/products/product")) {
        const pugi::xml_node product = selected.node();
        const std::string id = product.attribute("id").value();
        SCOPED_TRACE(id);
        ++products;
        EXPECT_TRUE(ids.insert(id).second) << "repeated id";
        // A product without a shelf adds -1 to the set, which makes the exact comparison after the
        // loop fail.
        shelves.insert(product.child("shelf").text().as_int(-1));
        EXPECT_TRUE(formNames.contains(product.child_value("form")));
        const std::string atc = product.child_value("ATCcode");
        EXPECT_EQ(atc.size(), 7u);
        // An ATC code is hierarchical, and the table must hold each level as well as the full
        // code: "N02BE01" is looked up as N, N02, N02B, N02BE and N02BE01.
        for (std::size_t length : {1, 3, 4, 5, 7}) EXPECT_TRUE(codes.contains(atc.substr(0, length))) << atc;
        EXPECT_FALSE(std::string(product.child_value("pack_size")).empty());
        EXPECT_TRUE(product.child("details").child("detail").child("generic"));
    }
    // The loop would pass with no products at all, so a minimum count is required. The set below
    // then demands that shelves 0 to 10 each have a product and that no other number occurs.
    EXPECT_GE(products, 60);
    EXPECT_EQ(shelves, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(ShippedCatalogueTest, EveryStrengthUnitIsOneTheProductEditorOffers) {
    auto* forms = Engine::GameObject::Create("Managers")->AddComponent<Calyra::DrugForms>();
    forms->unitCSV = "pharmacy/StrengthUnits.txt";
    forms->LoadUnits();
    const std::set<std::string> units(Calyra::DrugForms::units.begin(), Calyra::DrugForms::units.end());
    // Shows that the list was really filled, which separates a failed load from a catalogue unit
    // that is not offered.
    EXPECT_TRUE(units.contains("mg"));

    pugi::xml_document catalogue;
    ASSERT_TRUE(catalogue.load_file(SourcePath("data/products/au-database.xml").c_str()));
    for (const pugi::xpath_node& unit : catalogue.select_nodes("//detail/units"))
        EXPECT_TRUE(units.contains(unit.node().text().get())) << unit.node().text().get();
}

} // namespace
} // namespace Testing
