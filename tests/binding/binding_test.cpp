/*
 * Builds small scenes from JSON, binds them to a view model and checks what the nodes show as the
 * model changes. StallModel supplies the values, StallSignBinding and StallFlagBinding record what
 * reaches them, and StallBellBinding calls a command. Show creates the scene first and hands it
 * the model afterwards, so bindings must cope with a context that arrives late. Later tests use
 * expressions, number conversion, observers and animated values without a scene of their own.
 */
#include "binding/animated_values.h"
#include "binding/collection.h"
#include "binding/property_observer.h"
#include "binding/scene/boolean_binding.h"
#include "binding/scene/data_context.h"
#include "binding/scene/scene_component_context.h"
#include "binding/value_conversion.h"
#include "engine/scene/template.h"
#include "runtime/types/describe.h"
#include "support/game_test.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The order matters: Open has the number 1, which the ENUM check below compares with.
enum class StallState { Closed, Open, SoldOut };
DESCRIBE_ENUM(StallState, Closed, Open, SoldOut);

struct StallModel : Context {
    explicit StallModel(std::string title) { TitleProperty->SetValue(std::move(title)); }
    // Stands for a member that exists but cannot be read, as opposed to a misspelt one.
    int Broken() const { throw std::runtime_error("no such luck"); }
    void Restock() { StockProperty->SetValue(9); }

    // Paths leave the suffix out: TitleProperty is reached as 'Title' and NextVariableContext as
    // 'Next', while Rows keeps its full name.
    Ref<Property<std::string>> TitleProperty = New<Property<std::string>>();
    Ref<Property<int>> StockProperty = New<Property<int>>(3);
    Ref<Property<bool>> IsNew2Property = New<Property<bool>>(true);
    Ref<Property<StallState>> StateProperty = New<Property<StallState>>(StallState::Open);
    // Starts without a value, so paths through Next lead nowhere until a test sets it.
    Ref<VariableContext<StallModel>> NextVariableContext = New<VariableContext<StallModel>>();
    Ref<Collection<StallModel>> Rows = New<Collection<StallModel>>();
};
DESCRIBE(StallModel, Context) {
    PROPERTY(TitleProperty);
    PROPERTY(StockProperty);
    PROPERTY(IsNew2Property);
    PROPERTY(StateProperty);
    PROPERTY(NextVariableContext);
    PROPERTY(Rows);
    PROPERTY(Broken);
    COMMAND(Restock);
}

// Serves twice: as the target that a binding writes to and, being a context itself, as a source
// whose Words can be bound.
struct StallSign : SceneComponentContext {
    std::string Words;
};
DESCRIBE(StallSign, SceneComponentContext) {
    FIELD(Words);
}

class StallSignBinding : public PropertyBinding<std::string> {
    void Apply(const std::string& value) override { _sign->Words = value; }

    // Found on the binding's own node; the content check reports a node that lacks it.
    Sibling<StallSign> _sign{this};
};
DESCRIBE(StallSignBinding, Binding) {}

struct StallFlagBinding : BooleanBinding {
    // Adds a letter for each call, so a test sees the whole history and notices a value applied
    // twice.
    void ApplyNewValue(bool value) override { Applied += value ? 'T' : 'F'; }

    std::string Applied;
};
DESCRIBE(StallFlagBinding, BooleanBinding) {}

struct StallBellBinding : CommandBinding {
    void Ring() { _command(); }
};
DESCRIBE(StallBellBinding, CommandBinding) {}

class BindingTest : public GameTest {
protected:
    /// A node that shows the text at a path.
    static std::string Sign(std::string_view name, std::string_view path) {
        // Doubled braces are how fmt writes a single one.
        return fmt::format(R"({{"name": "{}", "StallSign": {{}}, "StallSignBinding": {{"Path": "{}"}}}})", name, path);
    }
    void Show(const std::vector<std::string>& children) {
        std::string list;
        for (const std::string& child : children)
            list += (list.empty() ? "" : ",") + child;
        Root = Instantiate(R"({"name": "Stall", "ItemDataContext": {}, "children": [)" + list + "]}");
        // The context is set after the nodes exist, so their bindings get their first values from
        // this call.
        Root->GetComponent<ItemDataContext>()->SetContext(Model, true, false);
    }
    std::string Words(std::string_view name) const { return Root->Find(name)->GetComponent<StallSign>()->Words; }
    // Takes the inside of a JSON object, without braces. Each call builds a new scene, so Applied
    // starts empty.
    Ref<StallFlagBinding> Flag(const std::string& settings) {
        Show({R"({"StallFlagBinding": {)" + settings + "}}"});
        return Root->GetComponentInChildren<StallFlagBinding>();
    }

