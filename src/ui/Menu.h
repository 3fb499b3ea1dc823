#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"
#include "ui/LabelContent.h"
#include "ui/VRGUI.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Animator;
}

namespace Velmora {

// Base of every menu, dialog and overlay. One menu is current at a time; a menu opens a sub-menu by
// closing itself first (the sub-menu opens once its canvas has finished its "Closed" animation), and
// going back reopens the menu that opened it.
class Menu : public VRGUI {
public:
    static constexpr float PauseDuration = 0.2f;
    static constexpr float DEFAULT_SCROLL_SENSITIVITY = 10.f;
    // The longest the canvas waits for its closing animation before it closes anyway.
    static constexpr float MaxCloseAnimationSeconds = 3.f;

    bool isOpen = false;
    bool openable = true;
    bool ignoreReopen = false;
    bool ignoreInCount = false;
    bool displayMobileUIIcons = false;
    bool displayTopBanner = false;
    Engine::Ref<Menu> lastMenu;
    LabelContent heading{"Menu"};
    Engine::Ref<Engine::GameObject> canvasUI;
    Engine::Ref<Engine::GameObject> editModeSideBar;

    inline static Engine::Ref<Menu> currentlyOpen;
    inline static Engine::Ref<Menu> mainMenu;
    inline static Engine::Ref<Engine::GameObject> player;
    inline static bool ignoreKeyPress = false;
    inline static Engine::Ref<Engine::GameObject> topBanner;
    inline static Engine::Ref<Engine::GameObject> simpleModeButtons;
    inline static Engine::Ref<Engine::GameObject> staticEditModeSideBar;

    void OnEnable() override;
    void Awake() override;
    virtual void OnManagerLoaded();
    void Start() override;
    void Update() override {}
    virtual void open(bool playSound);
    void close(bool playSound) { close(playSound, false); }
    virtual void close(bool playSound, bool immediately);
    virtual void ReportChosenValue(std::string chosen);
    void OnDestroy() override;

    void openSubMenu(Menu* submenu);
    void openSubMenu(std::string_view type);
    void openLastMenu();
    void openMainMenu();
    void toggle();
    void setOpenable(bool flag) { openable = flag; }
    void UpdateCursorState();
    Engine::Routine IgnoreKeyPress(float t);
    Engine::Routine IgnoreReopen(float t);

    static void closeAllMenus();
    static void SetCurrentlyOpen(Menu* menu);
    // Only the current menu takes the pointer; with none current, every open menu does. Overlays that
    // don't count as menus (HUDs) are left alone.
    static void UpdatePointerTargets();
    bool TakesPointer() const;
    static void EnableSimpleModeButtons(bool enabled);
    static void EnableTopBanner(bool enabled);
    static void DisplayErrorMessage(const std::string& message, const std::string& heading = "Error",
                                    bool onTop = false);
    static void OpenConfirmBox(const std::string& title, const std::string& message,
                               const std::string& okButtonLabel, const std::string& cancelButtonLabel,
                               std::function<void()> OkCallback, std::function<void()> CancelCallback);
    static void OpenInputBox(const std::string& title, const std::string& message,
                             const std::string& buttonLabel, Engine::InputField::ContentType inputValidation,
                             std::function<void(std::string)> Callback);
    static void OpenCopyableTextfieldBox(const std::string& text);

    // The full class name written to the session log ("Velmora.MainMenu").
    std::string FullClassName() const { return GetTypeName(); }
    bool hasPendingMenu() const { return static_cast<bool>(nextMenu); }

protected:
    // Opens the sub-menu given by `submenu` once this menu has closed.
    void QueueAndClose(Menu& submenu);
    void CanvasClose();
    bool CanvasShowing() const;
    void ShowEditModeSideBar(bool show) const;
    void StartTimer(Engine::Routine routine);

private:
    Engine::Routine DelayedCanvasClose(Engine::Ref<Engine::Animator> animator);
    void ApplyOpenScreenState(bool thisMenuOpen, bool anyWantsButtons);
    void ApplyClosedScreenState();

    Engine::Ref<Menu> nextMenu;
    // The delayed canvas close still running; reopening stops it so it can't hide the open menu.
    Engine::Coroutine pendingCanvasClose;
};

} // namespace Velmora
