#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "binding/context.h"
#include "catalogue/formats/cell_image.h"
#include "catalogue/pictures/level_save.h"
#include "catalogue/pictures/progress_file.h"
#include "core/collections/reactive_list.h"
#include "defs/catalogue/level_def.h"
#include "defs/painting/painting_buff_type.h"
#include "defs/records/booster_type.h"

namespace Engine {
class Sprite;
class Texture;
} // namespace Engine

namespace TansyBrook {

class DynamicTexture;

/// One picture of the catalogue, with all that the player has done to it (docs/catalogue.md). Its origin and counters
/// go into the saved game state, and the painting itself into a progress file of its own.
class LevelData : public Context, public LevelProgress {
public:
    /// `data` is the painting file, which is kept until the picture is first shown or painted; `file` names it in
    /// the log.
    LevelData(int idx, Ref<LevelDef> def, std::string data, std::string file = {});

    bool IsFinished() const { return ProgressState == ProgressStateType::Completed; }
    bool InProgress() const { return ProgressState == ProgressStateType::InProgress && Progress > 0; }
    bool IsSaved() const { return SavedPixelsCount > 0 || IsFinished(); }
    bool IsMarkedNew(int utcNow) const { return NewStatusEndTime != 0 && utcNow < NewStatusEndTime; }
    /// At least 1 for a picture that was started.
    int ProgressPercents() const;
    void SetProgressState(ProgressStateType state) { ProgressState = state; }

    bool IsLocked() const { return _isLocked; }
    void SetLocked(bool locked);
    bool HaveRewardContext(std::string_view context) const;

    /// Decodes the picture unless that was done. False, with an error logged, when its file is damaged.
    bool TryInitialize();
    // These four decode it too, and throw when it is damaged.
    Ref<Engine::Texture> Texture();
    Ref<Engine::Sprite> Sprite();
    /// One channel: 1 where a cell is painted.
    Ref<DynamicTexture> DrawingTexture();
    /// The wrong colour at each mispainted cell, and transparent elsewhere.
    Ref<DynamicTexture> DrawingErrorTexture();
    void SetDrawingTexture(Ref<DynamicTexture> texture) { _drawingTexture = std::move(texture); }

    // Changes to the mispaints reach the error texture at its next Flush.
    std::vector<PixelMispaintData> GetMispaintData() const;
    bool HasMispaintAt(Vector2Int position) const { return _mispaints.contains({position.y, position.x}); }
    void AddMispaintData(Vector2Int position, Color color);
    void RemoveMispaintData(Vector2Int position);
    void RemoveMispaintData();

    /// Entry i of this list and of BuffAmounts describe one buff.
    ReactiveList<PaintingBuffType>& Buffs() { return _buffs ? *_buffs : _buffs.emplace(); }
    ReactiveList<int>& BuffAmounts() { return _buffAmounts ? *_buffAmounts : _buffAmounts.emplace(); }
    void CopyBuffsFrom(LevelData& other);

    Ref<ToolsData> GetToolsData();
    int PetsSpent() const { return CatsSpent + DogsSpent; }
    int GetBoostersSpentCount(BoosterType booster) const;

    LevelSave CreateInStateSave() const;
    /// Adds the saved buffs to those there are, so it follows RestoreFromDisk, which clears them.
    void Restore(const LevelSave& save);
    /// Leaves a file that already says the same untouched. A failure is logged and gives false.
    bool SaveToDisk();
    /// Puts SaveToDisk off until the release, which writes the file.
    void HoldProgressFile() { _isFileHeld = true; }
    void ReleaseProgressFile();
    /// Writes the file when there is none. A damaged one is moved aside, with an error in the log; when only its cells
    /// were amiss, what the picture keeps of them is written in its place at once. One that merely cannot be read is
    /// logged and stays where it is.
    void RestoreFromDisk();
    /// Makes it unpainted. The counters of boosters, time and attempts stay.
    void Reset(bool deleteSave, bool clearBuffs);
    /// Throws for an id that would lead out of the data folder.
    std::filesystem::path ProgressFilePath() const;

    struct Sorters {
        /// Despite its name it puts premium pictures first: below 0 when only `a` is one.
        static int PremiumAreLastComparer(const Ref<LevelData>& a, const Ref<LevelData>& b);
    };

    /// Its place in the catalogue's order.
    const int Idx;
    const Ref<LevelDef> Def;
    /// Every cell as of the last save, row by row from the bottom; empty before the first. A restored list is checked
    /// against the picture when that is decoded, so ask for a texture first.
    std::vector<PixelSave> Pixels;

    bool IsPremium = false;
    /// Where the picture came from.
    std::string RewardContext;
    std::string ProductId;
    std::string OfferId;
    /// When it was last painted, as Unix seconds of local time.
    int LastUpdateTime = 0;
    int AttemptsCount = 0;
    /// The seconds of all ended games.
    int TotalTime = 0;
    /// Continues after a failure, in this attempt.
    int RetryCount = 0;
    int SavedTimesCount = 0;
    /// The painted cells in the progress file.
    int SavedPixelsCount = 0;

    // Not saved.
    float StarsCollectedNormalizedPerStarProgress = 0;
    float GoldCollectedNormalizedPerStarProgress = 0;
    bool IsPremiumLocked = false;
    bool IsSelectedLevel = false;

    Event<bool> IsLockedStateChanged;

private:
    void EnsureInitialized();
    void CreateWorkingTextures();
    void ShowProgress();
    /// The painting file and the picture, as the log names them.
    std::string PaintingName() const;
    /// Keeps the saved cells that stand where a picture of that size has them, moving their file aside when any do
    /// not. A cell that does not, or did not read whole, gives way to an unpainted one, or to none where `decode`
    /// says the picture has none; a list of another length, or with no cell that fits, is dropped whole, with the
    /// progress it stood for. Nothing changes for a picture that `decode` cannot decode, which never opens. Gives
    /// whether the file was set aside.
    bool KeepFitCells(Vector2Int size, const std::function<std::optional<CellImage>()>& decode);
    /// Gives whether the file was set aside for its cells, so that what is kept of them is not yet on disk.
    bool Apply(LevelOnDiskSave save);
    /// Keeps a progress file that cannot be restored as "NAME.damaged" beside the new one, which the next save writes.
    /// Says in the log what became of the picture: by default, that it starts over or stays finished.
    void SetAsideProgressFile(std::string_view damage, std::string_view outcome = {});
    void ClearBuffs();

    std::string _data;
    const std::string _file;
    Ref<Engine::Texture> _texture;
    Ref<Engine::Sprite> _sprite;
    Ref<DynamicTexture> _drawingTexture;
    Ref<DynamicTexture> _errorTexture;
    /// By row, then column.
    std::map<std::pair<int, int>, PixelMispaintData> _mispaints;
    std::optional<ReactiveList<PaintingBuffType>> _buffs;
    std::optional<ReactiveList<int>> _buffAmounts;
    Ref<ToolsData> _toolsData;
    bool _isLocked = false;
    bool _isFileHeld = false;
    /// Of the progress file's text as it was last read or written.
    std::optional<size_t> _fileHash;
};

using LevelList = std::vector<Ref<LevelData>>;

} // namespace TansyBrook
