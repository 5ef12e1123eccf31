#include "standins/social/account_settings.h"

#include "engine/game.h"
#include "runtime/data/json_settings.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(AccountServicesKind, Device, Mock);
DESCRIBE_ENUM(AccountSignInOutcome, Sheet, Cancel, Fail, NoProfile);

DESCRIBE(AccountSettings) {
    FIELD(Services);
    FIELD(Outcome);
    FIELD(WebClientId);
    FIELD(MockUserId);
    FIELD(MockCanBeUsed);
}

AccountSettings AccountSettings::Read() {
    AccountSettings settings;
    JsonSettings(Game::Current().Options().Config).Described("Accounts", settings);
    return settings;
}

} // namespace TansyBrook
