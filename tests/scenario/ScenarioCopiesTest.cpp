/*
 * Checks what happens to a scenario's folder, paths and metadata when it is made local, renamed,
 * cloned, created or looked up in translation. Two loaders put the sample under the online or the
 * local root, read its metadata into the running scenario and have UpdateDirectory work out the
 * paths from the manifest item. A test then calls an operation and compares the disk with the
 * scenario's fields; after a refusal, both must be as they were. Error messages are checked
 * through the captured logs.
 */
#include "core/SafeLocalize.h"
#include "scenario/ScenarioFolderFixture.h"

#include <pugixml.hpp>

namespace {

namespace fs = std::filesystem;
using Velmora::ScenarioFolders;
using Velmora::ScenarioManifestItem;

// The operations here are called directly and have done their work when they return, so no test
// needs to step the engine.
class ScenarioCopiesTest : public Testing::ScenarioFolderFixture {
protected:
    // The online sample, read as the running scenario, with a picture and a deeper file.
    fs::path LoadOnlineSample() {
        const fs::path folder = AddSample(sample, online);
        // The two files lie at different depths because the operations differ: MakeLocal takes the
        // picture but not the draft below it, while MakeClone takes both.
        WriteText(folder / "Images" / "cough.png", "picture");
        WriteText(folder / "Images" / "old" / "draft.png", "draft");
        scenario->LoadMetadata(sample, "", false);
        // The id is text here and comes back as the number 207 in derivesFromVersionId once
        // MakeLocal has run.
        scenario->scenarioManifestItem.latest_simv_id = "207";
        scenario->UpdateDirectory();
        return folder;
    }

    // The sample already made local, as the editor holds it.
    fs::path LoadLocalSample() {
        const fs::path folder = AddSample(sample, local);
        scenario->LoadMetadata(sample, folder / "scenario.xml", false);
        // The flag must be set before UpdateDirectory, which works out the paths from the manifest
        // item and would otherwise point at the online root.
        scenario->scenarioManifestItem.local = true;
        scenario->UpdateDirectory();
        return folder;
    }

    // The term is localized here in the same way as in the message, so the check does not depend
    // on the wording of the active language.
    bool ErrorShown(std::string_view term) const {
        return logs.Contains("Displaying Error Message " + Velmora::SafeLocalize::Localize(term));
    }

    // A missing file or element ends in a null pugixml node and gives an empty string, so an empty
    // result does not tell an absent element from a blank one.
    static std::string MetaText(const fs::path& file, const char* element) {
        pugi::xml_document doc;
        doc.load_file(file.c_str());
        return doc.child("scenario").child("meta").child(element).text().get();
    }

