#include "core/SafeLocalize.h"

#include "engine/core/Log.h"
#include "engine/text/Localization.h"

namespace Velmora {

std::string SafeLocalize::Localize(std::string_view term) {
    std::string translation;
    // Right-to-left fix on with numbers kept in order; parameters left as written.
    if (Engine::Localization::TryGetTranslation(term, translation, true, 0, true, false) &&
        !translation.empty())
        return translation;
    Engine::Log::Warning("SafeLocalize::Localize::No localization entry for " + std::string(term));
    const std::size_t slash = term.rfind('/');
    return std::string(slash == std::string_view::npos ? term : term.substr(slash + 1));
}

} // namespace Velmora
