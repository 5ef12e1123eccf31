/*
 * Runs a state machine over clips, with one LayerRun for each layer, and poses the layers in turn.
 * Each Advance takes a layer through the same steps: enter the first state if there is none, take
 * at most one transition, move the fade and the visits on, then mix the poses. Enter and EndFade
 * change the current and the leaving visit, apart from OnDisable, which drops both. Hooks run in
 * the middle of these steps and may call Play or disable the animator, so the fields are brought
 * up to date before a hook and read again after it.
 */
#include "engine/animation/animator/animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/clip_mixer.h"
#include "engine/scene/scene_object.h"
#include "runtime/objects/console.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"
#include "runtime/values/numbers.h"

namespace Engine {
namespace {

// A state with no clip, or one of length 0, counts as 1 long, which keeps MoveOn from dividing by
// 0 and makes its exit times seconds at normal speed.
float LengthOf(const AnimatorState& state) {
    return state.Clip && state.Clip->Length() > 0 ? state.Clip->Length() : 1;
}

double StartingValue(const Json& parameter) {
    if (parameter == Json("Trigger"))
        return 0;
    return parameter.IsBool() ? parameter.AsBool() : parameter.AsDouble();
}

const AnimatorState& RequireState(const AnimatorLayer& layer, std::string_view name) {
    if (const AnimatorState* state = layer.States.Find(std::string(name)))
        return *state;
    throw AnimationError(fmt::format("The Animator has no state '{}'", name));
}

std::vector<Ref<StateBehaviour>> MakeBehaviours(const AnimatorState& state) {
    return FromJson<std::vector<Ref<StateBehaviour>>>(Json::Array(state.Behaviours), {.RejectUnknown = true});
}

} // namespace

DESCRIBE(StateBehaviour) {
    ABSTRACT();
}

DESCRIBE(Animator, AnimatedComponent, AnimatorLayer) {
    FIELD(Parameters);
    FIELD(Layers);
    FIELD(Speed);
    COMMAND(SetTrigger);
}

bool Animator::HasParameter(std::string_view name) const {
    return Parameters.Contains(std::string(name));
}

void Animator::RequireParameter(std::string_view name) const {
    if (!HasParameter(name))
        throw AnimationError(fmt::format("The Animator of {} has no parameter '{}'", Node()->Path(), name));
}

int Animator::GetInteger(std::string_view name) const {
    return SaturatingCast<int>(Value(name));
}

void Animator::Play(std::string_view state, std::optional<int> layer, float normalizedTime) {
    for (int index = 0; !layer && index < LayerCount(); ++index) {
        if (Layer(index).States.Contains(std::string(state)))
            layer = index;
    }
    Console::Guard([&] {
        // When no layer has the state, this falls to 0, where Enter throws for the unknown name
        // and the guard logs it.
        const int index = layer.value_or(0);
        const auto visit = Run(index).Current;
        if (!visit || visit->Name != state) {
            Enter(index, std::string(state), 0, normalizedTime);
            return;
        }
        // Going to the very end again, as a clamp does, must not repeat the events there.
        visit->HasJumped = normalizedTime < 1;
        visit->NormalizedTime = normalizedTime;
        EndFade(index);
    });
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const AnimatorLayer& graph = Layer(layer);
    if (const auto run = _runs.find(layer); run != _runs.end() && run->second.Current) {
        const Visit& visit = *(run->second.Leaving ? run->second.Leaving : run->second.Current);
        return {visit.Name, static_cast<float>(visit.NormalizedTime), LengthOf(*visit.State), layer};
    }
    if (graph.States.Empty())
        return {"", 1, 0, layer};
    // A layer without a current visit, as before its first Advance or after OnDisable, reports its
    // first state, because that is the one AdvanceLayer would enter.
    return {graph.States.begin()->first, 0, LengthOf(graph.States.begin()->second), layer};
}

bool Animator::IsInTransition(int layer) const {
    const auto run = _runs.find(layer);
    return run != _runs.end() && run->second.Leaving;
}

void Animator::Advance(float seconds) {
    for (int layer = 0; layer < LayerCount() && IsRunning(); ++layer)
        AdvanceLayer(layer, seconds * Speed);
}

void Animator::Validate() const {
    for (const auto& [name, value] : Parameters)
        StartingValue(value);
    for (int index = 0; index < LayerCount(); ++index) {
        const AnimatorLayer& layer = Layer(index);
        const auto checkTransitions = [&](const std::vector<AnimatorTransition>& transitions) {
            for (const AnimatorTransition& transition : transitions) {
                RequireState(layer, transition.To);
                for (const AnimatorCondition& condition : transition.When)
                    RequireParameter(condition.Parameter);
            }
        };
        checkTransitions(layer.AnyState);
        for (const auto& [name, state] : layer.States) {
            checkTransitions(state.Transitions);
            if (state.Clip)
                ClipMixer::Check(Node(), state.Clip);
            if (state.BlendClip) {
                ClipMixer::Check(Node(), state.BlendClip);
                RequireParameter(state.BlendParameter);
            }
            if (!state.SpeedParameter.empty())
                RequireParameter(state.SpeedParameter);
            for (const Ref<StateBehaviour>& behaviour : MakeBehaviours(state))
                behaviour->Validate(*this);
        }
    }
}

void Animator::OnDisable() {
    AnimatedComponent::OnDisable();
    _values.clear();
    for (auto& [layer, run] : _runs) {
        // Both visits of a layer are taken out before their hooks run, so a hook finds neither in
        // place. The run itself stays, and with it the behaviours, which serve again after the
        // next enabling.
        for (const auto& visit : {std::exchange(run.Leaving, nullptr), std::exchange(run.Current, nullptr)}) {
            if (!visit)
                continue;
            for (const Ref<StateBehaviour>& behaviour : run.Behaviours[visit->Name])
                Console::Guard([&] { behaviour->OnStateAbandoned(); });
        }
    }
}

double Animator::Value(std::string_view name) const {
    if (const auto set = _values.find(name); set != _values.end())
        return set->second;
    return Console::Guard([&] { RequireParameter(name); }) ? StartingValue(Parameters.At(std::string(name))) : 0;
}

void Animator::SetValue(std::string_view name, double value) {
    if (Console::Guard([&] { RequireParameter(name); }))
        _values[std::string(name)] = value;
}

bool Animator::IsTrigger(std::string_view name) const {
    const Json* parameter = Parameters.Find(std::string(name));
    return parameter && parameter->IsText();
}

const AnimatorLayer& Animator::Layer(int layer) const {
    if (layer < 0 || layer >= LayerCount())
        throw std::out_of_range(fmt::format("The Animator has no layer {}", layer));
    return layer == 0 ? *this : Layers[layer - 1];
}

Animator::LayerRun& Animator::Run(int layer) {
    const AnimatorLayer& graph = Layer(layer);
    const auto [run, isNew] = _runs.try_emplace(layer);
    if (isNew) {
        for (const auto& [name, state] : graph.States)
            run->second.Behaviours[name] = MakeBehaviours(state);
    }
    return run->second;
}

void Animator::Enter(int layer, const std::string& state, float fadeSeconds, float normalizedTime) {
    // Built before anything changes, so an unknown state throws and leaves the layer as it was.
    const auto visit = std::make_shared<Visit>(Visit{state, &RequireState(Layer(layer), state), normalizedTime});
    // A layer fades between two states at most, so one that is still fading out exits now, and the
    // current one takes its place below.
    EndFade(layer);
    LayerRun& run = Run(layer);
    run.Leaving = std::exchange(run.Current, nullptr);
    run.FadeElapsed = 0;
    run.FadeDuration = fadeSeconds;
    // Compared later instead of simply asking IsRunning, because Play may enter a state while the
    // animator is not running.
    const bool wasRunning = IsRunning();
    if (fadeSeconds <= 0)
        EndFade(layer);
    // An exit hook may have disabled the animator or played a state of its own.
    if (IsRunning() != wasRunning || run.Current)
        return;
    run.Current = visit;
    Notify(&StateBehaviour::OnStateEnter, layer, visit);
}

// Leaving is emptied before the exit hooks run, so a nested call finds nothing and the visit does
// not exit twice. As the visit is gone from the run by then, Notify needs `whenLeft`.
void Animator::EndFade(int layer) {
    Notify(&StateBehaviour::OnStateExit, layer, std::exchange(Run(layer).Leaving, nullptr), true);
}

void Animator::TakeTransition(int layer) {
    const auto visit = Run(layer).Current;
    if (!visit)
        return;
    const auto hasTrigger = [this](const AnimatorTransition& transition) {
        return std::ranges::any_of(transition.When, [this](const auto& test) { return IsTrigger(test.Parameter); });
    };
    const auto take = [&](const AnimatorTransition& transition) {
        // Triggers are used up before Enter, so a hook there can set one again for the next
        // transition.
        for (const AnimatorCondition& condition : transition.When) {
            if (IsTrigger(condition.Parameter))
                ResetTrigger(condition.Parameter);
        }
        Enter(layer, transition.To, transition.Duration);
    };
    // These come first and may cut into a running fade, while a state's own transitions wait for
    // its end. One that leads to the current state needs a trigger, as a lasting condition would
    // restart the state on each Advance.
    for (const AnimatorTransition& transition : Layer(layer).AnyState) {
        if (Applies(transition, *visit) && (transition.To != visit->Name || hasTrigger(transition)))
            return take(transition);
    }
    for (const AnimatorTransition& transition : visit->State->Transitions) {
        if (!IsInTransition(layer) && Applies(transition, *visit))
            return take(transition);
    }
}

bool Animator::Applies(const AnimatorTransition& transition, const Visit& visit) const {
    // With neither conditions nor an exit time, the state is left at 1, the end of its clip;
    // conditions without an exit time may apply at once. The time counts on past 1, so an exit
    // time of 0.5 also holds at 1.2, in the second round of a loop.
    const std::optional<float> exitTime =
        transition.When.empty() ? transition.ExitTime.value_or(1) : transition.ExitTime;
    if (exitTime && visit.NormalizedTime < *exitTime)
        return false;
    return std::ranges::all_of(
        transition.When, [this](const auto& condition) { return condition.HoldsFor(Value(condition.Parameter)); });
}

void Animator::AdvanceLayer(int layer, float seconds) {
    LayerRun& run = Run(layer);
    if (!run.Current && !Layer(layer).States.Empty())
        Enter(layer, Layer(layer).States.begin()->first, 0);
    TakeTransition(layer);

    // Absolute, so fades finish at a negative speed too.
    run.FadeElapsed += std::abs(seconds);
    if (run.FadeElapsed >= run.FadeDuration - TimeTolerance)
        EndFade(layer);
    // The list copies the pointers, so both visits outlive a hook that replaces them.
    for (const auto& visit : {run.Leaving, run.Current}) {
        if (!visit)
            continue;
        MoveOn(*visit, seconds);
        Notify(&StateBehaviour::OnStateUpdate, layer, visit);
    }

    // Worked out after the hooks, which may have ended the fade. At 0.1 s into a fade of 0.4 s,
    // the state being left weighs 0.75 and the new one 0.25.
    const float arrival = run.Leaving ? run.FadeElapsed / run.FadeDuration : 1;
    if (run.Leaving)
        AddPose(*run.Leaving, 1 - arrival);
    if (run.Current)
        AddPose(*run.Current, arrival);
    Mixer().Apply();
}

void Animator::MoveOn(Visit& visit, float seconds) {
    const AnimatorState& state = *visit.State;
    const double length = LengthOf(state);
    const double step = seconds * state.Speed * (state.SpeedParameter.empty() ? 1 : Value(state.SpeedParameter));
    if (step == 0)
        return;
    const double from = std::exchange(visit.NormalizedTime, visit.NormalizedTime + step / length);
    // Landing exactly on 1 lets an exit time of 1 apply at the next Advance instead of one frame
    // later.
    if (step > 0 && std::abs(visit.NormalizedTime - 1) * length < TimeTolerance)
        visit.NormalizedTime = 1;
    if (state.Clip) {
        Mixer().AddEvents(state.Clip, from * length, visit.NormalizedTime * length, state.Clip->Wrap(),
                          std::exchange(visit.HasJumped, false));
    }
}

void Animator::AddPose(const Visit& visit, float weight) {
    const auto add = [&](const Ref<AnimationClip>& clip, float share) {
        // Both clips stand at the same fraction of their lengths, which keeps them in step: at
        // 0.5, a clip of 1 s is posed at 0.5 s and one of 0.6 s at 0.3 s.
        if (clip)
            Mixer().AddPose(clip, WrapTime(visit.NormalizedTime, 1, clip->Wrap()) * clip->Length(), weight * share);
    };
    const float blend = visit.State->BlendClip ? Clamp01(GetFloat(visit.State->BlendParameter)) : 0;
    add(visit.State->Clip, 1 - blend);
    add(visit.State->BlendClip, blend);
}

void Animator::Notify(Hook hook, int layer, std::shared_ptr<Visit> visit, bool whenLeft) {
    if (!visit)
        return;
    const LayerRun& run = Run(layer);
    for (const Ref<StateBehaviour>& behaviour : Run(layer).Behaviours[visit->Name]) {
        // An earlier behaviour's hook may have gone to another state; the rest then get no enter
        // or update for the one that has exited.
        if (!whenLeft && visit != run.Current && visit != run.Leaving)
            return;
        const AnimatorStateInfo info{visit->Name, static_cast<float>(visit->NormalizedTime), LengthOf(*visit->State),
                                     layer};
        Console::Guard([&] { (*behaviour.*hook)(*this, info); });
    }
}

} // namespace Engine
