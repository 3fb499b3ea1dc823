#include "scenario/Expression.h"

#include "core/XmlHelper.h"
#include "scenario/RunningScenario.h"

#include <optional>
#include <random>

using Engine::LogLevel;
using Velmora::Expression;
using Velmora::Scenario;

namespace {

class ExpressionTest : public Testing::RunningScenario {
protected:
    struct Event {
        const char* id;
        std::optional<float> value = std::nullopt;
    };

    void Report(const Event& event) {
        if (event.value)
            scenario->NotifyEvents(event.id, *event.value);
        else
            scenario->NotifyEvents(event.id);
    }
};

TEST_F(ExpressionTest, FollowsTheEventsOfTheRun) {
    struct Case {
        const char* text;
        bool before;
        std::vector<Event> events;
        bool after;
    } cases[] = {
        {"A&B", false, {{"a"}}, false},
        {"A&B", false, {{"a"}, {"B"}}, true},
        {"!done", true, {{"Done"}}, false},
        {"!done", true, {{"done"}, {"done", 1.f}}, false},
        {"npc1.anger>=3", false, {{"npc1.anger", 3.f}}, true},
        {"npc1.anger>=3", false, {{"npc1.anger", 3.f}, {"npc1.anger", 2.f}}, false},
        {"x=0", false, {{"x"}}, true},
        {"a|b&c", false, {{"a"}}, true}, // a or (b and c)
        {"a|b&c", false, {{"c"}}, false},
        {"(a|b)&c", false, {{"a"}}, false}, // (a or b) and c
        {"(a|b)&c", false, {{"b"}, {"c"}}, true},
        {"a&b|c", false, {{"c"}}, false}, // a and (b or c)
        {"a&b|c", false, {{"c"}, {"a"}}, true},
        {"(a&b)|c", false, {{"c"}}, true},
        {"", true, {{"a"}}, true},
        {"-1", true, {{"a"}}, true},
        {"a<=2", false, {{"a", 2.f}}, true},
        {"a<=2", false, {{"a", 2.5f}}, false},
        {"a<2", false, {{"a", 1.f}}, true},
        {"a>2", false, {{"a", 2.f}}, false},
        {"a!=2", false, {{"a", 3.f}}, true},
        {"a!=2", false, {{"a", 3.f}, {"a", 2.f}}, false},
        {"!a=2", true, {{"a", 2.f}}, true}, // negation of the event named "a=2"
        {"!a=2", true, {{"A=2"}}, false},
        {"hp>=1.5", false, {{"HP", 1.5f}}, true},
        {"ÄRZTIN.ruf", false, {{"ärztin.Ruf", 1.f}}, true},
        {"ärztin", false, {{"arztin", 1.f}}, false},
        {"a\xff", false, {{"a\xfe", 1.f}}, false}, // ill-formed bytes are compared exactly
    };
    for (const auto& c : cases) {
        Scenario::ClearStatics();
        Expression expression;
        expression.CreateExpression(c.text);
        EXPECT_EQ(expression.isSatisfied(), c.before) << c.text;
        for (const auto& event : c.events)
            Report(event);
        EXPECT_EQ(expression.isSatisfied(), c.after) << c.text;
    }
}

TEST_F(ExpressionTest, LeavesReadTheirOperatorAtomAndNumber) {
    struct Case {
        const char* text;
        const char* op;
        const char* atom;
        float number;
    } cases[] = {
        {"a<=2", "<=", "a", 2.f},    {"a>=2", ">=", "a", 2.f}, {"a!=2", "!=", "a", 2.f},
        {"!a=2", "!", "a=2", 0.f},   {"a==3", "=", "a", 3.f},  {"((x))", "", "x", 0.f},
        {"t<-1.5", "<", "t", -1.5f}, {"n=abc", "=", "n", 0.f}, {"w>1e3", ">", "w", 1000.f},
    };
    for (const auto& c : cases) {
        Expression expression;
        expression.CreateExpression(c.text);
        EXPECT_EQ(expression.op, c.op) << c.text;
        EXPECT_EQ(expression.atom, c.atom) << c.text;
        EXPECT_FLOAT_EQ(expression.numericValue, c.number) << c.text;
        EXPECT_EQ(expression.original(), c.text);
        EXPECT_FALSE(expression.left || expression.right) << c.text;
    }
}

TEST_F(ExpressionTest, SplitsAtTheShallowestLeftmostOperator) {
    Expression expression;
    expression.CreateExpression("a&b|c");
    ASSERT_TRUE(expression.left && expression.right);
    EXPECT_EQ(expression.op, "&");
    EXPECT_EQ(expression.atom, "");
    EXPECT_EQ(expression.left->atom, "a");
    EXPECT_EQ(expression.left->original(), "(a");
    EXPECT_EQ(expression.right->op, "|");
    EXPECT_EQ(expression.right->original(), "b|c)");
    EXPECT_EQ(expression.right->original_root_expression(), "a&b|c");

    expression.CreateExpression("(a&b)|c");
    EXPECT_EQ(expression.op, "|");
    EXPECT_EQ(expression.left->op, "&");
    EXPECT_EQ(expression.right->atom, "c");
}

// The splitting rule as written, one step at a time, copying every part: the reference for the
// parser, which finds the same splits in one pass. Leaves print their own text (the leaf reader
// sees exactly that text), inner nodes their text, operator and operands.
std::string ReferenceShape(const std::string& expr) {
    std::string text = expr.empty() ? "-1" : expr;
    if (!text.starts_with('(') || !text.ends_with(')')) text = "(" + text + ")";
    std::size_t split = std::string::npos;
    int depth = 0;
    int splitDepth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
        if ((text[i] == '&' || text[i] == '|') && (split == std::string::npos || depth < splitDepth))
            split = i, splitDepth = depth;
    }
    if (split == std::string::npos) return "{" + expr + "}";
    return "[" + expr + " " + text[split] + " " + ReferenceShape(text.substr(0, split)) + " " +
           ReferenceShape(text.substr(split + 1)) + "]";
}

