/*
 * Runs behaviour trees written as JSON on an agent and checks the order in which their nodes
 * start, end and are interrupted. A task made for these tests notes its hooks in a list shared by
 * the whole process and counts its runs in a variable of the tree. The fixture clears the list,
 * wraps a root node in an owner component and gives access to the counter. Each test then runs
 * frames or seconds and compares the list, the counter, the variables or the reported errors.
 */
#include <fmt/format.h>

#include "engine/graphs/bt_stock_nodes.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Tasks are created from JSON and cannot be handed a list, so they share this one. It lives on
// from test to test and has to be cleared before each use.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

/// Notes its hooks; succeeds or fails at once, or after `Ticks` updates, and counts its runs in "Runs".
class TraceTask final : public BtActionTask {
public:
    std::string Label;
    bool Succeeds = true;
    int Ticks = 0;
    std::string InitError;

private:
    std::optional<std::string> OnInit() override {
        Note("init");
        return InitError.empty() ? std::nullopt : std::optional(InitError);
    }
    void OnExecute() override {
        Note("run");
        // The variable does not exist before the first run, so a test can tell "never ran" from a
        // count.
        Blackboard().Set("Runs", Blackboard().Get<int>("Runs").value_or(0) + 1);
        // Copied anew on each run, so that a task that is run again waits its full number of
        // updates.
        _left = Ticks;
        // With no ticks to wait the action ends within its own start, and the tree can go on in
        // the same frame.
        if (_left == 0)
            EndAction(Succeeds);
    }
    void OnUpdate() override {
        // With Ticks at 1 the first update ends the action; with 100 it is the hundredth.
        if (--_left <= 0)
            EndAction(Succeeds);
    }
    void OnStop(bool interrupted) override { Note(interrupted ? "interrupted" : "stop"); }
    void Note(const std::string& what) const { Trace().push_back(Label + " " + what); }

    int _left = 0;
};

// What is listed can be set from JSON by name. The countdown is left out, as it belongs to a
// single run.
DESCRIBE(TraceTask, BtActionTask) {
    FIELD(Label);
    FIELD(Succeeds);
    FIELD(Ticks);
    FIELD(InitError);
}

// Gives the JSON of one action node, to be pasted into the children of another. Doubled braces
// come out as single ones, and the bool is written as true or false, which is what JSON expects.
std::string Task(std::string_view label, bool succeeds = true, int ticks = 0) {
    return fmt::format(R"({{"$Type": "BtActionNode", "Action": {{"$Type": "TraceTask", "Label": "{}", "Succeeds": {},
        "Ticks": {}}}}})",
                       label, succeeds, ticks);
}

class BehaviourTrees : public GameTest {
protected:
    BehaviourTrees() { Trace().clear(); }

    /// An agent running the tree, once, or over and over.
    Ref<BehaviourTreeOwner> Run(const std::string& root, bool repeat = false, const std::string& variables = "{}") {
        // Both the root and the variables go in as JSON text, so they have to be whole values. The
        // object is kept weakly: the fixture does not hold the agent alive.
        Agent = Instantiate(fmt::format(R"({{"name": "Agent", "BehaviourTreeOwner": {{"Repeat": {},
            "Tree": {{"Variables": {}, "Root": {}}}}}}})",
                                        repeat, variables, root));
        return Agent->GetComponent<BehaviourTreeOwner>();
    }
    // Empty as long as no TraceTask has run in the agent's tree.
    std::optional<int> Runs() { return Agent->GetComponent<BehaviourTreeOwner>()->Variables().Get<int>("Runs"); }

    Weak<SceneObject> Agent;
};

