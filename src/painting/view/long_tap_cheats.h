// The testers' tuning of the painting screen's long tap: how long a finger rests before it paints by dragging.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"

namespace TansyBrook {

/// Adds one command for each duration offered, from a tenth of a second up to just under a second.
void AddLongTapCheats(CheatList& list);

/// Sets the long tap's duration, at once in every painting screen; the label shows the duration as it was when the menu
/// opened.
class ChangeLongTapDurationCheat final : public ICheat {
public:
    /// The target is kept to the hundredth, so that one built up by repeated additions shows and applies as meant.
    explicit ChangeLongTapDurationCheat(float targetDuration);

    std::string Name() const override { return _name; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    const float TargetDuration;

private:
    std::string _name;
    std::vector<std::string> _tags = {"Tweaks"};
};

} // namespace TansyBrook
