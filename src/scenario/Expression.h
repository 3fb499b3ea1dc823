#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Velmora {

namespace Helpers {
class XmlHelper;
}
class DependencyList;
class ExpressionSplits;

// A dependency condition of the scenario file: event ids combined with "&" and "|" (equal
// precedence, split at the shallowest and then leftmost operator), a leaf optionally negated with
// a leading "!" or compared with a number ("<=", ">=", "<", ">", "!=", "="). Ids match without
// regard to case; "" and "-1" always hold.
//
// A node owns its operands. A root is owned by whatever it gates (response, option, value) and
// registers itself with the running scenario, which holds it without owning it; the root unlinks
// itself when destroyed, so it is neither copyable nor movable.
//
// Parsing takes time and memory in proportion to the text: the nodes of one tree share the text
// and each knows only its stretch of it. A tree nesting more than MaxDepth operators deep is
// refused (logged, and it never holds), so no walk over a tree can exhaust the stack.
class Expression {
public:
    static constexpr std::size_t MaxDepth = 1000;

    std::string atom;
    std::unique_ptr<Expression> left;
    std::unique_ptr<Expression> right;
    std::string op; // empty when a leaf has no operator
    float numericValue = 0;
    bool satisfied = false;

    Expression() = default;
    ~Expression();
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    // The text this node was parsed from: the root's whole text, an inner node's part of it.
    std::string original() const;
    // The whole expression's text, for messages.
    const std::string& original_root_expression() const;

    // Parses `expr` as a root and registers it with the running scenario, if any.
    void CreateExpression(const std::string& expr);
    // Parses `expr` into this node and replays the events recorded so far.
    void SetExpression(const std::string& expr);
    // A root's text replaced whole (renaming a character); the events so far are replayed.
    void RewriteRoot(const std::string& expr);
    void SetExpression(const std::string& atom, const std::string& op);
    void SetExpression(std::unique_ptr<Expression> left, std::unique_ptr<Expression> right,
                       const std::string& op);
    void RegisterDependency();

    // Updates the tree with one event; returns whether this node holds.
    bool EventFired(std::string_view id, float value);
    bool CheckChildrenSatisfied();
    bool isSatisfied() const { return satisfied; }

    std::string ToString() const;
    // A new <dependencies> element of `xmlOut` holding the text this expression was made from.
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) const;

private:
    friend class DependencyList;

    // A stretch of the parsed text with the brackets that parsing put before and after it.
    struct Stretch {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t openings = 0;
        std::size_t closings = 0;
        std::size_t size() const { return openings + (end - begin) + closings; }
    };

    void Clear();
    void ParseRoot(std::shared_ptr<const std::string> text);
    void Parse(const ExpressionSplits& splits, std::size_t split, const Stretch& part);
    std::unique_ptr<Expression> Operand(const Stretch& part) const;
    void ParseLeaf(std::string text);
    void Refuse(const std::string& why);

    std::shared_ptr<const std::string> rootText;
    std::shared_ptr<const std::string> source;
    Stretch stretch;
    bool refused = false; // too deep to evaluate: holds nothing
    DependencyList* registeredIn = nullptr;
};

} // namespace Velmora
