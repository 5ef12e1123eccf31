/*
 * Binds pairs, small integers and node references to a node's position, size and scale. The model
 * extends the sampler model with the property types this needs, and the fixture fixes the screen
 * size because one of the conversions depends on it.
 */
#include "engine/host/screen.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_component.h"
#include "runtime/types/describe.h"
#include "support/bound_node_test.h"

namespace TansyBrook {
namespace {

struct PlacementModel : SamplerModel {
    Ref<Property<Vector2>> Pair = New<Property<Vector2>>();
    Ref<Property<int8_t>> Side = New<Property<int8_t>>();
    // A weak reference, so the property does not keep the node alive and must cope with its
    // destruction.
    Ref<Property<Weak<SceneObject>>> Other = New<Property<Weak<SceneObject>>>();
};
DESCRIBE(PlacementModel, SamplerModel) {
    PROPERTY(Pair);
    PROPERTY(Side);
    PROPERTY(Other);
}

class PlacementBindingsTest : public BoundNodeTest {
protected:
    PlacementBindingsTest() {
        // Members are initialised before the constructor's body, so Placement exists here. The
        // swap has to come before Show binds the model.
        Model = Placement;
        Screen::SetSize({480, 960});
    }

    Ref<PlacementModel> Placement = New<PlacementModel>();
};

TEST_F(PlacementBindingsTest, APairIsReadInTheUnitsOfItsBinding) {
    Placement->Pair->SetValue({400, -40});
    // The same pair gives a quarter of itself, then 1080 / 480 = 2.25 times itself. The last
    // binding clamps each part to 0..1 between Min and Max, so 400 gives 3 and -40 gives 2.
    for (const auto& [binding, position] :
         {std::pair{R"("OffsetBinding": {"Path": "Pair"})", Vector2(100, -10)},
          {R"("AnchoredUnscaledPositionBinding": {"Path": "Pair"})", {900, -90}},
          {R"("RelativePositionBinding": {"Path": "Pair", "Min": [1, 2], "Max": [3, 4]})", {3, 2}}}) {
        Show(binding);
        RunFrames();
        EXPECT_NEAR(glm::distance(Node->AnchoredPosition(), position), 0, 0.01) << binding;
    }

    Show(R"("Image": {}, "LayoutElement": {}, "PreferedSizeBinding": {"Path": "Pair", "BasedOn1080P": false})");
    EXPECT_EQ(Get<Image>()->Type(), ImageType::Sliced);
    // Sides that differ by half a unit count as equal, so the image turns from sliced to simple,
    // while the layout keeps the exact 100.9.
    Placement->Pair->SetValue({100.4f, 100.9f});
    EXPECT_EQ(Get<Image>()->Type(), ImageType::Simple);
    EXPECT_EQ(Get<LayoutElement>()->PreferredHeight(), 100.9f);
}

TEST_F(PlacementBindingsTest, AStateScalesOnChangesWhateverTheWidthOfItsNumber) {
    // The final brace closes the binding's own object, so the callers add just the one for the
    // child.
    const std::string states = R"("States": [{"Key": 0, "Scale": [3, 3, 3]}, {"Key": -1, "Scale": [2, 2, 2]}]})";
    Show(R"("children": [{"SByteStateScaleBinding": {"Path": "Side", )" + states +
         R"(}, {"SByteStateScaleBinding": {"Path": "Number", )" + states + "}]");
    // The first 0 changes nothing, so the scale remains 1 although state 0 has an entry. State 1
    // has none and keeps the 2 from before, and the return to 0 is a real change and gives 3.
    for (const auto& [state, scale] : {std::pair{0, 1}, {-1, 2}, {1, 2}, {0, 3}}) {
        Placement->Side->SetValue(static_cast<int8_t>(state));
        Model->Number->SetValue(state);
        for (const Ref<SceneObject>& child : Node->Children())
            EXPECT_EQ(child->LocalScale().x, scale) << state;
    }
}

TEST_F(PlacementBindingsTest, AScaleClosesInOnThatOfAnotherNodeAndOutlivesIt) {
    Show(R"("LossyScaleUpdateBinding": {"Path": "Other", "Speed": 0.1})");
    // Under the same parent the local scale of 3 is also the one to reach, whatever the parent's
    // own scale.
    const auto other = Instantiate("{}", Node->Parent());
    other->SetLocalScale(Vector3(3));
    Placement->Other->SetValue(other);
    RunSeconds(0.3);
    EXPECT_NEAR(Node->LocalScale().x, 1.87, 0.05);
    RunSeconds(1);
    // The reference is empty from here on, and the frames that follow must leave the scale at 3.
    other->DestroyNow();
    RunFrames(2);
    EXPECT_FLOAT_EQ(Node->LocalScale().x, 3);
}

} // namespace
} // namespace TansyBrook
