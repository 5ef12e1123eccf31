// Switches a hero's pose between its own animator, which the AI drives, and a small graph of two clip inputs, into
// which a cutscene's hero clips plug their animations.
#pragma once

#include <array>
#include <memory>
#include <stack>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "heroes/view/hero_animator_slots.h"

namespace Engine {
class Animator;
class ClipMixer;
} // namespace Engine

namespace TansyBrook {

enum class HeroAnimatorMode { StateMachine = 0, Graph = 1 };

/// A clip plugged into one input of the hero's graph.
struct HeroClipPlayable {
    Ref<AnimationClip> Clip;
    /// Seconds into the clip, unwrapped.
    double Time = 0;
    double Speed = 1;
    float Weight = 0;
};

/// The graph of the hero's cutscene clips: two inputs mixed by weight onto the hero's parts.
class HeroAnimationGraph {
public:
    explicit HeroAnimationGraph(const Ref<SceneObject>& root);
    ~HeroAnimationGraph();

    /// The input's clip; none when nothing is plugged in there.
    std::array<std::optional<HeroClipPlayable>, 2> Inputs;
    bool IsPlaying = false;

    /// Moves every clip on by `seconds` at its speed and poses the parts.
    void Evaluate(double seconds);

private:
    std::unique_ptr<ClipMixer> _mixer;
};

class HeroAnimator final : public Component, public IHeroAnimatorSlots {
public:
    /// The number of the graph's inputs.
    static constexpr int TotalPortsCount = 2;

    struct AttachedClip {
        HeroClipPlayable& Playable;
        int Index;
    };

    /// The hero's animator, by default the one on this object.
    Weak<Animator> animator;

    /// Throws std::out_of_range for a mode that is not one.
    void SetMode(HeroAnimatorMode mode);
    HeroAnimatorMode Mode() const { return _mode; }
    bool IsAutoplaying() const { return _isAutoplaying; }
    int FreePortsCount() const { return static_cast<int>(_freePorts.size()); }

    /// The first clip takes input 1, the second input 0. Throws without a free input. These throw in state-machine
    /// mode, as do the others below.
    AttachedClip AttachClip(const Ref<AnimationClip>& clip, double speed = 1);
    /// The last clip detached hands the pose back to the animator.
    void DetachClip(int index);
    void SetWeight(int index, float weight);
    /// Poses the graph by the frame's time; a graph that was playing by itself stops doing so.
    void Evaluate();
    /// The graph plays by itself every frame until the next Evaluate.
    void Autoplay();
    /// Valid only in graph mode.
    HeroAnimationGraph& Graph();
    /// Back to the state-machine mode, as before every cutscene and when the AI comes on.
    void ReturnToStateMachine() override { SetMode(HeroAnimatorMode::StateMachine); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void RequireGraphMode() const;
    HeroClipPlayable& Input(int index);
    Ref<Animator> TheAnimator() const;

    std::unique_ptr<HeroAnimationGraph> _graph;
    std::stack<int> _freePorts;
    bool _isAutoplaying = false;
    HeroAnimatorMode _mode = HeroAnimatorMode::StateMachine;
};

} // namespace TansyBrook
