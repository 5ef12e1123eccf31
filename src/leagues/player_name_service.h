#pragma once

#include <string>

#include "runtime/types/inject.h"

namespace TansyBrook {

class ISocialServiceController;
class LeaguesController;

/// The league name the player is offered, and the check of a name they type.
class PlayerNameService final : public virtual Object {
public:
    static constexpr int MinNameLength = 3;
    static constexpr int PlayerIdTrimLength = 5;
    static constexpr char DefaulPlayeNameTemplate[] = "Player_{0}";
    static constexpr char DefaulPlayeName[] = "Player";

    /// The connected account's name, or else the generated one.
    std::string GetDefaultPlayerName() const;
    /// "Player_" and the last characters of the player's id; "Player" without an id.
    std::string GeneratePlayerDefaultName() const;
    static std::string GeneratePlayerDefaultName(const std::string& userId);
    /// At least three characters once the spaces are taken out; there is no upper limit.
    static bool CheckIfNameValid(const std::string& name);

private:
    Inject<LeaguesController> _leagues;
    Inject<ISocialServiceController> _socialServices;
};

} // namespace TansyBrook
