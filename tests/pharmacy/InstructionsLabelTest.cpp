/*
 * Checks how a label in coded form, such as "2//bd//7//True//1//n//L1", is loaded, written back,
 * compared and turned into a sentence for the patient. Coded loads the text and attaches a
 * product, whose form supplies the verb and the unit of the sentence. LatinAbbrev turns the codes
 * into phrases, which go through the localisation, so some tests depend on the shipped terms and
 * one replaces them with a small German table.
 */
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "pharmacy/DrugForms.h"
#include "pharmacy/InstructionsLabel.h"
#include "pharmacy/LatinAbbrev.h"
#include "pharmacy/TakeableProduct.h"
#include "support/EngineTest.h"
#include "support/LocalisationContent.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Calyra::InstructionsLabel;
using Calyra::LatinAbbrev;

// A tablet and a cream of the shipped forms, read in English from the shipped terms.
class InstructionsLabelTest : public EngineTest {
protected:
    InstructionsLabelTest() {
        // The verb table is static and is filled here before a label is read: the form "Tablet"
        // gives "Take", "Cream" gives "Apply".
        Calyra::DrugForms::verbs = {{"Tablet", "Take"}, {"Cream", "Apply"}};
        auto* products = Engine::GameObject::Create("ProductsContainer");
        tablet = products->AddComponent<Calyra::TakeableProduct>();
        tablet->form = "Tablet";
        cream = products->AddComponent<Calyra::TakeableProduct>();
        cream->form = "Cream";
    }

    InstructionsLabel Coded(const std::string& coded, Calyra::TakeableProduct* product = nullptr) {
        InstructionsLabel label;
        label.LoadFromCodedText(coded);
        // A label needs a product to read as text; without an argument it gets the tablet.
        label.product = product ? product : tablet;
        return label;
    }

    Calyra::TakeableProduct* tablet = nullptr;
    Calyra::TakeableProduct* cream = nullptr;
};

