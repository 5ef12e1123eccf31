#pragma once

#include "ui/windows/window.h"

namespace TansyBrook {

class IFunnelAnalyticsService;
class IGameStateController;
class IReviewsService;
class ISupportService;
class ITimeProvider;
class QuestsData;
class RateUsData;

/// Asks the player to rate the game: the store's sheet, not now, or a word with support. Making it counts a request.
class RateUsWindow final : public Window {
    DESCRIBED(RateUsWindow);

public:
    RateUsWindow() : Window("UI/RateUsWindow/RateUsWindow") {}

    Task<> OnRateButtonClick();
    void OnNotNowButtonClick();
    Task<> OnSupportButtonClick();
    /// Saves the player's choice and closes.
    void Close();

private:
    void Setup() override;
    Task<> RateAsync();
    Task<> ContactSupportAsync();

    Inject<ISupportService> _support;
    Inject<IGameStateController> _gameState;
    Inject<IFunnelAnalyticsService> _funnels;
    Inject<IReviewsService> _reviews;
    Inject<RateUsData> _rateUs;
    Inject<QuestsData> _quests;
    Inject<ITimeProvider> _time;
    bool _isClosed = false;
};

} // namespace TansyBrook
