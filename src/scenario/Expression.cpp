/*
 * Parses a condition text into a tree of operator nodes and leaves, and keeps its truth up to date
 * as events arrive. ParseRoot drives a parse: it clears the node, builds the tree, replays the
 * events of the run so far and has the owning list read the ids again. Nodes share one source
 * string and each keeps only its stretch of it. Only roots are registered; an event reaches the
 * operands through their parent's EventFired, which stores the result in each node.
 */
#include "scenario/Expression.h"

#include "core/Globals.h"
#include "core/Notices.h"
#include "core/XmlHelper.h"
#include "engine/core/Log.h"
#include "engine/text/CaseRules.h"
#include "engine/text/InvariantNumber.h"
#include "engine/text/Utf8.h"
#include "scenario/DependencyList.h"
#include "scenario/ExpressionSplits.h"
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
        // Plain ASCII pairs are settled without decoding; any other pair is decoded, which moves
        // both indexes past a whole character.
        if (static_cast<unsigned char>(a[i]) < 0x80 && static_cast<unsigned char>(b[j]) < 0x80) {
            if (AsciiLower(a[i++]) != AsciiLower(b[j++])) return false;
            continue;
        }
        const std::size_t startA = i;
        const std::size_t startB = j;
        const char32_t x = Engine::Utf8::Next(a, i);
        const char32_t y = Engine::Utf8::Next(b, j);
        // Different ill-formed bytes decode to the same replacement character and would compare
        // equal, so the raw bytes decide.
        if (x == Engine::Utf8::ReplacementCharacter || y == Engine::Utf8::ReplacementCharacter) {
            if (a.substr(startA, i - startA) != b.substr(startB, j - startB)) return false;
        } else if (Engine::CaseRules::ToLower(x) != Engine::CaseRules::ToLower(y)) {
            return false;
        }
    }
    // Both texts must be used up, or "pulse" would match "pulse2".
    return i == a.size() && j == b.size();
}

std::string Without(std::string text, std::string_view characters) {
    std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
    return text;
}

// Any operator other than "|" combines as "and".
bool Combine(const std::string& op, bool left, bool right) {
    return op == "|" ? left || right : left && right;
}

// The start of a text too long for a log line, with its length.
std::string Excerpt(const std::string& text) {
    constexpr std::size_t shown = 120;
    if (text.size() <= shown) return text;
    std::size_t cut = shown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // whole characters
    return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " characters)";
}

const std::string& NoText() {
    // Static so that original_root_expression can return a reference even when there is no text.
    static const std::string empty;
    return empty;
}
} // namespace

Expression::~Expression() {
    // Keeps the list from holding a pointer to a destroyed root.
    if (registeredIn) registeredIn->Remove(*this);
}

std::string Expression::original() const {
    if (!source) return {};
    // Puts back the brackets that were implied, not written: for "a&b" the left operand gives "(a"
    // and the right one "b)".
    return std::string(stretch.openings, '(') + source->substr(stretch.begin, stretch.end - stretch.begin) +
           std::string(stretch.closings, ')');
}

const std::string& Expression::original_root_expression() const {
    return rootText ? *rootText : NoText();
}

void Expression::CreateExpression(const std::string& expr) {
    // Set before the parse because the operands copy it and the error messages quote it.
    rootText = std::make_shared<const std::string>(expr);
    ParseRoot(rootText);
    // Comes after the parse, since adding to the list indexes the ids of the finished tree.
    RegisterDependency();
}

void Expression::SetExpression(const std::string& expr) {
    // Leaves rootText alone, so original() follows the new text while original_root_expression()
    // still returns the earlier one.
    ParseRoot(std::make_shared<const std::string>(expr));
}

// Replaces both texts like CreateExpression but registers nothing; a root already in a list stays
// there and is reindexed by ParseRoot.
void Expression::RewriteRoot(const std::string& expr) {
    rootText = std::make_shared<const std::string>(expr);
    ParseRoot(rootText);
}

// Resets only what parsing produces. The texts and the registration survive, so a registered root
// can be parsed again in place.
void Expression::Clear() {
    atom.clear();
    op.clear();
    left.reset();
    right.reset();
    numericValue = 0;
    satisfied = false;
    refused = false;
}

