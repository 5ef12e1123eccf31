#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"

namespace TansyBrook {

/// Adds the mechanics' switches to the menu: one to end all forcing, then one for each mechanic.
void AddForcedCoreMechanicsCheats(CheatList& list);

/// Forces a painting mechanic on, or lets it go; with no id, lets them all go. The menu stays, refreshed.
class ForcedCoreMechanicsCheat final : public ICheat {
public:
    explicit ForcedCoreMechanicsCheat(std::string mechanicId) : _mechanicId(std::move(mechanicId)) {}

    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    bool IsLocked() const override;
    void Execute() override;

private:
    std::string _mechanicId;
    std::vector<std::string> _tags = {"Core"};
};

} // namespace TansyBrook
