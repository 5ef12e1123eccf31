/*
 * Holds one level's picture and the player's progress on it, and keeps that progress in a file.
 * The compressed picture waits in memory until something asks for a texture; it is then decoded
 * once, and the working textures are filled from the saved cells and mispaints. Progress comes
 * from two sources: a compact state save, and a progress file with the cells, mispaints and tools.
 * Saved cells are measured against the picture, either when the file is applied or when the
 * picture opens; cells that do not fit are dropped and the file is moved aside.
 */
#include "catalogue/pictures/level_data.h"

#include <cmath>

#include <fmt/format.h>

#include "catalogue/formats/dynamic_texture.h"
#include "catalogue/formats/painting_file.h"
#include "core/logging/log.h"
#include "engine/game.h"
#include "engine/render/sprite.h"
#include "runtime/data/files.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

// Fully transparent, so a cell of the error texture in this colour shows no mark.
constexpr Color NoMispaint = Color::White().WithAlpha(0);

int CountPainted(const std::vector<PixelSave>& cells) {
    const auto isPainted = [](const PixelSave& cell) { return cell.IsPainted && !cell.IsPlaceholder(); };
    return static_cast<int>(std::ranges::count_if(cells, isPainted));
}

// Tells whether the saved cells can be used untouched: one entry per cell of the picture, at least
// one that is not a placeholder, and each of those holding the id and position of its index. Cells
// run row by row: in a picture 3 wide, id 4 belongs at (1, 1).
bool Fits(const std::vector<PixelSave>& cells, Vector2Int size) {
    if (std::ssize(cells) != static_cast<ptrdiff_t>(size.x) * size.y ||
        std::ranges::all_of(cells, &PixelSave::IsPlaceholder))
        return false;
    for (int id = 0; id < std::ssize(cells); ++id) {
        const PixelSave& cell = cells[id];
        if (!cell.IsPlaceholder() && (cell.Id != id || cell.Position != Vector2Int(id % size.x, id / size.x)))
            return false;
    }
    return true;
}

// Keeps a list that was never created (none) apart from one that exists but is empty.
template <class T>
std::optional<std::vector<int>> ToNumbers(const std::optional<ReactiveList<T>>& list) {
    if (!list)
        return std::nullopt;
    std::vector<int> numbers;
    for (const T item : *list)
        numbers.push_back(static_cast<int>(item));
    return numbers;
}

} // namespace

DESCRIBE_ENUM(ProgressStateType, New, InProgress, Completed, Failed);

// The four computed properties ask TryInitialize first because the accessors throw for a picture
// that cannot be opened. Reading one of them may therefore decode the picture.
DESCRIBE(LevelData, Context) {
    PROPERTY(Idx);
    PROPERTY(Def);
    PROPERTY(IsPremium);
    PROPERTY(IsLocked);
    PROPERTY(IsPremiumLocked);
    PROPERTY(IsSelectedLevel);
    PROPERTY(ProgressState);
    PROPERTY(Progress);
    PROPERTY(ProgressPercents);
    PROPERTY(IsFinished);
    PROPERTY(InProgress);
    PROPERTY(IsSaved);
    PROPERTY(NewStatusEndTime);
    PROPERTY(LastUpdateTime);
    PROPERTY(AttemptsCount);
    PROPERTY(RetryCount);
    PROPERTY(TotalTime);
    PROPERTY(PaintTime);
    PROPERTY(PicturePaintingTime);
    PROPERTY(SavedTimesCount);
    PROPERTY(SavedPixelsCount);
    PROPERTY(BombsSpent);
    PROPERTY(BrushesSpent);
    PROPERTY(BucketsSpent);
    PROPERTY(MagnifiersSpent);
    PROPERTY(CatsSpent);
    PROPERTY(DogsSpent);
    PROPERTY(PetsSpent);
    PROPERTY(GoldDropCollected);
    PROPERTY(HeatProgress);
    PROPERTY(StarProgressScores);
    PROPERTY(ErrorsCount);
    PROPERTY(RewardContext);
    PROPERTY(ProductId);
    PROPERTY(OfferId);
    // A screen shows a damaged picture as blank.
    COMPUTED("Texture", self.TryInitialize() ? self.Texture() : nullptr);
    COMPUTED("Sprite", self.TryInitialize() ? self.Sprite() : nullptr);
    COMPUTED("DrawingTexture", self.TryInitialize() ? self.DrawingTexture() : nullptr);
    COMPUTED("DrawingErrorTexture", self.TryInitialize() ? self.DrawingErrorTexture() : nullptr);
}

