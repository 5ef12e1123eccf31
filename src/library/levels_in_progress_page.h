#pragma once

#include "library/levels_feed_window_page.h"

namespace TansyBrook {

class LevelItemFactory;
class LevelsCollectionData;
class PictureStrip;

/// The default album as a strip: the most advanced pictures first, and the finished ones last. It is filled once.
class LevelsInProgressPage final : public LevelsFeedWindowPage {
public:
    explicit LevelsInProgressPage(const Ref<LevelsFeedWindow>& window);

    std::string Name() const override { return "ui.LevelsFeedTab.LevelsInProgressFeed"; }
    const Ref<PictureStrip>& Strip() const { return _strip; }

    void SetVisible(bool visible) override;
    void Dispose() override;

private:
    void Setup() override;
    void OnBeforeDeactivation() override;
    Task<> ActivateProcess() override { return Delay(StripTransition); }
    Task<> DeactivateProcess() override { return Delay(StripTransition); }

    Inject<Container> _container;
    Inject<LevelsCollectionData> _collections;
    Inject<LevelItemFactory> _tiles;
    Ref<PictureStrip> _strip;
};

} // namespace TansyBrook
