#include "scenario/DependencyList.h"

#include "scenario/Expression.h"

namespace Velmora {

DependencyList::~DependencyList() {
    Clear();
}

void DependencyList::Add(Expression& root) {
    if (root.registeredIn == this) return;
    if (root.registeredIn) root.registeredIn->Remove(root);
    roots.push_back(&root);
    root.registeredIn = this;
}

void DependencyList::Remove(Expression& root) {
    if (root.registeredIn != this) return;
    std::erase(roots, &root);
    root.registeredIn = nullptr;
}

void DependencyList::Clear() {
    for (Expression* root : roots)
        root->registeredIn = nullptr;
    roots.clear();
}

} // namespace Velmora
