/*
 * Holds the points and rationale of one score, moves them to and from an XML element, and accepts
 * a translated rationale.
 */
#include "scenario/Score.h"

#include "core/XmlHelper.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/InvariantNumber.h"

namespace Velmora {

Score& Score::setScore(std::int32_t score, const std::string& rationale) {
    this->score = score;
    this->rationale = rationale;
    // Returning the object allows chaining, as Scenario::AddScoreEvent does.
    return *this;
}

void Score::LoadFromXml(pugi::xml_node node) {
    // An absent node leaves the present values untouched.
    if (!node) return;
    score = Helpers::XmlHelper::CheckAndSetInt(node, "@modifier", false);
    rationale = Helpers::XmlHelper::CheckAndSetString(node, ".", true);
}

// Mirrors LoadFromXml: points in `modifier`, rationale as the element's text. Change both
// together.
pugi::xml_node Score::ToXml(Helpers::XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("score", rationale);
    xmlOut.AddAttribute(element, "modifier", Engine::InvariantNumber::Format(score));
    return element;
}

void Score::OnTranslationReady(const std::string& translated, const std::string& error) {
    if (!error.empty()) {
        Engine::Log::Error("Score::OnTranslationReady::" + error);
        return;
    }
    // An empty translation, like an error, keeps the existing rationale.
    if (translated.empty()) return;
    // Some languages come back with full-width punctuation that the score card's font lacks.
    rationale = Engine::Format::Replace(Engine::Format::Replace(translated, "？", "?"), "，", ",");
}

std::string Score::ToString() const {
    return "Score: " + Engine::InvariantNumber::Format(score) + ", " + rationale;
}

} // namespace Velmora
