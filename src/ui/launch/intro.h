#pragma once

#include "engine/host/stored_settings.h"

namespace TansyBrook {

/// The stored mark of a player who has seen the game before. It lies outside the saved state.
class Intro {
public:
    static bool IsViewed() { return StoredSettings::Current().GetInt(ViewedKey) == 1; }
    static void SetViewed(bool isViewed) { StoredSettings::Current().SetInt(ViewedKey, isViewed ? 1 : 0); }
    // TODO(view): loading and playing the intro video.

private:
    static constexpr std::string_view ViewedKey = "IsIntroPlayed";
};

} // namespace TansyBrook
