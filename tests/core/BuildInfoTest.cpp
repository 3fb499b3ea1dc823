/*
 * Checks the build details that are added to a web form, and the conversion between platform or
 * release values and the names a service expects. Expected values are mostly taken from BuildInfo
 * itself, so the tests do not depend on one particular build. Field names and service names are
 * spelled out, since a change in them would alter what is sent.
 */
#include "core/BuildInfo.h"

#include "engine/net/WebForm.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Velmora;

namespace {

TEST(BuildInfoTest, FormCarriesTheSixBuildFieldsInOrder) {
    Engine::WebForm form;
    // A field that is there first shows that the build fields are added after it and do not
    // replace it.
    form.AddField("username", "nurse");
    BuildInfo::AddBuildInfoToFormData(form);

    std::vector<std::string> names;
    for (const auto& field : form.Fields())
        names.push_back(field.name);
    // Compares order and number as well as names. The indexes below depend on it: 0 is username,
    // and the build fields follow from 1 to 6.
    EXPECT_THAT(names, ::testing::ElementsAre("username", "client_info[commit_hash]",
                                              "client_info[commit_unix_time]", "client_info[build_unix_time]",
                                              "client_info[build_number]", "client_info[target_platform]",
                                              "client_info[release_type]"));
    const auto& fields = form.Fields();
    EXPECT_EQ(fields[1].value, BuildInfo::commitHash());
    // 40 characters are the length of a full SHA-1 hash in hexadecimal, so a shortened one fails.
    EXPECT_EQ(fields[1].value.size(), 40u);
    EXPECT_EQ(fields[2].value, std::to_string(BuildInfo::commitUnixTime()));
    EXPECT_EQ(fields[3].value, std::to_string(BuildInfo::buildUnixTime()));
    EXPECT_EQ(fields[4].value, std::to_string(BuildInfo::buildNumber()));
    EXPECT_GT(BuildInfo::buildNumber(), 0);
    EXPECT_EQ(fields[5].value, TargetPlatformExtension::GetName(BuildInfo::targetPlatform()));
    EXPECT_EQ(fields[6].value, ReleaseTypeExtension::GetName(BuildInfo::releaseType()));
}

TEST(BuildInfoTest, AnAndroidBuildSendsThePlatformsServiceName) {
    // Skipped instead of passed on other platforms, so the report shows that the names were not
    // checked there.
    if (BuildInfo::targetPlatform() != TargetPlatform::Android) GTEST_SKIP() << "built for another platform";
    Engine::WebForm form;
    BuildInfo::AddBuildInfoToFormData(form);
    EXPECT_EQ(*form.Find(BuildInfo::FormFieldTargetPlatform), "Android");
    EXPECT_EQ(*form.Find(BuildInfo::FormFieldReleaseType),
              BuildInfo::releaseType() == ReleaseType::Production ? "production" : "development");
}

TEST(BuildInfoTest, NamesParseExactlyAndFallBackToTheFirstValue) {
    // Starts from a value other than the first, so the fallback is visible: a failed parse
    // overwrites the variable with Windows instead of leaving Ios.
    TargetPlatform platform = TargetPlatform::Ios;
    EXPECT_FALSE(TargetPlatformExtension::TryParseFromName("android", platform));
    EXPECT_EQ(platform, TargetPlatform::Windows);
    EXPECT_TRUE(TargetPlatformExtension::TryParseFromName("Android", platform));
    EXPECT_EQ(platform, TargetPlatform::Android);
    // The service name is not always the enumerator's own name, so the two cannot be used for each
    // other.
    EXPECT_EQ(TargetPlatformExtension::GetName(TargetPlatform::Osx), "OSXUniversal");

    ReleaseType type = ReleaseType::Development;
    // Release names are lower case, and the capital letter alone makes this fail. The result is
    // then Production, the same as for a real match, so only the returned flag tells the two
    // apart.
    EXPECT_FALSE(ReleaseTypeExtension::TryParseFromName("Production", type));
    EXPECT_EQ(type, ReleaseType::Production);
    EXPECT_TRUE(ReleaseTypeExtension::TryParseFromName("development", type));
    EXPECT_EQ(type, ReleaseType::Development);
}

} // namespace