TEST_F(BehaviourTrees, CompositesRunTheirChildrenAsTheirKindSays) {
    // Each case has a root, the hooks expected over four frames and the status at the end. A task
    // is initialised just before its first run and not again when repeated, and a child that is
    // never reached is not initialised at all. The repeater with a count makes three runs in four
    // frames and then rests; the one that waits for a failure runs once a frame and is still
    // running. An action node without an action does not hold up its sequence.
    const struct {
        std::string Root;
        std::vector<std::string> Trace;
        BtStatus Status;
    } cases[] = {
        {R"({"$Type": "BtSequence", "Children": [)" + Task("a") + "," + Task("b", false) + "," + Task("c") + "]}",
         {"a init", "a run", "a stop", "b init", "b run", "b stop"},
         BtStatus::Failure},
        {R"({"$Type": "BtSelector", "Children": [)" + Task("a", false) + "," + Task("b") + "," + Task("c") + "]}",
         {"a init", "a run", "a stop", "b init", "b run", "b stop"},
         BtStatus::Success},
        {R"({"$Type": "BtInverter", "Children": [)" + Task("a") + "]}",
         {"a init", "a run", "a stop"},
         BtStatus::Failure},
        {R"({"$Type": "BtRepeater", "RepeatTimes": 3, "Children": [)" + Task("a") + "]}",
         {"a init", "a run", "a stop", "a run", "a stop", "a run", "a stop"},
         BtStatus::Success},
        {R"({"$Type": "BtRepeater", "Mode": "UntilFailure", "Children": [)" + Task("a") + "]}",
         {"a init", "a run", "a stop", "a run", "a stop", "a run", "a stop", "a run", "a stop"},
         BtStatus::Running},
        {R"({"$Type": "BtSequence", "Children": [{"$Type": "BtActionNode"},)" + Task("a") + "]}",
         {"a init", "a run", "a stop"},
         BtStatus::Success},
    };
    for (const auto& test : cases) {
        Trace().clear();
        const Ref<BehaviourTreeOwner> owner = Run(test.Root);
        RunFrames(4);
        EXPECT_EQ(Trace(), test.Trace) << test.Root;
        EXPECT_EQ(owner->Instance()->LastStatus(), test.Status) << test.Root;
        // The agent is gone before the next case, so that two trees never write to the list at
        // once.
        Agent->Destroy();
        RunFrames();
    }
}

TEST_F(BehaviourTrees, ARunningActionIsInterruptedWhenTheTreeStopsAndTheTreeStartsOverFromItsRoot) {
    // The first task ends at once and the second would take 100 updates, so three frames leave the
    // tree in the middle of it.
    const Ref<BehaviourTreeOwner> owner =
        Run(R"({"$Type": "BtSequence", "Children": [)" + Task("quick") + "," + Task("slow", true, 100) + "]}");
    RunFrames(3);
    EXPECT_TRUE(owner->IsRunning());
    // The running action is told at once: no frame passes before the list is compared.
    owner->SetEnabled(false);
    EXPECT_THAT(Trace(),
                ElementsAre("quick init", "quick run", "quick stop", "slow init", "slow run", "slow interrupted"));
    Trace().clear();
    owner->SetEnabled(true);
    RunFrames();
    EXPECT_THAT(Trace(), ElementsAre("quick run", "quick stop", "slow run")) << "initialised once";
    // Two runs before the stop and two after it, so the variables outlive the stop.
    EXPECT_EQ(Runs(), 4);
}

TEST_F(BehaviourTrees, ARepeatingTreeStartsOverAtTheTickAfterItEnds) {
    Run(R"({"$Type": "BtSequence", "Children": [{"$Type": "BtActionNode", "Action": {"$Type": "BtWait",
        "WaitTime": 0.5}},)" +
            Task("a") + "]}",
        true);
    // Each round waits half a second before its task, so the runs fall shortly after 0.5, 1.0 and
    // 1.5 seconds. The last tenth leaves room for the ticks at which the rounds start over.
    RunSeconds(1.6);
    EXPECT_EQ(Runs(), 3);
}

TEST_F(BehaviourTrees, ParametersReadTheirVariablesAndVariablesAreExposedByName) {
    const Ref<BehaviourTreeOwner> owner =
        Run(R"({"$Type": "BtSequence", "Children": [
              {"$Type": "BtActionNode", "Action": {"$Type": "BtWait", "WaitTime": {"Variable": "Pause"}}},
              {"$Type": "BtActionNode", "Action": {"$Type": "BtSetVariable", "Variable": "Busy", "Value": false}},
              {"$Type": "BtActionNode", "Action": {"$Type": "BtSetVariable", "Variable": "Count", "Value": {"Int": 7}}}]})",
            false, R"({"Pause": 0.25, "Busy": {"Value": true, "Exposed": true}, "Hidden": "x"})");
    RunFrames();
    ASSERT_NE(owner->ExposedVariable("Busy"), nullptr);
    EXPECT_EQ(std::get<bool>(owner->ExposedVariable("Busy")->Value), true);
    // A variable that is not exposed looks the same from outside as one that does not exist.
    EXPECT_EQ(owner->ExposedVariable("Hidden"), nullptr);
    EXPECT_EQ(owner->ExposedVariable("Missing"), nullptr);
    // The wait is not over yet, so Busy still has its first value. A tenth of a second later it
    // is, and both variables are set.
    RunSeconds(0.2);
    EXPECT_EQ(owner->Variables().Get<bool>("Busy"), true);
    RunSeconds(0.1);
    EXPECT_EQ(owner->Variables().Get<bool>("Busy"), false);
    EXPECT_EQ(owner->Variables().Get<int>("Count"), 7);
    EXPECT_EQ(owner->Variables().Get<float>("Count"), std::nullopt) << "another kind";
}

