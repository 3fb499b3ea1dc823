/*
 * Types text into the product search box and checks the rows drawn, the message shown and the pick
 * handed on. The fixture fills a catalogue and the ATC table, then instantiates the box and
 * connects it to a Receiver that records picks. A test adds products, calls Type, and reads the
 * result back through Rows and Message; rows are recognised by the names of their game objects.
 * The catalogue is published through PharmacyGlobals rather than passed to the box.
 */
#include "ui/Calyra/ProductSearchForm.h"

#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "pharmacy/ATCCode.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/TakeableProduct.h"
#include "support/EngineTest.h"
#include "ui/Calyra/ProductSearchResultsPopulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Testing {
namespace {

using Calyra::TakeableProduct;

// Takes what the box picks, as the screens embedding it do.
class Receiver : public Calyra::IProductDatabasePopulator {
public:
    // Products are recorded by id, codes by the first half of the pair and generics by their text,
    // so one list holds all three kinds of pick in the order they arrive.
    void SetSelectedProduct(TakeableProduct* tp) override { picked.push_back(tp->id); }
    void SetSelectedATCCode(const std::pair<std::string, std::string>& kvp) override { picked.push_back(kvp.first); }
    void SetSelectedGeneric(const std::string& s) override { picked.push_back(s); }
    std::vector<std::string> picked;
};

// The shipped search box over a small catalogue and the shipped ATC table.
class ProductSearchFormTest : public EngineTest {
protected:
    ProductSearchFormTest() {
        auto* managers = Engine::GameObject::Create("Managers");
        catalogue = managers->AddComponent<Calyra::ProductDatabase>();
        Calyra::PharmacyGlobals::productDatabase = catalogue;
        auto* codes = managers->AddComponent<Calyra::ATCCode>();
        codes->ATCCodeCSV = "pharmacy/ATCCodes.csv";
        codes->ReadATCCodes();
        const Engine::Template* stored = Engine::Template::Find("Product Search");
        // ASSERT macros cannot be used in a constructor, so the failure is recorded with EXPECT
        // and the constructor returns early, leaving box null.
        EXPECT_NE(stored, nullptr);
        if (!stored) return;
        box = Engine::Object::Instantiate(*stored)->GetComponent<Calyra::ProductSearchForm>();
        box->SetupForm(&receiver);
    }

    // A product has to be in both AllProducts and filingOrder, and removing one means removing it
    // from both. Ids should be unique, since filingOrder takes each one as it is given.
    void Add(const std::string& id, const std::string& name, const std::string& ingredients, int shelf = 0) {
        auto* product = Engine::GameObject::Create("Products")->AddComponent<TakeableProduct>();
        product->id = id;
        product->objectName = name;
        product->examineText = ingredients;
        product->shelf = shelf;
        catalogue->AllProducts.emplace(id, product);
        catalogue->filingOrder.push_back(id);
    }

    void Type(const std::string& text) {
        box->searchInput->SetText(text);
        Step();
    }

    // The rows drawn, column after column.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        Engine::Transform& columns = box->resultsPopulator->transform();
        for (int c = 0; c < columns.childCount(); ++c) {
            Engine::Transform* column = columns.GetChild(c);
            // Columns of the previous search can still be children while they wait to be
            // destroyed; counting them would mix old rows with new ones.
            if (column->gameObject().destroyPending()) continue;
            for (int r = 0; r < column->childCount(); ++r) rows.push_back(column->GetChild(r)->gameObject().name);
        }
        return rows;
    }

    Engine::Transform* Row(const std::string& name) const {
        Engine::Transform& columns = box->resultsPopulator->transform();
        for (int c = 0; c < columns.childCount(); ++c)
            if (!columns.GetChild(c)->gameObject().destroyPending())
                if (Engine::Transform* row = columns.GetChild(c)->Find(name)) return row;
        return nullptr;
    }

    std::string Message() const { return box->searchErrorText->text; }

