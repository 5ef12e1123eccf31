// The tree's tasks that seat a hero and stand it up again.
#pragma once

#include "engine/graphs/bt_stock_nodes.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class HeroView;

namespace HeroAI {

/// Where the hero stands so that its own sit marker is on the seat, and the seat's angles.
class GetStandUpPoint final : public Engine::BtActionTask {
public:
    Engine::BtParameter<Weak<SceneObject>> SitPoint;
    Engine::BtVector3 StandPoint;
    Engine::BtVector3 StandEuler;

private:
    void OnExecute() override;
};

/// Slides the hero onto the seat over Duration seconds; its path follower is off from then on.
class SitDown final : public Engine::BtActionTask {
public:
    Engine::BtParameter<Weak<SceneObject>> SitPoint;
    Engine::BtFloat Duration{.Value = 1.f};

private:
    void OnExecute() override;
    void OnStop(bool interrupted) override;
    Task<> Run(Ref<SceneObject> seat, float duration, CancellationToken token);

    CancellationSource _sitDownCts;
};

/// Gets the hero up onto the walkable ground nearby, or to a given point; the tree switches the path follower back
/// on by its own means.
class StandUp final : public Engine::BtActionTask {
public:
    Engine::BtBool StandToNavMesh{.Value = false};
    Engine::BtVector3 StandPoint;
    /// Degrees.
    Engine::BtVector3 StandRotationEuler;
    Engine::BtFloat Duration{.Value = 1.f};

private:
    void OnExecute() override;
    void OnStop(bool interrupted) override;
    Task<> Run(float duration, CancellationToken token);

    CancellationSource _standUpCts;
};

/// True while the hero sits (its animator's "IsSitting").
class IsSeated final : public Engine::BtConditionTask {
    bool OnCheck() override;
};

/// Switches the hero's path follower on or off, as after getting up from a seat; succeeds.
class SetNavAgentActive final : public Engine::BtActionTask {
public:
    Engine::BtBool IsActive{.Value = true};

private:
    void OnExecute() override;
};

/// Sets the hero's "IsSitting"; an animator without the flag logs that it cannot sit.
void SetSitting(const HeroView& view, bool isSitting);

} // namespace HeroAI
} // namespace TansyBrook
