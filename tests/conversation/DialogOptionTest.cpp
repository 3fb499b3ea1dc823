/*
 * Loads options from XML snippets into a registered character and checks which are offered, what
 * saying one reports and scores, which response answers, and what survives writing and reading.
 * Speaker parses and attaches the options, Offered and Option pick from them, and Written turns
 * one back into text. Saying an option reaches beyond that option: its group goes into the shared
 * DialogOption::usedGroups, which hides the rest of the group. The next load empties that list, so
 * the order of Speaker and Say calls matters.
 */
#include "conversation/DialogOption.h"

#include "core/XmlHelper.h"
#include "scenario/ResponseFixture.h"

#include <sstream>

using Engine::LogLevel;
using Velmora::DialogOption;
using Velmora::Role;

namespace {

class DialogOptionTest : public Testing::ResponseFixture {
protected:
    // Reads `options` (the inside of a <dialog> element) as the options of character `id`.
    Velmora::Conversationalist& Speaker(const std::string& id, const std::string& options) {
        Testing::JournalCharacter& character = Character(id, true, true);
        // Kept by the fixture, since the nodes collected below point into this document without
        // owning it.
        documents.push_back(std::make_unique<pugi::xml_document>());
        EXPECT_TRUE(documents.back()->load_string(("<dialog>" + options + "</dialog>").c_str()));
        std::vector<pugi::xml_node> elements;
        // Document order is kept here and in Offered, which is why the tests can compare lists of
        // ids directly.
        for (pugi::xml_node option : documents.back()->child("dialog").children("option"))
            elements.push_back(option);
        character.allDialogOptions = DialogOption::LoadFromXml(character, elements);
        return character;
    }

    static DialogOption& Option(Velmora::Conversationalist& npc, const std::string& optionId) {
        // The id must exist: the pointer found here is turned into a reference at the end.
        DialogOption* option = DialogOption::Find(npc.allDialogOptions, optionId);
        EXPECT_TRUE(option) << optionId;
        return *option;
    }

    static std::vector<std::string> Offered(const Velmora::Conversationalist& npc, const std::string& tab,
                                            Role::roles role) {
        std::vector<std::string> ids;
        for (const auto& option : npc.allDialogOptions)
            if (option->IsOffered(npc, tab, role)) ids.push_back(option->id);
        return ids;
    }

