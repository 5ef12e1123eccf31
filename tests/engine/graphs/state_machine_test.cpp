/*
 * Runs small state machines written as JSON and checks the order of their actions' hooks, how
 * events, finished actions and global transitions move them on, and what a template check reports.
 * Each TraceAction writes its hooks into one list shared through Trace(), which SetUp empties, so
 * an expected trace covers everything since the last clear. Make wraps a machine's JSON in an
 * object and hands back the component; the tests then advance frames or seconds and read the
 * trace, the active state and the collected errors.
 */
#include <fmt/format.h>

#include "engine/graphs/stock_actions.h"
#include "engine/scene/template.h"
#include "runtime/types/describe.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using StateMachines = GameTest;

// One list for all actions, so its order shows how the hooks of different actions interleave. It
// outlives a single test and has to be cleared between them.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

/// Notes its hooks; done at once unless it holds its state open, and may send an event as it enters.
class TraceAction final : public FsmStateAction {
public:
    void Construct() override { Note("construct"); }
    void OnInit() override { Note("init"); }
    // Finish comes before the event, so an action that does not hold is already done when its
    // event is sent. In the Loop state below that alone moves nothing, as it has no FINISHED
    // transition and goes round by "Again".
    void OnEnter() override {
        Note("enter " + Fsm().GetString("Mood"));
        if (!Holds)
            Finish();
        SendEvent(Sends);
    }
    void OnExit() override { Note("exit"); }

    std::string Label;
    bool Holds = false;
    std::string Sends;

private:
    void Note(const std::string& what) const { Trace().push_back(Label + " " + what); }
};

DESCRIBE(TraceAction, FsmStateAction) {
    FIELD(Label);
    FIELD(Holds);
    FIELD(Sends);
}

class StateMachineTest : public StateMachines {
protected:
    void SetUp() override {
        StateMachines::SetUp();
        Trace().clear();
    }
    // The doubled braces are fmt escapes for the outer object; the injector text is an argument
    // and not part of the format, so its braces stay single. Only a machine made with the injector
    // shows "construct" notes in its trace.
    Ref<StateMachine> Make(std::string_view machine, bool injector = false) {
        return Instantiate(fmt::format(R"({{"StateMachine": {} {}}})", machine,
                                       injector ? R"(, "StateMachineAutoInjector": {})" : ""))
            ->GetComponent<StateMachine>();
    }
};

TEST_F(StateMachineTest, StatesRunTheirActionsAndMoveOnByEventsAndWhenDone) {
    // Intro is not the first state listed, so StartState decides. Talk stays open because c holds,
    // until WaitAction sends "Later" after half a second.
    const auto fsm = Make(R"({"Variables": {"Mood": "calm"}, "StartState": "Intro", "States": {
        "Unused": {},
        "Intro": {"Actions": [{"$Type": "TraceAction", "Label": "a"}, {"$Type": "TraceAction", "Label": "b"}],
                  "Transitions": {"FINISHED": "Talk"}},
        "Talk": {"Actions": [{"$Type": "SetStringVariableAction", "Variable": "Mood", "Value": "glad"},
                             {"$Type": "TraceAction", "Label": "c", "Holds": true},
                             {"$Type": "WaitAction", "Time": 0.5, "FinishEvent": "Later"}],
                 "Transitions": {"Later": "Loop", "Ignored": "Nowhere"}},
        "Loop": {"Actions": [{"$Type": "TraceAction", "Label": "d", "Sends": "Again"}],
                 "Transitions": {"Again": "Loop"}}}})",
                          true);
    RunFrames();
    // The actions of all states are constructed and then initialised before the first one enters.
    // Intro moves on only when both a and b are done, and c reads "glad" because the action ahead
    // of it has set the variable.
    EXPECT_THAT(Trace(),
                ElementsAre("a construct", "b construct", "c construct", "d construct", "a init", "b init", "c init",
                            "d init", "a enter calm", "b enter calm", "a exit", "b exit", "c enter glad"));
    EXPECT_EQ(fsm->ActiveStateName(), "Talk");
    // An event without a transition leaves the state and its wait alone: 0.4 seconds fall short of
    // 0.5, and the 0.2 below go past it.
    fsm->SendEvent("Unknown");
    RunSeconds(0.4);
    EXPECT_EQ(fsm->ActiveStateName(), "Talk");

    Trace().clear();
    RunSeconds(0.2);
    // A state that sends itself round forever is stopped.
    EXPECT_EQ(Trace().size(), 2 * StateMachine::MaxTransitionsAtOnce + 1);
    // With a limit of 100 the trace holds 201 notes: this exit, then an enter and an exit for each
    // pass through Loop.
    EXPECT_EQ(Trace()[0], "c exit");
    EXPECT_FALSE(fsm->Enabled());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("went through 100 states at once")));
}

