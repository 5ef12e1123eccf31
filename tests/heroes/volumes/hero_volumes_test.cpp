/*
 * Places box volumes and small hero colliders in a scene and checks what the HeroVolumeManager
 * answers about them: which volume holds a point or a hero, which are neighbours and which is
 * nearest. Points are answered at once from the boxes, while heroes are counted only after frames
 * have run. The order of registration matters throughout, since it settles overlaps and ties.
 */
#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/scene_tag.h"
#include "heroes/volumes/hero_volume.h"
#include "heroes/volumes/hero_volume_manager.h"
#include "rooms/scene/characters.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HeroVolumes : public ServicesTest {
protected:
    static Ref<HeroVolume> Volume(const std::string& key, Vector3 position, Vector3 size,
                                  const std::string& neighbours = "", float turn = 0) {
        // The key is also the object's name, and `turn` rotates the box about the vertical axis.
        // `neighbours` is pasted into a JSON array as it stands, so the caller writes the quotes
        // and commas.
        return Instantiate(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "rotation": [0, {}, 0],
            "BoxCollider": {{"Size": [{}, {}, {}], "IsTrigger": true}},
            "HeroVolume": {{"VolumeKey": "{}", "NeighbourVolumeKeys": [{}]}}}})",
                                       key, position.x, position.y, position.z, turn, size.x, size.y, size.z, key,
                                       neighbours))
            ->GetComponent<HeroVolume>();
    }

    /// A hero's collider, tagged unless `tag` is empty.
    static Ref<SceneObject> Hero(const std::string& name, Vector3 position, const std::string& tag = "Hero") {
        // The tag's text ends in a comma because another component follows it. With an empty tag
        // the whole component is left out, so the object starts with no SceneTag.
        const std::string tagged = tag.empty() ? "" : fmt::format(R"("SceneTag": {{"Tag": "{}"}}, )", tag);
        return Instantiate(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], {}"Speaker": {{}},
            "SideCharacter": {{"Name": "{}"}}, "BoxCollider": {{"Size": [0.4, 1, 0.4]}},
            "HeroVolumeRegistrator": {{}}}})",
                                       name, position.x, position.y, position.z, tagged, name));
    }

    // The reference points into the hero's own component, so it is good only while the hero
    // exists.
    static const ICharacter& Character(const Ref<SceneObject>& hero) { return *hero->GetComponent<ICharacter>(); }

    static std::vector<std::string> Keys(const std::vector<Ref<HeroVolume>>& volumes) {
        std::vector<std::string> keys;
        for (const Ref<HeroVolume>& volume : volumes)
            keys.push_back(volume->Key());
        return keys;
    }

    Ref<HeroVolumeManager> _manager = Resolve<HeroVolumeManager>();
};

