/*
 * Checks the controller that brings heroes into the scene, takes them out again and passes AI
 * switches, items and skins on to them. UpdateVisibility compares the restrictions in the content
 * with the heroes present; a hero's record in HeroesData carries its place, items and skin over
 * the time it is away. The first group of tests writes small content of its own and restarts the
 * services to have it read, while the second runs on the shipped templates and cutscenes. Frames
 * are run in between where a removed node has to go or an item's template has to load.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/cut_out.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/timeline/playable_director.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/skins/hero_skin.h"
#include "heroes/skins/random_hero_skin.h"
#include "heroes/sockets/hero_sockets.h"
#include "heroes/sockets/installed_items.h"
#include "heroes/view/hero_agent.h"
#include "heroes/view/hero_view.h"
#include "model/heroes/heroes_data.h"
#include "model/quests/quests_data.h"
#include "model/variables/variables_controller.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"
#include "support/model_test.h"

namespace TansyBrook {

/// Stands in for the hero's own doings: it records what it is told and tells the view as the real one does.
class ProbeAgent final : public Component, public IHeroAgent {
public:
    Ref<HeroView> View() const override { return _view; }
    void SetView(const Ref<HeroView>& view) override { _view = view; }
    // Looked up on the hero's own node at each call, so the probe needs no setup beyond its place
    // in the template.
    Ref<Engine::NavMeshAgent> NavAgent() const override { return Node()->GetComponent<Engine::NavMeshAgent>(); }
    Event<bool>& AIActivityChangedEvent() override { return _changed; }
    bool CheckIsBusy() const override { return false; }
    IHeroAgent& TryPlaceOnNavMesh() override { return *this; }
    // Each call is recorded, even one that repeats the last value, so the tests can count the
    // calls as well as read their order. The event is raised after the recording.
    IHeroAgent& SetAIActivity(bool isAIActive) override {
        Switches.push_back(isAIActive);
        _changed.Raise(isAIActive);
        return *this;
    }
    Ref<Object> NavAgentActivityScope(bool) override { return nullptr; }
    void InvokeSignal(const Ref<Engine::BtSignal>&, const Ref<SceneObject>&, std::vector<Engine::BtValue>) override {}

    std::vector<bool> Switches;

private:
    // Weak, so the probe does not keep a view alive after its hero has left the scene.
    Weak<HeroView> _view;
    Event<bool> _changed;
};

// No fields to read: the description lets a template name the component with an empty object.
DESCRIBE(ProbeAgent, Component) {}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two heroes: Tansy, present while a variable is set and busy only while another is, and the cat, always present,
/// never placed by the content. Each has its sockets and a skin applier; only Tansy has doings.
class HeroesControllerTest : public ModelTest {
protected:
    // The order matters: the content is written first, Restart makes the services read it, and
    // only then is the controller created from the new HeroesData.
    HeroesControllerTest() {
        WriteContent("Defs/Heroes.json", R"({"Heroes": [
            {"Id": "Tansy", "Prefab": "Probe/Tansy", "FirstPosition": [1, 0, 2],
             "Restriction": [{"$Type": "VariableBoolRestrictionDef", "VariableId": "TansyHere"}],
             "AIRestriction": [{"$Type": "VariableBoolNotRestrictionDef", "VariableId": "TansyResting"}]},
            {"Id": "Cat", "Prefab": "Probe/Cat"}]})");
        // The cup is listed under both sockets, which lets a test show that the first one wins.
        // The brush and the ball belong to one socket each.
        WriteContent("HeroItems/Probe.json", R"({"Sockets": [
            {"Key": "RightHand", "Items": [{"Key": "Brush", "Prefab": "Heroes/Items/Brush"}, {"Key": "Cup", "Prefab": "Heroes/Items/Cup"}]},
            {"Key": "Middle", "Items": [{"Key": "Ball", "Prefab": "Heroes/Items/Ball"}, {"Key": "Cup", "Prefab": "Heroes/Items/Cup"}]}]})");
        WriteContent("Templates/Probe/Tansy.json", Hero("Tansy", R"(, "ProbeAgent": {})"));
        // The engine's ending is part of this template's name on purpose, so that a test can see
        // it taken off.
        WriteContent("Templates/Probe/Cat.json", Hero("Cat(Clone)", ""));
        // These defaults name the head alone. The skin test relies on the body being left out.
        for (const std::string type : {"Tansy", "Cat"})
            WriteContent(fmt::format("HeroSkins/{}Default.json", type),
                         fmt::format(R"({{"Parts": [{{"Id": "Head", "Sprite": "{0}/{0}_Head"}}]}})", type));
        Restart();
        _parent = Instantiate(R"({"name": "Heroes"})");
        _heroes = RootContainer().Create<HeroesController>(Resolve<HeroesData>(), _parent, &RootContainer());
    }

    // Cuts the type out of the name: "Cat(Clone)" gives "Cat", and a name without a bracket is
    // kept whole, since substr then runs to the end. The extra text is put in right after a
    // component, so it has to begin with a comma or be empty.
    static std::string Hero(const std::string& name, const std::string& extra) {
        const std::string type = name.substr(0, name.find('('));
        return fmt::format(R"({{"name": "{}", "HeroView": {{"Type": "{}"}}, "NavMeshAgent": {{"Enabled": false}},
            "HeroSockets": {{"ItemsData": "HeroItems/Probe", "Sockets": [{{"Id": "RightHand", "Point": "Hand"}},
                {{"Id": "Middle", "Point": "Middle", "AllowMultiple": true}}]}},
            "HeroSkinApplier": {{"Parts": [{{"Id": "Head", "Renderer": "Head"}}, {{"Id": "Body", "Renderer": "Body"}}]}}{},
            "children": [{{"name": "Head", "CutOut": {{}}}}, {{"name": "Body", "CutOut": {{}}}}, {{"name": "Hand"}},
                {{"name": "Middle"}}]}})",
                           name, type, extra);
    }

    static void SetVariable(const std::string& name, bool value) {
        Resolve<VariablesController>()->SetBoolVariable(name, value);
    }
    // Returns a copy, so a record has to be read again after each change.
    static HeroData Record(HeroType type) { return Resolve<HeroesData>()->Get(type); }
    // The hero must be in the scene. After it has been taken out and brought back its node is a
    // new one, and the sockets have to be fetched again.
    Ref<HeroSockets> SocketsOf(HeroType type) const {
        return _heroes->FindHero(type)->Node()->GetComponent<HeroSockets>();
    }
    // One flag for each item, in the socket's order with the newest last. The items' instances
    // must have loaded, so run a frame after adding one by its id.
    static std::vector<bool> Shown(const HeroSocketController& socket) {
        std::vector<bool> shown;
        for (const Ref<InstalledItem>& item : socket.Items())
            shown.push_back(item->Instance()->Active());
        return shown;
    }

    Ref<SceneObject> _parent;
    Ref<HeroesController> _heroes;
};

TEST_F(HeroesControllerTest, AHeroComesAndGoesWithItsRestrictionAndComesBackWhereItStood) {
    _heroes->UpdateVisibility();
    const Ref<HeroView> cat = _heroes->FindHero(HeroType::Cat);
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->Node()->Name(), "Cat") << "the engine's ending is taken off";
    EXPECT_EQ(cat->Node()->Parent().Get(), _parent.Get());
    // The cat's definition gives no first position, so its record still holds the off-stage point.
    EXPECT_EQ(cat->Node()->Position(), HeroesController::HeroSpawnPoint) << "never placed, and no first place given";
    EXPECT_FALSE(cat->Node()->GetComponent<Engine::NavMeshAgent>()->Enabled());
    // The variable has not been set yet, which counts as false for her restriction.
    EXPECT_FALSE(_heroes->FindHero(HeroType::Tansy));

    SetVariable("TansyHere", true);
    _heroes->UpdateVisibility();
    const Ref<HeroView> tansy = _heroes->FindHero(HeroType::Tansy);
    ASSERT_TRUE(tansy);
    EXPECT_EQ(tansy->Node()->Position(), Vector3(1, 0, 2)) << "the content's first place";

    // Moves her away from the content's first place, so that a hero made again or put back would
    // show in the checks below. The second vector is in degrees, as the later reading of 90
    // confirms.
    tansy->SetOrientation({2, 0, -1}, {0, 90, 0});
    _heroes->UpdateVisibility();
    _heroes->UpdateVisibility();
    EXPECT_EQ(_heroes->FindHero(HeroType::Tansy), tansy) << "a hero in the scene is neither made again nor moved";
    EXPECT_EQ(tansy->Node()->Position(), Vector3(2, 0, -1));
    EXPECT_EQ(_heroes->FindHero(HeroType::Cat), cat);

    SetVariable("TansyHere", false);
    _heroes->UpdateVisibility();
    // The node leaves its parent's children by the end of the frame, so the count below has to
    // wait for one.
    RunFrames();
    EXPECT_FALSE(_heroes->FindHero(HeroType::Tansy));
    EXPECT_EQ(_parent->Children().size(), 1u);
    EXPECT_EQ(Record(HeroType::Tansy).Position, Vector3(2, 0, -1)) << "its place was written as it went";

    SetVariable("TansyHere", true);
    _heroes->UpdateVisibility();
    // A new node, placed from the record: the saved place wins over the first position in the
    // content.
    const Ref<SceneObject> back = _heroes->FindHero(HeroType::Tansy)->Node();
    EXPECT_EQ(back->Position(), Vector3(2, 0, -1));
    EXPECT_NEAR(EulerFromRotation(back->Rotation()).y, 90, 1e-3);

    // Moved without the controller knowing. Save has to read the place from the scene, and the
    // hero stays where it is.
    back->SetPosition({3, 0, 0});
    _heroes->Save();
    EXPECT_EQ(Record(HeroType::Tansy).Position, Vector3(3, 0, 0));
    // Takes out the cat as well, though no restriction keeps it away, and writes the places as it
    // does so.
    _heroes->UnspawnAll();
    RunFrames();
    EXPECT_TRUE(_parent->Children().empty());
    EXPECT_FALSE(_heroes->FindHero(HeroType::Cat));
    EXPECT_EQ(Record(HeroType::Cat).Position, HeroesController::HeroSpawnPoint);
}

TEST_F(HeroesControllerTest, TheAIIsSwitchedOnOnlyForAPlacedHeroWhoseAIRestrictionPassesAndOffForEveryone) {
    SetVariable("TansyHere", true);
    _heroes->UpdateVisibility();
    const Ref<SceneObject> tansy = _heroes->FindHero(HeroType::Tansy)->Node();
    const Ref<ProbeAgent> agent = tansy->GetComponent<ProbeAgent>();
    EXPECT_EQ(agent->View(), _heroes->FindHero(HeroType::Tansy)) << "the view made itself known to its agent";

    // Her AI restriction is the negated kind, so it fails while this variable is true. She is then
    // passed over altogether: the list stays empty instead of gaining a false.
    SetVariable("TansyResting", true);
    _heroes->SetAIActivity(true);
    EXPECT_THAT(agent->Switches, IsEmpty());
    SetVariable("TansyResting", false);
    _heroes->SetAIActivity(true);
    EXPECT_THAT(agent->Switches, ElementsAre(true));
    // The probe template has no HeroAnimator. That is reported as a message, and the switch still
    // reaches the agent.
    EXPECT_THAT(TakeMessages(), testing::Contains("Hero 'Tansy' don't have HeroAnimator component."));
    _heroes->SetAIActivity(false);
    EXPECT_THAT(agent->Switches, ElementsAre(true, false));

    // The off-stage point itself marks a hero as not placed, so moving her there is enough to have
    // her passed over.
    tansy->SetPosition(HeroesController::HeroSpawnPoint);
    _heroes->SetAIActivity(true);
    EXPECT_THAT(agent->Switches, ElementsAre(true, false)) << "off-stage, it waits for a cutscene to place it";
}

TEST_F(HeroesControllerTest, TheAIWantsOneDefinitionOfEachHeroInTheScene) {
    // Both belong to the world before the restart, so they are let go before it is rebuilt with
    // the other content.
    _heroes = nullptr;
    _parent = nullptr;
    WriteContent("Defs/Heroes.json",
                 R"({"Heroes": [{"Id": "Cat", "Prefab": "Probe/Cat"}, {"Id": "Cat", "Prefab": "Probe/Cat"}]})");
    Restart();
    _parent = Instantiate(R"({"name": "Heroes"})");
    const auto heroes = RootContainer().Create<HeroesController>(Resolve<HeroesData>(), _parent, &RootContainer());
    heroes->UpdateVisibility();
    // A hero at the off-stage point is passed over when the AI is switched on, so the cat gets a
    // place first and its doubled definition comes to matter.
    heroes->FindHero(HeroType::Cat)->Node()->SetPosition({1, 0, 0});
    EXPECT_THROW(heroes->SetAIActivity(true), std::logic_error);
    // Switching off does not depend on the definitions, so it works even with content that
    // switching on refuses.
    EXPECT_NO_THROW(heroes->SetAIActivity(false));
}

TEST_F(HeroesControllerTest, PersistentItemsReachTheRecordAndComeBackWithTheHeroButUnknownAndLentOnesDoNot) {
    _heroes->UpdateVisibility();
    Ref<HeroSockets> sockets = SocketsOf(HeroType::Cat);
    sockets->AddItemPersistent("Brush");
    // An id that no socket lists is logged as an error and skipped; nothing is thrown.
    sockets->AddItemPersistent("Nope");
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to find item 'Nope'"));
    sockets->AddItemTemporary("Ball", Vector3(), Vector3());
    EXPECT_EQ(Record(HeroType::Cat).Items, (std::set<std::string>{"Brush"})) << "neither the unknown nor the lent";

    // Removes the hero and makes it again, so what its sockets hold afterwards can only have come
    // from the record.
    _heroes->UnspawnAll();
    _heroes->UpdateVisibility();
    sockets = SocketsOf(HeroType::Cat);
    EXPECT_EQ(sockets->FindSocketController("RightHand")->Items().size(), 1u) << "the brush is back, the ball is not";
    EXPECT_TRUE(sockets->FindSocketController("Middle")->Items().empty());
    EXPECT_EQ(Record(HeroType::Cat).Items, (std::set<std::string>{"Brush"})) << "restoring writes nothing twice";

    sockets->AddItemTemporary("Ball", Vector3(), Vector3());
    // Empties the sockets of lent and persistent items alike and clears the record too, whereas
    // ClearSockets takes the lent ones alone.
    sockets->RemoveAll();
    EXPECT_EQ(Record(HeroType::Cat).Items, std::set<std::string>{});
    EXPECT_TRUE(sockets->FindSocketController("Middle")->Items().empty());

    // Two sockets share one id here. A lookup by id finds a single socket, so emptying by id would
    // leave the other one full.
    const Ref<HeroSockets> twins = Instantiate(R"({"name": "Twins", "HeroSockets": {"Sockets": [
        {"Id": "Middle", "Point": "A"}, {"Id": "Middle", "Point": "B"}]}, "children": [{"name": "A"}, {"name": "B"}]})")
                                       ->GetComponent<HeroSockets>();
    const Ref<SceneObject> ball = Instantiate(R"({"name": "Ball"})");
    // Put straight into the second socket, past the lookup by id.
    twins->Sockets[1].Add(New<SimpleInstalledItem>(ball, twins->Node()->Find("B"), Vector3(), Vector3()));
    twins->RemoveAll();
    EXPECT_TRUE(twins->Sockets[1].Items().empty()) << "every socket is emptied, not only the first of an id";
}

TEST_F(HeroesControllerTest, ASocketShowsOnlyItsNewestItemUnlessItAllowsMany) {
    _heroes->UpdateVisibility();
    const Ref<HeroSockets> sockets = SocketsOf(HeroType::Cat);
    sockets->AddItemPersistent("Brush");
    // Both sockets list the cup. It goes to the right hand, which comes first in the item data,
    // and so joins the brush.
    sockets->AddItemTemporary("Cup", Vector3(), Vector3());
    const HeroSocketController& hand = *sockets->FindSocketController("RightHand");
    // An item counts as held at once, but its instance arrives later, which is why the frame below
    // comes before asking what is shown.
    EXPECT_FALSE(hand.Items().back()->IsReady()) << "its template is still loading";
    RunFrames();
    EXPECT_THAT(Shown(hand), ElementsAre(false, true)) << "the cup, the first socket that lists it, hides the brush";
    EXPECT_TRUE(sockets->FindSocketController("Middle")->Items().empty());
    // Takes back what was lent and leaves the persistent brush, which becomes the newest item
    // again.
    _heroes->ClearSockets();
    EXPECT_THAT(Shown(hand), ElementsAre(true)) << "the lent cup gone, the brush shows again";

    const Ref<SceneObject> ball = Instantiate(R"({"name": "Ball"})");
    // Hands over an existing object instead of an id, once by the socket's name and once by its
    // enum value. Both reach the same socket, and with nothing to load the items show without a
    // frame.
    sockets->AddItemTemporary("Middle", ball);
    sockets->AddItemTemporary(HeroSocketType::Middle, ball);
    const HeroSocketController& middle = *sockets->FindSocketController("Middle");
    // The middle socket allows many, so the older item stays visible beside the newer one.
    EXPECT_THAT(Shown(middle), ElementsAre(true, true));
    EXPECT_TRUE(middle.Items()[0]->IsIdEqual(ball));
    EXPECT_FALSE(middle.Items()[0]->IsIdEqual(std::string()));
}

TEST_F(HeroesControllerTest, ASkinDressesThePartsAndAnEmptyOneIsTheHerosDefault) {
    // Written after the restart and still found, because a skin's file is looked up when the skin
    // is set.
    WriteContent("HeroSkins/CatSailor.json", R"({"Parts": [{"Id": "Head", "Sprite": "Cat/Cat_Head_Sailor"},
        {"Id": "Body", "Sprite": "Cat/Cat_Body_Sailor"}]})");
    // The default's id is the type's name followed by "Default", which is why the fixture writes
    // its skin files under such names.
    EXPECT_EQ(HeroView::GetDefaultHeroSkinId(HeroType::Unknown), "UnknownDefault");
    _heroes->UpdateVisibility();
    const Ref<SceneObject> cat = _heroes->FindHero(HeroType::Cat)->Node();
    const auto head = cat->Find("Head")->GetComponent<Engine::CutOut>();
    EXPECT_EQ(head->Sprite->Name, "Cat/Cat_Head") << "no skin saved: the default one";

    // With true as the last argument the skin is also written to the record as DefaultSkin.
    _heroes->SetSkin(HeroType::Cat, "CatSailor", true);
    EXPECT_EQ(head->Sprite->Name, "Cat/Cat_Head_Sailor");
    EXPECT_EQ(cat->Find("Body")->GetComponent<Engine::CutOut>()->Sprite->Name, "Cat/Cat_Body_Sailor");
    _heroes->SetSkin(HeroType::Cat, "", false);
    EXPECT_EQ(head->Sprite->Name, "Cat/Cat_Head");
    EXPECT_EQ(cat->Find("Body")->GetComponent<Engine::CutOut>()->Sprite->Name, "Cat/Cat_Body_Sailor")
        << "a part the skin leaves out keeps its picture";
    // Still the sailor: the later call passed false and so left this field alone.
    EXPECT_EQ(Record(HeroType::Cat).DefaultSkin, "CatSailor");

    _heroes->SetSkin(HeroType::Tansy, "TansyWinter", false);
    EXPECT_EQ(Record(HeroType::Tansy).Skin, "TansyWinter") << "a hero away from the scene has only its record changed";
    _heroes->SetSkin(HeroType::Cat, "CatMissing", false);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(head->Sprite->Name, "Cat/Cat_Head") << "a skin that fails to load leaves the look as it was";
}

TEST_F(HeroesControllerTest, ARandomSkinDrawsAPictureAndAColourForEachPartByWeight) {
    // The first head variant has weight 0 and the other a single colour, so the outcome is certain
    // without fixing a seed.
    WriteContent("HeroSkins/Random/Visitor.json", R"({"Parts": [
        {"Id": "Head", "Variants": [{"Sprite": "Cat/Cat_Head", "Weight": 0}, {"Sprite": "Dog/Dog_Head", "Colors": ["#F4B63F"]}]},
        {"Id": "Body", "Variants": []}]})");
    // "Hat" is missing from the skin and shares the body's renderer, so dressing it by mistake
    // would change the body's picture.
    const Ref<SceneObject> visitor = Instantiate(R"({"RandomHeroSkinApplier": {"Skin": "HeroSkins/Random/Visitor",
        "BodyParts": [{"Id": "Head", "Renderer": "Head"}, {"Id": "Body", "Renderer": "Body"}, {"Id": "Hat", "Renderer": "Body"}]},
        "children": [{"name": "Head", "CutOut": {}}, {"name": "Body", "CutOut": {"Sprite": "Cat/Cat_Body"}}]})");
    visitor->GetComponent<RandomHeroSkinApplier>()->Apply();
    const auto head = visitor->Find("Head")->GetComponent<Engine::CutOut>();
    EXPECT_EQ(head->Sprite->Name, "Dog/Dog_Head") << "a variant of no weight is never drawn";
    EXPECT_EQ(head->Color, *ParseColor("#F4B63F"));
    EXPECT_EQ(visitor->Find("Body")->GetComponent<Engine::CutOut>()->Sprite->Name, "Cat/Cat_Body")
        << "a part without variants, or one the skin lacks, keeps its picture";
    // One error, for the hat. The body, which the skin lists without variants, is passed over in
    // silence.
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find bodyPart with Id=Hat"));
}

using ShippedHeroesTest = ModelTest;

/// The garden's visitor, the rabbit from the brook, draws a new look each time it is shown: the same under one seed,
/// another under a different one.
TEST_F(ShippedHeroesTest, TheVisitorIsDressedAnewEachTimeItIsShown) {
    const Ref<SceneObject> visitor = Template::Load("Heroes/Visitors/Rabbit")->Instantiate();
    // Switching the visitor off and on is what makes it draw again. The shared generator is
    // replaced before that, so each draw starts from the given seed whatever ran earlier. The
    // result joins the picture and colour of both parts, so a change in one of them is enough to
    // tell two looks apart.
    const auto look = [&](uint64_t seed) {
        Engine::Random::Shared() = Engine::Random(seed);
        visitor->SetActive(false);
        visitor->SetActive(true);
        std::string drawn;
        for (const char* part : {"Head", "Body"}) {
            const auto card = visitor->Find(part)->GetComponent<Engine::CutOut>();
            drawn += fmt::format("{} {} {} {};", card->Sprite->Name, card->Color.r, card->Color.g, card->Color.b);
        }
        return drawn;
    };
    const std::string first = look(1);
    EXPECT_EQ(look(1), first);
    // Two seeds may in principle draw the same look, so a change to the rabbit's variants can call
    // for another pair here.
    EXPECT_NE(look(2), first);
    EXPECT_THAT(first, testing::HasSubstr("Rabbit/Rabbit_Body_"));
}

/// The shipped content: each hero waits off-stage until its first cutscene walks it in: the hedgehog the prologue's
/// first, the cat the next quest's, once the first has played, and the dog the fireplace's, in the parlour; each in
/// any of their skins and with their things in hand.
TEST_F(ShippedHeroesTest, EachHeroIsWalkedInByItsFirstCutscene) {
    const Ref<SceneObject> parent = Instantiate(R"({"name": "Heroes"})");
    const auto heroes = RootContainer().Create<HeroesController>(Resolve<HeroesData>(), parent, &RootContainer());
    // Bound before the first cutscene is made, since the cutscenes have to reach the heroes of
    // this very controller.
    RootContainer().BindInstance<HeroesController>(heroes);
    heroes->UpdateVisibility();
    ASSERT_EQ(parent->Children().size(), 1u) << "only the hedgehog before the story begins";
    const Ref<SceneObject> tansy = heroes->FindHero(HeroType::Tansy)->Node();
    EXPECT_EQ(tansy->Position(), HeroesController::HeroSpawnPoint);

    // A box 6 wide and 4 deep around the room's middle, with the hero exactly on the floor. For
    // the dog's 6.4 that is x between 3.4 and 9.4. A hero that is not in the scene counts as not
    // in the room.
    const auto inRoom = [&](HeroType type, float middle) {
        const Ref<HeroView> hero = heroes->FindHero(type);
        if (!hero)
            return false;
        const Vector3 at = hero->Node()->Position();
        return std::abs(at.x - middle) < 3 && std::abs(at.z) < 2 && at.y == 0;
    };
    // A hero's first cutscene walks it in: on its way at 2 s, standing at 4.5 s.
    const auto walkIn = [&](const std::string& cutscene, HeroType type, float middle) {
        // The hero must still be off-stage, or it would prove nothing to find it in the room
        // afterwards.
        EXPECT_EQ(heroes->FindHero(type)->Node()->Position(), HeroesController::HeroSpawnPoint) << cutscene;
        const auto director = Template::Load("Scenarios/" + cutscene)->Instantiate()->GetComponent<PlayableDirector>();
        for (const double time : {2.0, 4.5}) {
            // Sets the time and poses the scene for it without playing, so both moments are
            // checked with no frames in between.
            director->SetTime(time);
            director->Evaluate();
            EXPECT_TRUE(inRoom(type, middle)) << cutscene << " at " << time << " s";
        }
        // Removed before the next cutscene is made, so that two directors do not drive the same
        // hero.
        director->Node()->Destroy();
    };
    walkIn("00_001_Arrival_Prehistory", HeroType::Tansy, 0);
    {
        // Played, the prologue lends her the brush while she walks in.
        const auto director =
            Template::Load("Scenarios/00_001_Arrival_Prehistory")->Instantiate()->GetComponent<PlayableDirector>();
        // This reference stays good through the block because her node is not taken out of the
        // scene meanwhile.
        const HeroSocketController& hand = *tansy->GetComponent<HeroSockets>()->FindSocketController("RightHand");
        director->Play();
        RunSeconds(2);
        ASSERT_EQ(hand.Items().size(), 1u);
        EXPECT_TRUE(hand.Items()[0]->IsIdEqual(std::string("Brush")));
        // Six seconds in all, by which time the prologue has taken the brush back.
        RunSeconds(4);
        EXPECT_TRUE(hand.Items().empty());
        director->Node()->Destroy();
    }

    // The finished quest lifts the cat's restriction, but the cat appears only with the next
    // UpdateVisibility. The dog waits for a later quest.
    Resolve<QuestsData>()->CompletedQuests.Add("00_001_Arrival");
    heroes->UpdateVisibility();
    walkIn("00_002_Stove_Prehistory", HeroType::Cat, 0);
    EXPECT_FALSE(heroes->FindHero(HeroType::Dog));
    {
        // Played, the same cutscene gives the hedgehog her brush for good as she goes to fetch her tools: it is in her
        // record, to come back with her, and stays once the cutscene is over.
        const auto director =
            Template::Load("Scenarios/00_002_Stove_Prehistory")->Instantiate()->GetComponent<PlayableDirector>();
        director->Play();
        RunSeconds(5);
        EXPECT_EQ(Resolve<HeroesData>()->Get(HeroType::Tansy).Items, std::set<std::string>{"Brush"});
        director->Node()->Destroy();
        // Lent items go here, so the one that is left must be her own.
        heroes->ClearSockets();
        EXPECT_EQ(tansy->GetComponent<HeroSockets>()->FindSocketController("RightHand")->Items().size(), 1u);
    }
    // Kept to the end of the test: skins change the sprite on this same component.
    const auto head = heroes->FindHero(HeroType::Tansy)->Node()->Find("Head")->GetComponent<Engine::CutOut>();
    EXPECT_EQ(head->Sprite->Name, "Tansy/Tansy_Head");

    Resolve<QuestsData>()->CompletedQuests.Add("01_003_Sofa");
    heroes->UpdateVisibility();
    walkIn("01_004_Fireplace_1", HeroType::Dog, 6.4f);
    // Each hero wears its skins in the order given, so the last one stays on. For the hedgehog
    // that is the winter skin, which the final check reads.
    const std::map<HeroType, std::vector<std::string>> skins = {{HeroType::Tansy, {"TansyGardener", "TansyWinter"}},
                                                                {HeroType::Cat, {"CatSailor", "CatBow"}},
                                                                {HeroType::Dog, {"DogExplorer", "DogRaincoat"}}};
    for (const auto& [type, ids] : skins)
        for (const std::string& id : ids)
            heroes->SetSkin(type, id, false);
    // Puts every item a hero's sockets offer into them as a lent one, so that an item which cannot
    // be found or loaded turns up among the errors.
    for (const HeroType type : {HeroType::Tansy, HeroType::Cat, HeroType::Dog})
        for (const std::string& item :
             heroes->FindHero(type)->Node()->GetComponent<HeroSockets>()->GetAllAvailableItems())
            heroes->FindHero(type)->Node()->GetComponent<HeroSockets>()->AddItemTemporary(item, Vector3(), Vector3());
    // Gives the templates of the items time to load, so that the errors below cover them too.
    RunFrames();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(head->Sprite->Name, "Tansy/Tansy_Head_Winter");
}

} // namespace
} // namespace TansyBrook
