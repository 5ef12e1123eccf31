/*
 * Binds lists of modules to one boolean, string or remote value and checks their effect on a child
 * node. Show builds the node tree and then sets the shared model as its context, which is when the
 * modules first apply; later writes to the model's properties reach them again. Alpha, activity,
 * position and logged errors are the observed results.
 */
#include "binding/scene/data_context.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "runtime/types/describe.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Paths in the JSON leave out the Property suffix: "IsLit" finds IsLitProperty and "Icon" finds
// IconProperty.
struct LanternModel : Context {
    Ref<Property<bool>> IsLitProperty = New<Property<bool>>(true);
    Ref<Property<std::string>> IconProperty = New<Property<std::string>>();
};
DESCRIBE(LanternModel, Context) {
    PROPERTY(IsLitProperty);
    PROPERTY(IconProperty);
}

class ModularBindingsTest : public GameTest {
protected:
    /// A root with the given components, above a node "Lamp" for modules to work on.
    void Show(const std::string& components) {
        // The components are pasted between two commas, so the fragment must hold at least one
        // component and have no comma at either end.
        Root = Instantiate(R"({"name": "Porch", "ItemDataContext": {}, )" + components + R"(, "children": [
            {"name": "Lamp", "CanvasGroup": {}, "AddressableImage": {},
             "Animation": {"Clips": {"In": "Kit/FadeIn", "Out": "Kit/FadeOut"}}}]})");
        Lamp = Root->Find("Lamp");
        Root->GetComponent<ItemDataContext>()->SetContext(Model);
    }
    void ShowModules(const std::string& modules) {
        Show(R"("ModularBooleanBinding": {"Path": "IsLit", "Modules": [)" + modules + "]}");
    }
    float Alpha() const { return Lamp->GetComponent<CanvasGroup>()->Alpha(); }

    // The model outlives a call of Show, so its values carry over when a test builds a second
    // tree.
    Ref<LanternModel> Model = New<LanternModel>();
    Weak<SceneObject> Root;
    Weak<SceneObject> Lamp;
};

TEST_F(ModularBindingsTest, AFaultyModuleDoesNotStopTheOthers) {
    // Porch has no CanvasGroup, so the first module fails with the single expected error. The
    // other two must still apply: the inverted one turns true into not interactable, and the last,
    // which names no target, moves Porch itself.
    ShowModules(R"({"$Type": "AlphaBindingModule", "Target": "."},
                   {"$Type": "InteractableBindingModule", "Target": "Lamp", "InvertCondition": true},
                   {"$Type": "UIPositionBooleanBindingModule", "TruePosition": [1, 2], "FalsePosition": [3, 4]})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid target in AlphaBindingModule. Owner: Porch")));
    EXPECT_FALSE(Lamp->GetComponent<CanvasGroup>()->Interactable());
    Model->IsLitProperty->SetValue(false);
    EXPECT_EQ(Root->AnchoredPosition(), Vector2(3, 4));
}

TEST_F(ModularBindingsTest, AFadeOutDeactivatesUnlessItIsOvertaken) {
    ShowModules(R"({"$Type": "AlphaBindingModule", "Target": "Lamp", "Animated": true, "DeactivateWhenHidden": true})");
    Model->IsLitProperty->SetValue(false);
    RunSeconds(0.1);
    // The value turns back while the fade out runs. Its deactivation must be dropped, or the lamp
    // would go inactive during the next half second.
    Model->IsLitProperty->SetValue(true);
    RunSeconds(0.5);
    EXPECT_TRUE(Lamp->Active());
    EXPECT_EQ(Alpha(), 1);

    Model->IsLitProperty->SetValue(false);
    RunSeconds(0.5);
    EXPECT_FALSE(Lamp->Active());
    Model->IsLitProperty->SetValue(true);
    EXPECT_TRUE(Lamp->Active());
    // After a completed fade out the lamp is active at once, but its fade in still starts from 0.
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(ModularBindingsTest, FalsePlaysTheClipBackwardsOrAnotherFromItsStart) {
    for (const std::string more : {"", R"(, "UseDifferentClipForFalse": true, "ClipNameWhenFalse": "Out")"}) {
        Model->IsLitProperty->SetValue(true);
        ShowModules(R"({"$Type": "AnimationBooleanBindingModule", "Target": "Lamp", "ClipName": "In")" + more + "}");
        EXPECT_EQ(Alpha(), 0);
        RunSeconds(0.5);
        Model->IsLitProperty->SetValue(false);
        // No frame has run since the change, so this reads the first pose: the end of In when it
        // is played backwards, or the start of Out. Both are opaque.
        EXPECT_EQ(Alpha(), 1) << more;
        RunSeconds(0.5);
        EXPECT_EQ(Alpha(), 0) << more;
    }
}

TEST_F(ModularBindingsTest, ATextNamesThePicture) {
    Show(R"("ModularStringBinding": {"Path": "Icon", "Modules": [
        {"$Type": "AddressableImageBindingModule", "Image": "Lamp", "NativeSize": true}]})");
    // The icon is still empty when the context is set, which logs this error; it has to be taken
    // before the real name is set.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Trying to set empty image string from binding.")));
    Model->IconProperty->SetValue("Icons/Star");
    RunFrames(2);
    EXPECT_TRUE(Lamp->GetComponent<Image>()->OverrideSprite() || Lamp->GetComponent<Image>()->Sprite());
    EXPECT_GT(Lamp->Size().x, 0);
}

TEST_F(ModularBindingsTest, AMissingRemoteValueGivesTheDefault) {
    Show(R"("ModularRemoteBooleanBinding": {"RemoteKey": "LampsOff", "DefaultValue": true, "Modules": [
        {"$Type": "ObjectActivityBindingModule", "Target": "Lamp", "InvertCondition": true}]})");
    RunFrames();
    // The default of true is inverted by the module, so the lamp is switched off.
    EXPECT_FALSE(Lamp->Active());
}

} // namespace
} // namespace TansyBrook
