#pragma once

#include "engine/core/Ref.h"
#include "scenario/Expression.h"
#include "scenario/Role.h"
#include "scenario/Score.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmora {

namespace Helpers {
class XmlHelper;
}
class Conversationalist;
class Response;
class DialogOption;

// A character's options in file order; ids are unique within it.
using DialogOptionMap = std::vector<std::shared_ptr<DialogOption>>;

// One thing the player can say to a talking character: offered while its condition holds, the
// player's role may say it and no other option of its group has been said; scored on its first
// use and answered by the first of its responses whose condition holds.
class DialogOption {
public:
    // Group keys (character id, ".", group) of groups already said; emptied when any character's
    // options are read.
    inline static std::vector<std::string> usedGroups;
    // Every option of the running scenario; emptied when it unloads.
    inline static std::vector<std::shared_ptr<DialogOption>> allDialogOptions;

    std::string id;
    std::string group;
    std::string dialogClass;
    std::string text;
    std::shared_ptr<Score> score;
    std::int32_t priority = 0;
    std::unique_ptr<Expression> dependency;
    bool used = false;
    Role::roles availableRoles = Role::roles::None;
    std::vector<Engine::Ref<Response>> responses;
    bool seen = false;

    // Reads a character's <option> elements; a repeated id is logged and dropped.
    static DialogOptionMap LoadFromXml(Conversationalist& npc, const std::vector<pugi::xml_node>& options);
    static std::shared_ptr<DialogOption> LoadFromXml(Conversationalist& npc, pugi::xml_node option);
    // A new <option> element at the top level of `xmlOut`, for the caller to move into place.
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) const;

    // The first response whose condition holds now, or nullptr (logged).
    Response* SelectResponse() const;
    void OnTranslationReadyText(const std::string& translated, const std::string& error);

    // Whether the menu shows this option of `npc` under the tab `selectedClass` ("All" for every
    // class) to a player in `playerRole`.
    bool IsOffered(const Conversationalist& npc, const std::string& selectedClass,
                   Role::roles playerRole) const;
    // Counts on its own class's tab: offered there and not yet scrolled into view.
    bool IsUnseen(const Conversationalist& npc, Role::roles playerRole) const;
    // The player says this option to `npc`: logs it, scores it and closes its group the first time,
    // marks it used and reports it. Answering it is the dialogue menu's part.
    void Say(Conversationalist& npc);

    // "id: text.\n"
    std::string ToString() const;

    // The option of `optionId` in `options`, or nullptr.
    static DialogOption* Find(const DialogOptionMap& options, const std::string& optionId);

private:
    std::string GroupKey(const Conversationalist& npc) const;
    bool OfferedInAnyClass(const Conversationalist& npc, Role::roles playerRole) const;
};

} // namespace Velmora
