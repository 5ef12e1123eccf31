// The league button of the main screen.
#pragma once

#include "main_screen/widgets/widget_base.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class IWindowsService;
class LeaguesController;
class LeaguesData;

/// Shows the current league's icon. It is lit only while the leagues are open and the board may be shown, which it
/// may from the first finished picture on. A tap asks a player without a league name to join first, then opens the
/// board.
class LeaguesWidget final : public WidgetBase {
    DESCRIBED(LeaguesWidget);

public:
    using WidgetBase::WidgetBase;

    Task<> OnClick();
    void Dispose() override;

    /// The league data's own.
    Ref<Property<std::string>> CurrentLeagueIconProperty;
    /// Published and left false: the availability reaches the template through IsEnabled.
    const Ref<Property<bool>> IsLeaderboardAvailableProperty = New<Property<bool>>();

private:
    void Setup() override;
    void UpdateLeaderboardAvailableProperty();

    Inject<LeaguesController> _leagues;
    Inject<LeaguesData> _data;
    Inject<IWindowsService> _windows;
    bool _isOpening = false;
};

void InstallLeaguesScreens(Container& container);

} // namespace TansyBrook
