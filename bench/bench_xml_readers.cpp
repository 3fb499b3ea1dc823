// Loading and reading a scenario-sized document through the typed readers.
#include "core/XmlHelper.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace {

using Velmora::Helpers::XmlHelper;

// A scenario-like text of about `bytes` bytes: characters with dialogue options and responses.
std::string ScenarioText(std::size_t bytes) {
    std::string text =
        "<scenario><meta><name>Ward round</name><language>en</language><timeLimit>900</timeLimit>"
        "</meta><NPCs>";
    // The size is checked only between characters, so the text runs past the requested size by up
    // to one whole character plus the closing tags.
    for (int npc = 0; text.size() < bytes; ++npc) {
        const std::string id = "npc" + std::to_string(npc);
        text += "<NPC npcid=\"" + id + "\" spawnAtLoad=\"True\"><name>Patient " + std::to_string(npc) +
                "</name><startVitals><temperature>37.2</temperature><heartrate>88</heartrate></"
                "startVitals><options>";
        for (int option = 0; option < 20; ++option) {
            const std::string n = std::to_string(option);
            // The ampersand has to be escaped to keep the document well formed; for option 3 of
            // npc0 the readers get npc0.talk&!npc0.3.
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

// Built on the first call and then shared, so all the benchmarks here read the same bytes. 5 << 20
// asks for 5,242,880 bytes, or 5 MiB.
const std::string& Text() {
    static const std::string text = ScenarioText(5u << 20);
    return text;
}

void BM_LoadScenarioText(benchmark::State& state) {
    for (auto _ : state) {
        // A new helper for each pass, so the time covers building the document and freeing it
        // again.
        XmlHelper xml;
        benchmark::DoNotOptimize(xml.LoadText(Text()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text().size()));
}
BENCHMARK(BM_LoadScenarioText)->Unit(benchmark::kMillisecond);

// Every field of every character and option read the way the scenario model's readers do; the
// number of reads is added to `reads`. False when the characters could not be found.
bool TypedReads(const std::string& text, std::int64_t& reads, double& checksum) {
    XmlHelper xml;
    xml.LoadText(text);
    // The checksum takes in each value read: numbers as they are, booleans as 0 or 1 and strings
    // by their length. It keeps the reads from being optimised away and lets the result be
    // compared with RawReads, so both functions must read the same fields in the same order.
    checksum += xml.CheckAndSetInt("/scenario/meta/timeLimit", false);
    const auto npcs = XmlHelper::CheckAndSetChildren(xml, "/scenario/NPCs");
    if (!npcs) return false;
    for (pugi::xml_node npc : *npcs) {
        checksum += XmlHelper::CheckAndSetString(npc, "@npcid", false).size();
        checksum += XmlHelper::CheckAndSetBool(npc, "@spawnAtLoad", true, false);
        checksum += XmlHelper::CheckAndSetString(npc, "name", false).size();
        checksum += XmlHelper::CheckAndSetFloat(npc, "startVitals/temperature", false);
        checksum += XmlHelper::CheckAndSetInt(npc, "startVitals/heartrate", false);
        // Five fields and the lookup of the options just below. With 11 reads for each of 20
        // options, a generated character counts 6 + 220 = 226. The time limit and the character
        // list are not counted. Change these numbers along with the reads.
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
            // ScenarioText never writes this attribute, so this measures reading an optional value
            // that is absent. The raw side adds 0 for it, and the sums agree only if this side
            // does too.
            checksum += XmlHelper::CheckAndSetString(option, "response/@missing", true).size();
            reads += 11;
        }
    }
    return true;
}

// The same fields read straight from the parser's own accessors: the floor for the typed readers.
bool RawReads(const std::string& text, double& checksum) {
    pugi::xml_document xml;
    if (!xml.load_buffer(text.data(), text.size())) return false;
    // Looking up a child of a missing node gives an empty node in pugixml, and reading that gives
    // an empty text or zero. The chains below therefore need no checks; only the character list is
    // tested, to match TypedReads.
    const pugi::xml_node scenario = xml.child("scenario");
    checksum += scenario.child("meta").child("timeLimit").text().as_int();
    const pugi::xml_node npcs = scenario.child("NPCs");
    if (!npcs) return false;
    for (pugi::xml_node npc : npcs.children()) {
        // The text is copied into a string just to take its length, so the raw walk pays for
        // making strings too. The first character adds 4 for npc0, 1 for True, 9 for Patient 0,
        // then 37.2 and 88.
        checksum += std::string(npc.attribute("npcid").value()).size();
        // pugixml decides a boolean by its first character and accepts a capital T, so True counts
        // as 1 and False as 0.
        checksum += npc.attribute("spawnAtLoad").as_bool();
        checksum += std::string(npc.child("name").text().get()).size();
        checksum += npc.child("startVitals").child("temperature").text().as_float();
        checksum += npc.child("startVitals").child("heartrate").text().as_int();
        for (pugi::xml_node option : npc.child("options").children()) {
            checksum += std::string(option.attribute("id").value()).size();
            checksum += std::string(option.attribute("group").value()).size();
            checksum += option.attribute("roles").as_int();
            checksum += std::string(option.child("text").text().get()).size();
            checksum += std::string(option.child("dependencies").text().get()).size();
            checksum += option.child("score").attribute("value").as_float();
            checksum += option.child("score").attribute("critical").as_bool();
            const pugi::xml_node response = option.child("response");
            checksum += response.attribute("delay").as_float();
            checksum += std::string(response.child("text").text().get()).size();
            checksum += response.child("spawn").attribute("atLoad").as_bool();
            checksum += std::string(response.attribute("missing").value()).size();
        }
    }
    return true;
}

// Called before the timed loop by the benchmarks that use the typed readers, so that log output
// does not become part of the measurement.
void QuietLog() {
    Engine::Log::SetEchoToStandardError(false);
    Engine::Log::SetFile({});
}

void BM_LoadAndReadEveryField(benchmark::State& state) {
    QuietLog();
    // Runs on across all iterations, unlike the checksum, because the counter below divides the
    // total by the elapsed time to give reads per second.
    std::int64_t reads = 0;
    for (auto _ : state) {
        double checksum = 0;
        if (!TypedReads(Text(), reads, checksum)) {
            state.SkipWithError("no characters read");
            // SkipWithError does not leave the loop by itself, so the return is needed.
            return;
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text().size()));
    state.counters["reads"] = benchmark::Counter(static_cast<double>(reads), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadAndReadEveryField)->Unit(benchmark::kMillisecond);

// Handles the same text as BM_LoadAndReadEveryField and reports bytes the same way, so the two
// throughputs can be compared directly.
void BM_RawLoadAndWalk(benchmark::State& state) {
    for (auto _ : state) {
        double checksum = 0;
        if (!RawReads(Text(), checksum)) {
            state.SkipWithError("no characters read");
            return;
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text().size()));
}
BENCHMARK(BM_RawLoadAndWalk)->Unit(benchmark::kMillisecond);

// Both in turn, so that they share the machine's state: "ratio" is the raw time over the typed
// time (1 would mean the typed readers cost nothing beyond the parser). The two checksums must agree.
void BM_TypedReadsOverRaw(benchmark::State& state) {
    QuietLog();
    using Clock = std::chrono::steady_clock;
    // The braces matter: a duration declared without them holds an indeterminate value, and both
    // are added to below.
    Clock::duration typed{};
    Clock::duration raw{};
    std::int64_t reads = 0;
    for (auto _ : state) {
        double typedSum = 0;
        double rawSum = 0;
        const auto started = Clock::now();
        const bool typedRead = TypedReads(Text(), reads, typedSum);
        // One reading of the clock ends the typed pass and starts the raw one. Each pass parses
        // the text and frees its document before returning, so both spans cover loading, reading
        // and clean-up.
        const auto between = Clock::now();
        const bool rawRead = RawReads(Text(), rawSum);
        raw += Clock::now() - between;
        typed += between - started;
        // Comparing doubles exactly works here because both sides add the same values in the same
        // order and so round alike. A single field read differently is enough to stop the run.
        if (!typedRead || !rawRead || typedSum != rawSum) {
            state.SkipWithError("the typed and the raw reads disagree");
            return;
        }
    }
    // Taken from the totals of all iterations, not averaged per iteration. If raw takes 60 ms and
    // typed 80 ms, the ratio is 0.75; lower means costlier typed readers.
    state.counters["ratio"] =
        std::chrono::duration<double>(raw).count() / std::chrono::duration<double>(typed).count();
}
BENCHMARK(BM_TypedReadsOverRaw)->Unit(benchmark::kMillisecond);

} // namespace