    Ref<StallModel> Model = New<StallModel>("Plums");
    Weak<SceneObject> Root;
};

TEST_F(BindingTest, ATemplateFollowsItsViewModelThroughSubContextsAndLists) {
    Show({Sign("Own", "Title"), Sign("Next", "Next.Title"), Sign("First", "Rows.0.Title"),
          Sign("Chosen", "Rows.SelectedItem.Title"), R"({"StallBellBinding": {"Path": "Next.Restock"}})"});
    EXPECT_EQ(Words("Own"), "Plums");
    Model->TitleProperty->SetValue("Pears");
    EXPECT_EQ(Words("Own"), "Pears");

    const auto figs = New<StallModel>("Figs");
    const auto nuts = New<StallModel>("Nuts");
    Model->NextVariableContext->SetValue(figs);
    EXPECT_EQ(Words("Next"), "Figs");
    Model->NextVariableContext->SetValue(nuts);
    // Figs is no longer the value of Next, so renaming it must not reach the sign.
    figs->TitleProperty->SetValue("Dried figs");
    EXPECT_EQ(Words("Next"), "Nuts");
    // The bell's path goes through Next as well, so the command runs on nuts, the present value.
    Root->GetComponentInChildren<StallBellBinding>()->Ring();
    EXPECT_EQ(nuts->StockProperty->GetValue(), 9);

    Model->Rows->SetItems({figs, nuts});
    Model->Rows->SelectItem(1);
    EXPECT_EQ(Words("First") + "/" + Words("Chosen"), "Dried figs/Nuts");
    // One sign is destroyed and another switched off before the list changes. The change must pass
    // the first by and still reach the second, whose row 0 becomes Nuts.
    Root->Find("Chosen")->DestroyNow();
    Root->Find("First")->SetActive(false);
    Model->Rows->RemoveAt(0);
    EXPECT_EQ(Words("First"), "Nuts");

    // With figs as the new context, the old model's title must no longer arrive.
    Root->GetComponent<ItemDataContext>()->SetContext(figs);
    Model->TitleProperty->SetValue("Quinces");
    EXPECT_EQ(Words("Own"), "Dried figs");
}

TEST_F(BindingTest, DepthPrefixesAndMasterPathsChooseWhereAPathStarts) {
    Model->NextVariableContext->SetValue(New<StallModel>("Figs"));
    // MasterPath moves the start of its children's paths to Next. Inside Inner, '#1' goes one
    // context up and '##' to the top, both of which are the model here, while '#-1' finds nothing
    // and shows no text. The RootContext with '.' makes the sign beside it the context, so Echo
    // reads its Words.
    Show({R"({"MasterPath": {"Path": "Next"}, "children": [)" + Sign("Mastered", "Title") + "]}",
          R"({"name": "Inner", "VariableDataContext": {}, "children": [)" + Sign("Near", "Data.Title") + "," +
              Sign("Up", "#1.Title") + "," + Sign("Top", "##.Title") + "," + Sign("Nowhere", "#-1.Title") + "]}",
          R"({"StallSign": {"Words": "Hello"}, "RootContext": {"DefaultContext": "."}, "children": [)" +
              Sign("Echo", "Words") + "]}"});
    Root->Find("Inner")->GetComponent<VariableDataContext>()->SetContext(New<StallModel>("Nuts"));
    const std::pair<const char*, const char*> shown[] = {{"Mastered", "Figs"}, {"Near", "Nuts"},  {"Up", "Plums"},
                                                         {"Top", "Plums"},     {"Echo", "Hello"}, {"Nowhere", ""}};
    for (const auto& [name, words] : shown)
        EXPECT_EQ(Words(name), words) << name;
}

