// Taps on an adventure level: the ground walks the character, objects go to their processors, and the character says
// when it cannot get there.
#include <gmock/gmock.h>

#include "adventures/character/small_level.h"
#include "adventures/input/adventure_inputs_processor.h"
#include "adventures/input/character_input_processor.h"
#include "adventures/input/highlight_system.h"
#include "adventures/input/input_effects_processor.h"
#include "adventures/interactions/interactable.h"
#include "engine/ui/graphics/text.h"
#include "heroes/speech/speaker.h"
#include "rooms/world_ui/bubbles.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "support/services_test.h"
#include "ui/hud/hud.h"
#include "view/effects/material_effectors.h"
#include "view/interaction/user_interaction_effect.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the fakes were told, in order.
using Journal = std::vector<std::string>;

/// A tappable object of the test; it notes its direct use.
class Tappable final : public Component, public IInteractable {
public:
    Ref<Engine::SceneObject> SceneObject() const override { return Node(); }
    bool RequiresProximity() const override { return NeedsApproach; }
    bool IsInteractable() const override { return Usable; }
    void SetIsInteractable(bool usable) override { Usable = usable; }
    // None of the fakes calls this, so the count rises only when the input itself uses the object
    // directly, without a processor.
    void Interact() override { ++Interactions; }
    void OnClick() override {}

    bool NeedsApproach = true;
    bool Usable = true;
    int Interactions = 0;
};
DESCRIBE(Tappable, Component) {
    FIELD(NeedsApproach);
    FIELD(Usable);
}

/// Counts its plays.
class TapPuff final : public UserInteractionEffect {
public:
    void Play() override { ++Plays; }
    int Plays = 0;
};
DESCRIBE(TapPuff, UserInteractionEffect) {}

/// An object processor that takes objects whose name starts with its own, and may have something to withdraw.
class FakeObjects final : public IInteractableObjectsProcessor {
public:
    // The name serves twice: as the prefix that decides which objects are taken and as the label
    // of this fake's journal entries.
    FakeObjects(std::string name, std::shared_ptr<Journal> journal)
        : _name(std::move(name)), _journal(std::move(journal)) {}

    void Cancel() override { _journal->push_back(_name + " cancel"); }
    // "Stone" takes the object "Stone" and "Bridge" takes "Bridge", while "Bush" matches neither
    // and is left for nobody. A refusal leaves no entry, so the journal cannot show that a
    // processor was asked and declined.
    bool TryProcess(const Ref<IInteractable>& interactable) override {
        const bool takes = interactable->SceneObject()->Name().starts_with(_name);
        if (takes)
            _journal->push_back(_name + " takes " + interactable->SceneObject()->Name());
        return takes;
    }
    // An offer can be withdrawn once: the exchange answers true and clears the flag, and later
    // calls answer false until a test sets it again. The call is noted in both cases.
    bool TryRevoke() override {
        _journal->push_back(_name + " revoke");
        return std::exchange(HasOffer, false);
    }

    bool HasOffer = false;

private:
    std::string _name;
    std::shared_ptr<Journal> _journal;
};

