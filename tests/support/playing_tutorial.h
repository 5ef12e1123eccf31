#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "model/quests/tutorials_interface.h"
#include "runtime/types/container.h"

namespace TansyBrook {

/// Stands in for the story's tutorial where a test says which lesson plays, if any.
class PlayingTutorial final : public ITutorials {
public:
    /// Binds one in place of the story's. Call it before the first use of what asks.
    static Ref<PlayingTutorial> Install() {
        RootContainer().Bind<PlayingTutorial>().As<ITutorials>();
        return RootContainer().Resolve<PlayingTutorial>();
    }

    bool IsPlaying() const override { return !Id.empty(); }
    bool CheckTutorialPlaying(std::string_view id) const override { return IsPlaying() && Id == id; }
    bool CheckTutorialPlaying(std::initializer_list<std::string_view> ids) const override {
        return IsPlaying() && std::ranges::count(ids, std::string_view(Id)) > 0;
    }
    bool TryFindAndStartTutorial(TutorialPlacement placement) override {
        Asked.push_back(placement);
        return false;
    }

    /// The lesson that plays; empty for none.
    std::string Id;
    /// The placements that were offered, in order.
    std::vector<TutorialPlacement> Asked;
};

} // namespace TansyBrook
