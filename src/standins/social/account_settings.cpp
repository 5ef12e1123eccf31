#include "standins/social/account_settings.h"

#include "engine/game.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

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
    return FromJson<AccountSettings>(Game::Current().Config("Accounts", Json::Object()));
}

} // namespace TansyBrook
