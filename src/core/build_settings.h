#pragma once

#include <string>

/// Settings of the configuration file that say what kind of build this is and how its testers get in.
namespace TansyBrook::BuildSettings {

/// "DevelopmentBuild": a build for the team, which may skip the update check and uses the development servers'
/// entries in the testers' menu. False by default.
bool IsDevelopmentBuild();
/// "CheatsCodeDigest": the MD5 of the testers' access code, in lower-case hexadecimal; it fills Common.Password.
std::string CheatsCodeDigest();

} // namespace TansyBrook::BuildSettings