    // The folder must exist, since fs::is_empty throws for a missing path.
    static bool IsEmptyFolder(const fs::path& folder) { return fs::is_empty(folder); }
};

TEST_F(ScenarioCopiesTest, FolderNamesRefuseUnsafePartsAndKeepSpaces) {
    // Name, language and region are joined with underscores, and the space inside the name stays.
    EXPECT_EQ(ScenarioFolders::CalculateScenarioDirectoryName("Sample Pharmacy", "en", "au"), sample);
    EXPECT_EQ(ScenarioFolders::CalculateScenarioDirectoryPath(true, "Sample Pharmacy", "en", "au"),
              local / sample);
    EXPECT_EQ(ScenarioFolders::CalculateScenarioDirectoryPath(false, "Sample Pharmacy", "en", "au"),
              online / sample);
    struct Case {
        const char* name;
        const char* language;
        const char* region;
    };
    // Each case spoils one part and leaves the other two valid, so a refusal can be traced to that
    // part. Separators, parent steps and empty parts are covered.
    for (const Case& c :
         {Case{"../x", "en", "au"}, Case{"a/b", "en", "au"}, Case{"", "en", "au"}, Case{"..", "en", "au"},
          Case{"ok", "../../x", "au"}, Case{"ok", "en", "a/b"}, Case{"ok", "en", ""}}) {
        EXPECT_FALSE(ScenarioFolders::CalculateScenarioDirectoryName(c.name, c.language, c.region))
            << c.name << "|" << c.language << "|" << c.region;
        EXPECT_FALSE(ScenarioFolders::CalculateScenarioDirectoryPath(true, c.name, c.language, c.region));
    }
    // Without a local root even a valid name must give no path, as a bare relative path would land
    // in the working directory.
    ScenarioFolders::localScenarioFolder.clear();
    EXPECT_FALSE(ScenarioFolders::CalculateScenarioDirectoryPath(true, "ok", "en", "au"));
}

TEST_F(ScenarioCopiesTest, PicturesAndVoiceClipsStayInsideTheScenarioFolder) {
    const fs::path folder = local / sample;
    EXPECT_EQ(ScenarioFolders::ImagePath(folder, "cough.png"), folder / "Images" / "cough.png");
    // An image may sit in a sub folder of Images, so a slash alone is no reason to refuse it.
    EXPECT_EQ(ScenarioFolders::ImagePath(folder, "ward/cough.png"), folder / "Images" / "ward" / "cough.png");
    EXPECT_EQ(ScenarioFolders::VoiceClipPath(folder, "customer", "1234"),
              folder / "Audio" / "customer_1234.mp3");
    for (const char* image : {"../scenario.xml", "../../../etc/passwd", "/etc/passwd", "", "a//b"})
        EXPECT_FALSE(ScenarioFolders::ImagePath(folder, image)) << image;
    // The id becomes part of a single file name, so even the plain "a/b" is refused here, unlike
    // in ImagePath. One case mixes a backslash with slashes.
    for (const char* id : {"../x", "a/b", "..\\x/../y"})
        EXPECT_FALSE(ScenarioFolders::VoiceClipPath(folder, id, "1")) << id;
}

// The running scenario must move over to the copy completely: flag, folder, file name and the
// version it derives from.
TEST_F(ScenarioCopiesTest, MakeLocalCopiesFilesAndImmediateSubFoldersOnly) {
    LoadOnlineSample();
    ASSERT_TRUE(scenario->MakeLocal());
    const fs::path copy = local / sample;
    EXPECT_TRUE(scenario->scenarioManifestItem.local);
    EXPECT_EQ(scenario->fullDirectory, copy);
    EXPECT_EQ(scenario->xmlFilename, copy / "scenario.xml");
    EXPECT_EQ(scenario->derivesFromVersionId, 207);
    EXPECT_TRUE(fs::exists(copy / "scenario.xml"));
    EXPECT_EQ(ReadText(copy / "Images" / "cough.png"), "picture");
    // Images is an immediate sub folder and its files are copied; Images/old is one level deeper
    // and is left out.
    EXPECT_FALSE(fs::exists(copy / "Images" / "old"));
    EXPECT_FALSE(scenario->MakeLocal()); // already local: nothing to copy
    // Saving works once the scenario is local, and it goes to the copy's file.
    EXPECT_TRUE(scenario->Save());
}

TEST_F(ScenarioCopiesTest, FailedMakeLocalRestoresThePathsAndLeavesNoHalfCopy) {
    const fs::path onlineFolder = LoadOnlineSample();
    // The flag and both paths are checked together, because a scenario marked online with a local
    // path, or the reverse, would later read or save in the wrong place.
    const auto expectOnline = [&] {
        EXPECT_FALSE(scenario->scenarioManifestItem.local);
        EXPECT_EQ(scenario->fullDirectory, onlineFolder);
        EXPECT_EQ(scenario->xmlFilename, onlineFolder / "scenario.xml");
    };
    // An empty folder of that name is enough to count as existing local edits.
    fs::create_directories(local / sample);
    EXPECT_FALSE(scenario->MakeLocal());
    EXPECT_TRUE(logs.Contains("Displaying Error Message " +
                              Velmora::SafeLocalize::Localize("ErrorMessage/You already have local edits") +
                              "Sample Pharmacy.\n" +
                              Velmora::SafeLocalize::Localize("ErrorMessage/Change to local edits")));
    expectOnline();
    // fs::remove throws on a folder that is not empty, so this line also shows that the refused
    // copy put nothing into it.
    fs::remove(local / sample);

    // A folder outside the scenario folders is never read from.
    const fs::path elsewhere = dataDir / "elsewhere";
    WriteText(elsewhere / "secret.txt", "secret");
    // The path is set by hand, so it no longer follows from the manifest item; the refusal must
    // leave even such a path as it found it.
    scenario->fullDirectory = elsewhere;
    EXPECT_FALSE(scenario->MakeLocal());
    EXPECT_EQ(scenario->fullDirectory, elsewhere);
    EXPECT_TRUE(IsEmptyFolder(local));
    // Works the paths out from the manifest item again, so that the next case starts from the
    // online folder.
    scenario->UpdateDirectory();

    // The name is put straight into the manifest item, past the checks of SetScenarioName, so
    // MakeLocal has to refuse it by itself.
    scenario->scenarioManifestItem.scenarioName = "../escape";
    EXPECT_FALSE(scenario->MakeLocal());
    EXPECT_TRUE(ErrorShown("ErrorMessage/Invalid filename scenario"));
    EXPECT_FALSE(fs::exists(dataDir / "Velmora" / "escape_en_au"));
    expectOnline();
}

TEST_F(ScenarioCopiesTest, RenamingMovesTheFolderOrKeepsTheOldName) {
    LoadLocalSample();
    // A rename has to change three things in step: the folder on disk, the scenario's path and the
    // name inside the file.
    scenario->SetScenarioName("Night Shift Review");
    const fs::path renamed = local / "Night Shift Review_en_au";
    EXPECT_EQ(scenario->fullDirectory, renamed);
    EXPECT_FALSE(fs::exists(local / sample));
    EXPECT_EQ(MetaText(renamed / "scenario.xml", "name"), "Night Shift Review");

    // The target exists but is empty, and that alone must stop the move, or two scenarios would
    // end up sharing one folder.
    fs::create_directories(local / "Taken_en_au");
    scenario->SetScenarioName("Taken");
    EXPECT_TRUE(ErrorShown("ErrorMessage/File Already Exists"));
    EXPECT_EQ(scenario->scenarioManifestItem.scenarioName, "Night Shift Review");
    EXPECT_EQ(scenario->fullDirectory, renamed);

    // "what?" holds no separator and would be a legal file name on Linux, so the rule is stricter
    // than keeping the name inside its folder.
    for (const char* name : {"../x", "a/b", "what?"}) {
        // Without clearing, the message from the round before would satisfy the check for this
        // name.
        logs.Clear();
        scenario->SetScenarioName(name);
        EXPECT_TRUE(ErrorShown("ErrorMessage/Must only use valid filename characters")) << name;
        EXPECT_EQ(scenario->scenarioManifestItem.scenarioName, "Night Shift Review");
    }
    EXPECT_TRUE(fs::exists(renamed / "scenario.xml"));
}

TEST_F(ScenarioCopiesTest, FailedFolderMoveLeavesThePathsAndReportsFailure) {
    LoadLocalSample();
    const fs::path elsewhere = dataDir / "elsewhere";
    fs::create_directories(elsewhere);
    // The folder exists, so the move does not fail for want of a source, but it lies outside both
    // scenario roots.
    scenario->fullDirectory = elsewhere;
    // Setting the name directly leaves UpdateFilenames as the sole step under test, without the
    // checks SetScenarioName makes.
    scenario->scenarioManifestItem.scenarioName = "Moved";
    EXPECT_FALSE(scenario->UpdateFilenames());
    EXPECT_EQ(scenario->fullDirectory, elsewhere);
    // The short directory name must stay too, since it belongs with the full path that was not
    // moved.
    EXPECT_EQ(scenario->directory, sample);
    EXPECT_TRUE(fs::exists(elsewhere));
    EXPECT_FALSE(fs::exists(local / "Moved_en_au"));
}

TEST_F(ScenarioCopiesTest, CloneCopiesEverythingAndStampsTheCopy) {
    LoadOnlineSample();
    // A copy is needed because MakeClone changes the running scenario's manifest item, and the
    // later calls still have to name the original.
    const ScenarioManifestItem source = scenario->scenarioManifestItem;
    ASSERT_TRUE(scenario->MakeClone(source, "Cough Clinic", "en", "nz", "Pharmacy Night"));
    const fs::path clone = local / "Cough Clinic_en_nz";
    // The draft lies two levels down, so a clone takes the whole tree, where MakeLocal stops after
    // one level.
    EXPECT_EQ(ReadText(clone / "Images" / "old" / "draft.png"), "draft");
    // A map of const char* orders its keys by address, so the order of these checks is not fixed;
    // that does no harm, as they do not depend on one another.
    for (const auto& [element, text] : std::map<const char*, const char*>{{"version", "1"},
                                                                          {"name", "Cough Clinic"},
                                                                          {"language", "en"},
                                                                          {"region", "nz"},
                                                                          {"scene", "Pharmacy Night"},
                                                                          {"derives_from_simv_id", ""}})
        EXPECT_EQ(MetaText(clone / "scenario.xml", element), text) << element;
    EXPECT_TRUE(scenario->scenarioManifestItem.local);
    EXPECT_TRUE(scenario->scenarioManifestItem.canEdit);
    EXPECT_EQ(scenario->fullDirectory, clone);
    // A clone starts a history of its own and derives from no version, unlike a local copy, which
    // remembers 207.
    EXPECT_FALSE(scenario->derivesFromVersionId);
    EXPECT_TRUE(Velmora::Scenario::editMode);
    EXPECT_EQ(ReadText(online / sample / "Images" / "cough.png"), "picture");

    // The same target again is refused although the scene differs: name, language and region alone
    // decide the folder.
    EXPECT_FALSE(scenario->MakeClone(source, "Cough Clinic", "en", "nz", "Pharmacy"));
    EXPECT_TRUE(logs.Contains("Displaying Error Message Scenario \"Cough Clinic\" already exists"));
    EXPECT_FALSE(scenario->MakeClone(source, "../up", "en", "nz", "Pharmacy"));
    EXPECT_TRUE(ErrorShown("ErrorMessage/Invalid filename scenario"));
    // The target is valid here and the source is what is missing. The last check makes sure that
    // no target folder is left behind.
    ScenarioManifestItem missing = source;
    missing.scenarioName = "Never Downloaded";
    EXPECT_FALSE(scenario->MakeClone(missing, "Other", "en", "au", "Pharmacy"));
    EXPECT_TRUE(ErrorShown("ErrorMessage/Scenario Does Not Exist Locally"));
    EXPECT_FALSE(fs::exists(local / "Other_en_au"));
}

TEST_F(ScenarioCopiesTest, NewScenarioIsSavedLocallyWithThePharmacistRole) {
    ASSERT_TRUE(scenario->CreateNewScenario("First Visit", "en", "au", "Pharmacy", "mquill"));
    const fs::path file = local / "First Visit_en_au" / "scenario.xml";
    // The log lines show the route: the old scenario is unloaded, the new one is written to disk
    // and then loaded from that file like any other.
    EXPECT_TRUE(logs.Contains("Scenario::UnloadScenario::Called."));
    EXPECT_TRUE(logs.Contains("Scenario::LoadScenario:: Loading from " + file.string()))
        << "saved, then loaded";
    EXPECT_EQ(scenario->xmlFilename, file);
    EXPECT_TRUE(scenario->scenarioManifestItem.local);
    EXPECT_TRUE(Velmora::Scenario::editMode);
    EXPECT_EQ(MetaText(file, "authors"), "mquill");
    EXPECT_EQ(MetaText(file, "version"), "1");
    pugi::xml_document doc;
    doc.load_file(file.c_str());
    // The role is not among the arguments, so a new scenario gets Pharmacist with difficulty 2 by
    // itself.
    const pugi::xml_node role = doc.select_node("/scenario/meta/roles/role").node();
    EXPECT_STREQ(role.attribute("name").value(), "Pharmacist");
    EXPECT_EQ(role.attribute("difficulty").as_int(), 2);
    // The element is checked before its emptiness, because a null pugixml node has no first child
    // either.
    EXPECT_TRUE(doc.child("scenario").child("actions"));
    EXPECT_FALSE(doc.child("scenario").child("actions").first_child());
    EXPECT_TRUE(doc.child("scenario").child("NPCs"));

    // The first call fails because the folder now exists, the second because of the slash in the
    // name.
    EXPECT_FALSE(scenario->CreateNewScenario("First Visit", "en", "au", "Pharmacy", "mquill"));
    EXPECT_FALSE(scenario->CreateNewScenario("a/b", "en", "au", "Pharmacy", "mquill"));
}

TEST_F(ScenarioCopiesTest, TranslatedCopyIsUsedOnlyWhenPresentAndCurrent) {
    LoadOnlineSample();
    // Only the manifest's language changes, while the files on disk stay English, so the lookup
    // goes for "Sample Pharmacy_fr_au".
    scenario->scenarioManifestItem.language = "fr";
    // The callback answers whether a newer version of a folder is available; false means that a
    // local copy counts as current.
    const auto never = [](const std::string&, float) { return false; };
    EXPECT_FALSE(scenario->CheckExistingTranslation(never));
    EXPECT_TRUE(logs.Contains(
        "Scenario::CheckExistingTranslation::No locally translated version Sample Pharmacy_fr_au existed."));

    AddSample("Sample Pharmacy_fr_au", local);
    const auto found = scenario->CheckExistingTranslation(never);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->local);
    // The description comes from the French file, so the returned item was read from disk and not
    // copied from the running scenario.
    EXPECT_EQ(found->desc, "Un client demande conseil pour une toux sèche.");
    EXPECT_TRUE(
        logs.Contains("Scenario::CheckExistingTranslation::Locally translated version Sample Pharmacy_fr_au "
                      "exists and is up to date."));
    // Reading the other file's metadata must leave no second Scenario component behind on the game
    // object.
    EXPECT_EQ(scenario->gameObject().GetComponents<Velmora::Scenario>().size(), 1u);

