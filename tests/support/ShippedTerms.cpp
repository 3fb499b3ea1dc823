/*
 * Collects the localisation terms that the program's sources and data files name, and the English
 * texts the shipped tables hold, so that tests can compare them. Source files go through
 * LiteralScanner, which finds string literals with the call around them, and TermOf then decides
 * which of those are terms. Data files are walked as XML trees. Both collectors keep, for each
 * term, the first file it was met in.
 */
#include "support/ShippedTerms.h"

#include "engine/text/Csv.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string_view>
#include <vector>

namespace Testing {

namespace {
namespace fs = std::filesystem;

// First segments of the term groups in use; a literal that begins with one of them and "/" is a term.
constexpr std::array<std::string_view, 15> Groups{
    "ErrorMessage", "ConfirmBox", "InputBox",   "Menus",        "LoadTasks",
    "Editor",       "ScoreCard",  "Score Card", "Objects",      "Functions",
    "DialogClass",  "Messages",   "Language",   "Instructions", "Dose Administration"};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A whole term, not the fixed start of one that the program completes at run time.
bool IsCompleteGroupTerm(std::string_view text) {
    // "Menus/" alone already fails the group test; the second condition drops longer beginnings
    // such as "Menus/Sub/".
    return StartsWithGroup(text) && !text.ends_with('/');
}

// A string literal (adjacent literals joined, escapes read) and the call it is an argument of.
struct Literal {
    std::string text;
    std::string call;
    // Counted from zero; -1 when the literal stands outside any bracket.
    int argument = -1;
    // True when nothing but the literal fills its place between the brackets or commas.
    bool wholeArgument = false;
    bool followedByPlus = false;
};

bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Walks the source once, with i moving only forward, and keeps a stack of open brackets to know
// which call and argument a literal belongs to. It holds a view, so the source must live until
// Scan returns; the literals found own their text. One scanner serves one scan.
class LiteralScanner {
public:
    explicit LiteralScanner(std::string_view source) : s(source) {}

    std::vector<Literal> Scan() {
        while (i < s.size())
            Next();
        return found;
    }

private:
    struct Opener {
        std::string call; // empty for brackets, braces and plain parentheses
        // The number of commas seen so far directly inside this bracket.
        int argument = 0;
    };

    // Reading past the end gives a null character, so looking ahead needs no bounds checks.
    char At(std::size_t at) const { return at < s.size() ? s[at] : '\0'; }

    void SkipSpaceAndComments() {
        // Repeats because a comment may be followed by blanks or by another comment.
        for (;;) {
            while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
                ++i;
            if (At(i) == '/' && At(i + 1) == '/') {
                // When no line end follows, find returns npos, which min turns into the end of the
                // source.
                i = std::min(s.find('\n', i), s.size());
            } else if (At(i) == '/' && At(i + 1) == '*') {
                const std::size_t end = s.find("*/", i + 2);
                i = end == std::string_view::npos ? s.size() : end + 2;
            } else {
                return;
            }
        }
    }

    // One quoted literal from the opening quote; returns its text.
    std::string ReadQuoted() {
        std::string text;
        for (++i; i < s.size() && s[i] != '"'; ++i) {
            if (s[i] != '\\') {
                text += s[i];
                continue;
            }
            // Other escapes keep just the character after the backslash, so an escaped quote is
            // added to the text and does not end it.
            const char escaped = At(++i);
            text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        }
        ++i;
        return text;
    }

    std::string ReadRaw() {
        // i stands on the R, so the delimiter begins two characters on. For R"x(a)b)x" the closing
        // mark is )x" and the text is a)b, its inner bracket included.
        const std::size_t open = s.find('(', i + 2);
        const std::string close = ")" + std::string(s.substr(i + 2, open - i - 2)) + "\"";
        const std::size_t end = s.find(close, open);
        std::string text(s.substr(open + 1, end - open - 1));
        i = end == std::string_view::npos ? s.size() : end + close.size();
        return text;
    }

