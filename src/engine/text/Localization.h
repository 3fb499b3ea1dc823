#pragma once

#include "engine/core/Event.h"
#include "engine/text/ILocalizationParamsManager.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The term tables of the shipped content ("localisation/" under the content folder, see
// docs/localisation.md), read on first use. A term's translation is looked up in the current
// language; right-to-left languages get their text reshaped for a left-to-right renderer.
class Localization {
public:
    // False (and `translation` empty) when the current language has no text for `term`. Parameters
    // are replaced before the right-to-left fix, which applies only to a right-to-left language.
    static bool TryGetTranslation(std::string_view term, std::string& translation, bool fixRightToLeft = true,
                                  int maxLineLengthForRtl = 0, bool ignoreRtlNumbers = true,
                                  bool applyParameters = true);
    // Empty when there is no translation.
    static std::string GetTranslation(std::string_view term, bool fixRightToLeft = true,
                                      int maxLineLengthForRtl = 0, bool ignoreRtlNumbers = true,
                                      bool applyParameters = true);

    // Each "{[NAME]}" whose name a provider knows becomes its value; the others stay as written.
    // Inserted values are not searched again.
    static std::string ApplyParameters(std::string_view text);
    static void AddParamsManager(std::shared_ptr<ILocalizationParamsManager> manager);
    static void RemoveParamsManager(const ILocalizationParamsManager* manager);
    static std::size_t ParamsManagerCount();

    // Language names and codes in the order of the language list.
    static std::vector<std::string> GetAllLanguages(bool onlyEnabled = true);
    static std::vector<std::string> GetAllLanguagesCode(bool onlyEnabled = true);
    // Empty for an unknown name.
    static std::string GetLanguageCode(std::string_view languageName);
    // An enabled language of that name; with `ignoreRegion` "English (Canada)" also matches a
    // language "English" and the other way round.
    static bool HasLanguage(std::string_view languageName, bool ignoreRegion = true);

    // The first enabled language until one is chosen; empty when the list has none.
    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    // Picks an enabled language by name (region part ignored when there is no exact match) or by
    // code ("en-AU" falls back to "en"). An unknown one is logged and changes nothing; a real change
    // fires onLanguageChanged.
    static bool SetCurrentLanguage(std::string_view languageName);
    static bool SetCurrentLanguageCode(std::string_view languageCode);

    static std::string ApplyRTLfix(std::string_view text, int maxCharsPerLine = 0, bool ignoreNumbers = true);

    static Event<> onLanguageChanged;
};

} // namespace Engine
