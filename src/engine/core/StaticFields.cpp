#include "engine/core/StaticFields.h"

#include <deque>
#include <map>

namespace Engine {

namespace {
// Filled by static initialisers, so it must exist before any of them runs. A deque keeps the
// descriptors where they are while more are added.
std::map<std::type_index, std::deque<StaticFieldDescriptor>>& Fields() {
    static std::map<std::type_index, std::deque<StaticFieldDescriptor>> fields;
    return fields;
}
} // namespace

void StaticFields::Add(StaticFieldDescriptor field) {
    Fields()[field.owner].push_back(std::move(field));
}

std::vector<const StaticFieldDescriptor*> StaticFields::Of(const TypeDescriptor& type) {
    std::vector<const StaticFieldDescriptor*> out;
    for (const TypeDescriptor* t = &type; t; t = t->base()) {
        const auto found = Fields().find(t->type);
        if (found == Fields().end()) continue;
        for (const auto& field : found->second)
            out.push_back(&field);
    }
    return out;
}

} // namespace Engine