TEST_F(HeroVolumes, OverlappingVolumesAnswerInTheOrderTheyCame) {
    const auto kitchen = Volume("Kitchen", {0, 1, 0}, {6, 2, 4});
    const auto hearth = Volume("Hearth", {3, 1, 0}, {4, 2, 4});
    // The kitchen spans -3 to 3 in x and the hearth 1 to 5. So 2.5 lies in both and goes to the
    // kitchen, which came first; 4.5 lies in the hearth alone and 9 in neither.
    EXPECT_EQ(_manager->GetVolume(Vector3{2.5f, 0.5f, 0}), kitchen);
    EXPECT_EQ(_manager->GetVolume(Vector3{4.5f, 0.5f, 0}), hearth);
    EXPECT_EQ(_manager->GetVolume(Vector3{9, 0.5f, 0}), nullptr);
    Ref<HeroVolume> found;
    EXPECT_TRUE(_manager->TryGetVolume("Hearth", found));
    EXPECT_EQ(found, hearth);
    EXPECT_FALSE(_manager->TryGetVolume(Vector3{0, 5, 0}, found));
    // `found` still held the hearth from the call before, so this shows that a failed search
    // clears it.
    EXPECT_EQ(found, nullptr);

    // A hero standing in both is in both, and in the first one first.
    const auto tansy = Hero("Tansy", {2.5f, 0.5f, 0});
    RunFrames();
    EXPECT_EQ(Keys(_manager->GetVolumes(Character(tansy))), (std::vector<std::string>{"Kitchen", "Hearth"}));
    EXPECT_EQ(_manager->GetVolume(Character(tansy)), kitchen);
    // Walking out of the kitchen leaves it.
    tansy->SetPosition({4.5f, 0.5f, 0});
    // Her collider now spans 4.3 to 4.7, clear of the kitchen's edge at 3. A frame has to pass
    // before the volumes take note.
    RunFrames();
    EXPECT_EQ(Keys(_manager->GetVolumes(Character(tansy))), std::vector<std::string>{"Hearth"});
    EXPECT_THAT(kitchen->Heroes(), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(HeroVolumes, ATurnedBoxContainsItsUprightBoundsButClampsOntoItself) {
    const auto turned = Volume("Nook", {0, 1, 0}, {2, 2, 2}, "", 45);
    // Inside the upright box around it (its corners reach out to 1.41 on the axes) but outside the box itself.
    const Vector3 corner{1.2f, 1, 1};
    EXPECT_TRUE(turned->Contains(corner));
    EXPECT_EQ(_manager->GetVolume(corner), turned);
    const Vector3 clamped = turned->Clamp(corner);
    // The sum is exactly the square root of 2 on the box's faces, so the clamped point lies on the
    // box and not on its upright bounds.
    EXPECT_NEAR(std::abs(clamped.x) + std::abs(clamped.z), std::sqrt(2.0f), 1e-4);
    // A point already inside, with a sum of 0.4, must come back unmoved.
    EXPECT_LT(glm::distance(turned->Clamp({0.1f, 1, 0.3f}), Vector3(0.1f, 1, 0.3f)), 1e-5);
    EXPECT_NEAR(turned->GetBounds().Max.x, std::sqrt(2.0f), 1e-4);
}

TEST_F(HeroVolumes, OnlyTaggedHeroesWithARegistratorAreCounted) {
    const auto kitchen = Volume("Kitchen", {0, 1, 0}, {6, 2, 4});
    // This object has the tag but no registrator, and the next has neither. Both stand inside the
    // kitchen, so only the missing parts can keep them out of the count.
    Instantiate(R"({"position": [0, 0.5, 0], "SceneTag": {"Tag": "Hero"}, "BoxCollider": {"Size": [0.4, 1, 0.4]}})");
    Instantiate(R"({"position": [0, 0.5, 0], "BoxCollider": {"Size": [0.4, 1, 0.4]}})");
    const auto cat = Hero("Cat", {1, 0.5f, 0});
    RunFrames();
    ASSERT_EQ(kitchen->Heroes().size(), 1u);
    EXPECT_EQ(Ref<ICharacter>(kitchen->Heroes()[0]).Get(), &Character(cat));
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // A registrator on an untagged object tags it, with a warning, and counts from then on.
    const auto dog = Hero("Dog", {-1, 0.5f, 0}, "");
    EXPECT_THAT(TakeMessages(), testing::Contains(HasSubstr("Hero don't have tag Hero.")));
    EXPECT_TRUE(SceneTag::IsOn(*dog, "Hero"));
    RunFrames();
    EXPECT_EQ(kitchen->Heroes().size(), 2u);

    // A hero destroyed inside is forgotten by the next one to come in.
    cat->Destroy();
    RunFrames();
    const auto tansy = Hero("Tansy", {2, 0.5f, 0});
    RunFrames();
    ASSERT_EQ(kitchen->Heroes().size(), 2u);
    // Three heroes have come in, but the destroyed cat no longer takes a place: the dog is first
    // and Tansy second.
    EXPECT_EQ(Ref<ICharacter>(kitchen->Heroes()[1]).Get(), &Character(tansy));
}

TEST_F(HeroVolumes, KeysStayRegisteredOnceAndNeighboursSkipWhatIsOff) {
    // No volume named "Cellar" is ever made, so a neighbour key that leads nowhere must be passed
    // over without ending the search.
    const auto kitchen = Volume("Kitchen", {0, 1, 0}, {6, 2, 4}, R"("Garden", "Cellar", "Parlour")");
    const auto garden = Volume("Garden", {-6.4f, 1, 0}, {6, 2, 4}, R"("Kitchen")");
    const auto parlour = Volume("Parlour", {6.4f, 1, 0}, {6, 2, 4});
    EXPECT_EQ(Keys(_manager->GetNeighbours(kitchen)), (std::vector<std::string>{"Garden", "Parlour"}));
    garden->SetEnabled(false);
    EXPECT_EQ(Keys(_manager->GetNeighbours(kitchen)), std::vector<std::string>{"Parlour"});
    garden->SetEnabled(true);
    garden->SetEnabled(false);
    garden->SetEnabled(true);
    // Switching the garden off and on again moves it to the end of the order, and doing so twice
    // must not list it twice.
    EXPECT_EQ(Keys(_manager->Volumes()), (std::vector<std::string>{"Kitchen", "Parlour", "Garden"}));

    // A second volume under a taken key is refused, and switching it off leaves the first registered.
    const auto copy = Volume("Kitchen", {20, 1, 0}, {2, 2, 2});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Kitchen'")));
    // The copy was never registered, so switching it off must not remove the key it shares with
    // the real kitchen.
    copy->SetEnabled(false);
    EXPECT_EQ(_manager->GetVolume("Kitchen"), kitchen);
    EXPECT_THROW(_manager->GetNeighbours(nullptr), std::invalid_argument);
}

TEST_F(HeroVolumes, TheNearestVolumeIsMeasuredToItsBox) {
    // With no volumes at all there is no nearest one to return, so the call throws; callers need
    // at least one registered.
    EXPECT_THROW(_manager->GetNearestVolume({0, 0, 0}), std::logic_error);
    const auto kitchen = Volume("Kitchen", {0, 1, 0}, {6, 2, 4});
    const auto parlour = Volume("Parlour", {7, 1, 0}, {6, 2, 4});
    // The kitchen ends at x = 3 and the parlour begins at 4, so 3.75 is 0.75 from one and 0.25
    // from the other. In the next check z = 9 adds the same 7 to both, and the kitchen wins on x.
    EXPECT_EQ(_manager->GetNearestVolume({3.75f, 1, 0}), parlour);
    EXPECT_EQ(_manager->GetNearestVolume({3.25f, 1, 9}), kitchen);
    // Halfway between them the first registered wins.
    EXPECT_EQ(_manager->GetNearestVolume({3.5f, 1, 0}), kitchen);
    EXPECT_EQ(_manager->GetNearestVolume({1, 1, 0}), kitchen);
}

} // namespace
} // namespace TansyBrook
