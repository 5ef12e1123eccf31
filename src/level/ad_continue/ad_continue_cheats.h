#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IAdContinueController;

/// Adds the commands of the ads that continue a picture to the menu.
void AddAdContinueCheats(CheatList& list);

class AdsContinueCheat : public ICheat {
public:
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override {}

protected:
    IAdContinueController& AdContinueController() const { return *_controller; }

private:
    Inject<IAdContinueController> _controller;
    std::vector<std::string> _tags = {"AdsContinue"};
};

/// Forgets the ads watched, so that the limit starts again; the menu shows the count at once.
class ResetAdsContinueWatchedCheat final : public AdsContinueCheat {
public:
    std::string Name() const override { return "Reset Ads Continue"; }
    void Execute() override;
};

/// Only shows how many ads were watched.
class ShowAdsCountCheat final : public AdsContinueCheat {
public:
    std::string Name() const override;
};

} // namespace TansyBrook