std::string Shape(const Expression& node) {
    if (!node.left) return "{" + node.original() + "}";
    return "[" + node.original() + " " + node.op + " " + Shape(*node.left) + " " + Shape(*node.right) + "]";
}

TEST_F(ExpressionTest, SplitsAsTheRuleSaysForEveryShapeOfText) {
    std::mt19937 random(11);
    constexpr std::string_view alphabet = "ab&|()!";
    for (int i = 0; i < 3000; ++i) {
        std::string text(random() % 14, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        Expression expression;
        expression.CreateExpression(text);
        ASSERT_EQ(Shape(expression), ReferenceShape(text)) << text;
    }
}

TEST_F(ExpressionTest, HugeTextsParseWithoutCrashingAndTooDeepOnesAreRefused) {
    const auto joined = [](const std::string& term, const char* op, std::size_t count) {
        std::string text = term;
        for (std::size_t i = 1; i < count; ++i)
            text += op + term;
        return text;
    };
    const std::string deepest = joined("e", "&", Expression::MaxDepth + 1); // as deep as allowed
    Expression atTheLimit;
    atTheLimit.CreateExpression(deepest);
    scenario->NotifyEvents("e");
    EXPECT_TRUE(atTheLimit.isSatisfied());

    // A long text that nests little, and one that is only brackets around an id.
    Expression wide;
    wide.CreateExpression(joined("(" + std::string(200, 'w') + ")", "|", 400) + "|e");
    EXPECT_TRUE(wide.isSatisfied());
    Expression bracketed;
    bracketed.CreateExpression(std::string(40000, '(') + "e" + std::string(40000, ')'));
    EXPECT_EQ(bracketed.atom, "e");
    EXPECT_TRUE(bracketed.isSatisfied());

    const std::string tooDeep = joined("e", "&", 40000); // 80 KB of operators in a chain
    Scenario::editMode = true;
    Expression refused;
    refused.CreateExpression(tooDeep);
    EXPECT_FALSE(refused.left || refused.right);
    EXPECT_FALSE(refused.isSatisfied());
    scenario->NotifyEvents("f");
    EXPECT_FALSE(refused.isSatisfied());
    EXPECT_EQ(refused.original(), tooDeep);
    const std::string why = "Invalid dependency detected. It nests operators more than 1000 deep.";
    const std::string shown = "\n" + tooDeep.substr(0, 120) + "... (79999 characters)";
    EXPECT_TRUE(logs.Contains("Expression: " + why + shown, LogLevel::Error));
    EXPECT_TRUE(logs.Contains("Displaying Error Message " + why + " Please fix." + shown, LogLevel::Info));
    EXPECT_FALSE(logs.Contains("Expression: Invalid dependency was found: " + tooDeep));
}

TEST_F(ExpressionTest, NewExpressionCatchesUpWithTheRecord) {
    scenario->NotifyEvents("a");
    scenario->NotifyEvents("npc1.anger", 3.f);
    Expression fired;
    fired.CreateExpression("A");
    Expression valued;
    valued.CreateExpression("npc1.anger>2&!a");
    Expression compared;
    compared.CreateExpression("npc1.anger>2|b");
    EXPECT_TRUE(fired.isSatisfied());
    EXPECT_FALSE(valued.isSatisfied());
    EXPECT_TRUE(compared.isSatisfied());
}

TEST_F(ExpressionTest, NewExpressionCatchesUpInTheOrderTheEventsHappened) {
    // Value events keep the case they were reported in, so one leaf can match two records: the
    // later report decides, not the one whose id sorts last.
    struct Case {
        std::vector<Event> events;
        bool satisfied;
    } cases[] = {
        {{{"npc1.anger", 5.f}, {"NPC1.Anger", 1.f}}, false},
        {{{"NPC1.Anger", 1.f}, {"npc1.anger", 5.f}}, true},
        {{{"npc1.anger", 5.f}, {"NPC1.Anger", 1.f}, {"npc1.anger", 4.f}}, true},
    };
    for (const auto& c : cases) {
        Scenario::ClearStatics();
        for (const auto& event : c.events)
            Report(event);
        Expression expression;
        expression.CreateExpression("npc1.anger>2");
        EXPECT_EQ(expression.isSatisfied(), c.satisfied) << c.events.size();
    }
}

TEST_F(ExpressionTest, ARootParsedAgainFollowsItsNewIdsOnly) {
    Expression expression;
    expression.CreateExpression("a&b");
    expression.CreateExpression("c|!d");
    scenario->NotifyEvents("D");
    scenario->NotifyEvents("a");
    scenario->NotifyEvents("b");
    EXPECT_FALSE(expression.isSatisfied());
    scenario->NotifyEvents("C");
    EXPECT_TRUE(expression.isSatisfied());

    // Parsed again once the record exists: it catches up, then goes on following events.
    expression.CreateExpression("e&a");
    EXPECT_FALSE(expression.isSatisfied());
    scenario->NotifyEvents("E", 1.f);
    EXPECT_TRUE(expression.isSatisfied());
}

TEST_F(ExpressionTest, EmptySideIsReportedAndHolds) {
    const std::string parseLine =
        "Expression: Invalid dependency detected. One side of an operator is empty.\na&";
    const std::string passLine = "Expression: Invalid dependency was found: a&";
    const std::string boxLine = "Displaying Error Message Invalid dependency detected. One side of an "
                                "operator is empty. Please fix.\na&";
    Expression expression;
    expression.CreateExpression("a&");
    EXPECT_TRUE(logs.Contains(parseLine, LogLevel::Error));
    EXPECT_EQ(logs.Count(boxLine), 0);
    EXPECT_FALSE(expression.isSatisfied());
    EXPECT_EQ(expression.right->atom, "");

    scenario->NotifyEvents("b");
    EXPECT_EQ(logs.Count(passLine), 1);
    EXPECT_FALSE(expression.isSatisfied());
    scenario->NotifyEvents("a");
    EXPECT_EQ(logs.Count(passLine), 2);
    EXPECT_TRUE(expression.isSatisfied());

    Scenario::editMode = true;
    Expression edited;
    edited.CreateExpression("a&");
    EXPECT_TRUE(logs.Contains(boxLine, LogLevel::Info));
    EXPECT_TRUE(edited.isSatisfied()); // replayed: "a" has fired
}

TEST_F(ExpressionTest, TextFormsForLogsAndFiles) {
    Expression expression;
    expression.CreateExpression("a&b");
    EXPECT_EQ(expression.ToString(), "a&b == False");
    scenario->NotifyEvents("a");
    scenario->NotifyEvents("b");
    EXPECT_EQ(expression.ToString(), "a&b == True");

    // Nodes without their own text print their parts; missing operands print as nothing.
    Expression empty;
    EXPECT_EQ(empty.ToString(), " (  ) 0");
    Expression blank;
    blank.CreateExpression("");
    EXPECT_EQ(blank.ToString(), "-1 (  ) 0");

    Velmora::Helpers::XmlHelper xml;
    pugi::xml_node node = expression.ToXml(xml);
    EXPECT_STREQ(node.name(), "dependencies");
    EXPECT_STREQ(node.text().get(), "a&b");
}

TEST_F(ExpressionTest, WithoutAScenarioItParsesAndUpdatesButRegistersNowhere) {
    scenario->NotifyEvents("a");
    Velmora::Globals::scenario = nullptr;
    Expression expression;
    expression.CreateExpression("a|b");
    EXPECT_FALSE(expression.isSatisfied()); // no running record to catch up with
    EXPECT_TRUE(scenario->allDependencies.empty());
    EXPECT_TRUE(expression.EventFired("B", 0.f));
}

TEST_F(ExpressionTest, RegistrationEndsWithEitherSide) {
    auto first = std::make_unique<Expression>();
    first->CreateExpression("a");
    Expression second;
    second.CreateExpression("b");
    second.CreateExpression("c"); // parsed again, registered once
    ASSERT_EQ(scenario->allDependencies.size(), 2u);
    EXPECT_EQ(&scenario->allDependencies[0], first.get());

    first.reset();
    ASSERT_EQ(scenario->allDependencies.size(), 1u);
    EXPECT_EQ(&scenario->allDependencies[0], &second);

    // The scenario may go first; the expression then outlives it safely.
    auto outliving = std::make_unique<Expression>();
    outliving->CreateExpression("d");
    Engine::Object::DestroyImmediate(scenario);
    EXPECT_FALSE(Velmora::Globals::scenario);
    outliving.reset();
}

} // namespace