TEST_F(BehaviourTrees, ABlackboardsObjectVariablesPointIntoItsTemplate) {
    // The names under Objects are paths from the object that has the blackboard: "Seat" is its
    // child and "." is itself.
    const Ref<SceneObject> spot = Instantiate(R"({"name": "Spot", "Blackboard": {"Variables": {"Pause": 1},
        "Objects": {"Seat": "Seat", "Self": "."}}, "children": [{"name": "Seat", "position": [1, 2, 3]}]})");
    BtBlackboard& values = spot->GetComponent<Blackboard>()->Values();
    // Both sides are brought to Object first, so that the addresses compared belong to the same
    // base.
    EXPECT_EQ(values.Get<Weak<Object>>("Seat")->Get(), Ref<Object>(spot->Find("Seat")).Get());
    EXPECT_EQ(values.Get<Weak<Object>>("Self")->Get(), Ref<Object>(spot).Get());
    // A bare number is kept as a float; a whole number has to be written as {"Int": 7}, as in the
    // test above.
    EXPECT_EQ(values.Get<float>("Pause"), 1);

    const Ref<SceneObject> twice =
        Instantiate(R"({"Blackboard": {"Variables": {"Seat": 1}, "Objects": {"Seat": "."}}})");
    // The clash shows when the values are asked for, not when the template is instantiated.
    EXPECT_THROW(twice->GetComponent<Blackboard>()->Values(), std::exception) << "a name is a value or an object";
}

TEST_F(BehaviourTrees, SignalsReachTheirReceiverOrEveryone) {
    // Succeeds only after the signal was heard. The repeater tries it again and again, and the
    // task behind it counts how often it let the sequence pass.
    const std::string listen = R"({"$Type": "BtConditionNode", "Condition": {"$Type": "BtCheckSignal",
        "Signal": "Tap"}})";
    const Ref<BehaviourTreeOwner> owner =
        Run(R"({"$Type": "BtRepeater", "Mode": "Forever", "Children": [{"$Type": "BtSequence", "Children": [)" +
            listen + "," + Task("heard") + "]}]}");
    // The tree has to be running, and so listening, before the first signal is sent.
    RunFrames(2);
    const Ref<SceneObject> other = SceneObject::Create("Other");
    const Ref<BtSignal> tap = BtSignal::Named("Tap");
    tap->Invoke({.Sender = other, .Receiver = other});
    RunFrames(2);
    EXPECT_EQ(Runs(), std::nullopt) << "meant for another";
    tap->Invoke({.Sender = other, .Receiver = Agent});
    RunFrames(2);
    // Just one run in two frames: a signal is used up by the check that finds it.
    EXPECT_EQ(Runs(), 1);
    // A global signal needs no receiver.
    tap->Invoke({.Sender = other, .Global = true});
    RunFrames(2);
    EXPECT_EQ(Runs(), 2);
    owner->SetEnabled(false);
    // Sent while the owner is off; it must not be kept for when the tree starts again.
    tap->Invoke({.Sender = other, .Global = true});
    owner->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(Runs(), 2) << "not heard while stopped";
}

