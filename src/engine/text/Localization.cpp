/*
 * Keeps the language list, the translated terms and the chosen language in one static state,
 * filled from CSV files under the content folder on first use. Lookups go through Loaded, which
 * reads the language list before the term files, since terms are stored by language index. A found
 * text then has its parameters replaced by the registered providers and, for a right-to-left
 * language, is reshaped. Changing the language goes through Select, which raises
 * onLanguageChanged.
 */
#include "engine/text/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/DataFolder.h"
#include "engine/text/CaseRules.h"
#include "engine/text/Csv.h"
#include "engine/text/RightToLeftText.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_map>

namespace Engine {

// Raised by Select after the new index is stored, so a handler that asks for the current language
// gets the new one. The first choice made while loading does not raise it.
Event<> Localization::onLanguageChanged;

namespace {
constexpr std::size_t none = static_cast<std::size_t>(-1);
constexpr std::string_view languageListFile = "Languages.csv";

struct Language {
    std::string name;
    std::string code;
    bool enabled = true;
};

struct State {
    bool loaded = false;
    // Position is identity: terms and `current` refer to a language by its index here, so the list
    // must not be reordered once terms are loaded.
    std::vector<Language> languages;
    // Translations by language index; an empty text is a missing translation.
    std::unordered_map<std::string, std::vector<std::string>> terms;
    std::size_t current = none;
    std::vector<std::shared_ptr<ILocalizationParamsManager>> providers;
};

State& Current() {
    static State state;
    return state;
}

StaticReset reset{[] {
    // Clears `loaded` too, so the next lookup reads the files again; providers are dropped and
    // have to register anew.
    Current() = State{};
    Localization::onLanguageChanged.Clear();
}};

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    // Left in, the mark would stick to the first header cell, and LoadTerms would not recognise
    // "Key".
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3); // spreadsheet exports begin with a BOM
    return text;
}

// Gives no value only for an unreadable file; a malformed one still yields the rows ahead of the
// fault.
std::optional<Csv::Table> ReadTable(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadText(path);
    if (!text) {
        Log::Error("Localization::Load::Could not read " + path.string());
        return std::nullopt;
    }
    Csv::Table table = Csv::Parse(*text);
    if (!table.error.empty())
        Log::Error("Localization::Load::" + path.string() + ": " + table.error + "; the rest is ignored");
    return table;
}

std::size_t ColumnOf(const std::vector<std::string>& header, std::string_view name) {
    for (std::size_t i = 0; i < header.size(); ++i)
        if (CaseRules::EqualsIgnoreCase(header[i], name)) return i;
    return none;
}

std::string_view Cell(const std::vector<std::string>& row, std::size_t column) {
    // Covers rows shorter than the header as well as the column `none`. A list without an Enabled
    // column therefore gives empty text, which ReadEnabled takes as true. The view points into the
    // row and must not outlive it.
    return column < row.size() ? std::string_view(row[column]) : std::string_view();
}

bool ReadEnabled(std::string_view text, std::string_view language) {
    if (text.empty() || CaseRules::EqualsIgnoreCase(text, "true")) return true;
    if (CaseRules::EqualsIgnoreCase(text, "false")) return false;
    Log::Warning("Localization::Load::Enabled of " + std::string(language) +
                 " is neither True nor False: " + std::string(text) + "; taken as True");
    return true;
}

