/*
 * Feeds JSON texts to the helper and checks that bad input ends in an empty or absent result, with
 * no exception for the caller to handle. Whole arrays are read into a record type, while single
 * members go through typed readers on a parsed object.
 */
#include "core/JsonHelper.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

using Velmora::Helpers::JsonHelper;

namespace {

struct Record {
    std::string name;
    int score = 0;
    bool operator==(const Record&) const = default;
};
// The variant with defaults lets a field be absent: {"name": "b"} keeps score 0. Unknown fields
// such as "extra" are ignored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, name, score)

class JsonHelperTest : public Testing::EngineTest {};

TEST_F(JsonHelperTest, ReadsTheElementsByFieldName) {
    EXPECT_TRUE(JsonHelper::getJsonArray<Record>("[]").empty());
    EXPECT_THAT(JsonHelper::getJsonArray<Record>(R"([{"score": 3, "name": "a", "extra": 1}, {"name": "b"}])"),
                ::testing::ElementsAre(Record{"a", 3}, Record{"b", 0}));
}

// Covers a cut-off text, an object where an array is expected and a field of the wrong type. Each
// gives exactly one error line, so the log is cleared at every round.
TEST_F(JsonHelperTest, UnreadableTextIsLoggedAndGivesNothing) {
    for (const char* text : {"[{\"name\": ", "{\"name\": \"a\"}", "[{\"score\": \"high\"}]", ""}) {
        SCOPED_TRACE(text);
        logs.Clear();
        EXPECT_TRUE(JsonHelper::getJsonArray<Record>(text).empty());
        ASSERT_EQ(logs.Lines().size(), 1u);
        EXPECT_EQ(logs.Lines()[0].level, Engine::LogLevel::Error);
        EXPECT_THAT(logs.Lines()[0].text, ::testing::StartsWith("JsonHelper::getJsonArray::"));
    }
}

// Members are read by their JSON type; another type reads as absent, never as an exception.
TEST_F(JsonHelperTest, MembersOfAnotherTypeReadAsAbsent) {
    const auto object = JsonHelper::ParseObject(R"({"t": true, "one": "1", "no": "0", "f": "false", "two": 2,
        "yes": "yes", "id": 42, "big": 3000000000, "neg": -5, "text": "x", "list": [1], "null": null})");
    ASSERT_TRUE(object);
    struct Case {
        const char* key;
        std::optional<bool> flag;
        std::optional<std::string> id;
        std::optional<std::int32_t> number;
    };
    // Flag takes a JSON boolean or one of a few strings, but not the number 2 or "yes". Id takes
    // strings and integers and gives both as text. Int32 takes only numbers that fit: 3000000000
    // is over 2147483647, so it is absent there yet still valid as an id.
    const Case cases[] = {
        {"t", true, std::nullopt, std::nullopt},          {"one", true, "1", std::nullopt},
        {"no", false, "0", std::nullopt},                 {"f", false, "false", std::nullopt},
        {"two", std::nullopt, "2", 2},                    {"yes", std::nullopt, "yes", std::nullopt},
        {"id", std::nullopt, "42", 42},                   {"big", std::nullopt, "3000000000", std::nullopt},
        {"neg", std::nullopt, "-5", -5},                  {"list", std::nullopt, std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt, std::nullopt}, {"missing", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(JsonHelper::Flag(*object, c.key), c.flag);
        EXPECT_EQ(JsonHelper::Id(*object, c.key), c.id);
        EXPECT_EQ(JsonHelper::Int32(*object, c.key), c.number);
    }
    // Text is stricter than Id: the number 42 isn't turned into a string.
    EXPECT_EQ(JsonHelper::Text(*object, "id"), std::nullopt);
    EXPECT_EQ(JsonHelper::Text(*object, "text"), "x");
    EXPECT_NE(JsonHelper::Array(*object, "list"), nullptr);
    EXPECT_EQ(JsonHelper::Array(*object, "text"), nullptr);
    for (const char* notAnObject : {"[1]", "\"text\"", "{\"cut\": ", "<html>", ""})
        EXPECT_FALSE(JsonHelper::ParseObject(notAnObject)) << notAnObject;
}

} // namespace
