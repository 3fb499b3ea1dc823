#pragma once

#include "engine/core/FieldCodec.h"

#include <string>

namespace Velmora {

// A title as shown on a menu; its text also names the menu in log lines.
struct LabelContent {
    std::string text;
};

} // namespace Velmora

template <> struct Engine::FieldCodec<Velmora::LabelContent> {
    static bool Read(std::string_view text, Velmora::LabelContent& out) {
        out.text = text;
        return true;
    }
    static std::string Write(const Velmora::LabelContent& value) { return value.text; }
};
