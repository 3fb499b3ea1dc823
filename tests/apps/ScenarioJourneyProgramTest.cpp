#include "apps/JourneyProgramTest.h"
#include "support/VelmoraProgram.h"

#include "engine/io/Zip.h"
#include "engine/io/ZipBuilder.h"
#include "engine/speech/LocalSpeechSynthesizer.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <pugixml.hpp>

#include <fstream>
#include <map>
#include <regex>
#include <thread>
#include <utility>
#include <vector>

#include <zip.h>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

const fs::path& Samples = SampleScenarios;
const char* const Pharmacy = SamplePharmacy;
const char* const CoughAdvice = SampleCoughAdvice;
const char* const HandHygiene = "Hand Hygiene_en_au";
// A test scenario in the ward: a visitor spawned on a chair, and responses that walk the nurse and
// the visitor away.
const fs::path Fixtures = fs::path(VELMORA_SOURCE_DIR) / "tests" / "fixtures" / "scenarios";
const char* const WardSeating = "Ward Seating_en_au";

// Deflated, so that a small package can hold a large entry.
bool WriteDeflatedZip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    for (const auto& [name, content] : entries) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    return zip_close(archive) == 0;
}

// The service behind a front that passes every request on but those for scenario packages, which it
// answers as a package store that is down would: the catalogue lists what cannot be fetched.
class PackageOutage {
public:
    explicit PackageOutage(int servicePort) {
        const auto forward = [servicePort](const httplib::Request& request, httplib::Response& response) {
            if (request.path.find("stream_scenario") != std::string::npos) {
                response.status = 503;
                response.set_content("The package store is unavailable", "text/plain");
                return;
            }
            httplib::Headers headers;
            for (const char* name : {"Cookie", "User-Agent"})
                if (request.has_header(name)) headers.emplace(name, request.get_header_value(name));
            httplib::Client service("127.0.0.1", servicePort);
            const auto reply = request.method == "GET"
                                   ? service.Get(request.target.c_str(), headers)
                                   : service.Post(request.target.c_str(), headers, request.body,
                                                  request.get_header_value("Content-Type").c_str());
            if (!reply) {
                response.status = 502;
                return;
            }
            response.status = reply->status;
            for (const auto& [name, value] : reply->headers)
                if (name == "Set-Cookie") response.headers.emplace(name, value);
            response.set_content(reply->body, reply->get_header_value("Content-Type").c_str());
        };
        front.Get(".*", forward);
        front.Post(".*", forward);
        port = front.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { front.listen_after_bind(); });
    }
    ~PackageOutage() {
        front.stop();
        thread.join();
    }
    PackageOutage(const PackageOutage&) = delete;
    PackageOutage& operator=(const PackageOutage&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

private:
    httplib::Server front;
    std::thread thread;
    int port = 0;
};

// Every file below `folder` whose name is `name`.
std::vector<fs::path> FilesNamed(const fs::path& folder, const std::string& name) {
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename() == name) found.push_back(it->path());
    return found;
}

// The real program against the local service with a catalogue of scenario packages, started each run
// by a scenario link as a signed-in learner who has finished the first-time setup.
class ScenarioJourneyProgramTest : public JourneyProgramTest {
protected:
    ScenarioJourneyProgramTest() {
        fs::create_directories(catalogue);
        auto settings = ProgramSettings();
        settings.catalogueFolder = catalogue.string();
        Start(std::move(settings));
        RememberGuest(velmora.dataFolder);
    }

    // Packs a scenario folder of `from` into the catalogue, with the meta values given replaced.
    void Offer(const std::string& folderName, const std::map<std::string, std::string>& meta = {},
               const fs::path& from = Samples) {
        fs::path source = from / folderName;
        if (!meta.empty()) {
            const fs::path copy = velmora.folder / "edited" / folderName;
            fs::remove_all(copy);
            fs::create_directories(copy);
            fs::copy(source, copy, fs::copy_options::recursive);
            std::string xml = ReadText(copy / "scenario.xml");
            for (const auto& [element, value] : meta)
                xml = std::regex_replace(xml, std::regex("<" + element + ">[^<]*</" + element + ">"),
                                         "<" + element + ">" + value + "</" + element + ">");
            std::ofstream(copy / "scenario.xml", std::ios::trunc) << xml;
            source = copy;
        }
        ASSERT_TRUE(Engine::Zip::CreateFromDirectory(source, catalogue / (folderName + ".zip"), true));
    }

    // The scores the service has stored, in the order they came.
    std::vector<Velmora::LocalService::ScoreStore::Score> StoredScores() {
        std::vector<Velmora::LocalService::ScoreStore::Score> scores;
        service->Inspect(
            [&](Velmora::LocalService::ServiceContext& context) { scores = context.scores.All(); });
        return scores;
    }

    struct Listing {
        std::string simsId;
        std::string simvId;
    };

    // The catalogue ids the service lists for the package of that folder, empty when it is not listed.
    Listing Listed(const std::string& folderName) {
        const auto manifest = Api("manifest", {{"simulationID", std::to_string(SimulationId)}});
        if (!manifest || manifest->status != 200) return {};
        pugi::xml_document document;
        if (!document.load_string(manifest->body.c_str())) return {};
        for (const pugi::xpath_node& found : document.select_nodes("//scenario")) {
            const pugi::xml_node scenario = found.node();
            const std::string name = scenario.attribute("name").value() + std::string("_") +
                                     scenario.attribute("language").value() + "_" +
                                     scenario.attribute("region").value();
            if (name == folderName)
                return {scenario.attribute("sims_id").value(), scenario.attribute("latest_simv_id").value()};
        }
        return {};
    }

    // Starts the program on the scenario's link and waits until the scenario reports it has loaded.
    int StartScenario(const std::string& simsId, const std::string& moreSteps = "") {
        return velmora.RunScript("expect-log Event fired: scenario.loaded timeout=120\n" + moreSteps,
                                 "--server '" + ServiceUrl() + "' --link 'calyra://?scenarioID=" + simsId +
                                     "'");
    }

