/*
 * Serves an HTML page of the player's subscriptions and takes the cancellations posted from it.
 * Each request reads the receipts file afresh, a post changes and rewrites it, and both kinds of
 * request end in the same rendered list. No state is kept between requests except the file, whose
 * path is fixed when the routes are installed.
 */
#include "standins/store/store_account_page.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/types/container.h"
#include "runtime/types/serializer.h"
#include "runtime/values/date_time.h"
#include "standins/store/store_sdk.h"

namespace TansyBrook {
namespace {

// Works in one pass over the input, so the ampersands it inserts are not escaped again: "a<b"
// becomes "a&lt;b". The result fits element text and double-quoted attributes, the two places
// where Page puts it.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string Page(const StoreReceipts& receipts) {
    std::string rows;
    for (const StoreSubscriptionRecord& subscription : receipts.Subscriptions) {
        // Used both as text and as the button's value. The browser decodes the value before
        // posting, so the handler gets the plain product id back.
        const std::string product = Escaped(subscription.ProductId);
        const std::string end = DateTime::FromUnixSeconds(subscription.ExpireDate).ToString("dd.MM.yyyy HH:mm");
        if (subscription.Cancelled)
            rows += fmt::format("<li>{}: cancelled, paid until {}</li>\n", product, end);
        else
            rows += fmt::format("<li>{}: renews on {} <form method=\"post\" style=\"display: inline\">"
                                "<button name=\"cancel\" value=\"{}\">Cancel</button></form></li>\n",
                                product, end, product);
    }
    // This is a fmt template, so a literal brace added to it, as in a style block, must be
    // doubled.
    return fmt::format(R"(<!doctype html>
<html lang="en">
<title>Subscriptions</title>
<body style="max-width: 36em; margin: 3em auto; font: 18px/1.5 sans-serif; color: #43342B; background: #FBF4E6">
<h1>Subscriptions</h1>
{}
</body>
</html>
)",
                       rows.empty() ? "<p>You have no subscriptions.</p>" : "<ul>\n" + rows + "</ul>");
}

HttpResponse Html(int status, std::string body) {
    return {.Status = status, .Headers = {{"Content-Type", "text/html; charset=utf-8"}}, .Body = std::move(body)};
}

} // namespace

HttpResponse AnswerStoreSubscriptionsPage(const std::filesystem::path& receipts, const ServerRequest& request) {
    const std::optional<std::string> text = TryReadFile(receipts);
    // A file that can't be read counts as no receipts: a get then shows the empty page, and a post
    // ends in the 404 below.
    StoreReceipts current = text ? FromJson<StoreReceipts>(Json::Parse(*text)) : StoreReceipts();
    if (request.Method == HttpMethod::Post) {
        const std::string product = request.Field("cancel");
        const auto found = std::ranges::find(current.Subscriptions, product, &StoreSubscriptionRecord::ProductId);
        if (found == current.Subscriptions.end())
            return Html(404, fmt::format("<p>There is no subscription {}.</p>", Escaped(product)));
        found->Cancelled = true;
        WriteFileAtomically(receipts, ToJson(current).Dump(false));
    }
    return Html(200, Page(current));
}

void InstallStoreAccountPage(Container& container) {
    // Must name the same file as StoreSdk::ReceiptsPath, or the page and the store would work on
    // different receipts.
    const std::filesystem::path receipts =
        Game::Current().DataFolder() / std::filesystem::path(StoreSettings::Read().ReceiptsFile);
    // Captures the path by value, because the routes outlive this function.
    const auto answer = [receipts](const ServerRequest& request) {
        return AnswerStoreSubscriptionsPage(receipts, request);
    };
    const Ref<LocalServer> server = container.Resolve<LocalServer>();
    server->AddRoute(HttpMethod::Get, StoreSubscriptionsPath, answer);
    server->AddRoute(HttpMethod::Post, StoreSubscriptionsPath, answer);
}

} // namespace TansyBrook
