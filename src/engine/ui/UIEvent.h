#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PersistentListener.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// A widget's event: listeners from scene data ("persistent") and listeners added by code ("runtime"),
// kept apart so that code clearing its own listeners never drops what the scene wired up.
template <typename... Args> class UIEvent {
public:
    using Handler = typename Event<Args...>::Handler;
    using Id = typename Event<Args...>::Id;

    Id AddListener(Handler handler) { return runtime.Subscribe(std::move(handler)); }
    // Removed on its own when `owner` is disabled or destroyed.
    Id AddListener(Component& owner, Handler handler) { return runtime.Subscribe(owner, std::move(handler)); }
    void RemoveListener(Id id) { runtime.Unsubscribe(id); }
    // Only the runtime listeners; the scene's stay.
    void RemoveAllListeners() { runtime.Clear(); }

    void AddPersistentListener(PersistentListener listener) { persistent.push_back(std::move(listener)); }
    int GetPersistentEventCount() const { return static_cast<int>(persistent.size()); }
    const PersistentListener& GetPersistentListener(int index) const { return persistent.at(index); }
    std::size_t GetRuntimeListenerCount() const { return runtime.Count(); }

    // Persistent listeners first, then runtime ones. A listener may rewire this event or destroy
    // its widget, so both lists are taken before the first call.
    void Invoke(Args... args) {
        const MessageArgument value = EventValue(args...);
        const std::vector<PersistentListener> calling = persistent;
        Event<Args...> runtimeHeld = runtime; // shares the runtime list, which outlives the widget
        for (const auto& listener : calling)
            listener.Invoke(value);
        runtimeHeld.Invoke(args...);
    }

private:
    template <typename FieldType, typename> friend struct FieldRecords;

    static MessageArgument EventValue(const Args&... args) {
        if constexpr (sizeof...(Args) == 1) {
            return ToArgument(args...);
        } else {
            return std::monostate{};
        }
    }
    template <typename T> static MessageArgument ToArgument(const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            return value;
        else if constexpr (std::is_arithmetic_v<T>)
            return static_cast<double>(value);
        else if constexpr (std::is_convertible_v<T, std::string>)
            return std::string(value);
        else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_pointer_t<T>>)
            return static_cast<Object*>(value);
        else
            return std::monostate{};
    }

    std::vector<PersistentListener> persistent;
    Event<Args...> runtime;
};

template <typename... Args> struct FieldRecords<UIEvent<Args...>> {
    static void Clear(UIEvent<Args...>& event) { event.persistent.clear(); }
    static bool Add(UIEvent<Args...>& event, Component& owner, const FieldRecord& record) {
        PersistentListener listener;
        if (!PersistentListener::FromRecord(record, owner.gameObject(), listener)) return false;
        event.persistent.push_back(std::move(listener));
        return true;
    }
    static std::vector<FieldRecord> Records(const UIEvent<Args...>& event) {
        std::vector<FieldRecord> records;
        for (const auto& listener : event.persistent)
            records.push_back(listener.ToRecord());
        return records;
    }
};

} // namespace Engine