    // Plays the sample pharmacy from its link: the learner waits for the full shelves (the customer is
    // ready only once the catalogue is, so they fill before the scenario reports its load), walks round
    // the counter to the shop's centre shelves, within reach of both the shelf and the customer at the
    // counter, takes `box`, found by `search`, from shelf 5 and follows `steps`. The visit ends on the
    // score card, whose first row shows `firstAction`, and the score reaches the service.
    int PlayWithABoxFromShelf5(const std::string& simsId, const std::string& search, const std::string& box,
                               const std::string& steps, const std::string& firstAction) {
        const std::string panel = "\"Game System/Main Menu/Inventory Menu/Inventory Canvas/Panel/";
        const std::string row = "\"Game System/Main Menu/Score Card Canvas/Panel/Rows/Score Item/";
        return velmora.RunScript("expect-log Completed task Loading products timeout=120\n"
                                 "expect-log Event fired: scenario.loaded timeout=60\n"
                                 "tap-floor -3.6 0 1.8 timeout=20\n"
                                 "tap-floor -2.25 0 -1.2 timeout=20\n"
                                 "look Shelf_5\n"
                                 "use open\n"
                                 "wait-menu InventoryMenu\n"
                                 "type " + panel + "Search\" " + search + "\n"
                                 "expect-text " + panel + "Grid/Item Button/ButtonText\" \"" + box + "\"\n"
                                 "click " + panel + "Grid/Item Button\"\n"
                                 "use take\n"
                                 "wait-event player." + box + ".take\n" +
                                     steps +
                                     "expect-log Event fired: scenario.ended timeout=10\n"
                                     "wait-menu PharmacyScoreCardMenu timeout=10\n"
                                     "expect-text " + row + "Action\" \"" + firstAction + "\"\n"
                                     "expect-log Score saved timeout=30\n",
                                 "--server '" + ServiceUrl() + "' --link 'calyra://?scenarioID=" + simsId + "'");
    }

    // The service stored one score more than `scoresBefore`, `score`, and the session logs hold each
    // of `events`.
    void ExpectScoredOnce(std::size_t scoresBefore, int score, const std::vector<std::string>& events) {
        const auto scores = StoredScores();
        ASSERT_EQ(scores.size(), scoresBefore + 1);
        EXPECT_EQ(scores.back().score, score);
        std::string logs;
        for (const std::string& log : StoredSessionLogs()) logs += log;
        for (const std::string& event : events) EXPECT_THAT(logs, HasSubstr(event));
    }

    fs::path Downloaded(const std::string& folderName) const {
        return velmora.dataFolder / "Velmora" / "Scenarios" / folderName;
    }

    VelmoraProgram velmora{"scenario-journey"};
    const fs::path catalogue = velmora.folder / "catalogue";
};

TEST_F(ScenarioJourneyProgramTest, AScenarioIsDownloadedOnceAndAgainWhenTheServiceHasANewerVersion) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(Pharmacy);
    const Listing first = Listed(Pharmacy);
    const std::string& id = first.simsId;
    ASSERT_FALSE(id.empty());

    EXPECT_EQ(StartScenario(id), 0) << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Scenario::LoadScenario:: Directory does not exist."));
    EXPECT_THAT(velmora.output, HasSubstr("Saving scenario to "));
    EXPECT_THAT(velmora.output, HasSubstr("Scenario::LoadScenario:: Loading scene... [Pharmacy]"));
    EXPECT_TRUE(fs::is_regular_file(Downloaded(Pharmacy) / "scenario.xml"));
    EXPECT_FALSE(fs::exists(Downloaded(Pharmacy).string() + ".zip")) << "an unpacked package is removed";

    // The copy on the device is current: started again, it loads without a download.
    EXPECT_EQ(StartScenario(id), 0) << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Decided to download? False"));
    EXPECT_THAT(velmora.output, Not(HasSubstr("Saving scenario to ")));

    // A newer version of the same package is fetched and replaces the copy.
    Offer(Pharmacy, {{"version", "4.25"}});
    const Listing newer = Listed(Pharmacy);
    ASSERT_EQ(newer.simsId, id);
    ASSERT_NE(newer.simvId, first.simvId);
    EXPECT_EQ(StartScenario(id), 0) << velmora.output;
    EXPECT_THAT(velmora.output,
                HasSubstr("You have an old version of scenario Sample Pharmacy_en_au. You have "
                          "3.5 but latest available is 4.25"));
    EXPECT_THAT(velmora.output, HasSubstr("Saving scenario to "));
    EXPECT_THAT(ReadText(Downloaded(Pharmacy) / "scenario.xml"), HasSubstr("4.25"));
}

// A package the service lists but the device must not unpack: an entry whose bytes do not match its
// checksum, entries that climb out of the scenario folder, and a small package that inflates far
// beyond what a scenario holds. Nothing of it is left behind. (A package naming an entry twice is
// refused by the service's catalogue already; the device refuses it too, see the unpack tests.)
TEST_F(ScenarioJourneyProgramTest, APackageThatCannotBeUnpackedSafelyShowsTheErrorBoxAndIsKept) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    const std::string xml = ReadText(Samples / Pharmacy / "scenario.xml");
    const std::string folder = std::string(Pharmacy) + "/";
    const std::string notes(4096, 'n');
    const std::string huge(80u << 20, '\0');
    const struct {
        const char* what;
        std::string entry;
        const std::string& content;
        bool spoil;
        bool deflate;
    } cases[] = {
        {"a damaged entry", folder + "notes.txt", notes, true, false},
        {"an entry climbing to the scenarios folder", folder + "../escape.txt", notes, false, false},
        {"an entry climbing out of the data folder", folder + "../../../escape.txt", notes, false, false},
        {"an entry inflating to 80 MB", folder + "Audio/escape.txt", huge, false, true},
    };
    const fs::path package = catalogue / (std::string(Pharmacy) + ".zip");
    const fs::path scenarios = velmora.dataFolder / "Velmora" / "Scenarios";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(scenarios);
        if (c.deflate)
            ASSERT_TRUE(WriteDeflatedZip(package, {{folder + "scenario.xml", xml}, {c.entry, c.content}}));
        else
            ZipBuilder().File(folder + "scenario.xml", xml).File(c.entry, c.content).WriteTo(package);
        if (c.spoil) {
            std::string bytes = ReadText(package);
            const auto at = bytes.find(notes);
            ASSERT_NE(at, std::string::npos);
            bytes[at + notes.size() / 2] = 'X';
            std::ofstream(package, std::ios::binary | std::ios::trunc) << bytes;
        }
        const Listing listed = Listed(Pharmacy);
        ASSERT_FALSE(listed.simsId.empty());

        EXPECT_EQ(velmora.RunScript(
                      "expect-log Failed to unpack timeout=120\n"
                      "expect-log Displaying Error Message Could not unpack scenario: timeout=10\n",
                      "--server '" + ServiceUrl() + "' --link 'calyra://?scenarioID=" + listed.simsId + "'"),
                  0)
            << velmora.output;
        EXPECT_THAT(velmora.output, Not(HasSubstr("Event fired: scenario.loaded")));
        EXPECT_TRUE(fs::is_regular_file(Downloaded(Pharmacy).string() + ".zip")) << "kept for inspection";
        EXPECT_THAT(FilesNamed(velmora.folder, "escape.txt"), ::testing::IsEmpty());
        // Only the catalogue and the kept package: no scenario folder, whole or half unpacked.
        for (const auto& entry : fs::directory_iterator(scenarios))
            EXPECT_THAT(
                entry.path().filename().string(),
                ::testing::AnyOf(std::string("scenario_manifest.xml"), std::string(Pharmacy) + ".zip"));
    }
}

