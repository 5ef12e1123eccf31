/*
 * Checks how elements, known by a text id, are matched, handed to groups and taken back by the
 * element manager. A group has a pattern and handlers for elements that join and leave; the tests
 * record those calls in a log and compare it after each step. Locks are counted, so several groups
 * and a scope can hold the same element at once. The later tests repeat this with real buttons,
 * panels and colliders built from JSON, which register once frames have run.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "binding/context.h"
#include "binding/scene/data_context.h"
#include "drive/pointer.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "support/windows_test.h"
#include "ui/elements/element_groups.h"
#include "ui/elements/element_manager.h"
#include "ui/elements/scene_elements.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An element whose id can change while it is registered, and which counts its locks.
class Named final : public IElement, public CountedLockable {
public:
    explicit Named(std::string id) : Name(std::move(id)) {}
    std::string Id() const override { return Name; }

    // Id() reads this on each call, so a test can rename an element that is already registered.
    std::string Name;

private:
    // The tests read the lock state through IsLocked(), so there is nothing to do when it changes.
    void OnLockChanged(bool) override {}
};

using ElementGroups = GameTest;

TEST_F(ElementGroups, APatternAcceptsTheIdsThatHaveAMatchWhetherOrNotItStartsPlainly) {
    struct Case {
        const char* Pattern;
        const char* Id;
        bool Passes;
    };
    // A pattern is searched for inside the id, so "Play" finds "Quests/Play", and only ^ and $ tie
    // it to the ends. In "^Ab*c" the b may occur zero times, so "Ac" passes although it lacks the
    // text "Ab"; ? and {0,2} act alike. The é takes two bytes in UTF-8, and the star has to cover
    // both for "Ax" to pass. In "^A|Segment" the ^ belongs to the first choice alone.
    for (const auto& [pattern, id, passes] : std::initializer_list<Case>{
             {"^Quests/", "Quests/Play", true},
             {"^Quests/", "Segment/12", false},
             {"Play", "Quests/Play", true},
             {"^MainScreen/PlayButton$", "MainScreen/PlayButton", true},
             {"^MainScreen/PlayButton$", "MainScreen/PlayButton/Icon", false},
             {"^Ab*c", "Ac", true},
             {"^Ab?", "A", true},
             {"^Ab{0,2}c", "Ac", true},
             {"^Aé*x", "Ax", true},
             {"^A|Segment", "Segment/3", true},
             {"^Seg.ent", "Segment/3", true},
             {"^(?!Quests/).*$", "Segment/3", true},
             {"^(?!Quests/).*$", "Quests/Play", false},
         }) {
        EXPECT_EQ(New<ElementGroup>(pattern)->IsPass(*New<Named>(id)), passes) << pattern << " on " << id;
    }
}

/// What a button's command reaches.
struct Doorbell : Context {
    void Ring() { ++Rings; }

    int Rings = 0;
};
// The JSON of a button names its command as text, "Ring", so the method has to be described under
// that name.
DESCRIBE(Doorbell, Context) {
    COMMAND(Ring);
}

// Gives each test a log, and one scene object that owns the handlers it makes.
class ElementRegistry : public WindowsTest {
protected:
    // The owner of the handlers goes first, while what the base fixture set up is still there.
    void TearDown() override {
        _owner->DestroyNow();
        WindowsTest::TearDown();
    }

    static Ref<ElementManager> Elements() { return Resolve<ElementManager>(); }
    ElementGroup::Handler Handler(std::function<void(Ref<IElement>)> handler) const {
        return {_owner, std::move(handler)};
    }

    /// A group that writes down what it is handed, as "+id" and "-id" under its name.
    Ref<ElementGroup> Recording(const std::string& name, const std::string& pattern) {
        // The id is read when a handler runs, not when the group is made, so a renamed element is
        // logged under its new name as it leaves.
        return New<ElementGroup>(
            pattern, Handler([this, name](const Ref<IElement>& element) { Log.push_back(name + "+" + element->Id()); }),
            Handler([this, name](const Ref<IElement>& element) { Log.push_back(name + "-" + element->Id()); }));
    }
    // Empties the log as it returns it, so each expectation sees only what happened since the one
    // before.
    std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }

    std::vector<std::string> Log;

private:
    Ref<SceneObject> _owner = SceneObject::Create("Owner");
};

// Whichever comes first, a group is handed each element it accepts once, in the order of groups and of registration,
// and hands back exactly what it took: also an element whose id changed meanwhile, so that no lock is left behind.
TEST_F(ElementRegistry, GroupsReachElementsWhicheverComesFirstAndHandBackWhatTheyTook) {
    const Ref<ElementGroup> early = Recording("early", "^Quests/");
    Elements()->RegisterGroup(early);
    const Ref<Named> play = New<Named>("Quests/Play");
    const Ref<Named> shop = New<Named>("Shop/Quests/Offer");
    Elements()->RegisterElement(play);
    Elements()->RegisterElement(shop);
    const Ref<ElementGroup> late = Recording("late", "Quests/");
    Elements()->RegisterGroup(late);
    // "Shop/Quests/Offer" is missing under early, whose ^ wants the id to begin with "Quests/".
    // The late group takes both elements during its own registration, in the order they were
    // registered.
    EXPECT_THAT(TakeLog(), ElementsAre("early+Quests/Play", "late+Quests/Play", "late+Shop/Quests/Offer"));

    // "Renamed" matches neither pattern. Both groups must still hand the element back, so leaving
    // has to go by what a group took and not by a fresh match.
    play->Name = "Renamed";
    Elements()->UnregisterElement(play);
    EXPECT_THAT(TakeLog(), ElementsAre("early-Renamed", "late-Renamed"));
    Elements()->UnregisterElement(play);
    EXPECT_THAT(TakeLog(), IsEmpty()) << "an element that is not registered is handed back by nobody";

    // A group that a callback registers is handed the element once, by its own registration.
    const Ref<ElementGroup> chained = Recording("chained", "Offer");
    // The starter's handler runs for both offers, and this flag keeps it from registering the
    // chained group a second time.
    bool isChained = false;
    const Ref<ElementGroup> starter = New<ElementGroup>("Offer", Handler([&](const Ref<IElement>&) {
                                                            if (!std::exchange(isChained, true))
                                                                Elements()->RegisterGroup(chained);
                                                        }));
    // Hands Shop/Quests/Offer to the starter, whose handler registers the chained group while this
    // call is still running.
    Elements()->RegisterGroup(starter);
    EXPECT_THAT(TakeLog(), ElementsAre("chained+Shop/Quests/Offer"));
    const Ref<Named> second = New<Named>("Offer/2");
    Elements()->RegisterElement(second);
    EXPECT_THAT(TakeLog(), ElementsAre("chained+Offer/2"));

    // Early holds nothing any more, since its one element has left. Late still has the shop offer,
    // the starter was given no handler for leaving, and chained returns its two elements in the
    // order it took them.
    for (const Ref<ElementGroup>& group : {early, late, starter, chained})
        Elements()->UnregisterGroup(group);
    EXPECT_THAT(TakeLog(), ElementsAre("late-Shop/Quests/Offer", "chained-Shop/Quests/Offer", "chained-Offer/2"));
    Elements()->UnregisterElement(shop);
    Elements()->UnregisterElement(second);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// Follows the locks on play: one from the group, two with the scope, one after the group has gone,
// none after Dispose().
TEST_F(ElementRegistry, LocksFromSeveralGroupsNestAndAScopeLocksWhatComesWhileItLives) {
    const Ref<Named> play = New<Named>("Quests/Play");
    Elements()->RegisterElement(play);
    const Ref<ElementGroup> lock = New<ElementGroup>(
        "Play", Handler([](const Ref<IElement>& element) { element.As<ILockable>()->SetLocked(true); }),
        Handler([](const Ref<IElement>& element) { element.As<ILockable>()->SetLocked(false); }));
    Elements()->RegisterGroup(lock);
    {
        DisableAllElementsScope scope(Elements());
        const Ref<Named> late = New<Named>("Late");
        Elements()->RegisterElement(late);
        // "Late" does not match "Play", so this lock can come only from the scope, which was open
        // before the element was registered.
        EXPECT_TRUE(late->IsLocked());
        Elements()->UnregisterGroup(lock);
        EXPECT_TRUE(play->IsLocked()) << "the scope still holds it";
        // Releases early; the destructor still runs at the closing brace and must then leave the
        // counts alone.
        scope.Dispose();
        EXPECT_FALSE(play->IsLocked());
        EXPECT_FALSE(late->IsLocked());
        Elements()->UnregisterElement(late);
    }
    EXPECT_FALSE(play->IsLocked()) << "a disposed scope releases nothing twice";
    Elements()->UnregisterElement(play);
}

TEST_F(ElementRegistry, FindingIsByTheWholeIdAndStoredGroupsRefuseTakenAndUnknownIds) {
    const Ref<Named> play = New<Named>("Quests/Play");
    Elements()->RegisterElement(play);
    EXPECT_EQ(Elements()->FindElement("Quests/Play"), Ref<IElement>(play));
    EXPECT_EQ(Elements()->FindElement("Play"), nullptr);
    // Neither group here is registered: the question is answered from the elements alone. "^Play"
    // finds nothing because the id starts with "Quests/".
    EXPECT_TRUE(Elements()->HasGroupElements(*New<ElementGroup>("Play")));
    EXPECT_FALSE(Elements()->HasGroupElements(*New<ElementGroup>("^Play")));

    GroupStorage::ActivateGroup("stored", Recording("first", "Play"));
    // The key is taken, so the call throws before the second group is handed anything; the log
    // below has only the first group's entry.
    EXPECT_THROW(GroupStorage::ActivateGroup("stored", Recording("second", "Play")), std::invalid_argument);
    EXPECT_THAT(TakeLog(), ElementsAre("first+Quests/Play")) << "a refused group is not registered";
    // Also unregisters the group, which is why its element is handed back. The key is then
    // unknown, and destroying it again throws.
    GroupStorage::DestroyGroup("stored");
    EXPECT_THAT(TakeLog(), ElementsAre("first-Quests/Play"));
    EXPECT_THROW(GroupStorage::DestroyGroup("stored"), std::invalid_argument);
    Elements()->UnregisterElement(play);
}

TEST_F(ElementRegistry, ALockedButtonIgnoresTapsAndClicksUntilItsLastLockGoes) {
    const Ref<SceneObject> door = Instantiate(R"({"anchor": "fill", "ItemDataContext": {}, "children": [
        {"name": "Bell", "size": [300, 120], "Image": {}, "OnClickBinding": {"Path": "Ring"},
         "ButtonElement": {"Id": "Door/Bell"}}]})",
                                              Resolve<WindowManager>()->WindowsParent());
    const Ref<Doorbell> bell = New<Doorbell>();
    door->GetComponent<ItemDataContext>()->SetContext(bell);
    RunFrames();
    const Ref<ButtonElement> button = door->Find("Bell")->GetComponent<ButtonElement>();
    button->Click();
    Pointer::Tap(button->Node());
    // One ring from Click() and one from the tap, so both ways reach the bound command.
    EXPECT_EQ(bell->Rings, 2);

    // The button's own lock comes first and is released inside the scope: the count goes 1, 2, 1,
    // and reaches 0 only when the scope closes.
    button->SetLocked(true);
    {
        DisableAllElementsScope scope(Elements());
        button->SetLocked(false);
        button->Click();
        Pointer::Tap(button->Node());
        EXPECT_EQ(bell->Rings, 2) << "the scope's lock still holds it";
    }
    button->Click();
    EXPECT_EQ(bell->Rings, 3);
    door->DestroyNow();
}

// A panel hides what it lists, its children and itself, once; an element that never started registers nothing and
// unregisters nothing.
TEST_F(ElementRegistry, APanelHidesItsPartsAndAnElementThatNeverStartedLeavesNoTrace) {
    const Ref<SceneObject> root = Instantiate(R"({"children": [
        {"name": "Panel", "PanelElement": {"Id": "Panel"}, "children": [{"name": "Child"}]},
        {"name": "Idle", "active": false, "ButtonElement": {"Id": "Idle"}}]})");
    // Lets the active panel start and register. Idle is inactive, so it does not start.
    RunFrames();
    const Ref<PanelElement> panel = root->Find("Panel")->GetComponent<PanelElement>();
    ASSERT_EQ(Elements()->FindElement("Panel"), Ref<IElement>(panel));
    panel->SetVisible(true);
    EXPECT_TRUE(root->Find("Panel/Child")->Active());
    panel->SetVisible(false);
    EXPECT_FALSE(root->Find("Panel/Child")->Active());
    // The panel's own node is switched off too, so showing it again has to work on an inactive
    // node.
    EXPECT_FALSE(panel->Node()->Active());
    panel->SetVisible(true);
    EXPECT_TRUE(panel->Node()->Active());
    EXPECT_TRUE(root->Find("Panel/Child")->Active());

    // A scene object's element switches its collider off while locked; one without a collider locks without harm.
    const Ref<SceneObject> sofa = Instantiate(R"({"children": [
        {"name": "Sofa", "BoxCollider": {}, "ColliderElement": {"Id": "Rooms/Sofa"}},
        {"name": "Bare", "ColliderElement": {"Id": "Rooms/Bare"}}]})");
    RunFrames();
    {
        DisableAllElementsScope scope(Elements());
        EXPECT_FALSE(sofa->Find("Sofa")->GetComponent<BoxCollider>()->Enabled());
    }
    EXPECT_TRUE(sofa->Find("Sofa")->GetComponent<BoxCollider>()->Enabled());
    sofa->DestroyNow();

    EXPECT_EQ(Elements()->FindElement("Idle"), nullptr);
    // The pattern matches the idle button alone, so a stray registration or removal of it would
    // appear in the log, while the panel leaving with the root would not.
    const Ref<ElementGroup> all = Recording("all", "Idle");
    Elements()->RegisterGroup(all);
    root->Find("Idle")->DestroyNow();
    root->DestroyNow();
    Elements()->UnregisterGroup(all);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace
} // namespace TansyBrook