// Empty data is only logged here: the object is still built, and opening its picture fails later.
// Def must not be null, as its Id is used for messages and for the file path.
LevelData::LevelData(int idx, Ref<LevelDef> def, std::string data, std::string file)
    : Idx(idx), Def(std::move(def)), _data(std::move(data)), _file(std::move(file)) {
    if (_data.empty())
        Log::Error(fmt::format("No data for painting '{}'", Def->Id));
}

int LevelData::ProgressPercents() const {
    return std::max(SaturatingCast<int>(std::floor(Progress * 100)), Progress > 0 ? 1 : 0);
}

// Listeners hear of a real change only; setting the same value again raises nothing.
void LevelData::SetLocked(bool locked) {
    if (std::exchange(_isLocked, locked) != locked)
        IsLockedStateChanged.Raise(locked);
}

bool LevelData::HaveRewardContext(std::string_view context) const {
    return EqualsIgnoreCase(RewardContext, context);
}

// Opens the picture on first use and returns true at once on later calls. The compressed data is
// given up at the first attempt whether or not it succeeds, so a picture that failed to decode is
// not decoded again.
bool LevelData::TryInitialize() {
    if (_texture)
        return true;
    if (_data.empty()) {
        // The file, read once and found damaged, is named again at each later try.
        Log::Error(fmt::format("Not initialized and no data for level '{}'{}.", Def->Id,
                               _file.empty() ? "" : " from " + _file));
        return false;
    }
    const std::string data = std::move(_data);
    // A moved-from string has an unspecified value, and the check above relies on this one being
    // empty.
    _data.clear();
    std::optional<CellImage> image = BinaryPaintingDeserializer::TryDeserializeTexture(data, PaintingName());
    if (!image || image->Cells.empty()) {
        Log::Error(fmt::format("Failed to deserialize level with id '{}'.", Def->Id));
        return false;
    }
    // Comes before the cells are moved into the texture, because the callback hands out a copy of
    // the decoded image. It also has to precede ShowProgress, which draws whatever cells are left.
    KeepFitCells({image->Width, image->Height}, [&] { return image; });
    _texture = New<Engine::Texture>(Pixmap{{image->Width, image->Height}, std::move(image->Cells)},
                                    TextureOptions{.Filter = TextureFilter::Point});
    _sprite = New<Engine::Sprite>(_texture);
    CreateWorkingTextures();
    ShowProgress();
    return true;
}

void LevelData::EnsureInitialized() {
    if (!TryInitialize())
        throw std::runtime_error(fmt::format("The picture '{}' is damaged", Def->Id));
}

// The mask is made only when there is none, while the error texture is replaced each time. Both
// take their size from the picture, so _texture must be set first.
void LevelData::CreateWorkingTextures() {
    if (!_drawingTexture)
        _drawingTexture = New<DynamicTexture>(_texture->Size(), TextureFormat::Red);
    _errorTexture = New<DynamicTexture>(_texture->Size(), TextureFormat::Rgba, NoMispaint);
}

std::string LevelData::PaintingName() const {
    return _file.empty() ? fmt::format("the painting of level '{}'", Def->Id)
                         : fmt::format("{} (level '{}')", _file, Def->Id);
}

