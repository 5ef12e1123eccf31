/*
 * Checks how a picture's progress travels between memory, its own file in the data folder and its
 * record in the saved state. Most tests save one picture object, then restore a second one with
 * the same id, which therefore reads the same file. Restoring does not decode the image, so some
 * faults show up only when the cells are compared with the picture. Much of the code covers files
 * that are damaged wholly or in part: what is kept, what is moved aside and what is logged. The
 * last test covers the texture class that the progress is drawn on.
 */
#include "catalogue/pictures/level_data.h"

#include "catalogue/formats/dynamic_texture.h"
#include "catalogue/formats/painting_file.h"
#include "runtime/data/files.h"
#include "runtime/types/serializer.h"
#include "support/pictures.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelDataTest : public ServicesTest {
protected:
    static Ref<LevelData> Picture(std::string id = "a", Vector2Int size = {2, 1}) {
        return New<LevelData>(0, TestPictures::Def(std::move(id)), TestPictures::File(size));
    }
    // A fresh object, so whatever it knows has come from the file.
    static Ref<LevelData> Restored(Vector2Int size = {2, 1}) {
        const auto level = Picture("a", size);
        level->RestoreFromDisk();
        return level;
    }
    // Non-default values in many fields, so that one lost on the way would be noticed. The first
    // of the two cells is painted, which fits a progress of 0.5, and the second is a default
    // PixelSave.
    static Ref<LevelData> HalfPainted() {
        const auto level = Picture();
        level->Pixels = {TestPictures::Cells({2, 1}, 1)[0], PixelSave()};
        level->ProgressState = ProgressStateType::InProgress;
        level->Progress = 0.5f;
        level->PaintTime = 7;
        level->GoldDropCollected = 8;
        level->RewardContext = "Gift";
        level->GetToolsData()->Brush.PixelsLeft = 9;
        level->AddMispaintData({1, 0}, {0, 0, 1, 1});
        return level;
    }

    // Belongs to the picture with id "a", the default of Picture().
    const std::filesystem::path Path = Options.DataFolder / "image_a.txt";
};

TEST_F(LevelDataTest, ProgressFileHasItsFixedLayoutAndRestoresWithoutDecoding) {
    HalfPainted()->SaveToDisk();
    EXPECT_EQ(ReadFile(Path),
              R"({"ProgressState":1,"NewStatusEndTime":0,"Pixels":[)"
              R"({"Id":0,"StepIdx":0,"Position":{"x":0,"y":0},"ColorId":1,"IsPainted":true},)"
              R"({"Id":-1,"StepIdx":-1,"Position":{"x":0,"y":0},"ColorId":0,"IsPainted":false}],)"
              R"("MispaintData":[{"Position":{"x":1,"y":0},"Color":{"r":0.0,"g":0.0,"b":1.0,"a":1.0}}],"Progress":0.5,)"
              R"("BombsSpent":0,"BrushesSpent":0,"BucketsSpent":0,"MagnifiersSpent":0,"CatsSpent":0,"DogsSpent":0,)"
              R"("DrawingTime":7,"GoldCollected":8,"ReceiveContext":"Gift","Tools":{)"
              R"("Cat":{"PaintedSegmentsCount":0,"LastPixelId":0},"Dog":{"PaintedSegmentsCount":0,"LastPixelId":0},)"
              R"("Brush":{"PixelsLeft":9}},"HeatProgress":0.0,"StarProgressScores":0.0,"ErrorsCount":0,)"
              R"("PicturePaintingTime":0.0})");

    // Taken before the restore, to show that restoring creates no texture. Loading many pictures
    // at a start would otherwise decode them all. The drawing textures appear only when they are
    // asked for below.
    const int textures = Texture::LiveCount();
    const auto level = Restored();
    EXPECT_EQ(Texture::LiveCount(), textures);
    EXPECT_EQ(level->Pixels, HalfPainted()->Pixels);
    // Counts painted cells, not entries: the file has two entries and one of them is painted.
    EXPECT_EQ(level->SavedPixelsCount, 1);
    EXPECT_EQ(level->RewardContext, "Gift");
    EXPECT_EQ(level->GetToolsData()->Brush.PixelsLeft, 9);
    EXPECT_EQ(level->DrawingTexture()->Texture()->GetPixel(0, 0).r, 255);
    EXPECT_EQ(level->DrawingTexture()->Texture()->GetPixel(1, 0).r, 0);
    // A cell without a wrong colour is fully transparent, and the mispainted one shows its blue.
    EXPECT_EQ(level->DrawingErrorTexture()->Texture()->GetPixel(0, 0), (Color32{255, 255, 255, 0}));
    EXPECT_EQ(level->DrawingErrorTexture()->Texture()->GetPixel(1, 0), (Color32{0, 0, 255, 255}));
}

