#pragma once

#include <string>

namespace TansyBrook {

/// Which account services the game offers: the two of a device, or the developer's mock that signs in at once.
enum class AccountServicesKind { Device, Mock };

/// How each sign-in of the stand-in providers ends. `Sheet` leaves it to the player.
enum class AccountSignInOutcome { Sheet, Cancel, Fail, NoProfile };

/// The object "Accounts" of the configuration file.
struct AccountSettings {
    static AccountSettings Read();

    AccountServicesKind Services = AccountServicesKind::Device;
    /// `Cancel` ends each sign-in as the player's cancel would, without the sheet; `Fail` and `NoProfile` take effect
    /// when the player continues.
    AccountSignInOutcome Outcome = AccountSignInOutcome::Sheet;
    /// The identifier the sign-in provider issued for the game, without the provider's domain.
    std::string WebClientId = "402615938270-q0w9e8r7t6y5u4i3o2p1a0s9d8f7g6h5";
    /// The mock's user, and whether it can be used at all.
    std::string MockUserId = "12345";
    bool MockCanBeUsed = true;
};

} // namespace TansyBrook
