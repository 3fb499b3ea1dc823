/*
 * Maps a field type to its text form at compile time, through specialisations that each offer a
 * static Read and Write. Read reports failure by its return value, and Write yields text that the
 * matching Read understands. Vectors share one float-list helper, and a trait at the end lets
 * templates ask whether a type has a codec before they use it.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/text/InvariantNumber.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

// How a field's value is written in scene data and read back. Specialise for further types.
template <typename T, typename = void> struct FieldCodec; // undefined: not a value field

// Text is taken as it stands, with no trimming or unquoting, so this Read cannot refuse its input.
template <> struct FieldCodec<std::string> {
    static bool Read(std::string_view text, std::string& out) {
        out = text;
        return true;
    }
    static std::string Write(const std::string& value) { return value; }
};

template <> struct FieldCodec<bool> {
    static bool Read(std::string_view text, bool& out);
    // The capitals do no harm on the way back, since Read lowers the case first.
    static std::string Write(bool value) { return value ? "True" : "False"; }
};

// Whole numbers and enumerations (as their number).
template <typename T>
struct FieldCodec<T, std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>>> {
    // Every width goes through a 64-bit parse, and out is untouched when that fails.
    static bool Read(std::string_view text, T& out) {
        auto parsed = InvariantNumber::ParseInt64(text);
        if (!parsed) return false;
        out = static_cast<T>(*parsed);
        return true;
    }
    // The cast selects number formatting for enumerations and character types too: an enumerator
    // with value 2 is written as "2".
    static std::string Write(T value) { return InvariantNumber::Format(static_cast<std::int64_t>(value)); }
};

template <typename T> struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(std::string_view text, T& out) {
        auto parsed = InvariantNumber::ParseDouble(text);
        if (!parsed) return false;
        out = static_cast<T>(*parsed);
        return true;
    }
    static std::string Write(T value) { return InvariantNumber::Format(value); }
};

// Vectors as blank- or comma-separated numbers ("1 2 3").
struct VectorText {
    // The caller provides room for count floats. Text with fewer or more numbers is refused, so "1
    // 2" does not fill part of a Vector3.
    static bool Read(std::string_view text, float* out, int count);
    static std::string Write(const float* values, int count);
};

// This and the next two hand over the address of x, so the components must stay floats in
// declaration order, directly after one another.
template <> struct FieldCodec<Vector2> {
    static bool Read(std::string_view text, Vector2& out) { return VectorText::Read(text, &out.x, 2); }
    static std::string Write(const Vector2& v) { return VectorText::Write(&v.x, 2); }
};
template <> struct FieldCodec<Vector3> {
    static bool Read(std::string_view text, Vector3& out) { return VectorText::Read(text, &out.x, 3); }
    static std::string Write(const Vector3& v) { return VectorText::Write(&v.x, 3); }
};
template <> struct FieldCodec<Vector4> {
    static bool Read(std::string_view text, Vector4& out) { return VectorText::Read(text, &out.x, 4); }
    static std::string Write(const Vector4& v) { return VectorText::Write(&v.x, 4); }
};
// Three numbers are Euler angles in degrees; four are x y z w.
template <> struct FieldCodec<Quaternion> {
    static bool Read(std::string_view text, Quaternion& out);
    static std::string Write(const Quaternion& q);
};

// The fallback answer, used when the specialisation below drops out.
template <typename T, typename = void> struct HasFieldCodec : std::false_type {};
// For a type without a codec, FieldCodec<T> is incomplete, the Read expression is ill-formed and
// this specialisation is discarded without an error. Only Read is tested, not Write. A new codec
// must be declared before the trait is first used for its type.
template <typename T>
struct HasFieldCodec<T, std::void_t<decltype(FieldCodec<T>::Read(std::string_view(), std::declval<T&>()))>>
    : std::true_type {};

} // namespace Engine
