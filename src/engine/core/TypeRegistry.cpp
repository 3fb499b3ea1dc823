/*
 * Keeps the process-wide table of described component classes and answers lookups by type, full
 * name or short name. Add creates a descriptor, the header's TypeBuilder then fills it, and base()
 * links descriptors into an inheritance chain by looking up the stored base type. Subclass tests
 * and member searches walk that chain from the most derived class upwards. The ConvertArgument
 * overloads turn a loosely typed message argument into the type a method wants.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"
#include "engine/text/InvariantNumber.h"

#include <map>
#include <memory>

namespace Engine {

namespace {
// byType owns the descriptors; the two name maps only point into it. std::less<> lets them be
// searched with a string_view without building a string.
struct Registry {
    std::map<std::type_index, std::unique_ptr<TypeDescriptor>> byType;
    std::map<std::string, TypeDescriptor*, std::less<>> byName;
    std::map<std::string, TypeDescriptor*, std::less<>> byShortName;
};

// Filled by static initialisers, so it must exist before any of them runs.
Registry& Types() {
    static Registry registry;
    return registry;
}
} // namespace

TypeDescriptor& TypeRegistry::Add(std::type_index type, std::type_index baseType, std::string fullName) {
    auto& registry = Types();
    auto& slot = registry.byType[type];
    if (slot) Log::Warning("TypeRegistry::Add::" + fullName + " is registered twice.");
    slot = std::make_unique<TypeDescriptor>();
    slot->type = type;
    // A class registered as its own base is a root. Storing void makes base() return null, which
    // is what ends the chain walks.
    slot->baseType = baseType == type ? std::type_index(typeid(void)) : baseType;
    slot->fullName = fullName;
    // "A.B.Panel" gives "Panel"; a name without a dot is its own short name.
    const auto dot = fullName.find_last_of('.');
    slot->shortName = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
    registry.byName[slot->fullName] = slot.get();
    // emplace keeps the first class to claim a short name, so later ones with the same short name
    // need their full name.
    registry.byShortName.emplace(slot->shortName, slot.get());
    return *slot;
}

const TypeDescriptor* TypeRegistry::Find(std::string_view name) {
    auto& registry = Types();
    // Full names win over short names.
    if (auto found = registry.byName.find(name); found != registry.byName.end()) return found->second;
    if (auto found = registry.byShortName.find(name); found != registry.byShortName.end()) return found->second;
    return nullptr;
}

const TypeDescriptor* TypeRegistry::Find(std::type_index type) {
    auto& registry = Types();
    auto found = registry.byType.find(type);
    return found == registry.byType.end() ? nullptr : found->second.get();
}

std::vector<const TypeDescriptor*> TypeRegistry::All() {
    std::vector<const TypeDescriptor*> out;
    // Sorted by full name, because the map is.
    for (const auto& [name, descriptor] : Types().byName) out.push_back(descriptor);
    return out;
}

const TypeDescriptor* TypeDescriptor::base() const {
    // Looked up on demand, so a derived class may register before its base.
    return baseType == std::type_index(typeid(void)) ? nullptr : TypeRegistry::Find(baseType);
}

bool TypeDescriptor::IsSubclassOf(const TypeDescriptor& other) const {
    for (const TypeDescriptor* t = this; t; t = t->base())
        if (t == &other) return true;
    return false;
}

const FieldDescriptor* TypeDescriptor::FindField(std::string_view name) const {
    // Derived classes come first, so a redeclared name hides the base's field.
    for (const TypeDescriptor* t = this; t; t = t->base())
        for (const auto& field : t->fields)
            if (field.name == name) return &field;
    return nullptr;
}

const MethodDescriptor* TypeDescriptor::FindMethod(std::string_view name) const {
    for (const TypeDescriptor* t = this; t; t = t->base())
        for (const auto& method : t->methods)
            if (method.name == name) return &method;
    return nullptr;
}

bool ConvertArgument(const MessageArgument& in, std::string& out) {
    if (auto* text = std::get_if<std::string>(&in)) out = *text;
    else if (auto* number = std::get_if<double>(&in)) out = InvariantNumber::Format(*number);
    else if (auto* flag = std::get_if<bool>(&in)) out = *flag ? "True" : "False";
    else return false;
    return true;
}

bool ConvertArgument(const MessageArgument& in, double& out) {
    // On failure `out` keeps its old value.
    if (auto* number = std::get_if<double>(&in)) out = *number;
    else if (auto* flag = std::get_if<bool>(&in)) out = *flag ? 1 : 0;
    else if (auto* text = std::get_if<std::string>(&in)) {
        auto parsed = InvariantNumber::ParseDouble(*text);
        if (!parsed) return false;
        out = *parsed;
    } else return false;
    return true;
}

bool ConvertArgument(const MessageArgument& in, bool& out) {
    // Text other than these two spellings converts to false and still counts as a success.
    if (auto* flag = std::get_if<bool>(&in)) out = *flag;
    else if (auto* number = std::get_if<double>(&in)) out = *number != 0;
    else if (auto* text = std::get_if<std::string>(&in)) out = *text == "true" || *text == "True";
    else return false;
    return true;
}

bool ConvertArgument(const MessageArgument& in, Object*& out) {
    if (auto* object = std::get_if<Object*>(&in)) {
        // A null pointer is a valid argument here.
        out = *object;
        return true;
    }
    return false;
}

} // namespace Engine
