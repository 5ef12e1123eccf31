/*
 * Keeps a count for each event type in the game-local state; Register raises its event after
 * counting, so a listener that calls Get already sees the new number.
 */
#include "painting/gameplay/game_events.h"

#include "runtime/objects/game_local.h"

namespace TansyBrook {

namespace {

struct GameEventsState {
    std::map<GameEventType, int> Counts;
    Event<GameEventType> Registered;
};

std::map<GameEventType, int>& Counts() {
    return GameLocal<GameEventsState>().Counts;
}

} // namespace

void GameEvents::Register(GameEventType eventType) {
    ++Counts()[eventType];
    OnEventRegistered().Raise(eventType);
}

int GameEvents::Get(GameEventType eventType) {
    return Counts().contains(eventType) ? Counts().at(eventType) : 0;
}

std::map<GameEventType, int> GameEvents::GetAll(bool clear) {
    // With clear, the map is moved out and an empty one left behind.
    return clear ? std::exchange(Counts(), {}) : Counts();
}

void GameEvents::Clear() {
    Counts().clear();
}

Event<GameEventType>& GameEvents::OnEventRegistered() {
    return GameLocal<GameEventsState>().Registered;
}

} // namespace TansyBrook
