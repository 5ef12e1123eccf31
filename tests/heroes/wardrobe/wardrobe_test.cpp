#include "heroes/wardrobe/wardrobe_window.h"

#include "engine/host/display.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/view/hero_view.h"
#include "heroes/wardrobe/hero_skins.h"
#include "heroes/wardrobe/preview_render_texture.h"
#include "model/heroes/heroes_data.h"
#include "model/heroes/wardrobe_data.h"
#include "model/resources/resources_data.h"
#include "model/variables/variables_controller.h"
#include "notices/meta_notices.h"
#include "runtime/types/serializer.h"
#include "support/model_test.h"
#include "ui/hud/hud.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using WardrobeDataTest = ModelTest;

TEST_F(WardrobeDataTest, TheListsKeepOneEntryEachInTheOrderTheyGrew) {
    WardrobeData& wardrobe = *Resolve<WardrobeData>();
    wardrobe.SetItemViewed("A", true);
    wardrobe.SetItemViewed("B", true);
    wardrobe.SetItemViewed("A", true);
    EXPECT_THAT(wardrobe.ViewedItems(), ElementsAre("A", "B"));

    // Owning a viewed skin leaves it only owned; giving it up makes it new again.
    wardrobe.SetItemOwned("A", true);
    wardrobe.SetItemOwned("A", true);
    EXPECT_THAT(wardrobe.ViewedItems(), ElementsAre("B"));
    EXPECT_THAT(wardrobe.OwnedItems(), ElementsAre("A"));
    wardrobe.SetItemOwned("A", false);
    EXPECT_FALSE(wardrobe.IsItemOwned("A"));
    EXPECT_FALSE(wardrobe.IsItemViewed("A"));

    wardrobe.SetItemOwned("C", true);
    wardrobe.SetItemOwned("A", true);
    wardrobe.SetItemViewed("A", true);
    wardrobe.SetItemViewed("B", false);
    const WardrobeSave saved = wardrobe.Save();
    WardrobeData& restored = wardrobe;
    restored.SetItemViewed("stale", true);
    restored.Restore(saved);
    EXPECT_THAT(restored.ViewedItems(), ElementsAre("A"));
    EXPECT_THAT(restored.OwnedItems(), ElementsAre("C", "A"));

    restored.Restore({});
    EXPECT_THAT(restored.ViewedItems(), IsEmpty());
    EXPECT_THAT(restored.OwnedItems(), IsEmpty());

    // A stored record may have either list null or absent.
    restored.Restore(FromJson<WardrobeSave>(Json::Parse(R"({"ViewedItems": null, "OwnedItems": ["C"]})")));
    EXPECT_THAT(restored.ViewedItems(), IsEmpty());
    EXPECT_THAT(restored.OwnedItems(), ElementsAre("C"));
    restored.Restore(FromJson<WardrobeSave>(Json::Parse(R"({"ViewedItems": ["B"]})")));
    EXPECT_THAT(restored.ViewedItems(), ElementsAre("B"));
    EXPECT_THAT(restored.OwnedItems(), IsEmpty());
}

// A renderer beside the preview shows the filmed texture through a copy of its material, and gets its own back, and
// stops drawing when so set, once the preview is off; the camera may stand elsewhere.
TEST_F(WardrobeDataTest, ThePreviewTextureIsShownThroughACopyOfTheMaterial) {
    const Ref<SceneObject> filming = Instantiate(R"({"name": "Filming", "Camera": {}})");
    const Ref<SceneObject> screen = Instantiate(R"({"name": "Screen"})");
    const Ref<MeshRenderer> renderer = screen->AddComponent<MeshRenderer>();
    const auto own = New<Material>();
    renderer->Material = own;
    renderer->SetEnabled(false);
    screen->SetActive(false);
    const Ref<ApplyRenderTextureMaterialBehaviour> preview =
        screen->AddComponent<ApplyRenderTextureMaterialBehaviour>();
    preview->Camera = filming->GetComponent<Camera>();
    preview->DisableRenderingOnCleanUp = true;
    screen->SetActive(true);

    const Ref<RenderTexture> texture = preview->Texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(filming->GetComponent<Camera>()->Target, texture);
    EXPECT_TRUE(renderer->Enabled());
    ASSERT_NE(renderer->Material, own);
    EXPECT_EQ(renderer->Material->GetTexture("_MainTex"), texture);
    EXPECT_FALSE(own->GetTexture("_MainTex"));

    preview->SetEnabled(false);
    EXPECT_FALSE(preview->Texture());
    EXPECT_FALSE(filming->GetComponent<Camera>()->Target);
    EXPECT_EQ(renderer->Material, own);
    EXPECT_FALSE(renderer->Enabled());
    filming->Destroy();
    screen->Destroy();
}

