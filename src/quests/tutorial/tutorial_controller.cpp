/*
 * Moves tutorials from a waiting queue into the single playing slot, and switches game saving off
 * and on around them. The queue, the slot, the active flag and the completed ids live in the
 * shared TutorialsData, so the controller keeps no state of its own. Starting and replaying both
 * go through Enqueue, which leaves the choice of what plays to TryPlayTutorial. Finishing and
 * cancelling both empty the slot through Stop, but only finishing records the id and looks for a
 * follower, first in the queue and then among the definitions.
 */
#include "quests/tutorial/tutorial_controller.h"

#include <algorithm>

#include "core/logging/log.h"
#include "defs/game_def.h"
#include "model/quests/tutorials_data.h"
#include "persistence/game_state_controller.h"
#include "quests/tutorial/tutorial.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(TutorialController) {}

// Hands out the stored queue itself, so a caller's changes take effect here.
std::deque<Ref<Tutorial>>& TutorialController::Queue() const {
    return _data->Queue;
}

bool TutorialController::IsActive() const {
    return _data->IsActive;
}

void TutorialController::SetActive(bool isActive) {
    _data->IsActive = isActive;
}

Ref<Tutorial> TutorialController::PlayingTutorial() const {
    return _data->PlayingTutorial;
}

void TutorialController::SetPlayingTutorial(Ref<Tutorial> tutorial) {
    _data->PlayingTutorial = std::move(tutorial);
}

bool TutorialController::IsPlaying() const {
    return _data->PlayingTutorial != nullptr;
}

bool TutorialController::CheckTutorialPlaying(std::string_view id) const {
    const Ref<Tutorial>& playing = _data->PlayingTutorial;
    return playing && playing->Def->Id == id;
}

bool TutorialController::CheckTutorialPlaying(std::initializer_list<std::string_view> ids) const {
    const Ref<Tutorial>& playing = _data->PlayingTutorial;
    return playing && std::ranges::find(ids, std::string_view(playing->Def->Id)) != ids.end();
}

bool TutorialController::TryFindAndStartTutorial(TutorialPlacement placement) {
    const Ref<TutorialDef> def = GetAppropriateTutorial(placement);
    return def && StartTutorial(def, placement);
}

Ref<TutorialDef> TutorialController::GetAppropriateTutorial(TutorialPlacement placement) const {
    // A tutorial on its first run is not recorded as completed until it finishes, so without this
    // exclusion it could be offered again while it plays.
    const TutorialDef* playing = IsPlaying() ? _data->PlayingTutorial->Def.Get() : nullptr;
    for (const Ref<TutorialDef>& def : _gameDef->Tutorials->Tutorials) {
        if (def && def.Get() != playing && !IsPlayed(*def) && def->IsPasses() &&
            TutorialPlacementExtensions::Allows(def->AllowedPlacements, placement))
            return def;
    }
    return nullptr;
}

bool TutorialController::StartTutorial(const Ref<TutorialDef>& def, TutorialPlacement placement) {
    return Enqueue(def, placement, false);
}

bool TutorialController::ReplayTutorial(const Ref<TutorialDef>& def, TutorialPlacement placement) {
    return Enqueue(def, placement, true);
}

bool TutorialController::Enqueue(const Ref<TutorialDef>& def, TutorialPlacement placement, bool isReplay) {
    if (!_data->IsActive)
        return false;
    SuspendSaving();
    const Ref<Tutorial> tutorial = _factory->Create(def);
    tutorial->IsReplay = isReplay;
    _data->Queue.push_back(tutorial);
    TryPlayTutorial(placement);
    // Dropped at once, or failed to load: nothing is left that would want saving off.
    if (!IsPlaying()) {
        _gameState->SetEnabled(true);
        return false;
    }
    // With A playing, starting B leaves B in the queue and returns true, although B has not begun.
    return _data->PlayingTutorial == tutorial || std::ranges::find(_data->Queue, tutorial) != _data->Queue.end();
}

void TutorialController::TryPlayTutorial(TutorialPlacement placement) {
    if (!_data->IsActive || IsPlaying())
        return;
    std::deque<Ref<Tutorial>>& queue = _data->Queue;
    while (!queue.empty()) {
        const Ref<Tutorial> tutorial = queue.front();
        queue.pop_front();
        // One queued twice, or finished while it waited, is not played and recorded again; a replay was asked for as
        // such.
        if (!tutorial->CanBePlayed(placement) || (IsPlayed(*tutorial->Def) && !tutorial->IsReplay))
            continue;
        // Needed although Enqueue has suspended saving already: when FinishTutorial calls this for
        // a waiting tutorial, it has just switched saving on again.
        SuspendSaving();
        // Set before Play, because CancelTutorial in the handler below does nothing while the slot
        // is empty.
        _data->PlayingTutorial = tutorial;
        try {
            tutorial->Play();
        } catch (const std::exception& error) {
            Log::Exception(error);
            // Empties the slot and switches saving on again. The tutorials behind the failed one
            // stay queued, as the loop ends here.
            CancelTutorial();
            return;
        }
        TutorialStarted.Raise();
        return;
    }
}

void TutorialController::FinishTutorial() {
    if (!IsPlaying())
        return;
    // A replay was completed before.
    if (!IsPlayed(*_data->PlayingTutorial->Def))
        _data->CompletedTutorials.push_back(_data->PlayingTutorial->Def->Id);
    // Comes after the id is recorded, since it clears the slot that the id is read from.
    Stop();
    // Saving goes on before the save, and both come before the event and the next tutorial, which
    // would suspend saving again.
    _gameState->SetEnabled(true);
    _gameState->Save(true);
    TutorialFinished.Raise();
    // Waiting tutorials go before a search of the definitions. Those that do not allow this
    // placement are dropped on the way, whatever placement they were queued with.
    TryPlayTutorial(TutorialPlacement::PreviousTutorialEnd);
    if (IsPlaying() || !_data->Queue.empty())
        return;
    // A next one that cannot play (its template missing) follows nothing either: what waits for the last tutorial
    // still runs.
    const Ref<TutorialDef> next = GetAppropriateTutorial(TutorialPlacement::PreviousTutorialEnd);
    if (!next || !StartTutorial(next, TutorialPlacement::PreviousTutorialEnd))
        NoNextTutorialAvailable.Raise();
}

void TutorialController::CancelTutorial() {
    if (!IsPlaying())
        return;
    Stop();
    _gameState->SetEnabled(true);
}

bool TutorialController::IsPlayed(const TutorialDef& def) const {
    return _data->IsCompleted(def.Id);
}

void TutorialController::SuspendSaving() {
    _gameState->Save(false);
    _gameState->SetEnabled(false);
}

void TutorialController::Stop() {
    // The slot is emptied before Dispose, so that code run by the disposal already sees no
    // tutorial playing. Callers check IsPlaying first, because an empty slot would be dereferenced
    // here.
    const Ref<Tutorial> playing = std::exchange(_data->PlayingTutorial, nullptr);
    playing->Dispose();
}

} // namespace TansyBrook
