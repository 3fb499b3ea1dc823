/*
 * Exercises Response from the outside: XML is read into a response, the response is fired directly
 * or through a scenario event, and the outcome is checked on characters, the scenario, the fader
 * and the log. Effects that take time are checked by stepping the engine by hand between
 * assertions. Two groups share the fixture, one for responses in general and one that adds a
 * waypoint and a player for destinations. Much of the state is static or global, such as the
 * response list, the error count, the fader and the control settings, so tests set what they
 * depend on before firing.
 */
#include "scenario/Response.h"
#include "ui/ScoreCardMenu.h"

#include "core/XmlHelper.h"
#include "engine/core/Transform.h"
#include "scenario/AnimationOverrider.h"
#include "scenario/ResponseFixture.h"
#include "ui/ControlSettingsMenu.h"
#include "ui/Fader.h"
#include "world/PlayerManager.h"

#include <sstream>

using Engine::LogLevel;
using Velmora::Response;
using Velmora::Scenario;

namespace {

class ResponseTest : public Testing::ResponseFixture {};

// Prints without indentation or line breaks, so a whole response can be compared as one string.
// The node from ToXml is a non-owning pugixml handle, which is why `out` stays in scope until
// printing is done.
std::string Written(const Response& response) {
    Velmora::Helpers::XmlHelper out;
    std::ostringstream text;
    response.ToXml(out).print(text, "", pugi::format_raw);
    return text.str();
}

// The input order is deliberately scrambled: spawn comes first and dependencies last, yet writing
// yields the reverse. The two events, apart in the input, come out side by side but keep their
// relative order, since that is the order they are held in.
TEST_F(ResponseTest, ReadsEveryPartAndWritesThemBackInItsOwnOrder) {
    Response& response = Read(R"(<response id="r1">
        <spawn npcid="nurse"/>
        <event>end_scenario</event>
        <mood npcid="nurse" anger="1"/>
        <speech npcid="nurse"><line><text>Hello</text></line></speech>
        <score modifier="-2">Did not greet</score>
        <event>close_dialog</event>
        <fadeOutDelay>0.5</fadeOutDelay>
        <fadeOutTime>1.25</fadeOutTime>
        <music>calm</music>
        <loadScenarioID>3</loadScenarioID>
        <dependencies>a&amp;b</dependencies>
    </response>)");

    EXPECT_EQ(response.id, "r1");
    EXPECT_EQ(response.eventCodes, (std::vector<std::string>{"end_scenario", "close_dialog"}));
    EXPECT_EQ(response.loadScenarioID, 3);
    EXPECT_FLOAT_EQ(response.fadeOutTime, 1.25f);
    EXPECT_EQ(response.score->score, -2);
    ASSERT_EQ(Response::allResponses.size(), 1u);
    // Addresses are compared here and for the dependency below: the global lists must refer to the
    // very objects of this response, not to copies that would miss later changes.
    EXPECT_EQ(Response::allResponses[0].Get(), &response);
    EXPECT_EQ(&response.gameObject(), &scenario->gameObject()) << "without an owner: the managers object";
    ASSERT_EQ(scenario->allDependencies.size(), 1u);
    EXPECT_EQ(&scenario->allDependencies[0], response.dependency.get());

    // Values left out of the input appear with their defaults, such as `delay="0"` on the speech
    // and `override="False"` on the mood. Fade times get two decimals, so 0.5 is written as 0.50,
    // and an image element is written although none was read.
    EXPECT_EQ(Written(response),
              "<response id=\"r1\"><dependencies>a&amp;b</dependencies><loadScenarioID>3</loadScenarioID>"
              "<music>calm</music><fadeOutTime>1.25</fadeOutTime><fadeOutDelay>0.50</fadeOutDelay>"
              "<score modifier=\"-2\">Did not greet</score><image/>"
              "<event>end_scenario</event><event>close_dialog</event>"
              "<speech npcid=\"nurse\" delay=\"0\"><line lookAt=\"\" isChanged=\"False\" duration=\"0\">"
              "<text>Hello</text><clip/></line></speech>"
              "<mood npcid=\"nurse\" anger=\"1\" happiness=\"0\" override=\"False\"/>"
              "<spawn npcid=\"nurse\"/></response>");
}

TEST_F(ResponseTest, MissingValuesReadAsTheirDefaultsAndOnlyAMissingIdIsCounted) {
    // The count is static and survives from earlier reads, so it is zeroed to make the 1 below
    // belong to this read alone.
    Velmora::Helpers::XmlHelper::errorCount = 0;
    Response& response = Read("<response/>");
    EXPECT_EQ(Velmora::Helpers::XmlHelper::errorCount, 1);
    EXPECT_EQ(response.id, "");
    EXPECT_EQ(response.loadScenarioID, 0);
    EXPECT_EQ(response.music, "");
    EXPECT_EQ(response.score->rationale, "");
    EXPECT_TRUE(response.dependency->isSatisfied()) << "an empty condition always holds";
    ASSERT_TRUE(response.imageResponse);
    // The image delay is the one number here whose default is not zero. It is also not written
    // back, as the bare image element below shows.
    EXPECT_FLOAT_EQ(response.imageResponse->delay, 1.f);
    EXPECT_EQ(Written(response), "<response id=\"\"><dependencies/><loadScenarioID>0</loadScenarioID><music/>"
                                 "<fadeOutTime>0.00</fadeOutTime><fadeOutDelay>0.00</fadeOutDelay>"
                                 "<score modifier=\"0\"/><image/></response>");
}

// With an owner passed in, the response becomes a component of that character's object, so it
// shares the object's lifetime. Its log line names the owner as well as the response.
TEST_F(ResponseTest, ACharactersResponsesGoOnItsObject) {
    Testing::JournalCharacter& nurse = Character("nurse", true, true);
    Response& response = Read(R"(<response id="greet"/>)", &nurse);
    EXPECT_EQ(&response.gameObject(), &nurse.gameObject());
    EXPECT_TRUE(logs.Contains("Response::LoadFromXml:: nurse response greet", LogLevel::Info));
}

// A spawn toggles its character, so a repeated effect is easy to see: the hidden nurse is shown by
// the first firing and would be hidden again by a second. The score would likewise reach 4 instead
// of 2.
TEST_F(ResponseTest, FirstTimeEffectsRunOnlyOnTheFirstFiring) {
    Testing::JournalCharacter& nurse = Character("nurse", false, false);
    Response& response = Read(R"(<response id="r">
        <spawn npcid="nurse"/><score modifier="2">Washed hands</score></response>)");
    FireOn("player.sink.use", response);
    // Adding to the score reports `runningScore` as an event of its own. Recording it in the same
    // journal as the spawn actions shows the order too: characters spawn before the score changes.
    JournalEvent("runningScore");

    scenario->NotifyEvents("player.sink.use");
    scenario->NotifyEvents("player.sink.use");

    EXPECT_TRUE(response.used);
    EXPECT_TRUE(nurse.gameObject().activeSelf()) << "the second firing does not toggle the character";
    EXPECT_EQ(journal, (std::vector<std::string>{"spawned nurse", "runningScore"}));
    EXPECT_EQ(scenario->runningScoreTotal, 2);
    ASSERT_EQ(scenario->scoreEvents.size(), 1u);
}

// A score event needs both a rationale and a context, and each case withholds one of them. The
// firing still counts as done, so `used` is set either way.
TEST_F(ResponseTest, NoScoreEventWithoutARationaleOrAContext) {
    struct Case {
        const char* rationale;
        const char* context;
    } cases[] = {{"", "sink use"}, {"Washed hands", ""}};
    for (const auto& c : cases) {
        Response& response =
            Read(std::string("<response><score modifier=\"2\">") + c.rationale + "</score></response>");
        response.Fire(c.context);
        EXPECT_TRUE(response.used);
    }
    EXPECT_EQ(scenario->scoreEvents.size(), 0u);
    // The missing log line shows that the response itself holds back the incomplete event, rather
    // than passing it on for the scenario to reject.
    EXPECT_FALSE(logs.Contains("Scenario::AddScoreEvent::Bad score event data passed through."));
}

TEST_F(ResponseTest, AnEventReportedWhileFiringThatSelectsTheSameResponseIsIgnored) {
    Testing::JournalCharacter& nurse = Character("nurse", true, true);
    Response& response = Read(R"(<response id="loop">
        <spawn npcid="nurse"/><score modifier="1">Asked</score></response>)");
    FireOn("player.nurse.ask", response);
    // The new score reports "runningScore", which would select the response again before it is used.
    FireOn("runningScore", response);

    // The firing hides the nurse, then adds 1 to the score, which reports `runningScore` and
    // selects this same response while it is still running. `used` is not yet set at that point,
    // so it cannot stop the nested firing; a separate guard has to, and it logs the warning
    // counted below.
    scenario->NotifyEvents("player.nurse.ask");

    // One toggle leaves the nurse hidden. Had the nested firing gone through, the second toggle
    // would have shown her again and this would be true.
    EXPECT_FALSE(nurse.gameObject().activeSelf()) << "hidden once, not hidden and shown again";
    EXPECT_TRUE(response.used);
    EXPECT_EQ(LoggedCount("Response::Fire:: Ignored firing response loop", LogLevel::Warning), 1);
}

// The spawn toggles the nurse off while her own object carries the response, so whatever ends the
// scenario must not depend on that object staying active. Both ways to end are covered: the event
// code, which offers no follow-up, and a follow-up id, which ends the scenario without any event
// code.
TEST_F(ResponseTest, TheEndOfTheScenarioRunsOnTheScenarioEvenWhenTheOwnerHidesItself) {
    struct Case {
        const char* codesAndId;
        std::int32_t followUp; // offered on the score card
    } cases[] = {{"<event>end_scenario</event>", 0}, {"<loadScenarioID>3</loadScenarioID>", 3}};
    for (const auto& c : cases) {
        // Both flags outlive a pass of the loop. Without the reset the second case would find the
        // scenario already ended and prove nothing.
        scenario->scenarioEnded = false;
        Velmora::ScoreCardMenu::loadScenarioID = 0;
        Testing::JournalCharacter& nurse = Character("nurse", true, true);
        Response& response =
            Read(std::string("<response><spawn npcid=\"nurse\"/>") + c.codesAndId + "</response>", &nurse);
        response.Fire("nurse leave");
        EXPECT_FALSE(nurse.gameObject().activeSelf());
        EXPECT_TRUE(scenario->scenarioEnded) << c.codesAndId;
        EXPECT_EQ(Velmora::ScoreCardMenu::loadScenarioID, c.followUp) << c.codesAndId;
        // The response is a component of this object, so neither `response` nor `nurse` may be
        // used after this line. The next pass registers a new character under the same id.
        Engine::Object::DestroyImmediate(&nurse.gameObject());
    }
}

// Both codes differ from `end_scenario` only in letter case, so the scenario goes on.
TEST_F(ResponseTest, EventCodesAreComparedExactly) {
    Response& response = Read("<response><event>End_Scenario</event><event>END_SCENARIO</event></response>");
    response.Fire("x");
    EXPECT_FALSE(scenario->scenarioEnded);
}

// `Nurse` differs from the old id only in its capital letter and must keep its name, so matching
// is case-sensitive here.
TEST_F(ResponseTest, RenamingACharacterChangesOnlyExactMatches) {
    Response& response =
        Read(R"(<response><spawn npcid="nurse"/><spawn npcid="Nurse"/><spawn npcid="doctor"/></response>)");
    response.ChangeNpcID("nurse", "sister");
    ASSERT_EQ(response.spawns.size(), 3u);
    EXPECT_EQ(response.spawns[0].npcid, "sister");
    EXPECT_EQ(response.spawns[1].npcid, "Nurse");
    EXPECT_EQ(response.spawns[2].npcid, "doctor");
}

// Speech is written back as it was read; a renamed character must not be lost in it or in moods.
TEST_F(ResponseTest, RenamingACharacterReachesItsSpeechAndMoodToo) {
    Testing::JournalCharacter& nurse = Character("nurse", true, true);
    // The first speech names its character by the placeholder `%%npcid%%`, which has to stand for
    // the owner's id, here nurse, or the rename to sister would pass it by. The capitalised speech
    // and the doctor's mood are there to stay unchanged.
    Response& response = Read(R"(<response><speech npcid="%%npcid%%" delay="0"><line><text>Hello</text></line>
        </speech><speech npcid="Nurse" delay="0"/><mood npcid="nurse" anger="0.5"/><mood npcid="doctor"/>
        </response>)",
                              &nurse);
    response.ChangeNpcID("nurse", "sister");
    Velmora::Helpers::XmlHelper out;
    // The result is read from the written XML instead of the fields, because speech and mood are
    // written from what was read. A rename that changed only fields could be lost on saving.
    const pugi::xml_node written = response.ToXml(out);
    std::vector<std::string> ids;
    for (const char* part : {"speech", "mood"})
        for (pugi::xml_node element : written.children(part))
            ids.push_back(std::string(part) + " " + element.attribute("npcid").value());
    EXPECT_EQ(ids, (std::vector<std::string>{"speech sister", "speech Nurse", "mood sister", "mood doctor"}));
    EXPECT_STREQ(written.child("speech").child("line").child_value("text"), "Hello");
    EXPECT_STREQ(written.child("mood").attribute("anger").value(), "0.5");
}

} // namespace