// The catalogue lists a newer version but its package cannot be fetched: the copy unpacked by an
// earlier download is played as it is, with its characters.
TEST_F(ScenarioJourneyProgramTest, WhenAnUpdateCannotBeDownloadedTheCopyOnTheDeviceIsPlayed) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(Pharmacy);
    const Listing first = Listed(Pharmacy);
    ASSERT_FALSE(first.simsId.empty());
    ASSERT_EQ(StartScenario(first.simsId), 0) << velmora.output;
    ASSERT_FALSE(fs::exists(Downloaded(Pharmacy).string() + ".zip"));

    Offer(Pharmacy, {{"version", "4.25"}});
    ASSERT_NE(Listed(Pharmacy).simvId, first.simvId);
    const PackageOutage outage(port);
    EXPECT_EQ(velmora.RunScript("expect-log Event fired: scenario.loaded timeout=120\n",
                                "--server '" + outage.Url() +
                                    "' --link 'calyra://?scenarioID=" + first.simsId + "'"),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("DownloadHelper::DownloadFile::Falling back on existing file."));
    EXPECT_THAT(velmora.output, HasSubstr("Playing the copy on the device of Sample Pharmacy_en_au"));
    // Its characters read their definitions from it at once: no waiting for an update that never comes.
    EXPECT_THAT(velmora.output, Not(HasSubstr("Scenario is not available locally")));
    EXPECT_THAT(velmora.output, Not(HasSubstr("was never ready")));
    EXPECT_THAT(velmora.output, Not(HasSubstr("long load time")));
    EXPECT_THAT(ReadText(Downloaded(Pharmacy) / "scenario.xml"), Not(HasSubstr("4.25")))
        << "not stamped with a version it does not have";
}

TEST_F(ScenarioJourneyProgramTest, AScenarioOutOfTimeEndsItselfSendsItsScoreAndClosesTheSessionLog) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(Pharmacy, {{"timeLimit", "2"}});
    const Listing listed = Listed(Pharmacy);
    ASSERT_FALSE(listed.simsId.empty());

    EXPECT_EQ(StartScenario(listed.simsId, "expect-log Event fired: scenario.ended timeout=30\n"
                                           "expect-log Score saved timeout=30\n"),
              0)
        << velmora.output;
    const auto scores = StoredScores();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_NE(scores[0].accountId, 0) << "the score belongs to the signed-in learner";
    EXPECT_EQ(std::to_string(scores[0].simvId), listed.simvId);
    EXPECT_EQ(scores[0].score, 0);
    // The session log goes up beside the score, in either order; the program lets both finish.
    const auto logs = StoredSessionLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_THAT(logs[0], HasSubstr("loading scenario"));
}

// The script plays the scenario as the learner would: the advice is an event whose response scores
// and ends the scenario.
TEST_F(ScenarioJourneyProgramTest, AScenarioPlayedToItsEndThroughEventsSendsTheScoreItsResponsesGave) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(CoughAdvice);
    const Listing listed = Listed(CoughAdvice);
    ASSERT_FALSE(listed.simsId.empty());

    EXPECT_EQ(StartScenario(listed.simsId, "notify customer.advice.given\n"
                                           "expect-log Event fired: scenario.ended timeout=10\n"
                                           "expect-log Score saved timeout=30\n"),
              0)
        << velmora.output;
    const auto scores = StoredScores();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(std::to_string(scores[0].simvId), listed.simvId);
    EXPECT_EQ(scores[0].score, 10);
}

// Sent to the dispensary, the customer walks round the counter on the navigation mesh; the arrival
// event ends the scenario with the score its response gives.
TEST_F(ScenarioJourneyProgramTest, ACharacterSentOnAWalkArrivesAndItsArrivalEndsTheScenario) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(CoughAdvice);
    const Listing listed = Listed(CoughAdvice);
    ASSERT_FALSE(listed.simsId.empty());

    EXPECT_EQ(StartScenario(listed.simsId, "notify customer.sent.to.dispensary\n"
                                           "expect-log Event fired: customer.arrived.dispensary waypoint timeout=30\n"
                                           "expect-log Event fired: scenario.ended timeout=10\n"
                                           "expect-log Score saved timeout=30\n"),
              0)
        << velmora.output;
    const auto scores = StoredScores();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].score, 5);
}

// Shown into the consultation room, the customer walks through its closed door, which opens as the
// customer reaches it; arriving ends the scenario with its response's score.
TEST_F(ScenarioJourneyProgramTest, ACharacterOpensTheDoorOnItsWayAndItsArrivalEndsTheScenario) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(CoughAdvice);
    const Listing listed = Listed(CoughAdvice);
    ASSERT_FALSE(listed.simsId.empty());

    EXPECT_EQ(StartScenario(listed.simsId, "notify customer.sent.to.consultation\n"
                                           "expect-open Building/Consultation Room Door timeout=30\n"
                                           "expect-log Event fired: customer.arrived.consultation room waypoint timeout=30\n"
                                           "expect-log Event fired: scenario.ended timeout=10\n"
                                           "expect-log Score saved timeout=30\n"),
              0)
        << velmora.output;
    const auto scores = StoredScores();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].score, 8);
}

// The learner talks to the customer: the question is answered in the customer's speech bubble, the
// advice is offered only once the symptoms were asked about, on its own tab, and saying it is
// answered by the response that scores and ends the visit.
TEST_F(ScenarioJourneyProgramTest, TheLearnerAsksThenAdvisesThroughTheDialogueMenuAndIsScored) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(CoughAdvice);
    const Listing listed = Listed(CoughAdvice);
    ASSERT_FALSE(listed.simsId.empty());

    EXPECT_EQ(StartScenario(listed.simsId, "talk customer\n"
                                           "wait-menu PharmacyDialogMenu\n"
                                           "choose \"How long have you had the cough, and is it dry?\"\n"
                                           "expect-log Event fired: customer.symptoms.dry\n"
                                           "expect-speech customer \"About three days. It's dry and "
                                           "tickly, worse at night.\"\n"
                                           "wait-silent customer\n"
                                           "click \"Tab Advice\"\n"
                                           "choose advice\n"
                                           "expect-log Event fired: customer.advice.given\n"
                                           "expect-log Event fired: scenario.ended timeout=10\n"
                                           "expect-log Score saved timeout=30\n"),
              0)
        << velmora.output;
    const auto scores = StoredScores();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].score, 10);
    const auto logs = StoredSessionLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_THAT(logs[0], HasSubstr("talked to"));
    EXPECT_THAT(logs[0], HasSubstr("selected dialog option"));
}

// The customer the learner talks to turns to them, looks them in the eyes and blinks now and then.
TEST_F(ScenarioJourneyProgramTest, TheCharacterTalkedToFacesTheLearnerAndBlinks) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(CoughAdvice);
    const Listing listed = Listed(CoughAdvice);
    ASSERT_FALSE(listed.simsId.empty());

    EXPECT_EQ(StartScenario(listed.simsId, "talk customer\n"
                                           "expect-facing customer timeout=5\n"
                                           "expect-blink customer timeout=6\n"
                                           "wait 0.3\n"
                                           "expect-blink customer timeout=6\n"),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Script: customer faces the player."));
    EXPECT_THAT(velmora.output, HasSubstr("Script: customer blinked."));
}

