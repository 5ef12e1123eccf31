// The tree's tasks that walk a hero over the navigation mesh, to a point or to something in the scene.
#pragma once

#include <optional>
#include <string>

#include "engine/graphs/bt_stock_nodes.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"

namespace Engine {
class Animator;
}

namespace TansyBrook {

class HeroAgent;

/// The tasks of the heroes' trees, written "HeroAI::MoveTo" and so on in content.
namespace HeroAI {

/// Walks the hero to GetPosition() and then faces GetRotation(), when there is one. Arrival is the path follower's
/// own stopping distance; there is no time-out.
class MoveTaskBase : public Engine::BtActionTask {
public:
    /// Below 0, the path follower's own speed.
    Engine::BtFloat Speed{.Value = -1.f};

protected:
    /// An error text, or none.
    virtual std::optional<std::string> ValidateParams() = 0;
    virtual std::optional<Quaternion> GetRotation() = 0;
    virtual Vector3 GetPosition() = 0;

    /// The nearest point of the meshes, within reach of anything in the cottage; the point itself when none is.
    static Vector3 OnNavMesh(Vector3 point);

private:
    std::optional<std::string> OnInit() override;
    void OnExecute() override;
    void OnStop(bool interrupted) override;

    Task<> Run(CancellationToken token);
    void SetWalking(bool isWalking) const;

    Weak<HeroAgent> _agent;
    Weak<Engine::Animator> _animator;
    CancellationSource _executionCts;
};

class MoveTo final : public MoveTaskBase {
public:
    Engine::BtVector3 Position;
    /// Degrees.
    Engine::BtVector3 RotationEuler;

private:
    std::optional<std::string> ValidateParams() override;
    std::optional<Quaternion> GetRotation() override;
    Vector3 GetPosition() override;
};

class MoveToTarget final : public MoveTaskBase {
public:
    Engine::BtParameter<Weak<SceneObject>> Target;

private:
    std::optional<std::string> ValidateParams() override;
    std::optional<Quaternion> GetRotation() override;
    Vector3 GetPosition() override;
};

} // namespace HeroAI
} // namespace TansyBrook
