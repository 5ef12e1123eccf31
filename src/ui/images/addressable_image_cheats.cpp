/*
 * Puts one command in the cheat menu that flips how images load their sprites: the opposite mode
 * is worked out when the command is built, then named and applied.
 */
#include "ui/images/addressable_image_cheats.h"

#include "core/cheats/cheat_menu.h"
#include "ui/images/addressable_image.h"

namespace TansyBrook {

void AddAddressableImageCheats(CheatList& list) {
    list.Add<SwitchAsyncAddressableImageLoadingCheat>(CheatSlot::AsyncImageLoading);
}

// With async loading in force this is false, and the menu reads "Set sync AddressableImage
// loading".
SwitchAsyncAddressableImageLoadingCheat::SwitchAsyncAddressableImageLoadingCheat()
    : IsAsyncLoading(!AddressableImage::LoadAsync()) {}

std::string SwitchAsyncAddressableImageLoadingCheat::Name() const {
    return std::string("Set ") + (IsAsyncLoading ? "async" : "sync") + " AddressableImage loading";
}

void SwitchAsyncAddressableImageLoadingCheat::Execute() {
    AddressableImage::SetLoadAsync(IsAsyncLoading);
    CheatMenu::Close();
}

} // namespace TansyBrook