// A customer whose answer speaks two recorded lines: the voice clips are made by the local speech
// backend and shipped in the package's "Audio" folder. The learner, a pharmacist, is offered only the
// question their role allows until the answer makes the follow-up possible; the answer speaks both
// lines with their clips, cheers the customer up and scores, the question is then shown as said,
// and the follow-up ends the visit with the score on the card and on the service.
TEST_F(ScenarioJourneyProgramTest, TheLearnersQuestionIsAnsweredInTwoVoicedLinesThatMoveTheMoodAndScore) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    RememberGuest(velmora.dataFolder, {{"playerDefaultRole", "4"}}); // a pharmacist
    const std::string name = "Voiced Visit_en_au";
    const fs::path folder = velmora.folder / "voiced" / name;
    fs::create_directories(folder / "Audio");
    const std::vector<std::pair<std::string, std::string>> lines{
        {"customer_days", "About three days now."}, {"customer_nights", "It keeps me awake at night."}};
    std::string spoken;
    for (const auto& [clip, text] : lines) {
        Engine::SpeechRequest request;
        request.text = text;
        request.languageCode = "en-AU";
        request.gender = Engine::SpeechRequest::Gender::Female;
        const auto voice = Engine::LocalSpeechSynthesizer::SynthesizeNow(request);
        ASSERT_EQ(voice.error, "");
        std::ofstream(folder / "Audio" / (clip + ".mp3"), std::ios::binary) << voice.mp3;
        spoken += "<line isChanged=\"False\"><text>" + text + "</text><clip>" + clip + ".mp3</clip></line>";
    }
    std::string xml = ReadText(Samples / CoughAdvice / "scenario.xml");
    xml = std::regex_replace(xml, std::regex("<name>Cough Advice</name>"), "<name>Voiced Visit</name>");
    xml = std::regex_replace(xml, std::regex("<max_score>10</max_score>"), "<max_score>4</max_score>");
    xml = std::regex_replace(xml, std::regex("<actions>[\\s\\S]*</NPCs>"), R"(<actions>
    <interact_response explicit="customer.sleep"><response id="ended"><event>end_scenario</event></response>
    </interact_response></actions>
  <NPCs><NPC id="customer" name="Jess Arden" class="Customer" avatar="WomanCasual">
    <spawn atLoad="true">Counter</spawn>
    <dialog>
      <option id="symptoms"><class>Questions</class><roles><pharmacist/></roles><dependencies/>
        <text>How long have you had the cough?</text>
        <response id="told"><dependencies/><score modifier="4">Asked how long the cough has lasted</score>
          <mood npcid="customer" anger="0" happiness="0.5"/>
          <speech npcid="customer" delay="0">)" + spoken + R"(</speech></response></option>
      <option id="prescribe"><class>Questions</class><roles><doctor/></roles><dependencies/>
        <text>I will write you a prescription.</text></option>
      <option id="sleep"><class>Questions</class><roles><pharmacist/></roles>
        <dependencies>customer.symptoms</dependencies><text>Is it keeping you awake?</text></option>
    </dialog></NPC></NPCs>)");
    std::ofstream(folder / "scenario.xml", std::ios::trunc) << xml;
    ASSERT_TRUE(Engine::Zip::CreateFromDirectory(folder, catalogue / (name + ".zip"), true));
    const Listing listed = Listed(name);
    ASSERT_FALSE(listed.simsId.empty());

    EXPECT_EQ(StartScenario(listed.simsId, "talk customer\n"
                                           "wait-menu PharmacyDialogMenu\n"
                                           "expect-options symptoms\n"
                                           "choose symptoms\n"
                                           "expect-speech customer About three days now.\n"
                                           "expect-voice customer customer_days\n"
                                           "expect-speech customer It keeps me awake at night.\n"
                                           "expect-voice customer customer_nights\n"
                                           "expect-mood customer 0 0.5\n"
                                           "wait-silent customer\n"
                                           "expect-options symptoms*, sleep\n"
                                           "choose sleep\n"
                                           "expect-log Event fired: scenario.ended timeout=10\n"
                                           "wait-menu Velmora.PharmacyScoreCardMenu timeout=30\n"
                                           "expect-text \"Game System/Main Menu/Score Card Canvas/Panel/"
                                           "Summary/Points\" 4 / 4\n"
                                           "expect-log Score saved timeout=30\n"),
              0)
        << velmora.output;
    // Each line shows as long as its clip plays and then its reading time.
    const std::regex voiced(R"(customer speaks with the voice clip (\w+) \(([0-9.]+) s\) while the line shows for ([0-9.]+) s)");
    int voicedLines = 0;
    for (auto it = std::sregex_iterator(velmora.output.begin(), velmora.output.end(), voiced);
         it != std::sregex_iterator(); ++it, ++voicedLines) {
        const float clipLength = std::stof((*it)[2]);
        EXPECT_GT(clipLength, 0.5f) << (*it)[1];
        EXPECT_GT(std::stof((*it)[3]), clipLength) << (*it)[1];
    }
    EXPECT_EQ(voicedLines, 2) << velmora.output;
    const auto scores = StoredScores();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].score, 4);
}

// The learner looks at the packet on the counter, examines it and takes it, then finds it in the
// inventory by typing part of its name into the search field; both acts reach the session log.
TEST_F(ScenarioJourneyProgramTest, TheLearnerExaminesAndTakesAnObjectAndFindsItInTheInventory) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(CoughAdvice);
    const Listing listed = Listed(CoughAdvice);
    ASSERT_FALSE(listed.simsId.empty());

    const std::string grid = "\"Game System/Main Menu/Inventory Menu/Inventory Canvas/Panel/Grid";
    EXPECT_EQ(StartScenario(listed.simsId, "look paracetamol\n"
                                           "use examine\n"
                                           "wait-event player.paracetamol.examine\n"
                                           "use take\n"
                                           "wait-event player.paracetamol.take\n"
                                           "open-inventory\n"
                                           "wait-menu InventoryMenu\n"
                                           "type \"Game System/Main Menu/Inventory Menu/Inventory Canvas/Panel/Search\" PARA\n"
                                           "expect-text " + grid + "/Item Button/ButtonText\" paracetamol\n"
                                           "type \"Game System/Main Menu/Inventory Menu/Inventory Canvas/Panel/Search\" x\n"
                                           "expect-active \"Game System/Main Menu/Inventory Menu/Inventory Canvas/Panel/Message\"\n"
                                           "click \"Game System/Main Menu/Inventory Menu/Inventory Canvas/Panel/Close\"\n"
                                           "notify customer.advice.given\n"
                                           "expect-log Event fired: scenario.ended timeout=10\n"
                                           "expect-log Score saved timeout=30\n"),
              0)
        << velmora.output;
    const auto logs = StoredSessionLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_THAT(logs[0], HasSubstr("examined"));
    EXPECT_THAT(logs[0], HasSubstr("took"));
    EXPECT_THAT(logs[0], HasSubstr("paracetamol"));
}

