#include "world/Conversationalist.h"

#include "scenario/VitalsModifier.h"
#include "world/ScenarioCharacters.h"

namespace {

class CharacterVitalsTest : public Testing::ScenarioCharacters {};

TEST_F(CharacterVitalsTest, ACharacterReadsItsStartingValuesAndKeepsACopyForSaving) {
    WriteScenario(R"(<NPC id="bed2" name="Ana Ross"><startVitals heartRate="110" spo2="0.91" height="160"
        weight="55" temperature="38.5" bpSystolic="100" bpDiastolic="60" respiratoryRate="24"/></NPC>
      <NPC id="bed3" name="Tom Hale"/>)");
    Velmora::Conversationalist* ana = AddCharacter("bed2");
    Velmora::Conversationalist* tom = AddCharacter("bed3");
    WaitForReading();

    EXPECT_FLOAT_EQ(Velmora::Scenario::usedEvents.at("bed2.heartrate"), 110.f);
    EXPECT_FLOAT_EQ(Velmora::Scenario::usedEvents.at("bed2.spo2"), 0.91f);
    ana->vitals->SetHeartRate(140, 0);
    Step();
    EXPECT_FLOAT_EQ(ana->vitals->heartRate, 140.f);
    EXPECT_FLOAT_EQ(ana->startingVitals->heartRate, 110.f)
        << "the starting copy is apart from the live values";
    EXPECT_FLOAT_EQ(ana->startingVitals->respiratoryRate, 24.f);
    EXPECT_EQ(ana->startingVitals->npcid, "bed2");

    EXPECT_FLOAT_EQ(tom->vitals->heartRate, 70.f) << "without starting values the defaults stay";
    EXPECT_FALSE(Velmora::Scenario::usedEvents.contains("bed3.heartrate"));
}

TEST_F(CharacterVitalsTest, AResponsesChangeReachesTheCharactersLiveValues) {
    WriteScenario(R"(<NPC id="bed2" name="Ana Ross"/>)");
    Velmora::Conversationalist* ana = AddCharacter("bed2");
    WaitForReading();

    Velmora::VitalsModifier modifier;
    modifier.npcid = "bed2";
    modifier.vitalSign = Velmora::VitalsModifier::RespiratoryRate;
    modifier.modifierAmount = 6;
    modifier.modifierTime = 0;
    modifier.Apply();
    Step();
    EXPECT_FLOAT_EQ(ana->vitals->respiratoryRate, 20.f);
    EXPECT_FLOAT_EQ(ana->startingVitals->respiratoryRate, 14.f);
}

} // namespace
