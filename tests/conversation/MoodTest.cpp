/*
 * Checks how mood elements are read, written and applied: the stored anger and happiness, the
 * events that report them, and the blend of the face's animator parameters. A modifier finds its
 * character while it is being read, so a test registers the character first, mostly through Face,
 * then calls ReadMood and Apply. The stored values change at once, while the face follows over the
 * next steps.
 */
#include "conversation/MoodModifier.h"

#include "core/XmlHelper.h"
#include "scenario/PatientFixture.h"

#include <sstream>

using Engine::LogLevel;
using Velmora::MoodModifier;

namespace {

class MoodTest : public Testing::PatientFixture {
protected:
    // angry_happy follows anger and sad_happy follows happiness. The blend test reads both back by
    // these names.
    static constexpr const char* FaceController = R"(<animatorController>
  <parameters><float name="angry_happy"/><float name="sad_happy"/></parameters>
  <layer name="Base Layer" default="Idle"><state name="Idle" length="1" loop="true"/></layer>
</animatorController>)";

    // A registered character whose face has the two mood parameters.
    Velmora::Conversationalist& Face(const std::string& id) {
        Velmora::Conversationalist& character = Patient(id);
        AnimatorOf(character).SetController(Engine::AnimatorController::Parse(FaceController, "Face"));
        return character;
    }

    MoodModifier ReadMood(const std::string& xml) {
        // The fixture owns the document, so it outlives the modifier that was read from it.
        documents.push_back(std::make_unique<pugi::xml_document>());
        EXPECT_TRUE(documents.back()->load_string(xml.c_str()));
        MoodModifier modifier;
        modifier.LoadFromXml(documents.back()->child("mood"));
        return modifier;
    }

    static std::string Element(const MoodModifier& modifier) {
        Velmora::Helpers::XmlHelper xml;
        std::ostringstream text;
        modifier.ToXml(xml).print(text, "", pugi::format_raw);
        return text.str();
    }

    static std::string Attributes(const MoodModifier& modifier) {
        Velmora::Helpers::XmlHelper xml;
        std::string written;
        // Keeps the order in which the attributes were written. Each pair ends with a space, which
        // is why the expected strings do too.
        for (const pugi::xml_attribute attribute : modifier.ToXml(xml).attributes())
            written += std::string(attribute.name()) + "=" + attribute.value() + " ";
        return written;
    }
};

TEST_F(MoodTest, ReadsAndWritesTheElementWithTheOverrideFlagReadWithoutCase) {
    Velmora::Conversationalist& bob = Face("bob");
    const struct {
        const char* xml;
        bool overrides;
        const char* written;
    } cases[] = {
        {R"(<mood npcid="bob" anger="0.5" happiness="-0.25" override="TRUE"/>)", true,
         "npcid=bob anger=0.5 happiness=-0.25 override=True "},
        {R"(<mood npcid="bob" anger="1"/>)", false, "npcid=bob anger=1 happiness=0 override=False "},
        {R"(<mood npcid="bob" override="yes"/>)", false, "npcid=bob anger=0 happiness=0 override=False "},
    };
    // The word true counts in any letter case, but yes does not. A missing number reads as 0, and
    // writing fills in all four attributes, so even a short element comes out complete.
    for (const auto& c : cases) {
        const MoodModifier read = ReadMood(c.xml);
        EXPECT_EQ(read.npc.Get(), &bob) << c.xml;
        EXPECT_EQ(read.overrideValues, c.overrides) << c.xml;
        EXPECT_EQ(Attributes(read), c.written) << c.xml;
        // Reads the written text again, which also shows that True, as written, is understood when
        // read.
        EXPECT_EQ(Attributes(ReadMood(Element(read))), c.written) << "round trip";
    }
}

TEST_F(MoodTest, ChangesAreClampedAndEachReportsBothValues) {
    Velmora::Conversationalist& bob = Face("bob");
    bob.SetMood(0.8f, -0.9f, 5.f);
    EXPECT_FLOAT_EQ(EventValue("bob.anger"), 0.8f);
    EXPECT_FLOAT_EQ(EventValue("bob.happiness"), -0.9f);

    // Without the override flag the values are added: happiness gains 0 and stays at -0.9, but its
    // event is still sent.
    ReadMood(R"(<mood npcid="bob" anger="0.5"/>)").Apply();
    EXPECT_FLOAT_EQ(bob.mood.anger, 1.f) << "0.8 + 0.5 stops at 1";
    EXPECT_FLOAT_EQ(EventValue("bob.happiness"), -0.9f) << "reported although unchanged";
    // With the flag the values replace the old ones: anger drops from 1 to 0.1 instead of staying
    // at the limit, and -2 is clamped to -1.
    ReadMood(R"(<mood npcid="bob" anger="0.1" happiness="-2" override="true"/>)").Apply();
    EXPECT_FLOAT_EQ(bob.mood.anger, 0.1f);
    EXPECT_FLOAT_EQ(bob.mood.happiness, -1.f);
    EXPECT_FLOAT_EQ(EventValue("bob.anger"), 0.1f);
    EXPECT_EQ(bob.mood.ToString(), "Anger:0.10. Happiness:-1.00");
}

