#pragma once

#include <deque>
#include <optional>

#include "model/quests/tutorials_interface.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
class IGameStateController;
class Tutorial;
class TutorialFactory;
class TutorialsData;

/// Chooses, queues, starts, finishes and cancels the tutorials, one playing at a time (docs/tutorial.md). From the
/// moment a tutorial is started until the playing one is finished or cancelled, the game state is not saved, so that a
/// kill in the middle brings the player back to the state saved as the tutorial began.
class TutorialController final : public ITutorials {
public:
    std::deque<Ref<Tutorial>>& Queue() const;
    bool IsActive() const;
    void SetActive(bool isActive);
    Ref<Tutorial> PlayingTutorial() const;
    void SetPlayingTutorial(Ref<Tutorial> tutorial);

    bool IsPlaying() const override;
    bool CheckTutorialPlaying(std::string_view id) const override;
    bool CheckTutorialPlaying(std::initializer_list<std::string_view> ids) const override;
    bool TryFindAndStartTutorial(TutorialPlacement placement) override;

    /// The first definition, in the order of the definitions, that is not the playing one, not completed, whose
    /// restrictions pass and, unless `placement` is All, whose placements allow it. Those already queued count.
    Ref<TutorialDef> GetAppropriateTutorial(TutorialPlacement placement) const;
    /// Saves locally, switches saving off, queues the tutorial and plays the first queued one that fits. Nothing while
    /// tutorials are not active. False when the tutorial is neither playing nor waiting afterwards.
    bool StartTutorial(const Ref<TutorialDef>& def, TutorialPlacement placement);
    /// As StartTutorial, for a tutorial that may be completed already: it plays again all the same, and its end does
    /// not record it a second time. The testers' menu plays tutorials so.
    bool ReplayTutorial(const Ref<TutorialDef>& def, TutorialPlacement placement);
    /// Unless one plays, plays the first queued tutorial that allows the placement and is not completed (unless it is
    /// queued as a replay); those before it are dropped.
    void TryPlayTutorial(TutorialPlacement placement);
    /// Records the playing tutorial as completed, saves as important and chains the next one.
    void FinishTutorial();
    /// Stops the playing tutorial without recording it, and lets the game save again.
    void CancelTutorial();
    bool IsPlayed(const TutorialDef& def) const;

    /// After a tutorial has begun to play.
    Event<> TutorialStarted;
    /// After a tutorial was completed and saved.
    Event<> TutorialFinished;
    /// When a finished tutorial is followed by no other, or by one that cannot play.
    Event<> NoNextTutorialAvailable;

private:
    bool Enqueue(const Ref<TutorialDef>& def, TutorialPlacement placement, bool isReplay);
    /// Stops saving; a local save first keeps the state as it is before the tutorial, unless saving is off already.
    void SuspendSaving();
    void Stop();

    Inject<TutorialsData> _data;
    Inject<GameDef> _gameDef;
    Inject<IGameStateController> _gameState;
    Inject<TutorialFactory> _factory;
};

} // namespace TansyBrook
