/*
 * Turns taps on obstacles into energy bubbles, and confirmed bubbles into a queue that the
 * character works through one by one. Process shows the bubbles, OnBubbleConfirmed queues the
 * obstacle, and Enqueue starts a run when the queue was empty. Interact then walks, works, burns
 * and pays, and ends in ProcessNext, which starts the next one. The obstacle in hand stays at the
 * front of the queue until ProcessNext removes it. Cancel ends the run through the shared token
 * and empties the queue.
 */
#include "adventures/obstacles/destructable_obstacle_processor.h"

#include <algorithm>

#include "adventures/character/adventure_character_animator.h"
#include "adventures/character/adventure_character_controller.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/controller/level_components.h"
#include "adventures/drops/drop_system.h"
#include "adventures/fog/tile_fog_system.h"
#include "adventures/input/custom_pivot.h"
#include "adventures/input/interaction_effects.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "heroes/speech/speaker.h"
#include "model/resources/resource_data.h"
#include "model/resources/resource_reserves.h"
#include "model/resources/resources_data.h"
#include "model/rewards/resource_rewards.h"
#include "monetisation/shop/purchase_commands.h"
#include "rooms/world_ui/action_bubbles.h"
#include "runtime/tasks/time.h"
#include "services/localization/localization_service.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"
#include "ui/hud/hud.h"

