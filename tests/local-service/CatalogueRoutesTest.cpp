/*
 * Checks the catalogue the service builds from the zip packages in a folder, and the routes that
 * list and serve it. The fixture restarts the service on an empty temporary folder; tests write
 * packages there with AddPackage, read the listing through Entries and fetch a package by its
 * version id through Stream. Packages are added while the service runs, so the tests rely on a
 * manifest request noticing changes in the folder. Refused packages show up in the errors stream,
 * which the tests search by file name.
 */
#include "local-service/LocalServiceTest.h"

#include "engine/io/Zip.h"

#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace Testing {
namespace {

namespace fs = std::filesystem;

// The service with a catalogue folder of its own.
class CatalogueRoutesTest : public LocalServiceTest {
protected:
    CatalogueRoutesTest() {
        // The clock count gives each fixture a folder of its own, so packages from another test
        // don't appear in its catalogue.
        const auto unique = std::chrono::steady_clock::now().time_since_epoch().count();
        root = fs::temp_directory_path() / ("velmora-catalogue-" + std::to_string(unique));
        folder = root / "catalogue";
        fs::create_directories(folder);
        auto settings = DefaultSettings();
        settings.catalogueFolder = folder.string();
        // The base constructor has started a service without this folder; this call stops it and
        // starts one that has it.
        Start(std::move(settings));
    }
    ~CatalogueRoutesTest() override {
        // This runs before the base destructor stops the service, so the folder goes while the
        // service is still up. The error code keeps a failed removal from throwing out of a
        // destructor.
        std::error_code error;
        fs::remove_all(root, error);
    }

    // A package of the scenario folder `name`_en_au whose scenario file carries `version`.
    fs::path AddPackage(const std::string& name, const std::string& version, const fs::path& into = {},
                        const std::string& folderName = {}) {
        // By default the folder in the package matches the file name: "A" gives A_en_au in
        // A_en_au.zip. Passing folderName breaks that match on purpose. Calling again with the
        // same name rewrites the same package, which is how a test publishes a new version.
        const std::string folderInPackage = folderName.empty() ? name + "_en_au" : folderName;
        const fs::path source = root / "sources" / folderInPackage;
        fs::create_directories(source);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is packed.
        std::ofstream(source / "scenario.xml")
            << "<scenario><meta><name>" << name
            << "</name><language>en</language><region>au</region><version>" << version
            << "</version><description>Dry cough</description></meta></scenario>";
        const fs::path package = (into.empty() ? folder : into) / (name + "_en_au.zip");
        EXPECT_TRUE(Engine::Zip::CreateFromDirectory(source, package, true));
        return package;
    }

    // The returned nodes are handles into the caller's document. It has to outlive them, and
    // loading it again would invalidate them, so tests use a separate document for each request
    // they want to compare.
    std::vector<pugi::xml_node> Entries(pugi::xml_document& document) {
        const auto reply = Api("manifest", {{"simulationID", std::to_string(SimulationId)}});
        EXPECT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_TRUE(document.load_string(reply->body.c_str()));
        std::vector<pugi::xml_node> entries;
        for (pugi::xml_node entry : document.child("scenarios").children("scenario"))
            entries.push_back(entry);
        return entries;
    }

    httplib::Result Stream(const std::string& simvId, const std::optional<std::string>& session,
                           std::int64_t simulation = SimulationId) {
        return ApiGet("stream_scenario?simv_id=" + simvId + "&sim_id=" + std::to_string(simulation), session);
    }