// Drops saved cells that do not belong to the picture and returns true if it changed the progress,
// in which case the progress file has been set aside. The decoder is called only when the number
// of cells is right but Fits refuses them; with a wrong number, no cell can be matched and all are
// dropped.
bool LevelData::KeepFitCells(Vector2Int size, const std::function<std::optional<CellImage>()>& decode) {
    if (Pixels.empty() || Fits(Pixels, size))
        return false;
    std::optional<CellImage> image;
    // A picture that cannot be decoded never opens, and its file waits for one that can.
    if (std::ssize(Pixels) == static_cast<ptrdiff_t>(size.x) * size.y && !(image = decode()))
        return false;
    std::vector<PixelSave> kept(Pixels.size());
    int cells = 0;
    int fit = 0;
    int dropped = 0;
    // Without a decoded image the loop does not run, which leaves fit at 0 and leads to the full
    // clearing below.
    for (int id = 0; image && id < std::ssize(kept); ++id) {
        const Vector2Int position(id % size.x, id / size.x);
        const PixelSave& saved = Pixels[id];
        if (image->Cells[id] != CellImage::Empty) {
            ++cells;
            const bool fits = saved.Id == id && saved.Position == position;
            fit += fits;
            // A cell that does not fit is replaced by an unpainted one with the right id and
            // position, so the list keeps one entry per index.
            kept[id] = fits ? saved : PixelSave{.Id = id, .Position = position};
        }
        dropped += kept[id] != saved;
    }
    // Nothing usable is left, so the progress goes back to zero, except that a finished level
    // stays finished.
    if (fit == 0) {
        SetAsideProgressFile("its saved cells do not fit its picture");
        Pixels.clear();
        _mispaints.clear();
        SavedPixelsCount = 0;
        Progress = IsFinished() ? 1 : 0;
        return true;
    }
    SetAsideProgressFile(
        fmt::format("{} saved {} not fit its picture", dropped, dropped == 1 ? "cell does" : "cells do"),
        fmt::format("the picture keeps {} of its {} cells", fit, cells));
    Pixels = std::move(kept);
    SavedPixelsCount = CountPainted(Pixels);
    // Cannot divide by zero: fit is above 0 here, and each fitting cell was also counted in cells.
    // With 30 painted of 120, the progress is 0.3 less 0.05, that is 0.25.
    Progress = IsFinished() ? 1 : static_cast<float>(SavedPixelsCount) / static_cast<float>(cells);
    return true;
}

/// Carries the cells and mispaints over to the working textures, less any mispaint off the picture.
void LevelData::ShowProgress() {
    const Vector2Int size = _texture->Size();
    // Erased from the map itself and not just left undrawn, so the next save omits them too. In a
    // picture 3 wide, x may be 0 to 2.
    std::erase_if(_mispaints, [&](const auto& entry) {
        const Vector2Int position = entry.second.Position;
        return glm::clamp(position, Vector2Int(0), size - 1) != position;
    });

    DynamicTexture& mask = *_drawingTexture;
    for (const PixelSave& cell : Pixels) {
        if (!cell.IsPlaceholder())
            mask.SetPixel(cell.Position, {cell.IsPainted ? 1.0f : 0.0f, 0, 0, 1});
    }
    if (IsFinished()) // Its file keeps no cells.
        mask.Fill({1, 0, 0, 1});
    mask.Flush();
    for (const auto& [key, mispaint] : _mispaints)
        _errorTexture->SetPixel(mispaint.Position, mispaint.Color);
    _errorTexture->Flush();
}

// This accessor and the three after it open the picture if need be and throw when it cannot be
// opened. Callers that must not throw ask TryInitialize first.
Ref<Texture> LevelData::Texture() {
    EnsureInitialized();
    return _texture;
}

Ref<Sprite> LevelData::Sprite() {
    EnsureInitialized();
    return _sprite;
}

Ref<DynamicTexture> LevelData::DrawingTexture() {
    EnsureInitialized();
    return _drawingTexture;
}

Ref<DynamicTexture> LevelData::DrawingErrorTexture() {
    EnsureInitialized();
    return _errorTexture;
}

