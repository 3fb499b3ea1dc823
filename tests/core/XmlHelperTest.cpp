/*
 * Drives the XML reader through one small scenario and checks the values returned, the lines
 * logged and the error tally. Reads come in two forms, a member that resolves its path from the
 * whole document and a static one that starts from a given node, and many cases run both. The
 * tally, errorCount and errorMessage, is static and so shared by the readers; constructing an
 * XmlHelper clears it, which gives each test a fresh start through the fixture's member. The last
 * tests cover writing elements and reporting text or files that cannot be read.
 */
#include "core/XmlHelper.h"

#include "support/EngineTest.h"

#include <functional>

using Engine::LogLevel;
using Velmora::Helpers::XmlHelper;

namespace {

constexpr const char* scenarioText = R"(<scenario>
  <meta>
    <name>Ward A</name><language>en</language><empty/><padded>  two words  </padded>
    <mixed>a<b>b</b><![CDATA[c]]><!--not text-->d</mixed>
    <count> 42 </count><letters>12abc</letters><tooBig>2147483648</tooBig>
    <exponent>1e3</exponent><fraction>-2.5</fraction><comma>1,5</comma><grouped>1,000.5</grouped>
    <upper>TRUE</upper><title>True</title><yes>yes</yes><one>1</one><spaced> true </spaced>
  </meta>
  <response id="1" delay="0.5"><text>first</text></response>
  <response id="2"><text>second</text></response>
</scenario>)";

class XmlHelperTest : public Testing::EngineTest {
protected:
    // ASSERT_TRUE returns from the function it stands in, which a constructor does not allow, so
    // loading is done here. If it fails, the test body is skipped.
    void SetUp() override {
        ASSERT_TRUE(xml.LoadText(scenarioText));
        meta = xml.select_node("/scenario/meta").node();
    }

    XmlHelper xml;
    // A handle into the tree that xml owns: it is valid only as long as xml keeps this document.
    pugi::xml_node meta;
};