TEST_F(InstructionsLabelTest, TheCodedFormLoadsNormalisedAndWritesBack) {
    // The six fixed fields are amount, frequency, days, the toggle for a second stage, and that
    // stage's amount and frequency; extra codes follow. Full phrases are written back as codes,
    // "TWICE a day" as bd. A duration that is no number becomes 0 and an unknown toggle False,
    // each with a log line, while the other fields still load. An empty extra code is kept.
    const struct {
        const char* coded;
        const char* written;
    } cases[] = {
        {"1//d//0//False//1//d", "1//d//0//False//1//d"},
        {"2//TWICE a day//7//True//1//at NIGHT//L1//L2", "2//bd//7//True//1//n//L1//L2"},
        {"1-2//when required//0//TRUE//0.5//FOUR times a day", "1-2//prn//0//True//0.5//qid"},
        {"1//d//x//False//1//d", "1//d//0//False//1//d"},
        {"1//d//3//maybe//1//d", "1//d//3//False//1//d"},
        {"1//d//0//False//1//d////L1", "1//d//0//False//1//d////L1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Coded(c.coded).ToCodedText(), c.written) << c.coded;
    EXPECT_TRUE(logs.Contains("Could not extract the duration x"));
    EXPECT_TRUE(logs.Contains("Could not extract then toggle maybe"));
}

TEST_F(InstructionsLabelTest, ACodedFormWithTooFewFieldsChangesOnlyTheExtraCodes) {
    // Three fields are fewer than the six required, so the second load leaves these six as they
    // are. The extra code L1 is lost all the same.
    InstructionsLabel label = Coded("3//tds//5//True//2//n//L1");
    label.LoadFromCodedText("1//d//0");
    EXPECT_EQ(label.ToCodedText(), "3//tds//5//True//2//n");
    EXPECT_TRUE(logs.Contains("InstructionsLabel::LoadFromCodedText::Cannot load coded text [1//d//0], wrong number of items?"));
}

TEST_F(InstructionsLabelTest, TheReadableTextExpandsEveryCode) {
    // A duration of 0 or below adds no "for ... days", and the second stage is read only with the
    // toggle at True. One and a quarter take "tablet", one and a half "tablets". Extra codes are
    // appended at the end, whatever their case: BD and Bd both read "TWICE a day".
    const struct {
        const char* coded;
        bool cream;
        const char* text;
    } cases[] = {
        {"2//bd//5//False//1//d", false, "Take TWO tablets TWICE a day for 5 days"},
        {"1//d//0//False//1//d", false, "Take ONE tablet daily"},
        {"1/2//m//0//False//1//d", false, "Take HALF a tablet in the MORNING"},
        {"1-2//prn//0//False//1//d", false, "Take ONE to TWO tablets when required"},
        {"1.5//tds//-3//False//1//d", false, "Take ONE and a HALF tablets THREE times a day"},
        {"0.25//n//0//False//1//d", false, "Take 0.25 tablet at NIGHT"},
        {"2//bd//3//True//1//n", false, "Take TWO tablets TWICE a day for 3 days then Take ONE tablet at NIGHT"},
        {"1//bd//0//False//1//d//L1//PC", false, "Take ONE tablet TWICE a day *May cause drowsiness after food"},
        {"1//BD//0//False//1//d//Bd", false, "Take ONE tablet TWICE a day TWICE a day"},
        {"1//TOP//0//False//1//d", true, "Apply ONE application topically"},
        // Phrases with "/" in them read whole, never as their last segment.
        {"1/2.//d//0//False//1//d", false, "Take 1/2 tablet daily"},
        {"3/4.//d//0//False//1//d", false, "Take 3/4 tablet daily"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Coded(c.coded, c.cream ? cream : tablet).GetInstructionsLabel(), c.text) << c.coded;

    InstructionsLabel withoutProduct;
    EXPECT_EQ(withoutProduct.GetInstructionsLabel(), "");
}

TEST_F(InstructionsLabelTest, EveryPhraseOfTheTableHasItsOwnEnglishText) {
    LatinAbbrev::LoadAbbreviations();
    // Adding a phrase to the table or removing one means changing this count as well.
    EXPECT_EQ(std::distance(LatinAbbrev::begin(), LatinAbbrev::end()), 150);
    for (const LatinAbbrev::Entry* entry = LatinAbbrev::begin(); entry != LatinAbbrev::end(); ++entry) {
        std::string english;
        EXPECT_TRUE(Engine::Localization::TryGetTranslation(LatinAbbrev::Term(entry->phrase), english)) << entry->code;
        // The English term must equal the phrase in the table, so the two have to be edited
        // together.
        EXPECT_EQ(english, entry->phrase) << entry->code;
    }
    for (const char* term : {"Instructions/For", "Instructions/Days", "Instructions/then"}) {
        std::string english;
        EXPECT_TRUE(Engine::Localization::TryGetTranslation(term, english)) << term;
    }
    EXPECT_EQ(LatinAbbrev::ReplaceAbbreviation("1/4."), "1/4");
    EXPECT_EQ(LatinAbbrev::ReplaceAbbreviation("tds"), "THREE times a day");
    // An unknown code comes back unchanged.
    EXPECT_EQ(LatinAbbrev::ReplaceAbbreviation("X9"), "X9");
}

TEST_F(InstructionsLabelTest, AnUntranslatedPhraseReadsWholeNotAsItsLastSegment) {
    // This content translates a single phrase, so the other codes have to fall back to the phrase
    // in the table.
    UseLocalisationContent(dataDir / "content", "Name,Code\nEnglish,en\nGerman,de\n",
                           "Key,English,German\nInstructions/Abbreviations/TWICE a day,TWICE a day,ZWEIMAL täglich\n");
    ASSERT_TRUE(Engine::Localization::SetCurrentLanguage("German"));
    LatinAbbrev::LoadAbbreviations();

    EXPECT_EQ(LatinAbbrev::ReplaceAbbreviation("bd"), "ZWEIMAL täglich");
    // The phrase itself contains the separator used in term names. Cutting the term at its last
    // "/" would leave just "2".
    EXPECT_EQ(LatinAbbrev::ReplaceAbbreviation("1/2."), "1/2");
    EXPECT_EQ(LatinAbbrev::ReplaceAbbreviation("3/4"), "three QUARTERS of a");
}

TEST_F(InstructionsLabelTest, AnExpectedLabelComparesByItsSecondStage) {
    // With the expected toggle at False, the given toggle and second stage are ignored, and extra
    // codes match by meaning: BD equals BID. With it at True, the second stage counts and extra
    // codes must match as written. The main frequency is compared as written, so bd and BD differ,
    // and L1, L2 in another order is no match.
    const struct {
        const char* expected;
        const char* given;
        bool equal;
    } cases[] = {
        {"2//bd//7//False//1//d", "2//bd//7//True//1//n", true},
        {"2//bd//7//False//1//d", "2//bd//5//False//1//d", false},
        {"2//bd//7//False//1//d", "2//BD//7//False//1//d", false},
        {"1//d//0//False//1//d//L1//L2", "1//d//0//False//1//d//L2//L1", false},
        {"1//d//0//False//1//d//BD", "1//d//0//False//1//d//BID", true},
        {"2//bd//7//True//1//n", "2//bd//7//True//1//n", true},
        {"2//bd//7//True//1//n", "2//bd//7//True//1//n//L1", false},
        {"2//bd//7//True//1//n//BD", "2//bd//7//True//1//n//BID", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Coded(c.expected).Equals(Coded(c.given)), c.equal) << c.expected << " vs " << c.given;
}

TEST_F(InstructionsLabelTest, AFieldThatWouldMoveTheFieldBoundariesIsNoCodedField) {
    // A single slash inside a field is harmless, and an empty field is allowed.
    for (const char* field : {"1", "L1", "1/2", "1-2", ""}) EXPECT_TRUE(InstructionsLabel::IsCodedField(field)) << field;
    // A slash at the edge runs into the separator: "L1/" followed by "//" gives "L1///", which
    // would split after "L1" and push a slash into the next field.
    for (const char* field : {"a//b", "L1/", "/L1", "//"}) EXPECT_FALSE(InstructionsLabel::IsCodedField(field)) << field;
}

} // namespace
} // namespace Testing