// Appends languages in file order, which sets their indices and decides the default. When the list
// is missing or lacks a needed column, no language is added and LoadTerms ignores every term
// column.
void LoadLanguages(State& state, const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path)) {
        Log::Error("Localization::Load::Missing language list " + path.string());
        return;
    }
    std::optional<Csv::Table> table = ReadTable(path);
    if (!table || table->rows.empty()) return;
    const auto& header = table->rows.front();
    const std::size_t nameColumn = ColumnOf(header, "Name");
    const std::size_t codeColumn = ColumnOf(header, "Code");
    const std::size_t enabledColumn = ColumnOf(header, "Enabled");
    if (nameColumn == none || codeColumn == none) {
        Log::Error("Localization::Load::" + path.string() + " needs the columns Name and Code");
        return;
    }
    for (std::size_t r = 1; r < table->rows.size(); ++r) {
        const auto& row = table->rows[r];
        const std::string name(Cell(row, nameColumn));
        // Also skips blank lines, which the parser returns as a record with one empty field.
        if (name.empty()) continue;
        if (std::any_of(state.languages.begin(), state.languages.end(),
                        [&](const Language& l) { return l.name == name; })) {
            Log::Warning("Localization::Load::Language " + name + " is listed twice; the first is kept");
            continue;
        }
        state.languages.push_back(
            {name, std::string(Cell(row, codeColumn)), ReadEnabled(Cell(row, enabledColumn), name)});
    }
}

std::size_t LanguageIndex(const State& state, std::string_view name) {
    for (std::size_t i = 0; i < state.languages.size(); ++i)
        if (state.languages[i].name == name) return i;
    return none;
}

// Merges one file into the shared terms. Must run after LoadLanguages: column names are resolved
// against the list, and each new entry gets one slot per language.
void LoadTerms(State& state, const std::filesystem::path& path) {
    std::optional<Csv::Table> table = ReadTable(path);
    if (!table || table->rows.empty()) return;
    const auto& header = table->rows.front();
    if (header.empty() || header.front() != "Key") {
        Log::Error("Localization::Load::" + path.string() + " does not begin with a Key column");
        return;
    }
    // Column to language index. With English at 0 and French at 1, the header Key,French,English
    // gives none, 1, 0.
    std::vector<std::size_t> languageOfColumn(header.size(), none);
    for (std::size_t c = 1; c < header.size(); ++c) {
        languageOfColumn[c] = LanguageIndex(state, header[c]);
        if (languageOfColumn[c] == none)
            Log::Warning("Localization::Load::" + path.string() + " has a column for the unlisted language " +
                         header[c] + "; it is ignored");
    }
    for (std::size_t r = 1; r < table->rows.size(); ++r) {
        const auto& row = table->rows[r];
        if (row.empty() || row.front().empty()) continue;
        // Builds the entry with one empty text per language, but leaves an existing entry as it
        // is, so a key from an earlier file wins over a later one.
        auto [entry, added] = state.terms.try_emplace(row.front(), state.languages.size());
        if (!added) {
            Log::Warning("Localization::Load::Duplicate term " + row.front() + " in " + path.string() +
                         "; the first is kept");
            continue;
        }
        for (std::size_t c = 1; c < row.size() && c < header.size(); ++c)
            if (languageOfColumn[c] != none) entry->second[languageOfColumn[c]] = row[c];
    }
}

std::vector<std::filesystem::path> TermFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty range in place of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto& path = entry.path();
        if (entry.is_regular_file(ec) && path.extension() == ".csv" && path.filename() != languageListFile)
            files.push_back(path);
    }
    // Directory order is unspecified; sorting makes the choice among duplicate terms the same on
    // each run.
    std::sort(files.begin(), files.end());
    return files;
}

State& Loaded() {
    State& state = Current();
    if (state.loaded) return state;
    // Set before reading, so a failed load is not repeated, with its errors, on each lookup.
    state.loaded = true;
    const std::filesystem::path folder = DataFolder::ContentRoot() / "localisation";
    LoadLanguages(state, folder / languageListFile);
    for (const auto& file : TermFiles(folder))
        LoadTerms(state, file);
    for (std::size_t i = 0; i < state.languages.size() && state.current == none; ++i)
        if (state.languages[i].enabled) state.current = i;
    Log::Info("Localization::Load::Loaded " + std::to_string(state.terms.size()) + " terms in " +
              std::to_string(state.languages.size()) + " languages");
    return state;
}

// The language part of a name ("English (Canada)" -> "English") or of a code ("en-AU" -> "en").
std::string_view BaseName(std::string_view name) {
    const std::size_t region = name.find(" (");
    return region == std::string_view::npos ? name : name.substr(0, region);
}