// The learner sits down at the nurses' station through the chair's verb and stands up when called
// to the sink, then lies in bed 2 and gets up when called again; the visitor spawned on the chair by
// bed 1 sits there until asked to leave, then stands up and walks out, which ends the visit. Every
// posture reaches the session log. Seated, the learner's view turns no more than 60 degrees from where the body faces and the body
// stays put; lying, it also looks up at least 30 degrees; standing, the body turns with the view.
TEST_F(ScenarioJourneyProgramTest, TheLearnerSitsAndStandsAndASeatedVisitorStandsUpToLeave) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(WardSeating, {}, Fixtures);
    const Listing listed = Listed(WardSeating);
    ASSERT_FALSE(listed.simsId.empty());

    EXPECT_EQ(StartScenario(listed.simsId, "look Nurses Station Chair\n"
                                           "use sit\n"
                                           "wait-event player.nurses station chair.sit\n"
                                           "wait 3\n"
                                           "turn-view 2000 0\n"
                                           "turn-view 0 -4000\n"
                                           "notify nurse.called.to.sink\n"
                                           "expect-log PlayerSitter::CheckMovement::Cancelled Sit\n"
                                           "wait 10\n"
                                           "turn-view 300 0\n"
                                           "notify nurse.called.to.bed\n"
                                           "wait 6\n"
                                           "look Bed 2\n"
                                           "use lie\n"
                                           "wait-event player.bed 2.lie\n"
                                           "wait 3\n"
                                           "turn-view 0 -4000\n"
                                           "notify nurse.called.to.sink\n"
                                           "expect-log PlayerSitter::CheckMovement::Cancelled Sit\n"
                                           "notify visitor.asked.to.leave\n"
                                           "expect-log to stand up before walking to\n"
                                           "expect-log Event fired: visitor.arrived.door waypoint timeout=60\n"
                                           "expect-log Event fired: scenario.ended timeout=10\n"
                                           "expect-log Score saved timeout=30\n"),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Walker::Waiting for "));
    const auto scores = StoredScores();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].score, 10);
    const auto logs = StoredSessionLogs();
    ASSERT_EQ(logs.size(), 1u);
    const auto sat = logs[0].find("sat in chair");
    ASSERT_NE(sat, std::string::npos) << logs[0];
    const auto stood = logs[0].find("stood up", sat);
    ASSERT_NE(stood, std::string::npos) << logs[0];
    const auto lay = logs[0].find("lay in bed", stood);
    ASSERT_NE(lay, std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find("stood up", lay), std::string::npos) << logs[0];
    EXPECT_THAT(logs[0], HasSubstr("Nurses Station Chair Seat"));
    EXPECT_THAT(logs[0], HasSubstr("Bed 2 Lying Point"));

    const std::string looked = "Script: turned the view by ";
    const auto seated = velmora.output.find(looked + "2000, 0 pixels; the avatar faces ");
    ASSERT_NE(seated, std::string::npos) << velmora.output;
    const std::string seatedLine = velmora.output.substr(seated, velmora.output.find('\n', seated) - seated);
    EXPECT_THAT(seatedLine, HasSubstr("the view looks 60.0 degrees right of it and 0.0 degrees up."));
    const std::string bodyFacing = seatedLine.substr(0, seatedLine.find(", the view"));
    EXPECT_THAT(velmora.output,
                HasSubstr(looked + "0, -4000 pixels;" + bodyFacing.substr(bodyFacing.find(" the avatar")) +
                          ", the view looks 60.0 degrees right of it and -60.0 degrees up."));
    const auto standing = velmora.output.find(looked + "300, 0 pixels; the avatar faces ");
    ASSERT_NE(standing, std::string::npos);
    const std::string standingLine =
        velmora.output.substr(standing, velmora.output.find('\n', standing) - standing);
    EXPECT_THAT(standingLine, HasSubstr("the view looks 0.0 degrees right of it and -60.0 degrees up."));
    EXPECT_THAT(standingLine, Not(HasSubstr(bodyFacing.substr(bodyFacing.find(" the avatar")))));
    const auto lying = velmora.output.rfind(looked + "0, -4000 pixels;");
    ASSERT_NE(lying, seated);
    EXPECT_THAT(velmora.output.substr(lying, velmora.output.find('\n', lying) - lying),
                HasSubstr(" and 30.0 degrees up."));
}

// The learner looks around with the mouse: the view tips up and down no further than 60 degrees
// however far the mouse goes, and turning it sideways turns the avatar with it. The learner carries
// the fists and the thermometer every scenario starts with.
TEST_F(ScenarioJourneyProgramTest, TheLearnerLooksAroundWithinTheViewsLimitsAndCarriesTheStartingInstruments) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(CoughAdvice);
    const Listing listed = Listed(CoughAdvice);
    ASSERT_FALSE(listed.simsId.empty());

    const std::string panel = "\"Game System/Main Menu/Inventory Menu/Inventory Canvas/Panel";
    EXPECT_EQ(StartScenario(listed.simsId, "turn-view 0 2000\n"
                                           "turn-view 0 -4000\n"
                                           "turn-view 300 0\n"
                                           "open-inventory\n"
                                           "wait-menu InventoryMenu\n"
                                           "expect-text " + panel + "/Grid/Item Button/ButtonText\" fists\n"
                                           "type " + panel + "/Search\" therm\n"
                                           "expect-text " + panel + "/Grid/Item Button/ButtonText\" thermometer\n"),
              0)
        << velmora.output;
    const std::string looked = "Script: turned the view by ";
    EXPECT_THAT(velmora.output, HasSubstr(looked + "0, 2000 pixels; the avatar faces 180.0 degrees, the view looks "
                                                   "0.0 degrees right of it and 60.0 degrees up."));
    EXPECT_THAT(velmora.output, HasSubstr(looked + "0, -4000 pixels; the avatar faces 180.0 degrees, the view "
                                                   "looks 0.0 degrees right of it and -60.0 degrees up."));
    // Sideways, the avatar turns with the view, which keeps looking straight ahead of it.
    const auto sideways = velmora.output.find(looked + "300, 0 pixels; the avatar faces ");
    ASSERT_NE(sideways, std::string::npos);
    EXPECT_THAT(velmora.output.substr(sideways, 160), Not(HasSubstr("faces 180.0 degrees")));
    EXPECT_THAT(velmora.output.substr(sideways, 160),
                HasSubstr("the view looks 0.0 degrees right of it and -60.0 degrees up."));
}

