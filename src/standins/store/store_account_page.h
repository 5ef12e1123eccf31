#pragma once

#include <filesystem>

#include "standins/server/local_server.h"

namespace TansyBrook {

/// Where the store's page of the player's subscriptions is on the local site.
constexpr char StoreSubscriptionsPath[] = "/site/store/account/subscriptions";

/// The store's page of the player's subscriptions: it lists those of the receipts file and, posted `cancel` with a
/// product id, stops that one's renewals, while its period runs on. The game hears of it when its store starts again.
/// It works on the file itself, since it answers on the server's threads; a product without a subscription is a 404.
HttpResponse AnswerStoreSubscriptionsPage(const std::filesystem::path& receipts, const ServerRequest& request);

/// Serves that page for the game's receipts file.
void InstallStoreAccountPage(Container& container);

} // namespace TansyBrook