namespace {

// The fade should run from 0.5 s to 1.5 s after the firing. The checks at 0.4, 0.6, 1.3 and 1.7 s
// lie on either side of those two moments with a few frames to spare, so rounding in the 1/30 s
// steps cannot tip them. Firing twice shows that the fade, unlike spawns and scores, is not
// limited to the first time.
TEST_F(ResponseTest, TheFadeWaitsItsDelayAndStaysBlackForItsTimeOnEveryFiring) {
    auto* fader = Engine::GameObject::Create("Fader")->AddComponent<Velmora::Fader>();
    Velmora::Globals::fader = fader;
    Response& response =
        Read("<response><fadeOutDelay>0.5</fadeOutDelay><fadeOutTime>1</fadeOutTime></response>");
    for (int firing = 0; firing < 2; ++firing) {
        response.Fire("x");
        Step(12, 1.f / 30.f); // 0.4 s
        EXPECT_FALSE(fader->isBlack) << firing;
        Step(6, 1.f / 30.f); // 0.6 s
        EXPECT_TRUE(fader->fadeToBlack) << firing;
        Step(21, 1.f / 30.f); // 1.3 s
        EXPECT_TRUE(fader->fadeToBlack) << firing;
        Step(12, 1.f / 30.f); // 1.7 s
        EXPECT_FALSE(fader->fadeToBlack) << firing;
        // Two more seconds let the fader settle, so the second pass starts from a clear screen
        // with no fade still running.
        Step(60, 1.f / 30.f);
    }
}

} // namespace

