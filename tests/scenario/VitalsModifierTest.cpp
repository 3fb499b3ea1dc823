/*
 * Exercises VitalsModifier, which reads a <vital> element, links it to a character by npcid and
 * changes one vital sign when applied. A change with a time moves on as the world is stepped, so
 * tests go from ReadVital to Apply to Step before they look at the patient. The link is tried on
 * reading and again in Apply, which lets an element be read before its character exists.
 */
#include "scenario/VitalsModifier.h"

#include "core/XmlHelper.h"
#include "scenario/PatientFixture.h"

using Engine::LogLevel;
using Velmora::VitalsModifier;

namespace {

class VitalsModifierTest : public Testing::PatientFixture {
protected:
    // The parsed document is stored in the fixture because nodes are mere handles into it; it
    // lives on after the modifier is returned by value.
    VitalsModifier ReadVital(const std::string& xml) {
        documents.push_back(std::make_unique<pugi::xml_document>());
        EXPECT_TRUE(documents.back()->load_string(xml.c_str()));
        VitalsModifier modifier;
        modifier.LoadFromXml(documents.back()->child("vital"));
        return modifier;
    }
};

TEST_F(VitalsModifierTest, ReadsEveryAttributeAndWritesThemBackInOrder) {
    Velmora::InteractiveNPC& patient = Patient("bed1");
    const VitalsModifier read = ReadVital(
        R"(<vital npcid="bed1" vitalSign="4" modifierAmount="100.5" modifierTime="2.5" override="true"/>)");
    EXPECT_EQ(read.npc.Get(), &patient);
    EXPECT_EQ(read.vitalSign, VitalsModifier::HeartRate);
    EXPECT_FLOAT_EQ(read.modifierAmount, 100.5f);
    EXPECT_FLOAT_EQ(read.modifierTime, 2.5f);
    EXPECT_TRUE(read.overrideValues);

    Velmora::Helpers::XmlHelper xml;
    std::string written;
    for (const pugi::xml_attribute attribute : read.ToXml(xml).attributes())
        written += std::string(attribute.name()) + "=" + attribute.value() + " ";
    // The flag was read as "true" and is written as "True". The trailing space comes from the loop
    // above.
    EXPECT_EQ(written, "npcid=bed1 vitalSign=4 modifierAmount=100.5 modifierTime=2.5 override=True ");
}

TEST_F(VitalsModifierTest, AnElementWithoutATimeChangesAtOnceUnlikeOneMadeInCode) {
    Patient("bed1");
    // Made in code, a modifier takes 5 s; read without modifierTime it takes 0 s. A missing
    // vitalSign reads as Temperature.
    EXPECT_FLOAT_EQ(VitalsModifier{}.modifierTime, 5.f);
    const VitalsModifier read = ReadVital(R"(<vital npcid="bed1"/>)");
    EXPECT_FLOAT_EQ(read.modifierTime, 0.f);
    EXPECT_EQ(read.vitalSign, VitalsModifier::Temperature);
    EXPECT_FALSE(read.overrideValues);
}

TEST_F(VitalsModifierTest, ApplyingChangesTheCharactersSign) {
    Velmora::InteractiveNPC& patient = Patient("bed1");
    VitalsModifier oxygen = ReadVital(
        R"(<vital npcid="bed1" vitalSign="5" modifierAmount="0.9" modifierTime="2" override="true"/>)");
    // No modifierTime means 0 s, so this one is complete when Apply returns, before any step.
    VitalsModifier wet = ReadVital(R"(<vital npcid="bed1" vitalSign="13" modifierAmount="1"/>)");

    oxygen.Apply();
    wet.Apply();
    EXPECT_TRUE(patient.vitals->coughIsWet) << "at once";
    Step(1, 1.f);
    // With override the amount is the final value, not a difference. After 1 of the 2 s the sign
    // is at 0.93, which fits an even change from 0.96 to 0.9.
    EXPECT_NEAR(patient.vitals->SpO2, 0.93f, 1e-5f);
    Step(1, 1.f);
    EXPECT_FLOAT_EQ(patient.vitals->SpO2, 0.9f);
}

TEST_F(VitalsModifierTest, AModifierWithoutACharacterIsLoggedWhenReadAndWhenApplied) {
    Velmora::InteractiveNPC& patient = Patient("bed1");
    const struct {
        const char* xml;
        const char* readError;
    } cases[] = {
        {R"(<vital vitalSign="4" modifierAmount="10"/>)",
         "VitalsModifier::LoadFromXml::No npcid in <vital> tag."},
        {R"(<vital npcid="%%npcid%%" vitalSign="4" modifierAmount="10"/>)",
         "VitalsModifier::LoadFromXml::npcid [%%npcid%%] is not in the scene."},
        {R"(<vital npcid="Bed1" vitalSign="4" modifierAmount="10"/>)",
         "VitalsModifier::LoadFromXml::npcid [Bed1] is not in the scene."},
    };
    // The three cases are a missing id, an unreplaced placeholder and an id in the wrong letter
    // case; all fail once on reading and once more in Apply.
    for (const auto& c : cases) {
        // Cleared per case, as the Apply message is the same in all of them and an earlier one
        // would satisfy the check.
        logs.Clear();
        VitalsModifier modifier = ReadVital(c.xml);
        EXPECT_TRUE(logs.Contains(c.readError, LogLevel::Error)) << c.xml;
        modifier.Apply();
        EXPECT_TRUE(
            logs.Contains("VitalsModifier::Apply::No npc set? This shouldn't happen.", LogLevel::Error));
    }
    // Two seconds pass and the heart rate is still 70, so no failed modifier fell back on the one
    // patient present.
    Step(2, 1.f);
    EXPECT_FLOAT_EQ(patient.vitals->heartRate, 70.f);
}

TEST_F(VitalsModifierTest, ACharacterRegisteredAfterTheElementWasReadIsFoundWhenApplied) {
    // Read while nobody is registered as "late": the link stays empty but the id is kept for
    // Apply.
    VitalsModifier late = ReadVital(R"(<vital npcid="late" vitalSign="4" modifierAmount="30"/>)");
    ASSERT_FALSE(late.npc);

    Velmora::InteractiveNPC& patient = Patient("late");
    late.Apply();
    Step(1, 1.f);
    EXPECT_EQ(late.npc.Get(), &patient);
    // Without override the amount is added: 70 + 30 = 100. The new value is also published under a
    // lower-case event name.
    EXPECT_FLOAT_EQ(patient.vitals->heartRate, 100.f);
    EXPECT_FLOAT_EQ(EventValue("late.heartrate"), 100.f);
}

TEST_F(VitalsModifierTest, TheListReaderKeepsDocumentOrder) {
    pugi::xml_document document;
    // No patient "a" or "b" exists here, and both elements still come back: an unresolved id does
    // not drop an entry.
    ASSERT_TRUE(
        document.load_string(R"(<r><vital npcid="a" vitalSign="6"/><vital npcid="b" vitalSign="7"/></r>)"));
    std::vector<pugi::xml_node> nodes;
    for (pugi::xml_node node : document.child("r").children("vital"))
        nodes.push_back(node);

    const auto read = VitalsModifier::LoadFromXml(nodes);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].npcid, "a");
    EXPECT_EQ(read[1].vitalSign, VitalsModifier::Weight);
    // The table is indexed by the enum's value, so its entries must stay in the order of the enum.
    EXPECT_EQ(VitalsModifier::indices[VitalsModifier::CoughIsWet], "Editor/Actor/Vital Signs/CoughIsWet");
}

} // namespace