TEST_F(LevelDataTest, WritesOnlyWhenTheFileWouldChange) {
    HalfPainted()->SaveToDisk();
    const auto level = Restored();
    // An hour is far more than the resolution of any file clock, so a rewrite could not go
    // unnoticed.
    const std::filesystem::file_time_type longAgo = last_write_time(Path) - std::chrono::hours(1);
    last_write_time(Path, longAgo);
    level->SaveToDisk();
    EXPECT_TRUE(last_write_time(Path) == longAgo);

    // Unchanged content must not prevent the save when the file itself has gone.
    remove(Path);
    level->SaveToDisk();
    EXPECT_TRUE(exists(Path));

    level->SetProgressState(ProgressStateType::Completed);
    level->SaveToDisk();
    // A completed picture no longer stores its cells, yet it still counts as saved.
    EXPECT_THAT(ReadFile(Path), HasSubstr(R"("Pixels":[],)"));
    EXPECT_EQ(level->SavedPixelsCount, 0);
    EXPECT_TRUE(level->IsSaved());
}

// Restoring a failed picture deletes its file and drops its cells, but keeps the mispaints and the
// time spent. The restore after that finds no file and creates one.
TEST_F(LevelDataTest, FailedPictureComesBackNewAndMissingFileIsMade) {
    const auto failed = HalfPainted();
    failed->SetProgressState(ProgressStateType::Failed);
    failed->SaveToDisk();
    const auto level = Restored();
    EXPECT_FALSE(exists(Path));
    EXPECT_EQ(level->ProgressState, ProgressStateType::New);
    EXPECT_TRUE(level->Pixels.empty());
    EXPECT_EQ(level->GetMispaintData().size(), 1u);
    EXPECT_EQ(level->PaintTime, 7);
    Restored();
    EXPECT_TRUE(exists(Path));
}

TEST_F(LevelDataTest, DamagedProgressIsMovedAsideWithAMessageAndThePictureStartsOver) {
    const std::filesystem::path aside = Path.string() + ".damaged";
    // Empty text, wrong top-level values, a cut-off object, members of the wrong type and a state
    // number outside the enum. Each is treated as damage to the whole file.
    for (const char* text : {"", "null", "[]", "{\"Progress\":0.5,", R"({"Pixels":{}})", R"({"Pixels":[3]})",
                             R"({"Progress":"half"})", R"({"ProgressState":9})"}) {
        WriteFileAtomically(Path, text);
        EXPECT_EQ(Restored()->Progress, 0) << text;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("The progress file " + Path.string() + " of level 'a'"),
                                                    HasSubstr("moved to " + aside.string()))))
            << text;
        EXPECT_EQ(ReadFile(aside), text);
        // Cleared so that the next round proves its own move.
        remove(aside);
    }

    // None of this is damage. Unknown members are skipped with all they contain, so the nested
    // "Progress" is not taken for the real one. 1 and 2.0 pass as float and integer, null passes
    // for a text, and a mispaint outside the 2 by 1 picture is dropped.
    WriteFileAtomically(Path, R"({"More":{"Progress":[1,{"a":2}]},"Progress":1,"CatsSpent":2.0,"ReceiveContext":null,
                                  "MispaintData":[{"Position":{"x":5,"y":-1}}]})");
    const auto lenient = Restored();
    EXPECT_EQ(lenient->Progress, 1);
    EXPECT_EQ(lenient->PetsSpent(), 2);
    EXPECT_TRUE(lenient->Texture());
    EXPECT_TRUE(lenient->GetMispaintData().empty());
    EXPECT_FALSE(exists(aside));

    const auto wide = Picture();
    wide->Pixels = TestPictures::Cells({2, 1}, 1);
    wide->Progress = 0.5f;
    wide->SaveToDisk();
    const std::string sound = ReadFile(Path);
    std::string misspelt = sound;
    // The file has two cells, so replacing the first and the last "Position" leaves no cell whole.
    // The new word has the same length.
    misspelt.replace(misspelt.find("Position"), 8, "Powition");
    misspelt.replace(misspelt.rfind("Position"), 8, "Powition");
    // No cell whole, or the cells of a picture of another size.
    const std::pair<std::string, Vector2Int> unfitting[] = {{misspelt, {2, 1}}, {sound, {3, 3}}};
    for (const auto& [text, size] : unfitting) {
        WriteFileAtomically(Path, text);
        const auto level = Restored(size);
        // The state claims two painted cells. The file has been found not to fit, so its own count
        // of 0 must stand.
        level->Restore({.Id = "a", .SavedPixelsCount = 2});
        EXPECT_EQ(level->SavedPixelsCount, 0) << "the file's cells, not the state's figure";
        EXPECT_EQ(level->ProgressPercents(), 0) << "a list or popup shows what opening the picture will keep";
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("do not fit"), HasSubstr("moved to " + aside.string()))));
        EXPECT_TRUE(level->Texture());
        // The fault was reported during the restore, and decoding the picture must not report it
        // twice.
        EXPECT_TRUE(TakeErrors().empty());
        EXPECT_TRUE(level->Pixels.empty());
        EXPECT_EQ(level->Progress, 0);
        level->SaveToDisk();
        EXPECT_THAT(ReadFile(Path), HasSubstr(R"("Pixels":[],)"));
        EXPECT_TRUE(ReadFile(aside) == text) << "the next save writes a new file beside it";
        remove(aside);
    }
}