namespace {

// Adds a target and a player to the world. Destinations name the target as `Bed` while the object
// is called `Bed Waypoint`, so the suffix is part of the lookup. The player manager sits on the
// managers object but the avatar is an object of its own, and it is the avatar that teleports
// move.
class ResponseDestinationTest : public Testing::ResponseFixture {
protected:
    ResponseDestinationTest() {
        waypoint = Engine::GameObject::Create("Bed Waypoint");
        // Away from the origin, so that a character that has moved can be told from one still at
        // its starting position.
        waypoint->transform().SetPosition({4.f, 0.f, 2.f});
        player = scenario->gameObject().AddComponent<Velmora::PlayerManager>();
        avatar = Engine::GameObject::Create("Player Avatar");
        player->avatar = avatar;
    }

    Engine::GameObject* waypoint = nullptr;
    Velmora::PlayerManager* player = nullptr;
    Engine::GameObject* avatar = nullptr;
};

// A destination of `NoWhere` cuts the firing short: what precedes it has taken effect, while later
// destinations, the score and the event are skipped. `used` also stays false, so the next firing
// is treated as a first one again.
TEST_F(ResponseDestinationTest, NowhereStopsTheFiringAndLeavesItAFirstFiring) {
    Testing::JournalCharacter& nurse = Character("nurse", false, false);
    Character("doctor", true, true);
    Response& response = Read(R"(<response id="wait">
        <spawn npcid="nurse"/>
        <destination npcid="doctor" teleport="True" delay="0">Bed</destination>
        <destination npcid="doctor">NoWhere</destination>
        <destination npcid="ghost">Bed</destination>
        <score modifier="1">Waited</score><event>end_scenario</event></response>)");

    response.Fire("wait");
    EXPECT_FALSE(response.used);
    EXPECT_TRUE(nurse.gameObject().activeSelf());
    EXPECT_EQ(scenario->scoreEvents.size(), 0u);
    EXPECT_FALSE(scenario->scenarioEnded);
    EXPECT_FALSE(Logged("No npc found by id ghost", LogLevel::Info)) << "nothing after nowhere";

    // The second firing runs the spawn list again because the response is still unused. The nurse
    // stays visible only because the spawn remembers on its own that it has fired; another toggle
    // would hide her and could add a journal line.
    response.Fire("wait");
    EXPECT_TRUE(nurse.gameObject().activeSelf()) << "the spawn is tried again but has already fired";
    EXPECT_EQ(journal, (std::vector<std::string>{"spawned nurse"}));
    // Teleports run over several frames even with a delay of 0, so time must pass before the
    // position is checked.
    Step(60, 1.f / 30.f);
    EXPECT_EQ(Velmora::Conversationalist::Find("doctor")->transform().position(),
              Engine::Vector3(4.f, 0.f, 2.f))
        << "a destination before nowhere has started";
}

TEST_F(ResponseDestinationTest, ATeleportRunsOnTheScenarioAndFadesOnlyForThePlayer) {
    auto* fader = Engine::GameObject::Create("Fader")->AddComponent<Velmora::Fader>();
    Velmora::Globals::fader = fader;
    Testing::JournalCharacter& nurse = Character("nurse", true, true);
    Response& response = Read(R"(<response>
        <destination npcid="player" teleport="True" delay="0.5">Bed</destination>
        <destination npcid="nurse" teleport="True" delay="0">Missing</destination></response>)",
                              &nurse);
    response.Fire("go");
    // The player's teleport is still waiting out its 0.5 s delay here. Had it been started on the
    // nurse's object, switching that off could end it; on the scenario it carries on.
    nurse.gameObject().SetActive(false); // the response's own object goes away