/// Stands for the dynamite tool: it takes the events it is told to, marking them used.
class FakeTool final : public IAdventureInputProcessor {
public:
    explicit FakeTool(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
    void OnDrag(const Ref<PointerEventData>& event) override { Note("drag", event); }
    void OnEndDrag(const Ref<PointerEventData>& event) override { Note("end drag", event); }
    void OnBeginDrag(const Ref<PointerEventData>& event) override { Note("begin drag", event); }
    void OnPointerClick(const Ref<PointerEventData>& event) override { Note("click", event); }
    void Cancel() override { _journal->push_back("tool cancel"); }

    bool TakesEvents = false;

private:
    // The flag is written on every call, also to false, so an event passed in a second time loses
    // an earlier mark when TakesEvents is off.
    void Note(const std::string& what, const Ref<PointerEventData>& event) {
        _journal->push_back("tool " + what);
        event->Used = TakesEvents;
    }
    std::shared_ptr<Journal> _journal;
};

/// The small level with the input of a level over it, and a bridge, a stone and a far bush: the bridge and the stone
/// lie on the lock within reach, the bush far beyond it.
class AdventureInputTest : public SmallLevel<ServicesTest> {
protected:
    AdventureInputTest() {
        HUD::Initialize();
        Character()->AddComponent<Speaker>();
        // A child container keeps these bindings apart from the root's, and the destructor can
        // dispose of them as one.
        _scope = RootContainer().CreateChild();
        _scope->BindInstance(Controller());
        _scope->Bind<CharacterInputProcessor>();
        _scope->Bind<InputEffectsProcessor>();
        _obstacles = New<FakeObjects>("Stone", _journal);
        _questObjects = New<FakeObjects>("Bridge", _journal);
        _tool = New<FakeTool>(_journal);
        // The order matters: the processors are asked in this order, so the journals below name
        // "Stone" before "Bridge" when both are told something.
        Input()->Construct({_obstacles, _questObjects});
        _inputs = _level->AddComponent<AdventureInputsProcessor>();
        // Events reach the tool first. An event it marks used gets no further, neither to the
        // object processors nor to the tap effects.
        _inputs->Construct(_tool, Input(), _scope->Resolve<InputEffectsProcessor>());
        // The character starts at x = 9, so a smaller x is further away: the bridge and the stone
        // are about four units off, the bush eight.
        for (const auto& [name, x] : {std::pair("Bridge", 5.2f), std::pair("Stone", 5.1f), std::pair("Bush", 1.f)}) {
            const Ref<SceneObject> object = SceneObject::Create(name, _level);
            object->SetPosition({x, 0, 0});
            object->AddComponent<Tappable>();
            object->AddComponent<TapPuff>();
        }
    }
    ~AdventureInputTest() override {
        // The bubbles are kept in a static list that Lines() reads, so one left here would show up
        // in the next test.
        SpeechBubble::DestroyAll();
        _scope->Dispose();
    }

    // Resolved anew on each call. The tests set Filter, LockCancel and the processors through it
    // and count on the scope handing out the same instance each time.
    Ref<CharacterInputProcessor> Input() const { return _scope->Resolve<CharacterInputProcessor>(); }
    Ref<Tappable> Object(const std::string& name) const { return _level->Find(name)->GetComponent<Tappable>(); }

    /// A tap on the object, or the ground, at the point, as the level's root hears it.
    Ref<PointerEventData> Tap(Vector3 point, const Ref<SceneObject>& on = nullptr) {
        const auto event = New<PointerEventData>();
        // Without an object the tap lands on the ground node, as an event needs some node under
        // the pointer to be heard.
        event->PressRaycast.Node = on ? on : _level->Find("Ground");
        event->PressRaycast.WorldPosition = point;
        // Press and release share one hit, which makes this a tap in place and not the end of a
        // drag.
        event->CurrentRaycast = event->PressRaycast;
        _inputs->OnPointerClick(event);
        RunFrames(1);
        return event;
    }
    void TapObject(const std::string& name) {
        const Ref<SceneObject> object = _level->Find(name);
        Tap(object->Position(), object);
    }
    void WalkOut() { RunSeconds(4); }

    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const Ref<SpeechBubble>& bubble : SpeechBubble::SpawnedBubbles())
            lines.push_back(bubble->MessageText->GetText());
        return lines;
    }
    // The expected line goes through the same localization as the game's, so a change of wording
    // does not break the tests.
    static std::string CannotGetThere() {
        return Resolve<ILocalizationService>()->Localize(CharacterInputProcessor::NotReachablPointSpeechKey);
    }
    // Reading empties the journal, so each check sees what came since the last one. A bare call
    // drops entries that a test does not care about. The vector itself stays in place, and the
    // fakes go on writing to it.
    std::vector<std::string> Told() { return std::exchange(*_journal, {}); }

    std::shared_ptr<Journal> _journal = std::make_shared<Journal>();
    Ref<Container> _scope;
    Ref<FakeObjects> _obstacles, _questObjects;
    Ref<FakeTool> _tool;
    Ref<AdventureInputsProcessor> _inputs;
};

