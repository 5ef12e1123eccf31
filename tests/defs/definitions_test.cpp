/*
 * Covers the way from JSON text to the tree of definitions under GameDef, and the rules some
 * records keep once they are read. Deserialize handles a single value; LoadDefinitions and the
 * config provider handle whole files, with patches applied after them. Two types declared here, a
 * sample record and a patch, are described like the game's own so that the reader can find their
 * members and $Type can name the patch.
 */
#include "defs/config_deserializer.h"
#include "defs/config_provider.h"
#include "defs/definition.h"
#include "defs/game_def.h"
#include "defs/records/ads_def.h"
#include "defs/records/booster_def.h"
#include "defs/records/common_def.h"
#include "defs/records/cost_def.h"
#include "defs/records/generator_def.h"
#include "defs/records/in_apps_def.h"
#include "defs/records/patches_def.h"
#include "defs/records/shop_def.h"
#include "engine/render/sprite.h"
#include "runtime/types/describe.h"
#include "support/definitions.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using ConfigDeserializer::Deserialize;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct SampleTuningDef : virtual Object {
    IntDef Count;
    FloatDef Share;
    BoolDef IsOn;
    StringDef Title;
    StringArrayDef Names;
    // The starting element lets the test tell whether a list in the JSON is added to the default
    // or takes its place.
    std::vector<int> Steps{1};
    Ref<Sprite> Picture;
};
DESCRIBE(SampleTuningDef) {
    FIELD(Count);
    FIELD(Share);
    FIELD(IsOn);
    FIELD(Title);
    FIELD(Names);
    FIELD(Steps);
    FIELD(Picture);
}

struct AppendDigitPatchDef : PatchDef {
    // Appending a digit makes the order visible: from 1, the digits 2 and 3 give 123, while the
    // other order would give 132.
    void Apply(GameDef& gameDef) override { gameDef.Generator->Period = gameDef.Generator->Period * 10 + Digit; }

    int Digit = 0;
};
DESCRIBE(AppendDigitPatchDef, PatchDef) {
    FIELD(Digit);
}

class DefinitionsTest : public ServicesTest {
protected:
    static Ref<GameDef> Defs() { return Resolve<GameDef>(); }
};

TEST_F(DefinitionsTest, ValuesAreReadBareOrByKindAndAbsentOnesAreZero) {
    // Names match whatever their case, and $type may follow the value it describes. A member the
    // type does not know is passed over.
    const auto def = Deserialize<Ref<SampleTuningDef>>(R"({
        "count": {"Value": 7, "$type": "ConstantIntDef"}, "Share": 5, "IsOn": null, "Title": "abc", "Unknown": 1,
        "Names": {"$Type": "ConstantStringArrayDef", "Values": ["a", "b"]}, "Steps": [2], "Picture": "No/Such"})");

    EXPECT_EQ(def->Count.ToString(), "[ConstantIntDef, 7]");
    EXPECT_EQ(def->Share, 5.0f);
    // Null leaves the value unset, which is not an error and reads as false.
    EXPECT_FALSE(def->IsOn.IsSet());
    EXPECT_FALSE(def->IsOn);
    EXPECT_EQ(def->Title.ToString(), R"([ConstantStringDef, "abc"])");
    EXPECT_THAT(def->Names.Get(), ElementsAre("a", "b"));
    // The 2 from the JSON is added after the default 1.
    EXPECT_THAT(def->Steps, ElementsAre(1, 2));
    // A missing asset leaves the reference empty and logs an error; the rest of the record is
    // still read.
    EXPECT_FALSE(def->Picture);
    EXPECT_THAT(TakeErrors(), ElementsAre("Cant find asset by address No/Such"));

    const Json written = ToJson(def);
    EXPECT_EQ(ToJson(FromJson<Ref<SampleTuningDef>>(written)), written);
}

TEST_F(DefinitionsTest, FilesFillTheTreeInPlaceAndPatchesApplyInOrder) {
    // The reference is taken before loading, so the 123 at the end proves that the same object was
    // filled and not exchanged for a new one.
    const Ref<GeneratorDef> generator = Defs()->Generator;
    WriteContent("Defs/Generator.json", R"({"Period": 1})");
    // A file that matches no member of the tree must not stop the load.
    WriteContent("Defs/NoSuchMember.json", "{}");
    WriteContent("Defs/Patches.json", R"({"Patches": [{"$Type": "AppendDigitPatchDef", "Digit": 2},
        {"$Type": "ReviewerModePatchDef"}, {"$Type": "AppendDigitPatchDef", "Digit": 3}]})");

    LoadDefinitions();

    EXPECT_EQ(generator->Period, 123);
}

