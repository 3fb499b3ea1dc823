/*
 * Checks how a catalogue entry derives its values: the folder name is built as
 * name_language_region, the rating depends on how many ratings there are, and the moderation flag
 * is worked out both when parameters are set and when an entry is cloned.
 */
#include "scenario/ScenarioManifestItem.h"

#include <gtest/gtest.h>

namespace {

using Velmora::ScenarioManifestItem;

TEST(ScenarioManifestItemTest, NewEntryHasTheCatalogueDefaultsAndFolderNameKeepsSpaces) {
    ScenarioManifestItem item;
    EXPECT_EQ(item.region, "au");
    EXPECT_EQ(item.language, "en");
    EXPECT_EQ(item.rating, 3);
    EXPECT_EQ(item.canPlay, "1");
    EXPECT_TRUE(item.enforceHandHygiene);
    EXPECT_TRUE(item.dispensingRobotEnabled);
    EXPECT_EQ(item.narratorVoice, "en-AU-Wavenet-B");
    item.scenarioName = "Asthma review";
    EXPECT_EQ(item.fileName(), "Asthma review_en_au");
}

TEST(ScenarioManifestItemTest, SetParametersReadsRatingsAndModeration) {
    struct Case {
        const char* rating;
        const char* ratingCount;
        float expectedRating;
        int expectedCount;
    };
    // The rating text is used only when the count is above zero; otherwise the rating is 3, as for
    // 4.5 with 0 and 4 with -1. Text that is no number reads as 0, so x with 3 ratings gives 0,
    // while a count of "many" becomes 0 and so gives 3.
    for (const Case& c : {Case{"4.5", "2", 4.5f, 2}, Case{"4.5", "0", 3.f, 0}, Case{"x", "3", 0.f, 3},
                          Case{"4", "many", 3.f, 0}, Case{"4", "-1", 3.f, -1}}) {
        ScenarioManifestItem item;
        item.SetParameters("Cough", "desc", 2, "nz", "fr", c.rating, c.ratingCount, "owner", "authors", "17",
                           "0", true, false, "17", "5", 3, 4, 90, false, true, "");
        EXPECT_EQ(item.rating, c.expectedRating) << c.rating << "/" << c.ratingCount;
        EXPECT_EQ(item.ratingCount, c.expectedCount) << c.ratingCount;
        EXPECT_EQ(item.originalLanguage, "fr");
        EXPECT_EQ(item.language, "fr");
        EXPECT_EQ(item.latest_simv_id, "17");
        EXPECT_TRUE(item.isModerated);
        EXPECT_EQ(item.narratorVoice, "");
        EXPECT_EQ(item.fileName(), "Cough_fr_nz");
    }
}

TEST(ScenarioManifestItemTest, CloneFromCopiesEveryFieldAndRecomputesModeration) {
    ScenarioManifestItem source;
    source.scenarioName = "Ward round";
    source.latest_simv_id = "9";
    source.latest_moderated_simv_id = "9";
    source.timeLimit = 120;
    source.local = true;
    ScenarioManifestItem copy;
    copy.CloneFrom(source);
    EXPECT_EQ(copy.scenarioName, "Ward round");
    EXPECT_EQ(copy.timeLimit, 120);
    EXPECT_TRUE(copy.local);
    EXPECT_TRUE(copy.isModerated);

    // The ids now differ, 8 against 9, while the source's flag says true. The copy must end false,
    // so the flag cannot simply be carried over.
    source.latest_moderated_simv_id = "8";
    source.isModerated = true;
    copy.CloneFrom(source);
    EXPECT_FALSE(copy.isModerated);
}

} // namespace