    Calyra::ProductDatabase* catalogue = nullptr;
    Calyra::ProductSearchForm* box = nullptr;
    Receiver receiver;
};

TEST_F(ProductSearchFormTest, TypingListsProductsThenCodesThenNamesAndAPickReachesTheScreen) {
    Add("1", "Panadeine Forte [20]", "paracetamol 500mg & codeine phosphate 30mg");
    Add("2", "Ibuprofen [24]", "ibuprofen 200mg");
    // Each word is matched by itself and in any order: "para" and "cod" find "codeine and
    // paracetamol" as well as the product's ingredients. Ibuprofen contains neither, so it stays
    // out.
    Type("para cod");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Product Search Result 1", "ATC Search Result codeine and paracetamol",
                                                "Generic Search Result codeine and paracetamol"}));
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(box->resultsBox->activeSelf());

    Type("Paracetamol");
    const std::vector<std::string> rows = Rows();
    // Other codes and names containing paracetamol may be listed too, so only the first row has a
    // fixed place. The assertion guards the access to rows[0].
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], "Product Search Result 1");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "ATC Search Result paracetamol"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Generic Search Result paracetamol"), rows.end());

    // The details wait behind the row's info button.
    Engine::Transform* row = Row("Product Search Result 1");
    ASSERT_NE(row, nullptr);
    Engine::GameObject& details = row->Find("InfoButton/VerticalLayout/InfoButtonContents")->gameObject();
    EXPECT_FALSE(details.activeSelf());
    EXPECT_EQ(details.GetComponent<Engine::Text>()->text, "paracetamol 500mg & codeine phosphate 30mg");
    row->Find("InfoButton")->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(details.activeSelf());

    row->GetComponent<Engine::Button>()->onClick.Invoke();
    // The receiver gets the id, while the box shows the name. The single entry also proves that
    // clicking the info button did not pick the row.
    EXPECT_EQ(receiver.picked, (std::vector<std::string>{"1"}));
    EXPECT_EQ(box->selectedResultText->text, "Panadeine Forte [20]");
    EXPECT_FALSE(box->resultsBox->activeSelf());
    EXPECT_EQ(box->searchInput->text(), "");
}

TEST_F(ProductSearchFormTest, AtMostNineRowsAreDrawnAndTheMessageCountsEveryMatch) {
    for (int i = 0; i < 10; ++i) Add(std::to_string(i), "Zyxtab " + std::to_string(i), "zyxtabine");
    // One letter gives no rows, although all ten names begin with it.
    Type("z");
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Message(), Velmora::SafeLocalize::Localize("ErrorMessage/No products found"));

    Type("zyxtab");
    EXPECT_EQ(Rows().size(), 9u);
    // The message gives the total of 10 matches, not the one row left out.
    EXPECT_EQ(Message(), "10" + Velmora::SafeLocalize::Localize("ErrorMessage/Inventory excess matches"));

    // Leaves exactly nine products, the largest number that fits without a message. The next text
    // matches only the ingredient "zyxtabine", since the names read "Zyxtab 0" and so on.
    catalogue->AllProducts.erase("9");
    catalogue->filingOrder.pop_back();
    Type("zyxtabi");
    EXPECT_EQ(Rows().size(), 9u);
    EXPECT_EQ(Message(), "") << "nine products fill the rows";
}

// Screens set their box up each time they open: the box must still search once per keystroke.
TEST_F(ProductSearchFormTest, SettingTheBoxUpAgainKeepsOneSearchPerKeystroke) {
    Add("1", "Panadeine Forte [20]", "paracetamol 500mg");
    // The constructor has already set the box up once, making four calls in all. If each call
    // added its own listener, one keystroke would start four searches.
    for (int i = 0; i < 3; ++i) box->SetupForm(&receiver);
    EXPECT_EQ(box->searchInput->onValueChanged.GetRuntimeListenerCount(), 1u);
    Type("panad");
    EXPECT_EQ(box->resultsPopulator->drawnCount, 1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Product Search Result 1"}));
}

} // namespace
} // namespace Testing
