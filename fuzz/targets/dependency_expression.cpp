// A dependency condition of a scenario file, parsed and then fed events: the first line is the
// condition, each further line an event id with an optional number after a tab.
#include "engine/text/InvariantNumber.h"
#include "harness/FuzzTarget.h"
#include "harness/FuzzWorld.h"
#include "scenario/Expression.h"

#include <string>

VELMORA_FUZZ_TARGET(dependency_expression) {
    Fuzzing::FuzzWorld world;
    std::string_view text = input;
    const auto lineEnd = text.find('\n');
    Velmora::Expression expression;
    expression.CreateExpression(std::string(text.substr(0, lineEnd)));
    expression.ToString();
    if (lineEnd == std::string_view::npos) return;
    text.remove_prefix(lineEnd + 1);
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        const auto tab = line.find('\t');
        const float value = tab == std::string_view::npos
                                ? 0.f
                                : Engine::InvariantNumber::ParseFloat(line.substr(tab + 1)).value_or(0.f);
        expression.EventFired(line.substr(0, tab), value);
    }
    expression.isSatisfied();
}