void Expression::ParseRoot(std::shared_ptr<const std::string> text) {
    Clear();
    source = std::move(text);
    stretch = {0, source->size(), 0, 0};
    if (source->empty()) {
        // An empty condition holds from the start. The atom "-1" makes it a leaf; with an empty
        // atom EventFired would take it for a broken operator node.
        satisfied = true;
        ParseLeaf("-1");
    } else {
        const ExpressionSplits splits(*source);
        // Parsing, event handling and destruction all recurse once per level, so the depth is
        // checked before any operand is made.
        if (splits.depth() > MaxDepth)
            Refuse("It nests operators more than " + std::to_string(MaxDepth) + " deep.");
        else
            Parse(splits, splits.top(), stretch);
    }

    // Without a running scenario there is no record of this run to catch up with. Every node has
    // been parsed by now, so one replay from here brings the whole tree up to date.
    if (Globals::scenario)
        Scenario::eventHistory.Replay(Scenario::usedEvents,
                                      [this](const std::string& id, float value) { EventFired(id, value); });
    // Must follow the parse, because the list reads the atoms of the new tree. The replay above
    // does not need the index, as it calls this node directly.
    if (registeredIn) registeredIn->Reindex(*this);
}

// A node's text is its stretch with the brackets around it; a text that does not both begin with
// "(" and end with ")" is read as if wrapped in a pair, which its operands inherit: the left one
// begins with the opening bracket and the right one ends with the closing one.
void Expression::Parse(const ExpressionSplits& splits, std::size_t split, const Stretch& part) {
    const std::string& text = *source;
    // No operator is left in this stretch, so it is a leaf and its brackets carry no meaning.
    if (split == ExpressionSplits::None) {
        ParseLeaf(Without(text.substr(part.begin, part.end - part.begin), "()"));
        return;
    }
    const bool opens = part.openings > 0 || text[part.begin] == '(';
    const bool closes = part.closings > 0 || text[part.end - 1] == ')';
    // "(a&b)" has its own pair and adds none; "a&b" adds one, handed out as an opening on the left
    // and a closing on the right.
    const std::size_t wrap = opens && closes ? 0 : 1;
    const ExpressionSplits::Operator& at = splits.at(split);
    op = std::string(1, text[at.position]);
    const Stretch leftPart{part.begin, at.position, part.openings + wrap, 0};
    const Stretch rightPart{at.position + 1, part.end, 0, part.closings + wrap};
    // Each operand has at least one bracket, written or inherited, so a size below 2 means nothing
    // else is there: in "&b" the left part is just "(". The problem is reported and parsing goes
    // on with an empty leaf.
    if (leftPart.size() < 2 || rightPart.size() < 2) {
        const std::string& root = original_root_expression();
        Engine::Log::Error("Expression: Invalid dependency detected. One side of an operator is empty.\n" + root);
        if (Scenario::editMode)
            Notices::DisplayErrorMessage(
                "Invalid dependency detected. One side of an operator is empty. Please fix.\n" + root, "Error");
    }
    left = Operand(leftPart);
    right = Operand(rightPart);
    left->Parse(splits, at.left, leftPart);
    right->Parse(splits, at.right, rightPart);
    // Gives the node its value before any event, so "!a&!b" already holds here.
    CheckChildrenSatisfied();
}

// Operands share the root's strings instead of copying them and are never registered themselves.
std::unique_ptr<Expression> Expression::Operand(const Stretch& part) const {
    auto operand = std::make_unique<Expression>();
    operand->rootText = rootText;
    operand->source = source;
    operand->stretch = part;
    return operand;
}

void Expression::Refuse(const std::string& why) {
    // The node was cleared before, so it has no atom and no operands and does not hold. The list
    // files it as malformed and sends it every event, which this flag makes EventFired ignore
    // without logging again.
    refused = true;
    const std::string shown = Excerpt(original_root_expression());
    Engine::Log::Error("Expression: Invalid dependency detected. " + why + "\n" + shown);
    if (Scenario::editMode)
        Notices::DisplayErrorMessage("Invalid dependency detected. " + why + " Please fix.\n" + shown, "Error");
}

