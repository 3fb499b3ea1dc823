/*
 * Routes events to root expressions through an index from lower-cased id to roots. The list and
 * each root point at each other, and Add, Remove and Clear change both sides together. Index
 * records the ids it used, so that Unindex can undo exactly those entries even after the tree has
 * changed.
 */
#include "scenario/DependencyList.h"

#include "engine/text/CaseRules.h"
#include "scenario/Expression.h"

#include <algorithm>

namespace Velmora {

namespace {
// The ids an event must carry to change the tree, following the nodes an event walks; false when a
// node is malformed: such a root is walked (and reports itself) on every event.
bool CollectIds(const Expression& node, std::vector<std::string>& ids) {
    // An empty atom marks an operator node, the same test Expression::EventFired uses; the two
    // must agree or roots would miss events.
    if (node.atom.empty()) {
        if (!node.left || !node.right) return false;
        const bool leftWellFormed = CollectIds(*node.left, ids);
        return CollectIds(*node.right, ids) && leftWellFormed;
    }
    std::string id = Engine::CaseRules::ToLowerInvariant(node.atom);
    // A root such as "a|(a&b)" is listed once under "a", so an event walks it once.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
    return true;
}
} // namespace

DependencyList::~DependencyList() {
    Clear();
}

void DependencyList::Add(Expression& root) {
    if (root.registeredIn == this) return;
    if (root.registeredIn) root.registeredIn->Remove(root);
    roots.push_back(&root);
    root.registeredIn = this;
    Index(root);
}

void DependencyList::Remove(Expression& root) {
    if (root.registeredIn != this) return;
    // The index must drop the root before it goes away: ~Expression calls this, and a leftover
    // pointer would be followed at the next event.
    Unindex(root);
    std::erase(roots, &root);
    root.registeredIn = nullptr;
}

void DependencyList::Clear() {
    // Without this, a root outliving the list would call Remove on a destroyed object.
    for (Expression* root : roots)
        root->registeredIn = nullptr;
    roots.clear();
    byEvent.clear();
    idsOf.clear();
    takingEveryEvent.clear();
}

void DependencyList::Reindex(Expression& root) {
    if (root.registeredIn != this) return;
    Unindex(root);
    Index(root);
}

void DependencyList::EventFired(std::string_view id, float value) const {
    // The lookup needs the lower-cased id, while the roots get the id as fired and ignore case
    // themselves. Both loops walk the live vectors, so nothing reached from here may add, remove
    // or reindex a root.
    if (const auto found = byEvent.find(Engine::CaseRules::ToLowerInvariant(id)); found != byEvent.end())
        for (Expression* root : found->second)
            root->EventFired(id, value);
    for (Expression* root : takingEveryEvent)
        root->EventFired(id, value);
}

void DependencyList::Index(Expression& root) {
    std::vector<std::string> ids;
    // Ids gathered from a malformed tree are discarded; being in one index only, the root gets
    // each event once.
    if (!CollectIds(root, ids)) {
        takingEveryEvent.push_back(&root);
        return;
    }
    for (const std::string& id : ids)
        byEvent[id].push_back(&root);
    idsOf[&root] = std::move(ids);
}

void DependencyList::Unindex(Expression& root) {
    std::erase(takingEveryEvent, &root);
    // Uses the stored ids, not the tree, because Reindex runs after the tree has been parsed anew.
    const auto found = idsOf.find(&root);
    if (found == idsOf.end()) return;
    for (const std::string& id : found->second) {
        const auto listed = byEvent.find(id);
        if (listed == byEvent.end()) continue;
        std::erase(listed->second, &root);
        if (listed->second.empty()) byEvent.erase(listed);
    }
    idsOf.erase(found);
}

} // namespace Velmora