    void ReadLiteral() {
        Literal literal;
        if (!openers.empty()) {
            literal.call = openers.back().call;
            literal.argument = openers.back().argument;
        }
        // Taken before reading on, as previous is overwritten at the end.
        const bool startsArgument = previous == '(' || previous == ',';
        // Literals separated only by blanks or comments are one string to the compiler, so they
        // are joined here too.
        for (;;) {
            literal.text += At(i) == 'R' ? ReadRaw() : ReadQuoted();
            SkipSpaceAndComments();
            if (At(i) != '"' && !(At(i) == 'R' && At(i + 1) == '"')) break;
        }
        literal.followedByPlus = At(i) == '+';
        // In Localize("Save") the literal is a whole argument; in Localize("Save" + name) it is
        // not, since a plus follows.
        literal.wholeArgument = startsArgument && (At(i) == ',' || At(i) == ')');
        found.push_back(std::move(literal));
        previous = '"';
    }

    void Next() {
        SkipSpaceAndComments();
        if (i >= s.size()) return;
        const char c = s[i];
        // Raw literals are tested before identifiers; otherwise the R would be taken as a name and
        // the text would end at its first inner quote.
        if (c == '"' || (c == 'R' && At(i + 1) == '"' && (i == 0 || !IsIdentifierChar(s[i - 1])))) {
            ReadLiteral();
        } else if (c == '\'') {
            // Character literals are stepped over, so that a quote or bracket inside one does not
            // open anything.
            for (++i; i < s.size() && s[i] != '\''; ++i)
                if (s[i] == '\\') ++i;
            ++i;
            previous = '\'';
        } else if (IsIdentifierChar(c)) {
            const std::size_t start = i;
            while (i < s.size() && IsIdentifierChar(s[i]))
                ++i;
            identifier = std::string(s.substr(start, i - start));
            // The letter stands for any identifier; an opening parenthesis right after it is taken
            // as a call.
            previous = 'a';
        } else {
            // Commas count for the innermost bracket only. In OpenInputBox(f(a, b), "Title") the
            // first comma belongs to f, which is popped at its closing parenthesis, so "Title" is
            // argument 1 of OpenInputBox.
            if (c == '(' || c == '[' || c == '{')
                openers.push_back({c == '(' && previous == 'a' ? identifier : "", 0});
            else if ((c == ')' || c == ']' || c == '}') && !openers.empty())
                openers.pop_back();
            else if (c == ',' && !openers.empty())
                ++openers.back().argument;
            previous = c;
            ++i;
        }
    }

    std::string_view s;
    std::size_t i = 0;
    char previous = '\0';
    std::string identifier;
    std::vector<Opener> openers;
    std::vector<Literal> found;
};

// The term a literal names, if any: a complete group term anywhere; otherwise a whole argument of a
// call that looks its argument up as a term.
std::string TermOf(const Literal& literal) {
    // The program adds the rest at run time, so the text is not a term by itself.
    if (literal.followedByPlus) return {};
    if (IsCompleteGroupTerm(literal.text)) return literal.text;
    if (!literal.wholeArgument || literal.text.empty()) return {};
    static const std::set<std::string> firstArgumentLookups{"Localize", "GetTranslation", "TryGetTranslation",
                                                            "GetParameterizedTranslation"};
    if (literal.argument == 0 && firstArgumentLookups.contains(literal.call)) return literal.text;
    // Arguments count from zero, so this covers the first four. The -1 of a literal outside
    // brackets cannot match, as its call is empty.
    if (literal.call == "OpenConfirmBox" && literal.argument <= 3) return literal.text;
    if (literal.call == "OpenInputBox" && literal.argument <= 2) return literal.text;
    if (literal.call == "DisplayErrorMessage" && literal.argument == 1) return literal.text; // the heading
    // AddTask("Fonts") names "LoadTasks/Fonts"; a text that already starts with the group was
    // returned above without a second prefix.
    if (literal.call == "AddTask" && literal.argument == 0) return "LoadTasks/" + literal.text;
    return {};
}

bool IsSourceFile(const fs::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".cpp" || extension == ".h";
}

void AddTermsOfXml(const pugi::xml_node& node, const std::string& where, NamedTerms& terms) {
    for (const pugi::xml_attribute& attribute : node.attributes())
        if (IsCompleteGroupTerm(attribute.value())) terms.try_emplace(attribute.value(), where);
    // pugixml gives an empty value for an attribute that is absent, so no check is needed before
    // reading it.
    const std::string_view field = node.attribute("name").value();
    // These fields hold terms by their role, so their values count even without a known group in
    // front.
    if (std::string_view(node.name()) == "field" && (field == "term" || field == "toolTipText") &&
        *node.attribute("value").value())
        terms.try_emplace(node.attribute("value").value(), where);
    for (const pugi::xml_node& child : node.children())
        AddTermsOfXml(child, where, terms);
}
} // namespace

std::map<std::string, std::string> ShippedEnglishTexts() {
    std::map<std::string, std::string> english;
    std::vector<fs::path> tables;
    for (const auto& entry : fs::directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "data" / "localisation"))
        if (entry.path().extension() == ".csv" && entry.path().filename() != "Languages.csv")
            tables.push_back(entry.path());
    // Directory order is unspecified; sorting makes the result repeatable, since the first table
    // to hold a key wins.
    std::sort(tables.begin(), tables.end());
    for (const fs::path& table : tables) {
        const Engine::Csv::Table csv = Engine::Csv::Parse(ReadFile(table));
        if (csv.rows.empty()) continue;
        const auto& header = csv.rows.front();
        const auto column = std::find(header.begin(), header.end(), "English") - header.begin();
        for (std::size_t r = 1; r < csv.rows.size(); ++r) {
            const auto& row = csv.rows[r];
            if (row.empty() || row.front().empty()) continue;
            // A row too short to reach the English column is kept with an empty text, which
            // IsPlaceholder then reports.
            english.try_emplace(row.front(),
                                static_cast<std::size_t>(column) < row.size() ? row[column] : "");
        }
    }
    return english;
}

