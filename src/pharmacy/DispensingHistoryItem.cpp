/*
 * Reads and writes one history record as XML and turns its age in days into a calendar date.
 * Loading computes the date at once, while saving writes only the age, so the same record shows a
 * later date when it is loaded on a later day.
 */
#include "pharmacy/DispensingHistoryItem.h"

#include "core/XmlHelper.h"
#include "engine/core/WallClock.h"
#include "engine/text/InvariantNumber.h"

#include <chrono>
#include <cstdio>

namespace Calyra {

using Velmora::Helpers::XmlHelper;

std::string DispensingHistoryItem::DaysAgo(std::int32_t days, bool fullYear) {
    using namespace std::chrono;
    const auto now = Engine::WallClock::NowUtc();
    // The offset is added before rounding down to a day, so the date changes at local midnight:
    // 23:30 UTC at two hours ahead already counts as the next day.
    const auto local = now + Engine::WallClock::LocalOffset(now);
    // Subtracting whole days carries over months and leap years: 5 days before 3 March 2024 is 27
    // February 2024.
    const year_month_day day{floor<std::chrono::days>(local) - std::chrono::days(days)};
    char text[16];
    const int year = static_cast<int>(day.year());
    std::snprintf(text, sizeof text, fullYear ? "%02u/%02u/%04d" : "%02u/%02u/%02d", static_cast<unsigned>(day.day()),
                  static_cast<unsigned>(day.month()), fullYear ? year : year % 100);
    return text;
}

void DispensingHistoryItem::LoadFromXml(pugi::xml_node node) {
    daysSinceDispensed = XmlHelper::CheckAndSetInt(node, "days_since_dispensed", false);
    date = DaysAgo(daysSinceDispensed);
    drugName = XmlHelper::CheckAndSetString(node, "drug_name", false);
    quantity = XmlHelper::CheckAndSetInt(node, "quantity", false);
    repeats = XmlHelper::CheckAndSetInt(node, "repeats", false);
    dispensed = XmlHelper::CheckAndSetInt(node, "dispensed", false);
    pharmacist = XmlHelper::CheckAndSetString(node, "pharmacist_initials", false);
    instructions = XmlHelper::CheckAndSetString(node, "instructions", false);
}

pugi::xml_node DispensingHistoryItem::ToXml(XmlHelper& xmlOut) const {
    using Engine::InvariantNumber;
    pugi::xml_node element = xmlOut.CreateSimpleNode("dispensing_history", "");
    const auto child = [&](const char* name, const std::string& value) {
        // Moves the node instead of copying it, which pugixml allows only within one document;
        // both nodes come from xmlOut.
        element.append_move(xmlOut.CreateSimpleNode(name, value));
    };
    child("days_since_dispensed", InvariantNumber::Format(daysSinceDispensed));
    child("drug_name", drugName);
    child("quantity", InvariantNumber::Format(quantity));
    child("repeats", InvariantNumber::Format(repeats));
    child("dispensed", InvariantNumber::Format(dispensed));
    child("instructions", instructions);
    child("pharmacist_initials", pharmacist);
    return element;
}

} // namespace Calyra
