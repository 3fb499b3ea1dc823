/*
 * Covers the static Localization class: choosing a language, looking up terms, filling in
 * parameters, reshaping right-to-left text and reporting faulty tables. Most tests first write or
 * select their own language and term tables under the fixture's data folder, then switch language
 * and read the translations back. Log lines count as part of the behaviour, since a faulty table
 * or an unknown language is reported there and the calls go on working.
 */
#include "engine/text/Localization.h"

#include "support/EngineTest.h"
#include "support/LocalisationContent.h"

#include "engine/io/DataFolder.h"

#include <map>

using Engine::Localization;
using Engine::LogLevel;

namespace {
class Localisation : public Testing::EngineTest {};

class Params : public Engine::ILocalizationParamsManager {
public:
    explicit Params(std::map<std::string, std::string> values) : values(std::move(values)) {}
    // Returns no value for an unknown name, which differs from an empty value: the search moves on
    // to the next manager, and if none knows the name the parameter stays as written.
    std::optional<std::string> GetParameterValue(const std::string& param) override {
        asked.push_back(param);
        auto it = values.find(param);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    std::map<std::string, std::string> values;
    std::vector<std::string> asked;
};
} // namespace

TEST_F(Localisation, ShippedTablesLoadCleanlyWithEnglishCurrent) {
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::CurrentLanguageCode(), "en");
    EXPECT_EQ(Localization::GetTranslation("Language/English"), "English");
    EXPECT_EQ(Localization::GetTranslation("ErrorMessage/PG13 mode is active"), "Family mode is on.");
    // A warning or error logged while the shipped tables load fails the test here, even when the
    // lookups above succeed.
    for (const auto& line : logs.Lines())
        EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

TEST_F(Localisation, LooksUpTermsOfTheCurrentLanguage) {
    // The term rows cover a full row, one that ends before the German column, one with an empty
    // German cell, and quoted cells holding a comma, doubled quotes and a line break. English has
    // an empty Enabled cell and still counts as enabled.
    Testing::UseLocalisationContent(dataDir / "content", "Name,Code,Enabled\nEnglish,en,\nGerman,de,true\n",
                                    "Key,English,German\n"
                                    "Menus/Save,Save,Speichern\n"
                                    "Menus/Only English,Only English\n"
                                    "Menus/Empty German,Empty,\n"
                                    "\"Menus/Two, lines\",\"First, \"\"quoted\"\"\nSecond\",\n");
    std::string out = "stale";
    EXPECT_TRUE(Localization::TryGetTranslation("Menus/Save", out));
    EXPECT_EQ(out, "Save");
    EXPECT_EQ(Localization::GetTranslation("Menus/Two, lines"), "First, \"quoted\"\nSecond");
    // A miss also clears the output, which holds Save from the lookup above.
    EXPECT_FALSE(Localization::TryGetTranslation("Menus/Unknown", out));
    EXPECT_EQ(out, "");

    ASSERT_TRUE(Localization::SetCurrentLanguage("German"));
    EXPECT_EQ(Localization::GetTranslation("Menus/Save"), "Speichern");
    // No text in the current language is a miss; there is no fallback to another language.
    EXPECT_FALSE(Localization::TryGetTranslation("Menus/Only English", out));
    EXPECT_FALSE(Localization::TryGetTranslation("Menus/Empty German", out));
}

TEST_F(Localisation, ListsLanguagesAndMatchesRegionsAndCodes) {
    Testing::UseLocalisationContent(dataDir / "content",
                                    "Name,Code,Enabled\n"
                                    "English,en,True\n"
                                    "English (Canada),en-CA,False\n"
                                    "Portuguese (Brazil),pt-BR,TRUE\n",
                                    "Key,English\n");
    // The Enabled cell is read without regard to case, so True and TRUE both list a language while
    // False hides it. Passing false to the code list brings the disabled ones back.
    EXPECT_EQ(Localization::GetAllLanguages(), (std::vector<std::string>{"English", "Portuguese (Brazil)"}));
    EXPECT_EQ(Localization::GetAllLanguagesCode(), (std::vector<std::string>{"en", "pt-BR"}));
    EXPECT_EQ(Localization::GetAllLanguagesCode(false), (std::vector<std::string>{"en", "en-CA", "pt-BR"}));
    EXPECT_EQ(Localization::GetLanguageCode("English (Canada)"), "en-CA");
    EXPECT_EQ(Localization::GetLanguageCode("Klingon"), "");

    // Portugal is not listed, but the name before the bracket matches the Brazilian variant. With
    // false as the second argument only the exact name of an enabled language will do.
    EXPECT_TRUE(Localization::HasLanguage("Portuguese (Portugal)"));
    EXPECT_FALSE(Localization::HasLanguage("Portuguese (Portugal)", false));
    EXPECT_TRUE(Localization::HasLanguage("English (Canada)")); // the disabled variant falls back to English
    EXPECT_FALSE(Localization::HasLanguage("English (Canada)", false));

    // A code without a region finds a regional variant, so pt selects pt-BR. A code with an
    // unlisted region falls back to the plain language, and case is ignored, so EN-au selects en.
    EXPECT_TRUE(Localization::SetCurrentLanguageCode("pt"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Portuguese (Brazil)");
    EXPECT_TRUE(Localization::SetCurrentLanguageCode("EN-au"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
}

TEST_F(Localisation, LanguageChangeNoticeFiresOnlyOnARealChange) {
    Testing::UseFourLanguageContent(dataDir / "content");
    int notices = 0;
    Localization::onLanguageChanged.Subscribe([&] { ++notices; });

    // English is already current, so the call succeeds without a notice.
    EXPECT_TRUE(Localization::SetCurrentLanguage("English"));
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(Localization::SetCurrentLanguage("Arabic"));
    EXPECT_EQ(notices, 1);
    // This names the language that is already current by its code, so it succeeds without a second
    // notice.
    EXPECT_TRUE(Localization::SetCurrentLanguageCode("ar"));
    EXPECT_EQ(notices, 1);
    // A failed change returns false and leaves Arabic current, with no notice sent.
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_FALSE(Localization::SetCurrentLanguageCode("tlh"));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Localization::CurrentLanguageCode(), "ar");
    EXPECT_TRUE(
        logs.Contains("Localization::SetCurrentLanguage::No enabled language Klingon", LogLevel::Warning));
}

TEST_F(Localisation, ReplacesKnownParametersAndLeavesOthersAsWritten) {
    // The value of X looks like a parameter itself, which shows below that inserted values are
    // left alone.
    auto first =
        std::make_shared<Params>(std::map<std::string, std::string>{{"EMAIL", "a@b.c"}, {"X", "{[URL]}"}});
    auto second =
        std::make_shared<Params>(std::map<std::string, std::string>{{"EMAIL", "late"}, {"URL", "u"}});
    // Managers are asked in the order they were added, so the first one's EMAIL hides the
    // second's. Adding the same manager again has no effect, hence a count of two.
    Localization::AddParamsManager(first);
    Localization::AddParamsManager(second);
    Localization::AddParamsManager(first);
    EXPECT_EQ(Localization::ParamsManagerCount(), 2u);

    // In the nested case the innermost opening mark pairs with the next closing mark: only URL is
    // replaced, and the outer marks stay as plain text, as does an opening mark that is never
    // closed.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Sent to {[EMAIL]}.", "Sent to a@b.c."},
        {"{[URL]}{[NOPE]} {[EMAIL]}", "u{[NOPE]} a@b.c"},
        {"{[X]}", "{[URL]}"}, // an inserted value is not searched again
        {"{[a {[URL]}]} {[", "{[a u]} {["},
        {"no parameters", "no parameters"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Localization::ApplyParameters(c.text), c.expected) << c.text;

    // With the first manager gone, the value it was hiding comes through.
    Localization::RemoveParamsManager(first.get());
    EXPECT_EQ(Localization::ApplyParameters("{[EMAIL]}"), "late");
}

TEST_F(Localisation, ReshapesTranslationsOfRightToLeftLanguagesOnly) {
    Testing::UseFourLanguageContent(dataDir / "content");
    EXPECT_EQ(Localization::GetTranslation("Menus/Greeting"), "Hello");
    Localization::SetCurrentLanguage("Arabic");
    EXPECT_EQ(Localization::GetTranslation("Menus/Greeting"),
              Localization::ApplyRTLfix("\u0645\u0631\u062D\u0628\u0627"));
    // Passing false returns the stored text in its logical order, without joined letter forms or
    // reversal.
    EXPECT_EQ(Localization::GetTranslation("Menus/Greeting", false), "\u0645\u0631\u062D\u0628\u0627");
    // The third argument is the line length for wrapping. The lookup must give the same result as
    // fetching the raw text and reshaping it with that length.
    EXPECT_EQ(Localization::GetTranslation("Menus/Long", true, 12),
              Localization::ApplyRTLfix(Localization::GetTranslation("Menus/Long", false), 12));
    Localization::SetCurrentLanguage("Hebrew");
    // Hebrew letters do not join, so reshaping shows up purely as reversed order: the word's last
    // letter comes first.
    EXPECT_EQ(Localization::GetTranslation("Menus/Greeting"), "\u05DD\u05D5\u05DC\u05E9");
}

TEST_F(Localisation, ReportsFaultyTablesAndKeepsWhatItCouldRead) {
    // Three faults in one table: a column for a language missing from the list, a repeated key and
    // a quote that is never closed. The language list has no Enabled column at all, and English is
    // still usable.
    Testing::UseLocalisationContent(dataDir / "content", "Name,Code\nEnglish,en\n",
                                    "Key,English,Elvish\n"
                                    "Menus/A,first\n"
                                    "Menus/A,second\n"
                                    "Menus/B,\"open\n");
    EXPECT_EQ(Localization::GetTranslation("Menus/A"), "first");
    // The row with the open quote is dropped whole, so its key misses and gives an empty text.
    EXPECT_EQ(Localization::GetTranslation("Menus/B"), "");
    const std::string file = (dataDir / "content" / "localisation" / "Terms.csv").string();
    EXPECT_TRUE(logs.Contains("Localization::Load::" + file +
                                  " has a column for the unlisted language Elvish; it is ignored",
                              LogLevel::Warning));
    EXPECT_TRUE(logs.Contains("Localization::Load::Duplicate term Menus/A in " + file + "; the first is kept",
                              LogLevel::Warning));
    EXPECT_TRUE(logs.Contains("Localization::Load::" + file +
                                  ": unterminated quoted field starting on line 4; the rest is ignored",
                              LogLevel::Error));
}

TEST_F(Localisation, WithoutALanguageListEveryLookupMisses) {
    // Nothing in this test creates the folder, so there is no language list to read. Lookups then
    // return empty texts, and the cause shows up as a logged error.
    Engine::DataFolder::SetContentRoot(dataDir / "empty");
    EXPECT_EQ(Localization::CurrentLanguage(), "");
    EXPECT_EQ(Localization::GetTranslation("Menus/Save"), "");
    EXPECT_TRUE(logs.Contains("Localization::Load::Missing language list " +
                                  (dataDir / "empty" / "localisation" / "Languages.csv").string(),
                              LogLevel::Error));
}
