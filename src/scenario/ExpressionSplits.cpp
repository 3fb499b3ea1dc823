#include "scenario/ExpressionSplits.h"

#include <algorithm>
#include <utility>

namespace Velmora {

ExpressionSplits::ExpressionSplits(std::string_view text) {
    // The operators still open to a right operand, shallowest first; a stack gives the tree in one
    // pass (each operator is pushed and popped once).
    std::vector<std::size_t> open;
    std::vector<long> depths;
    long depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c != '&' && c != '|') continue;
        const std::size_t index = operators.size();
        operators.push_back({i});
        depths.push_back(depth);
        // Deeper operators before this one end up under it; one of equal depth stays above it.
        std::size_t below = None;
        while (!open.empty() && depths[open.back()] > depth) {
            below = open.back();
            open.pop_back();
        }
        operators[index].left = below;
        if (!open.empty()) operators[open.back()].right = index;
        open.push_back(index);
    }
    if (!open.empty()) topIndex = open.front();
}

std::size_t ExpressionSplits::depth() const {
    std::size_t deepest = 0;
    std::vector<std::pair<std::size_t, std::size_t>> pending; // operator, its level from the top
    if (topIndex != None) pending.emplace_back(topIndex, 1);
    while (!pending.empty()) {
        const auto [index, level] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, level);
        for (std::size_t child : {operators[index].left, operators[index].right})
            if (child != None) pending.emplace_back(child, level + 1);
    }
    return deepest;
}

} // namespace Velmora
