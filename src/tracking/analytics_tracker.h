#pragma once

#include <string>

#include "runtime/types/inject.h"

namespace TansyBrook {

class CoreMechanicsData;
class GameDef;
class IAnalyticsService;
class ILevelsCollectionController;
class LevelData;
class LevelsCollectionData;
class LevelsCollectionSetData;
class LobbyController;
class LobbyData;
class PlayerAnalyticsData;
struct EndGameResult;
struct LevelInfo;
struct LevelOutcome;
struct PlayingLevelData;
struct StartGameResult;

/// Reports the start and the end of each picture and album, and keeps the values about the current picture that all
/// other events carry.
class AnalyticsTracker : public virtual Object {
public:
    /// A line about the last picture, for debug displays.
    const std::string& LastGameSessionEndData() const { return _lastGameSessionEndData; }

private:
    void Setup() override;
    void HandleGameStart(const StartGameResult& start);
    void HandleGameEnd(const Ref<PlayingLevelData>& playing);
    void TryFillExtraLevelInfo(LevelData& level) const;
    LevelInfo InfoOf(const Ref<LevelData>& level) const;
    LevelOutcome OutcomeOf(const EndGameResult& result) const;
    Ref<LevelsCollectionSetData> AlbumOf(const LevelData& level) const;
    void WriteStartValues(const LevelData& level, const std::string& sizeTag);
    void WriteEndValues(bool isCompleted);

    Inject<LobbyController> _lobby;
    LazyInject<IAnalyticsService> _analytics;
    LazyInject<LobbyData> _lobbyData;
    LazyInject<ILevelsCollectionController> _collectionController;
    LazyInject<LevelsCollectionData> _collections;
    LazyInject<GameDef> _gameDef;
    LazyInject<CoreMechanicsData> _mechanics;
    LazyInject<PlayerAnalyticsData> _data;

    double _startTime = 0;
    std::string _startConfig;
    int _prevCompletedLevelsCount = 0;
    std::string _prevLastLevelName;
    std::string _lastGameSessionEndData;
};

} // namespace TansyBrook
