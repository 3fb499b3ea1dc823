#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

namespace Velmora {

// Where a dependency text splits, found in one pass: its operators ("&", "|") arranged as a tree in
// which the operators of any stretch of the text have at their top the shallowest one (fewest
// brackets around it), the leftmost of equals. An expression node splits at the top operator of its
// stretch, its left operand holds that operator's left subtree and its right operand the right one,
// so parsing never scans or copies a text more than once.
class ExpressionSplits {
public:
    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();

    struct Operator {
        std::size_t position;
        std::size_t left = None; // index of the top operator of the stretch before this one
        std::size_t right = None; // and after it
    };

    explicit ExpressionSplits(std::string_view text);

    // The operator the whole text splits at; None for a text without operators.
    std::size_t top() const { return topIndex; }
    const Operator& at(std::size_t index) const { return operators[index]; }
    // Operators on the longest chain from the top down: how deep the expression tree nests.
    std::size_t depth() const;

private:
    std::vector<Operator> operators;
    std::size_t topIndex = None;
};

} // namespace Velmora