TEST_F(DefinitionsTest, AFaultFailsTheStepAndNamesTheFileAndMember) {
    // Numbers are neither rounded nor cut: 2.5 is refused, and so is 4294967301, which is 2^32 + 5
    // and would wrap to 5 in 32 bits. Messages lead to the member through list indexes; text that
    // cannot be parsed has no member, so its line is named.
    const std::pair<std::string, std::string> cases[] = {
        {R"([{"$Type": "Teapot"}])", "Boosters[0]: Type with typeName=Teapot not found."},
        {R"([{"Id": "x"}])", "Boosters[0]: Can't deserialize class BoosterDef without $Type property."},
        {R"([{"$Type": "CatBoosterDef", "Type": "Fox"}])", "Boosters[0].Type: "},
        {R"([{"$Type": "CatBoosterDef", "PaintSegments": 2.5}])", "Boosters[0].PaintSegments: "},
        {R"([{"$Type": "CatBoosterDef", "PaintSegments": 4294967301}])", "Boosters[0].PaintSegments: "},
        {R"([{"$Type": "CatBoosterDef", "PaintSegments": {}}])", "class IntDef without $Type"},
        {R"([{"$Type": "CatBoosterDef", "PaintSegments": {"$Type": "RemoteIntDef", "DefaultValue": "x"}}])",
         "Boosters[0].PaintSegments.DefaultValue: "},
        {"[\n{oops", "line 2"},
    };
    for (const auto& [text, message] : cases) {
        WriteContent("Defs/Boosters.json", text);
        EXPECT_THAT([] { LoadDefinitions(); },
                    ThrowsMessage<JsonError>(AllOf(HasSubstr("Defs/Boosters.json: "), HasSubstr(message))));
    }
}

TEST_F(DefinitionsTest, AProviderRefusesTwinFilesAndASecondLife) {
    WriteContent("MoreDefs/Common.json", "{}");
    // Defs already has a Common file, so the second folder brings a twin, and neither may silently
    // win.
    const auto twins = New<ResourcesConfigProvider>(std::vector<std::string>{"Defs", "MoreDefs"});
    EXPECT_THAT([&] { Await(twins->LoadAsync()); }, ThrowsMessage<std::runtime_error>(HasSubstr("MoreDefs/Common")));

    const auto provider = New<ResourcesConfigProvider>(std::vector<std::string>{"MoreDefs"});
    Await(provider->LoadAsync());
    Await(provider->UnloadAsync());
    EXPECT_TRUE(provider->Config().empty());
    // Unloading is final: a provider that has been unloaded refuses to load again.
    EXPECT_THROW(Await(provider->LoadAsync()), std::logic_error);
}

TEST_F(DefinitionsTest, ShippedDefinitionsHaveNoUnknownMemberAndSellKnownProducts) {
    // An ordinary read passes over unknown members, so a misspelt name in a shipped file would go
    // unnoticed; this reader turns it into an error.
    DefinitionReading strict(DefinitionReading::UnknownMembers::Reject);
    const auto provider = Resolve<IConfigProvider>();
    Await(provider->LoadAsync());
    strict.ReadFiles(provider->Config(), *Defs());

    EXPECT_TRUE(Defs()->Common->CoreAutosavePeriodSeconds.IsSet());
    for (const Ref<PackDef>& pack : Defs()->Shop->Packs)
        EXPECT_GT(Defs()->InApps->GetProductById(pack->ProductId)->GetCost(), 0) << pack->ProductId;
    // The cast turns a negative position into a huge one, so one comparison covers both ends of
    // the list.
    for (const int position : Defs()->Shop->ShortList)
        EXPECT_LT(static_cast<size_t>(position), Defs()->Shop->Packs.size());

    // The member is called DefaultValue, so Default is unknown. The strict reader must notice that
    // inside a value too, not only in records.
    WriteContent("Defs/Common.json", R"({"CompatibleVersion": {"$Type": "RemoteStringDef", "Default": "2"}})");
    Await(provider->LoadAsync());
    EXPECT_THAT([&] { strict.ReadFiles(provider->Config(), *Defs()); },
                ThrowsMessage<JsonError>(HasSubstr("Common.CompatibleVersion.Default:")));
}