std::string_view BaseCode(std::string_view code) {
    return code.substr(0, code.find_first_of("-_"));
}

template <typename Matches> std::size_t FindEnabled(const State& state, Matches matches) {
    for (std::size_t i = 0; i < state.languages.size(); ++i)
        if (state.languages[i].enabled && matches(state.languages[i])) return i;
    return none;
}

// An exact name wins over an equal language part, wherever each stands in the list. If "English
// (Canada)" is absent, "English (Ireland)" can answer for it, but only with ignoreRegion.
std::size_t FindByName(const State& state, std::string_view name, bool ignoreRegion) {
    std::size_t found = FindEnabled(state, [&](const Language& l) { return l.name == name; });
    if (found == none && ignoreRegion)
        found = FindEnabled(state, [&](const Language& l) { return BaseName(l.name) == BaseName(name); });
    return found;
}

// Looks for the full code first, then the language part alone: "en-AU" finds "en-GB" when no
// enabled language has the code "en-AU". The first step tells a hyphen from an underscore; the
// second does not.
std::size_t FindByCode(const State& state, std::string_view code) {
    std::size_t found =
        FindEnabled(state, [&](const Language& l) { return CaseRules::EqualsIgnoreCase(l.code, code); });
    if (found == none)
        found = FindEnabled(state, [&](const Language& l) {
            return CaseRules::EqualsIgnoreCase(BaseCode(l.code), BaseCode(code));
        });
    return found;
}

bool IsRightToLeftCode(std::string_view code) {
    static constexpr std::array<std::string_view, 11> rightToLeft = {"ar", "ckb", "dv", "fa", "he", "iw",
                                                                     "ps", "sd",  "ug", "ur", "yi"};
    const std::string base = CaseRules::ToLowerInvariant(BaseCode(code));
    return std::find(rightToLeft.begin(), rightToLeft.end(), base) != rightToLeft.end();
}

// Takes an index found by FindByName or FindByCode, not `none`. Picking the language already in
// use counts as success but raises nothing.
bool Select(std::size_t index) {
    State& state = Current();
    if (index == state.current) return true;
    state.current = index;
    Localization::onLanguageChanged.Invoke();
    return true;
}

std::optional<std::string> ParameterValue(const std::string& name) {
    // A provider may register or remove providers while it answers.
    const auto providers = Current().providers;
    // Asked in order of registration; an empty optional passes the question on, while an empty
    // text is an answer.
    for (const auto& provider : providers)
        if (std::optional<std::string> value = provider->GetParameterValue(name)) return value;
    return std::nullopt;
}
} // namespace

bool Localization::TryGetTranslation(std::string_view term, std::string& translation, bool fixRightToLeft,
                                     int maxLineLengthForRtl, bool ignoreRtlNumbers, bool applyParameters) {
    // Cleared first, so each failing return leaves it empty, as GetTranslation relies on. `term`
    // must not view into this string.
    translation.clear();
    const State& state = Loaded();
    if (state.current == none) return false;
    const auto entry = state.terms.find(std::string(term));
    // An empty cell counts as missing; no other language is tried. The index is in range because
    // LoadTerms gave every entry one slot per language.
    if (entry == state.terms.end() || entry->second[state.current].empty()) return false;
    translation = entry->second[state.current];
    // Parameters go in before the reshaping, so inserted values are reshaped with the rest.
    if (applyParameters) translation = ApplyParameters(translation);
    if (fixRightToLeft && IsRightToLeftCode(state.languages[state.current].code))
        translation = ApplyRTLfix(translation, maxLineLengthForRtl, ignoreRtlNumbers);
    return true;
}

std::string Localization::GetTranslation(std::string_view term, bool fixRightToLeft, int maxLineLengthForRtl,
                                         bool ignoreRtlNumbers, bool applyParameters) {
    std::string translation;
    TryGetTranslation(term, translation, fixRightToLeft, maxLineLengthForRtl, ignoreRtlNumbers,
                      applyParameters);
    return translation;
}

