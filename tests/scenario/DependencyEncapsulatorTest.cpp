#include "scenario/BPEncapsulator.h"
#include "scenario/FloatEncapsulator.h"
#include "scenario/IntEncapsulator.h"
#include "scenario/StringEncapsulator.h"

#include "core/XmlHelper.h"
#include "scenario/RunningScenario.h"

#include <sstream>
#include <string>

using Engine::LogLevel;
using Velmora::BPEncapsulator;
using Velmora::FloatEncapsulator;
using Velmora::IntEncapsulator;
using Velmora::StringEncapsulator;
using Velmora::Helpers::XmlHelper;

namespace {

class DependencyEncapsulatorTest : public Testing::RunningScenario {
protected:
    // The element as compact XML text.
    static std::string Text(pugi::xml_node element) {
        std::ostringstream out;
        element.print(out, "", pugi::format_raw);
        return out.str();
    }

    // Writes `record` and reads the element back into `copy`.
    template <class Record> static void RoundTrip(Record& record, Record& copy) {
        XmlHelper out;
        copy.LoadFromXml(record.ToXml(out));
    }

    pugi::xml_node Parse(const std::string& text) {
        EXPECT_TRUE(in.LoadText(text));
        return in.document_element();
    }

    XmlHelper in;
};

TEST_F(DependencyEncapsulatorTest, EachKindWritesItsValueChildrenAndReadsThemBack) {
    XmlHelper out;
    IntEncapsulator pulse;
    pulse.type = "pulse";
    pulse.i = -72;
    FloatEncapsulator temperature;
    temperature.type = "temperature";
    temperature.f = 37.25f;
    StringEncapsulator allergy;
    allergy.type = "allergy";
    allergy.s = "Penicillin & latex";
    BPEncapsulator pressure;
    pressure.type = "bloodPressure";

    EXPECT_EQ(Text(pulse.ToXml(out)), "<pulse><value>-72</value><dependencies/></pulse>");
    EXPECT_EQ(Text(temperature.ToXml(out)),
              "<temperature><value>37.250</value><dependencies/></temperature>");
    EXPECT_EQ(Text(allergy.ToXml(out)),
              "<allergy><value>Penicillin &amp; latex</value><dependencies/></allergy>");
    EXPECT_EQ(
        Text(pressure.ToXml(out)),
        "<bloodPressure><systolic>110</systolic><diastolic>70</diastolic><dependencies/></bloodPressure>");

    IntEncapsulator pulseCopy;
    FloatEncapsulator temperatureCopy;
    StringEncapsulator allergyCopy;
    BPEncapsulator pressureCopy;
    pressure.systolic = 145;
    pressure.diastolic = 95;
    RoundTrip(pulse, pulseCopy);
    RoundTrip(temperature, temperatureCopy);
    RoundTrip(allergy, allergyCopy);
    RoundTrip(pressure, pressureCopy);
    EXPECT_EQ(pulseCopy.type, "pulse");
    EXPECT_EQ(pulseCopy.i, -72);
    EXPECT_EQ(temperatureCopy.f, 37.25f);
    EXPECT_EQ(allergyCopy.s, "Penicillin & latex");
    EXPECT_EQ(pressureCopy.type, "bloodPressure");
    EXPECT_EQ(pressureCopy.systolic, 145);
    EXPECT_EQ(pressureCopy.diastolic, 95);
    EXPECT_EQ(XmlHelper::errorCount, 0);
}

TEST_F(DependencyEncapsulatorTest, TextWithoutValueChildIsTheElementsOwnText) {
    StringEncapsulator history;
    history.LoadFromXml(Parse("<history>Asthma<dependencies>chart.open</dependencies></history>"));
    EXPECT_EQ(history.s, "Asthma");

    XmlHelper out;
    EXPECT_EQ(Text(history.ToXml(out)),
              "<history><value>Asthma</value><dependencies>chart.open</dependencies></history>");
}

TEST_F(DependencyEncapsulatorTest, ShownOnlyWhileItsExpressionHolds) {
    IntEncapsulator weight;
    weight.LoadFromXml(Parse("<weight><value>80</value><dependencies>npc1.anger>2</dependencies></weight>"));
    EXPECT_FALSE(weight.IsVisible());
    scenario->NotifyEvents("npc1.anger", 3.f);
    EXPECT_TRUE(weight.IsVisible());
    scenario->NotifyEvents("npc1.anger", 1.f);
    EXPECT_FALSE(weight.IsVisible());

    // Events already notified count for a value read later.
    StringEncapsulator late;
    late.LoadFromXml(Parse("<note><value>Seen</value><dependencies>npc1.anger=1</dependencies></note>"));
    EXPECT_TRUE(late.IsVisible());

    // An empty or missing condition always holds; the missing one is logged and counted.
    FloatEncapsulator open;
    open.LoadFromXml(Parse("<t><value>1</value><dependencies></dependencies></t>"));
    EXPECT_TRUE(open.IsVisible());
    open.LoadFromXml(Parse("<t><value>1</value></t>"));
    EXPECT_TRUE(open.IsVisible());
    EXPECT_EQ(XmlHelper::errorCount, 1);
}

TEST_F(DependencyEncapsulatorTest, MadeInCodeHiddenUntilWrittenAndReadBack) {
    BPEncapsulator pressure;
    pressure.type = "bp";
    EXPECT_FALSE(pressure.IsVisible());
    EXPECT_TRUE(scenario->allDependencies.empty());

    BPEncapsulator copy;
    RoundTrip(pressure, copy);
    EXPECT_TRUE(copy.IsVisible());
    EXPECT_EQ(scenario->allDependencies.size(), 1u);

    pressure.dependency.reset(); // a record without an expression gets a blank one when written
    XmlHelper out;
    EXPECT_EQ(Text(pressure.ToXml(out)),
              "<bp><systolic>110</systolic><diastolic>70</diastolic><dependencies/></bp>");
    ASSERT_NE(pressure.dependency, nullptr);
    EXPECT_FALSE(pressure.IsVisible());
}

TEST_F(DependencyEncapsulatorTest, MissingValuesAndNodesAreLogged) {
    IntEncapsulator pulse;
    pulse.i = 5;
    pulse.LoadFromXml(pugi::xml_node());
    EXPECT_EQ(pulse.i, 5);
    EXPECT_TRUE(logs.Contains("IntEncapsulator::LoadFromXml::Tried to load a null node!?", LogLevel::Error));
    BPEncapsulator().LoadFromXml(pugi::xml_node());
    EXPECT_TRUE(logs.Contains("BPEncapsulator::LoadFromXml::Tried to load a null node!?", LogLevel::Error));

    BPEncapsulator pressure;
    pressure.LoadFromXml(Parse("<bp><systolic>120</systolic><dependencies/></bp>"));
    EXPECT_EQ(pressure.systolic, 120);
    EXPECT_EQ(pressure.diastolic, 0);
    EXPECT_EQ(XmlHelper::errorCount, 1);
}

TEST_F(DependencyEncapsulatorTest, ListsReadOneRecordPerReadingInOrder) {
    Parse("<chart><pulse><value>60</value><dependencies/></pulse>"
          "<pulse><value>90</value><dependencies>pain.high</dependencies></pulse></chart>");
    const auto readings = XmlHelper::CheckAndSetChildren(in, "chart");
    const auto pulses = IntEncapsulator::LoadFromXml(readings);
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_EQ(pulses[0].i, 60);
    EXPECT_EQ(pulses[1].i, 90);
    EXPECT_TRUE(pulses[0].IsVisible());
    EXPECT_FALSE(pulses[1].IsVisible());
    scenario->NotifyEvents("Pain.High");
    EXPECT_TRUE(pulses[1].IsVisible()); // still registered after the list was moved out

    EXPECT_TRUE(FloatEncapsulator::LoadFromXml(std::nullopt).empty());
    EXPECT_TRUE(logs.Contains("FloatEncapsulator.LoadFromXml::No readings to be found.", LogLevel::Error));
    EXPECT_TRUE(BPEncapsulator::LoadFromXml(std::nullopt).empty());
    EXPECT_TRUE(logs.Contains("BPEncapsulator.LoadFromXml::No readings to be found.", LogLevel::Error));
}

} // namespace