TEST_F(StateMachineTest, GlobalTransitionsVariablesAndTheEnd) {
    const auto fsm = Make(R"({"Variables": {"Mood": "calm", "Shown": false, "Speed": 1.5, "Offset": [1, 2]},
        "GlobalTransitions": {"Skip": "Last"}, "States": {
        "First": {"Actions": [{"$Type": "TraceAction", "Label": "a", "Holds": true},
                              {"$Type": "SetFloatVariableAction", "Variable": "Speed", "Value": {"Variable": "Speed"}},
                              {"$Type": "SetVector2VariableAction", "Variable": "Offset", "Value": [3, 4]}]},
        "Last": {"Actions": [{"$Type": "SetBoolVariableAction", "Variable": "Shown", "Value": true},
                             {"$Type": "TraceAction", "Label": "b", "Holds": true},
                             {"$Type": "EndAction"}]}}})");
    RunFrames(3);
    EXPECT_EQ(fsm->ActiveStateName(), "First");
    EXPECT_EQ(fsm->GetVector2("Offset"), Vector2(3, 4));
    EXPECT_EQ(fsm->GetFloat("Speed"), 1.5f);
    // The transition runs inside SendEvent, with no frame in between. EndAction ends the machine
    // although b holds its state open, and b, having entered, still gets its exit.
    fsm->SendEvent("Skip");
    EXPECT_THAT(Trace(), ElementsAre("a init", "b init", "a enter calm", "a exit", "b enter calm", "b exit"));
    EXPECT_FALSE(fsm->Enabled());
    // Ending keeps the variables as they were; it is the new start further down that resets them.
    EXPECT_TRUE(fsm->GetBool("Shown"));
    EXPECT_EQ(fsm->ActiveStateName(), "");

    // A value of the wrong kind and an unknown name are both reported as errors, and the calls
    // still return.
    fsm->SetValue("Shown", 1.0f);
    fsm->GetString("Missing");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("'Shown'"), HasSubstr("holds a flag, not a number")),
                                          HasSubstr("no variable 'Missing'")));

    // Enabled again, it starts over from its first state and its variables' starting values.
    fsm->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(fsm->ActiveStateName(), "First");
    EXPECT_FALSE(fsm->GetBool("Shown"));
}

TEST_F(StateMachineTest, ATemplateLeadingNowhereFailsItsCheck) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({})", "has no state"},
        {R"({"StartState": "Gone", "States": {"A": {}}})", "'Gone'"},
        {R"({"States": {"A": {"Transitions": {"Go": "B"}}}})", "from 'A' by 'Go' to 'B'"},
        {R"({"GlobalTransitions": {"Go": "B"}, "States": {"A": {}}})", "by 'Go' to 'B'"},
        {R"({"Variables": {"Bad": {"x": 1}}, "States": {"A": {}}})", "'Bad' must be"},
    };
    for (const auto& [machine, fault] : cases) {
        const auto source = New<Template>("Test", Json::Parse(R"({"StateMachine": )" + machine + "}"));
        // A single matcher in ElementsAre demands exactly one message, so a machine added here
        // must carry one fault only.
        EXPECT_THAT(source->Check(), ElementsAre(HasSubstr(fault))) << machine;
    }
}

} // namespace
} // namespace Engine
