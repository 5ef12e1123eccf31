/*
 * Checks how content files become shared assets, how they are found, and how faults in them are
 * reported. Two small JSON asset types and a component that refers to content are registered just
 * for these tests, and their files are written into a content overlay. The tests load by key, at
 * once or over a frame, and watch what handles and references keep alive. The later ones run the
 * content check, first over files with planted mistakes and then with the overlays taken away and
 * the engine restarted.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_loader.h"
#include "engine/assets/content_check.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/sound_reference.h"
#include "runtime/types/describe.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// An asset whose file is a number, or the key of another one.
struct SeedPacket : virtual Object {
    int Seeds = 0;
};

// A number in the file is the count itself, so `12` gives 12 seeds. A text is taken as the key of
// another packet, whose count is copied; loading that one comes back through this function until a
// number is met.
Ref<Object> LoadSeedPacket(const AssetSource& source) {
    const Json json = Json::Parse(source.Bytes());
    auto packet = New<SeedPacket>();
    packet->Seeds = json.IsText() ? AssetFromKey<SeedPacket>(json)->Seeds : json.AsInt();
    return packet;
}

ASSET_LOADER(SeedPacket, {.Folder = "SeedPackets/", .Extensions = {".json"}, .Load = LoadSeedPacket});

// Lets a field of this type be given in JSON as a key, as in "Packet": "Poppy" further down.
DESCRIBE(SeedPacket) {
    CONVERTER(AssetFromKey<SeedPacket>);
}

/// Packets of many kinds, kept in a folder inside the packets' own.
struct SeedMix : virtual Object {};

// The folder lies inside that of SeedPacket and both take .json, so only the choice of folder
// tells whose file it is. The source is ignored, and whatever the file holds gives an empty mix.
ASSET_LOADER(SeedMix, {.Folder = "SeedPackets/Mixed/", .Extensions = {".json"}, .Load = [](const AssetSource&) {
                           return Ref<Object>(New<SeedMix>());
                       }});

// Holds one reference of each kind that the check has to follow: an asset, a sound event and the
// key of a text.
struct SeedLabel : Component {
    void Validate() const override { ContentCheck::RequireText(Key); }

    Ref<SeedPacket> Packet;
    SoundEventReference Sound;
    std::string Key;
};

DESCRIBE(SeedLabel, Component) {
    FIELD(Packet);
    FIELD(Sound);
    FIELD(Key);
}

class AssetsTest : public GameTest {
protected:
    AssetsTest() { WriteContent("SeedPackets/Poppy.json", "12"); }

    Assets& assets = Assets::Current();
};

TEST_F(AssetsTest, SharesAnAssetWhileItIsHeldAndThenUnloadsIt) {
    Ref<SeedPacket> packet = assets.Load<SeedPacket>("Poppy");
    // The short key and the one with the folder name the same asset. As `packet` still holds it,
    // the load has succeeded without a frame being run.
    const AssetHandle<SeedPacket> handle = assets.LoadAsync<SeedPacket>("SeedPackets/Poppy");
    ASSERT_EQ(handle.Status(), OperationStatus::Succeeded);
    EXPECT_EQ(handle.Result(), packet);

    // From here on the handle alone keeps the packet alive.
    const Weak<SeedPacket> watched = std::exchange(packet, nullptr);
    EXPECT_TRUE(watched);
    // Release is called on a copy, yet the original turns invalid too: copies of a handle share
    // one hold.
    AssetHandle(handle).Release();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(watched);
    EXPECT_EQ(assets.Load<SeedPacket>("Poppy")->Seeds, 12);
}

TEST_F(AssetsTest, AFolderAnotherClassNamesInsideItsOwnIsNotItsToLoad) {
    WriteContent("SeedPackets/Mixed/Meadow.json", R"({"Poppy": 3})");
    EXPECT_THAT(assets.Keys(TypeId::Of<SeedPacket>()), testing::ElementsAre("SeedPackets/Poppy"));
    EXPECT_THAT(assets.Keys(TypeId::Of<SeedMix>()), testing::ElementsAre("SeedPackets/Mixed/Meadow"));
    EXPECT_TRUE(assets.Load<SeedMix>("Meadow"));
    // The path is right when seen from SeedPackets/, but the nested folder has an owner of its
    // own.
    EXPECT_FALSE(assets.Locate(TypeId::Of<SeedPacket>(), "Mixed/Meadow"));
}

TEST_F(AssetsTest, AnAsynchronousLoadEndsByTheNextFrameUnlessHurriedOrReleased) {
    // The first two loads share one asset, so releasing the second must not cancel the first. The
    // third reads the same file as another type.
    const auto patient = assets.LoadAsync<SeedPacket>("Poppy");
    const auto abandoned = assets.LoadAsync<SeedPacket>("Poppy");
    const auto hurried = assets.LoadAsync<TextAsset>("SeedPackets/Poppy");
    // Taken before the release, so that there is still something to ask how the load ended.
    const auto waiter = abandoned.GetTask();
    EXPECT_FALSE(patient.IsDone());
    // Ends this load on the spot; no frame has run yet.
    EXPECT_EQ(hurried.WaitForCompletion()->Text(), "12");
    abandoned.Release();
    EXPECT_EQ(waiter.Status(), TaskStatus::Cancelled);

    RunFrames();
    EXPECT_EQ(patient.GetTask().Result()->Seeds, 12);
}

TEST_F(AssetsTest, NamesAMissingOrMalformedAsset) {
    WriteContent("SeedPackets/Torn.json", "{");
    // The file holds its own key, so loading it asks for itself again.
    WriteContent("SeedPackets/Ring.json", "\"Ring\"");
    const std::pair<std::string, std::string> cases[] = {
        {"Rose", "'Rose'"}, {"Torn", "SeedPackets/Torn.json"}, {"Ring", "refers to itself"}, {"../x", "'../x'"}};
    for (const auto& [key, message] : cases) {
        const auto fails = ThrowsMessage<AssetError>(HasSubstr(message));
        // Both ways of loading must give the same message: here the call throws, while below the
        // error waits in the task until its result is asked for.
        EXPECT_THAT([&] { assets.Load<SeedPacket>(key); }, fails);
        const auto handle = assets.LoadAsync<SeedPacket>(key);
        RunFrames();
        EXPECT_THAT([&] { handle.GetTask().Result(); }, fails);
    }
    EXPECT_FALSE(assets.TryLoad<SeedPacket>("Rose"));
    EXPECT_EQ(assets.LoadAsync<SeedPacket>("Rose").Status(), OperationStatus::Failed);
}

TEST_F(AssetsTest, ALabelFindsBakedAndOverlaidFilesOfOneFolder) {
    // The list is gone by the end of the statement, so no old Init stays held for the later loads
    // to share.
    const size_t baked = assets.LoadAll<TextAsset>("Banks").size();
    WriteContent("Banks/Init.json", "replaced");
    WriteContent("Banks/A.json", "added");
    WriteContent("Banks/Deeper/B.json", "");
    const auto files = Await(assets.LoadAllAsync<TextAsset>("Banks"));
    // Only A adds to the count: Init takes the place of the baked file with its key, and B lies a
    // folder deeper.
    ASSERT_EQ(files.size(), baked + 1);
    EXPECT_EQ(files[0]->Name(), "A");
    EXPECT_EQ(assets.Load<TextAsset>("Banks/Init")->Text(), "replaced");
}

TEST_F(AssetsTest, TheCheckNamesFileAndNodeOfEveryFault) {
    // There is no plain `seeds.hint`, only the numbered `seeds.hint.1`. The node Varied asks for
    // the plain key and must still pass.
    WriteContent("Localization/Seeds.csv", "Key,English\nseeds.poppy,Poppy\nseeds.hint.1,Sow");
    WriteContent("Banks/Extra.json", R"({"DefaultBus": "BUS_SFX", "Events": {"SOW": "Ui/Nothing"}})");
    WriteContent("Templates/Shelf.json", R"({"children": [
        {"name": "Good", "SeedLabel": {"Packet": "Poppy", "Sound": "UI_Click", "Key": "seeds.poppy"}},
        {"name": "Varied", "SeedLabel": {"Key": "seeds.hint"}},
        {"name": "A", "SeedLable": {}},
        {"name": "B", "SeedLabel": {"Paket": "Poppy"}},
        {"name": "C", "SeedLabel": {"Packet": "Rose"}},
        {"name": "D", "SeedLabel": {"Sound": "UI_CLACK"}},
        {"name": "E", "SeedLabel": {"Key": "seeds.rose"}}]})");
    const auto fault = [](std::string place, std::string what) { return AllOf(HasSubstr(place), HasSubstr(what)); };
    // A superset is asked for, so further faults would not fail this. That is why the next line
    // has to look for the two good nodes by itself.
    EXPECT_THAT(ContentCheck::Run(),
                testing::IsSupersetOf({fault("Shelf/A", "SeedLable"), fault("Shelf/B", "Paket"),
                                       fault("Shelf/C", "'Rose'"), fault("Shelf/D", "'UI_CLACK'"),
                                       fault("Shelf/E", "'seeds.rose'"), fault("Extra", "'Ui/Nothing'")}));
    EXPECT_THAT(ContentCheck::Run(), testing::Each(testing::Not(testing::ContainsRegex("Shelf/(Good|Varied)"))));
}

using ShippedContentTest = GameTest;

TEST_F(ShippedContentTest, HasNoFaults) {
    // The overlays go first and the restart follows, so that the engine comes up without them.
    Options.ContentOverlays.clear();
    Restart();
    for (const std::string& fault : ContentCheck::Run())
        ADD_FAILURE() << fault;
}

} // namespace
} // namespace Engine