TEST_F(LevelDataTest, OnlyTheDamagedCellsOfAProgressFileAreLost) {
    // Three cells by two, the last empty; four of the other five are painted.
    CellImage image = CellImage::Filled(3, 2, {200, 40, 40, 255});
    image.At(2, 1) = CellImage::Empty;
    const std::string file = BinaryPaintingSerializer::TrySerialize({}, image).value();
    const auto picture = [&] { return New<LevelData>(0, TestPictures::Def("a"), file); };
    const auto painted = picture();
    painted->Pixels = TestPictures::Cells({3, 2}, 4);
    // The empty cell has no entry of its own, only a default one.
    painted->Pixels[5] = PixelSave();
    painted->ProgressState = ProgressStateType::InProgress;
    // Four painted out of five paintable cells. Losing one painted cell leaves three of five, the
    // 0.6 expected below.
    painted->Progress = 0.8f;
    painted->SaveToDisk();
    const std::string sound = ReadFile(Path);
    const std::string third = R"({"Id":2,"StepIdx":2,"Position":{"x":2,"y":0},"ColorId":1,"IsPainted":true})";
    // If the layout changed, the find in the loop would miss and the replace would throw, so this
    // stops earlier with a clearer failure.
    ASSERT_THAT(sound, HasSubstr(third));

    const std::filesystem::path aside = Path.string() + ".damaged";
    // A misspelt member, a position outside the picture, a missing y, null, an array with a text
    // for a flag, and a bare number. Each spoils this one entry and must leave its neighbours
    // alone.
    for (const char* damaged : {R"({"Id":2,"StepIdx":2,"Powition":{"x":2,"y":0},"ColorId":1,"IsPainted":true})",
                                R"({"Id":2,"StepIdx":2,"Position":{"x":5000,"y":0},"ColorId":1,"IsPainted":true})",
                                R"({"Id":2,"StepIdx":2,"Position":{"x":2},"ColorId":1,"IsPainted":true})",
                                R"({"Id":2,"StepIdx":2,"Position":null,"ColorId":1,"IsPainted":true})",
                                R"({"Id":2,"StepIdx":2,"Position":[2,0],"ColorId":1,"IsPainted":"yes"})", "7"})
        for (const bool shown : {false, true}) { // restored before the picture is decoded, as at a start, or after
            std::string text = sound;
            text.replace(text.find(third), third.size(), damaged);
            WriteFileAtomically(Path, text);
            const auto level = picture();
            if (shown)
                ASSERT_TRUE(level->TryInitialize());
            level->RestoreFromDisk();
            level->Restore({.Id = "a", .SavedPixelsCount = 4});
            EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("1 saved cell does not fit"),
                                                        HasSubstr("moved to " + aside.string()),
                                                        HasSubstr("the picture keeps 4 of its 5 cells"))))
                << damaged;
            // Six entries, because the empty cell keeps its slot. It is an ASSERT since the
            // entries are indexed next.
            ASSERT_EQ(level->Pixels.size(), 6u) << damaged;
            // Id and position are rebuilt from the picture, so the cell can be painted again.
            EXPECT_EQ(level->Pixels[2], (PixelSave{.Id = 2, .Position = {2, 0}})) << "unpainted, as the picture has it";
            for (const int kept : {0, 1, 3, 4, 5})
                EXPECT_EQ(level->Pixels[kept], painted->Pixels[kept]) << damaged;
            EXPECT_EQ(level->SavedPixelsCount, 3) << "the state's figure is not the file's any more";
            EXPECT_FLOAT_EQ(level->Progress, 0.6f);

            EXPECT_EQ(level->DrawingTexture()->Texture()->GetPixel(1, 0).r, 255);
            EXPECT_EQ(level->DrawingTexture()->Texture()->GetPixel(2, 0).r, 0);
            EXPECT_TRUE(TakeErrors().empty());
            // Already in a new file, for a next start that comes before anything is painted.
            ASSERT_TRUE(exists(Path)) << damaged;
            // The repaired cells must be on disk at once: the old file has been moved, and a
            // restart would otherwise find nothing.
            EXPECT_EQ(LevelOnDiskSave::Parse(ReadFile(Path)).Pixels, level->Pixels) << damaged;
            EXPECT_TRUE(ReadFile(aside) == text);
            remove(aside);
        }
}

