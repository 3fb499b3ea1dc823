/*
 * Describes component classes at run time so that scene data, value binding and messages can reach
 * members by name. ENGINE_REGISTER_TYPE runs during static initialisation: RegisterType adds a
 * TypeDescriptor to the registry, and the block after the macro uses TypeBuilder to append fields
 * and methods to it. Each member is wrapped in type-erased callbacks that take a plain Component
 * and cast it to the registered class, so callers must pass an instance of that class. The detail
 * helpers choose the field kind and convert references and arguments.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageArgument.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

// One child element of a record-list field: its element name and attributes, in order.
struct FieldRecord {
    std::string element;
    std::vector<std::pair<std::string, std::string>> attributes;

    // The attribute's value, empty when absent.
    std::string_view Get(std::string_view attribute) const {
        // The first match wins. The view points into this record's own string, so it must not
        // outlive the record or a change to it.
        for (const auto& [key, value] : attributes)
            if (key == attribute) return value;
        return {};
    }
    // Tells a missing attribute from one that is present but empty, which Get reports alike.
    bool Has(std::string_view attribute) const {
        for (const auto& entry : attributes)
            if (entry.first == attribute) return true;
        return false;
    }
};

// Specialise for a field type that scene data describes as a list of records:
//   static void Clear(T&);  static bool Add(T&, Component& owner, const FieldRecord&);
//   static std::vector<FieldRecord> Records(const T&);
template <typename T, typename = void> struct FieldRecords; // undefined: not a record list
// True when a FieldRecords specialisation offers Records for a const T. The primary template is
// undefined, so for other types the expression fails quietly and this false case is chosen. Clear
// and Add are not probed; leaving one out is a compile error where the field is registered.
template <typename T, typename = void> struct HasFieldRecords : std::false_type {};
template <typename T>
struct HasFieldRecords<T, std::void_t<decltype(FieldRecords<T>::Records(std::declval<const T&>()))>>
    : std::true_type {};

// A field that scene data and value binding may set or read.
struct FieldDescriptor {
    // The kind tells which callbacks are filled; the rest stay empty and must not be called. Value
    // has the two text callbacks, ValueList adds clearList, Reference has the two reference
    // callbacks, ReferenceList adds clearList, and RecordList has clearList and the two record
    // callbacks.
    enum class Kind { Value, Reference, ValueList, ReferenceList, RecordList };
    std::string name;
    Kind kind = Kind::Value;
    // Value: parse and store; ValueList: parse and append.
    std::function<bool(Component&, std::string_view)> setText;
    // Value: the stored text; lists: every item's text.
    std::function<std::vector<std::string>(const Component&)> getTexts;
    // Reference: bind to the object or one of its components; ReferenceList: append.
    std::function<bool(Component&, Object*)> setReference;
    // Reference: exactly one entry, null when the field is unset; ReferenceList: one entry per
    // item, nulls included.
    std::function<std::vector<Object*>(const Component&)> getReferences;
    // Set for the three list kinds. Their setters append, so replacing a list means clearing it
    // first.
    std::function<void(Component&)> clearList;
    // RecordList: append one record; every record, for writing back.
    std::function<bool(Component&, const FieldRecord&)> addRecord;
    std::function<std::vector<FieldRecord>(const Component&)> getRecords;
};

// A method that messages and scene-defined UI events may call, with at most one argument.
struct MethodDescriptor {
    enum class Argument { None, Text, Number, Boolean, Object };
    std::string name;
    Argument argument = Argument::None;
    // Casts the component without a check, so it must be an instance of the class that registered
    // the method. With Argument::None the message argument is ignored.
    std::function<void(Component&, const MessageArgument&)> invoke;
};

// Holds just the members its own class registered; inherited ones are found through base(), so
// code that lists everything has to walk the chain itself.
class TypeDescriptor {
public:
    std::string fullName;  // "Velmora.MainMenu"
    std::string shortName; // "MainMenu"
    std::type_index type = typeid(void);
    // void stands for no base.
    std::type_index baseType = typeid(void);
    std::function<std::unique_ptr<Component>()> factory; // empty for abstract classes
    std::vector<FieldDescriptor> fields;
    std::vector<MethodDescriptor> methods;

    const TypeDescriptor* base() const;
    bool IsSubclassOf(const TypeDescriptor& other) const; // true for the type itself
    // Searched in this type, then its bases.
    const FieldDescriptor* FindField(std::string_view name) const;
    const MethodDescriptor* FindMethod(std::string_view name) const;
};

class TypeRegistry {
public:
    // The descriptor lives on the heap and is owned by the registry, so the returned reference
    // stays good while other types are added.
    static TypeDescriptor& Add(std::type_index type, std::type_index baseType, std::string fullName);
    // By full dotted name or by the name without namespace.
    static const TypeDescriptor* Find(std::string_view name);
    static const TypeDescriptor* Find(std::type_index type);
    template <typename T> static const TypeDescriptor* Of() { return Find(typeid(T)); }
    static std::vector<const TypeDescriptor*> All();
};

// Converts a message argument to a method's parameter type; false when it does not fit.
bool ConvertArgument(const MessageArgument& in, std::string& out);
bool ConvertArgument(const MessageArgument& in, double& out);
bool ConvertArgument(const MessageArgument& in, bool& out);
bool ConvertArgument(const MessageArgument& in, Object*& out);

namespace detail {
// Tells Ref<T> from other field types and names the T that a target has to be resolved to.
template <typename T> struct IsRef : std::false_type {};
template <typename T> struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <typename T> struct IsVector : std::false_type {};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {
    using Item = T;
};

Object* BindTarget(Object* target, const std::function<Object*(GameObject&)>& pick);

// Resolves a referenced object (a GameObject or a Component) to what a Ref<T> field holds.
template <typename T> T* ResolveReference(Object* target) {
    if (!target) return nullptr;
    // An exact fit wins, so passing a particular component binds that one even when its object
    // carries several of the same type.
    if (auto* direct = dynamic_cast<T*>(target)) return direct;
    GameObject* object = dynamic_cast<GameObject*>(target);
    // A component of another type stands for its whole object: asking for a Transform with some
    // other component of the object finds the Transform beside it.
    if (!object)
        if (auto* component = dynamic_cast<Component*>(target)) object = &component->gameObject();
    if (!object) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        return object;
    } else {
        // The first match in component order is taken, and a derived class matches its base.
        for (const auto& component : object->components())
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
}

template <typename T> Object* AsObject(T* value) {
    // T may be an interface that doesn't derive from Object. The dynamic_cast then crosses over to
    // the Object side of the instance, and gives null if there is none.
    if constexpr (std::is_base_of_v<Object, T>)
        return value;
    else
        return dynamic_cast<Object*>(value);
}

template <typename Param> bool ReadArgument(const MessageArgument& in, Param& out) {
    using P = std::decay_t<Param>;
    // These two have their own overloads. bool must be caught here, because is_arithmetic is true
    // for it as well and it would otherwise go through double.
    if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, bool>) {
        return ConvertArgument(in, out);
    } else if constexpr (std::is_arithmetic_v<P> || std::is_enum_v<P>) {
        double number = 0;
        if (!ConvertArgument(in, number)) return false;
        // Numbers and enums travel as double, so for an int parameter 2.7 becomes 2, and for an
        // enum 1 becomes the enumerator with value 1.
        out = static_cast<P>(number);
        return true;
    } else if constexpr (std::is_pointer_v<P>) {
        Object* object = nullptr;
        if (!ConvertArgument(in, object)) return false;
        out = ResolveReference<std::remove_pointer_t<P>>(object);
        // Null may be passed on purpose. An object that has nothing of the wanted type is refused
        // instead of reaching the method as null.
        return object == nullptr || out != nullptr;
    } else {
        // The condition depends on P, so it fails only when this branch is instantiated, not
        // whenever the template is parsed.
        static_assert(sizeof(P) == 0, "unsupported message argument type");
    }
}

template <typename Param> constexpr MethodDescriptor::Argument ArgumentKind() {
    using P = std::decay_t<Param>;
    // bool is tested before the arithmetic types, which include it. Types that fit nowhere fall
    // through to Object and are stopped at compile time by ReadArgument.
    if constexpr (std::is_same_v<P, std::string>) return MethodDescriptor::Argument::Text;
    else if constexpr (std::is_same_v<P, bool>) return MethodDescriptor::Argument::Boolean;
    else if constexpr (std::is_arithmetic_v<P> || std::is_enum_v<P>) return MethodDescriptor::Argument::Number;
    else return MethodDescriptor::Argument::Object;
}
} // namespace detail

// The one short block that registers a class: fields and methods by name.
template <typename C> class TypeBuilder {
public:
    // Keeps a reference and writes straight into the registered descriptor, so there is no final
    // build step.
    explicit TypeBuilder(TypeDescriptor& descriptor) : descriptor(descriptor) {}

    template <typename Owner, typename M> TypeBuilder& Field(std::string name, M Owner::*member) {
        // Owner is deduced as the class that declares the member, which may be a base of C, so
        // inherited members can be registered too.
        static_assert(std::is_base_of_v<Owner, C>);
        FieldDescriptor field;
        field.name = std::move(name);
        // The order of these tests matters. Record lists come before vectors, so a vector type
        // with a FieldRecords specialisation is handled as records and not item by item.
        if constexpr (detail::IsRef<M>::value) {
            using Target = typename detail::IsRef<M>::Target;
            field.kind = FieldDescriptor::Kind::Reference;
            field.setReference = [member](Component& c, Object* target) {
                auto* resolved = detail::ResolveReference<Target>(target);
                // Stored even when nothing was resolved: a target that doesn't fit empties the
                // field and returns false, while a null target empties it and returns true.
                static_cast<C&>(c).*member = Ref<Target>(resolved);
                return resolved != nullptr || target == nullptr;
            };
            field.getReferences = [member](const Component& c) {
                return std::vector<Object*>{detail::AsObject((static_cast<const C&>(c).*member).Get())};
            };
        } else if constexpr (HasFieldRecords<M>::value) {
            field.kind = FieldDescriptor::Kind::RecordList;
            field.clearList = [member](Component& c) { FieldRecords<M>::Clear(static_cast<C&>(c).*member); };
            field.addRecord = [member](Component& c, const FieldRecord& record) {
                // The owner is passed along so that Add can use the component while it builds the
                // item.
                return FieldRecords<M>::Add(static_cast<C&>(c).*member, c, record);
            };
            field.getRecords = [member](const Component& c) {
                return FieldRecords<M>::Records(static_cast<const C&>(c).*member);
            };
        } else if constexpr (detail::IsVector<M>::value) {
            using Item = typename detail::IsVector<M>::Item;
            // Shared by both vector kinds below.
            field.clearList = [member](Component& c) { (static_cast<C&>(c).*member).clear(); };
            if constexpr (detail::IsRef<Item>::value) {
                using Target = typename detail::IsRef<Item>::Target;
                field.kind = FieldDescriptor::Kind::ReferenceList;
                field.setReference = [member](Component& c, Object* target) {
                    auto* resolved = detail::ResolveReference<Target>(target);
                    (static_cast<C&>(c).*member).push_back(Ref<Target>(resolved));
                    // A target that doesn't fit has still been appended as an empty reference, so
                    // the positions of later items match the order of the calls.
                    return resolved != nullptr || target == nullptr;
                };
                field.getReferences = [member](const Component& c) {
                    std::vector<Object*> out;
                    for (const auto& ref : static_cast<const C&>(c).*member) out.push_back(detail::AsObject(ref.Get()));
                    return out;
                };
            } else {
                static_assert(HasFieldCodec<Item>::value, "list items need a FieldCodec");
                field.kind = FieldDescriptor::Kind::ValueList;
                field.setText = [member](Component& c, std::string_view text) {
                    // Parsed into a temporary, so text that can't be read adds no item.
                    Item item{};
                    if (!FieldCodec<Item>::Read(text, item)) return false;
                    (static_cast<C&>(c).*member).push_back(std::move(item));
                    return true;
                };
                field.getTexts = [member](const Component& c) {
                    std::vector<std::string> out;
                    for (const auto& item : static_cast<const C&>(c).*member) out.push_back(FieldCodec<Item>::Write(item));
                    return out;
                };
            }
        } else {
            static_assert(HasFieldCodec<M>::value, "field type needs a FieldCodec");
            field.kind = FieldDescriptor::Kind::Value;
            field.setText = [member](Component& c, std::string_view text) {
                // Reads straight into the member, so the codec decides what is left there when the
                // text doesn't parse.
                return FieldCodec<M>::Read(text, static_cast<C&>(c).*member);
            };
            field.getTexts = [member](const Component& c) {
                return std::vector<std::string>{FieldCodec<M>::Write(static_cast<const C&>(c).*member)};
            };
        }
        descriptor.fields.push_back(std::move(field));
        return *this;
    }

    // A field reached through a getter and a setter (for state with side effects on change).
    template <typename Owner, typename V>
    TypeBuilder& Property(std::string name, V (Owner::*get)() const, void (Owner::*set)(V)) {
        using P = std::decay_t<V>;
        // The kind stays at its default, Value, so callers treat a property like a plain field.
        FieldDescriptor field;
        field.name = std::move(name);
        field.setText = [set](Component& c, std::string_view text) {
            P value{};
            // The setter, with its side effects, runs only for text that parsed.
            if (!FieldCodec<P>::Read(text, value)) return false;
            (static_cast<C&>(c).*set)(value);
            return true;
        };
        field.getTexts = [get](const Component& c) {
            return std::vector<std::string>{FieldCodec<P>::Write((static_cast<const C&>(c).*get)())};
        };
        descriptor.fields.push_back(std::move(field));
        return *this;
    }

    // Chosen for methods without parameters; the return value is dropped.
    template <typename Owner, typename R> TypeBuilder& Method(std::string name, R (Owner::*method)()) {
        AddMethod(std::move(name), MethodDescriptor::Argument::None,
                  [method](Component& c, const MessageArgument&) { (static_cast<C&>(c).*method)(); });
        return *this;
    }

    template <typename Owner, typename R, typename P> TypeBuilder& Method(std::string name, R (Owner::*method)(P)) {
        AddMethod(std::move(name), detail::ArgumentKind<P>(), [method, methodName = name](Component& c, const MessageArgument& arg) {
            // The converted value lives only for this call, so a method that takes a reference
            // must copy what it wants to keep.
            std::decay_t<P> value{};
            if (!detail::ReadArgument(arg, value)) {
                Log::Error("SendMessage::" + methodName + " of " + c.GetTypeName() + " can't take the given argument.");
                return;
            }
            (static_cast<C&>(c).*method)(value);
        });
        return *this;
    }

private:
    void AddMethod(std::string name, MethodDescriptor::Argument argument,
                   std::function<void(Component&, const MessageArgument&)> invoke) {
        // The three values follow the member order of MethodDescriptor.
        descriptor.methods.push_back({std::move(name), argument, std::move(invoke)});
    }

    TypeDescriptor& descriptor;
};

template <typename C, typename Base> TypeBuilder<C> RegisterType(std::string fullName) {
    // Base may be C itself, which is how a root class registers; Add then records no base.
    static_assert(std::is_base_of_v<Base, C> && std::is_base_of_v<Component, C>);
    auto& descriptor = TypeRegistry::Add(typeid(C), typeid(Base), std::move(fullName));
    // Abstract classes, and those without an accessible default constructor, keep an empty factory
    // but can still be looked up and used as a base.
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
        descriptor.factory = [] { return std::unique_ptr<Component>(new C()); };
    return TypeBuilder<C>(descriptor);
}

} // namespace Engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

// In a class's .cpp:  ENGINE_REGISTER_TYPE(Velmora::MainMenu, Velmora::Menu, "Velmora.MainMenu") {
//                         type.Field("title", &MainMenu::title).Method("open", &MainMenu::open);
//                     }
#define ENGINE_REGISTER_TYPE(Class, Base, FullName)                                                             \
    static void ENGINE_CONCAT(engineDescribe_, __LINE__)(::Engine::TypeBuilder<Class> & type);                  \
    [[maybe_unused]] static const bool ENGINE_CONCAT(engineRegistered_, __LINE__) = [] {                        \
        auto builder = ::Engine::RegisterType<Class, Base>(FullName);                                           \
        ENGINE_CONCAT(engineDescribe_, __LINE__)(builder);                                                      \
        return true;                                                                                            \
    }();                                                                                                        \
    static void ENGINE_CONCAT(engineDescribe_, __LINE__)([[maybe_unused]] ::Engine::TypeBuilder<Class> & type)
