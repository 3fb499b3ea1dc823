#include "core/ReleaseType.h"

#include "core/NamedEnum.h"

namespace Velmora {

std::string ReleaseTypeExtension::GetName(ReleaseType releaseType) {
    return Helpers::NameOf(ReleaseTypeNames, releaseType);
}

bool ReleaseTypeExtension::TryParseFromName(std::string_view name, ReleaseType& parsed) {
    return Helpers::TryParseName(ReleaseTypeNames, name, parsed);
}

} // namespace Velmora
