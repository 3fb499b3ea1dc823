/*
 * Starts translation requests for scenario texts and tidies the punctuation of the answers.
 */
#include "conversation/TranslationRequests.h"

#include "core/Globals.h"
#include "engine/text/Format.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioManager.h"

#include <utility>

namespace Velmora {

// When any of these conditions fails, `callback` is dropped without being called, so callers must
// already hold a usable text.
void TranslationRequests::Queue(const std::string& text, GoogleTranslateBuffer::Callback callback) {
    const Scenario* scenario = Globals::scenario.Get();
    ScenarioManager* manager = Globals::scenarioManager.Get();
    if (!scenario || !scenario->requiresTranslation || !manager) return;
    manager->StartCoroutine(GoogleTranslateBuffer::MakeRequest(text, std::move(callback)));
}

// With a single space, "A，B？" becomes "A, B? ", trailing space included. Only these three marks
// are replaced.
std::string TranslationRequests::PlainPunctuation(const std::string& translated, const std::string& space) {
    using Engine::Format;
    return Format::Replace(Format::Replace(Format::Replace(translated, "？", "?" + space), "，", "," + space),
                           "！", "!" + space);
}

} // namespace Velmora
