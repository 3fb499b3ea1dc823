/*
 * Converts a directions label between its fields, its coded text and the wording shown to the
 * reader. The coded text holds six fixed fields followed by the extra labels, so ToCodedText and
 * LoadFromCodedText must keep the same order. The wording is built in stages from DrugForms and
 * LatinAbbrev and needs a live product, whose form gives verb and noun. Equals works on the fields
 * and coded text, not on the wording.
 */
#include "pharmacy/InstructionsLabel.h"

#include "core/SafeLocalize.h"
#include "engine/core/Log.h"
#include "engine/text/CaseRules.h"
#include "engine/text/Format.h"
#include "engine/text/InvariantNumber.h"
#include "pharmacy/DrugForms.h"
#include "pharmacy/LatinAbbrev.h"
#include "pharmacy/TakeableProduct.h"

#include <map>
#include <optional>

namespace Calyra {

namespace {
using Engine::InvariantNumber;

// Empty fields are kept: "a;;b" split at ";" gives "a", "" and "b", and an empty text gives one
// empty field. The separator must not be empty, or the search would never advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        fields.push_back(text.substr(start, at - start));
    fields.push_back(text.substr(start));
    return fields;
}

// Older scenario files hold the frequency in words.
std::string NormaliseFrequency(const std::string& stored) {
    // The match is exact, capitals included: "at NIGHT" becomes "n", but "at night" is returned
    // unchanged.
    static const std::map<std::string, std::string, std::less<>> words{
        {"daily", "d"},           {"morning", "m"},       {"at NIGHT", "n"}, {"FOUR times a day", "qid"},
        {"THREE times a day", "tds"}, {"when required", "prn"}, {"TWICE a day", "bd"}};
    const auto found = words.find(stored);
    return found == words.end() ? stored : found->second;
}

// Any capitalisation is accepted, so the "True" and "False" of ToCodedText read back; other text,
// such as "1", gives none.
std::optional<bool> ParseBool(std::string_view text) {
    if (Engine::CaseRules::EqualsIgnoreCase(text, "true")) return true;
    if (Engine::CaseRules::EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::string ExpandedLabels(const std::vector<std::string>& labels) {
    std::string joined;
    for (const std::string& label : labels)
        joined += LatinAbbrev::ReplaceAbbreviation(label);
    return joined;
}

std::string Stage(const std::string& verb, const std::string& dose, const std::string& form, const std::string& freq) {
    // The plural is judged from the dose as stored, before its abbreviations are expanded.
    return verb + " " + LatinAbbrev::ReplaceAbbreviation(dose) + " " +
           DrugForms::GetNoun(form, InstructionsLabel::IsPluralDose(dose)) + " " +
           LatinAbbrev::ReplaceAbbreviation(freq);
}
} // namespace

InstructionsLabel::InstructionsLabel() {
    LatinAbbrev::LoadAbbreviations();
}

std::string InstructionsLabel::ToCodedText() const {
    // The then fields are written even with the toggle off, since the loader needs at least six
    // fields: dose 1, bd, 7 days and no second stage still give 1, bd, 7, False, thenDose and
    // thenFreq.
    std::string coded = dose + codingCharacter + freq + codingCharacter + InvariantNumber::Format(duration) +
                        codingCharacter + (thenToggle ? "True" : "False") + codingCharacter + thenDose +
                        codingCharacter + thenFreq;
    for (const std::string& label : labels)
        coded += codingCharacter + label;
    return coded;
}

void InstructionsLabel::LoadFromCodedText(const std::string& coded) {
    // Happens before the length check, so a text that is too short loses the old labels but keeps
    // the other old fields.
    labels.clear();
    const std::vector<std::string> fields = Split(coded, codingCharacter);
    if (fields.size() < 6) {
        Engine::Log::Error("InstructionsLabel::LoadFromCodedText::Cannot load coded text [" + coded +
                           "], wrong number of items?");
        return;
    }
    dose = fields[0];
    freq = NormaliseFrequency(fields[1]);
    if (const auto days = InvariantNumber::ParseInt32(fields[2])) {
        duration = *days;
    } else {
        Engine::Log::Error("Could not extract the duration " + fields[2]);
        // A duration of 0 makes the wording leave out the days.
        duration = 0;
    }
    // An unreadable toggle is logged and keeps its earlier value, unlike the duration.
    if (const auto then = ParseBool(fields[3]))
        thenToggle = *then;
    else
        Engine::Log::Error("Could not extract then toggle " + fields[3]);
    thenDose = fields[4];
    thenFreq = NormaliseFrequency(fields[5]);
    // Relies on the length check above; with exactly six fields the range is empty.
    labels.assign(fields.begin() + 6, fields.end());
}

std::string InstructionsLabel::GetInstructionsLabel() const {
    const TakeableProduct* p = product.Get();
    if (!p) return "";
    const std::string verb = DrugForms::GetVerb(p->form);
    // Trimmed after each stage, so that a last part that comes out empty leaves no extra space
    // before the next one.
    std::string text = Engine::Format::Trim(Stage(verb, dose, p->form, freq));
    if (duration > 0)
        text = Engine::Format::Trim(text + " " + Velmora::SafeLocalize::Localize("Instructions/For") + " " +
                    InvariantNumber::Format(duration) + " " + Velmora::SafeLocalize::Localize("Instructions/Days"));
    if (thenToggle)
        text = Engine::Format::Trim(text + " " + Velmora::SafeLocalize::Localize("Instructions/then") + " " +
                    Stage(verb, thenDose, p->form, thenFreq));
    for (const std::string& label : labels)
        text += " " + LatinAbbrev::ReplaceAbbreviation(label);
    return text;
}

bool InstructionsLabel::Equals(const InstructionsLabel& y) const {
    const std::string expected = ToCodedText();
    const std::string given = y.ToCodedText();
    Engine::Log::Info(expected + " vs " + given);
    // This label's toggle picks the comparison. When on, the coded texts must match character for
    // character, labels included. When off, thenDose and thenFreq are ignored and the labels are
    // compared in expanded form, in order.
    if (thenToggle) return expected == given;
    return dose == y.dose && freq == y.freq && duration == y.duration &&
           ExpandedLabels(labels) == ExpandedLabels(y.labels);
}

// A field containing the separator would be cut in two on loading and shift the fields after it.
bool InstructionsLabel::IsCodedField(std::string_view field) {
    return field.find(codingCharacter) == std::string_view::npos && !field.starts_with('/') && !field.ends_with('/');
}

bool InstructionsLabel::IsPluralDose(const std::string& dose) {
    // "2" is plural, "1" and "0.5" are not. Text that is no number counts as 0, so a range such as
    // "1-2" is recognised by its dash.
    return InvariantNumber::ParseFloat(dose).value_or(0.f) > 1.f || dose.find('-') != std::string::npos;
}

} // namespace Calyra