    // The steps add up: 21 frames reach 0.7 s, past the delay, so the screen is going black. By 45
    // frames, 1.5 s, the avatar has moved, and by 75 frames, 2.5 s, the fade has been released.
    Step(21, 1.f / 30.f); // 0.7 s
    EXPECT_TRUE(fader->fadeToBlack);
    Step(24, 1.f / 30.f); // 1.5 s
    EXPECT_EQ(avatar->transform().position(), Engine::Vector3(4.f, 0.f, 2.f));
    EXPECT_TRUE(Logged("Response::Teleport::Could not find waypoint 'Missing'", LogLevel::Error));
    EXPECT_EQ(nurse.transform().position(), Engine::Vector3(0.f)) << "a missing target moves nothing";
    Step(30, 1.f / 30.f); // 2.5 s
    EXPECT_FALSE(fader->fadeToBlack);
}

// Under gamer controls the player steers the avatar, so a destination is refused unless it is
// forced; with other controls it is followed either way. Each case must log one of the two
// messages and not the other.
TEST_F(ResponseDestinationTest, ThePlayerWalksUnderGamerControlsOnlyWhenForced) {
    struct Case {
        bool gamerControls;
        const char* forced;
        bool walks;
    } cases[] = {{true, "False", false}, {true, "True", true}, {false, "False", true}};
    for (const auto& c : cases) {
        // The outcome is read from the log, so lines of an earlier case must go or they would
        // satisfy this one.
        logs.Clear();
        Velmora::ControlSettingsMenu::gamerControls = c.gamerControls;
        // The id is capitalised here and lower case in the other player destinations, and both
        // reach the player.
        Response& response = Read(std::string(R"(<response><destination npcid="Player" delay="0" forced=")") +
                                  c.forced + R"(">Bed</destination></response>)");
        response.Fire("go");
        Step(3);
        EXPECT_EQ(Logged("Trying to force the player to move somewhere?", LogLevel::Info), !c.walks)
            << c.forced;
        EXPECT_EQ(Logged("PlayerManager::SetDestination:: Trying to walk to Bed", LogLevel::Info), c.walks)
            << c.forced;
    }

    // The last case left gamer controls off, so the walk would be allowed; the absent avatar is
    // what stops it, with a log line in place of a crash.
    player->avatar = nullptr;
    Read(R"(<response><destination npcid="player">Bed</destination></response>)").Fire("go");
    EXPECT_TRUE(Logged("No playerManager.avatar set?", LogLevel::Info));
}

} // namespace