TEST_F(BehaviourTrees, ANestedTreeRunsWithItsMappedVariables) {
    // The map goes from inner names to outer ones. Given takes its value from Question, and Result
    // is written back to Answer when the inner tree ends. The wait comes first so that the test
    // can look while the inner tree is still running.
    const Ref<BehaviourTreeOwner> owner = Run(R"({"$Type": "BtSequence", "Children": [
          {"$Type": "BtSubTree", "VariablesMap": {"Given": "Question", "Result": "Answer"},
           "SubTree": {"Variables": {"Result": ""}, "Root": {"$Type": "BtSequence", "Children": [
             {"$Type": "BtActionNode", "Action": {"$Type": "BtWait", "WaitTime": 0.1}},
             {"$Type": "BtConditionNode", "Condition": {"$Type": "BtCheckBool", "Value": {"Variable": "Given"}}},
             {"$Type": "BtActionNode", "Action": {"$Type": "BtSetVariable", "Variable": "Result", "Value": "yes"}}]}}},
          )" + Task("after") + "]}",
                                              false, R"({"Question": true, "Answer": "no"})");
    RunFrames(2);
    EXPECT_EQ(owner->Variables().Get<std::string>("Answer"), "no") << "not before the inner tree ends";
    RunSeconds(0.2);
    EXPECT_EQ(owner->Variables().Get<std::string>("Answer"), "yes");
    EXPECT_THAT(Trace(), ElementsAre("after init", "after run", "after stop"));
    EXPECT_FALSE(owner->Variables().Has("Result")) << "the inner tree's own";
}

TEST_F(BehaviourTrees, ANestedTreeThatSharesVariablesWorksOnTheOuterOnes) {
    // No map is needed here: the inner tree sets Answer directly among the outer variables.
    const Ref<BehaviourTreeOwner> owner = Run(R"({"$Type": "BtSubTree", "ShareVariables": true,
          "SubTree": {"Variables": {"Own": 1, "Answer": "inner"}, "Root":
            {"$Type": "BtActionNode", "Action": {"$Type": "BtSetVariable", "Variable": "Answer", "Value": "yes"}}}})",
                                              false, R"({"Answer": "no"})");
    RunFrames(1);
    EXPECT_EQ(owner->Variables().Get<std::string>("Answer"), "yes");
    EXPECT_TRUE(owner->Variables().Has("Own")) << "added where missing";
}

TEST_F(BehaviourTrees, ADynamicSelectorLetsAnEarlierBranchTakeOverAndInterruptsTheOneThatRan) {
    const Ref<BehaviourTreeOwner> owner = Run(R"({"$Type": "BtSelector", "Dynamic": true, "Children": [
          {"$Type": "BtSequence", "Children": [
            {"$Type": "BtConditionNode", "Condition": {"$Type": "BtCheckBool", "Value": {"Variable": "Go"}}},
            )" + Task("first", true, 100) + "]}, " +
                                                  Task("second", true, 100) + "]}",
                                              false, R"({"Go": false})");
    // The condition is false, so the first branch fails each tick before it reaches its task. The
    // second is started once and left running, not started over.
    RunFrames(3);
    EXPECT_THAT(Trace(), ElementsAre("second init", "second run")) << "the first branch is tried and fails each tick";
    owner->Variables().Set("Go", true);
    RunFrames(1);
    // The branch that takes over starts before the other is interrupted, and all of it falls
    // within one frame.
    EXPECT_THAT(Trace(), ElementsAre("second init", "second run", "first init", "first run", "second interrupted"));
    // The condition has already let its sequence pass and is not asked again while the task behind
    // it runs, so no sixth entry may appear.
    owner->Variables().Set("Go", false);
    RunFrames(2);
    EXPECT_EQ(Trace().size(), 5u) << "the branch that took over runs on";
}

TEST_F(BehaviourTrees, MalformedTreesAndFailingTasksAreReported) {
    Run(R"({"$Type": "BtSequence", "Children": [{"$Type": "BtActionNode", "Action": {"$Type": "TraceTask",
        "Label": "a", "InitError": "The task has nothing to do."}}]})");
    RunFrames(2);
    // One error, although two frames ran: the failed task is not reported each tick.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The task has nothing to do.")));
    // The counter was never made, so a task whose initialising fails is not executed.
    EXPECT_EQ(Runs(), std::nullopt);

    // An unknown key beside Root is refused as the template is read, so this throws at once and no
    // frame is needed.
    EXPECT_THROW(Instantiate(R"({"BehaviourTreeOwner": {"Tree": {"Root": {"$Type": "BtSequence"}, "Roots": 1}}})"),
                 std::exception);
    // The nodes are read as the tree first starts.
    Instantiate(R"({"BehaviourTreeOwner": {"Tree": {"Root": {"$Type": "BtActionNode", "Action":
        {"$Type": "BtSendSignal", "Receiver": "Agent"}}}}})");
    RunFrames();
    // The receiver was given as a plain text where only the name of a variable will do.
    // Instantiating passes, and the first frame reports it.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("an object setting must name a variable")));
}

} // namespace
} // namespace Engine
