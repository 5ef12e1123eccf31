#pragma once

#include "analytics/analytics_event.h"
#include "defs/painting/painting_buff_type.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

/// The album of a picture and the offer that sells it; each is empty when there is none.
struct AlbumInfo {
    std::string AlbumId;
    std::string OfferId;
    std::string ProductId;
};

/// What both the start and the end of a level say about its picture.
struct LevelInfo {
    /// From 0.
    int LevelIdx = 0;
    std::string LevelId;
    std::string RewardContext;
    int Segments = 0;
    bool IsPremium = false;
    PaintingBuffType WheelBuff = PaintingBuffType::Unknown;
    int AttemptsCount = 0;
    bool IsSaved = false;
    int SavedPixelsCount = 0;
    std::string SizeTag;
    int SizeCanvas = 0;
    AlbumInfo Album;
};

/// How a level went.
struct LevelOutcome {
    std::string Status;
    int AttemptTime = 0;
    OrderedMap<std::string, int> Spent;
    /// The heat meter's difficulty at the start and at the end, and what changed it.
    std::string StartConfig;
    std::string EndConfig;
    std::string ChangeCondition;
    std::vector<std::pair<std::string, std::string>> Stats;
    /// These two are as they were before this picture.
    int CompletedLevelsAmount = 0;
    std::string LastLevelName;
};

struct LevelStartEvent : AnalyticsEventBase {
    LevelStartEvent(const LevelInfo& level, bool isContinued);
};

struct LevelEndEvent : AnalyticsEventBase {
    LevelEndEvent(const LevelInfo& level, const LevelOutcome& outcome);
    void FillParameters(EventParameters& parameters) const override;

private:
    /// They take the place of the base parameters with the same keys.
    EventParameters _replacements;
};

struct AlbumStartedEvent : AnalyticsEventBase {
    explicit AlbumStartedEvent(const AlbumInfo& album);
};

struct AlbumCompletedEvent : AnalyticsEventBase {
    AlbumCompletedEvent(const AlbumInfo& album, int completionTime);
};

} // namespace TansyBrook