TEST_F(AdventureInputTest, AGroundTapWalksTheCharacterThereAndOneBeyondALockMakesItSayItCannot) {
    // The text has to differ from its key, or the comparisons with the bubbles could pass on an
    // untranslated key.
    EXPECT_NE(CannotGetThere(), CharacterInputProcessor::NotReachablPointSpeechKey);
    Tap({11, 0, 0.3f});
    WalkOut();
    EXPECT_NEAR(glm::distance(Character()->Position(), Vector3(11, 0, 0.3f)), 0, 0.15f);
    EXPECT_THAT(Lines(), IsEmpty());
    // A ground tap asks every processor to withdraw what it offers. Both answer false here, and so
    // the walk goes ahead.
    EXPECT_THAT(Told(), ElementsAre("tool click", "Stone revoke", "Bridge revoke"));

    Tap({2, 0, 0});
    EXPECT_THAT(Lines(), ElementsAre(CannotGetThere()));
    EXPECT_NEAR(Character()->Position().x, 11, 0.1f) << "it does not move";
    RunSeconds(1.1);
    EXPECT_THAT(Lines(), IsEmpty()) << "it says so for a second";
}

TEST_F(AdventureInputTest, AGroundTapWhileSomethingIsOfferedOnlyWithdrawsIt) {
    // The true answer from TryRevoke uses up the tap, so the character stays at its start, x = 9.
    // The flag is cleared by then, and the second tap is treated as an ordinary ground tap.
    _questObjects->HasOffer = true;
    Tap({11, 0, 0});
    WalkOut();
    EXPECT_NEAR(Character()->Position().x, 9, 0.01f);
    Tap({2, 0, 0});
    EXPECT_THAT(Lines(), ElementsAre(CannotGetThere())) << "with nothing left to withdraw, it speaks";
}

TEST_F(AdventureInputTest, ObjectsGoToTheFirstProcessorThatTakesThemAndBeforeAnyHasTheyAreUsedDirectly) {
    TapObject("Bush");
    EXPECT_EQ(Object("Bush")->Interactions, 0) << "far beyond the lock";
    EXPECT_THAT(Lines(), ElementsAre(CannotGetThere()));
    Told();

    // Waits out the bubble of the first tap, which would otherwise still be counted by the IsEmpty
    // check below.
    RunSeconds(1.1);
    Object("Bush")->NeedsApproach = false;
    TapObject("Bush");
    EXPECT_EQ(Object("Bush")->Interactions, 1) << "one that needs no approach is used at once, none having taken any";
    EXPECT_THAT(Lines(), IsEmpty()) << "and nothing is said";
    Told();

    // No processor has taken an object yet, so the stone's tap cancels nobody. The bridge's tap
    // then cancels "Stone", after "Bridge" has taken its object and not before. Object taps ask
    // for no withdrawal.
    TapObject("Stone");
    TapObject("Bridge");
    EXPECT_THAT(Told(),
                ElementsAre("tool click", "Stone takes Stone", "tool click", "Bridge takes Bridge", "Stone cancel"))
        << "the processor that takes an object cancels the one that took the last";
    // The bush still needs no approach, so the sole difference from the tap that used it is that a
    // processor has taken something since.
    TapObject("Bush");
    EXPECT_EQ(Object("Bush")->Interactions, 1) << "once one has taken an object, an object nobody takes does nothing";

    Told();
    // "ridge" is found inside "Bridge" but not in "Stone". The tool comes before the filter and
    // hears both taps.
    Input()->Filter = Pattern("ridge");
    TapObject("Stone");
    EXPECT_THAT(Told(), ElementsAre("tool click")) << "a tutorial's filter lets through only the objects it names";
    // "Bridge" was also the last to take an object, so no cancel follows its entry.
    TapObject("Bridge");
    EXPECT_THAT(Told(), ElementsAre("tool click", "Bridge takes Bridge"))
        << "as a tutorial's patterns do elsewhere, it matches anywhere in the name";
    Input()->Filter.reset();

    // The stone lies at 5.1, yet the character is expected to rest near 5.4: the lock keeps it
    // from the exact point, and it goes as close as it can.
    Object("Stone")->Usable = false;
    TapObject("Stone");
    WalkOut();
    EXPECT_NEAR(Character()->Position().x, 5.4f, 0.15f) << "an object that cannot be used is tapped ground";
}

