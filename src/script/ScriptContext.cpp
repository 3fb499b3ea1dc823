#include "script/ScriptContext.h"

namespace Velmora {

bool ScriptContext::TakeLogLine(std::string_view text) {
    const auto& lines = log.Lines();
    for (std::size_t i = nextLogLine; i < lines.size(); ++i) {
        if (lines[i].text.find(text) == std::string::npos) continue;
        nextLogLine = i + 1;
        return true;
    }
    return false;
}

} // namespace Velmora