    fs::path root;
    fs::path folder;
};

TEST_F(CatalogueRoutesTest, ManifestListsPackagesByFileNameWithIdsThatStay) {
    // B is added first but A is expected first, so the order comes from the file names and not
    // from the time of adding.
    AddPackage("B", "2");
    AddPackage("A", "1.5");

    pugi::xml_document first;
    const auto entries = Entries(first);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_STREQ(entries[0].attribute("version").value(), "1.5");
    EXPECT_STREQ(entries[0].attribute("name").value(), "A");
    EXPECT_STREQ(entries[0].text().get(), "Dry cough");
    EXPECT_STREQ(entries[0].attribute("canPlay").value(), "1");
    // The newest version and the newest moderated one are the same here.
    EXPECT_STREQ(entries[0].attribute("latest_simv_id").value(),
                 entries[0].attribute("latest_moderated_simv_id").value());
    EXPECT_STRNE(entries[0].attribute("sims_id").value(), entries[1].attribute("sims_id").value());

    pugi::xml_document again;
    const auto second = Entries(again);
    ASSERT_EQ(second.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        for (const char* id : {"sims_id", "latest_simv_id"})
            EXPECT_STREQ(second[i].attribute(id).value(), entries[i].attribute(id).value()) << id;
}

TEST_F(CatalogueRoutesTest, OnlyTheListedVersionIsServedAndOnlyToSignedInLearners) {
    const fs::path package = AddPackage("A", "1");
    pugi::xml_document before;
    const std::string oldId = Entries(before).at(0).attribute("latest_simv_id").value();
    const std::string session = RegisterPlayer("learner", "learner@example.org");

    const auto served = Stream(oldId, session);
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
    std::ifstream in(package, std::ios::binary);
    // The package is served byte for byte as it lies in the folder.
    EXPECT_EQ(served->body, std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_EQ(Stream(oldId, std::nullopt)->status, 403);
    // The session is valid in both cases: an unknown simulation gives 412, an id that names no
    // version 404.
    EXPECT_EQ(Stream(oldId, session, 99)->status, 412);
    EXPECT_EQ(Stream("x", session)->status, 404);

    // A new version of the same package keeps the scenario id and gets a version id of its own.
    AddPackage("A", "2");
    pugi::xml_document after;
    const auto entry = Entries(after).at(0);
    EXPECT_STREQ(entry.attribute("sims_id").value(),
                 before.child("scenarios").child("scenario").attribute("sims_id").value());
    const std::string newId = entry.attribute("latest_simv_id").value();
    EXPECT_NE(newId, oldId);
    EXPECT_EQ(Stream(newId, session)->status, 200);
    // The old id was served before the update; replacing the package withdraws it, even for a
    // learner who is signed in.
    EXPECT_EQ(Stream(oldId, session)->status, 404);
}

TEST_F(CatalogueRoutesTest, PackagesThatAreNotOneScenarioFolderAreLeftOut) {
    AddPackage("Good", "1");
    // A folder other than the one the entry names.
    AddPackage("Renamed", "1", {}, "Other_en_au");
    std::ofstream(folder / "text.zip") << "not a zip";
    // Two folders in one archive.
    fs::create_directories(root / "two" / "One");
    fs::create_directories(root / "two" / "Other");
    std::ofstream(root / "two" / "One" / "scenario.xml") << "<scenario/>";
    std::ofstream(root / "two" / "Other" / "scenario.xml") << "<scenario/>";
    ASSERT_TRUE(Engine::Zip::CreateFromDirectory(root / "two", folder / "two.zip"));
    // A folder without the scenario's name.
    fs::create_directories(root / "nameless" / "Nameless");
    std::ofstream(root / "nameless" / "Nameless" / "scenario.xml")
        << "<scenario><meta><version>1</version></meta></scenario>";
    ASSERT_TRUE(
        Engine::Zip::CreateFromDirectory(root / "nameless" / "Nameless", folder / "nameless.zip", true));
    // Two entries of one name, so that which one is the scenario depends on the reader.
    fs::create_directories(root / "sources" / "Twin_en_au");
    // AddPackage writes its scenario.xml into this same folder, so the archive gets both files.
    // The odd extension lets them exist side by side until the bytes are patched.
    std::ofstream(root / "sources" / "Twin_en_au" / "scenario.xmk") << "<scenario><meta/></scenario>";
    const fs::path twin = AddPackage("Twin", "1");
    std::string bytes;
    {
        std::ifstream in(twin, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A zip stores an entry's name in its local header and again in the central directory, so each
    // occurrence is replaced. Both names have 12 characters, which leaves the offsets and lengths
    // in the archive valid.
    for (auto at = bytes.find("scenario.xmk"); at != std::string::npos; at = bytes.find("scenario.xmk", at))
        bytes.replace(at, 12, "scenario.xml");
    std::ofstream(twin, std::ios::binary | std::ios::trunc) << bytes;
    // A link to a package outside the catalogue folder.
    fs::create_directories(root / "outside");
    // The package itself is well formed and lies outside the folder, so the link is the reason for
    // refusing it.
    fs::create_symlink(AddPackage("Outside", "1", root / "outside"), folder / "linked.zip");

    pugi::xml_document document;
    const auto entries = Entries(document);
    ASSERT_EQ(entries.size(), 1u);
    // Each refused package must be named in the errors, so that leaving it out of the listing
    // isn't silent.
    for (const char* refused :
         {"text.zip", "two.zip", "nameless.zip", "linked.zip", "Renamed_en_au.zip", "Twin_en_au.zip"})
        EXPECT_NE(errors.str().find(refused), std::string::npos) << refused;
    EXPECT_NE(errors.str().find("two entries named Twin_en_au/scenario.xml"), std::string::npos);
}

TEST_F(CatalogueRoutesTest, PackagesAreReadOnceAndAgainWhenTheirFilesChange) {
    AddPackage("A", "1");
    std::ofstream(folder / "broken.zip") << "not a zip";
    pugi::xml_document first, second, third;
    EXPECT_EQ(Entries(first).size(), 1u);
    EXPECT_EQ(Entries(second).size(), 1u);
    // Two manifest requests have been made, yet the broken package was reported once: a refusal is
    // remembered just like a good package.
    EXPECT_EQ(Occurrences(errors.str(), "broken.zip"), 1) << "read once, not at every request";

    // The longer text changes the file's size as well as its content. The next request reads it
    // again and reports it a second time, while the removed package drops out of the listing.
    std::ofstream(folder / "broken.zip") << "still not a zip, and longer";
    fs::remove(folder / "A_en_au.zip");
    EXPECT_EQ(Entries(third).size(), 0u);
    EXPECT_EQ(Occurrences(errors.str(), "broken.zip"), 2);
}

TEST_F(CatalogueRoutesTest, UnknownSimulationGetsNoCatalogue) {
    // Simulation 99 isn't among the fixture's simulation ids, so the request is refused rather
    // than answered with an empty list.
    const auto reply = Api("manifest", {{"simulationID", "99"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 412);
}

} // namespace
} // namespace Testing