// Loading the pharmacy scenario puts the downloaded catalogue on the shop's shelves; the learner opens
// a shelf behind the counter, finds a cream on it by name and takes it, then finds it among what they
// carry and examines it.
TEST_F(ScenarioJourneyProgramTest, TheShelvesFillFromTheDownloadedCatalogueAndTheLearnerTakesABoxFromOne) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(Pharmacy);
    const Listing listed = Listed(Pharmacy);
    ASSERT_FALSE(listed.simsId.empty());

    const std::string panel = "\"Game System/Main Menu/Inventory Menu/Inventory Canvas/Panel/";
    const std::string cream = "Hydrocortisone 1% cream [30g]";
    const std::string shownAndClicked = "expect-text " + panel + "Grid/Item Button/ButtonText\" \"" + cream + "\"\n" +
                                        "click " + panel + "Grid/Item Button\"\n";
    // The catalogue may finish loading before the scenario reports its load or after it. The search
    // field keeps its text: typed on the shelf, it still narrows the carried objects.
    const std::string script = "expect-log Completed task Loading products timeout=120\n"
                               "look Shelf_8\n"
                               "use open\n"
                               "wait-menu InventoryMenu\n"
                               "type " + panel + "Search\" hydrocortisone\n" + shownAndClicked +
                               "use take\n"
                               "wait-event player." + cream + ".take\n"
                               "open-inventory\n"
                               "wait-menu InventoryMenu\n" + shownAndClicked +
                               "use examine\n"
                               "wait-event player." + cream + ".examine\n";
    EXPECT_EQ(velmora.RunScript(script, "--server '" + ServiceUrl() + "' --link 'calyra://?scenarioID=" +
                                            listed.simsId + "'"),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Sending request to " + ServiceUrl() + "api/products/database/au"))
        << "the catalogue came from the service";
    EXPECT_THAT(velmora.output, Not(HasSubstr("Cannot load this shelf")));
    EXPECT_THAT(velmora.output, HasSubstr("Script: used \"examine\" on \"" + cream + "\""));
}

// The learner walks round the counter, takes the prescribed box from its shelf and gives it to the
// customer; handed her medicine she leaves, and the scenario's end assesses what she received against
// her provision rules: the prescribed amoxicillin earns its rule's points and, handed over rather than
// administered, the dose band's penalty; another antibacterial earns only the penalty of the rule for
// the group.
TEST_F(ScenarioJourneyProgramTest, TheLearnerGivesABoxFromItsShelfAndTheEndAssessesItAgainstThePatientsRules) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(Pharmacy);
    const Listing listed = Listed(Pharmacy);
    ASSERT_FALSE(listed.simsId.empty());

    const struct {
        const char* search;
        const char* box;
        std::vector<std::string> scoreEvents;
        int score;
    } cases[] = {
        {"amoxicillin 500",
         "Amoxicillin 500mg capsules [20]",
         {"-5: Incorrect dose administered.; Administered dose: Amoxicillin 500mg capsules [20]->Jess Arden",
          "10: Amoxicillin supplied as prescribed.; Gave Amoxicillin 500mg capsules [20]->Jess Arden"},
         5},
        {"clavulanic",
         "Amoxicillin and clavulanic acid tablets [10]",
         {"-5: Another antibacterial was given in place of the one prescribed.; Gave Amoxicillin and clavulanic "
          "acid tablets [10]->Jess Arden"},
         -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const std::string box = c.box;
        const std::size_t scoresBefore = StoredScores().size();
        const std::string& first = c.scoreEvents.front();
        EXPECT_EQ(PlayWithABoxFromShelf5(listed.simsId, c.search, box,
                                         "give \"" + box + "\" customer\n"
                                         "wait-event customer.product_given\n"
                                         "expect-speech customer Thanks.\n",
                                         first.substr(first.find("; ") + 2)),
                  0)
            << velmora.output;
        ExpectScoredOnce(scoresBefore, c.score, c.scoreEvents);
        EXPECT_THAT(velmora.output, Not(HasSubstr("[error]"))) << "every object of the pharmacy has its name";
    }
}

// The learner takes the prescribed capsules from their shelf and administers one to the customer by
// mouth on the dose administration screen: her dose band answers, she leaves, and the end scores the
// dose against the band as well as the rule's own points.
TEST_F(ScenarioJourneyProgramTest, TheLearnerAdministersOneCapsuleByMouthAndTheEndScoresTheDoseBand) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(Pharmacy);
    const Listing listed = Listed(Pharmacy);
    ASSERT_FALSE(listed.simsId.empty());

    const std::string box = "Amoxicillin 500mg capsules [20]";
    const std::string dose = "\"Game System/Main Menu/Dose Administration Menu/Dose Administration Canvas/Panel/";
    const std::size_t scoresBefore = StoredScores().size();
    EXPECT_EQ(PlayWithABoxFromShelf5(listed.simsId, "amoxicillin 500", box,
                                     "administer \"" + box + "\" customer\n"
                                     "wait-menu DoseAdministrationMenu\n"
                                     "expect-text " + dose + "Form\" capsule\n"
                                     "pick " + dose + "Route\" Oral\n"
                                     "type " + dose + "Dose\" 1\n"
                                     "click " + dose + "Administer\"\n"
                                     "expect-log Administering " + box + " to Jess Arden 1//0\n"
                                     "wait-event customer.product_administered\n"
                                     "expect-speech customer Thanks. I'll take the next one at lunchtime.\n",
                                     "Administered dose: " + box + "->Jess Arden"),
              0)
        << velmora.output;
    ExpectScoredOnce(scoresBefore, 13,
                     {"3: One capsule given by mouth.; Administered dose: " + box + "->Jess Arden",
                      "10: Amoxicillin supplied as prescribed.; Gave " + box + "->Jess Arden"});
}

