/*
 * Runs the mascot as a set of coroutines over one character object, its animator and a bubble. The
 * public calls mostly wrap an internal one and log its failures. A show moves the pivot to its
 * point, loads the template of the wanted state, puts the character in and starts its entry. Show
 * and hide share one cancellation source, so a new one ends the unfinished one before it. Speech
 * and animations wait for shows under way and need _currentState, which a show sets and a hide
 * clears.
 */
#include "heroes/mascot/mascot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "engine/animation/animator/animator.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/text.h"
#include "heroes/mascot/mascot_bubble.h"
#include "runtime/tasks/time.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

DESCRIBE(MascotPrefabReference) {
    // A bare text in the data is read as the key. The handle is not a described field: it starts
    // empty and is filled by Load.
    CONVERTER([](const Json& key) { return MascotPrefabReference{.Key = key.AsText()}; });
    FIELD(Key);
}

DESCRIBE(Mascot::MascotState) {
    FIELD(MascotType);
    FIELD(AnimationType);
    FIELD(Prefab);
}

DESCRIBE(Mascot::MascotPointData) {
    FIELD(Alignment);
    FIELD(Point);
}

DESCRIBE(Mascot, Component) {
    FIELD(mascotPivot);
    FIELD(canvas);
    FIELD(bubble);
    FIELD(bubbleText);
    FIELD(Points);
    FIELD(States);
}

// The handle is kept in the state, so a second call during the load waits for the same one, and a
// call after it gets the result without waiting.
Task<Ref<Template>> Mascot::MascotState::Load() {
    if (!Prefab.Handle.IsValid())
        Prefab.Handle = Assets::Current().LoadAsync<Template>(Prefab.Key);
    if (!Prefab.Handle.IsDone())
        co_return co_await Prefab.Handle.GetTask();
    co_return Prefab.Handle.Result();
}

void Mascot::MascotState::Release() {
    Prefab.Handle.Release();
    // Back to an empty handle, so that the next Load sees it as not valid and starts afresh.
    Prefab.Handle = {};
}

void Mascot::OnCreate() {
    // Hidden until a flow shows it; the windows' layer it lives in lasts as long as the game.
    Node()->SetActive(false);
}

void Mascot::Validate() const {
    for (const Ref<MascotState>& state : States)
        if (!Template::Exists(state->Prefab.Key))
            throw std::invalid_argument(fmt::format("the mascot state of '{}' and '{}' names no template '{}'",
                                                    EnumName(state->MascotType), EnumName(state->AnimationType),
                                                    state->Prefab.Key));
    for (const MascotPointData& point : Points)
        if (!point.Point)
            throw std::invalid_argument(fmt::format("the mascot's place '{}' has no point", EnumName(point.Alignment)));
}

CancellationToken Mascot::RestartOperation() {
    // Cancelled before it is replaced, since emplace destroys the old source. The earlier
    // coroutine keeps its own token and finds it cancelled when it goes on.
    if (_operationCts)
        _operationCts->Cancel();
    _operationCts.emplace();
    return _operationCts->Token();
}