TEST_F(LevelDataTest, AProgressFileThatMerelyCannotBeOpenedStaysWhereItIs) {
    // A directory in the file's place exists but cannot be read. That says nothing about damaged
    // content, so the path is reported and left alone, unlike in the tests above.
    create_directory(Path);
    EXPECT_EQ(Restored()->Progress, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Loading error: " + Path.string())));
    EXPECT_TRUE(is_directory(Path));
}

TEST_F(LevelDataTest, IdCannotLeadOutOfTheDataFolder) {
    // Joined to the data folder, the two steps up would end outside it. The save has to fail with
    // a message.
    Picture("x/../../escaped")->SaveToDisk();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Saving error: ")));
}

TEST_F(LevelDataTest, InStateRecordCarriesBuffsAndFlags) {
    const auto level = Picture();
    // Without buffs the member is null and not an empty list.
    EXPECT_TRUE(ToJson(level->CreateInStateSave()).At("Buffs").IsNull());
    level->Buffs().Add(PaintingBuffType::GoldMultiplier);
    level->BuffAmounts().Add(2);
    level->IsPremium = true;
    level->SetLocked(true);
    level->TotalTime = 5;
    const Json json = ToJson(level->CreateInStateSave());
    // Both flags share one number: premium and locked together give 3.
    EXPECT_EQ(json.At("Features"), Json(3));
    EXPECT_EQ(json.At("Buffs").Dump(), "[5]");

    // The copy already has 9 where the original had 5, and the restore must not lower it.
    const auto copy = Picture();
    copy->TotalTime = 9;
    copy->Restore(FromJson<LevelSave>(json));
    EXPECT_TRUE(copy->IsPremium && copy->IsLocked());
    EXPECT_EQ(copy->TotalTime, 9);
    EXPECT_THAT(copy->BuffAmounts().Items(), ElementsAre(2));

    // The record names "a", so a picture with another id has to reject it.
    Picture("b")->Restore(FromJson<LevelSave>(json));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Wrong level id.")));
}

TEST_F(LevelDataTest, DynamicTextureShowsChangesOnlyAfterAFlush) {
    const auto texture = New<DynamicTexture>(Vector2Int(8, 8), TextureFormat::Rgba, Color::Black());
    // Red is set directly, then the first two components of the mapped colour go to green and
    // blue, which leaves the alpha of 1 alone. HaveColor already sees the result, while the
    // texture stays black until the flush. There 0.2 becomes 51 and 0.4 becomes 102.
    texture->SetPixelR({1, 2}, 1).Map({1, 2}, {0.2f, 0.4f, 0, 0}, DynamicTexture::Mapping::RG_To_GB);
    EXPECT_TRUE(texture->HaveColor({1, 2}, {1, 0.2f, 0.4f, 1}));
    EXPECT_EQ(texture->Texture()->GetPixel(1, 2), (Color32{0, 0, 0, 255}));
    texture->Flush();
    EXPECT_EQ(texture->Texture()->GetPixel(1, 2), (Color32{255, 51, 102, 255}));
    // Two changes went out with one flush, which saved one upload.
    EXPECT_EQ(texture->SavedAppliesCount(), 1);
    texture->Fill(Color::White()).Flush();
    EXPECT_EQ(texture->Texture()->GetPixel(7, 7), (Color32{255, 255, 255, 255}));
    // Positions run from 0 to 7, so 8 is the first one refused.
    EXPECT_THROW(texture->SetPixel({8, 0}, {}), std::out_of_range);
}

} // namespace
} // namespace TansyBrook