std::string Localization::ApplyParameters(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    // Works backwards from each "]}". In "Hi {[NAME]}!" the close is at 9 and the opening at 3, so
    // the name is the 4 characters from 5 and the scan resumes at 11. Values go straight to the
    // output and are not searched for placeholders.
    for (std::size_t close; (close = text.find("]}", pos)) != std::string_view::npos; pos = close + 2) {
        // The innermost opening before the close, so "{[a {[B]}" still offers B.
        const std::size_t open = text.rfind("{[", close);
        // No opening since the last close: the stray "]}" is copied as text.
        if (open == std::string_view::npos || open < pos) {
            out.append(text.substr(pos, close + 2 - pos));
            continue;
        }
        out.append(text.substr(pos, open - pos));
        if (std::optional<std::string> value =
                ParameterValue(std::string(text.substr(open + 2, close - open - 2))))
            out += *value;
        else
            out.append(text.substr(open, close + 2 - open));
    }
    out.append(text.substr(pos));
    return out;
}

void Localization::AddParamsManager(std::shared_ptr<ILocalizationParamsManager> manager) {
    // Uses Current, not Loaded, so registering reads no files. Null and a second registration of
    // the same object are ignored.
    auto& providers = Current().providers;
    if (manager && std::find(providers.begin(), providers.end(), manager) == providers.end())
        providers.push_back(std::move(manager));
}

void Localization::RemoveParamsManager(const ILocalizationParamsManager* manager) {
    // Compares addresses only; an unknown or null pointer removes nothing, as AddParamsManager
    // stores no null.
    std::erase_if(Current().providers, [manager](const auto& p) { return p.get() == manager; });
}

std::size_t Localization::ParamsManagerCount() {
    return Current().providers.size();
}

std::vector<std::string> Localization::GetAllLanguages(bool onlyEnabled) {
    std::vector<std::string> names;
    for (const Language& language : Loaded().languages)
        if (language.enabled || !onlyEnabled) names.push_back(language.name);
    return names;
}

// Same order and filter as GetAllLanguages, so with the same flag the two lists match entry by
// entry.
std::vector<std::string> Localization::GetAllLanguagesCode(bool onlyEnabled) {
    std::vector<std::string> codes;
    for (const Language& language : Loaded().languages)
        if (language.enabled || !onlyEnabled) codes.push_back(language.code);
    return codes;
}

std::string Localization::GetLanguageCode(std::string_view languageName) {
    const State& state = Loaded();
    // Needs the exact name and finds disabled languages too, unlike HasLanguage.
    const std::size_t index = LanguageIndex(state, languageName);
    return index == none ? std::string() : state.languages[index].code;
}

bool Localization::HasLanguage(std::string_view languageName, bool ignoreRegion) {
    return FindByName(Loaded(), languageName, ignoreRegion) != none;
}

std::string Localization::CurrentLanguage() {
    const State& state = Loaded();
    return state.current == none ? std::string() : state.languages[state.current].name;
}

std::string Localization::CurrentLanguageCode() {
    const State& state = Loaded();
    return state.current == none ? std::string() : state.languages[state.current].code;
}

bool Localization::SetCurrentLanguage(std::string_view languageName) {
    // The region may be ignored here, so the language chosen can differ from the one named; on
    // failure the current one stays.
    const std::size_t index = FindByName(Loaded(), languageName, true);
    if (index == none) {
        Log::Warning("Localization::SetCurrentLanguage::No enabled language " + std::string(languageName));
        return false;
    }
    return Select(index);
}

bool Localization::SetCurrentLanguageCode(std::string_view languageCode) {
    const std::size_t index = FindByCode(Loaded(), languageCode);
    if (index == none) {
        Log::Warning("Localization::SetCurrentLanguageCode::No enabled language with the code " +
                     std::string(languageCode));
        return false;
    }
    return Select(index);
}

std::string Localization::ApplyRTLfix(std::string_view text, int maxCharsPerLine, bool ignoreNumbers) {
    return RightToLeftText::Reshape(text, maxCharsPerLine, ignoreNumbers);
}

} // namespace Engine
