/*
 * Checks the conversions between role names, indices and flag values, along with the difficulty
 * names. Index and flag are linked by a shift: index 4 is flag 1 << 4 = 16. Failures come in two
 * kinds, an empty optional for unknown indices and a logged fallback for bad names or flags.
 */
#include "core/FlagsHelper.h"
#include "scenario/DifficultyLevel.h"
#include "scenario/Role.h"
#include "support/EngineTest.h"

using Velmora::DifficultyLevel;
using Velmora::Role;
using Velmora::Helpers::FlagsHelper;

namespace {

class Roles : public Testing::EngineTest {};

TEST_F(Roles, IndexAndFlagConversions) {
    EXPECT_EQ(Role::ToString(2), "Doctor");
    // 34 mod 32 = 2, the index of Doctor.
    EXPECT_EQ(Role::ToString(34), "Doctor") << "the index is taken mod 32";
    EXPECT_EQ(Role::ToString(7), std::nullopt);
    EXPECT_EQ(Role::IndexToEnum(6), Role::roles::Torvik);
    EXPECT_EQ(Role::EnumToIndex(16), 4);
    EXPECT_EQ(Role::FromString("NURSE"), Role::roles::Nurse);
    EXPECT_EQ(Role::FromStringToIndex("pharmacist"), 4);
    // Indices 0 to 6; None is counted as a role.
    EXPECT_EQ(Role::GetRoles().size(), 7u);
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(Roles, ValuesWithoutARoleAreLoggedAndFallBack) {
    EXPECT_EQ(Role::EnumToIndex(0), 0);
    EXPECT_EQ(Role::EnumToIndex(-8), 0);
    EXPECT_EQ(Role::IndexToEnum(-1), Role::roles::None);
    EXPECT_EQ(Role::ToString(-3), std::nullopt);
    EXPECT_EQ(Role::FromString("Surgeon"), Role::roles::None);
    EXPECT_EQ(Role::FromStringToIndex("Surgeon"), 0);
    EXPECT_TRUE(logs.Contains(
        "Role::FromString::Couldn't parse the role: Surgeon, has it been added to the list of roles in Role?"));
    EXPECT_TRUE(logs.Contains(
        "Role::FromStringToIndex::Couldn't parse the role: Surgeon, has it been added to the list of roles in Role?"));
    // One line for each of the six failing calls above.
    EXPECT_EQ(logs.Lines().size(), 6u);
}

TEST_F(Roles, FlagSetsAndDifficulty) {
    // 6 is 4 + 2, so bit 4 is set.
    EXPECT_TRUE(FlagsHelper::IsSet(6, 4));
    EXPECT_FALSE(FlagsHelper::IsSet(1, 2));
    Role::roles set = Role::roles::None;
    FlagsHelper::Set(set, Role::roles::Doctor);
    // None is itself a flag, 1 << 0, and setting Doctor, 1 << 2, keeps it: 1 | 4 = 5.
    EXPECT_EQ(static_cast<int>(set), 5);

    EXPECT_EQ(DifficultyLevel::FromString("hard"), DifficultyLevel::difficulty::Hard);
    EXPECT_EQ(DifficultyLevel::FromString("Impossible"), std::nullopt);
    EXPECT_EQ(DifficultyLevel::ToString(4), "Advanced");
    EXPECT_EQ(DifficultyLevel::ToString(5), std::nullopt);
}

} // namespace
