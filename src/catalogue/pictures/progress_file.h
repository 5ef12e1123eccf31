#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/pictures/pixel_save.h"
#include "catalogue/pictures/tools_data.h"
#include "model/level/progress_state_type.h"

namespace TansyBrook {

/// A cell that was painted with a wrong colour.
struct PixelMispaintData {
    Vector2Int Position{0, 0};
    Engine::Color Color;

    bool operator==(const PixelMispaintData&) const = default;
};

/// The plain values that a picture and its progress file have in common.
struct LevelProgress {
    ProgressStateType ProgressState = ProgressStateType::New;
    /// Until when it counts as new, in UTC Unix seconds; 0 when it does not.
    int NewStatusEndTime = 0;
    /// The painted share, from 0 to 1.
    float Progress = 0;
    int BombsSpent = 0;
    int BrushesSpent = 0;
    int BucketsSpent = 0;
    int MagnifiersSpent = 0;
    int CatsSpent = 0;
    int DogsSpent = 0;
    /// In seconds, as the lobby counts them.
    int PaintTime = 0;
    int GoldDropCollected = 0;
    float HeatProgress = 0;
    float StarProgressScores = 0;
    /// Touches on cells that were already painted.
    int ErrorsCount = 0;
    /// In seconds, as the heat meter counts them.
    float PicturePaintingTime = 0;
};

/// The content of a progress file. With thousands of cells it is streamed, in both directions, rather than described.
struct LevelOnDiskSave : LevelProgress {
    /// Skips unknown members and leaves missing ones at their defaults, but for a cell's: a cell with one missing or
    /// amiss reads with the id PixelSave::UnreadId. Anything else amiss is a JsonError.
    static LevelOnDiskSave Parse(std::string_view text);
    std::string Dump() const;

    std::vector<PixelSave> Pixels;
    std::vector<PixelMispaintData> MispaintData;
    std::string ReceiveContext;
    ToolsDataSave Tools;
};

/// In the data folder. Throws for an id that would lead anywhere else.
std::filesystem::path ProgressFilePathOf(const std::string& pictureId);

} // namespace TansyBrook
