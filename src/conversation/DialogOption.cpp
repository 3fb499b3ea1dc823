/*
 * Reads a character's dialog options from XML, decides which of them the player may choose, and
 * records the choice. Loading builds each option, adds it to the shared allDialogOptions list and
 * queues its text for translation, which may replace the text later. OfferedInAnyClass is the
 * common test behind IsOffered and IsUnseen. Say closes a group by adding its key to the shared
 * usedGroups list, which that test then reads to hide the group's other options.
 */
#include "conversation/DialogOption.h"

#include "conversation/TranslationRequests.h"
#include "core/Globals.h"
#include "core/ProgressTasks.h"
#include "core/SessionActions.h"
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/text/InvariantNumber.h"
#include "scenario/Response.h"
#include "scenario/Scenario.h"
#include "world/Conversationalist.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Velmora {

using Engine::Log;
using Helpers::XmlHelper;

namespace {
// allDialogOptions holds shared ownership, so clearing it releases the options that nothing else
// holds.
[[maybe_unused]] Engine::StaticReset reset{[] {
    DialogOption::usedGroups.clear();
    DialogOption::allDialogOptions.clear();
}};

// The order roles are written in.
constexpr std::array<std::pair<Role::roles, const char*>, 7> WrittenRoles{{
    {Role::roles::Pharmacist, "pharmacist"},
    {Role::roles::Torvik, "torvik"},
    {Role::roles::Doctor, "doctor"},
    {Role::roles::Nurse, "nurse"},
    {Role::roles::Patient, "patient"},
    {Role::roles::Spectator, "spectator"},
    {Role::roles::None, "none"},
}};

// Roles are bit flags: a set matches as soon as it shares one bit with the role asked for.
bool Has(Role::roles set, Role::roles role) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(role)) != 0;
}

Role::roles With(Role::roles set, Role::roles role) {
    return static_cast<Role::roles>(static_cast<std::int32_t>(set) | static_cast<std::int32_t>(role));
}

void AddOnce(std::vector<std::string>& list, const std::string& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

} // namespace

DialogOptionMap DialogOption::LoadFromXml(Conversationalist& npc,
                                          const std::vector<pugi::xml_node>& elements) {
    DialogOptionMap options;
    usedGroups.clear();
    for (pugi::xml_node element : elements) {
        std::shared_ptr<DialogOption> option = LoadFromXml(npc, element);
        // The lookup runs before the insertion, so of two options with the same id the first in
        // the file stays.
        if (Find(options, option->id)) {
            Log::Error("Conversationalist::LoadDialogOptions:: There is already a dialog option with id " +
                       npc.id + "." + option->id);
            continue;
        }
        options.push_back(std::move(option));
    }
    return options;
}

std::shared_ptr<DialogOption> DialogOption::LoadFromXml(Conversationalist& npc, pugi::xml_node element) {
    // The task stays open while the option is built and is completed just before the return; an
    // early return added in between would have to complete it too.
    const std::shared_ptr<LoadTask> task = ProgressTasks::AddTask("Load dialog option", false);
    auto option = std::make_shared<DialogOption>();
    option->id = XmlHelper::CheckAndSetString(element, "@id", false);
    option->group = XmlHelper::CheckAndSetString(element, "@group", true);
    option->dialogClass = XmlHelper::CheckAndSetString(element, "class", true);
    option->text = XmlHelper::CheckAndSetString(element, "text", false);
    option->score = std::make_shared<Score>();
    option->score->LoadFromXml(element.child("score"));
    option->dependency = std::make_unique<Expression>();
    option->dependency->CreateExpression(XmlHelper::CheckAndSetString(element, "dependencies", false));
    option->priority = XmlHelper::CheckAndSetInt(element, "priority", true);
    option->availableRoles = Role::roles::None;
    // A missing <roles> element is logged, while an empty one silently leaves the set at None.
    // Comments and text between the role elements are skipped by the node type test.
    if (const pugi::xml_node roles = element.child("roles")) {
        for (pugi::xml_node role : roles.children())
            if (role.type() == pugi::node_element)
                option->availableRoles = With(option->availableRoles, Role::FromString(role.name()));
    } else {
        XmlHelper::LogError("DialogOption::LoadFromXml:: No <roles> in option " + option->id +
                            ": only the None role may say it.");
    }
    std::vector<pugi::xml_node> responseNodes;
    for (pugi::xml_node response : element.children("response"))
        responseNodes.push_back(response);
    for (Response* response : Response::LoadFromXml(&npc, responseNodes, npc.id))
        option->responses.emplace_back(response);
    // The scenario collects each class name once, however many options share it.
    if (Scenario* scenario = Globals::scenario.Get())
        AddOnce(scenario->allDialogClasses, option->dialogClass);
    // The answer may arrive after the option is gone, so the callback holds only a weak pointer
    // and doesn't prolong its life. Either branch counts the request once: OnTranslationReadyText
    // does so at its end, the else branch directly.
    TranslationRequests::Queue(option->text, [weak = std::weak_ptr<DialogOption>(option)](
                                                 const std::string& translated, const std::string& error) {
        if (const std::shared_ptr<DialogOption> alive = weak.lock())
            alive->OnTranslationReadyText(translated, error);
        else
            GoogleTranslateBuffer::RequestCompleted();
    });
    allDialogOptions.push_back(option);
    ProgressTasks::CompleteTask(task.get());
    return option;
}

