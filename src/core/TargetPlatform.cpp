/*
 * Both conversions hand the same table, BuildTargetNames, to the NamedEnum helpers, so a renamed
 * platform is changed in one place.
 */
#include "core/TargetPlatform.h"

#include "core/NamedEnum.h"

namespace Velmora {

std::string TargetPlatformExtension::GetName(TargetPlatform targetPlatform) {
    return Helpers::NameOf(BuildTargetNames, targetPlatform);
}

bool TargetPlatformExtension::TryParseFromName(std::string_view name, TargetPlatform& parsed) {
    return Helpers::TryParseName(BuildTargetNames, name, parsed);
}

} // namespace Velmora