TEST_F(MoodTest, TheFaceBlendsToTheNewMoodInAThirdOfASecondAndStaysThere) {
    Velmora::Conversationalist& bob = Face("bob");
    Engine::Animator& face = AnimatorOf(bob);
    bob.SetMood(1.f, -1.f, 10.f);
    // Three steps make 0.15 s, a little under half of a third of a second. The tolerance accepts
    // 0.3 to 0.7, whereas a blend over the 10 s asked for would have reached only about 0.015.
    Step(3, 0.05f);
    EXPECT_NEAR(face.GetFloat("angry_happy"), 0.5f, 0.2f) << "half way, whatever period was asked for";
    EXPECT_NEAR(face.GetFloat("sad_happy"), -0.5f, 0.2f);
    // Now 0.65 s have passed, about twice the length of the blend, so this also shows that the
    // values hold once it is over.
    Step(10, 0.05f);
    EXPECT_FLOAT_EQ(face.GetFloat("angry_happy"), 1.f);
    EXPECT_FLOAT_EQ(face.GetFloat("sad_happy"), -1.f);
}

TEST_F(MoodTest, ACharacterWithoutAnAnimatorChangesMoodWithoutBlending) {
    // Built by hand rather than through Face, so that the body has no animator.
    auto* body = Engine::GameObject::Create("caller");
    auto* caller = body->AddComponent<Testing::JournalCharacter>();
    caller->id = "caller";
    // Registered before the element is read, since that is when the modifier looks for its
    // character.
    Velmora::Conversationalist::allConversationalists["caller"] = caller;
    ReadMood(R"(<mood npcid="caller" happiness="0.4"/>)").Apply();
    EXPECT_FLOAT_EQ(EventValue("caller.happiness"), 0.4f);
    // With no animator to drive, no blend is set up, yet the mood and its event work as usual.
    EXPECT_FALSE(caller->angerInterpolater);
}

TEST_F(MoodTest, AModifierWithoutACharacterIsLoggedWhenReadAndWhenAppliedAndChangesNothing) {
    const struct {
        const char* xml;
        const char* readError;
        const char* late;
    } cases[] = {
        {R"(<mood anger="1"/>)", "MoodModifier::LoadFromXml::No npcid in <mood> tag.", "anyone"},
        {R"(<mood npcid="late" anger="1"/>)", "MoodModifier::LoadFromXml::npcid [late] is not in the scene.",
         "late"},
    };
    for (const auto& c : cases) {
        // Both cases expect the same message from Apply, so without clearing, the first case's
        // message could satisfy the second.
        logs.Clear();
        MoodModifier modifier = ReadMood(c.xml);
        EXPECT_TRUE(logs.Contains(c.readError, LogLevel::Error)) << c.xml;
        // A character registered after the element was read is not looked up again.
        Velmora::Conversationalist& late = Face(c.late);
        modifier.Apply();
        EXPECT_TRUE(
            logs.Contains("MoodModifier::Apply::No npc set? This shouldn't happen.", LogLevel::Error));
        // In the second case the id matches the element, yet the mood stays 0, because the lookup
        // is not repeated when the modifier is applied.
        EXPECT_FLOAT_EQ(late.mood.anger, 0.f);
    }
}

TEST_F(MoodTest, AResponseChangesMoodsOnlyOnItsFirstFiringAndRenamesThem) {
    Velmora::Conversationalist& bob = Face("bob");
    Velmora::Response& response = Read(R"(<response><mood npcid="bob" anger="0.25"/></response>)");
    response.Fire("x");
    response.Fire("x");
    // One firing gives 0.25; had the second one counted too, anger would be 0.5.
    EXPECT_FLOAT_EQ(bob.mood.anger, 0.25f);
    response.ChangeNpcID("bob", "robert");
    EXPECT_EQ(response.moods.at(0).npcid, "robert");
}

} // namespace
