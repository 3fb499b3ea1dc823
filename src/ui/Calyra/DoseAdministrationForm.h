#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Dropdown;
class InputField;
class Text;
} // namespace Engine

namespace Velmora {
class Conversationalist;
class Menu;
} // namespace Velmora

namespace Calyra {

class TakeableProduct;

// The route and dose of one administration, written into the product as they are chosen and typed;
// the administer button gives the product to the character with them.
class DoseAdministrationForm : public Engine::Behaviour {
public:
    // The routes of administration, in the order dose bands number them (scene data).
    Engine::Ref<Engine::Dropdown> routeAdminDropdown;
    Engine::Ref<Engine::InputField> doseInput;
    // The noun of the product's dosage form, next to the dose.
    Engine::Ref<Engine::Text> formText;
    Engine::Ref<Engine::Button> administerButton;
    Engine::Ref<TakeableProduct> product;
    Engine::Ref<Velmora::Conversationalist> npc;

    // Binds the form to `tp` going to `character`: the route kept from before, an empty dose and an
    // unusable button until a dose is typed. `requestingMenu` goes back once the dose is given.
    void SetupForm(TakeableProduct* tp, Velmora::Conversationalist* character, Velmora::Menu* requestingMenu);

private:
    void BindRoute();
    void BindDose();
    void BindAdministerButton();
    void ShowNoun(bool plural);
    void Administer();

    Engine::Ref<Velmora::Menu> requesting;
};

} // namespace Calyra
