/*
 * Checks that a mode file exists for the language pair, then runs `apertium` on a background
 * thread and hands its output to the caller's Answer. PairName ties the two steps together: the
 * same name finds the file and picks the pair on the command line. Success and failure both go
 * through the current BackgroundWork, so the Answer is called from its Step and not from within
 * Translate.
 */
#include "engine/speech/ApertiumTranslator.h"

#include "engine/core/WorldService.h"
#include "engine/speech/BackgroundWork.h"
#include "engine/speech/ChildProcess.h"

#include <map>

namespace Engine {

namespace {

// The program names its languages by their three-letter codes.
std::string ThreeLetterCode(std::string_view code) {
    static const std::map<std::string, std::string, std::less<>> codes{
        {"en", "eng"}, {"es", "spa"}, {"fr", "fra"}, {"de", "deu"}, {"it", "ita"}, {"pt", "por"},
        {"ca", "cat"}, {"nl", "nld"}, {"gl", "glg"}, {"eu", "eus"}, {"ro", "ron"}, {"oc", "oci"},
    };
    const auto found = codes.find(Translator::LanguageOf(code));
    return found == codes.end() ? "" : found->second;
}

constexpr std::chrono::seconds runLimit{30};

} // namespace

std::string ApertiumTranslator::PairName(std::string_view source, std::string_view target) {
    const std::string from = ThreeLetterCode(source);
    const std::string to = ThreeLetterCode(target);
    // The order counts: "es" to "en" gives "spa-eng", a different mode from "eng-spa".
    return from.empty() || to.empty() ? "" : from + "-" + to;
}

bool ApertiumTranslator::Supports(std::string_view source, std::string_view target) const {
    const std::string pair = PairName(source, target);
    // With an error code to fill, a missing or unreadable folder counts as unsupported instead of
    // throwing.
    std::error_code ignored;
    return !pair.empty() && std::filesystem::is_regular_file(modes / (pair + ".mode"), ignored);
}

void ApertiumTranslator::Translate(const std::string& text, const std::string& source, const std::string& target,
                                   Answer answer) {
    if (!Supports(source, target)) {
        WorldService<BackgroundWork>::Current().Later(
            [answer = std::move(answer), why = "no local translation from " + source + " to " + target] {
                answer("", why);
            });
        return;
    }
    std::vector<std::string> arguments{"apertium", "-u", PairName(source, target)};
    WorldService<BackgroundWork>::Current().Run(
        [arguments = std::move(arguments), text, answer = std::move(answer)]() -> std::function<void()> {
            ChildProcess::Result run = ChildProcess::Run(arguments, text, runLimit);
            // The program ends its output with the line break it was given, or one of its own.
            if (run.ran && !text.ends_with('\n') && run.output.ends_with('\n')) run.output.pop_back();
            // Sent "hola", an output of "hello\n" arrives as "hello"; a failed run gives empty
            // text and the error.
            return [answer, run = std::move(run)] { answer(run.ran ? run.output : "", run.error); };
        });
}

} // namespace Engine
