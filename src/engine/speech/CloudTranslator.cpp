/*
 * Sends the text with both codes passed through LanguageOf, and leaves the transfer, the checks
 * and the call of the Answer to CloudJsonCall.
 */
#include "engine/speech/CloudTranslator.h"

#include "engine/speech/CloudJsonCall.h"

#include <nlohmann/json.hpp>

namespace Engine {

void CloudTranslator::Translate(const std::string& text, const std::string& source, const std::string& target,
                                Answer answer) {
    nlohmann::ordered_json body;
    body["text"] = text;
    body["source"] = LanguageOf(source);
    body["target"] = LanguageOf(target);
    CloudJsonCall::Post(service, timeouts, body.dump(), "translatedText", std::move(answer));
}

} // namespace Engine
