/*
 * Declares the build's identity as static accessors, together with the form field names it is sent
 * under and the values used when none were generated.
 */
#pragma once

#include "core/ReleaseType.h"
#include "core/TargetPlatform.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class WebForm;
}

namespace Velmora {

// What this build is, as sent with every sign-in and registration request.
class BuildInfo {
public:
    // These names are part of the request format: the receiver looks fields up by them, so a
    // rename here needs the same change there.
    static constexpr std::string_view FormFieldCommitHash = "client_info[commit_hash]";
    static constexpr std::string_view FormFieldCommitUnixTime = "client_info[commit_unix_time]";
    static constexpr std::string_view FormFieldBuildUnixTime = "client_info[build_unix_time]";
    static constexpr std::string_view FormFieldBuildNumber = "client_info[build_number]";
    static constexpr std::string_view FormFieldTargetPlatform = "client_info[target_platform]";
    static constexpr std::string_view FormFieldReleaseType = "client_info[release_type]";

    static constexpr std::string_view EditorFallbackCommitHash = "0000000000000000000000000000000000000000";
    // Stands in for both the commit and the build time. It is the largest signed 32-bit value, so
    // it still fits a 32-bit time field.
    static constexpr std::int64_t EditorFallbackCommitTime = 2147483647;

    // Returned by value, because the fallback string is built from a view on each call.
    static std::string commitHash();
    static std::int64_t commitUnixTime();
    static std::int64_t buildUnixTime();
    static std::int32_t buildNumber();
    static TargetPlatform targetPlatform();
    static ReleaseType releaseType();

    static void AddBuildInfoToFormData(Engine::WebForm& formData);
};

} // namespace Velmora
