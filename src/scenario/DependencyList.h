#pragma once

#include <cstddef>
#include <vector>

namespace Velmora {

class Expression;

// The root expressions registered with a scenario, in creation order. It does not own them: their
// response, option or value does. Whichever of a root and this list goes first unlinks the pair, so
// neither side is left pointing at the other.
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

    std::size_t size() const { return roots.size(); }
    bool empty() const { return roots.empty(); }
    Expression& operator[](std::size_t index) const { return *roots[index]; }

private:
    std::vector<Expression*> roots;
};

} // namespace Velmora
