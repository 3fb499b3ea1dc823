#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Texts are UTF-8 in std::string. Lengths and positions that the interface layer counts in 16-bit
// units are converted here; cuts never split a character. Ill-formed bytes read as U+FFFD, one per
// maximal ill-formed sequence, the way standard decoders substitute them.
class Utf8 {
public:
    static constexpr char32_t ReplacementCharacter = U'\uFFFD';
    static constexpr std::size_t ToEnd = static_cast<std::size_t>(-1);

    // The character starting at `offset` (which must lie inside the text); moves `offset` past it.
    static char32_t Next(std::string_view text, std::size_t& offset);
    // Surrogates and values past U+10FFFF are written as U+FFFD.
    static void Append(std::string& out, char32_t codePoint);

    static bool IsValid(std::string_view text);
    static std::string ReplaceInvalid(std::string_view text);

    static std::size_t CodePointCount(std::string_view text);
    static std::size_t Utf16Length(std::string_view text);

    // Byte offset of the character holding 16-bit unit `index`, that is, an index inside a surrogate
    // pair moves back to the pair's start; the text's size when `index` is at or past its end.
    static std::size_t ByteOffsetOfUtf16Index(std::string_view text, std::size_t index);
    static std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t length = ToEnd);
    static std::string CutToUtf16Length(std::string_view text, std::size_t length);

    static std::u16string ToUtf16(std::string_view text);
    // A lone surrogate becomes U+FFFD.
    static std::string FromUtf16(std::u16string_view text);
};

} // namespace Engine