// The customer hands over her prescription in the dialogue and the viewer shows it; at the dispensing
// computer the learner finds the prescribed box, writes the directions and orders it, the robot
// brings it to the counter, and the learner gives it to her: the scenario's end scores the supply,
// the directions label and, handed over rather than administered, the dose band's penalty.
TEST_F(ScenarioJourneyProgramTest, TheLearnerReadsThePrescriptionAndDispensesItThroughTheComputerAndRobot) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(Pharmacy);
    const Listing listed = Listed(Pharmacy);
    ASSERT_FALSE(listed.simsId.empty());

    const std::string box = "Amoxicillin 500mg capsules [20]";
    const std::string document = "\"Game System/Main Menu/Prescription Menu/Prescription Canvas/Panel/Documents/au/";
    const std::string screen =
        "\"Game System/Main Menu/Dispensing Computer Menu/Dispensing Computer Canvas/Panel/";
    const std::string label = screen + "Directions/Directions Label Form/";
    EXPECT_EQ(velmora.RunScript(
                  "expect-log Completed task Loading products timeout=120\n"
                  "expect-log Event fired: scenario.loaded timeout=60\n"
                  "look Jess Arden\n"
                  "use talk\n"
                  "wait-menu PharmacyDialogMenu\n"
                  "choose \"Do you have a prescription for me?\"\n"
                  "wait-menu PrescriptionMenu timeout=10\n"
                  "expect-text " + document + "ProductName\" " + box + "\n"
                  "expect-text " + document + "UsageInstructions\" Take one capsule three times a day for 5 days\n"
                  "expect-text " + document + "PBS\" X\n"
                  "click \"Game System/Main Menu/Prescription Menu/Prescription Canvas/Panel/Close\"\n"
                  "wait-menu PharmacyDialogMenu\n"
                  "click \"Game System/Main Menu/Dialog Menu/Dialog Canvas/Panel/TabGroupLayout/CloseButton\"\n"
                  "tap-floor 1.5 0 3.4 timeout=20\n"
                  "look Dispensing Computer\n"
                  "use use computer\n"
                  "wait-menu DispensingComputerMenu\n"
                  "expect-text " + screen + "Patient/Patient name/Patient Name\" Arden, Jess\n"
                  "type " + screen + "Search/Product Search/Search\" amoxicillin 500\n"
                  "click " + screen + "Search/Product Search/Results/Columns/Column/Product Search Result au-0501\"\n"
                  "pick " + label + "Frequency\" THREE times a day\n"
                  "type " + label + "Duration\" 5\n"
                  "expect-text " + label + "Label Text\" Take ONE capsule THREE times a day for 5 days\n"
                  "click " + screen + "Fetch And Label\"\n"
                  "expect-speech \"dispensing robot\" Delivered! timeout=120\n"
                  "tap-floor 0.2 0 2.2 timeout=20\n"
                  "look " + box + "\n"
                  "use take\n"
                  "wait-event player." + box + ".take\n"
                  "give \"" + box + "\" customer\n"
                  "wait-event customer.product_given\n"
                  "expect-log Event fired: scenario.ended timeout=10\n"
                  "wait-menu PharmacyScoreCardMenu timeout=10\n"
                  "expect-text \"Game System/Main Menu/Score Card Canvas/Panel/Summary/Points\" 10 / 40\n"
                  "expect-log Score saved timeout=30\n",
                  "--server '" + ServiceUrl() + "' --link 'calyra://?scenarioID=" + listed.simsId + "'"),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Event fired: player.use computer"));
    ExpectScoredOnce(0, 10,
                     {"10: Amoxicillin supplied as prescribed.; Gave " + box + "->Jess Arden",
                      "5: Directions match the prescription.; Labelled: " + box + "->Jess Arden",
                      "-5: Incorrect dose administered.; Administered dose: " + box + "->Jess Arden",
                      "used dispensing computer"});
}

// The learner browses from the main menu: a search that matches nothing shows the notice, one that
// matches narrows the list to its row, whose button downloads and starts the scenario. A local copy
// of another scenario is not listed while the source is "Online".
TEST_F(ScenarioJourneyProgramTest, TheBrowserFiltersTheCatalogueAndStartsAnEntry) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(CoughAdvice);
    const fs::path local = velmora.dataFolder / "Velmora" / "LocalScenarios" / "Sample Pharmacy_fr_au";
    fs::create_directories(local);
    fs::copy(Samples / "Sample Pharmacy_fr_au", local, fs::copy_options::recursive);

    const std::string browser = "Game System/Main Menu/Scenario Browser Canvas/Panel/";
    const std::string row =
        browser + "Scenarios/Viewport/Content/Scenario Item/HeaderLine/LoadScenarioButton";
    const auto startFirstMatch = [&](const std::string& search) {
        return velmora.RunScript(
            std::string("wait-menu Calyra.MainMenu timeout=60\n") +
                "click Game System/Main Menu/Main Menu Canvas/Panel/Buttons/Scenarios\n" +
                "wait-menu Velmora.LoadScenarioMenu\n" + "type \"" + browser + "Search\" " + search +
                "\nwait 1\nexpect-active " + row + "\n" + "click " + row + "\n" +
                "expect-log Event fired: scenario.loaded timeout=120\n",
            "--server '" + ServiceUrl() + "'");
    };
    EXPECT_EQ(velmora.RunScript("wait-menu Calyra.MainMenu timeout=60\n"
                                "click Game System/Main Menu/Main Menu Canvas/Panel/Buttons/Scenarios\n"
                                "wait-menu Velmora.LoadScenarioMenu\n"
                                "type \"" +
                                    browser +
                                    "Search\" Sample\nwait 1\n"
                                    "expect-active " +
                                    browser + "Scenarios/Viewport/Content/No Scenarios Found\n",
                                "--server '" + ServiceUrl() + "'"),
              0)
        << velmora.output;
    EXPECT_EQ(startFirstMatch("Cough"), 0) << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Saving scenario to "));
    EXPECT_TRUE(fs::is_regular_file(Downloaded(CoughAdvice) / "scenario.xml"));
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The advice ends the visit and the score card offers the follow-up scenario; continuing unloads the
// first and starts the next, in the scene already loaded or in its own.
TEST_F(ScenarioJourneyProgramTest, ContinuingFromTheScoreCardStartsTheFollowUpInTheSameOrAnotherScene) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    const struct {
        const char* followUpScene;
        const char* version; // newer, so that the device fetches the moved scenario
        std::size_t sceneLoads;
    } cases[] = {{"Pharmacy", "3.5", 1}, {"Ward", "5", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.followUpScene);
        Offer(Pharmacy, {{"scene", c.followUpScene}, {"version", c.version}});
        const Listing followUp = Listed(Pharmacy);
        ASSERT_FALSE(followUp.simsId.empty());
        Offer(CoughAdvice, {{"loadScenarioID", followUp.simsId}});
        const Listing first = Listed(CoughAdvice);
        ASSERT_FALSE(first.simsId.empty());

        EXPECT_EQ(StartScenario(first.simsId,
                                "notify customer.advice.given\n"
                                "wait-menu Velmora.PharmacyScoreCardMenu timeout=10\n"
                                "click Game System/Main Menu/Score Card Canvas/Panel/Buttons/Continue\n"
                                "expect-log Event fired: scenario.loaded timeout=120\n"),
                  0)
            << velmora.output;
        EXPECT_THAT(velmora.output, HasSubstr(std::string("Scenario::LoadScenario:: Loading scene... [") +
                                              c.followUpScene + "]"));
        EXPECT_EQ(Count(velmora.output, "Added Task Load scene"), c.sceneLoads) << velmora.output;
    }
}


// The learner takes the packet from the counter and hands it to the customer: the packet is chosen
// from the inventory with "give to", the customer looked at and tapped. She refuses it, the
// ".given" event fires, and its response takes 5 points off the score the advice gives.
TEST_F(ScenarioJourneyProgramTest, TheLearnerGivesATakenObjectToACharacterAndTheScenarioReacts) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(CoughAdvice);
    const Listing listed = Listed(CoughAdvice);
    ASSERT_FALSE(listed.simsId.empty());

    EXPECT_EQ(StartScenario(listed.simsId, "look paracetamol\n"
                                           "use take\n"
                                           "wait-event player.paracetamol.take\n"
                                           "give paracetamol customer\n"
                                           "wait-event player.paracetamol.given\n"
                                           "expect-speech customer \"I don't want that...\"\n"
                                           "notify customer.advice.given\n"
                                           "expect-log Event fired: scenario.ended timeout=10\n"
                                           "expect-log Score saved timeout=30\n"),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Event fired: player.paracetamol.give to"));
    const auto scores = StoredScores();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].score, 5);
    const auto logs = StoredSessionLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_THAT(logs[0], HasSubstr("gave paracetamol to"));
}

