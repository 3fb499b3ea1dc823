/*
 * Checks the path selector against pugixml's own XPath, which supplies the expected answer for
 * each pair of start node and path. The paths run from plain steps to predicates, wildcards and
 * parent steps, and the starts from the document to a deep node. Bad paths and null start nodes
 * are covered apart, since they yield an exception and an empty result.
 */
#include "core/XmlPath.h"

#include <gtest/gtest.h>

#include <string>

using Velmora::Helpers::XmlPath;

namespace {

// The first <a> has no <b>, the first <b> has no "k": a walk must go on past them, as XPath does.
constexpr const char* Document = R"(<r>
    <a id="1"/>
    <a><b>x</b></a>
    <a><b k="v">y</b><b k="w"/></a>
    <c><d><b k="deep"/></d></c>
</r>)";

class XmlPathTest : public ::testing::Test {
protected:
    XmlPathTest() { EXPECT_TRUE(document.load_string(Document)); }

    pugi::xml_document document;
};

TEST_F(XmlPathTest, SelectsWhatTheParsersXPathSelects) {
    const pugi::xml_node r = document.child("r");
    const pugi::xml_node deep = r.child("c").child("d");
    struct Case {
        pugi::xml_node context;
        const char* path;
    } cases[] = {
        {document, "r/a/b"}, {document, "r/a/b/@k"}, {document, "/r/a/@id"},
        {r, "a/b"},          {r, "a/@id"},           {r, "."},
        {r, "missing/b"},    {r, "a/b/@missing"},    {deep, "/r/a/b/@k"},
        {deep, "b/@k"},      {r.child("a"), "@id"},  {r, "a[3]/b"},
        {r, ".//b/@k"},      {r, "a/b/text()"},      {document, "/"},
        {r, "a/b[@k='w']"},  {r, "c/*/b/@k"},        {deep, ".."},
    };
    for (const Case& c : cases) {
        // select_node returns the first match in document order, so the selector must agree on
        // order as well as on membership.
        const pugi::xpath_node expected = c.context.select_node(c.path);
        const pugi::xpath_node found = XmlPath::SelectFirst(c.context, c.path);
        EXPECT_EQ(found.node(), expected.node()) << c.path;
        EXPECT_EQ(found.attribute(), expected.attribute()) << c.path;
        EXPECT_EQ(found.parent(), expected.parent()) << c.path;
        // The second use of a compiled path gives the same answer.
        EXPECT_EQ(XmlPath::SelectFirst(c.context, c.path).node(), expected.node()) << c.path;
    }
}

TEST_F(XmlPathTest, AnInvalidPathThrowsEveryTimeAndAnEmptyContextSelectsNothing) {
    // The second attempt makes sure that a failed first use leaves nothing behind that would be
    // taken for a compiled path.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(XmlPath::SelectFirst(document, "r/a["), pugi::xpath_exception);
    EXPECT_FALSE(XmlPath::SelectFirst(pugi::xml_node(), "r/a"));
}

} // namespace