namespace TansyBrook {

namespace {

/// What the obstacle gives of energy when it goes, shown on its bubble instead of its cost.
int EnergyBonusOf(const DestructableObstacle& obstacle) {
    // Yields 0 without a reward, with one that is no resource, or with a resource other than
    // energy, so the caller can test for 1 or more.
    const Ref<RewardDataBehaviour> reward = obstacle.Node()->GetComponent<RewardDataBehaviour>();
    const Ref<ResourceRewardDef> resource = reward ? reward->Reward.As<ResourceRewardDef>() : nullptr;
    return resource && resource->ResourceType == ResourceType::Energy ? resource->Amount() : 0;
}

/// The obstacle went away, or its destruction was decided, since the work on it began.
void ThrowIfDestroyed(const Ref<DestructableObstacle>& obstacle, const std::string& name) {
    // The name comes as an argument because an obstacle that has gone can no longer be asked for
    // it.
    if (!obstacle || obstacle->IsDestroyed())
        throw AlreadyDestroyedException(name);
}

float SquaredDistance(Vector3 a, Vector3 b) {
    const Vector3 difference = a - b;
    // Saves the square root, so the limit it is compared with has to be squared too: an offset of
    // (3, 4, 0) gives 25 for a distance of 5.
    return glm::dot(difference, difference);
}

} // namespace

bool DestructableObstacleProcessor::IsInQueue(const DestructableObstacle& obstacle) const {
    // The obstacle being worked on counts as queued as well. An entry whose obstacle has gone
    // yields null and matches nothing.
    return std::ranges::any_of(
        _processingQueue, [&obstacle](const Weak<DestructableObstacle>& queued) { return queued.Get() == &obstacle; });
}

std::string DestructableObstacleProcessor::BubbleNameOf(const DestructableObstacle& obstacle) {
    return "EnergyActionBubble_" + obstacle.Node()->Name();
}

bool DestructableObstacleProcessor::CanProcess(const DestructableObstacle& obstacle) const {
    if (obstacle.IsDestroyed() || !obstacle.IsInteractable() || obstacle.ActionType == CharacterAction::Type::None)
        return false;
    // The fog answers only once laid; until then everything counts as in it. A level without fog hides nothing.
    if (const Ref<TileFogSystem> fog = _fogSystem.Get();
        fog && (!fog->IsInitialized() || fog->IsPositionInFog(obstacle.InteractionPoint())))
        return false;
    // An obstacle that already waits or is being worked on gets no second bubble.
    return !IsInQueue(obstacle);
}

// May include bubbles that are already closing, since an ownership is removed when IfClose
// completes; Process checks for that before it clicks.
std::vector<Ref<EnergyActionBubble>>
DestructableObstacleProcessor::BubblesOf(const DestructableObstacle& obstacle) const {
    std::vector<Ref<EnergyActionBubble>> bubbles;
    for (const Ownership& ownership : _ownerships) {
        if (ownership.Obstacle.Get() == &obstacle)
            if (const Ref<EnergyActionBubble> bubble = ownership.Bubble)
                bubbles.push_back(bubble);
    }
    return bubbles;
}

CancellationToken DestructableObstacleProcessor::InteractionToken() {
    // The runs share one source until Cancel takes it away; the next call then makes a fresh one,
    // so a new run is not born cancelled.
    if (!_interactionCts)
        _interactionCts.emplace();
    return _interactionCts->Token();
}

void DestructableObstacleProcessor::Process(const Ref<DestructableObstacle>& obstacle) {
    // A tap on an obstacle whose bubble is shown acts as a tap on the bubble.
    if (const std::vector<Ref<EnergyActionBubble>> owned = BubblesOf(*obstacle); !owned.empty()) {
        // The tap ends here even when the bubbles are all closing, so it does not open new ones
        // over them.
        for (const Ref<EnergyActionBubble>& bubble : owned)
            if (!bubble->IsClosing())
                bubble->Click();
        return;
    }
    // Such an obstacle asks for no confirmation: the tap itself puts it in the queue.
    if (obstacle->Node()->GetComponent<SkipActivationHud>()) {
        InteractionToken();
        Enqueue(obstacle);
        return;
    }

    EnergyActionBubble::CloseAll();
    // Called for its effect, which is to have a source in place; the token itself is not needed
    // here.
    InteractionToken();
    // The tapped obstacle comes before its neighbours, so the limit on bubbles cannot cost it its
    // place. If it cannot be processed, the neighbours are still offered.
    const Ref<EnergyActionBubble> tappedBubble = CanProcess(*obstacle) ? SpawnBubble(obstacle) : nullptr;
    const Vector3 tappedPoint = obstacle->InteractionPoint();
    for (const Ref<DestructableObstacle>& neighbour : _level->DestructableObstacles()) {
        if (EnergyActionBubble::SpawnedCount() >= MaxBubblesCount)
            break;
        if (neighbour == obstacle || !CanProcess(*neighbour))
            continue;
        const Vector3 point = neighbour->InteractionPoint();
        // The distance is tested first, so a way is looked for to near obstacles alone.
        if (SquaredDistance(point, tappedPoint) <= NearestSearchSqrDistance && _character->CanMoveTo(point))
            SpawnBubble(neighbour);
    }
    // Without a bubble on the tapped obstacle, the first one spawned among its neighbours becomes
    // the active one.
    EnergyActionBubble::SetActiveInGroup(tappedBubble ? tappedBubble : EnergyActionBubble::GetFirstSpawned());
}

Ref<EnergyActionBubble> DestructableObstacleProcessor::SpawnBubble(const Ref<DestructableObstacle>& obstacle) {
    const Ref<CustomPivot> pivot = obstacle->Node()->GetComponent<CustomPivot>();
    const Ref<SceneObject> anchor = pivot ? pivot->Transform() : obstacle->Node().Get();
    const Ref<EnergyActionBubble> bubble = HUD::Create<EnergyActionBubble>(EnergyActionHudPath, anchor);
    if (!bubble)
        throw std::runtime_error(fmt::format("The template {} has no EnergyActionBubble", EnergyActionHudPath));
    // Named after its obstacle, so that the bubbles shown together can be told apart.
    bubble->Node()->SetName(BubbleNameOf(*obstacle));
    // A reward of 5 energy shows as a bonus of 5. Without such a reward the bubble shows what is
    // left to burn: 6 for a cost of 10 with 4 burned.
    if (const int bonus = EnergyBonusOf(*obstacle); bonus >= 1)
        bubble->InitializeAsBonus(bonus);
    else
        bubble->Initialize(obstacle->EnergyLeft());

    // Recorded before the three listeners start, because OnBubbleClosed removes this entry; added
    // later, it could outlast a bubble that had already closed.
    _ownerships.push_back({obstacle, bubble});
    OnBubbleConfirmed(obstacle, bubble);
    OnBubbleClosed(bubble);
    CloseWhenSettled(obstacle, bubble);
    obstacle->OnClick();
    return bubble;
}

Task<> DestructableObstacleProcessor::OnBubbleConfirmed(Weak<DestructableObstacle> obstacle,
                                                        Ref<EnergyActionBubble> bubble) {
    try {
        co_await bubble->IfActivated.GetTask();
    } catch (const OperationCancelled&) {
        // Closed without being confirmed.
        co_return;
    }
    // An obstacle that has gone by the time its bubble is confirmed is not queued.
    if (const Ref<DestructableObstacle> confirmed = obstacle)
        Enqueue(confirmed);
}

Task<> DestructableObstacleProcessor::OnBubbleClosed(Ref<EnergyActionBubble> bubble) {
    co_await bubble->IfClose.GetTask();
    // Entries whose bubble has vanished are swept out along with the closed one. Afterwards
    // another open bubble, if there is one, becomes active.
    std::erase_if(_ownerships, [&bubble](const Ownership& ownership) {
        return !ownership.Bubble || ownership.Bubble.Get() == bubble.Get();
    });
    EnergyActionBubble::SetActiveInGroup(EnergyActionBubble::GetFirstSpawned());
}

// OnBubbleConfirmed only queues the obstacle; closing the bubble after a confirmation, or after
// the obstacle was destroyed some other way, happens here.
Task<> DestructableObstacleProcessor::CloseWhenSettled(Ref<DestructableObstacle> obstacle,
                                                       Ref<EnergyActionBubble> bubble) {
    const Weak<EnergyActionBubble> weakBubble = bubble;
    const Task<> confirmed = bubble->IfActivated.GetTask();
    const Task<> destroyed = obstacle->IfDestroyed();
    const Task<> closed = bubble->IfClose.GetTask();
    // Whichever settles first; a bubble closed by someone else needs no more.
    try {
        // A cancelled wait counts as settled too and goes on to the close below.
        co_await WhenAny({confirmed, destroyed, closed});
    } catch (const OperationCancelled&) {
    }
    if (const Ref<EnergyActionBubble> open = weakBubble)
        open->Close();
}

void DestructableObstacleProcessor::Enqueue(const Ref<DestructableObstacle>& obstacle) {
    // A second confirmation is dropped, so an obstacle is not worked on twice in one run.
    if (IsInQueue(*obstacle) || obstacle->IsDestroyed())
        return;
    _processingQueue.emplace_back(obstacle);
    // With more, a run is under way and the obstacle waits its turn.
    if (_processingQueue.size() != 1)
        return;
    // Each run begins at the full duration; ProcessNext shortens it from obstacle to obstacle.
    _currentInteractionDuration = InteractionMaxTime;
    Interact(obstacle, _currentInteractionDuration, InteractionToken());
}

// Works in two stages: while bubbles are open it closes them, leaves the work running and returns
// true. With none open it cancels the run and returns false.
bool DestructableObstacleProcessor::TryRevoke() {
    if (EnergyActionBubble::SpawnedCount() > 0) {
        EnergyActionBubble::CloseAll();
        return true;
    }
    Cancel();
    return false;
}

void DestructableObstacleProcessor::Cancel() {
    // The source is taken out of the field before it is cancelled, so code that runs in answer to
    // the cancellation and asks for a token gets a new one.
    if (const std::optional<CancellationSource> source = std::exchange(_interactionCts, std::nullopt))
        source->Cancel();
    EnergyActionBubble::CloseAll();
    _processingQueue.clear();
}

void DestructableObstacleProcessor::Reserve(int amount) {
    // Our own share is counted apart from the total, which others may add to. With 3 reserved
    // elsewhere, reserving 5 makes 8, and the release takes off 5 and leaves 3.
    _reservedEnergy += amount;
    _energyData->SetReserved(_energyData->Reserved() + amount);
}

void DestructableObstacleProcessor::ReleaseReserve() {
    // Makes a repeated release harmless, which Interact relies on: it releases on its own paths
    // and once more after the try block.
    if (_reservedEnergy == 0)
        return;
    _energyData->SetReserved(_energyData->Reserved() - std::exchange(_reservedEnergy, 0));
}

Ref<AdventureCharacterAnimator> DestructableObstacleProcessor::CharacterAnimator() const {
    return _character->Node()->GetComponent<AdventureCharacterAnimator>();
}

Ref<Speaker> DestructableObstacleProcessor::CharacterSpeaker() const {
    return _character->Node()->GetComponentInChildren<Speaker>(true);
}

Task<> DestructableObstacleProcessor::Interact(Ref<DestructableObstacle> obstacle, float duration,
                                               CancellationToken token) {
    const int needed = obstacle->EnergyLeft();
    const int available = _energyData->Amount();
    // An obstacle with nothing left to burn goes on even without energy. Otherwise the purchase is
    // offered and the whole queue dropped, and ProcessNext is not reached.
    if (available <= 0 && needed > 0) {
        _commandExecutor->Execute<PurchaseResourceCommand>(ResourceType::Energy, NotEnoughEnergyContext);
        Cancel();
        co_return;
    }

    const std::string name = obstacle->Node()->Name();
    // Held back until the end, so that the clean-up and the step to the next obstacle also happen
    // after an error.
    std::exception_ptr failure;
    try {
        ThrowIfDestroyed(obstacle, name);
        if (obstacle->RequiresProximity())
            co_await Approach(obstacle, name, token);
        const bool enough = available >= needed;
        // With 4 available and 10 needed, 4 are reserved and burned, the character remarks on it
        // and the obstacle stands with 6 left. With 12 available, 10 are reserved and it is
        // destroyed.
        Reserve(std::min(available, needed));
        if (obstacle->RequiresProximity())
            co_await Work(obstacle, name, duration, token);

        // Approach and Work return quietly when cancelled, so the token has to be tested here;
        // without the test a cancelled interaction would still burn and spend energy.
        if (token.IsCancelled()) {
            ReleaseReserve();
        } else {
            const Vector3 point = obstacle->InteractionPoint();
            const std::string areaContext = _level->GetAreaContext(point);
            // Read before the burn, so that the reward below answers to the change from standing
            // to destroyed and not to the state alone.
            const bool wasDestroyed = obstacle->IsDestroyed();
            if (_reservedEnergy < 1) {
                // Nothing left to burn: one interaction destroys it.
                obstacle->Interact();
            } else {
                if (!enough)
                    if (const Ref<Speaker> speaker = CharacterSpeaker())
                        speaker->Speak(_localization->Localize(NotEnoughEnergySpeechKey), NotEnoughEnergySpeechDuration,
                                       true);
                obstacle->Interact(_reservedEnergy);
                _resources->Energy()->Spend(_reservedEnergy, AdditionalOperationInfo("Adventure", areaContext));
                // Comes after the spending because it sets the reserved amount to 0, the very
                // amount that Spend is given.
                ReleaseReserve();
            }
            // Raised after a partial burn as well, so a listener has to ask the obstacle whether
            // it was destroyed.
            ObstacleInteracted.Raise(obstacle);

            // The reward drops once, as the destruction is decided: a destroy clip may still be playing.
            if (!wasDestroyed && obstacle->IsDestroyed()) {
                SoundEngine::PostEvent(SoundIds::EVENTS::OBJ_ENERGY_DESTRUCT, obstacle->Node());
                if (const Ref<RewardDataBehaviour> reward = obstacle->Node()->GetComponent<RewardDataBehaviour>()) {
                    const AdditionalOperationInfo info("Adventure", _adventureLevelUtility->GetAreaContext(point),
                                                       {{"source", "Obstacle " + obstacle->Node()->Name()}});
                    _dropSystem->Drop(reward->Reward, obstacle->Node()->Position(), info);
                }
            }
        }
    } catch (const AlreadyDestroyedException&) {
        // Gone meanwhile, by dynamite say: nothing is spent and the chain goes on.
    } catch (...) {
        failure = std::current_exception();
    }
    // Needed when an exception left the block after the reservation, for instance when the
    // obstacle was destroyed during the work. On the other paths nothing is reserved any more.
    ReleaseReserve();

    if (const Ref<AdventureCharacterAnimator> animator = CharacterAnimator())
        animator->StopAction();
    // The action and the effects have to stop before ProcessNext, which may start the next
    // interaction at once; stopping them afterwards could cut off that one's animation and
    // effects.
    StopEffects();
    ProcessNext(obstacle, token);
    if (failure)
        std::rethrow_exception(failure);
}

Task<> DestructableObstacleProcessor::Approach(Ref<DestructableObstacle> obstacle, std::string name,
                                               CancellationToken token) {
    const Task<> move = _character->TryMoveTo(obstacle->InteractionPoint(), true);
    // Checked frame by frame instead of awaited as a whole, so that a cancellation or the
    // obstacle's destruction is noticed on the way and not at the end of the walk.
    while (!move.IsCompleted()) {
        if (token.IsCancelled()) {
            _character->Stop();
            co_return;
        }
        co_await NextFrame();
        ThrowIfDestroyed(obstacle, name);
    }
    // The move has completed by now; awaiting it brings out an error it may have ended with.
    co_await move;
}

Task<> DestructableObstacleProcessor::Work(Ref<DestructableObstacle> obstacle, std::string name, float duration,
                                           CancellationToken token) {
    for (const Ref<CharacterInteractionEffect>& effect :
         obstacle->Node()->GetComponentsInChildren<CharacterInteractionEffect>()) {
        // Remembered so that StopEffects can cancel them however the work ends.
        _destructionEffects.emplace_back(effect);
        effect->Play();
    }
    const Ref<AdventureCharacterAnimator> animator = CharacterAnimator();
    if (animator)
        animator->PlayAction(obstacle->ActionType);
    // Counts down in frame time: a duration of 1 at 0.25 a frame takes four frames. A duration of
    // 0 or less skips the loop.
    for (float timer = duration; timer > 0;) {
        if (token.IsCancelled()) {
            if (animator)
                animator->StopAction();
            co_return;
        }
        timer -= Time::Delta();
        co_await NextFrame();
        // Tested after the frame's wait, since the obstacle may have been destroyed in the
        // meantime; the exception takes Interact past the burning and spending.
        ThrowIfDestroyed(obstacle, name);
    }
}

void DestructableObstacleProcessor::StopEffects() {
    // The list is emptied as it is read, so a second call finds nothing to cancel.
    for (const Weak<CharacterInteractionEffect>& weak : std::exchange(_destructionEffects, {}))
        if (const Ref<CharacterInteractionEffect> effect = weak)
            effect->Cancel();
}

void DestructableObstacleProcessor::ProcessNext(const Ref<DestructableObstacle>& handled, CancellationToken token) {
    // A cancelled run has had its queue emptied already, and a run begun since has its own interaction going.
    if (token.IsCancelled()) {
        // Announced only while the queue is still empty; if a new run has filled it, that run will
        // announce its own end.
        if (_processingQueue.empty())
            OnQueueProcessed.Raise();
        return;
    }
    // The front is removed only if it is the obstacle just handled, so one still waiting is not
    // lost.
    if (!_processingQueue.empty() && _processingQueue.front().Get() == handled.Get())
        _processingQueue.pop_front();
    // Those that went away while waiting are passed over.
    while (!_processingQueue.empty() && !_processingQueue.front())
        _processingQueue.pop_front();
    if (_processingQueue.empty()) {
        OnQueueProcessed.Raise();
        return;
    }
    // The second obstacle of a run takes InteractionMaxTime less one decrease, the third less two,
    // and so on down to InteractionMinTime.
    _currentInteractionDuration =
        std::clamp(_currentInteractionDuration - InteractionTimeDecreaseDelta, InteractionMinTime, InteractionMaxTime);
    // Not awaited: the finished interaction returns while the next goes on by itself, with its
    // obstacle still at the front of the queue.
    Interact(_processingQueue.front(), _currentInteractionDuration, InteractionToken());
}

} // namespace TansyBrook
