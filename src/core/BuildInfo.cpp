/*
 * Reads the values generated for this build, substitutes fallbacks where they are missing or not
 * recognised, and packs the results into a web form. The form is filled through the same accessors
 * other callers use, so both see the same fallbacks.
 */
#include "core/BuildInfo.h"

#include "core/BuildInfoValues.h"
#include "engine/net/WebForm.h"

namespace Velmora {

std::string BuildInfo::commitHash() {
    return BuildValues::hasGeneratedValues ? BuildValues::commitHash : std::string(EditorFallbackCommitHash);
}

std::int64_t BuildInfo::commitUnixTime() {
    return BuildValues::hasGeneratedValues ? BuildValues::commitUnixTime : EditorFallbackCommitTime;
}

// Without generated values this returns the commit fallback too, so build and commit time are then
// equal.
std::int64_t BuildInfo::buildUnixTime() {
    return BuildValues::hasGeneratedValues ? BuildValues::buildUnixTime : EditorFallbackCommitTime;
}

// Unlike the hash and the times, the number is passed on without checking `hasGeneratedValues`.
std::int32_t BuildInfo::buildNumber() { return BuildValues::buildNumber; }

// `platform` starts uninitialised and is read only after a successful parse; an unknown name
// yields Android.
TargetPlatform BuildInfo::targetPlatform() {
    TargetPlatform platform;
    return TargetPlatformExtension::TryParseFromName(BuildValues::targetPlatform, platform) ? platform
                                                                                            : TargetPlatform::Android;
}

ReleaseType BuildInfo::releaseType() {
    ReleaseType type;
    // The configured names are the enumeration's own, capitalised.
    std::string_view configured = BuildValues::releaseType;
    // The two capitalised names are compared before the parser is tried. A name that matches
    // nothing becomes Development, so a misspelt setting does not pass for Production.
    return configured == "Production" ? ReleaseType::Production
           : configured == "Development" ? ReleaseType::Development
           : ReleaseTypeExtension::TryParseFromName(configured, type) ? type
                                                                      : ReleaseType::Development;
}

// Platform and release type are sent under their enumeration names, not as configured: an unknown
// platform goes out under Android's name.
void BuildInfo::AddBuildInfoToFormData(Engine::WebForm& formData) {
    formData.AddField(FormFieldCommitHash, commitHash());
    formData.AddField(FormFieldCommitUnixTime, std::to_string(commitUnixTime()));
    formData.AddField(FormFieldBuildUnixTime, std::to_string(buildUnixTime()));
    formData.AddField(FormFieldBuildNumber, std::to_string(buildNumber()));
    formData.AddField(FormFieldTargetPlatform, TargetPlatformExtension::GetName(targetPlatform()));
    formData.AddField(FormFieldReleaseType, ReleaseTypeExtension::GetName(releaseType()));
}

} // namespace Velmora
