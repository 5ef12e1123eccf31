// The testers' switch between loading the images' sprites on the spot and in the background.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"

namespace TansyBrook {

/// Adds the commands of this file to the menu.
void AddAddressableImageCheats(CheatList& list);

/// Offers the mode that is not in force and, tapped, stores it (AddressableImage::SetLoadAsync); the switch lasts over
/// restarts.
class SwitchAsyncAddressableImageLoadingCheat final : public ICheat {
public:
    SwitchAsyncAddressableImageLoadingCheat();

    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    /// The mode a tap sets.
    bool IsAsyncLoading;

private:
    std::vector<std::string> _tags = {"Tweaks"};
};

} // namespace TansyBrook
