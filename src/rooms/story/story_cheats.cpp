/*
 * Adds two commands to the cheat menu's story slot, each of which reads an override from the story
 * controller and sets it to the opposite.
 */
#include "rooms/story/story_cheats.h"

#include "core/cheats/cheat_menu.h"
#include "rooms/story/story_state_controller.h"

namespace TansyBrook {

void AddStoryCheats(CheatList& list) {
    list.Add<SetStoryCompletedCheat>(CheatSlot::Story);
    list.Add<SetStoryAvailableCheat>(CheatSlot::Story);
}

std::string SetStoryCompletedCheat::Name() const {
    // Asks for the override and not for the story's state: with every quest played and no override
    // set, it still offers "Set".
    return std::string(_story->GetStoryCompleted() ? "Remove" : "Set") + " story completed";
}

void SetStoryCompletedCheat::Execute() {
    _story->SetStoryCompleted(!_story->GetStoryCompleted());
    CheatMenu::Close();
}

std::string SetStoryAvailableCheat::Name() const {
    return std::string(_story->GetStoryAvailable() ? "Remove" : "Set") + " story available";
}

void SetStoryAvailableCheat::Execute() {
    _story->SetStoryAvailable(!_story->GetStoryAvailable());
    CheatMenu::Close();
}

} // namespace TansyBrook
