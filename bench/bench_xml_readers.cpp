// Loading and reading a scenario-sized document through the typed readers.
#include "core/XmlHelper.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Velmora::Helpers::XmlHelper;

// A scenario-like text of about `bytes` bytes: characters with dialogue options and responses.
std::string ScenarioText(std::size_t bytes) {
    std::string text =
        "<scenario><meta><name>Ward round</name><language>en</language><timeLimit>900</timeLimit>"
        "</meta><NPCs>";
    for (int npc = 0; text.size() < bytes; ++npc) {
        const std::string id = "npc" + std::to_string(npc);
        text += "<NPC npcid=\"" + id + "\" spawnAtLoad=\"True\"><name>Patient " + std::to_string(npc) +
                "</name><startVitals><temperature>37.2</temperature><heartrate>88</heartrate></"
                "startVitals><options>";
        for (int option = 0; option < 20; ++option) {
            const std::string n = std::to_string(option);
            text +=
                "<option id=\"" + n +
                "\" group=\"intro\" roles=\"3\"><text>How are you feeling today, number " + n +
                "?</text><dependencies>" + id + ".talk&amp;!" + id + "." + n +
                "</dependencies><score value=\"1.5\" critical=\"False\"/><response id=\"1\" delay=\"0.5\">"
                "<text>Not too bad, thank you.</text><spawn atLoad=\"false\"/></response></option>";
        }
        text += "</options></NPC>";
    }
    return text + "</NPCs></scenario>";
}

const std::string& Text() {
    static const std::string text = ScenarioText(5u << 20);
    return text;
}

void BM_LoadScenarioText(benchmark::State& state) {
    for (auto _ : state) {
        XmlHelper xml;
        benchmark::DoNotOptimize(xml.LoadText(Text()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text().size()));
}
BENCHMARK(BM_LoadScenarioText)->Unit(benchmark::kMillisecond);

// Every field of every character and option read the way the scenario model's readers do.
void BM_LoadAndReadEveryField(benchmark::State& state) {
    Engine::Log::SetEchoToStandardError(false);
    Engine::Log::SetFile({});
    std::int64_t reads = 0;
    for (auto _ : state) {
        XmlHelper xml;
        xml.LoadText(Text());
        double checksum = xml.CheckAndSetInt("/scenario/meta/timeLimit", false);
        const auto npcs = XmlHelper::CheckAndSetChildren(xml, "/scenario/NPCs");
        if (!npcs) {
            state.SkipWithError("no characters read");
            break;
        }
        for (pugi::xml_node npc : *npcs) {
            checksum += XmlHelper::CheckAndSetString(npc, "@npcid", false).size();
            checksum += XmlHelper::CheckAndSetBool(npc, "@spawnAtLoad", true, false);
            checksum += XmlHelper::CheckAndSetString(npc, "name", false).size();
            checksum += XmlHelper::CheckAndSetFloat(npc, "startVitals/temperature", false);
            checksum += XmlHelper::CheckAndSetInt(npc, "startVitals/heartrate", false);
            reads += 6;
            const auto options = XmlHelper::CheckAndSetChildren(npc, "options");
            if (!options) continue;
            for (pugi::xml_node option : *options) {
                checksum += XmlHelper::CheckAndSetString(option, "@id", false).size();
                checksum += XmlHelper::CheckAndSetString(option, "@group", true).size();
                checksum += XmlHelper::CheckAndSetInt(option, "@roles", false);
                checksum += XmlHelper::CheckAndSetString(option, "text", false).size();
                checksum += XmlHelper::CheckAndSetString(option, "dependencies", false).size();
                checksum += XmlHelper::CheckAndSetFloat(option, "score/@value", false);
                checksum += XmlHelper::CheckAndSetBool(option, "score/@critical", true, false);
                checksum += XmlHelper::CheckAndSetFloat(option, "response/@delay", true);
                checksum += XmlHelper::CheckAndSetString(option, "response/text", false).size();
                checksum += XmlHelper::CheckAndSetBool(option, "response/spawn/@atLoad", true, false);
                checksum += XmlHelper::CheckAndSetString(option, "response/@missing", true).size();
                reads += 11;
            }
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text().size()));
    state.counters["reads"] = benchmark::Counter(static_cast<double>(reads), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadAndReadEveryField)->Unit(benchmark::kMillisecond);

} // namespace
