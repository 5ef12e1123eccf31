/*
 * Turns clicks on room objects into signals for one hero. The base class does the shared checks,
 * looks the signal up by name and hands it with the hero's agent to the subclass's Invoke, which
 * only decides the arguments. These come from a configured list, whose entries may be read from
 * the hero's blackboard at that moment, or are a single interaction.
 */
#include "heroes/ai/taps/tap_signal_invoker.h"

#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "heroes/ai/interactions/hero_interaction.h"
#include "heroes/ai/taps/pointer_over_ui.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/view/hero_agent.h"
#include "heroes/view/hero_view.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

constexpr std::string_view ArgumentName = "Argument";

// A literal is wrapped in an object with one entry so that the blackboard's own parser reads it: 5
// becomes {"Argument": 5}, and the value found under that name is kept. An object with a
// "Variable" key takes the other branch and leaves Value untouched.
TapSignalArgument ReadArgument(const Json& json) {
    TapSignalArgument argument;
    if (const Json* variable = json.IsObject() ? json.Find("Variable") : nullptr)
        argument.Variable = variable->AsText();
    else
        argument.Value = Engine::BtBlackboard::FromJson(Json::Object({{std::string(ArgumentName), json}}))
                             ->Find(ArgumentName)
                             ->Value;
    return argument;
}

} // namespace

DESCRIBE(TapSignalInvokerBase, Component) {
    ABSTRACT();
    FIELD_AS("HeroType", Hero);
    FIELD(Signal);
}

DESCRIBE(TapSignalArgument) {
    type.Info.ConvertsObjects = true;
    FIELD(Variable);
    CONVERTER(ReadArgument);
}

DESCRIBE(TapSignalInvoker, TapSignalInvokerBase) {
    FIELD_AS("argumentsMap", ArgumentsMap);
}

DESCRIBE(TapInteractionSignalInvoker, TapSignalInvokerBase) {
    FIELD(Interaction);
}

void TapSignalInvokerBase::OnPointerClick(const Ref<Engine::PointerEventData>&) {
    if (Signal.empty())
        return;
    const Ref<HeroView> hero = _heroesController ? _heroesController->FindHero(Hero) : nullptr;
    const Ref<IHeroAgent> agent = hero ? hero->Agent() : nullptr;
    if (!agent)
        return;
    if (agent->CheckIsBusy()) {
        Log::Trace("Hero agent is busy, ignored.");
        return;
    }
    if (TapUtils::IsPointerOverUI())
        return;
    Invoke(Engine::BtSignal::Named(Signal), agent);
}

// Variable wins over Value when it is not empty. A missing blackboard or an unknown name gives an
// empty value rather than an error, so the arguments after it keep their positions.
Engine::BtValue TapSignalArgument::Get(const Engine::BtBlackboard* blackboard) const {
    if (Variable.empty())
        return Value;
    const Engine::BtVariable* variable = blackboard ? blackboard->Find(Variable) : nullptr;
    return variable ? variable->Value : Engine::BtValue();
}

void TapSignalInvoker::Invoke(const Ref<Engine::BtSignal>& signal, const Ref<IHeroAgent>& agent) {
    const Ref<HeroView> view = agent->View();
    const Ref<Engine::Blackboard> blackboard = view ? view->Node()->GetComponent<Engine::Blackboard>() : nullptr;
    std::vector<Engine::BtValue> arguments;
    for (const auto& [id, argument] : ArgumentsMap)
        arguments.push_back(argument.Get(blackboard ? &blackboard->Values() : nullptr));
    agent->InvokeSignal(signal, Node(), std::move(arguments));
}

void TapInteractionSignalInvoker::Invoke(const Ref<Engine::BtSignal>& signal, const Ref<IHeroAgent>& agent) {
    agent->InvokeSignal(signal, Node(), {Weak<Object>(Ref<Object>(Interaction))});
}

} // namespace TansyBrook