TEST_F(BindingTest, OnlyAMissingMemberOfAPresentObjectIsAMiss) {
    // None of these is an error yet: Next is empty and Rows has no row 4, so the misspelt member
    // cannot be looked up, and a number may be shown as text.
    Show({Sign("A", ""), Sign("B", "Next.Tilte"), Sign("C", "Rows.4.Tilte"), Sign("D", "Stock")});
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // Now Next holds an object without a 'Tilte', so the same path turns into a miss that names
    // the path and the node.
    Model->NextVariableContext->SetValue(New<StallModel>("Figs"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("'Next.Tilte'"), HasSubstr("Stall/B"))));
    // A member that throws is reported as well, by its path, with more text after the line break.
    Show({Sign("A", "Nxet.Title"), Sign("B", "#0.Broken")});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("StallModel has no member 'Nxet'"),
                                          StartsWith("Failed to find property #0.Broken\n")));

    Model = nullptr;
    // The misspelt path is shown once more with StrictBindings off, after a restart and with a new
    // model. No error is taken from it here.
    Options.StrictBindings = false;
    Restart();
    Model = New<StallModel>("Plums");
    Show({Sign("A", "Tilte")});
}

TEST_F(BindingTest, TheContentCheckFindsAMissingTargetAndAFaultyExpression) {
    // Checks the template as it stands, with no scene or model, so such faults can be found before
    // anything is shown.
    const auto faults = [](const char* json) { return New<Template>("Stall", Json::Parse(json))->Check(); };
    EXPECT_THAT(faults(R"({"StallSignBinding": {}})"), ElementsAre(HasSubstr("StallSign beside it")));
    EXPECT_THAT(faults(R"({"StallFlagBinding": {"Path": "Stock &&", "EvaluateExpression": true}})"),
                ElementsAre(HasSubstr("lacks a value")));
}

TEST_F(BindingTest, ChecksReduceAValueToABoolean) {
    // Stock is 3, so it is not among 2 and 5, and DefaultValue does not turn that into true. Next
    // is unset, so its Stock compares as 0 and is below 1. 'Title || 1' comes out false although 1
    // alone would be true.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Path": "IsNew2", "Invert": true)", "F"},
        {R"("Path": "Stock", "DefaultValue": true)", "T"},
        {R"("Path": "Stock", "CheckType": "GREATER_THAN_REFERENCE", "Reference": 2)", "T"},
        {R"("Path": "Next.Stock", "CheckType": "LESS_THAN_REFERENCE", "Reference": 1)", "T"},
        {R"("Path": "Stock", "CheckType": "ENUM", "EnumValues": [2, 5], "DefaultValue": true)", "F"},
        {R"("Path": "State", "CheckType": "ENUM", "EnumValues": [1])", "T"},
        {R"("Path": "State", "CheckType": "EQUAL_TO_STRING", "StringReference": "Open")", "T"},
        {R"("Path": "Title", "CheckType": "EMPTY", "DefaultValue": true)", "F"},
        {R"("Path": "Next", "CheckType": "EMPTY")", "T"},
        {R"("Path": "Title || 1", "EvaluateExpression": true)", "F"},
    };
    for (const auto& [settings, applied] : cases)
        EXPECT_EQ(Flag(settings)->Applied, applied) << settings;
}

TEST_F(BindingTest, ABooleanIsAppliedOnlyWhenItChanges) {
    const auto flag = Flag(R"("Path": "IsNew2 && Stock > 2", "EvaluateExpression": true)");
    // Stock going from 3 to 4 leaves the expression true, and so does the forced update, so
    // neither may apply it again. At 2 it turns false, which gives 'TF'.
    Model->StockProperty->SetValue(4);
    flag->UpdateBinding();
    Model->StockProperty->SetValue(2);
    EXPECT_EQ(flag->Applied, "TF");

    const auto selection = Flag(R"("CheckType": "IS_LIST_SELECTION")");
    Root->GetComponent<ItemDataContext>()->SetSelected(true);
    EXPECT_EQ(selection->Applied, "FT");
}