// Behind the counter the learner taps the floor by the dispensary bench and walks there on the
// navigation mesh, then taps the floor at the counter and walks back to it.
TEST_F(ScenarioJourneyProgramTest, TheLearnerTapsTheFloorAndWalksToTheCounter) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(CoughAdvice);
    const Listing listed = Listed(CoughAdvice);
    ASSERT_FALSE(listed.simsId.empty());

    EXPECT_EQ(StartScenario(listed.simsId, "tap-floor \"Dispensary Waypoint\" timeout=20\n"
                                           "tap-floor 1 0 1.7 timeout=20\n"),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Script: walked to (0.0, 0.0, 3.5)"));
    EXPECT_THAT(velmora.output, HasSubstr("Script: walked to (1.0, 0.0, 1.7)"));
}

// From the overhead view of the waypoint menu the learner taps the waiting area, seven metres off
// across the counter and beyond the first-person view's reach, and walks there round the counter.
TEST_F(ScenarioJourneyProgramTest, FromTheWaypointMenusOverheadViewTheLearnerTapsAFarFloorAndWalksThere) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(CoughAdvice);
    const Listing listed = Listed(CoughAdvice);
    ASSERT_FALSE(listed.simsId.empty());

    EXPECT_EQ(StartScenario(listed.simsId, "open-waypoint-menu\n"
                                           "tap-floor 3.3 0 -4.4 timeout=40\n"),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Script: opened the waypoint menu."));
    EXPECT_THAT(velmora.output, HasSubstr("Script: walked to (3.3, 0.0, -4.4)"));
}

// A scripted walk takes the learner to the dispensary's waypoint and back to the counter's; a
// waypoint the scene lacks fails the script.
TEST_F(ScenarioJourneyProgramTest, ScriptedWalksTakeTheLearnerToNamedWaypoints) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(CoughAdvice);
    const Listing listed = Listed(CoughAdvice);
    ASSERT_FALSE(listed.simsId.empty());

    EXPECT_EQ(StartScenario(listed.simsId, "walk-to Dispensary timeout=20\n"
                                           "walk-to Counter timeout=20\n"),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Script: walked to the waypoint Dispensary; the player stands at"));
    EXPECT_THAT(velmora.output, HasSubstr("Script: walked to the waypoint Counter; the player stands at"));
    EXPECT_NE(StartScenario(listed.simsId, "walk-to Roof timeout=5\n"), 0);
    EXPECT_THAT(velmora.output, HasSubstr("the scene has no object \"Roof Waypoint\""));
}

// What a learner cannot do fails the script and says why: giving what is not carried, and tapping
// the counter top, which the walker's hit test finds in front of any floor.
TEST_F(ScenarioJourneyProgramTest, AGiftOfWhatIsNotCarriedAndATapOnTheCounterFailAndSayWhy) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(CoughAdvice);
    const Listing listed = Listed(CoughAdvice);
    ASSERT_FALSE(listed.simsId.empty());
    const struct {
        const char* step;
        const char* failure;
    } cases[] = {
        {"give paracetamol customer", "failed: the player carries no \"paracetamol\""},
        {"tap-floor Counter", "failed: the tap at (0.0, 0.5, 1.0) started no walk: no floor within the walker's "
                              "reach; the ray meets \"Counter\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(StartScenario(listed.simsId, std::string(c.step) + "\n"), 1) << velmora.output;
        EXPECT_THAT(velmora.output, HasSubstr(c.failure));
    }
}

// The learner reads the patient's heart rate on the station monitor, which scores it and ends the
// visit.
const char* const MeasureHeartRate = "look station monitor\n"
                                     "use check heart rate\n"
                                     "look Rosa Lind\n"
                                     "tap\n"
                                     "wait-event player.HeartRate.patient\n"
                                     "expect-log Event fired: scenario.ended timeout=10\n"
                                     "expect-log Score saved timeout=30\n";

// At the nurses' station the learner cleans their hands, then reads the patient's heart rate on the
// monitor: the reading is reported and scored, with nothing taken off for hygiene; without washing,
// the learner's hands touch the patient as the monitor reads her, and the scenario, which enforces
// hand hygiene, takes a point off for the unwashed hands.
TEST_F(ScenarioJourneyProgramTest, HandsWashedOrNotDecideTheHygieneScoreOfAHeartRateCheck) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(HandHygiene);
    const Listing listed = Listed(HandHygiene);
    ASSERT_FALSE(listed.simsId.empty());

    EXPECT_EQ(StartScenario(listed.simsId, std::string("look station sanitiser\n"
                                                       "screenshot /tmp/robot3.png\nuse wash hands\n"
                                                       "wait-event player.station sanitiser.wash hands\n") +
                                               MeasureHeartRate),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, Not(HasSubstr("Your hands were not clean.")));
    auto scores = StoredScores();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].score, 10);

    EXPECT_EQ(StartScenario(listed.simsId, MeasureHeartRate), 0) << velmora.output;
    scores = StoredScores();
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[1].score, 9) << "the reading's 10 less the unwashed hands' 1";
    EXPECT_THAT(StoredSessionLogs(), ::testing::Contains(HasSubstr("Your hands were not clean.")));
}

// In the pharmacy the learner walks to the dispensary's sink and cleans their hands at the hand
// sanitiser on the wall beside it.
TEST_F(ScenarioJourneyProgramTest, TheDispensarysHandSanitiserCleansTheLearnersHands) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    Offer(Pharmacy);
    const Listing listed = Listed(Pharmacy);
    ASSERT_FALSE(listed.simsId.empty());

    EXPECT_EQ(StartScenario(listed.simsId, "wait 1\nturn-view -300 0\nscreenshot /tmp/robot1.png\nturn-view -300 0\nscreenshot /tmp/robot2.png\nwalk-to Sink\n"
                                           "look hand sanitiser\n"
                                           "screenshot /tmp/robot3.png\nuse wash hands\n"
                                           "wait-event player.hand sanitiser.wash hands\n"),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Script: used \"wash hands\" on \"hand sanitiser\"."));
    // The robot beside it talks, but is no character of the scenario to wait for or read.
    EXPECT_THAT(velmora.output, Not(HasSubstr("[error] Tried to load NPC data without knowing where to load it.")));
    EXPECT_THAT(velmora.output, Not(HasSubstr("was never ready")));
}

} // namespace
} // namespace Testing