TEST_F(AdventureInputTest, EventsStopAtTheProcessorThatUsesThemAndAClickEndingADragIsNoTap) {
    const Ref<TapPuff> puff = _level->Find("Stone")->GetComponent<TapPuff>();
    TapObject("Stone");
    EXPECT_EQ(puff->Plays, 1);
    Told();

    // From here the tool marks each event used, so the second tap on the stone plays no effect and
    // reaches no object processor.
    _tool->TakesEvents = true;
    TapObject("Stone");
    EXPECT_EQ(puff->Plays, 1);
    EXPECT_THAT(Told(), ElementsAre("tool click"));

    const auto drag = New<PointerEventData>();
    _inputs->OnDrag(drag);
    EXPECT_THAT(Told(), IsEmpty()) << "a drag over nothing is ignored";
    // The same event now has a node under the pointer, which is all that sets it apart from the
    // ignored one above.
    drag->CurrentRaycast.Node = _level->Find("Ground");
    _inputs->OnBeginDrag(drag);
    _inputs->OnDrag(drag);
    _inputs->OnEndDrag(drag);
    // A release after a drag also arrives as a click. The flag tells the two apart, and the
    // journal below holds no "tool click".
    drag->Dragging = true;
    _inputs->OnPointerClick(drag);
    EXPECT_THAT(Told(), ElementsAre("tool begin drag", "tool drag", "tool end drag"));
}

TEST_F(AdventureInputTest, CancellingStopsTheCharacterAndTheProcessorsUnlessATutorialLocksIt) {
    Tap({11, 0, 0});
    // Five frames let the character set off but leave it short of its goal, so that the cancel has
    // a walk to stop.
    RunFrames(5);
    Told();
    _inputs->CancelInteraction();
    // Both processors are cancelled although neither has taken an object, after the tool and in
    // the order they were given.
    EXPECT_THAT(Told(), ElementsAre("tool cancel", "Stone cancel", "Bridge cancel"));
    const float stoppedAt = Character()->Position().x;
    WalkOut();
    // The comparison is exact: after a cancel the character must not drift on, not even by a
    // little.
    EXPECT_EQ(Character()->Position().x, stoppedAt);

    // With the lock on, the waiting offer neither is withdrawn nor uses up the tap, so the
    // character walks to 11, and the cancel on the way does not stop it.
    Input()->LockCancel = true;
    _questObjects->HasOffer = true;
    Tap({11, 0, 0});
    RunFrames(5);
    _inputs->CancelInteraction();
    EXPECT_THAT(Told(), ElementsAre("tool click", "tool cancel")) << "no revoking and no cancelling but the tool's";
    WalkOut();
    EXPECT_NEAR(Character()->Position().x, 11, 0.1f);
}

TEST_F(AdventureInputTest, ATargetStaysHighlightedWhileAnyOwnerHoldsIt) {
    const auto highlights = New<HighlightSystem>();
    const Ref<SceneObject> stone = _level->Find("Stone");
    // The tools serve here as two distinct owners and nothing more; a highlight is held in the
    // name of an object.
    const Ref<Engine::Object> first = New<FakeTool>(_journal), second = New<FakeTool>(_journal);
    highlights->EnableHightlight(stone, first, 0.6f);
    highlights->EnableHightlight(stone, second, 0.9f);
    // The test objects carry no such effector of their own, so finding one shows that the
    // highlight added it. The assertion after it stops the test before a null one is used.
    const Ref<MaterialBrightnessEffector> effector = stone->GetComponent<MaterialBrightnessEffector>();
    ASSERT_TRUE(effector);
    EXPECT_TRUE(effector->Enabled());
    highlights->DisableHightlight(stone, first);
    EXPECT_TRUE(effector->Enabled());
    // Lets go of whatever this owner holds, without naming a target. It was the stone's last
    // owner, so the highlight goes off.
    highlights->ResetHighlights(second);
    EXPECT_FALSE(effector->Enabled());
    EXPECT_FALSE(highlights->IsHighlighted(stone));
    highlights->DisableHightlight(stone, second);
    EXPECT_FALSE(effector->Enabled()) << "letting go twice changes nothing";
}

} // namespace
} // namespace TansyBrook
