/*
 * Checks how the heroes' state is stored, written as JSON and merged back. A test takes a HeroData
 * as a copy from Get, edits it and hands it to Set, since edits to the copy alone change nothing
 * in HeroesData. Restore works on top of the heroes already stored and does not start from an
 * empty list.
 */
#include "model/heroes/heroes_data.h"

#include "runtime/types/serializer.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

using HeroesDataTest = ModelTest;

TEST_F(HeroesDataTest, SavesEachHeroInTheOrderItWasFirstStoredAndReadsItBack) {
    {
        const Ref<HeroesData> heroes = Resolve<HeroesData>();
        // Get answers for an unknown hero with a blank one of the type asked for, and does not
        // store it: Cat is read first here, yet Tansy comes first in the saved list.
        EXPECT_EQ(heroes->Get(HeroType::Cat).Type, HeroType::Cat) << "a hero never stored";
        EXPECT_EQ(heroes->Get(HeroType::Cat).Position, Vector3(0));

        HeroData tansy = heroes->Get(HeroType::Tansy);
        tansy.Position = {1, 0, 2.5f};
        tansy.Rotation = {0, 90, 0};
        tansy.Skin = "TansyApron";
        tansy.AddItem("Brush");
        heroes->Set(tansy);
        HeroData cat = heroes->Get(HeroType::Cat);
        // Adding and removing an item leaves an empty list, saved as [], whereas Dog, which had no
        // item at any time, is saved with null.
        cat.AddItem("Ball");
        cat.RemoveItem("Ball");
        heroes->Set(cat);
        heroes->Set(heroes->Get(HeroType::Dog));
        EXPECT_EQ(ToJson(heroes->Save()).Dump(),
                  R"({"Heroes":[)"
                  R"({"Type":1,"Position":{"x":1.0,"y":0.0,"z":2.5},"Rotation":{"x":0.0,"y":90.0,"z":0.0},)"
                  R"("Skin":"TansyApron","DefaultSkin":null,"Items":["Brush"]},)"
                  R"({"Type":3,"Position":{"x":0.0,"y":0.0,"z":0.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0},)"
                  R"("Skin":null,"DefaultSkin":null,"Items":[]},)"
                  R"({"Type":4,"Position":{"x":0.0,"y":0.0,"z":0.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0},)"
                  R"("Skin":null,"DefaultSkin":null,"Items":null}]})");
    }

    SaveAndRestart();
    const HeroData back = Resolve<HeroesData>()->Get(HeroType::Tansy);
    EXPECT_EQ(back.Position, Vector3(1, 0, 2.5f));
    EXPECT_EQ(back.Skin, "TansyApron");
    EXPECT_EQ(back.Items, std::set<std::string>{"Brush"});
}

TEST_F(HeroesDataTest, ASavedHeroWithoutItemsKeepsThoseItHas) {
    const Ref<HeroesData> heroes = Resolve<HeroesData>();
    HeroData cat = heroes->Get(HeroType::Cat);
    cat.AddItem("Cushion");
    heroes->Set(cat);
    // The position is taken over but the empty item list does not clear Cat's cushion, and null
    // leaves Dog without a list. Positions may be read from a plain array, though Save writes them
    // as x, y and z.
    heroes->Restore(FromJson<HeroesSave>(
        Json::Parse(R"({"Heroes": [{"Type": 3, "Position": [2, 0, 1], "Items": []}, {"Type": 4, "Items": null}]})")));
    EXPECT_EQ(heroes->Get(HeroType::Cat).Position, Vector3(2, 0, 1));
    EXPECT_EQ(heroes->Get(HeroType::Cat).Items, std::set<std::string>{"Cushion"});
    EXPECT_EQ(heroes->Get(HeroType::Dog).Items, std::nullopt);
    heroes->Restore({});
    EXPECT_EQ(heroes->Get(HeroType::Cat).Position, Vector3(2, 0, 1)) << "no list, no change";
}

} // namespace
} // namespace TansyBrook
