/*
 * Reads build settings from the running game's configuration, with a default handed over for each
 * entry the file may leave out.
 */
#include "core/build_settings.h"

#include "engine/game.h"

namespace TansyBrook::BuildSettings {

namespace {

constexpr char DefaultCheatsCodeDigest[] = "02634eff3c24742057ecacbee91c4bbd";

} // namespace

bool IsDevelopmentBuild() {
    return Game::Current().Config("DevelopmentBuild", false).AsBool();
}

std::string CheatsCodeDigest() {
    return Game::Current().Config("CheatsCodeDigest", DefaultCheatsCodeDigest).AsText();
}

} // namespace TansyBrook::BuildSettings
