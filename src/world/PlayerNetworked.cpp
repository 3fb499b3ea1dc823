/*
 * Makes the avatar it sits on the local player: it attaches the camera mounts to the head bone,
 * places the head attachment, points mouse look and the player manager at this avatar, and tells
 * the scenario that the player has spawned. Start attaches the mounts first, since the setup then
 * reads the camera's place from one of them. Afterwards LateUpdate keeps the head attachment at
 * that mount and the player parent at the avatar.
 */
#include "world/PlayerNetworked.h"

#include "core/Globals.h"
#include "core/PlayerMenus.h"
#include "core/TransformEx.h"
#include "core/UserSettings.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "online/SessionManager.h"
#include "scenario/Scenario.h"
#include "world/DisableableMouseLook.h"
#include "world/PlayerAnimationController.h"
#include "world/PlayerManager.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PlayerNetworked, Engine::Behaviour, "Velmora.PlayerNetworked") {
    type.Field("mountOnHead", &PlayerNetworked::mountOnHead)
        .Field("headMount", &PlayerNetworked::headMount)
        .Field("cameraMount", &PlayerNetworked::cameraMount)
        .Field("cameraMountNoBob", &PlayerNetworked::cameraMountNoBob)
        .Method("OnStartLocalPlayer", &PlayerNetworked::OnStartLocalPlayer);
}

void PlayerNetworked::Start() {
    animator = GetComponent<Engine::Animator>();
    if (!animator) animator = GetComponentInChildren<Engine::Animator>();
    RideOnTheHead();
    OnStartLocalPlayer();
}

void PlayerNetworked::RideOnTheHead() {
    Engine::Transform* head = Helpers::TransformEx::FindRecursively(
        transform(), [](Engine::Transform& t) { return t.gameObject().name == HeadBone; });
    // Without a head bone the mounts keep their present parents, and the camera follows them from
    // there.
    if (!head) return;
    for (Engine::Transform* mount : {headMount.Get(), cameraMount.Get(), cameraMountNoBob.Get()})
        if (mount && mount->parent() != head) mount->SetParent(head, true);
}

// The setting is read on each call, so switching head bob moves the camera at the next LateUpdate.
// The result is nullptr when the chosen mount is unset, which callers must check.
Engine::Transform* PlayerNetworked::CameraPlace() const {
    return UserSettings::headBob ? cameraMount.Get() : cameraMountNoBob.Get();
}

void PlayerNetworked::OnStartLocalPlayer() {
    Engine::Log::Info("PlayerNetworked::OnStartLocalPlayer::Setting up local player");
    if (Engine::GameObject* parent = Engine::GameObject::Find("Player Parent")) {
        playerParent = &parent->transform();
        parent->transform().SetPosition(transform().position());
    }
    ath = Engine::GameObject::Find("AttachToPlayerHead");
    if (Engine::GameObject* carrier = ath.Get()) {
        if (PlayerManager* player = Globals::playerManager.Get()) player->headAttachment = carrier;
        if (Engine::Transform* place = CameraPlace()) carrier->transform().SetPosition(place->position());
        // Rotation is copied only here; LateUpdate moves the carrier but leaves its rotation
        // alone.
        carrier->transform().SetRotation(transform().rotation());
    }
    // The menu component is found by its registered name and cast to Behaviour for SetEnabled, so
    // its own header is not needed.
    if (Engine::GameObject* menu = Globals::contextMenu.Get())
        if (auto* contextMenu = dynamic_cast<Engine::Behaviour*>(menu->GetComponent("Velmora.ContextMenu")))
            contextMenu->SetEnabled(true);
    // Adding it only when missing avoids two controllers writing to the same animator.
    if (!GetComponent<PlayerAnimationController>()) gameObject().AddComponent<PlayerAnimationController>();
    DisableableMouseLook::xRotatingObject = &gameObject();
    DisableableMouseLook::minimumX = -360.f;
    DisableableMouseLook::maximumX = 360.f;
    DisableableMouseLook::rotateAvatar = true;
    PlayerMenus::AvatarStarted(gameObject());
    if (PlayerManager* player = Globals::playerManager.Get()) {
        Engine::Log::Info("PlayerNetworked::OnStartLocalPlayer Setting playerManager avatar");
        player->playerName = UserSettings::playerName;
        player->avatar = &gameObject();
    }
    DisableableMouseLook::Unpause();
    if (PlayerMenus::DecideTutorialMode())
        if (PlayerManager* player = Globals::playerManager.Get()) player->ActivateTutorialMessages();
    if (SessionManager* session = Globals::sessionManager.Get()) session->LoadPreferences();
    // These events go out last, so that whatever reacts to "player.spawn" finds the avatar and the
    // player's name already on the manager.
    if (Scenario* scenario = Globals::scenario.Get()) {
        scenario->NotifyEvents("player.spawn");
        scenario->NotifyEvents(UserSettings::gamerControls ? "player.gamerControls" : "player.simpleControls");
    }
}

void PlayerNetworked::LateUpdate() {
    // Turning mountOnHead off leaves the carrier where it is, while the player parent below still
    // follows the avatar.
    if (Engine::GameObject* carrier = ath.Get(); carrier && mountOnHead)
        if (Engine::Transform* place = CameraPlace()) carrier->transform().SetPosition(place->position());
    if (Engine::Transform* parent = playerParent.Get()) parent->SetPosition(transform().position());
}

} // namespace Velmora