    static std::string Written(const DialogOption& option) {
        Velmora::Helpers::XmlHelper out;
        std::ostringstream text;
        // Raw format adds no indentation or line breaks, so the result can be compared as one
        // string.
        option.ToXml(out).print(text, "", pugi::format_raw);
        return text.str();
    }
};

constexpr Role::roles Pharmacist = Role::roles::Pharmacist;

TEST_F(DialogOptionTest, RolesDecideWhoMaySayAnOptionAndNoneIsAlwaysIncluded) {
    Velmora::Conversationalist& bob = Speaker("bob", R"(
        <option id="p"><class>Ask</class><roles><Pharmacist/></roles><dependencies/><text>P</text></option>
        <option id="e"><class>Ask</class><roles/><dependencies/><text>E</text></option>
        <option id="x"><class>Ask</class><dependencies/><text>X</text></option>)");
    // Option e has an empty roles element and x has none at all. Both are loaded, and neither is
    // offered to a real role; x differs only in the error logged for it.
    EXPECT_EQ(Offered(bob, "Ask", Pharmacist), (std::vector<std::string>{"p"}));
    EXPECT_TRUE(Offered(bob, "Ask", Role::roles::Nurse).empty());
    EXPECT_EQ(Offered(bob, "Ask", Role::roles::None), (std::vector<std::string>{"p", "e", "x"}));
    EXPECT_TRUE(Logged("No <roles> in option x", LogLevel::Error));
}

TEST_F(DialogOptionTest, TabsConditionsAndGroupsDecideWhatIsOffered) {
    Velmora::Conversationalist& bob = Speaker("bob", R"(
        <option id="a" group="greet"><class>Hello</class><roles><pharmacist/></roles><dependencies/>
            <text>Hi</text></option>
        <option id="b" group="greet"><class>Hello</class><roles><pharmacist/></roles><dependencies/>
            <text>Good day</text></option>
        <option id="c"><class>Ask</class><roles><pharmacist/></roles><dependencies>bob.a</dependencies>
            <text>And?</text></option>)");
    EXPECT_EQ(Offered(bob, "Hello", Pharmacist), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Offered(bob, "Ask", Pharmacist).empty()) << "its condition does not hold yet";
    // Not on offer, so not unseen either, although its seen flag is still false.
    EXPECT_TRUE(Option(bob, "c").IsUnseen(bob, Pharmacist) == false);

    // This one call has two effects: the event bob.a makes the condition of c hold, and the group
    // greet is used up, which removes b.
    Option(bob, "a").Say(bob);
    // The tab All takes in a from Hello and c from Ask.
    EXPECT_EQ(Offered(bob, "All", Pharmacist), (std::vector<std::string>{"a", "c"}))
        << "the other of the group goes, the one said stays";
    EXPECT_TRUE(Option(bob, "c").IsUnseen(bob, Pharmacist));
    // The flag alone ends the unseen state; the option is still on offer at this point.
    Option(bob, "c").seen = true;
    EXPECT_FALSE(Option(bob, "c").IsUnseen(bob, Pharmacist));

    // Loading options for ann touches none of bob's, yet it clears the shared list of used groups,
    // so b is offered again.
    Speaker("ann", R"(<option id="z"><roles/><dependencies/><text>Z</text></option>)");
    EXPECT_EQ(Offered(bob, "Hello", Pharmacist), (std::vector<std::string>{"a", "b"}))
        << "reading another character's options forgets the groups said";
}

TEST_F(DialogOptionTest, SayingAnOptionScoresOnceAndReportsItsGroupOnlyTheFirstTime) {
    Velmora::Conversationalist& bob = Speaker("bob", R"(
        <option id="a" group="greet"><roles/><dependencies/><text>Hi</text>
            <score modifier="2">Greeted</score>
            <response id="no"><dependencies>never</dependencies></response>
            <response id="yes"/></option>
        <option id="quiet" group="greet"><roles/><dependencies/><text/><score modifier="5">Silent</score>
            <response id="r"/></option>)");
    // Records these three events in the journal. Options a and quiet share the group greet, so
    // whichever is said first reports it.
    for (const char* key : {"bob.greet", "bob.a", "bob.quiet"})
        JournalEvent(key);

    Option(bob, "a").Say(bob);
    Option(bob, "a").Say(bob);
    // The first call reports the group and then the option. The second finds the group already
    // used and reports only bob.a.
    EXPECT_EQ(journal, (std::vector<std::string>{"bob.greet", "bob.a", "bob.a"}));
    // Response no comes first but waits for never, an event that nothing here sends, so the choice
    // passes on to yes, which has no condition.
    EXPECT_EQ(Option(bob, "a").SelectResponse()->id, "yes") << "the first response that holds";
    // Two calls, one score: an option that has been said before does not score again.
    EXPECT_EQ(scenario->scoreEvents.size(), 1u);

    journal.clear();
    DialogOption& quiet = Option(bob, "quiet");
    quiet.Say(bob);
    EXPECT_TRUE(quiet.used);
    // The group was already reported by a, so only the option's own event follows, even though
    // this option is said for the first time.
    EXPECT_EQ(journal, (std::vector<std::string>{"bob.quiet"}));
    EXPECT_EQ(scenario->scoreEvents.size(), 1u) << "an option without text scores nothing";
    // The entry carries the character's id, and it stands there once although two options of the
    // group were said.
    EXPECT_EQ(DialogOption::usedGroups, (std::vector<std::string>{"bob.greet"}));
}

TEST_F(DialogOptionTest, AnOptionWithoutASatisfiedResponseIsLoggedAndAnswersNothing) {
    Velmora::Conversationalist& bob = Speaker("bob", R"(<option id="a"><roles/><dependencies/><text>Hi</text>
            <response id="no"><dependencies>never</dependencies></response></option>)");
    EXPECT_EQ(Option(bob, "a").SelectResponse(), nullptr);
    EXPECT_TRUE(
        logs.Contains("DialogOption::SelectResponse:: a: Could not find an Response that was satisfied."));
}

TEST_F(DialogOptionTest, WritingThenReadingKeepsAnOptionButItsPriority) {
    // Both options have the id a. The first one read is kept, and the second is dropped with an
    // error.
    Velmora::Conversationalist& bob = Speaker("bob", R"(
        <option id="a" group="g"><class>Ask</class><roles><none/><nurse/><pharmacist/></roles>
            <dependencies>x</dependencies><text>Hi</text><priority>3</priority>
            <score modifier="-1">Rude</score><response id="r"/></option>
        <option id="a"><roles/><dependencies/><text>Second</text></option>)");
    ASSERT_EQ(bob.allDialogOptions.size(), 1u);
    EXPECT_TRUE(
        logs.Contains("Conversationalist::LoadDialogOptions:: There is already a dialog option with id bob.a",
                      LogLevel::Error));
    EXPECT_EQ(Option(bob, "a").priority, 3);
    EXPECT_EQ(bob.allDialogClasses, std::vector<std::string>{}) << "classes are collected by the character";
    const std::string written = Written(Option(bob, "a"));
    // Cut off before the response, whose own form is not the subject here. The roles were read as
    // none, nurse, pharmacist but come out in a fixed order, and the priority of 3 is not written.
    EXPECT_EQ(written.substr(0, written.find("<response")),
              "<option id=\"a\" group=\"g\"><class>Ask</class><roles><pharmacist/><nurse/><none/></roles>"
              "<dependencies>x</dependencies><text>Hi</text><score modifier=\"-1\">Rude</score>");

    Velmora::Conversationalist& again = Speaker("ann", written);
    // The texts match although the option now belongs to ann, because the element does not carry
    // the character's id.
    EXPECT_EQ(Written(Option(again, "a")), written);
    // With no priority in the written text, reading falls back to 0.
    EXPECT_EQ(Option(again, "a").priority, 0);
}

} // namespace