Task<> Mascot::ShowAsync(MascotType mascotType, MascotAnimationType animationType, MascotAlignment alignment,
                         std::optional<bool> mirrorX) {
    // Counted before anything is waited for, so that a Say right after an unawaited Show already
    // sees it. The count falls again however the show ends, by cancellation or failure too.
    ++_showsUnderWay;
    const Finally done([this] { --_showsUnderWay; });
    try {
        co_await ShowInternalAsync(mascotType, animationType, alignment, mirrorX, RestartOperation());
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void Mascot::Show(MascotType mascotType, MascotAnimationType animationType, MascotAlignment alignment,
                  std::optional<bool> mirrorX) {
    ShowAsync(mascotType, animationType, alignment, mirrorX);
}

Task<> Mascot::ShowInternalAsync(MascotType mascotType, MascotAnimationType animationType, MascotAlignment alignment,
                                 std::optional<bool> mirrorX, CancellationToken token) {
    Node()->SetActive(true);
    const Ref<SceneObject> pivot = mascotPivot;
    pivot->SetParent(GetMascotPoint(alignment));
    // When the state is missing or fails to load, this is logged inside and the show goes on with
    // whatever animator there is, or none.
    co_await PlayAnimationInternalAsync(mascotType, animationType, token);
    if (token.IsCancelled())
        co_return;
    SetMirroring(mirrorX);
    if (const Ref<Animator> animator = _currentAnimator) {
        // The number of the alignment goes straight to the animator, so renumbering
        // MascotAlignment changes which entry is played. It is set before the trigger and the
        // Advance, which need it in place.
        animator->SetInteger("Position", static_cast<int>(alignment));
        animator->SetTrigger("Show");
        // So that the first frame drawn already has the character's entry pose.
        animator->Advance(animator->UnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    }
}

Task<> Mascot::HideAsync() {
    // A show switches the object on before its first wait, so a hide during a show gets past this
    // check and cancels it. A hide of a hidden mascot cancels nothing.
    if (!Node()->Active())
        co_return;
    try {
        co_await HideInternalAsync(RestartOperation());
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void Mascot::Hide() {
    HideAsync();
}

// The bubble closes first, then the character plays its leaving, and the object is switched off
// only after HideSeconds. A show that arrives meanwhile cancels the rest, and the character is
// still there for it.
Task<> Mascot::HideInternalAsync(CancellationToken token) {
    co_await StopSayingAsync({}, token);
    if (token.IsCancelled())
        co_return;
    if (const Ref<Animator> animator = _currentAnimator) {
        animator->SetTrigger("Hide");
        animator->ResetTrigger("Finish");
    }
    // No check of the token follows, so this relies on a cancelled delay ending in
    // OperationCancelled, which HideAsync catches. The clearing below must not run under a new
    // show.
    co_await DelayRealtime(HideSeconds, token);
    Node()->SetActive(false);
    // Cleared together with the character. Were it kept, the next show of the same template would
    // take the character for present and make none.
    _currentState = nullptr;
    if (const Ref<SceneObject> character = _mascotObject)
        character->Destroy();
    _mascotObject = {};
    _currentAnimator = {};
    // Last, once the character made from a template is gone.
    Release();
}

// The token is the caller's own: speaking neither cancels a show or hide nor is cancelled by one.
Task<> Mascot::SayAsync(std::string text, std::optional<bool> mirrorX, Ref<Template> extraContentPrefab,
                        CancellationToken token) {
    try {
        co_await SayInternalAsync(std::move(text), mirrorX, std::move(extraContentPrefab), token);
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void Mascot::Say(std::string text, std::optional<bool> mirrorX, Ref<Template> extraContentPrefab) {
    if (text.empty())
        StopSayingAsync(mirrorX);
    else
        SayAsync(std::move(text), mirrorX, std::move(extraContentPrefab));
}

Task<> Mascot::SayInternalAsync(std::string text, std::optional<bool> mirrorX, Ref<Template> extraContentPrefab,
                                CancellationToken token) {
    co_await UntilShown(token);
    // Read after the wait, because the show just finished may have changed the state. On a hidden
    // mascot this throws, and SayAsync logs it.
    const Ref<MascotState> current = RequireCurrentState();
    co_await SetStateInternalAsync(current->MascotType, current->AnimationType, token);
    const Ref<MascotBubble> speech = bubble;
    // Without a value the bubble opens unmirrored, while the character keeps the way it faces, as
    // SetMirroring then does nothing.
    speech->SetActive(true, mirrorX.value_or(false), extraContentPrefab);
    SetTexts(text);
    SetMirroring(mirrorX);
}

Task<> Mascot::StopSayingAsync(std::optional<bool> mirrorX, CancellationToken token) {
    try {
        co_await StopSayingInternalAsync(mirrorX, token);
    } catch (const OperationCancelled&) {
        // Passed on, unlike in SayAsync, so that a cancelled HideInternalAsync stops here too.
        // Other failures are logged, and the hide goes on in spite of them.
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> Mascot::StopSayingInternalAsync(std::optional<bool> mirrorX, CancellationToken token) {
    if (_currentState)
        co_await SetStateInternalAsync(_currentState, token);
    const Ref<MascotBubble> speech = bubble;
    speech->SetActive(false, mirrorX.value_or(false), nullptr);
    SetMirroring(mirrorX);
}

// Has no handler of its own: a mascot not shown fails towards the caller, whereas a missing state
// is only logged further in.
Task<> Mascot::PlayAnimationAsync(MascotAnimationType animationType, CancellationToken token) {
    co_await UntilShown(token);
    co_await PlayAnimationInternalAsync(RequireCurrentState()->MascotType, animationType, token);
}

Task<> Mascot::PlayAnimationInternalAsync(MascotType mascotType, MascotAnimationType animationType,
                                          CancellationToken token) {
    const Ref<MascotState> state = TryGetState(mascotType, animationType);
    if (!state) {
        Log::Error(fmt::format("Failed to find mascot state for '{}' and '{}'.", EnumName(mascotType),
                               EnumName(animationType)));
        co_return;
    }
    try {
        co_await SetStateInternalAsync(state, token);
        // Set after the change and not before: SetStateInternalAsync compares with _currentState,
        // and would find the new state equal to itself and leave the old character standing.
        _currentState = state;
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> Mascot::SetStateInternalAsync(MascotType mascotType, MascotAnimationType animationType,
                                     CancellationToken token) {
    if (const Ref<MascotState> state = TryGetState(mascotType, animationType))
        co_await SetStateInternalAsync(state, token);
}

Task<> Mascot::SetStateInternalAsync(Ref<MascotState> state, CancellationToken token) {
    if (!state)
        throw std::invalid_argument("state");
    // Compared by key, not by state: two animations that share one template keep the same
    // character, and nothing is loaded or made again.
    if (_currentState && IsAssetReferencesEquals(&_currentState->Prefab, &state->Prefab))
        co_return;
    const Ref<Template> prefab = co_await state->Load();
    // A newer show may have put its own character in during the load, and this one must not
    // destroy it. Until this point the previous character stays on screen.
    if (token.IsCancelled())
        co_return;
    if (const Ref<SceneObject> previous = _mascotObject)
        previous->Destroy();
    _mascotObject = {};
    _currentAnimator = {};
    if (!prefab)
        throw std::runtime_error(
            fmt::format("The mascot state's template '{}' could not be loaded.", state->Prefab.Key));
    const Ref<SceneObject> character = prefab->Instantiate(mascotPivot, _container.Get());
    // Kept before the animator is checked, so that a character without one can still be destroyed
    // by the next change or hide.
    _mascotObject = character;
    _currentAnimator = character->GetComponent<Animator>();
    if (!_currentAnimator)
        throw std::runtime_error("Mascot state prefab must have animator.");
}

// Waits on a count because shows can overlap. With two started in a row it is 2; the first,
// cancelled, brings it to 1, and the wait goes on until the second ends and it is 0.
Task<> Mascot::UntilShown(CancellationToken token) {
    if (_showsUnderWay > 0)
        co_await WaitWhile([this] { return _showsUnderWay > 0; }, token);
}

Ref<Mascot::MascotState> Mascot::RequireCurrentState() const {
    if (!_currentState)
        throw std::logic_error("The mascot has not been shown.");
    return _currentState;
}

// Works at once, without waiting for a show or needing a current state, and leaves the character
// as it is.
void Mascot::ShowTextBubble(std::string_view text) {
    const Ref<MascotBubble> speech = bubble;
    if (text.empty()) {
        speech->SetActive(false, false, nullptr);
        return;
    }
    speech->SetActive(true, false, nullptr);
    SetTexts(text);
}

void Mascot::SetTexts(std::string_view text) {
    for (const Ref<Text> label : bubbleText)
        if (label)
            label->SetText(std::string(text));
}

// The mascot keeps no hold on the widget, so taking it away is left to the caller.
Ref<SceneObject> Mascot::CreateWidget(const Ref<Template>& prefab) {
    const Ref<Canvas> target = canvas;
    return prefab->Instantiate(target->Node(), _container.Get());
}

void Mascot::SetMirroring(std::optional<bool> mirrorX) {
    if (!mirrorX)
        return;
    if (const Ref<SceneObject> character = _mascotObject) {
        Vector3 scale = character->LocalScale();
        // The sign is set from the absolute size, so repeating a call does not turn the character
        // back. A scale of 0.8 becomes -0.8 when mirrored, stays -0.8 when mirrored again, and
        // returns to 0.8 when not.
        scale.x = *mirrorX ? -std::abs(scale.x) : std::abs(scale.x);
        character->SetLocalScale(scale);
    }
    if (const Ref<MascotBubble> speech = bubble)
        speech->SetMirrored(*mirrorX);
}

void Mascot::Release() {
    for (const Ref<MascotState>& state : States)
        state->Release();
}

Ref<SceneObject> Mascot::GetMascotPoint(MascotAlignment alignment) const {
    const auto found = std::ranges::find(Points, alignment, &MascotPointData::Alignment);
    const Ref<SceneObject> point = found == Points.end() ? nullptr : Ref<SceneObject>(found->Point);
    // Reached both when no entry has the alignment and when the entry's point no longer exists.
    if (!point)
        throw std::out_of_range(fmt::format("alignment: the mascot has no point for '{}'.", EnumName(alignment)));
    return point;
}

Ref<Mascot::MascotState> Mascot::TryGetState(MascotType mascotType, MascotAnimationType animationType) const {
    const auto found = std::ranges::find_if(States, [&](const Ref<MascotState>& state) {
        return state->MascotType == mascotType && state->AnimationType == animationType;
    });
    return found == States.end() ? nullptr : *found;
}

bool Mascot::IsAssetReferencesEquals(const MascotPrefabReference* first, const MascotPrefabReference* second) {
    // Two references without a key are not equal, so an unset one never passes for the character
    // on screen.
    return first && second && first->IsSet() && second->IsSet() && first->Key == second->Key;
}

Ref<Mascot> Mascot::Factory::Create() {
    // Among the windows, so that its canvas sorts by its order; made at the root it would cover even the curtain.
    const Ref<SceneObject> instance =
        Assets::Current().Instantiate(PrefabKey, _windows->WindowsParent(), _container.Get());
    AddressablesUtils::RemoveCloneEnding(*instance);
    return instance->GetComponent<Mascot>();
}

void InstallMascot(Container& container) {
    container.Bind<Mascot::Factory>();
    // The factory is resolved from the container too, which fills in the container and window
    // manager that Create uses.
    container.BindFactory<Mascot>([](Container& owner) { return owner.Resolve<Mascot::Factory>()->Create(); })
        .As<IMascot>();
}

} // namespace TansyBrook