TEST_F(DefinitionsTest, ACloneHasItsOwnValuesAndSharesRecords) {
    const auto def = Deserialize<Ref<BoosterDef>>(
        R"({"$Type": "BrushBoosterDef", "Icon": "Icons/Brush", "Radius": 3, "HardPack": [{"Cost": 5}]})");
    const auto clone = CloneDef(def).As<BrushBoosterDef>();
    // Radius is changed after cloning: 4 in the clone and 3 in the source show that the value is
    // not shared.
    ++clone->Radius;

    EXPECT_EQ(clone->Radius, 4);
    EXPECT_EQ(def.As<BrushBoosterDef>()->Radius, 3);
    EXPECT_EQ(clone->Icon, "Icons/Brush");
    EXPECT_EQ(clone->HardPack, def->HardPack);
}

TEST_F(DefinitionsTest, CostsAreSummedByResourceWithoutWrapping) {
    // The null entry is skipped, the one without an amount adds 0, and type 1 is Gold by number: 5
    // + 0 + 7 = 12.
    auto costs = Deserialize<std::vector<Ref<CostDef>>>(R"([{"Type": "Gold", "Amount": 5}, null, {"Type": "Gold"},
        {"Type": "Star", "Amount": 3}, {"Type": 1, "Amount": 7}])");
    EXPECT_THAT(CostDefUtils::Group(costs),
                ElementsAre(std::pair(ResourceType::Gold, 12), std::pair(ResourceType::Star, 3)));

    // Star already stands at 3, so the largest 32-bit number no longer fits, and Group throws.
    costs.push_back(New<CostDef>(INT32_MAX, ResourceType::Star));
    EXPECT_THROW(CostDefUtils::Group(costs), std::overflow_error);
}

TEST_F(DefinitionsTest, AProductIsSoldUnderTheFirstIdentifierThatApplies) {
    // The Android list is the one in use, and its first entry is barred by the iOS restriction, so
    // full is sold. That entry has no cost of its own and takes the product's 499.
    const auto store = Deserialize<Ref<InAppsDef>>(R"({"Products": [{"Id": "gold", "Cost": 499, "Sku": {
        "Ios": [{"Sku": "other"}],
        "Android": [{"Sku": "sale", "Cost": 299, "Restriction": [{"$Type": "IOSRestrictionDef"}]}, {"Sku": "full"}]}}]})");
    const Ref<ProductDef> product = store->GetProductById("gold");

    // The search by identifier ignores restrictions, so sale is found although it does not apply
    // now, but it does not look into the list of the other platform.
    EXPECT_EQ(store->GetProductBySku("sale"), product);
    EXPECT_FALSE(store->GetProductBySku("other"));
    EXPECT_EQ(product->GetDefaultPlatformSku(), "full");
    EXPECT_EQ(product->GetCost(), 499);

    product->Sku.At(Platform::Android)[0]->Restriction.clear();
    EXPECT_EQ(product->GetCost(), 299);
    product->Sku.At(Platform::Android).clear();
    // With no identifier left the cost is an error; it does not fall back to the product's 499.
    EXPECT_THROW(product->GetCost(), std::out_of_range);
}

TEST_F(DefinitionsTest, AdsArePreloadedWhileTheirConditionsPass) {
    const auto ads = Deserialize<Ref<AdsDef>>(R"({"AdsPreloadConditions": [{"Type": "RewardedVideo"},
        {"Type": "Interstitial", "Restrictions": [{"$Type": "IOSRestrictionDef"}]}, {"Type": "Banner"}]})");

    // Conditions without restrictions pass, the iOS one does not, and the types that remain are
    // joined as flags.
    EXPECT_EQ(ads->GetTypesToPreload(), AdType::RewardedVideo | AdType::Banner);
    EXPECT_THROW(ads->GetPlacementDef("Missing"), std::out_of_range);
}

} // namespace
} // namespace TansyBrook