/// Tansy has a free skin, one whose price is 0, one for pixel bucks and one that is hidden; the cat has one for more
/// gold than a player has; the dog's tab waits for a variable. Tansy stands in the scene.
class WardrobeTest : public ModelTest {
protected:
    WardrobeTest() {
        WriteContent("Defs/Wardrobe.json", R"({"HeroesSkins": [
            {"Hero": "Tansy", "PreviewPrefab": "Heroes/Tansy", "Skins": [
                {"Id": "TansyDefault", "Icon": "Tansy/Tansy_Head"},
                {"Id": "TansyGardener", "Icon": "Tansy/Tansy_Head_Gardener", "Cost": {"Type": "PixelBucks", "Amount": 0}},
                {"Id": "TansyWinter", "Icon": "Tansy/Tansy_Head_Winter", "Cost": {"Type": "PixelBucks", "Amount": 30}},
                {"Id": "TansyHidden", "Icon": "Tansy/Tansy_Head",
                 "Restrictions": [{"$Type": "VariableBoolRestrictionDef", "VariableId": "Never"}]}]},
            {"Hero": "Dog", "PreviewPrefab": "Heroes/Dog", "Skins": [{"Id": "DogDefault", "Icon": "Dog/Dog_Head"}],
             "Restrictions": [{"$Type": "VariableBoolRestrictionDef", "VariableId": "DogHere"}]},
            {"Hero": "Cat", "PreviewPrefab": "Heroes/Cat", "Skins": [
                {"Id": "CatDefault", "Icon": "Cat/Cat_Head"},
                {"Id": "CatSailor", "Icon": "Cat/Cat_Head_Sailor", "Cost": {"Type": "Gold", "Amount": 100000}}]}]})");
        WriteContent("Defs/Heroes.json",
                     R"({"Heroes": [{"Id": "Tansy", "Prefab": "Heroes/Tansy", "FirstPosition": [0, 0, 0]}]})");
        Restart();
        StartScene();
    }

    ~WardrobeTest() override {
        if (Window)
            Window->Destroy();
        if (_parent)
            _parent->Destroy();
    }

    void StartScene() {
        HUD::Initialize();
        _parent = Instantiate(R"({"name": "Heroes"})");
        Heroes = RootContainer().Create<HeroesController>(Resolve<HeroesData>(), _parent, &RootContainer());
        RootContainer().BindInstance(Heroes);
        Heroes->UpdateVisibility();
    }

    void SaveAndRestartScene() {
        Window->Destroy();
        Window = nullptr;
        Heroes = nullptr;
        _parent = nullptr;
        SaveAndRestart();
        StartScene();
    }

    void Open() {
        Window = RootContainer().Create<WardrobeWindow>();
        Await(Window->SetActiveAsync(true));
    }

    Ref<HeroSkinItem> Item(const std::string& id) const {
        return Window->Skins->Find([&](const Ref<HeroSkinItem>& item) { return item->Id == id; });
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const Ref<HeroSkinItem>& item : *Window->Skins)
            ids.push_back(item->Id);
        return ids;
    }
    static std::string Worn(HeroType hero) { return Resolve<HeroesData>()->Get(hero).Skin.value_or(""); }
    static Ref<ResourceData> PixelBucks() { return Resolve<ResourcesData>()->PixelBucks(); }
    static void SetPixelBucks(int amount) {
        const Ref<ResourceData> bucks = PixelBucks();
        if (bucks->Amount() > 0)
            bucks->Spend(bucks->Amount(), {});
        bucks->Add(amount, true, {});
    }

    Ref<HeroesController> Heroes;
    Ref<WardrobeWindow> Window;

private:
    Ref<SceneObject> _parent;
};

