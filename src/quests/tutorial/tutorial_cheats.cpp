#include "quests/tutorial/tutorial_cheats.h"

#include <algorithm>

#include "core/cheats/cheat_menu.h"
#include "defs/game_def.h"
#include "defs/quests/tutorial_def.h"
#include "model/heroes/mascot_interface.h"
#include "quests/tutorial/tutorial_controller.h"

namespace TansyBrook {

namespace {

Ref<TutorialDef> FindTutorial(const GameDef& gameDef, const std::string& id) {
    if (!gameDef.Tutorials)
        return {};
    const std::vector<Ref<TutorialDef>>& tutorials = gameDef.Tutorials->Tutorials;
    const auto found =
        std::ranges::find_if(tutorials, [&](const Ref<TutorialDef>& def) { return def && def->Id == id; });
    return found == tutorials.end() ? Ref<TutorialDef>() : *found;
}

} // namespace

void AddTutorialCheats(CheatList& list) {
    list.Add<SkipTutorialCheat>(CheatSlot::SkipTutorial);
    list.Add<PlayTutorialCheat>(CheatSlot::WheelOfFortuneTutorial, std::string("Paintings_WheelOfFortune"));
    list.Add<PlayTutorialCheat>(CheatSlot::LeaguesTutorial, std::string("LeaguesTutorial"));
    list.Add<PlayTutorialCheat>(CheatSlot::SubscriptionTutorial, std::string("SubscriptionTutorial"));
}

void SkipTutorialCheat::Execute() {
    if (!_tutorials->IsPlaying())
        return;
    // The lesson's own last steps, which would have sent the mascot away, never run: it goes first, so that a show by
    // the next lesson cancels its leaving.
    _mascot->Hide();
    _tutorials->FinishTutorial();
}

bool PlayTutorialCheat::IsLocked() const {
    return !FindTutorial(*_gameDef, _tutorialId);
}

void PlayTutorialCheat::Execute() {
    if (const Ref<TutorialDef> def = FindTutorial(*_gameDef, _tutorialId))
        _tutorials->ReplayTutorial(def, TutorialPlacement::All);
    CheatMenu::Close();
}

} // namespace TansyBrook