namespace {

// No character is called ghost, so applying the change logs an error. That makes the log a
// counter: two firings but one error mean that the second firing did not try again.
TEST_F(ResponseTest, VitalSignChangesApplyOnlyOnTheFirstFiringAndFollowARenamedCharacter) {
    Response& response = Read(R"(<response>
        <vital npcid="ghost" vitalSign="4" modifierAmount="100" modifierTime="0" override="True"/></response>)");
    response.Fire("x");
    response.Fire("x");
    EXPECT_EQ(LoggedCount("VitalsModifier::Apply::No npc set?", LogLevel::Error), 1);

    response.ChangeNpcID("ghost", "nurse");
    // Differs in case from the current id nurse, so this rename must find nothing to change.
    response.ChangeNpcID("Nurse", "doctor");
    ASSERT_EQ(response.vitalsModifiers.size(), 1u);
    EXPECT_EQ(response.vitalsModifiers[0].npcid, "nurse");
}

// Animations need a character to act on. Without an owner no component is made and a warning is
// logged, yet the elements must still be written back, or loading and saving such a response would
// lose them.
TEST_F(ResponseTest, AnimationsGoOnTheOwningCharacterAndAreKeptWithoutOne) {
    const char* xml =
        R"(<response id="a"><animations><animation_bool param="sit" value="True" duration="-1"/>)"
        R"(</animations></response>)";
    Testing::JournalCharacter& nurse = Character("nurse", true, true);
    Response& owned = Read(xml, &nurse);
    ASSERT_TRUE(owned.animations);
    EXPECT_EQ(&owned.animations->gameObject(), &nurse.gameObject());
    owned.Fire("x");

    Response& unowned = Read(xml);
    EXPECT_FALSE(unowned.animations);
    EXPECT_TRUE(Logged("has animations but no character to apply them to", LogLevel::Warning));
    for (const Response* response : {&owned, &unowned}) {
        const std::string written = Written(*response);
        EXPECT_NE(written.find(R"(<animation_bool param="sit" value="True" duration="-1"/>)"),
                  std::string::npos)
            << written;
    }
}

} // namespace
