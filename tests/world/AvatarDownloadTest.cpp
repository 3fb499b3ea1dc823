/*
 * Puts avatar files into the test service's folder, downloads them and checks which become
 * templates, which are kept on disk and which are refused. A download reads the catalogue first
 * and then holds the file against its entry there, so the tests can change a file between the two
 * steps. The first tests drive AvatarDownload directly through the fixture's Download; the later
 * ones go through SpawnManager and watch its static count of downloads under way.
 */
#include "world/AvatarDownload.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/io/AtomicFile.h"
#include "online/OnlineTest.h"
#include "world/SpawnManager.h"

#include <filesystem>
#include <functional>
#include <string>

using Velmora::AvatarDownload;
using Velmora::SpawnManager;

namespace {

namespace fs = std::filesystem;

// A small document with one template holding one object, both under the given name. The name goes
// in unescaped, so it must not contain quotes or markup characters.
std::string AvatarTemplate(const std::string& name) {
    return "<templates><template name=\"" + name + "\"><object name=\"" + name +
           "\"><component type=\"Velmora.SpawnPoint\"/></object></template></templates>";
}

// The service's avatar folder filled with files, and avatars downloaded from it.
class AvatarDownloadTest : public Testing::OnlineTest {
protected:
    // Serving the same name again replaces the file. A failed ASSERT leaves only this function,
    // not the test that called it.
    void Serve(const std::string& file, const std::string& bytes) {
        fs::create_directories(AvatarFolder());
        ASSERT_TRUE(Engine::AtomicFile::Write(AvatarFolder() / file, bytes));
    }

    fs::path KeptCopy(const std::string& file) const { return dataDir / "avatars" / file; }

