// Parsing long dependency texts, as a downloaded scenario may carry them.
#include "scenario/Expression.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Velmora::Expression;

std::string Joined(const std::string& term, const char* op, int count) {
    std::string text = term;
    for (int i = 1; i < count; ++i)
        text += op + term + std::to_string(i);
    return text;
}

void BM_ParseExpression(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        Expression expression;
        expression.CreateExpression(text);
        benchmark::DoNotOptimize(expression.satisfied);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// About 60 KB each: 300 ids of 200 characters in brackets with "|" between them, and a chain of
// 1000 "&" between ids of about 60 characters, as deep as a tree may nest.
BENCHMARK_CAPTURE(BM_ParseExpression, wide, Joined("(" + std::string(200, 'w') + ")", "|", 300));
BENCHMARK_CAPTURE(BM_ParseExpression, deepest,
                  Joined(std::string(56, 'd'), "&", static_cast<int>(Expression::MaxDepth) + 1));

} // namespace
