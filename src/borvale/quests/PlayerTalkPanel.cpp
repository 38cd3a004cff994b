/*
 * Runs one talk of the player's character, from the show animation through the typing to the hide
 * animation. Init has to come first: it stores the callback and, the first time, makes the camera
 * that Show and FrameSpeaker rely on. Show activates the object with no letters visible;
 * OnAnimationCompleted then starts the typing, or leaves it to a waiting ShowIE. Hide just plays
 * the hide animation, and its end switches off the object and the camera and runs the callback.
 */
#include "borvale/quests/PlayerTalkPanel.h"

#include "borvale/data/World.h"
#include "engine/base/Time.h"
#include "engine/base/Waits.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "venmora/common/AnimatorExtensions.h"
#include "venmora/ecs/resources/ResourcesData.h"

namespace Borvale {
namespace {

constexpr AnimatorName ANIMHASH_HIDE = "Hide";
constexpr AnimatorName ANIMHASH_SHOW = "Show";
constexpr float CharacterSeconds = 0.025f;
constexpr float CloseUpFieldOfView = 4;
constexpr Vector2Int CloseUpSize{256, 256};

// The player's own object. Null while there is none.
Transform* FindPlayer() {
    const GameObject* player = Scenes::FindObject([](const GameObject& object) { return object.tag == PlayerTag; });
    return player ? player->transform : nullptr;
}

} // namespace

void PlayerTalkPanel::Init(std::function<void()> callback) {
    cbHidden = std::move(callback);
    // Init runs before every show, so without this a click would call Hide once for each earlier
    // Init.
    closeButton->onClick.Clear();
    closeButton->onClick.Subscribe(this, &PlayerTalkPanel::Hide);
    // What follows is done once; a repeat would double the animation listener and make a second
    // camera.
    if (std::exchange(isInitialized, true)) return;
    ListenAnimationComplete(*animator, this, &PlayerTalkPanel::OnAnimationCompleted);
    CreateCloseUpCamera();
}

void PlayerTalkPanel::Show(ShowMode showMode, const std::string& text) {
    gameObject->SetActive(true);
    for (const Ref<Text>& label : {mainText, shadowText}) {
        // The full text is set at once and typed by raising this number, so both labels start from
        // nothing.
        label->maxVisibleCharacters = 0;
        label->SetText(text);
    }
    playerOnlyRenderCamera->SetEnabled(true);
    FrameSpeaker();

    const bool isCloseUp = showMode == ShowMode::Common;
    arrowRoot->SetActive(isCloseUp);
    playerOnlyRenderImage->gameObject->SetActive(isCloseUp);
    stencilWriter->gameObject->SetActive(!isCloseUp);
}

Routine PlayerTalkPanel::ShowIE(ShowMode showMode, std::string text, float taptocontinueActiveTime) {
    closeButton->SetEnabled(false);
    Show(showMode, text);
    // Tells OnAnimationCompleted not to start a second typing routine. It clears the flag when the
    // show animation ends, and that lets the loop go on.
    waitingForShowAnim = true;
    while (waitingForShowAnim) co_await NextFrame();
    co_await ShowTextIE(CharacterSeconds);
    co_await WaitUnscaledSeconds(taptocontinueActiveTime);
    closeButton->SetEnabled(true);
    taptocontinueTextRoot->SetActive(true);
}

void PlayerTalkPanel::Hide() {
    taptocontinueTextRoot->SetActive(false);
    animator->Play(ANIMHASH_HIDE);
    // Ends typing that is still under way. The object stays active until the hide animation is
    // over.
    StopAllRoutines();
}

Routine PlayerTalkPanel::ShowTextIE(float characterShowInterval) const {
    while (mainText->maxVisibleCharacters < mainText->CharacterCount()) {
        shadowText->maxVisibleCharacters = ++mainText->maxVisibleCharacters;
        co_await NextFrame();
        // Takes off the frame just waited: after one of 0.017 seconds, about 0.008 of the 0.025
        // remain.
        co_await WaitUnscaledSeconds(characterShowInterval - Time::UnscaledDeltaTime());
    }
}

void PlayerTalkPanel::CreateCloseUpCamera() {
    const Camera& main = Camera::Main();
    const Asset<RenderTexture> texture = MakeAsset<RenderTexture>(CloseUpSize);
    Camera& camera = GameObject::Create("PlayerOnlyRenderCamera", main.transform).AddComponent<Camera>();
    // Has to precede the settings below, which replace some of the copied ones.
    camera.CopyFrom(main);
    camera.background = Color::Clear();
    camera.fieldOfView = CloseUpFieldOfView;
    camera.cullingMask = LayerMask::Of(Layers::PlayerModel);
    camera.targetTexture = texture;
    playerOnlyRenderCamera = camera;
    playerOnlyRenderImage->texture = texture;
}

void PlayerTalkPanel::LateUpdate() {
    FrameSpeaker();
}

void PlayerTalkPanel::FrameSpeaker() {
    if (!speaker) speaker = FindPlayer();
    if (!speaker) return;
    const Transform& view = *playerOnlyRenderCamera->transform->Parent();
    // Measured along the view direction, so a sideways offset does not count. With the speaker 30
    // ahead and a base distance of 20, the close-up camera moves 10 forward and keeps 20 between
    // them.
    const float distance = glm::dot(speaker->Position() - view.Position(), view.Forward());
    playerOnlyRenderCamera->transform->SetLocalPosition(Axis::Forward * (distance - Resources().cameraDistanceBase));
}

void PlayerTalkPanel::OnAnimationCompleted(AnimatorName state) {
    if (state == ANIMHASH_SHOW && !std::exchange(waitingForShowAnim, false)) StartRoutine(ShowTextIE(CharacterSeconds));
    if (state != ANIMHASH_HIDE) return;
    // Switched off before the callback runs, since a talk begun there turns both on again.
    gameObject->SetActive(false);
    playerOnlyRenderCamera->SetEnabled(false);
    // Taken out first, so that the callback can begin the next talk.
    if (const auto callback = std::exchange(cbHidden, nullptr)) callback();
}

} // namespace Borvale