// The tabs are the listed heroes in order, the first chosen; its default skin stands selected, applied and viewed, and
// the preview films that hero into the window's picture.
TEST_F(WardrobeTest, OpeningShowsTheFirstHeroInItsSkin) {
    Open();
    ASSERT_EQ(Window->Filter->Filters->Count(), 2);
    EXPECT_EQ(Window->Filter->Filters->At(0)->Filter, HeroType::Tansy);
    EXPECT_TRUE(Window->Filter->Filters->At(0)->IsSelected->GetValue());
    EXPECT_EQ(Window->Filter->Filters->At(1)->Filter, HeroType::Cat);
    EXPECT_THAT(Shown(), ElementsAre("TansyDefault", "TansyGardener", "TansyWinter"));
    EXPECT_TRUE(Item("TansyDefault")->IsSelected->GetValue());
    EXPECT_TRUE(Item("TansyDefault")->IsApplied->GetValue());
    EXPECT_FALSE(Item("TansyDefault")->IsNew->GetValue());
    EXPECT_TRUE(Item("TansyWinter")->IsNew->GetValue());
    EXPECT_TRUE(Item("TansyWinter")->NeedPurchase->GetValue());
    EXPECT_FALSE(Item("TansyGardener")->NeedPurchase->GetValue());
    EXPECT_THAT(Resolve<WardrobeData>()->ViewedItems(), ElementsAre("TansyDefault"));

    ASSERT_TRUE(Window->Room()->ShownHero());
    EXPECT_EQ(Window->Room()->ShownHero()->Type, HeroType::Tansy);
    const Ref<RawImage> preview = Window->Node()->Find("Stage/Preview")->GetComponent<RawImage>();
    ASSERT_TRUE(preview->Texture());
    EXPECT_EQ(preview->Texture(), Window->Room()->Texture());

    // The cat's tab shows its skins and its copy; the dog comes once its restriction passes.
    Window->Filter->HandleFilterItemClick(Window->Filter->Filters->At(1));
    EXPECT_THAT(Shown(), ElementsAre("CatDefault", "CatSailor"));
    EXPECT_FALSE(Window->Filter->Filters->At(0)->IsSelected->GetValue());
    RunUntil([&] { return static_cast<bool>(Window->Room()->ShownHero()); });
    EXPECT_EQ(Window->Room()->ShownHero()->Type, HeroType::Cat);
    Window->Destroy();
    Resolve<VariablesController>()->SetBoolVariable("DogHere", true);
    Open();
    EXPECT_EQ(Window->Filter->Filters->Count(), 3);
}

// The dressing room is lit by nothing of the scene: a dim evening's ambient films the hero just as a white one does,
// in the colours its thumbnails show.
TEST_F(WardrobeTest, ThePreviewShowsTheSkinInItsOwnColoursWhateverTheLight) {
    Open();
    RunUntil([&] { return static_cast<bool>(Window->Room()->ShownHero()); });
    const auto film = [&](Color ambient) {
        RenderSettings::Current().Ambient = ambient;
        RunFrames(3);
        Display::Current().Capture();
        return Window->Room()->Texture()->ReadPixels();
    };
    const Pixmap white = film(Color::White());
    const Pixmap dim = film(Color(0.45f, 0.4f, 0.55f, 1));
    RenderSettings::Current().Ambient = Color::White();
    ASSERT_EQ(white.Size, dim.Size);
    // The hero breathes between the two films, so their pictures are compared by the mean of their colours.
    const Color32 background = white.At(0, 0);
    const auto mean = [&](const Pixmap& film) {
        Vector3 sum(0);
        int count = 0;
        for (const Color32 pixel : film.Pixels) {
            if (pixel != background) {
                sum += Vector3(pixel.r, pixel.g, pixel.b);
                ++count;
            }
        }
        EXPECT_GT(count, std::ssize(film.Pixels) / 20) << "the hero is in the picture";
        return sum / float(std::max(count, 1));
    };
    const Vector3 lit = mean(white), evening = mean(dim);
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(evening[channel], lit[channel], 4) << channel;
}

