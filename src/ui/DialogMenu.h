#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"

#include <array>
#include <string>

namespace Velmora {

class Conversationalist;
class DialogMenuPopulator;
class DialogOption;
class Response;

// The panel in which the player talks to one character: a tab per dialogue class, then a button
// per option that may be said now. Choosing one says it and fires the character's answer.
class DialogMenu : public Menu {
public:
    static constexpr const char* AllText = "All";

    // The character the menu is open for; set by the character before it opens the menu.
    Engine::Ref<Conversationalist> requesting;
    Engine::Ref<DialogMenuPopulator> dialogMenuPopulator;

    // The dialogue menu open now, if any.
    inline static Engine::Ref<DialogMenu> openDialog;

    void Awake() override;
    void Start() override;
    void open(bool playSound) override;
    using Menu::close;
    void close(bool playSound, bool immediately) override;
    virtual void UseDialogOption(DialogOption& currentQ);
    // `preFired`: the response itself was already fired elsewhere.
    virtual void FireResponse(Response* r, DialogOption& currentQ, bool preFired);
    // The edition's steps after a response; none here.
    virtual void DoSpecificActions(DialogOption& currentQ, Response* r);
    void CloseDialog();
    void SelectDialogClass(const std::string& dialogClass);
    // Options of the class ("any" for every class), of those the ones whose condition holds, and
    // the ones used.
    std::array<float, 3> CountOptions(const std::string& dialogClass) const;
};

} // namespace Velmora
