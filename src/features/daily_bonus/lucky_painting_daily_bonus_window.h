#pragma once

#include "features/lucky_painting/lucky_painting_window.h"

namespace TansyBrook {

class IDailyBonusController;
class IFunnelAnalyticsService;

/// The cards of a lucky-painting day: the pick counts the day before the save that holds its picture.
class LuckyPaintingDailyBonusWindow final : public LuckyPaintingWindow {
    DESCRIBED(LuckyPaintingDailyBonusWindow);

public:
    explicit LuckyPaintingDailyBonusWindow(LuckyPaintingDef def)
        : LuckyPaintingWindow("ui.luckypaintingwindow.title", std::move(def)) {}

private:
    std::string FreeResourceChangeReason() const override { return "FreeDBLuckyPaintings"; }
    std::string AdsResourceChangeReason() const override { return "AdsDBLuckyPaintings"; }
    std::string RewardsContext() const override { return "DailyBonusLuckyPainting"; }
    void OnActivation() override;
    void OnPicked() override;
    void OnClosedEmpty() override;
    void OnTakeOne() override;
    void OnTakeAll() override;

    Inject<IDailyBonusController> _controller;
    Inject<IFunnelAnalyticsService> _funnel;
};

} // namespace TansyBrook
