#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmora {

class Expression;

// The root expressions registered with a scenario, in creation order. It does not own them: their
// response, option or value does. Whichever of a root and this list goes first unlinks the pair, so
// neither side is left pointing at the other.
//
// An event reaches only the roots that name its id (lower-cased), and the malformed roots that
// take every event, so its cost does not grow with the number of expressions.
class DependencyList {
public:
    DependencyList() = default;
    ~DependencyList();
    DependencyList(const DependencyList&) = delete;
    DependencyList& operator=(const DependencyList&) = delete;

    // A root already in this list stays where it is; one registered elsewhere moves here.
    void Add(Expression& root);
    void Remove(Expression& root);
    void Clear();
    // Reads the ids a registered root names again, after its text was parsed anew.
    void Reindex(Expression& root);
    // Every registered root, in registration order.
    const std::vector<Expression*>& Roots() const { return roots; }

    // Updates every root the event can change.
    void EventFired(std::string_view id, float value) const;

    std::size_t size() const { return roots.size(); }
    bool empty() const { return roots.empty(); }
    Expression& operator[](std::size_t index) const { return *roots[index]; }

private:
    void Index(Expression& root);
    void Unindex(Expression& root);

    std::vector<Expression*> roots;
    // Lower-cased id to the roots naming it, each once, in the order they were indexed.
    std::unordered_map<std::string, std::vector<Expression*>> byEvent;
    // The ids each root is listed under.
    std::unordered_map<const Expression*, std::vector<std::string>> idsOf;
    // Roots with a node that has neither an id nor both operands: every event reaches them.
    std::vector<Expression*> takingEveryEvent;
};

} // namespace Velmora
