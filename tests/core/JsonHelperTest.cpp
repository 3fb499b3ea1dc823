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
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, name, score)

class JsonHelperTest : public Testing::EngineTest {};

TEST_F(JsonHelperTest, ReadsTheElementsByFieldName) {
    EXPECT_TRUE(JsonHelper::getJsonArray<Record>("[]").empty());
    EXPECT_THAT(JsonHelper::getJsonArray<Record>(R"([{"score": 3, "name": "a", "extra": 1}, {"name": "b"}])"),
                ::testing::ElementsAre(Record{"a", 3}, Record{"b", 0}));
}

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

} // namespace