void Expression::ParseLeaf(std::string text) {
    text = Without(std::move(text), "()");
    // "!a" holds until an event with the id "a" arrives, and from then on does not.
    if (text.starts_with('!')) {
        op = "!";
        atom = text.substr(1);
        satisfied = true;
    } else if (text.find_first_of("<>=") == std::string::npos) {
        atom = text;
    } else {
        // The two-character comparisons first, so "a<=2" is not read as "<" with the number "=2".
        constexpr std::array<std::string_view, 6> comparisons{"<=", ">=", "<", ">", "!=", "="};
        // "!=" also has to come before "=", or "a!=2" would be split into the atom "a!" and the
        // number 2.
        for (std::string_view comparison : comparisons) {
            const std::size_t at = text.find(comparison);
            if (at == std::string::npos) continue;
            op = comparison;
            atom = text.substr(0, at);
            // Skips one character and strips any "=" left over: "a<=2" gives "=2", then 2. A
            // number that cannot be read counts as 0.
            numericValue =
                Engine::InvariantNumber::ParseFloat(Without(text.substr(at + 1), "=")).value_or(0.f);
            break;
        }
    }
    // These leaves hold without an event. A comparison does not: "a<5" stays false until an event
    // reports "a", even though 0 would satisfy it.
    if (atom == "-1" || atom.empty()) satisfied = true;
}

// Changes the id and operator only. The number, the current truth and the source text stay as they
// are, and past events are not replayed.
void Expression::SetExpression(const std::string& atom, const std::string& op) {
    this->atom = atom;
    this->op = op;
    if (registeredIn) registeredIn->Reindex(*this);
}

// Takes ownership of both operands. They count only while atom is empty, since EventFired treats a
// node with an atom as a leaf.
void Expression::SetExpression(std::unique_ptr<Expression> left, std::unique_ptr<Expression> right,
                               const std::string& op) {
    this->left = std::move(left);
    this->right = std::move(right);
    this->op = op;
    if (registeredIn) registeredIn->Reindex(*this);
}

void Expression::RegisterDependency() {
    // Without a running scenario the root stays unregistered and no list passes it events.
    if (Scenario* scenario = Globals::scenario.Get()) scenario->allDependencies.Add(*this);
}

bool Expression::EventFired(std::string_view id, float value) {
    if (refused) return false;
    if (atom.empty()) {
        if (!left || !right) {
            Engine::Log::Error("Expression: Invalid dependency was found: " + original_root_expression());
            // Reports the broken operand as holding, so in "&b" the right side alone decides.
            return true;
        }
        // Both sides are updated before they are combined; a short-circuit would keep the event
        // from the right subtree and leave its stored values stale.
        const bool leftHolds = left->EventFired(id, value);
        const bool rightHolds = right->EventFired(id, value);
        satisfied = Combine(op, leftHolds, rightHolds);
        return satisfied;
    }
    // Events with another id leave the leaf as it was. For "pulse<60", an event of 55 makes it
    // true, unrelated events keep it so, and a later 70 makes it false.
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

// Combines the stored results of the operands without an event; a leaf just returns its own value.
bool Expression::CheckChildrenSatisfied() {
    if (left && right) satisfied = Combine(op, left->satisfied, right->satisfied);
    return satisfied;
}

std::string Expression::ToString() const {
    // A node with source text shows that text and its truth; one built only from parts falls
    // through to the form with atom, operands and number.
    if (const std::string text = original(); !text.empty()) return text + " == " + (satisfied ? "True" : "False");
    return atom + " (" + (left ? left->ToString() : "") + " " + op + " " + (right ? right->ToString() : "") +
           ") " + Engine::InvariantNumber::Format(numericValue);
}

pugi::xml_node Expression::ToXml(Helpers::XmlHelper& xmlOut) const {
    // Writes the text as it was read, not one rebuilt from the tree, so spacing and redundant
    // brackets survive a load and save.
    return xmlOut.CreateSimpleNode("dependencies", original());
}

} // namespace Velmora