bool StartsWithGroup(std::string_view text) {
    return std::any_of(Groups.begin(), Groups.end(), [&](std::string_view group) {
        // "Menus/Exit" passes with 10 characters against 6 and a slash at index 5; "Menus/" fails
        // because nothing follows the slash.
        return text.size() > group.size() + 1 && text.starts_with(group) && text[group.size()] == '/';
    });
}

std::string LastSegment(const std::string& term) {
    const std::size_t slash = term.rfind('/');
    return slash == std::string::npos ? term : term.substr(slash + 1);
}

bool IsPlaceholder(const std::string& term, const std::string& english) {
    if (english.empty()) return true;
    // A directions label's phrase is its own key ("Instructions/Abbreviations/TWICE a day"), whose
    // English is the phrase, whole; a frequency code's key ("Instructions/Abbreviations/bd") has its
    // expansion.
    if (term.starts_with("Instructions/Abbreviations/")) return false;
    const std::string last = LastSegment(term);
    // Only an English text that repeats the key's last segment is suspect. "Menus/SaveGame" with
    // "SaveGame" is a placeholder, while "Menus/Save" with "Save" is not, because a single plain
    // word can be its own proper text.
    if (english != last) return false;
    const bool camelCase =
        std::adjacent_find(last.begin(), last.end(), [](char a, char b) {
            return std::islower(static_cast<unsigned char>(a)) && std::isupper(static_cast<unsigned char>(b));
        }) != last.end();
    return last.find(' ') != std::string::npos || camelCase;
}

NamedTerms TermsNamedInCode(const fs::path& src) {
    NamedTerms terms;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || !IsSourceFile(entry.path())) continue;
        const std::string where = fs::relative(entry.path(), src.parent_path()).string();
        // The file's text is a temporary that is gone once the loop starts; this works because
        // Scan returns its literals by value.
        for (const Literal& literal : LiteralScanner(ReadFile(entry.path())).Scan())
            if (std::string term = TermOf(literal); !term.empty()) terms.try_emplace(std::move(term), where);
    }
    return terms;
}

NamedTerms TermsNamedInData(const fs::path& data) {
    NamedTerms terms;
    // An explicit iterator is used because a range-based loop gives no access to
    // disable_recursion_pending.
    for (auto entry = fs::recursive_directory_iterator(data); entry != fs::recursive_directory_iterator();
         ++entry) {
        // Scenarios are authored content with texts of their own, not the program's terms.
        if (entry->is_directory() && entry->path().filename() == "scenarios") {
            // Skipping the entry alone would still descend into the folder on the next increment.
            entry.disable_recursion_pending();
            continue;
        }
        if (!entry->is_regular_file() || entry->path().extension() != ".xml") continue;
        pugi::xml_document document;
        if (!document.load_file(entry->path().c_str())) {
            // Marks the test as failed but carries on, so all unreadable files are reported in one
            // run.
            ADD_FAILURE() << "cannot read " << entry->path();
            continue;
        }
        AddTermsOfXml(document, fs::relative(entry->path(), data.parent_path()).string(), terms);
    }
    return terms;
}

} // namespace Testing
