/*
 * Seats a hero by tweening it onto a seat and gets it up again, with the animator's sitting flag
 * as the record of its posture. SitDown and StandUp each start a coroutine that sets the flag,
 * moves the hero and waits out the duration before reporting to the tree; an interruption cancels
 * its token instead. SitDown leaves the path follower off and StandUp does not touch it, so a step
 * such as SetNavAgentActive has to follow.
 */
#include "heroes/ai/tasks/posture_tasks.h"

#include "core/logging/log.h"
#include "engine/animation/animator/animator.h"
#include "engine/animation/tweens.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "heroes/ai/hero_facing.h"
#include "heroes/ai/tasks/hero_query_tasks.h"
#include "heroes/view/hero_agent.h"
#include "heroes/view/hero_view.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook::HeroAI {

DESCRIBE(HeroAI::GetStandUpPoint, BtActionTask) {
    FIELD(SitPoint);
    FIELD(StandPoint);
    FIELD(StandEuler);
}

DESCRIBE(HeroAI::SitDown, BtActionTask) {
    FIELD(SitPoint);
    FIELD(Duration);
}

DESCRIBE(HeroAI::StandUp, BtActionTask) {
    FIELD(StandToNavMesh);
    FIELD(StandPoint);
    FIELD(StandRotationEuler);
    FIELD(Duration);
}

DESCRIBE(HeroAI::IsSeated, BtConditionTask) {}

DESCRIBE(HeroAI::SetNavAgentActive, BtActionTask) {
    FIELD(IsActive);
}

namespace {

// Written by SetSitting and read back by IsSeated; it has to match the parameter's name in the
// hero's animator.
constexpr std::string_view IsSitting = "IsSitting";
/// How far from the walkable ground a hero may stand up onto it.
constexpr float StandReach = 5;

Ref<HeroView> ViewOf(const Ref<SceneObject>& hero) {
    return RequireHeroView(*hero);
}

Ref<SceneObject> SeatOf(const Engine::BtParameter<Weak<SceneObject>>& sitPoint, const Engine::BtBlackboard& values) {
    const Ref<SceneObject> seat = sitPoint.Get(values);
    if (!seat)
        throw std::invalid_argument("The seat (SitPoint) is not set.");
    return seat;
}

/// Where the hero stands with its sit marker on the seat.
Vector3 StandPointFor(const HeroView& view, const SceneObject& seat) {
    const Ref<SceneObject> hero = view.Node();
    const Ref<SceneObject> marker = view.SitPoint;
    // The marker in the hero's own space, taken back from the seat: with the marker at (0, 0.5,
    // 0.2) and an unrotated, unscaled seat at (3, 0, 1), the hero goes to (3, -0.5, 0.8). The
    // result fits a hero that also takes the seat's rotation. Without a marker the hero's origin
    // lands on the seat.
    const Vector3 offset = marker ? hero->InverseTransformPoint(marker->Position()) : Vector3(0);
    return seat.TransformPoint(-offset);
}

/// Frame by frame, so that a cancellation is seen after every frame.
Task<> WaitSeconds(float duration, CancellationToken token) {
    // The time is tested before each frame: a duration of 1 with frames of 0.4 waits three frames,
    // and one of 0 or less returns at once without looking at the token.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta())
        co_await NextFrame(token);
}

} // namespace

void SetSitting(const HeroView& view, bool isSitting) {
    const Ref<Engine::Animator> animator = view.Animator;
    if (!animator)
        return;
    if (!animator->HasParameter(IsSitting)) {
        Log::Error(
            fmt::format("The hero's animator does not support the ability to sit. ({})", animator->Node()->Path()));
        return;
    }
    animator->SetBool(IsSitting, isSitting);
}

void GetStandUpPoint::OnExecute() {
    try {
        const Ref<SceneObject> seat = SeatOf(SitPoint, Blackboard());
        StandPoint.Set(Blackboard(), StandPointFor(*ViewOf(Owner()), *seat));
        StandEuler.Set(Blackboard(), EulerFromRotation(seat->Rotation()));
        EndAction(true);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        EndAction(false);
    }
}

void SitDown::OnExecute() {
    // A run still waiting is cancelled first; the new source gives this run a token of its own,
    // which that cancellation does not touch.
    _sitDownCts.Cancel();
    _sitDownCts = CancellationSource();
    Run(SitPoint.Get(Blackboard()), Duration.Get(Blackboard()), _sitDownCts.Token());
}

