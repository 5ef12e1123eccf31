/*
 * Checks the subscriptions page by calling its answering function directly, with one receipts file
 * in a temporary folder as the shared state. The requests build on each other: first no file, then
 * two subscriptions, then cancelling one of them, then an id that is not there. The order of the
 * steps therefore matters.
 */
#include <gmock/gmock.h>

#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/types/serializer.h"
#include "standins/store/store_account_page.h"
#include "standins/store/store_sdk.h"
#include "support/temp_folder.h"

namespace TansyBrook {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(StoreAccountPage, ListsTheSubscriptionsAndCancelsOne) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "receipts.json";
    const ServerRequest list;
    EXPECT_THAT(AnswerStoreSubscriptionsPage(file, list).Body, HasSubstr("You have no subscriptions."))
        << "no file is no receipts";

    WriteFileAtomically(file, ToJson(StoreReceipts{{},
                                                   {{"subscription_monthly", "a", 2'000'000'000, 2592000, false},
                                                    {"subscription_yearly", "b", 2'000'000'000, 31536000, true}}})
                                  .Dump());
    const HttpResponse page = AnswerStoreSubscriptionsPage(file, list);
    EXPECT_EQ(page.Status, 200);
    // 2'000'000'000 Unix seconds is 18 May 2033, 03:33:20 UTC, so the page must format in UTC and
    // drop the seconds.
    EXPECT_THAT(page.Body, HasSubstr("subscription_monthly: renews on 18.05.2033 03:33"));
    EXPECT_THAT(page.Body, HasSubstr(R"(<button name="cancel" value="subscription_monthly">)"));
    EXPECT_THAT(page.Body, HasSubstr("subscription_yearly: cancelled, paid until 18.05.2033 03:33"));

    ServerRequest cancel{.Method = HttpMethod::Post};
    cancel.Fields = {{"cancel", "subscription_monthly"}};
    // No button may be left: the yearly subscription was cancelled from the start, and the monthly
    // one just now.
    EXPECT_THAT(AnswerStoreSubscriptionsPage(file, cancel).Body, Not(HasSubstr("<button")));
    const auto receipts = FromJson<StoreReceipts>(Json::Parse(ReadFile(file)));
    EXPECT_TRUE(receipts.Subscriptions.at(0).Cancelled);
    EXPECT_EQ(receipts.Subscriptions.at(0).ExpireDate, 2'000'000'000) << "its period runs on";

    // The brackets also show that an id is escaped when the page repeats it.
    cancel.Fields = {{"cancel", "subscription_<weekly>"}};
    const HttpResponse unknown = AnswerStoreSubscriptionsPage(file, cancel);
    EXPECT_EQ(unknown.Status, 404);
    EXPECT_THAT(unknown.Body, HasSubstr("subscription_&lt;weekly&gt;"));
}

} // namespace
} // namespace TansyBrook