pugi::xml_node DialogOption::ToXml(XmlHelper& xmlOut) const {
    // Child nodes are created at the top level and then moved under this element. pugixml moves
    // nodes only within one document, so they all have to come from the same xmlOut.
    pugi::xml_node element = xmlOut.CreateSimpleNode("option", "");
    xmlOut.AddAttribute(element, "id", id);
    xmlOut.AddAttribute(element, "group", group);
    element.append_move(xmlOut.CreateSimpleNode("class", dialogClass));
    pugi::xml_node roles = element.append_move(xmlOut.CreateSimpleNode("roles", ""));
    // Going through the table instead of the file's order makes the output the same for equal role
    // sets.
    for (const auto& [role, name] : WrittenRoles)
        if (Has(availableRoles, role)) roles.append_child(name);
    if (dependency) element.append_move(dependency->ToXml(xmlOut));
    element.append_move(xmlOut.CreateSimpleNode("text", text));
    if (score) element.append_move(score->ToXml(xmlOut));
    for (const Engine::Ref<Response>& response : responses)
        if (const Response* r = response.Get()) element.append_move(r->ToXml(xmlOut));
    return element;
}

// File order decides: a response without a dependency always qualifies, so any response listed
// after it is never chosen. References that no longer resolve are skipped.
Response* DialogOption::SelectResponse() const {
    for (const Engine::Ref<Response>& response : responses)
        if (Response* r = response.Get(); r && (!r->dependency || r->dependency->isSatisfied())) return r;
    Log::Info("DialogOption::SelectResponse:: " + id + ": Could not find an Response that was satisfied.");
    return nullptr;
}

void DialogOption::OnTranslationReadyText(const std::string& translated, const std::string& error) {
    // An error takes precedence over any translated text, and an empty answer without an error
    // leaves the original text in place.
    if (!error.empty())
        Log::Info("DialogOption::OnTranslationReadyText::" + error);
    else if (!translated.empty())
        text = TranslationRequests::PlainPunctuation(translated, " ");
    // Counted once applied: counting the last answer saves the translated copy.
    GoogleTranslateBuffer::RequestCompleted();
}

// The character id keeps equal group names apart: group "pain" of "mary" gives "mary.pain", which
// doesn't close "john.pain".
std::string DialogOption::GroupKey(const Conversationalist& npc) const {
    return npc.id + "." + group;
}

bool DialogOption::OfferedInAnyClass(const Conversationalist& npc, Role::roles playerRole) const {
    if (dependency && !dependency->isSatisfied()) return false;
    if (!Has(availableRoles, playerRole)) return false;
    // A used option stays available although its own group is closed; only the others of the group
    // disappear. Options without a group don't block each other, because Say adds no key for an
    // empty group.
    return used || std::find(usedGroups.begin(), usedGroups.end(), GroupKey(npc)) == usedGroups.end();
}

bool DialogOption::IsOffered(const Conversationalist& npc, const std::string& selectedClass,
                             Role::roles playerRole) const {
    return (selectedClass == "All" || dialogClass == selectedClass) && OfferedInAnyClass(npc, playerRole);
}

// The class isn't checked here, so the result doesn't depend on the tab that is open.
bool DialogOption::IsUnseen(const Conversationalist& npc, Role::roles playerRole) const {
    return !seen && OfferedInAnyClass(npc, playerRole);
}

void DialogOption::Say(Conversationalist& npc) {
    SessionActions::Log("selected dialog option", text);
    Scenario* scenario = Globals::scenario.Get();
    // This has to run before used is set, or nothing would ever be scored and no group closed. An
    // option with empty text skips the whole block but is still marked as used.
    if (!used && !text.empty()) {
        if (score && !score->rationale.empty() && scenario) scenario->AddScoreEvent(score, text);
        if (!group.empty()) {
            usedGroups.push_back(GroupKey(npc));
            if (scenario) scenario->NotifyEvents(GroupKey(npc));
        }
    }
    used = true;
    // Unlike the group event, this one is sent on each use, repeats included.
    if (scenario) scenario->NotifyEvents(npc.id + "." + id);
}

std::string DialogOption::ToString() const {
    return id + ": " + text + ".\n";
}

// The pointer is borrowed: it stays valid only while options or another holder keeps the option
// alive.
DialogOption* DialogOption::Find(const DialogOptionMap& options, const std::string& optionId) {
    const auto found =
        std::find_if(options.begin(), options.end(),
                     [&](const std::shared_ptr<DialogOption>& o) { return o->id == optionId; });
    return found == options.end() ? nullptr : found->get();
}

} // namespace Velmora
