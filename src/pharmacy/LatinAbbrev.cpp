/*
 * Turns the short codes of a directions label into phrases in the current language.
 * LoadAbbreviations translates the fixed table below into the shared map, and ReplaceAbbreviation
 * looks single codes up in that map. The load has to come first, and again after a change of
 * language, because a lookup neither fills nor refreshes the map. With an empty map, every word
 * comes back unchanged.
 */
#include "pharmacy/LatinAbbrev.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/text/CaseRules.h"
#include "engine/text/Localization.h"

#include <iterator>

namespace Calyra {

namespace {
// A static reset empties the map, so codes stay unexpanded until the next LoadAbbreviations.
Engine::StaticReset reset{[] { LatinAbbrev::abbreviations.clear(); }};

// Codes are written wholly in upper or wholly in lower case, since the lookup tries just those two
// forms; a code such as "Bd" here would never be found. A full stop at the end picks figures over
// words: "2" gives "TWO", "2." gives "2". The phrase is also the end of the translation term, so
// rewording one here loses its translations until the terms are renamed too.
constexpr LatinAbbrev::Entry Table[] = {
    {".5", "HALF a", false},
    {".5-1", "HALF to ONE", false},
    {"0.5", "HALF a", false},
    {"0.5-1", "HALF to ONE", false},
    {"1", "ONE", false},
    {"1-2", "ONE to TWO", true},
    {"1-3", "ONE to THREE", true},
    {"1-3.", "1 to 3", true},
    {"1-4", "ONE to FOUR", true},
    {"1-4.", "1 to 4", true},
    {"1.", "1", false},
    {"1.5", "ONE and a HALF", true},
    {"1.5.", "1.5", true},
    {"1/2", "HALF a", false},
    {"1/2-1", "HALF to ONE", false},
    {"1/2.", "1/2", false},
    {"1/2H", "half hour", false},
    {"1/3", "ONE THIRD of a", false},
    {"1/3.", "1/3", false},
    {"1/4", "one quarter", false},
    {"1/4.", "1/4", false},
    {"10", "TEN", true},
    {"10.", "10", true},
    {"100", "ONE HUNDRED", true},
    {"11", "ELEVEN", true},
    {"11/2", "ONE and a HALF", true},
    {"12", "TWELVE", true},
    {"12H", "ONE to TWO hourly", false},
    {"13", "THIRTEEN", true},
    {"14", "FOURTEEN", true},
    {"15", "FIFTEEN", true},
    {"15AC", "15 minutes before food", false},
    {"16", "SIXTEEN", true},
    {"17", "SEVENTEEN", true},
    {"18", "EIGHTEEN", true},
    {"19", "NINETEEN", true},
    {"1H", "ONE hourly", false},
    {"2", "TWO", true},
    {"2-3", "TWO to THREE", true},
    {"2-3.", "2-3", true},
    {"2-3H", "TWO to THREE hourly", false},
    {"2.", "2", true},
    {"2.5", "TWO and a HALF", true},
    {"2.5.", "2.5", true},
    {"20", "TWENTY", true},
    {"21/2", "TWO and a HALF", true},
    {"23H", "TWO to THREE hourly", false},
    {"25", "TWENTY-FIVE", true},
    {"2H", "TWO hourly", false},
    {"2ND", "second", false},
    {"3", "THREE", true},
    {"3-4", "THREE to FOUR", true},
    {"3-4.", "3 to 4", true},
    {"3-4H", "THREE to FOUR hourly", false},
    {"3.", "3", true},
    {"3.5", "THREE and a HALF", false},
    {"3.5.", "3.5", true},
    {"3/4", "three QUARTERS of a", false},
    {"3/4.", "3/4", false},
    {"30", "THIRTY", true},
    {"30AC", "at least half an hour before food", false},
    {"31/2", "THREE and a HALF", false},
    {"34H", "THREE to FOUR hourly", false},
    {"3H", "THREE hourly", false},
    {"3MTH", "*Not for use on infants less than 3 months old*", false},
    {"3RD", "third", false},
    {"4", "FOUR", true},
    {"4-6H", "FOUR to SIX hourly", false},
    {"4.", "4", true},
    {"41/2", "FOUR and a HALF", true},
    {"46H", "FOUR to SIX hourly", false},
    {"4H", "FOUR hourly", false},
    {"4TH", "fourth", false},
    {"5", "FIVE", true},
    {"5.", "5", true},
    {"5.5", "FIVE and a HALF", true},
    {"5.5.", "5.5", true},
    {"50", "FIFTY", true},
    {"51/2", "FIVE and a HALF", false},
    {"5H", "FIVE hourly", false},
    {"5TH", "fifth", false},
    {"6", "SIX", true},
    {"6.", "6", true},
    {"6.5", "SIX and a HALF", true},
    {"6.5.", "6.5", true},
    {"61/2", "SIX AND A HALF", true},
    {"6H", "SIX hourly", false},
    {"6TH", "sixth", false},
    {"7", "SEVEN", true},
    {"7.", "7", true},
    {"7.5", "SEVEN and a HALF", true},
    {"7.5.", "7.5", true},
    {"71/2", "SEVEN and a HALF", true},
    {"7DAYS", "Continue for 7 days after symptoms resolve", false},
    {"7H", "SEVEN hourly", false},
    {"7TH", "seventh", false},
    {"8", "EIGHT", true},
    {"8.", "8", true},
    {"8.5", "EIGHT and a HALF", true},
    {"8.5.", "8.5", true},
    {"8H", "EIGHT hourly", false},
    {"9", "NINE", true},
    {"9.", "9", true},
    {"9.5", "NINE and a HALF", true},
    {"9.5.", "9.5", true},
    {"AP", "Apply", false},
    {"BD", "TWICE a day", false},
    {"BID", "TWICE a day", false},
    {"D", "daily", false},
    {"FR", "*Freeze", false},
    {"IAF", "with or soon after food", false},
    {"INJ", "Inject as directed", false},
    {"L1", "*May cause drowsiness", false},
    {"L14", "*Rinse mouth out with water after use", false},
    {"L2", "*No alcohol", false},
    {"L6", "*Refrigerate", false},
    {"L9", "*Do NOT stop taking this medication", false},
    {"m", "in the MORNING", false},
    {"mn", "in the MORNING and at NIGHT", false},
    {"n", "at NIGHT", false},
    {"noon", "at NOON", false},
    {"NY", "nightly", false},
    {"OHAF", "one hour after food", false},
    {"OU", "both eyes", false},
    {"PC", "after food", false},
    {"PRN", "when required", false},
    {"Q", "every", false},
    {"Q1H", "every HOUR", false},
    {"Q2D", "every second day", false},
    {"Q2H", "every TWO hours", false},
    {"Q3H", "every THREE hours", false},
    {"Q4H", "every FOUR hours", false},
    {"Q5H", "every FIVE hours", false},
    {"Q6H", "every SIX hours", false},
    {"Q8H", "every EIGHT hours", false},
    {"QAD", "every alternate day", false},
    {"QH", "every hour", false},
    {"qid", "FOUR times a day", false},
    {"QQH", "every FOUR hours", false},
    {"QTH", "every TWELVE hours", false},
    {"SW", "swallowed whole", false},
    {"tds", "THREE times a day", false},
    {"TOP", "topically", false},
    {"UAF", "until all finished", false},
    {"UAG", "until all given", false},
    {"UAT", "until all taken", false},
    {"UF", "until finished", false},
    {"WK", "week", false},
    {"WKLY", "weekly", false},
    {"WKS", "weeks", false},
};

} // namespace

// Together with end(), gives the untranslated table, which is constant: the pointers stay valid
// when the map is rebuilt or cleared.
const LatinAbbrev::Entry* LatinAbbrev::begin() {
    return std::begin(Table);
}

const LatinAbbrev::Entry* LatinAbbrev::end() {
    return std::end(Table);
}

// Overwrites all three fields and returns the entry itself, so a call can be chained.
LatinAbbrev& LatinAbbrev::SetParameters(std::string sh, std::string lo, bool plu) {
    sh_word = std::move(sh);
    lo_word = std::move(lo);
    plural = plu;
    return *this;
}

// The phrase goes in unchanged, with its spaces and slashes: "TWICE a day" becomes
// "Instructions/Abbreviations/TWICE a day", and "1/2" becomes "Instructions/Abbreviations/1/2",
// one path level deeper.
std::string LatinAbbrev::Term(std::string_view phrase) {
    return "Instructions/Abbreviations/" + std::string(phrase);
}

// Builds a separate map and swaps it in at the end, so nothing of the previous language is left
// over and the shared map is never half filled.
void LatinAbbrev::LoadAbbreviations() {
    Engine::Log::Info("LatinAbbrev::LoadAbbreviations::Loading abbreviations...");
    std::map<std::string, LatinAbbrev> table;
    for (const Entry& entry : Table) {
        // The last "/" segment of "1/2" would print half a code; the whole phrase is the English.
        std::string expansion;
        // A translation that exists but is empty counts as missing; otherwise the code would
        // vanish from the label's text.
        if (!Engine::Localization::TryGetTranslation(Term(entry.phrase), expansion) || expansion.empty())
            expansion = entry.phrase;
        // The key keeps the code's case as in the table. If a code were listed twice, the later
        // entry would replace the earlier.
        table[entry.code].SetParameters(entry.code, std::move(expansion), entry.plural);
    }
    abbreviations = std::move(table);
}

// Takes one code at a time: "1 bd" as a whole matches nothing and comes back as it is. An unknown
// word returns with its own capitals, not in the folded form used for the search.
std::string LatinAbbrev::ReplaceAbbreviation(const std::string& word) {
    // "bd" is found at once as "BD" and gives "TWICE a day"; "Tds" fails as "TDS", then matches
    // "tds" and gives "THREE times a day". No code is in the table in both cases; if one were, the
    // upper-case entry would win.
    for (const std::string& key : {Engine::CaseRules::ToUpperInvariant(word), Engine::CaseRules::ToLowerInvariant(word)})
        if (const auto found = abbreviations.find(key); found != abbreviations.end()) return found->second.lo_word;
    return word;
}

} // namespace Calyra