// A hero overtaken by another before it has loaded is never shown; none shows no hero.
TEST_F(WardrobeTest, ThePreviewShowsOnlyTheLatestHero) {
    Open();
    const Ref<WardrobeRoom> room = Window->Room();
    Window->Filter->Filter(HeroType::Cat);
    Window->PreviewSkin(HeroType::Tansy, "TansyWinter");
    RunSeconds(1);
    ASSERT_TRUE(room->ShownHero());
    EXPECT_EQ(room->ShownHero()->Type, HeroType::Tansy);
    EXPECT_EQ(room->Node()->Find("Stage")->Children().size(), 1u);

    // No template empties the stage.
    room->HeroPrefabPath->SetValue("");
    EXPECT_FALSE(room->ShownHero());
    RunUntil([&] { return room->Node()->Find("Stage")->Children().empty(); });
}

// A free skin, also one priced 0, is put on at once; a priced one is only shown; the selected one does nothing.
TEST_F(WardrobeTest, AFreeSkinIsWornAndAPricedOneOnlyShown) {
    Open();
    const Ref<WardrobeRoom> room = Window->Room();
    Item("TansyGardener")->OnClick();
    EXPECT_EQ(Worn(HeroType::Tansy), "TansyGardener");
    EXPECT_EQ(Resolve<HeroesData>()->Get(HeroType::Tansy).DefaultSkin, "TansyGardener");
    EXPECT_TRUE(Item("TansyGardener")->IsApplied->GetValue());
    EXPECT_FALSE(Item("TansyDefault")->IsApplied->GetValue());
    EXPECT_TRUE(room->PlayEquipEffectTrigger->GetValue());
    EXPECT_FALSE(room->PlaySelectEffectTrigger->GetValue());

    Item("TansyWinter")->OnClick();
    EXPECT_EQ(Worn(HeroType::Tansy), "TansyGardener");
    EXPECT_EQ(room->SkinId->GetValue(), "TansyWinter");
    EXPECT_TRUE(Item("TansyWinter")->IsSelected->GetValue());
    EXPECT_FALSE(Item("TansyWinter")->IsApplied->GetValue());
    EXPECT_TRUE(Item("TansyGardener")->IsApplied->GetValue());
    EXPECT_TRUE(room->PlaySelectEffectTrigger->GetValue());
    EXPECT_TRUE(Resolve<WardrobeData>()->IsItemViewed("TansyWinter"));

    Item("TansyWinter")->OnClick();
    EXPECT_TRUE(room->PlaySelectEffectTrigger->GetValue());
}

// Too few pixel bucks open their window and spend nothing; too little gold opens nothing.
TEST_F(WardrobeTest, TooLittleMoneyBuysNothing) {
    SetPixelBucks(29);
    Open();
    const Task<bool> buying = Window->TryPurchaseSkin(HeroType::Tansy, Item("TansyWinter")->SkinDef);
    RunUntil([] { return static_cast<bool>(Resolve<WindowManager>()->GetWindow<PixelBucksInfoWindow>()); });
    EXPECT_FALSE(buying.IsCompleted());
    Resolve<WindowManager>()->GetWindow<PixelBucksInfoWindow>()->OnCloseButtonClick();
    EXPECT_FALSE(Await(buying));
    RunUntil([] { return !Resolve<WindowManager>()->GetWindow<PixelBucksInfoWindow>(); });
    EXPECT_EQ(PixelBucks()->Amount(), 29);
    EXPECT_FALSE(Resolve<WardrobeData>()->IsItemOwned("TansyWinter"));

    Window->Filter->Filter(HeroType::Cat);
    const int gold = Resolve<ResourcesData>()->Gold()->Amount();
    EXPECT_FALSE(Await(Window->TryPurchaseSkin(HeroType::Cat, Item("CatSailor")->SkinDef)));
    EXPECT_FALSE(Resolve<WindowManager>()->GetWindow<PixelBucksInfoWindow>());
    EXPECT_EQ(Resolve<ResourcesData>()->Gold()->Amount(), gold);
    EXPECT_EQ(Worn(HeroType::Cat), "");
}