    std::string askedFor;
    float askedVersion = 0;
    // Records what the lookup asks: the translated folder's name and the version its file holds, 3
    // here. Answering true makes the copy out of date, and the result is then empty.
    const auto newer = [&](const std::string& folder, float version) {
        askedFor = folder;
        askedVersion = version;
        return true;
    };
    EXPECT_FALSE(scenario->CheckExistingTranslation(newer));
    EXPECT_EQ(askedFor, "Sample Pharmacy_fr_au");
    EXPECT_EQ(askedVersion, 3.f);
    EXPECT_TRUE(
        logs.Contains("Scenario::CheckExistingTranslation::Locally translated version Sample Pharmacy_fr_au "
                      "exists, but is out of date."));
}

TEST_F(ScenarioCopiesTest, TranslatedDescriptionIsCleanedOrTheErrorLogged) {
    struct Case {
        const char* text;
        const char* error;
        const char* expected;
    };
    // In the first case the full-width question mark and comma become plain ones, and of the
    // literal characters \r\n the \r goes while \n stays as a backslash and an n. An empty text,
    // or an error alongside a text, leaves the old description.
    for (const Case& c : {Case{"你好？好，\\r\\n", "", "你好?好,\\n"}, Case{"", "", "Kept"},
                          Case{"Ignored", "quota exceeded", "Kept"}}) {
        // Set again in each round, since the first case overwrites it and the next two must show
        // that "Kept" survives.
        scenario->scenarioManifestItem.desc = "Kept";
        scenario->OnTranslationReadyDescription(c.text, c.error);
        EXPECT_EQ(scenario->scenarioManifestItem.desc, c.expected) << c.text;
    }
    EXPECT_TRUE(
        logs.Contains("Scenario::OnTranslationReadyDescription::quota exceeded", Engine::LogLevel::Error));
}

} // namespace
