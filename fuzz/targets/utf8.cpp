// UTF-8 helpers on arbitrary bytes; the first two bytes pick the 16-bit positions to cut at.
#include "engine/text/Utf8.h"
#include "harness/FuzzTarget.h"

#include <cstdint>
#include <cstdlib>
#include <string>

// The calls that abort check rules that hold for every input: repaired text is valid, valid text
// is left as it is, and a round trip through UTF-16 loses nothing.
VELMORA_FUZZ_TARGET(utf8) {
    using Engine::Utf8;
    const std::string_view text = input;
    // Going through unsigned char keeps the position within 0 to 255; a negative char would become
    // a huge size_t.
    const std::size_t start = text.size() > 0 ? static_cast<unsigned char>(text[0]) : 0;
    const std::size_t length = text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0;
    const std::string valid = Utf8::ReplaceInvalid(text);
    if (!Utf8::IsValid(valid)) std::abort();
    if (Utf8::IsValid(text) && valid != text) std::abort();
    if (Utf8::FromUtf16(Utf8::ToUtf16(valid)) != valid) std::abort();
    if (Utf8::Utf16Length(valid) != Utf8::ToUtf16(valid).size()) std::abort();
    Utf8::CodePointCount(text);
    Utf8::ByteOffsetOfUtf16Index(text, start);
    if (!Utf8::IsValid(Utf8::Utf16Substring(valid, start, length))) std::abort();
    if (Utf8::Utf16Length(Utf8::CutToUtf16Length(valid, length)) > length) std::abort();
    // The loop has no step of its own: it ends only if Next moves offset forward, on invalid bytes
    // too.
    for (std::size_t offset = 0; offset < text.size();) Utf8::Next(text, offset);
}
