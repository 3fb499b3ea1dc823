/*
 * Checks how a scenario's XML file is read into Scenario and its manifest entry, and how it is
 * written back. Reading covers defaults, required elements, booleans, roles and files that cannot
 * be used. Saving starts from the document that was read, so content the editor does not know is
 * carried along, and it is refused unless the entry is local and its path lies in the local
 * folder. Two helpers of ScenarioFile are tested on their own: FindCharacter, which looks up a
 * character by id, and StampVersion, which rewrites the version of a file on disk.
 */
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioFolderFixture.h"

#include <pugixml.hpp>

#include <vector>

namespace {

namespace fs = std::filesystem;
using Velmora::DifficultyLevel;
using Velmora::Role;
using Velmora::ScenarioFile;

class ScenarioFileTest : public Testing::ScenarioFolderFixture {
protected:
    // A local scenario read from a file holding `meta` only.
    void ReadMeta(const std::string& meta) {
        const fs::path file = local / "Meta_en_au" / "scenario.xml";
        // The empty actions and NPCs elements keep the rest of the file complete, so what a test
        // finds in the log comes from its meta text.
        WriteText(file, "<scenario><meta>" + meta + "</meta><actions/><NPCs/></scenario>");
        scenario->LoadMetadata("Meta_en_au", file, false);
    }