TEST_F(BindingTest, ExpressionsFollowTheUsualPrecedence) {
    // In the first case && binds tighter than ||, so (0 && (1 == 1)) || 1 is 1. '1 || 0 && 0'
    // would be 0 if read from left to right. '0.9' is cut to 0, not rounded.
    const std::pair<const char*, int> cases[] = {
        {"0 && 1 == 1 || 1", 1}, {"1 || 0 && 0", 1}, {"(1 || 0) && 0", 0}, {"!0 && !!2", 1}, {"!1 || 1 ", 1},
        {"((3 >= 3))", 1},       {"0.9", 0},         {"2 != 2", 0},        {"(1 < 2", 1},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Evaluator::Parse(text)->Evaluate({}), value) << text;
    // An extra closing bracket, like the unclosed one above, still leaves a usable result of 1.
    EXPECT_EQ(Evaluator::Parse("1)")->Evaluate({}), 1);
    // The + is not understood, so no evaluator is returned and the error quotes the text from
    // there on.
    EXPECT_FALSE(Evaluator::Parse("a + b"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Нарушен баланс скобок", "Ошибка распознавания токенов в строке + b"));
}

TEST_F(BindingTest, NumbersOfAnyTypeAreWrittenAsNumbersAndTexts) {
    // Fractions are cut towards zero and the whole number then wraps into its type: -1.5 becomes
    // -1 and, as uint8_t, 255, while 300 - 256 gives 44 in int8_t. A null property takes writes
    // without effect and reads as 0.
    const std::tuple<Ref<PropertyBase>, double, double> cases[] = {{New<Property<int>>(), -1.5, -1},
                                                                   {New<Property<uint8_t>>(), -1.5, 255},
                                                                   {New<Property<int8_t>>(), 300, 44},
                                                                   {New<Property<float>>(), 2.7, 2.7f},
                                                                   {nullptr, 1, 0}};
    for (const auto& [property, written, read] : cases) {
        SetNumericValue(property, written);
        // Text that is no number must leave the value just written as it was.
        SetTextValue(property, "abc");
        EXPECT_EQ(GetNumericValue(property), read);
    }
    SetTextValue(Model->StockProperty, "12");
    EXPECT_EQ(GetTextValue(Model->StockProperty).As<int>(), 12);
}

TEST_F(BindingTest, AnObserverHearsValuesAndContextsUntilDisposed) {
    int calls = 0;
    const auto observer = New<PropertyObserver<int>>(Model, "Next.Stock", Callback<void()>(Model, [&] { ++calls; }));
    // The first call comes from here, as Next.Stock goes from nothing to 3. Setting 5 makes the
    // second.
    Model->NextVariableContext->SetValue(New<StallModel>("Figs"));
    observer->SetValue(5);
    observer->Dispose();
    // Disposing ends the calls but not the access: the write still lands, and 6 can be read even
    // after Next is cleared.
    observer->SetValue(6);
    Model->NextVariableContext->SetValue(nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(observer->Value(), 6);
}

TEST_F(BindingTest, AnimatedValuesCapWhatIsShownAndWaitForTheView) {
    const auto gold = New<AnimatedIntValue>();
    gold->SetCapacity(10);
    gold->SetAmount(12);
    // The capacity limits what is shown, not what is held: 12 stays 12, is displayed as 10 and
    // counts as full.
    EXPECT_EQ(std::tuple(gold->Amount(), gold->DisplayAmount(), gold->IsFull()), std::tuple(12, 10, true));

    // The controller waits one second at most. The first animation is reported as finished; the
    // second never is, so it must still be pending after 0.9 seconds and done by 1.1.
    const auto trigger = New<AnimationTriggerController>(1.0f);
    const Task<> reported = trigger->AnimateAsync();
    EXPECT_TRUE(trigger->TriggerProperty->GetValue());
    trigger->AnimationFinished();
    const Task<> unreported = trigger->AnimateAsync();
    RunSeconds(0.9);
    EXPECT_TRUE(reported.IsCompleted());
    EXPECT_FALSE(unreported.IsCompleted());
    RunSeconds(0.2);
    EXPECT_TRUE(unreported.IsCompleted());
}

} // namespace
} // namespace TansyBrook