// However often the button is pressed while the price flies, the skin is paid once; it is worn, and after a restart
// it is still owned and worn, and listed without its button.
TEST_F(WardrobeTest, ASkinIsBoughtOnceAndWornAfterARestart) {
    SetPixelBucks(100);
    Open();
    Ref<HeroSkinItem> winter = Item("TansyWinter");
    winter->OnBuyButtonClick();
    EXPECT_TRUE(Window->IsPurchasing());
    winter->OnBuyButtonClick();
    Item("TansyGardener")->OnBuyButtonClick();
    RunUntil([&] { return !Window->IsPurchasing(); });
    EXPECT_EQ(PixelBucks()->Amount(), 70);
    EXPECT_EQ(PixelBucks()->DisplayAmount(), 70);
    EXPECT_THAT(Resolve<WardrobeData>()->OwnedItems(), ElementsAre("TansyWinter"));
    EXPECT_FALSE(winter->NeedPurchase->GetValue());
    EXPECT_TRUE(winter->IsApplied->GetValue());
    EXPECT_EQ(Worn(HeroType::Tansy), "TansyWinter");
    EXPECT_TRUE(Window->Room()->PlayPurchaseEffectTrigger->GetValue());

    // Pressed again once owned, it costs nothing.
    winter->OnBuyButtonClick();
    RunUntil([&] { return !Window->IsPurchasing(); });
    EXPECT_EQ(PixelBucks()->Amount(), 70);

    winter = nullptr;
    SaveAndRestartScene();
    EXPECT_EQ(Worn(HeroType::Tansy), "TansyWinter");
    EXPECT_EQ(PixelBucks()->Amount(), 70);
    ASSERT_TRUE(Heroes->FindHero(HeroType::Tansy));
    Open();
    EXPECT_FALSE(Item("TansyWinter")->NeedPurchase->GetValue());
    EXPECT_TRUE(Item("TansyWinter")->IsApplied->GetValue());
    EXPECT_EQ(Window->Room()->SkinId->GetValue(), "TansyWinter");
}

// A skin that became the player's while its price flew is not paid for.
TEST_F(WardrobeTest, ASkinOwnedWhileItsPriceFliesIsNotPaid) {
    SetPixelBucks(100);
    Open();
    const Task<bool> buying = Window->TryPurchaseSkin(HeroType::Tansy, Item("TansyWinter")->SkinDef);
    ASSERT_FALSE(buying.IsCompleted());
    Resolve<WardrobeData>()->SetItemOwned("TansyWinter", true);
    EXPECT_TRUE(Await(buying));
    EXPECT_EQ(PixelBucks()->Amount(), 100);
    EXPECT_EQ(PixelBucks()->DisplayAmount(), 100);
}

// Closing the window while the price flies still ends the purchase: paid once, owned and worn.
TEST_F(WardrobeTest, APurchaseEndsWhenTheWindowClosesMeanwhile) {
    SetPixelBucks(100);
    Open();
    Item("TansyWinter")->OnBuyButtonClick();
    Window->Destroy();
    RunSeconds(3);
    EXPECT_EQ(PixelBucks()->Amount(), 70);
    EXPECT_TRUE(Resolve<WardrobeData>()->IsItemOwned("TansyWinter"));
    EXPECT_EQ(Worn(HeroType::Tansy), "TansyWinter");
    Window = nullptr;
}

// The cutscenes' skins reach the hero's record, and go back to the one the wardrobe put on.
TEST_F(WardrobeTest, CutscenesDressTheHeroesThroughTheirController) {
    const Ref<IHeroSkins> skins = Resolve<IHeroSkins>();
    EXPECT_EQ(skins->DefaultSkin(HeroType::Tansy), "TansyDefault");
    Heroes->SetSkin(HeroType::Tansy, "TansyGardener", true);
    skins->SetSkin(HeroType::Tansy, "TansyWinter", false);
    EXPECT_EQ(Worn(HeroType::Tansy), "TansyWinter");
    EXPECT_EQ(skins->DefaultSkin(HeroType::Tansy), "TansyGardener");
    EXPECT_THROW(skins->SetSkin(HeroType::Tansy, "TansyNoSuchSkin", false), std::invalid_argument);
    EXPECT_THROW(skins->SetSkin(HeroType::Unknown, "TansyWinter", false), std::invalid_argument);
    EXPECT_EQ(Worn(HeroType::Tansy), "TansyWinter");
}

} // namespace
} // namespace TansyBrook
