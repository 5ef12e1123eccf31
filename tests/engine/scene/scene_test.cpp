/*
 * Builds small node trees from JSON text and checks what the scene does with them: component
 * hooks, anchored rectangles, rotations, template folding, cloning and error reports. HookProbe is
 * the instrument. Its hooks append words to a game-local string, and TakeTrace hands that string
 * over and empties it, so an expectation sees just the hooks that ran since the previous read. The
 * probe's fields are filled from the JSON, which lets the later tests check references, tokens and
 * parameters through the same component.
 */
#include "engine/scene/scene.h"

#include "engine/scene/template.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneTree = GameTest;

struct HookTrace {
    std::string Text;
};

std::string TakeTrace() {
    return std::exchange(GameLocal<HookTrace>().Text, "");
}

class HookProbe : public Component {
public:
    Weak<HookProbe> Other;
    Color Tint;
    std::string Label;

private:
    static void Trace(const char* hook) { GameLocal<HookTrace>().Text += hook; }
    void OnCreate() override { Trace("create "); }
    void OnEnable() override { Trace("enable "); }
    void OnStart() override { Trace("start "); }
    void Update() override { Trace("update "); }
    void LateUpdate() override { Trace("late "); }
    void OnDisable() override { Trace("disable "); }
    void OnDestroy() override { Trace("destroy "); }
};

// Describing the fields lets JSON set them by name; a misspelt key such as "Lable" is then
// reported as a missing field.
DESCRIBE(HookProbe, Component) {
    FIELD(Other);
    FIELD(Tint);
    FIELD(Label);
}

// The root starts inactive, so frames pass without even the create hook. Create, enable and start
// wait for the first activation, and start comes after enable but before the first update.
TEST_F(SceneTree, AComponentLivesThroughItsHooksInOrder) {
    const auto root = Instantiate(R"({"active": false, "children": [{"HookProbe": {}}]})");
    const Ref<HookProbe> probe = root->GetComponentInChildren<HookProbe>(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "");

    root->SetActive(true);
    // The token stands for this one active span, not for the component: it stays cancelled below
    // although the root is active again.
    const CancellationToken whileActive = probe->ActiveToken();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "create enable start update late ");

    // Switching off and on within one frame still runs disable and enable, but start is not
    // repeated.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(whileActive.IsCancelled());
    // Destruction is deferred. The probe still exists right after the call and gets one more
    // update and late update before disable and destroy; after that even the strong Ref tests
    // false.
    root->Destroy();
    EXPECT_TRUE(probe);
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "disable enable update late disable destroy ");
    EXPECT_FALSE(probe);
    EXPECT_FALSE(root);
}

// Bar stretches across the root, so its width is 400 - 20 - 40 = 340. Its right edge lies at 200 -
// 40 = 160 and its middle at 100 - 10 - 25 = 65; doubled by the scale, that puts Icon at (320,
// 130). At width 600 the edge moves to 260, which gives 520.
TEST_F(SceneTree, RectanglesFollowTheirAnchorsAndTheWorldPlaceSurvivesANewParent) {
    const auto root = Instantiate(R"({"size": [400, 200], "scale": 2, "children": [
        {"name": "Bar", "anchor": "top-edge", "size": [0, 50], "position": [0, -10], "margin": [20, 0, 40, 0],
         "children": [{"name": "Icon", "anchor": "right", "size": [30, 30]}]}]})");
    const auto icon = root->Find("Icon");
    EXPECT_EQ(root->Find("Bar")->Size(), Vector2(340, 50));
    EXPECT_EQ(icon->Position(), Vector3(320, 130, 0));

    root->SetSize({600, 200});
    EXPECT_EQ(icon->Position(), Vector3(520, 130, 0));

    // Keeping the world place also keeps the doubled size: 60 wide and 60 high, pivoted on the
    // right edge, so the lower left corner is (520 - 60, 130 - 30).
    icon->SetParent(nullptr, true);
    EXPECT_EQ(icon->WorldCorners()[0], Vector3(460, 100, 0));
    EXPECT_THROW(root->SetParent(root->Find("Bar")), std::invalid_argument);
}