TEST_F(XmlHelperTest, ReadsTextOfElementsAndAttributes) {
    struct Case {
        const char* path;
        const char* text;
    } cases[] = {
        {"/scenario/meta/name", "Ward A"},
        {"scenario/meta/language", "en"},           // relative to the document
        {"/scenario/meta/empty", ""},               // found, though empty
        {"/scenario/meta/padded", "  two words  "}, // surrounding blanks kept
        {"/scenario/meta/mixed", "abcd"},           // every descendant's text, comments left out
        {"/scenario/response/text", "first"},       // first of several matches
        {"/scenario/response[2]/@id", "2"},
        {"/scenario/response/@delay", "0.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xml.CheckAndSetString(c.path, false), c.text) << c.path;
    EXPECT_EQ(XmlHelper::CheckAndSetString(meta, "name", false), "Ward A");
    // The parser drops text that is only white space between elements, so the sibling after meta
    // is the first response and not a line break.
    EXPECT_EQ(XmlHelper::CheckAndSetString(meta.next_sibling(), "@id", false), "1");
    EXPECT_EQ(XmlHelper::errorCount, 0);
    EXPECT_EQ(XmlHelper::errorMessage, "");
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(XmlHelperTest, MissingRequiredValuesAreLoggedCountedAndFallBack) {
    struct Case {
        // Takes the flag as an argument so that the loop can run the same read first as optional,
        // then as required. Returning void lets reads of four types share one table.
        std::function<void(bool ignoreErrors)> read;
        const char* line;
    } cases[] = {
        {[&](bool ignore) { EXPECT_EQ(xml.CheckAndSetString("/scenario/nope", ignore), ""); },
         "XmlHelper::CheckAndSetString:: Failed to interpret xPathAddr: /scenario/nope. Assumed blank."},
        {[&](bool ignore) { EXPECT_EQ(XmlHelper::CheckAndSetString(meta, "@nope", ignore), ""); },
         "XmlHelper::CheckAndSetString:: Failed to interpret xPathAddr: @nope. Assumed blank string."},
        {[&](bool ignore) { EXPECT_TRUE(xml.CheckAndSetBool("/scenario/nope", ignore, true)); },
         "XmlHelper::CheckAndSetBool:: Failed to interpret xPathAddr: /scenario/nope. Assumed false."},
        {[&](bool ignore) { EXPECT_FALSE(XmlHelper::CheckAndSetBool(meta, "nope", ignore, false)); },
         "XmlHelper::CheckAndSetBool:: Failed to interpret xPathAddr: nope. Assumed false."},
        {[&](bool ignore) { EXPECT_EQ(xml.CheckAndSetInt("/scenario/nope", ignore), 0); },
         "XmlHelper::CheckAndSetInt:: Failed to interpret xPathAddr: /scenario/nope. Assumed 0."},
        {[&](bool ignore) { EXPECT_EQ(XmlHelper::CheckAndSetInt(meta, "nope", ignore), 0); },
         "XmlHelper::CheckAndSetInt:: Failed to interpret xPathAddr: nope. Assumed 0."},
        {[&](bool ignore) { EXPECT_EQ(xml.CheckAndSetFloat("/scenario/nope", ignore), 0.f); },
         "XmlHelper::CheckAndSetFloat:: Failed to interpret xPathAddr: /scenario/nope. Assumed 0f."},
        {[&](bool ignore) { EXPECT_EQ(XmlHelper::CheckAndSetFloat(meta, "nope", ignore), 0.f); },
         "XmlHelper::CheckAndSetFloat:: Failed to interpret xPathAddr: nope. Assumed 0f."},
    };
    for (const auto& c : cases) {
        // The tally and the log are cleared per case, since the counts below are exact: 0 after
        // the optional read, 1 after the required one.
        XmlHelper::errorCount = 0;
        XmlHelper::errorMessage.clear();
        logs.Clear();
        c.read(true);
        EXPECT_EQ(XmlHelper::errorCount, 0) << c.line;
        EXPECT_TRUE(logs.Lines().empty()) << c.line;
        c.read(false);
        EXPECT_EQ(XmlHelper::errorCount, 1) << c.line;
        EXPECT_TRUE(logs.Contains(c.line, LogLevel::Info)) << c.line;
        EXPECT_EQ(XmlHelper::errorMessage, std::string(c.line) + "\n");
    }
}

// A comma is read by its surroundings: alone in "1,5" it is the decimal point and gives 1.5, while
// in "1,000.5", which also has a point, it separates thousands and gives 1000.5. Blanks around a
// number, as in " 42 ", are skipped.
TEST_F(XmlHelperTest, ReadsNumbersInTheInvariantForm) {
    struct Case {
        const char* path;
        float value;
    } floats[] = {
        {"count", 42.f}, {"exponent", 1000.f}, {"fraction", -2.5f}, {"comma", 1.5f}, {"grouped", 1000.5f},
    };
    for (const auto& c : floats) {
        EXPECT_FLOAT_EQ(XmlHelper::CheckAndSetFloat(meta, c.path, false), c.value) << c.path;
        EXPECT_FLOAT_EQ(xml.CheckAndSetFloat(std::string("/scenario/meta/") + c.path, false), c.value)
            << c.path;
    }
    EXPECT_EQ(XmlHelper::CheckAndSetInt(meta, "count", false), 42);
    EXPECT_EQ(xml.CheckAndSetInt("/scenario/response[2]/@id", false), 2);
    EXPECT_EQ(XmlHelper::errorCount, 0);
    EXPECT_TRUE(logs.Lines().empty());
}

// 2147483648 is one more than the largest 32-bit int, and -2.5 is a number but not a whole one;
// both are refused rather than cut to fit. An empty element is found, so it fails as unreadable
// text and not as a missing node.
TEST_F(XmlHelperTest, UnreadableNumbersAreAlwaysLoggedButCountOnlyWhenRequired) {
    struct Case {
        std::function<double(bool ignoreErrors)> read;
        const char* line;
    } cases[] = {
        {[&](bool ignore) { return xml.CheckAndSetInt("/scenario/meta/letters", ignore); },
         "Scenario:: Expected an integer from /scenario/meta/letters but got: 12abc. Assumed 0."},
        {[&](bool ignore) { return XmlHelper::CheckAndSetInt(meta, "tooBig", ignore); },
         "Scenario:: Expected an integer from tooBig but got: 2147483648. Assumed 0."},
        {[&](bool ignore) { return XmlHelper::CheckAndSetInt(meta, "fraction", ignore); },
         "Scenario:: Expected an integer from fraction but got: -2.5. Assumed 0."},
        {[&](bool ignore) { return xml.CheckAndSetFloat("/scenario/meta/letters", ignore); },
         "Scenario:: Expected a float from /scenario/meta/letters but got: 12abc. Assumed 0f."},
        {[&](bool ignore) { return XmlHelper::CheckAndSetFloat(meta, "empty", ignore); },
         "Scenario:: Expected a float from empty but got: . Assumed 0f"},
    };
    for (const auto& c : cases) {
        XmlHelper::errorCount = 0;
        logs.Clear();
        // A value that is present but unreadable is logged as an error even when errors are
        // ignored; the flag decides only whether it counts. After both reads the line stands twice
        // in the log and the count is 1.
        EXPECT_EQ(c.read(true), 0) << c.line;
        EXPECT_TRUE(logs.Contains(c.line, LogLevel::Error)) << c.line;
        EXPECT_EQ(XmlHelper::errorCount, 0) << c.line;
        EXPECT_EQ(c.read(false), 0) << c.line;
        EXPECT_EQ(logs.Count(c.line), 2) << c.line;
        EXPECT_EQ(XmlHelper::errorCount, 1) << c.line;
    }
}

// The default applies only to a node that is not there. "yes", "1" and an empty element are
// present, so with a default of true they still give false; " true " does too, as blanks are not
// trimmed here, unlike in numbers.
TEST_F(XmlHelperTest, BooleansAreTrueOnlyForTheWordTrue) {
    struct Case {
        const char* path;
        bool defaultValue;
        bool expected;
    } cases[] = {
        {"upper", false, true},  {"title", false, true}, {"yes", true, false},    {"one", true, false},
        {"spaced", true, false}, {"empty", true, false}, {"missing", true, true}, {"missing", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XmlHelper::CheckAndSetBool(meta, c.path, true, c.defaultValue), c.expected) << c.path;
        EXPECT_EQ(xml.CheckAndSetBool(std::string("/scenario/meta/") + c.path, true, c.defaultValue),
                  c.expected)
            << c.path;
    }
}

TEST_F(XmlHelperTest, ChildrenOfAllKindsInDocumentOrder) {
    // mixed holds the text a, the element b, the CDATA c and the text d, so text and CDATA count
    // as children beside the element.
    const auto children = XmlHelper::CheckAndSetChildren(xml, "/scenario/meta/mixed");
    ASSERT_TRUE(children.has_value());
    std::vector<pugi::xml_node_type> kinds;
    for (const auto& child : *children)
        kinds.push_back(child.type());
    // Comments are not kept when a document is loaded.
    EXPECT_EQ(kinds,
              (std::vector{pugi::node_pcdata, pugi::node_element, pugi::node_cdata, pugi::node_pcdata}));
    // An element without children gives an empty list, which differs from the missing value for a
    // path that selects nothing. Only the latter counts, hence the 1 below.
    EXPECT_EQ(XmlHelper::CheckAndSetChildren(meta, "empty")->size(), 0u);

    EXPECT_FALSE(XmlHelper::CheckAndSetChildren(meta, "nothing").has_value());
    EXPECT_TRUE(logs.Contains(
        "XmlHelper::CheckAndSetChildren:: Failed to interpret xPathAddr: nothing. Assumed null.",
        LogLevel::Info));
    EXPECT_EQ(XmlHelper::errorCount, 1);
}

TEST_F(XmlHelperTest, InvalidPathIsLoggedAndSelectsNothing) {
    // A path that cannot be compiled is an error line even for an optional read. One line in all
    // also means that the usual "Failed to interpret" line does not follow it.
    EXPECT_EQ(xml.CheckAndSetInt("/scenario/[", true), 0);
    EXPECT_EQ(XmlHelper::errorCount, 0);
    EXPECT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(
        logs.Lines()[0].text.starts_with("XmlHelper::CheckAndSetInt:: Invalid xPathAddr: /scenario/["));

    // A path that yields a number rather than nodes selects nothing as well.
    EXPECT_EQ(XmlHelper::CheckAndSetString(meta, "count(*)", false), "");
    EXPECT_EQ(XmlHelper::errorCount, 1);
}

TEST_F(XmlHelperTest, AbsentNodeIsHandledWithoutCrashing) {
    // A null start node takes a separate route for floats: an error line, but no entry in the
    // tally although the value is required.
    EXPECT_EQ(XmlHelper::CheckAndSetFloat(pugi::xml_node(), "delay", false), 0.f);
    EXPECT_TRUE(
        logs.Contains("XmlHelper::CheckAndSetFloat::delay::fromNode was null? Assumed 0f", LogLevel::Error));
    EXPECT_EQ(XmlHelper::errorCount, 0);
    EXPECT_EQ(XmlHelper::errorMessage, "");

    EXPECT_EQ(XmlHelper::CheckAndSetString(pugi::xml_node(), "text", false), "");
    EXPECT_FALSE(XmlHelper::CheckAndSetChildren(pugi::xml_node(), "text").has_value());
    // One each from the string and the children: for them a null node counts like a path without a
    // match.
    EXPECT_EQ(XmlHelper::errorCount, 2);
}

TEST_F(XmlHelperTest, NewDocumentClearsTheTally) {
    XmlHelper::Log("first");
    XmlHelper::LogError("second");
    xml.CheckAndSetInt("/missing", false);
    EXPECT_EQ(
        XmlHelper::errorMessage,
        "first\nsecond\nXmlHelper::CheckAndSetInt:: Failed to interpret xPathAddr: /missing. Assumed 0.\n");
    EXPECT_TRUE(logs.Contains("first", LogLevel::Info));
    EXPECT_TRUE(logs.Contains("second", LogLevel::Error));

    // Merely constructing a reader resets the shared tally, even while xml is still in use.
    XmlHelper fresh;
    EXPECT_EQ(XmlHelper::errorCount, 0);
    EXPECT_EQ(XmlHelper::errorMessage, "");
    // A reader on the older document still adds to the current tally.
    xml.CheckAndSetInt("/missing", false);
    EXPECT_EQ(XmlHelper::errorCount, 1);
}

TEST_F(XmlHelperTest, WritersBuildElementsAndReplaceAttributes) {
    XmlHelper out;
    pugi::xml_node root = out.append_child("scenario");
    pugi::xml_node name = out.CreateSimpleNode("name", "Ward <A> & co");
    out.AddAttribute(name, "lang", "en");
    out.AddAttribute(name, "lang", "fr");
    // Moving keeps the node itself, so name and root stay valid for the checks below. Both nodes
    // must belong to out already, as pugixml refuses to move nodes between documents.
    root.append_move(name);
    out.append_move(root);

    EXPECT_EQ(out.CheckAndSetString("/scenario/name", false), "Ward <A> & co");
    EXPECT_EQ(out.CheckAndSetString("/scenario/name/@lang", false), "fr");
    EXPECT_EQ(std::distance(name.attributes_begin(), name.attributes_end()), 1);
    EXPECT_EQ(std::distance(out.children().begin(), out.children().end()), 1);
    EXPECT_EQ(out.CreateSimpleNode("empty", "").first_child().type(), pugi::node_null);
}

TEST_F(XmlHelperTest, MalformedOrMissingFilesAreReported) {
    XmlHelper broken;
    EXPECT_FALSE(broken.LoadText("<scenario><meta></scenario>"));
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(logs.Lines()[0].text.starts_with("XmlHelper::LoadText:: Could not read the XML text: "));

    EXPECT_FALSE(broken.LoadFile("/nonexistent/scenario.xml"));
    // The line from LoadText is still in the log, so the newest one is taken.
    EXPECT_TRUE(logs.Lines().back().text.starts_with(
        "XmlHelper::LoadFile:: Could not read /nonexistent/scenario.xml: "));
}

} // namespace
