/*
 * Keeps the enabled keywords in one process-wide set that is empty at the start and emptied again
 * by StaticResets.
 */
#include "engine/core/ShaderKeywords.h"

#include "engine/core/StaticResets.h"

#include <functional>
#include <set>
#include <string>

namespace Engine {

namespace {
// The transparent std::less<> lets find and contains take a string_view without building a string.
std::set<std::string, std::less<>>& Enabled() {
    static std::set<std::string, std::less<>> keywords;
    return keywords;
}

const StaticReset reset{[] { Enabled().clear(); }};
} // namespace

void ShaderKeywords::Enable(std::string_view keyword) {
    Enabled().emplace(keyword);
}

void ShaderKeywords::Disable(std::string_view keyword) {
    if (auto found = Enabled().find(keyword); found != Enabled().end()) Enabled().erase(found);
}

bool ShaderKeywords::IsEnabled(std::string_view keyword) {
    return Enabled().contains(keyword);
}

} // namespace Engine