void SitDown::OnStop(bool interrupted) {
    if (interrupted)
        _sitDownCts.Cancel();
}

Task<> SitDown::Run(Ref<SceneObject> seat, float duration, CancellationToken token) {
    const Ref<SceneObject> hero = Owner();
    std::vector<Engine::Tweener> tweens;
    // However the run ends, its tweens are finished at once, so that the hero is on the seat even when cut short. A
    // tween begun since then, such as that of getting up, is left to run.
    const auto finishTweens = [&tweens] {
        for (const Engine::Tweener& tween : tweens)
            tween.Kill(true);
    };
    try {
        const Ref<HeroView> view = ViewOf(hero);
        SetSitting(*view, true);
        if (!seat)
            throw std::invalid_argument("The seat (SitPoint) is not set.");
        const Vector3 target = StandPointFor(*view, *seat);
        if (const Ref<IHeroAgent> agent = view->Agent())
            if (const Ref<Engine::NavMeshAgent> navAgent = agent->NavAgent())
                navAgent->SetEnabled(false);
        // The seat takes the hero over: a move still under way would pull it off again.
        Engine::Tweens::KillAll(hero);
        // Begun after KillAll, which would otherwise end these two as well.
        tweens.push_back(Engine::Tweens::Move(hero, target, duration));
        tweens.push_back(Engine::Tweens::Rotate(hero, seat->Rotation(), duration));
        co_await WaitSeconds(duration, token);
        // Frame times seldom add up to the duration exactly, so the tweens are completed before
        // the tree moves on.
        finishTweens();
        EndAction(true);
    } catch (const OperationCancelled&) {
        // No EndAction here: the run was cut short by OnStop or replaced by a newer OnExecute, so
        // it has no result to report.
        finishTweens();
    } catch (const std::exception& error) {
        finishTweens();
        Log::Error(error.what());
        EndAction(false);
    }
}

void StandUp::OnExecute() {
    _standUpCts.Cancel();
    _standUpCts = CancellationSource();
    Run(Duration.Get(Blackboard()), _standUpCts.Token());
}

void StandUp::OnStop(bool interrupted) {
    if (interrupted)
        _standUpCts.Cancel();
}

Task<> StandUp::Run(float duration, CancellationToken token) {
    const Ref<SceneObject> hero = Owner();
    try {
        SetSitting(*ViewOf(hero), false);
        const Vector3 from = hero->Position();
        // The mesh wins over StandPoint when both are given. With neither, the hero stays in place
        // and the task only clears the flag and waits.
        if (StandToNavMesh.IsSet() && StandToNavMesh.Get(Blackboard())) {
            const auto ground = Engine::Navigation::SamplePosition(from, StandReach, Engine::NavAreas::AllAreas);
            if (!ground) {
                EndAction(false);
                co_return;
            }
            Engine::Tweens::Move(hero, ground->Position, duration);
            // The direction runs from the place held before the tween: from (3, 0, 1) to (3, 0, 2)
            // the hero faces along (0, 0, 1).
            HeroFacing::FaceAlong(*hero, ground->Position - from);
        } else if (StandPoint.IsSet()) {
            const Vector3 point = StandPoint.Get(Blackboard());
            Engine::Tweens::Move(hero, point, duration);
            if (StandRotationEuler.IsSet())
                Engine::Tweens::Rotate(hero, RotationFromEuler(StandRotationEuler.Get(Blackboard())), duration);
            else
                HeroFacing::FaceAlong(*hero, point - from);
        }
        co_await WaitSeconds(duration, token);
        EndAction(true);
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Error(error.what());
        EndAction(false);
    }
}

// Already true while the hero is still sliding, as SitDown sets the flag before it moves; a
// missing animator or flag counts as not seated.
bool IsSeated::OnCheck() {
    const Ref<Engine::Animator> animator = ViewOf(Owner())->Animator;
    return animator && animator->HasParameter(IsSitting) && animator->GetBool(IsSitting);
}

void SetNavAgentActive::OnExecute() {
    const Ref<IHeroAgent> agent = ViewOf(Owner())->Agent();
    const Ref<Engine::NavMeshAgent> navAgent = agent ? agent->NavAgent() : nullptr;
    if (!navAgent)
        throw std::logic_error(fmt::format("'{}' has no path follower to switch", Owner()->Name()));
    navAgent->SetEnabled(IsActive.Get(Blackboard()));
    EndAction(true);
}

} // namespace TansyBrook::HeroAI
