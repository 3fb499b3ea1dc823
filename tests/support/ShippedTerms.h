#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Testing {

// Term key -> where it was first found (a file, for the failure message).
using NamedTerms = std::map<std::string, std::string>;

// The English text of every term in the shipped term tables (data/localisation/*.csv).
std::map<std::string, std::string> ShippedEnglishTexts();

// A placeholder is no English text at all, or a copy of the key's last segment when that segment
// is more than one word ("Are You Sure Title"); a one-word segment may be its own text ("Edit"). A
// directions label phrase ("Instructions/Abbreviations/1/2") is keyed by its English, so any text
// there is a real one.
bool IsPlaceholder(const std::string& term, const std::string& english);
std::string LastSegment(const std::string& term);
// Begins with a term group and "/" ("ErrorMessage/..."), as only a key does.
bool StartsWithGroup(std::string_view text);

// Terms the program looks up, found in the source under `src` (see docs/localisation.md for the
// forms the scan recognises).
NamedTerms TermsNamedInCode(const std::filesystem::path& src);
// Terms named by the scene and template files under `data`.
NamedTerms TermsNamedInData(const std::filesystem::path& data);

} // namespace Testing
