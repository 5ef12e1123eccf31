/*
 * Hands a hero's pose back and forth between its state machine and a two-input clip graph.
 * SetMode(Graph) has to come before clips are attached; after that the graph is posed either by
 * explicit Evaluate calls or, under Autoplay, by Update. Detaching the last clip drops the graph
 * and enables the animator again.
 */
#include "heroes/animation/hero_animator.h"

#include <limits>
#include <stdexcept>

#include "engine/animation/animation_curve.h"
#include "engine/animation/animator/animator.h"
#include "engine/animation/clip_mixer.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(HeroAnimatorMode, StateMachine, Graph);

HeroAnimationGraph::HeroAnimationGraph(const Ref<SceneObject>& root) : _mixer(std::make_unique<ClipMixer>(root)) {}

// Defined here because the header only declares ClipMixer, and the unique_ptr needs the full type
// to delete it.
HeroAnimationGraph::~HeroAnimationGraph() = default;

void HeroAnimationGraph::Evaluate(double seconds) {
    for (std::optional<HeroClipPlayable>& input : Inputs) {
        if (!input || !input->Clip)
            continue;
        // The stored time runs on unwrapped and only the sampled time is wrapped: 1.9 s plus a 0.1
        // s frame at speed 2 gives 2.1, which a looping 2 s clip samples at 0.1.
        input->Time += seconds * input->Speed;
        _mixer->AddPose(input->Clip, WrapTime(input->Time, input->Clip->Length(), input->Clip->Wrap()), input->Weight);
    }
    _mixer->Apply();
}

DESCRIBE(HeroAnimator, Component) {
    FIELD(animator);
}

void HeroAnimator::OnCreate() {
    if (!animator)
        animator = Node()->GetComponent<Animator>();
    // A cutscene may have posed the hero before it started, as when it is made while the rooms are put away: its
    // clips keep the pose, and the state machine waits until they let go.
    if (const Ref<Animator> own = animator)
        own->SetEnabled(_mode == HeroAnimatorMode::StateMachine);
}

void HeroAnimator::OnDestroy() {
    _graph.reset();
}

void HeroAnimator::Update() {
    if (_isAutoplaying && _graph)
        _graph->Evaluate(Time::Delta());
}

Ref<Animator> HeroAnimator::TheAnimator() const {
    // Until the hero starts, the animator on this object stands for the one it will take.
    const Ref<Animator> own = animator ? Ref<Animator>(animator) : Node()->GetComponent<Animator>();
    if (!own)
        throw std::logic_error("HeroAnimator on '" + Node()->Name() + "' has no animator.");
    return own;
}

void HeroAnimator::SetMode(HeroAnimatorMode mode) {
    if (mode != HeroAnimatorMode::StateMachine && mode != HeroAnimatorMode::Graph)
        throw std::out_of_range("mode");
    if (mode == _mode)
        return;
    // Looked up before anything changes, so that a hero without an animator throws with its mode
    // and graph intact.
    const Ref<Animator> own = TheAnimator();
    _isAutoplaying = false;
    _freePorts = {};
    if (mode == HeroAnimatorMode::StateMachine) {
        _graph.reset();
        _mode = mode;
        // The state machine starts again, and shows its pose at once.
        own->SetEnabled(true);
        own->Advance(Time::Delta());
        return;
    }
    own->SetEnabled(false);
    _graph = std::make_unique<HeroAnimationGraph>(own->Node());
    // Pushed in rising order, so the highest port is on top and is handed out first.
    for (int port = 0; port < TotalPortsCount; ++port)
        _freePorts.push(port);
    _mode = mode;
}

void HeroAnimator::RequireGraphMode() const {
    if (_mode != HeroAnimatorMode::Graph || !_graph)
        throw std::logic_error("HeroAnimator must be in GraphMode");
}

HeroAnimationGraph& HeroAnimator::Graph() {
    RequireGraphMode();
    return *_graph;
}

HeroClipPlayable& HeroAnimator::Input(int index) {
    RequireGraphMode();
    if (index < 0 || index >= TotalPortsCount || !_graph->Inputs[static_cast<size_t>(index)])
        throw std::out_of_range("HeroAnimator has no clip at input " + std::to_string(index) + ".");
    return *_graph->Inputs[static_cast<size_t>(index)];
}

HeroAnimator::AttachedClip HeroAnimator::AttachClip(const Ref<AnimationClip>& clip, double speed) {
    RequireGraphMode();
    if (_freePorts.empty())
        throw std::runtime_error("There is no free ports. Can't attach clip '" + (clip ? clip->ToString() : "") + "'.");
    const int index = _freePorts.top();
    _freePorts.pop();
    HeroClipPlayable& playable = _graph->Inputs[static_cast<size_t>(index)].emplace(HeroClipPlayable{.Clip = clip});
    if (std::abs(speed - 1) > std::numeric_limits<float>::denorm_min())
        playable.Speed = speed;
    // The reference points into the graph's input and ends with it, on DetachClip or a return to
    // the state machine.
    return {playable, index};
}

void HeroAnimator::DetachClip(int index) {
    // Called for its checks alone: a port that is empty or out of range throws here, so no port is
    // pushed onto the free stack twice.
    Input(index);
    _graph->Inputs[static_cast<size_t>(index)].reset();
    _freePorts.push(index);
    if (FreePortsCount() == TotalPortsCount)
        SetMode(HeroAnimatorMode::StateMachine);
}

void HeroAnimator::SetWeight(int index, float weight) {
    Input(index).Weight = weight;
}

void HeroAnimator::Evaluate() {
    RequireGraphMode();
    // Stops Update from evaluating the graph as well, which would move the clips on twice in a
    // frame.
    if (_isAutoplaying) {
        _graph->IsPlaying = false;
        _isAutoplaying = false;
    }
    _graph->Evaluate(Time::Delta());
}

void HeroAnimator::Autoplay() {
    RequireGraphMode();
    _graph->IsPlaying = true;
    _isAutoplaying = true;
}

} // namespace TansyBrook
