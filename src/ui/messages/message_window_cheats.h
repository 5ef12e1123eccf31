// The testers' command of the message window: one for each banner, with a made-up title and message.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"
#include "ui/messages/message_windows.h"

namespace TansyBrook {

class IWindowsService;

/// Adds the commands of this file to the menu.
void AddMessageWindowCheats(CheatList& list);

/// Opens the message window with that banner, the banner's name for a title and "Message for" it below, then leaves
/// the menu.
class ShowMessageWindowCheat final : public ICheat {
public:
    explicit ShowMessageWindowCheat(BannerType banner) : Banner(banner) {}

    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    const BannerType Banner;

private:
    Inject<IWindowsService> _windows;
    std::vector<std::string> _tags = {"UI"};
};

} // namespace TansyBrook
