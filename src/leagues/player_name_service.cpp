/*
 * Offers a default league name and checks a typed one. The default comes from the signed-in
 * account, or else from the end of the player's id, which the leagues controller supplies. Both
 * the cut and the check count decoded characters, not bytes.
 */
#include "leagues/player_name_service.h"

#include <algorithm>

#include "leagues/leagues_controller.h"
#include "runtime/text/format.h"
#include "runtime/text/text.h"
#include "services/social/social_service_controller.h"

namespace TansyBrook {

std::string PlayerNameService::GetDefaultPlayerName() const {
    if (_socialServices->IsSignedIn()) {
        if (std::string name = _socialServices->GetUserName(); !IsBlank(name))
            return name;
    }
    return GeneratePlayerDefaultName();
}

std::string PlayerNameService::GeneratePlayerDefaultName() const {
    return GeneratePlayerDefaultName(_leagues->UserId());
}

// "abcdefgh" gives "Player_defgh", and an id shorter than five characters is kept whole. Cutting
// the UTF-8 bytes instead could split a character.
std::string PlayerNameService::GeneratePlayerDefaultName(const std::string& id) {
    if (IsBlank(id))
        return DefaulPlayeName;
    const std::u32string characters = DecodeUtf8(id);
    const size_t kept = std::min<size_t>(characters.size(), PlayerIdTrimLength);
    return Format(DefaulPlayeNameTemplate,
                  EncodeUtf8(std::u32string_view(characters).substr(characters.size() - kept)));
}

// Only the plain space is left out of the count: "a b" has two characters and fails, "a b c" has
// three and passes.
bool PlayerNameService::CheckIfNameValid(const std::string& name) {
    if (IsBlank(name))
        return false;
    std::u32string characters = DecodeUtf8(name);
    std::erase(characters, U' ');
    return std::ssize(characters) >= MinNameLength;
}

} // namespace TansyBrook