std::vector<PixelMispaintData> LevelData::GetMispaintData() const {
    std::vector<PixelMispaintData> mispaints;
    mispaints.reserve(_mispaints.size());
    for (const auto& [key, mispaint] : _mispaints)
        mispaints.push_back(mispaint);
    return mispaints;
}

// The texture comes first: if the picture cannot be opened, this throws before anything is
// recorded. The map is keyed by row, then column, so a second mispaint on the same cell replaces
// the first.
void LevelData::AddMispaintData(Vector2Int position, Color color) {
    DrawingErrorTexture()->SetPixel(position, color);
    _mispaints[{position.y, position.x}] = {position, color};
}

void LevelData::RemoveMispaintData(Vector2Int position) {
    _mispaints.erase({position.y, position.x});
    // The picture may not have been opened yet; the mispaint is then dropped from the map alone,
    // without decoding anything.
    if (_errorTexture)
        _errorTexture->SetPixel(position, NoMispaint);
}

void LevelData::RemoveMispaintData() {
    _mispaints.clear();
    if (_errorTexture)
        _errorTexture->Fill(NoMispaint);
}

void LevelData::CopyBuffsFrom(LevelData& other) {
    Buffs().SetItems(other.Buffs().Items());
    BuffAmounts().SetItems(other.BuffAmounts().Items());
    SaveToDisk();
}

// Clears only lists that exist. Creating them here would make CreateInStateSave report empty lists
// in place of none.
void LevelData::ClearBuffs() {
    if (_buffs)
        _buffs->Clear();
    if (_buffAmounts)
        _buffAmounts->Clear();
}

Ref<ToolsData> LevelData::GetToolsData() {
    if (!_toolsData)
        _toolsData = New<ToolsData>();
    return _toolsData;
}

// The switch has no default, so the throw is reached only by a number that is none of the listed
// boosters, such as one cast from bad data.
int LevelData::GetBoostersSpentCount(BoosterType booster) const {
    switch (booster) {
    case BoosterType::Brush: return BrushesSpent;
    case BoosterType::Bucket: return BucketsSpent;
    case BoosterType::Bomb: return BombsSpent;
    case BoosterType::Cat: return CatsSpent;
    case BoosterType::Dog: return DogsSpent;
    case BoosterType::Search: return MagnifiersSpent;
    }
    throw std::out_of_range(fmt::format("There is no booster {}", static_cast<int>(booster)));
}

// Takes the compact part of the state. Cells, mispaints and tools are left to SaveToDisk.
LevelSave LevelData::CreateInStateSave() const {
    return {
        .Id = Def->Id,
        .Source = RewardContext,
        .ProductId = ProductId,
        .OfferId = OfferId,
        .AttemptsCount = AttemptsCount,
        .TotalTime = TotalTime,
        .RetryCount = RetryCount,
        .SavedTimesCount = SavedTimesCount,
        .SavedPixelsCount = SavedPixelsCount,
        .LastUpdateTime = LastUpdateTime,
        .Buffs = ToNumbers(_buffs),
        .BuffAmounts = ToNumbers(_buffAmounts),
        .Features = (IsPremium ? LevelSave::Premium : 0) | (_isLocked ? LevelSave::Locked : 0),
    };
}

// Ignores a save made for another level. Texts from the save replace the current ones only when
// they are not blank, so an incomplete save does not wipe known values.
void LevelData::Restore(const LevelSave& save) {
    if (save.Id != Def->Id) {
        Log::Error("Wrong level id.");
        return;
    }
    const auto takeUnlessBlank = [](std::string& text, const std::string& saved) {
        if (!IsBlank(saved))
            text = saved;
    };
    takeUnlessBlank(RewardContext, save.Source);
    takeUnlessBlank(ProductId, save.ProductId);
    takeUnlessBlank(OfferId, save.OfferId);
    // The larger time wins, so restoring an older save cannot shorten the total.
    TotalTime = std::max(TotalTime, save.TotalTime);
    for (const int buff : save.Buffs.value_or(std::vector<int>()))
        Buffs().Add(static_cast<PaintingBuffType>(buff));
    for (const int amount : save.BuffAmounts.value_or(std::vector<int>()))
        BuffAmounts().Add(amount);
    AttemptsCount = save.AttemptsCount;
    RetryCount = save.RetryCount;
    SavedTimesCount = save.SavedTimesCount;
    // The progress file, once read, knows its own cells better than the state saved with it.
    if (!_fileHash)
        SavedPixelsCount = save.SavedPixelsCount;
    LastUpdateTime = save.LastUpdateTime;
    IsPremium = save.HaveFeature(LevelSave::Premium);
    // Set directly and not through SetLocked, so restoring raises no IsLockedStateChanged.
    _isLocked = save.HaveFeature(LevelSave::Locked);
}