    // Lists the element names in document order, so a test can compare the whole sequence and not
    // just the presence of single elements.
    static std::vector<std::string> MetaOrder(const fs::path& file) {
        pugi::xml_document doc;
        doc.load_file(file.c_str());
        std::vector<std::string> names;
        for (pugi::xml_node child : doc.child("scenario").child("meta").children())
            names.push_back(child.name());
        return names;
    }
};

TEST_F(ScenarioFileTest, ReadsTheSampleMetadataIntoTheScenarioAndItsEntry) {
    AddSample(sample, online);
    // With an empty path the file is looked for by name in the online folder, as the check on
    // xmlFilename shows.
    scenario->LoadMetadata(sample, "", false);

    const Velmora::ScenarioManifestItem& entry = scenario->scenarioManifestItem;
    EXPECT_EQ(scenario->xmlFilename, online / sample / "scenario.xml");
    EXPECT_EQ(scenario->filename, scenario->xmlFilename);
    EXPECT_EQ(scenario->directory, sample);
    EXPECT_EQ(entry.scenarioName, "Sample Pharmacy");
    EXPECT_EQ(entry.fileName(), sample);
    EXPECT_EQ(entry.authors, "Mara Quill");
    EXPECT_EQ(entry.originalLanguage, "en");
    // 3.5 has an exact float representation, so comparing for equality is sound here.
    EXPECT_EQ(entry.version, 3.5f);
    EXPECT_EQ(entry.difficulty, 2);
    EXPECT_EQ(entry.role, 4);
    EXPECT_EQ(entry.timeLimit, 600);
    EXPECT_FALSE(entry.enforceHandHygiene);
    EXPECT_TRUE(entry.dispensingRobotEnabled);
    EXPECT_EQ(entry.narratorVoice, "en-AU-Wavenet-C");
    EXPECT_EQ(scenario->sceneName, "Pharmacy");
    EXPECT_EQ(scenario->playerSpawn, "Pharmacist");
    EXPECT_EQ(scenario->maxScore, 40);
    EXPECT_EQ(scenario->startingMusic, "Casual2");
    EXPECT_EQ(scenario->derivesFromVersionId, 118);
    EXPECT_EQ(scenario->animFlagToOverride, "HoldingClipboard");
    EXPECT_TRUE(scenario->animFlagValue);
    const std::map<Role::roles, DifficultyLevel::difficulty> roles{
        {Role::roles::Spectator, DifficultyLevel::difficulty::Novice},
        {Role::roles::Pharmacist, DifficultyLevel::difficulty::Intermediate}};
    EXPECT_EQ(scenario->roles, roles);
}

TEST_F(ScenarioFileTest, MissingElementsTakeTheirDefaultsAndOnlyTheRequiredOnesAreLogged) {
    // Both elements are present but empty. The music then falls back to its default and the
    // version id stays unset, without an error for either.
    ReadMeta("<starting_music></starting_music><derives_from_simv_id/>");
    const Velmora::ScenarioManifestItem& entry = scenario->scenarioManifestItem;
    EXPECT_EQ(scenario->startingMusic, "Casual1");
    EXPECT_EQ(scenario->playerSpawn, "");
    EXPECT_FALSE(scenario->derivesFromVersionId);
    EXPECT_EQ(entry.narratorVoice, "");
    EXPECT_EQ(entry.version, 0);
    EXPECT_TRUE(entry.enforceHandHygiene);
    EXPECT_TRUE(entry.dispensingRobotEnabled);
    EXPECT_TRUE(scenario->roles.empty());
    EXPECT_EQ(Velmora::Helpers::XmlHelper::errorCount,
              6); // region, language, authors, name, scene, max_score
    // A required element is logged with its full XPath, while an optional one such as the
    // description is passed over in silence.
    EXPECT_TRUE(Mentions("/scenario/meta/max_score"));
    EXPECT_FALSE(Mentions("/scenario/meta/description"));
}

TEST_F(ScenarioFileTest, BooleansAreTrueOnlyForTrueInAnyCase) {
    struct Case {
        const char* element;
        bool expected;
    };
    // The last two cases differ: an empty element reads as false, but an absent one takes the
    // default, which is true.
    for (const Case& c : {Case{"<enforce_hand_hygiene>TRUE</enforce_hand_hygiene>", true},
                          Case{"<enforce_hand_hygiene>yes</enforce_hand_hygiene>", false},
                          Case{"<enforce_hand_hygiene>False</enforce_hand_hygiene>", false},
                          Case{"<enforce_hand_hygiene/>", false}, Case{"", true}}) {
        ReadMeta(c.element);
        EXPECT_EQ(scenario->scenarioManifestItem.enforceHandHygiene, c.expected) << c.element;
    }
}

TEST_F(ScenarioFileTest, BadRolesAndVersionIdsAreLoggedAndLeftOut) {
    // Role names are matched in any case, so "nurse" and "Nurse" are the same role and the first,
    // with difficulty 3, wins. A difficulty may be a number or a name such as "Easy". Patient is
    // dropped for its difficulty and Janitor for its name.
    ReadMeta("<derives_from_simv_id>12b</derives_from_simv_id><roles><role difficulty=\"3\" name=\"nurse\"/>"
             "<role difficulty=\"1\" name=\"Nurse\"/><role difficulty=\"Easy\" name=\"Doctor\"/>"
             "<role difficulty=\"9\" name=\"Patient\"/><role difficulty=\"1\" name=\"Janitor\"/></roles>");
    const std::map<Role::roles, DifficultyLevel::difficulty> roles{
        {Role::roles::Doctor, DifficultyLevel::difficulty::Easy},
        {Role::roles::Nurse, DifficultyLevel::difficulty::Hard}};
    EXPECT_EQ(scenario->roles, roles);
    EXPECT_FALSE(scenario->derivesFromVersionId);
    // The whole text has to be a number: 12b is rejected rather than read as 12.
    EXPECT_TRUE(Mentions("derives_from_simv_id is not a whole number: 12b"));
    EXPECT_TRUE(Mentions("The role Nurse is listed twice"));
    EXPECT_TRUE(Mentions("Unknown difficulty 9 for role Patient"));
    EXPECT_TRUE(Mentions("Couldn't parse the role: Janitor"));
}

TEST_F(ScenarioFileTest, MissingOrMalformedFilesAreLoggedAndKeepWhatWasRead) {
    ReadMeta("<name>Kept</name>");
    // Each of the three loads below fails in its own way, and the values read from the first file
    // must outlast them all.
    scenario->LoadMetadata("Absent_en_au", "", false);
    EXPECT_TRUE(logs.Contains("Scenario::LoadMetadata:: Could not load " +
                                  (online / "Absent_en_au/scenario.xml").string(),
                              Engine::LogLevel::Error));
    // The elements are left open, so the file exists but does not parse.
    WriteText(online / "Broken_en_au" / "scenario.xml", "<scenario><meta>");
    scenario->LoadMetadata("Broken_en_au", "", false);
    EXPECT_TRUE(Mentions("Scenario::LoadMetadata:: Invalid XML in " +
                         (online / "Broken_en_au/scenario.xml").string()));
    // A name that climbs out of the folder is logged just as it was given, whereas the absent
    // scenario above was logged with its full path.
    scenario->LoadMetadata("../Broken_en_au", "", false);
    EXPECT_TRUE(logs.Contains("Scenario::LoadMetadata:: Could not load ../Broken_en_au"));
    EXPECT_EQ(scenario->scenarioManifestItem.scenarioName, "Kept");
    // The failed loads also leave the current file name alone, so it still matches the metadata in
    // memory.
    EXPECT_EQ(scenario->filename, local / "Meta_en_au" / "scenario.xml");
}

TEST_F(ScenarioFileTest, SaveWritesMetaInOrderAndKeepsEverythingItRead) {
    const fs::path folder = AddSample(sample, local);
    scenario->LoadMetadata(sample, folder / "scenario.xml", false);
    // Save needs both steps: it refuses an entry that is not local, and UpdateDirectory ties the
    // scenario to its folder first.
    scenario->scenarioManifestItem.local = true;
    ASSERT_TRUE(scenario->UpdateDirectory());
    scenario->SetDescription("Edited");
    // The sample has this flag as true, so the False found in the saved text must come from the
    // field and not from the old document.
    scenario->animFlagValue = false;

    ASSERT_TRUE(scenario->Save());
    // The elements held in fields come first in a fixed order. Player and ward_colour follow at
    // the end, kept from the document that was read.
    const std::vector<std::string> order{"region",
                                         "language",
                                         "authors",
                                         "name",
                                         "description",
                                         "scene",
                                         "version",
                                         "spawn",
                                         "max_score",
                                         "starting_music",
                                         "derives_from_simv_id",
                                         "difficulty",
                                         "role",
                                         "timeLimit",
                                         "enforce_hand_hygiene",
                                         "dispensing_robot_enabled",
                                         "narrator_voice",
                                         "roles",
                                         "player",
                                         "ward_colour"};
    EXPECT_EQ(MetaOrder(folder / "scenario.xml"), order);
    const std::string text = ReadText(folder / "scenario.xml");
    // Booleans are written with a capital letter, which the reader accepts because it ignores
    // case.
    EXPECT_NE(text.find("<enforce_hand_hygiene>False</enforce_hand_hygiene>"), std::string::npos);
    EXPECT_NE(text.find("<dispensing_robot_enabled>True</dispensing_robot_enabled>"), std::string::npos);
    // Difficulties are written as numbers, so the Spectator's Novice becomes 0.
    EXPECT_NE(text.find("<role difficulty=\"0\" name=\"Spectator\" />"), std::string::npos) << text;
    EXPECT_NE(text.find("<boolean_override state=\"HoldingClipboard\" value=\"False\" />"),
              std::string::npos);
    // The response and the clothes attribute are not among the edited metadata, so finding them
    // shows that the rest of the document was carried over.
    EXPECT_NE(text.find("<interact_response explicit=\"customer.greet\">"), std::string::npos);
    EXPECT_NE(text.find("clothes=\"coat\""), std::string::npos);

    // A second save from the written document loses nothing either.
    ASSERT_TRUE(scenario->Save());
    // Saving unchanged data must give the same text again, so repeated saves neither duplicate
    // elements nor reorder them.
    EXPECT_EQ(ReadText(folder / "scenario.xml"), text);
    scenario->LoadMetadata(sample, folder / "scenario.xml", false);
    EXPECT_EQ(scenario->scenarioManifestItem.desc, "Edited");
    EXPECT_EQ(scenario->scenarioManifestItem.version, 3.5f);
    EXPECT_EQ(scenario->derivesFromVersionId, 118);
    EXPECT_EQ(scenario->roles.size(), 2u);
}

TEST_F(ScenarioFileTest, OnlineScenariosAndPathsOutsideTheLocalFolderAreNeverWritten) {
    const fs::path folder = AddSample(sample, online);
    scenario->LoadMetadata(sample, "", false);
    const std::string before = ReadText(folder / "scenario.xml");
    // The first refusal comes from the entry not being local. The second, after the flag is set,
    // comes from the path, which still points into the online folder.
    EXPECT_FALSE(scenario->Save());
    EXPECT_TRUE(logs.Contains("Scenario::Save::Attempting to save an online scenario. This is not possible.",
                              Engine::LogLevel::Error));
    scenario->scenarioManifestItem.local = true;
    EXPECT_FALSE(scenario->Save());
    // Compares the whole text, so even a partial write would be noticed.
    EXPECT_EQ(ReadText(folder / "scenario.xml"), before);
}

TEST_F(ScenarioFileTest, FailedSaveLeavesTheOldFileAndTheReadDocument) {
    const fs::path folder = AddSample(sample, local);
    scenario->LoadMetadata(sample, folder / "scenario.xml", false);
    scenario->scenarioManifestItem.local = true;
    ASSERT_TRUE(scenario->UpdateDirectory());
    // A folder in the file's place makes the final rename fail.
    scenario->xmlFilename = folder / "blocked";
    // Gives the blocking folder some content, whose survival shows that the failed save did not
    // replace or empty it.
    WriteText(folder / "blocked" / "inside.txt", "kept");

    EXPECT_FALSE(scenario->Save());
    EXPECT_EQ(ReadText(folder / "blocked" / "inside.txt"), "kept");
    // The two entries are scenario.xml and blocked. A third would be a temporary file left over
    // from the failed save.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
    scenario->xmlFilename = folder / "scenario.xml";
    ASSERT_TRUE(scenario->Save());
    // The second save succeeds from the same document in memory, so the failure neither consumed
    // nor damaged it.
    EXPECT_NE(ReadText(folder / "scenario.xml").find("customer.greet"), std::string::npos);
}

TEST_F(ScenarioFileTest, CharacterIdsAreBoundAsValuesAndDuplicatesLogged) {
    pugi::xml_document doc;
    // The ids contain both kinds of quote. XPath 1.0 string literals have no escape for quotes, so
    // such an id can be matched only if it is bound as a variable.
    doc.load_string(
        "<scenario><NPCs><NPC id=\"o'neil &quot;jr&quot;\" name=\"first\"/><NPC id=\"x' or '1'='1\"/>"
        "<NPC id=\"twin\" name=\"a\"/><NPC id=\"twin\" name=\"b\"/></NPCs></scenario>");
    const std::string path = "/scenario/NPCs/NPC";
    EXPECT_STREQ(ScenarioFile::FindCharacter(doc, path, "o'neil \"jr\"").attribute("name").value(), "first");
    // Pasted into the query text, this id would make the condition true for all characters. Bound
    // as a value it matches none, as no character has it.
    EXPECT_FALSE(ScenarioFile::FindCharacter(doc, path, "' or '1'='1"));
    EXPECT_FALSE(Mentions("more than one"));
    // Both twins match, and the first in document order is returned along with the logged error.
    EXPECT_STREQ(ScenarioFile::FindCharacter(doc, path, "twin").attribute("name").value(), "a");
    EXPECT_TRUE(
        logs.Contains("ScenarioFile::FindCharacter:: There is more than one character with id twin; the "
                      "first is used.",
                      Engine::LogLevel::Error));
    // A path that is not valid XPath gives an empty node instead of an exception.
    EXPECT_FALSE(ScenarioFile::FindCharacter(doc, "/scenario/[", "twin"));
}

TEST_F(ScenarioFileTest, VersionStampSetsOnlyTheMetaVersionElement) {
    const fs::path file = local / "Stamp_en_au" / "scenario.xml";
    // Version markup appears three times: as escaped text in the description, as the meta element
    // and under actions. A plain text replacement would hit more than the one that counts.
    WriteText(file, "<scenario><meta><description>&lt;version&gt;7&lt;/version&gt;</description>"
                    "<version>7</version></meta><actions><version>7</version></actions></scenario>");
    ASSERT_TRUE(ScenarioFile::StampVersion(file, "8"));
    pugi::xml_document doc;
    doc.load_file(file.c_str());
    EXPECT_STREQ(doc.select_node("/scenario/meta/version").node().text().get(), "8");
    EXPECT_STREQ(doc.select_node("/scenario/meta/description").node().text().get(), "<version>7</version>");
    EXPECT_STREQ(doc.select_node("/scenario/actions/version").node().text().get(), "7");

    const fs::path bare = local / "Bare_en_au" / "scenario.xml";
    WriteText(bare, "<scenario><meta/></scenario>");
    // With no version element to set, the call still succeeds and adds none. It returns false when
    // the file itself cannot be found.
    ASSERT_TRUE(ScenarioFile::StampVersion(bare, "2"));
    EXPECT_EQ(ReadText(bare).find("<version"), std::string::npos);
    EXPECT_FALSE(ScenarioFile::StampVersion(local / "None_en_au" / "scenario.xml", "2"));
}

} // namespace
