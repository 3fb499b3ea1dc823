/*
 * Keeps the text in one process-wide string, given out by copy and emptied by the StaticReset
 * callback.
 */
#include "engine/input/Clipboard.h"

#include "engine/core/StaticResets.h"

#include <utility>

namespace Engine {

namespace {
std::string copied;
StaticReset reset{[] { copied.clear(); }};
} // namespace

std::string Clipboard::GetText() {
    return copied;
}

void Clipboard::SetText(std::string text) {
    copied = std::move(text);
}

} // namespace Engine
