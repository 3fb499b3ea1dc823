#pragma once

#include "engine/core/Ref.h"
#include "ui/MenuPopulator.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
} // namespace Engine

namespace Velmora {

class Conversationalist;
class DialogMenu;
class DialogOption;

// Builds the dialogue menu's tabs and option buttons for one character, rebuilt after every event
// while the menu is open, and counts per tab the offered options not yet scrolled into view.
class DialogMenuPopulator : public MenuPopulator {
public:
    inline static Engine::Ref<DialogMenuPopulator> instance;

    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::GameObject> tabTemplate;
    Engine::Ref<Engine::GameObject> dialogOptionTemplate;
    Engine::Ref<Engine::Transform> headingTabsTransform;
    Engine::Ref<Engine::Button> invisibleCloseButton;
    Engine::Ref<Engine::RectTransform> viewportTransform;
    Engine::Ref<Engine::Transform> dialogOptionsTransform;
    Engine::Ref<Conversationalist> requesting;
    Engine::Ref<DialogMenu> menuScript;
    std::map<std::string, int> unseen;
    std::map<std::string, Engine::Ref<Engine::GameObject>> notificationTransforms;
    std::map<std::string, float> scrollValues;
    Engine::Ref<Engine::GameObject> expandableBlankSpace;
    std::map<std::string, Engine::Ref<Engine::GameObject>> currentDialogOptions;
    std::vector<Engine::Ref<Engine::GameObject>> notificationsToDisable;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SetConversationalist(Conversationalist* character, DialogMenu* menu);
    void SetupDialogOptions();
    // Rebuilds the options once in this frame's update, however many events asked for it.
    void RefreshLater() { refreshPending = true; }
    void UpdateSeenStatus();
    void UpdateNotifications();
    void UpdateScrollbarValues();

private:
    bool refreshPending = false;

    void SetupTabs();
    void AddTab(const std::string& dialogClass);
    void SelectTab(std::string dialogClass);
    void ShowOption(const std::shared_ptr<DialogOption>& option);
    void DestroyOptionButtons();
    Engine::Routine RestoreScroll(float position);
    Engine::Routine UpdateSeenAfterTwoFrames();
};

} // namespace Velmora