    // Runs the download to its end; `beforeFileRequest` runs once the catalogue has been read and
    // before the file is asked for.
    std::shared_ptr<AvatarDownload> Download(const std::string& reference, const std::string& key,
                                             const std::function<void()>& beforeFileRequest = {}) {
        auto download = AvatarDownload::Load(*managers->AddComponent<Engine::Behaviour>(), reference, key);
        // Progress of 0.1 stands for the catalogue having been read. A download that fails at the
        // catalogue may never get there, so its end stops the wait as well.
        RunUntil([&] { return download->isDone() || download->percentComplete >= 0.1f; });
        if (beforeFileRequest) beforeFileRequest();
        RunUntil([&] { return download->isDone(); });
        return download;
    }
};

TEST_F(AvatarDownloadTest, AnAnnouncedAvatarBecomesATemplateAndIsKept) {
    Serve("nurse.xml", AvatarTemplate("nurse_female"));
    const auto download = Download("nurse.xml", "nurse_female");
    ASSERT_EQ(download->status, AvatarDownload::Status::Succeeded) << download->error;
    // The result is the registered template itself, not a copy: the pointers are compared.
    EXPECT_EQ(download->result, Engine::Template::Find("nurse_female"));
    EXPECT_EQ(download->result->label(), AvatarDownload::TemplateLabel);
    EXPECT_EQ(Engine::AtomicFile::Read(KeptCopy("nurse.xml")), AvatarTemplate("nurse_female"));

    // A kept copy unlike the catalogue's entry is not taken; loading again keeps the template that
    // is already in use.
    ASSERT_TRUE(Engine::AtomicFile::Write(KeptCopy("nurse.xml"), AvatarTemplate("Main Menu")));
    // The kept copy is a well-formed document for another template, so only comparing it with the
    // catalogue shows that it is wrong. The second download has to replace it on disk and still
    // return the first template.
    EXPECT_EQ(Download("nurse.xml", "nurse_female")->result, download->result);
    EXPECT_EQ(Engine::AtomicFile::Read(KeptCopy("nurse.xml")), AvatarTemplate("nurse_female"));
}

TEST_F(AvatarDownloadTest, AFileUnlikeItsCatalogueEntryIsRefused) {
    const std::string announced = AvatarTemplate("porter");
    std::string sameSizeOtherBytes = announced;
    // Turns the closing '>' into a space: the length stays the same, and only the digest can tell
    // the files apart.
    sameSizeOtherBytes.back() = ' ';
    const struct {
        const char* name;
        std::string reference;
        std::string servedLater; // replaces the announced file after the catalogue was read
        std::string error;
        // Whether download->exception has to be filled as well as error; here only the file
        // missing from the catalogue does that.
        bool exception;
    } cases[] = {
        {"longer", "porter.xml", announced + announced, "could not be downloaded: The reply is larger than", false},
        {"shorter", "porter.xml", announced.substr(0, 20), "bytes where the catalogue announced", false},
        {"another digest", "porter.xml", sameSizeOtherBytes, "its SHA-256 digest is not the one", false},
        {"not announced", "doctor.xml", announced, "the avatar catalogue does not announce doctor.xml", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the announced file back in each round, as the round before has swapped it for other
        // bytes.
        Serve("porter.xml", announced);
        // The swap happens after the catalogue was read, so the entry still describes the first
        // file while the request meets the second.
        const auto download = Download(c.reference, "porter", [&] { Serve("porter.xml", c.servedLater); });
        EXPECT_EQ(download->status, AvatarDownload::Status::Failed);
        EXPECT_NE(download->error.find(c.error), std::string::npos) << download->error;
        EXPECT_EQ(download->exception.empty(), !c.exception);
        EXPECT_EQ(Engine::Template::Find("porter"), nullptr);
        EXPECT_FALSE(fs::exists(KeptCopy("porter.xml")));
    }
}

TEST_F(AvatarDownloadTest, OnlyOneTemplateNamedAsTheAvatarIsTaken) {
    // Nothing is swapped during these downloads, so the files agree with the catalogue and are
    // refused for what they contain.
    const std::pair<const char*, std::string> cases[] = {
        {"not XML", "<templates><template"},
        {"another name", AvatarTemplate("Main Menu")},
        {"two templates", "<templates><template name=\"porter\"><object name=\"a\"/></template>"
                          "<template name=\"porter\"><object name=\"b\"/></template></templates>"},
        {"a shipped name", AvatarTemplate("WomanCasual")},
    };
    // Taken before the downloads, to show at the end that the refused file did not replace the
    // shipped template.
    const Engine::Template* shipped = Engine::Template::Find("WomanCasual");
    for (const auto& [name, served] : cases) {
        SCOPED_TRACE(name);
        Serve("avatar.xml", served);
        // The shipped name is asked for under its own key; with "porter" the file would already be
        // refused for having another name.
        const std::string key = std::string(name) == "a shipped name" ? "WomanCasual" : "porter";
        const auto download = Download("avatar.xml", key);
        EXPECT_EQ(download->status, AvatarDownload::Status::Failed);
        EXPECT_NE(download->exception.find("avatar.xml is refused"), std::string::npos) << download->exception;
        EXPECT_FALSE(fs::exists(KeptCopy("avatar.xml")));
    }
    EXPECT_EQ(Engine::Template::Find("porter"), nullptr);
    EXPECT_EQ(Engine::Template::Find("WomanCasual"), shipped);
}

TEST_F(AvatarDownloadTest, TheSpawnManagerDownloadsOneAvatarAtATime) {
    Serve("nurse.xml", AvatarTemplate("nurse_female"));
    Serve("porter.xml", AvatarTemplate("porter"));
    auto* manager = Engine::GameObject::Create("Spawn Manager")->AddComponent<SpawnManager>();
    manager->androidAvailableNPCs = {"WomanCasual"};
    // Labels and references belong together by position: nurse_female is in nurse.xml, porter in
    // porter.xml.
    manager->addressableLabels = {"nurse_female", "porter"};
    manager->addressableNPCAssetRefs = {"nurse.xml", "porter.xml"};
    bool firstAloneSeen = false;
    // The condition runs again and again while the downloads go on, so the limit of one is checked
    // at each look and not just at the end.
    RunUntil([&] {
        EXPECT_LE(SpawnManager::downloadingAvatarCount, 1);
        // Remembers having seen the list with the first avatar and not yet the second, which shows
        // that the first is available without waiting for the other.
        firstAloneSeen |= manager->availableNPCs == std::vector<std::string>{"WomanCasual", "nurse_female"};
        return manager->availableNPCs.size() == 3;
    });
    EXPECT_TRUE(firstAloneSeen);
    EXPECT_EQ(manager->availableNPCs, (std::vector<std::string>{"WomanCasual", "nurse_female", "porter"}));
    EXPECT_EQ(manager->GetNPC("porter"), Engine::Template::Find("porter"));
    EXPECT_EQ(SpawnManager::downloadingAvatarCount, 0);
}

TEST_F(AvatarDownloadTest, AManagerDestroyedMidDownloadGivesItsSlotBack) {
    Serve("nurse.xml", AvatarTemplate("nurse_female"));
    auto* manager = Engine::GameObject::Create("Spawn Manager")->AddComponent<SpawnManager>();
    manager->addressableLabels = {"nurse_female"};
    manager->addressableNPCAssetRefs = {"nurse.xml"};
    // One Step is enough for the manager to start and take the slot, but not to finish the
    // download.
    Step();
    EXPECT_EQ(SpawnManager::downloadingAvatarCount, 1);
    Engine::Object::Destroy(&manager->gameObject());
    Step();
    // The count is static and outlives the manager; a slot not given back would count against
    // managers made later.
    EXPECT_EQ(SpawnManager::downloadingAvatarCount, 0);
}

TEST_F(AvatarDownloadTest, PreDownloadKeepsEveryAnnouncedAvatar) {
    Serve("nurse.xml", AvatarTemplate("nurse_female"));
    Serve("porter.xml", AvatarTemplate("porter"));
    auto* manager = Engine::GameObject::Create("Spawn Manager")->AddComponent<SpawnManager>();
    // The manager is given no labels or references, so the files to fetch can only come from the
    // catalogue.
    manager->StartCoroutine(manager->PreDownload());
    RunUntil([&] { return fs::exists(KeptCopy("nurse.xml")) && fs::exists(KeptCopy("porter.xml")); });
    EXPECT_EQ(Engine::AtomicFile::Read(KeptCopy("porter.xml")), AvatarTemplate("porter"));
    // Keeping a file does not load it: the template appears only when the avatar is downloaded for
    // use.
    EXPECT_EQ(Engine::Template::Find("porter"), nullptr);
    EXPECT_FALSE(AnyLineContains("SpawnManager::PreDownload::"));
}

} // namespace