// Several angle triples describe one rotation, so this asks for the same triple back, not merely
// an equal rotation.
TEST_F(SceneTree, EulerAnglesComeBackFromARotation) {
    const Vector3 angles(20, -130, 75);
    EXPECT_LT(glm::distance(EulerFromRotation(RotationFromEuler(angles)), angles), 0.01f);
}

TEST_F(SceneTree, TemplatesFoldIncludesStylesAndOverrides) {
    WriteContent(
        "Styles/Probe.json",
        R"({"tokens": {"probe-red": "#FF0000"}, "styles": {"probe": {"HookProbe": {"Tint": "$probe-red@0"}}}})");
    WriteContent("Templates/Card.json", R"({"params": {"label": "none"}, "children": [
        {"name": "Body", "children": [{"name": "Title", "HookProbe": {"Label": "$label"}}]}]})");

    // The two Body nodes merge by name, so Title from the card and Note from here become siblings.
    // "Hello" replaces the default "none", and the style reaches Title without wiping its Label.
    // The "@0" behind the token sets alpha to 0 and leaves the red.
    const auto root = Instantiate(R"({"include": "Card", "with": {"label": "Hello"},
        "overrides": {"Title": {"style": "probe"}},
        "children": [{"name": "Body", "children": [{"name": "Note", "HookProbe": {"Other": "Title"}}]}]})");

    const auto title = root->Find("Body/Title")->GetComponent<HookProbe>();
    EXPECT_EQ(title->Label, "Hello");
    EXPECT_EQ(title->Tint, (Color{1, 0, 0, 0}));
    EXPECT_EQ(root->Find("Body/Note")->GetComponent<HookProbe>()->Other, title);
}

// Row points inward to Cell, and Cell points outward to List. In the clone the first reference
// must move to the cloned Cell, while the second still names the original List.
TEST_F(SceneTree, ACopyRefersToItsOwnNodesAndToTheSameOutsideOnes) {
    const auto root = Instantiate(R"({"name": "List", "HookProbe": {}, "children": [
        {"name": "Row", "HookProbe": {"Other": "Cell", "Label": "row"},
         "children": [{"name": "Cell", "HookProbe": {"Other": "List"}}]}]})");

    const auto copy = root->Find("Row")->Clone(root)->GetComponent<HookProbe>();

    EXPECT_EQ(copy->Label, "row");
    EXPECT_EQ(copy->Other->Node()->Parent(), copy->Node());
    EXPECT_EQ(copy->Other->Other, root->GetComponent<HookProbe>());
}

TEST_F(SceneTree, AFaultyTemplateIsNamedAndLeavesNothingBehind) {
    WriteContent("Templates/Loop.json", R"({"include": "Loop"})");
    // Counted before the failing cases, so that a half-built tree left among the roots would show
    // up afterwards.
    const size_t roots = Scene::Current().Roots().size();
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "A", "Nope": {}}]})",
         "Template Test, node Test/A, Nope: there is no such component"},
        {R"({"HookProbe": {"Lable": ""}})", "HookProbe: Lable: HookProbe has no such field"},
        {R"({"HookProbe": {"Other": "Gone"}})", "there is no node 'Gone'"},
        {R"({"sise": [1, 2]})", "a node has no key 'sise'"},
        {R"({"include": "Missing"})", "There is no template Missing"},
        {R"({"include": "Loop"})", "go round in a circle"},
    };
    for (const auto& [json, message] : cases)
        EXPECT_THAT([&] { Instantiate(json); }, testing::ThrowsMessage<TemplateError>(HasSubstr(message)));
    EXPECT_EQ(Scene::Current().Roots().size(), roots);

    // Check returns the faults as a list instead of throwing at the first, so both appear.
    const auto twoFaults = New<Template>("Two", Json::Parse(R"({"Nope": {}, "HookProbe": {"Tint": "red"}})"));
    EXPECT_THAT(twoFaults->Check(), ElementsAre(HasSubstr("Nope"), HasSubstr("is not a colour")));
}

} // namespace
} // namespace Engine
