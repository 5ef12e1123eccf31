#pragma once

#include <string>

#include "runtime/data/json.h"

namespace TansyBrook {

class LocalServer;

/// Refuses a setting BundleFaults that is no list of faults, naming the member at fault.
void CheckBundleFaults(const Engine::Json& config);

/// Stands in for the content server: the local server hands out the files in the content's Bundles folder. The
/// setting BundleFaults makes it spoil its first answers.
void ServeBundles(LocalServer& server);

/// Where bundles come from: the setting ContentUrl, or else the local server.
std::string ContentUrl(LocalServer& server);

} // namespace TansyBrook