std::filesystem::path LevelData::ProgressFilePath() const {
    return ProgressFilePathOf(Def->Id);
}

// Ends the hold under which SaveToDisk writes nothing, and then saves the current state once.
// Without a hold it does nothing.
void LevelData::ReleaseProgressFile() {
    if (std::exchange(_isFileHeld, false))
        SaveToDisk();
}

// While the file is held, true means only that nothing failed, not that anything was written.
// Failures to write are logged and returned as false.
bool LevelData::SaveToDisk() {
    if (_isFileHeld)
        return true;
    LevelOnDiskSave save{*this};
    // A finished level is saved without cells; its state alone is enough for ShowProgress to fill
    // the whole mask.
    if (!IsFinished())
        save.Pixels = Pixels;
    save.MispaintData = GetMispaintData();
    save.ReceiveContext = RewardContext;
    if (_toolsData)
        save.Tools = _toolsData->Save();
    SavedPixelsCount = CountPainted(save.Pixels);
    try {
        const std::filesystem::path path = ProgressFilePath();
        const std::string text = save.Dump();
        const size_t hash = std::hash<std::string>()(text);
        // An unchanged text is not written again. The existence check is needed because Reset and
        // SetAsideProgressFile can take the file away without clearing the hash.
        if (hash != _fileHash || !exists(path))
            WriteFileAtomically(path, text);
        _fileHash = hash;
        return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Saving error: {}", error.what()));
        return false;
    }
}

// Has three outcomes for the file. One that cannot be read is left alone, a missing one is created
// from the current state, and one that was read is applied, or set aside if parsing or applying it
// throws.
void LevelData::RestoreFromDisk() {
    std::filesystem::path path;
    std::optional<std::string> text;
    try {
        path = ProgressFilePath();
        text = TryReadFile(path);
    } catch (const std::exception& error) {
        // Not the file's fault, as with a permission: it stays for a run that can read it.
        Log::Error(fmt::format("Loading error: {}: {}", path.string(), error.what()));
        return;
    }
    if (!text) {
        SaveToDisk();
        return;
    }
    // Recorded before parsing, so it is set even if the text turns out to be damaged. Restore
    // looks at it to decide whose count of saved cells to keep.
    _fileHash = std::hash<std::string>()(*text);
    bool isSetAside = false;
    try {
        isSetAside = Apply(LevelOnDiskSave::Parse(*text));
    } catch (const std::exception& error) {
        SetAsideProgressFile(error.what());
    }
    // The cells kept of a file that was moved aside are in memory alone: the next start, finding no file, would begin
    // the picture anew. So they go into a new one at once.
    if (isSetAside)
        SaveToDisk();
}

