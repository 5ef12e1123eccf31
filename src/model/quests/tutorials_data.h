#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "binding/context.h"
#include "model/player/tutorials_save.h"

namespace TansyBrook {

class Tutorial;

/// The tutorials of this run: the one playing, those waiting behind it, and the ids of those finished for good. Only
/// the finished ids are saved; a tutorial cut short by a kill is chosen again at its next placement.
class TutorialsData final : public Context {
public:
    /// Tutorials may start; nothing in the game switches it off.
    bool IsActive = true;
    /// First in, first out.
    std::deque<Ref<Tutorial>> Queue;
    Ref<Tutorial> PlayingTutorial;
    /// In the order they were finished.
    std::vector<std::string> CompletedTutorials;

    bool IsCompleted(std::string_view id) const;

    TutorialsSave Save() const;
    /// A save without the list changes nothing.
    void Restore(const TutorialsSave& save);
};

} // namespace TansyBrook
