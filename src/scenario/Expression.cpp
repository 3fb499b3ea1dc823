#include "scenario/Expression.h"

#include "core/Globals.h"
#include "core/Notices.h"
#include "core/XmlHelper.h"
#include "engine/core/Log.h"
#include "engine/text/CaseRules.h"
#include "engine/text/InvariantNumber.h"
#include "engine/text/Utf8.h"
#include "scenario/DependencyList.h"
#include "scenario/Scenario.h"

#include <array>

namespace Velmora {

namespace {
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the two texts are equal once lower-cased, compared character by character (the case
// rules map characters one to one) so that no lower-cased copies are made on this hot path.
// Ill-formed bytes are not letters: they must match exactly.
bool SameWhenLowerCased(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (static_cast<unsigned char>(a[i]) < 0x80 && static_cast<unsigned char>(b[j]) < 0x80) {
            if (AsciiLower(a[i++]) != AsciiLower(b[j++])) return false;
            continue;
        }
        const std::size_t startA = i;
        const std::size_t startB = j;
        const char32_t x = Engine::Utf8::Next(a, i);
        const char32_t y = Engine::Utf8::Next(b, j);
        if (x == Engine::Utf8::ReplacementCharacter || y == Engine::Utf8::ReplacementCharacter) {
            if (a.substr(startA, i - startA) != b.substr(startB, j - startB)) return false;
        } else if (Engine::CaseRules::ToLower(x) != Engine::CaseRules::ToLower(y)) {
            return false;
        }
    }
    return i == a.size() && j == b.size();
}

std::string Without(std::string text, std::string_view characters) {
    std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
    return text;
}

bool Combine(const std::string& op, bool left, bool right) {
    return op == "|" ? left || right : left && right;
}
} // namespace

Expression::~Expression() {
    if (registeredIn) registeredIn->Remove(*this);
}

void Expression::CreateExpression(const std::string& expr) {
    original_root_expression = expr;
    SetExpression(expr);
    RegisterDependency();
}

void Expression::SetExpression(const std::string& expr) {
    atom.clear();
    op.clear();
    left.reset();
    right.reset();
    numericValue = 0;
    satisfied = false;
    original = expr;

    std::string text = expr;
    if (text.empty()) {
        satisfied = true;
        text = "-1";
    }
    if (!text.starts_with('(') || !text.ends_with(')')) text = "(" + text + ")";

    // The shallowest operator, the leftmost of equals, splits the text.
    std::size_t split = std::string::npos;
    int depth = 0;
    int splitDepth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if ((c == '&' || c == '|') && (split == std::string::npos || depth < splitDepth)) {
            split = i;
            splitDepth = depth;
        }
    }

    if (split == std::string::npos) {
        ParseLeaf(text);
    } else {
        op = std::string(1, text[split]);
        const std::string leftText = text.substr(0, split);
        const std::string rightText = text.substr(split + 1);
        if (leftText.size() < 2 || rightText.size() < 2) {
            Engine::Log::Error(
                "Expression: Invalid dependency detected. One side of an operator is empty.\n" +
                original_root_expression);
            if (Scenario::editMode)
                Notices::DisplayErrorMessage(
                    "Invalid dependency detected. One side of an operator is empty. Please fix.\n" +
                        original_root_expression,
                    "Error");
        }
        left = std::make_unique<Expression>();
        right = std::make_unique<Expression>();
        left->original_root_expression = original_root_expression;
        right->original_root_expression = original_root_expression;
        left->SetExpression(leftText);
        right->SetExpression(rightText);
        CheckChildrenSatisfied();
    }

    // Without a running scenario there is no record of this run to catch up with.
    if (Globals::scenario)
        Scenario::eventHistory.Replay(Scenario::usedEvents,
                                      [this](const std::string& id, float value) { EventFired(id, value); });
    if (registeredIn) registeredIn->Reindex(*this);
}

void Expression::ParseLeaf(std::string text) {
    text = Without(std::move(text), "()");
    if (text.starts_with('!')) {
        op = "!";
        atom = text.substr(1);
        satisfied = true;
    } else if (text.find_first_of("<>=") == std::string::npos) {
        atom = text;
    } else {
        // The two-character comparisons first, so "a<=2" is not read as "<" with the number "=2".
        constexpr std::array<std::string_view, 6> comparisons{"<=", ">=", "<", ">", "!=", "="};
        for (std::string_view comparison : comparisons) {
            const std::size_t at = text.find(comparison);
            if (at == std::string::npos) continue;
            op = comparison;
            atom = text.substr(0, at);
            numericValue =
                Engine::InvariantNumber::ParseFloat(Without(text.substr(at + 1), "=")).value_or(0.f);
            break;
        }
    }
    if (atom == "-1" || atom.empty()) satisfied = true;
}

void Expression::SetExpression(const std::string& atom, const std::string& op) {
    this->atom = atom;
    this->op = op;
    if (registeredIn) registeredIn->Reindex(*this);
}

void Expression::SetExpression(std::unique_ptr<Expression> left, std::unique_ptr<Expression> right,
                               const std::string& op) {
    this->left = std::move(left);
    this->right = std::move(right);
    this->op = op;
    if (registeredIn) registeredIn->Reindex(*this);
}

void Expression::RegisterDependency() {
    if (Scenario* scenario = Globals::scenario.Get()) scenario->allDependencies.Add(*this);
}

bool Expression::EventFired(std::string_view id, float value) {
    if (atom.empty()) {
        if (!left || !right) {
            Engine::Log::Error("Expression: Invalid dependency was found: " + original_root_expression);
            return true;
        }
        const bool leftHolds = left->EventFired(id, value);
        const bool rightHolds = right->EventFired(id, value);
        satisfied = Combine(op, leftHolds, rightHolds);
        return satisfied;
    }
    if (!SameWhenLowerCased(atom, id)) return satisfied;

    if (op.empty())
        satisfied = true;
    else if (op == "!")
        satisfied = false;
    else if (op == "!=")
        satisfied = numericValue != value;
    else if (op == "=")
        satisfied = numericValue == value;
    else if (op == ">=")
        satisfied = value >= numericValue;
    else if (op == "<=")
        satisfied = value <= numericValue;
    else if (op == ">")
        satisfied = value > numericValue;
    else if (op == "<")
        satisfied = value < numericValue;
    return satisfied;
}

bool Expression::CheckChildrenSatisfied() {
    if (left && right) satisfied = Combine(op, left->satisfied, right->satisfied);
    return satisfied;
}

std::string Expression::ToString() const {
    if (!original.empty()) return original + " == " + (satisfied ? "True" : "False");
    return atom + " (" + (left ? left->ToString() : "") + " " + op + " " + (right ? right->ToString() : "") +
           ") " + Engine::InvariantNumber::Format(numericValue);
}

pugi::xml_node Expression::ToXml(Helpers::XmlHelper& xmlOut) const {
    return xmlOut.CreateSimpleNode("dependencies", original);
}

} // namespace Velmora