// Moves the progress file out of the way and logs the damage together with what becomes of the
// progress. The outcome is worded from the level's state when the caller gives none.
void LevelData::SetAsideProgressFile(std::string_view damage, std::string_view outcome) {
    if (outcome.empty())
        outcome = IsFinished() ? "the picture stays finished" : "the picture starts over";
    const std::filesystem::path path = ProgressFilePath();
    // The progress may have no file at this point, for instance after an earlier damaged one was
    // moved; then there is only the message to log.
    if (!exists(path)) {
        Log::Error(fmt::format("The progress of level '{}' is damaged ({}), and {}.", Def->Id, damage, outcome));
        return;
    }
    std::string kept;
    try {
        // A failed move is put into the message and not thrown, so the caller can go on with the
        // cells it keeps.
        kept = fmt::format("It was moved to {}", MoveAside(path).string());
    } catch (const std::exception& error) {
        kept = fmt::format("It could not be moved aside ({})", error.what());
    }
    Log::Error(fmt::format("The progress file {} of level '{}' is damaged ({}). {}, and {}.", path.string(), Def->Id,
                           damage, kept, outcome));
}

// Replaces the progress in memory with that of a parsed file. Returns true when cells had to be
// dropped and the file was set aside, which tells RestoreFromDisk to write a new one.
bool LevelData::Apply(LevelOnDiskSave save) {
    LevelProgress::operator=(save);
    if (RewardContext.empty())
        RewardContext = save.ReceiveContext;
    Pixels = std::move(save.Pixels);
    // A failed attempt is not resumed. The cells are taken over before this call so that Reset
    // clears them too; it also deletes the file and sets the state to New.
    if (ProgressState == ProgressStateType::Failed)
        Reset(true, true);
    SavedPixelsCount = CountPainted(Pixels);

    // Clears the marks on an open error texture as well as the map, so that old mispaints do not
    // stay visible under the restored ones.
    RemoveMispaintData();
    for (const PixelMispaintData& mispaint : save.MispaintData)
        _mispaints[{mispaint.Position.y, mispaint.Position.x}] = mispaint;
    bool isSetAside = false;
    // An open picture has already given up its compressed data, so its colours are read back from
    // the texture. The cells are checked before ShowProgress, which draws at the positions they
    // hold.
    if (_texture) {
        isSetAside = KeepFitCells(_texture->Size(), [&] {
            Pixmap colours = _texture->ReadPixels();
            return CellImage{colours.Size.x, colours.Size.y, std::move(colours.Pixels)};
        });
        ShowProgress();
    } else if (!Pixels.empty() && !_data.empty()) {
        // What the lists and popups show of the progress is what opening the picture will keep, so the cells are
        // measured against the picture's size, which is read without decoding it. Only a file that fails that is
        // measured against the decoded picture.
        if (const auto size = BinaryPaintingDeserializer::TryDeserializeSize(_data, PaintingName()))
            isSetAside = KeepFitCells(
                *size, [&] { return BinaryPaintingDeserializer::TryDeserializeTexture(_data, PaintingName()); });
    }
    ClearBuffs();
    if (save.Tools.HaveAnyData())
        GetToolsData()->Restore(save.Tools);
    return isSetAside;
}

// Returns the level to an unstarted state. An open picture stays open and only its working
// textures are replaced.
void LevelData::Reset(bool deleteSave, bool clearBuffs) {
    Pixels.clear();
    _mispaints.clear();
    if (_texture) {
        // Has to be set to null and not just disposed, because CreateWorkingTextures keeps a mask
        // it finds and would go on using the disposed one.
        std::exchange(_drawingTexture, nullptr)->Dispose();
        _errorTexture->Dispose();
        CreateWorkingTextures();
    }
    ErrorsCount = 0;
    PicturePaintingTime = HeatProgress = Progress = 0;
    ProgressState = ProgressStateType::New;
    if (clearBuffs)
        ClearBuffs();
    // Dropped entirely; GetToolsData makes a new one when it is next asked for.
    _toolsData = nullptr;
    if (deleteSave)
        Log::Guard([&] { std::filesystem::remove(ProgressFilePath()); });
}

// With a premium and b not, the result is 0 - 1 = -1, and the other way round it is 1. Equal
// flags, or a null on either side, give 0.
int LevelData::Sorters::PremiumAreLastComparer(const Ref<LevelData>& a, const Ref<LevelData>& b) {
    return a && b ? b->IsPremium - a->IsPremium : 0;
}

} // namespace TansyBrook
