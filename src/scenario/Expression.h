#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Velmora {

namespace Helpers {
class XmlHelper;
}
class DependencyList;

// A dependency condition of the scenario file: event ids combined with "&" and "|" (equal
// precedence, split at the shallowest and then leftmost operator), a leaf optionally negated with
// a leading "!" or compared with a number ("<=", ">=", "<", ">", "!=", "="). Ids match without
// regard to case; "" and "-1" always hold.
//
// A node owns its operands. A root is owned by whatever it gates (response, option, value) and
// registers itself with the running scenario, which holds it without owning it; the root unlinks
// itself when destroyed, so it is neither copyable nor movable.
class Expression {
public:
    std::string original;
    std::string atom;
    std::unique_ptr<Expression> left;
    std::unique_ptr<Expression> right;
    std::string op; // empty when a leaf has no operator
    float numericValue = 0;
    std::string original_root_expression;
    bool satisfied = false;

    Expression() = default;
    ~Expression();
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    // Parses `expr` as a root and registers it with the running scenario, if any.
    void CreateExpression(const std::string& expr);
    // Parses `expr` into this node and replays the events recorded so far.
    void SetExpression(const std::string& expr);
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

    void ParseLeaf(std::string text);

    DependencyList* registeredIn = nullptr;
};

} // namespace Velmora
