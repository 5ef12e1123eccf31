#pragma once

#include <map>

#include "runtime/objects/event.h"

namespace TansyBrook {

enum class GameEventType {
    BombActivated,
    SearchActivated,
    BrushActivated,
    BucketActivated,
    CatActivated,
    DogActivated,
    CoinCollected
};

/// Counts what happened during the current level, for the report at its end.
namespace GameEvents {

void Register(GameEventType eventType);
int Get(GameEventType eventType);
std::map<GameEventType, int> GetAll(bool clear);
void Clear();
Event<GameEventType>& OnEventRegistered();

} // namespace GameEvents

} // namespace TansyBrook
