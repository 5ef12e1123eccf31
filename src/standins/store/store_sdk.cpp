/*
 * Simulates a phone's store: it lists products from a price table, sells them through an on-screen
 * sheet and keeps the receipts in a JSON file. Initialize has to succeed first; until then
 * purchases and restores are refused. A purchase passes the checks in Refusal, waits for the
 * sheet, is recorded as unfinished by Buy and handed to the listener by Deliver, and is marked
 * finished once the listener completes or confirms it. Changes after the start go through Modify,
 * which reloads the file, applies the change, renews subscriptions and writes the result, so
 * pointers into the receipts don't outlast it.
 */
#include "standins/store/store_sdk.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/content_store.h"
#include "engine/game.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"
#include "runtime/values/guid.h"
#include "runtime/values/numbers.h"
#include "runtime/values/ordered_map.h"
#include "standins/store/culture_tables.h"

namespace TansyBrook {

namespace {

constexpr const char* PricesKey = "Standins/StorePrices.json";
/// The most renewals of one subscription that the store lists at a time.
constexpr uint64_t MaxRenewalsAtOnce = 100;

/// A line of the price table.
struct StorePrice {
    std::string Title;
    std::string Description;
    // Prices by currency code. A product without an entry for the currency of the settings is left
    // out of the listings.
    OrderedMap<std::string, double> Prices;
    /// Seconds of one period of a subscription; 0 for the usual.
    int64_t Period = 0;
};

// The first culture in the table that uses the currency decides the symbol, which goes before the
// amount. A currency that no region uses is written after it instead, so 1.99 in an unknown "XYZ"
// gives "1.99 XYZ".
std::string PriceText(double price, const std::string& currency) {
    for (const RegionCurrency& region : RegionCurrencies()) {
        if (region.IsoCurrencyCode == currency)
            return region.CurrencySymbol + FormatValue(price, "F2");
    }
    return FormatValue(price, "F2") + " " + currency;
}

} // namespace

DESCRIBE_ENUM(StoreProductKind, Consumable, NonConsumable, Subscription);
DESCRIBE_ENUM(StoreFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled,
              PaymentDeclined, DuplicateTransaction, Unknown);
DESCRIBE_ENUM(StoreInitializationFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);

DESCRIBE(StorePrice) {
    FIELD(Title);
    FIELD(Description);
    FIELD(Prices);
    FIELD(Period);
}

// These fields make up both the stored transaction and the receipt text handed to the game, so a
// change here affects existing receipts files as well.
DESCRIBE(StoreTransaction) {
    FIELD(Id);
    FIELD(ProductId);
    FIELD(Time);
    FIELD(Finished);
}

DESCRIBE(StoreSubscriptionRecord) {
    FIELD(ProductId);
    FIELD(TransactionId);
    FIELD(ExpireDate);
    FIELD(Period);
    FIELD(Cancelled);
}

DESCRIBE(StoreReceipts) {
    FIELD(Transactions);
    FIELD(Subscriptions);
}

// An absolute ReceiptsFile replaces the data folder, as the path operator does for absolute
// right-hand sides.
std::filesystem::path StoreSdk::ReceiptsPath() const {
    return Game::Current().DataFolder() / std::filesystem::path(_settings.ReceiptsFile);
}

Task<> StoreSdk::Initialize(std::vector<StoreProductConfig> products, Weak<IStoreListener> listener) {
    _listener = listener;
    // Waiting a frame even without a start delay keeps the listener from being called inside the
    // caller's own call.
    co_await NextFrame();
    if (_settings.StartSeconds > 0)
        co_await DelayRealtime(_settings.StartSeconds);
    if (_settings.FailToStart)
        co_return Listener()->OnInitializeFailed(StoreInitializationFailure::PurchasingUnavailable,
                                                 "The store is switched off by the setting Store.FailToStart");
    try {
        ReadPrices(products);
        _receipts = Load();
    } catch (const std::exception& error) {
        co_return Listener()->OnInitializeFailed(StoreInitializationFailure::AppNotKnown, error.what());
    }
    // Catches up on periods that ended while the store was not running, and writes the file only
    // if that changed something.
    if (Renew(_receipts))
        Store(_receipts);
    // Set before the listener hears of it, so that it may start a purchase from within
    // OnInitialized.
    _isInitialized = true;
    Listener()->OnInitialized();
    // Copied out because Deliver can reach Modify, which replaces the list of transactions and
    // would invalidate a loop over it.
    std::vector<StoreTransaction> unfinished;
    std::ranges::copy_if(_receipts.Transactions, std::back_inserter(unfinished),
                         [](const StoreTransaction& transaction) { return !transaction.Finished; });
    for (const StoreTransaction& transaction : unfinished) {
        if (const Listing* listing = Find(transaction.ProductId)) {
            StoreProduct product = Describe(*listing);
            // Describe picks the product's latest transaction. With two unfinished purchases of
            // one product, the older one needs its own id here, or finishing it would mark the
            // newer one.
            product.TransactionId = transaction.Id;
            Deliver(product);
        } else {
            // A purchase the game no longer sells, such as one made with an older build, is still the player's.
            Deliver({transaction.ProductId, StoreProductKind::Consumable, std::nullopt, false, transaction.Id,
                     ToJson(transaction).Dump()});
        }
    }
}

void StoreSdk::ReadPrices(const std::vector<StoreProductConfig>& products) {
    // Parsed before the old listings are cleared, so a table that fails to parse leaves them as
    // they were.
    const auto table =
        FromJson<OrderedMap<std::string, StorePrice>>(Json::Parse(ContentStore::Current().Read(PricesKey)));
    _listings.clear();
    for (const StoreProductConfig& config : products) {
        const StorePrice* line = table.Find(config.Id);
        const double* price = line ? line->Prices.Find(_settings.Currency) : nullptr;
        // Stores list only the products that they sell in the player's currency.
        if (!price)
            continue;
        _listings.push_back({config,
                             StoreProductMetadata{PriceText(*price, _settings.Currency), line->Title, line->Description,
                                                  _settings.Currency, *price},
                             line->Period > 0 ? line->Period : DefaultPeriod});
    }
}

// A missing file is the normal first start. A damaged one is rethrown with its path, which
// Initialize passes to the listener and Modify logs.
StoreReceipts StoreSdk::Load() const {
    const std::filesystem::path path = ReceiptsPath();
    if (!std::filesystem::exists(path))
        return {};
    try {
        return FromJson<StoreReceipts>(Json::Parse(ReadFile(path)));
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("The store's receipts file {} is damaged: {}", path.string(), error.what()));
    }
}

void StoreSdk::Store(const StoreReceipts& receipts) const {
    WriteFileAtomically(ReceiptsPath(), ToJson(receipts).Dump(false));
}

// If the file can't be loaded, the change is applied to the receipts last held in memory, and the
// file is then overwritten with them. The callback gets freshly loaded data, so it must look
// records up by id and not use pointers taken earlier.
void StoreSdk::Modify(const std::function<void(StoreReceipts&)>& change) {
    // Another game may share the file, so its latest state is the one to change.
    try {
        _receipts = Load();
    } catch (const std::exception& error) {
        Console::Exception(error);
    }
    change(_receipts);
    // Runs after the change, so a cancellation made just as a period ends still prevents the
    // renewal.
    Renew(_receipts);
    Store(_receipts);
}

// Advances from the old expiry date and not from the present, which keeps renewals on the original
// rhythm. With expiry 1000, period 100 and now 1250, it adds three renewals and ends at 1300.
bool StoreSdk::Renew(StoreReceipts& receipts) const {
    const int64_t now = _clock();
    bool hasRenewed = false;
    for (StoreSubscriptionRecord& subscription : receipts.Subscriptions) {
        // Besides skipping what needs no renewal, this keeps a zero period out of the division
        // below and a negative one out of the loop.
        if (subscription.Cancelled || subscription.Period <= 0 || subscription.ExpireDate > now)
            continue;
        // A store that was away for longer lists the renewals of the latest periods only, so that no file, however
        // old or damaged, makes it list more.
        const auto period = static_cast<uint64_t>(subscription.Period);
        // The expiry is not after now, so the unsigned difference is exact even where a signed
        // subtraction would overflow, as with a hugely negative date from a damaged file.
        const uint64_t periods = (static_cast<uint64_t>(now) - static_cast<uint64_t>(subscription.ExpireDate)) / period;
        // Skips ahead so that exactly 100 renewals remain. With expiry 0, period 10 and now 2500,
        // periods is 250, the date jumps by 151 periods to 1510, and the loop then ends at 2510.
        if (periods >= MaxRenewalsAtOnce) {
            subscription.ExpireDate = static_cast<int64_t>(static_cast<uint64_t>(subscription.ExpireDate) +
                                                           (periods - (MaxRenewalsAtOnce - 1)) * period);
        }
        // The second condition ends the loop once the addition has saturated; otherwise it would
        // never finish if now were INT64_MAX too.
        while (subscription.ExpireDate <= now && subscription.ExpireDate < INT64_MAX) {
            subscription.ExpireDate = SaturatingAdd(subscription.ExpireDate, subscription.Period);
            subscription.TransactionId = Guid::NewGuid().ToString();
            // Renewals are recorded as finished, so the next start doesn't deliver them as open
            // purchases.
            receipts.Transactions.push_back({subscription.TransactionId, subscription.ProductId, now, true});
            hasRenewed = true;
        }
    }
    return hasRenewed;
}

// The pointer leads into _receipts and is valid only until they are next loaded or changed.
const StoreSubscriptionRecord* StoreSdk::SubscriptionOf(const std::string& productId) const {
    const auto found = std::ranges::find(_receipts.Subscriptions, productId, &StoreSubscriptionRecord::ProductId);
    return found == _receipts.Subscriptions.end() ? nullptr : &*found;
}

StoreProduct StoreSdk::Describe(const Listing& listing) const {
    StoreProduct product{listing.Config.Id, listing.Config.Kind, listing.Metadata, true, {}, {}};
    // Transactions are appended, so searching from the back finds the latest one.
    const auto last = std::ranges::find(_receipts.Transactions.rbegin(), _receipts.Transactions.rend(), product.Id,
                                        &StoreTransaction::ProductId);
    if (last == _receipts.Transactions.rend())
        return product;
    product.TransactionId = last->Id;
    // Any subscription with a record counts here, even an expired one; callers that need an active
    // one check the expiry too. A finished consumable keeps its transaction id but gets no
    // receipt.
    const bool isOwned = product.Kind == StoreProductKind::NonConsumable ||
                         (product.Kind == StoreProductKind::Subscription && SubscriptionOf(product.Id)) ||
                         !last->Finished;
    if (isOwned)
        product.Receipt = ToJson(*last).Dump();
    return product;
}

// The pointer leads into _listings and is valid only until ReadPrices rebuilds them.
const StoreSdk::Listing* StoreSdk::Find(const std::string& id) const {
    const auto found = std::ranges::find(_listings, id, [](const Listing& listing) { return listing.Config.Id; });
    return found == _listings.end() ? nullptr : &*found;
}

std::vector<StoreProduct> StoreSdk::Products() const {
    std::vector<StoreProduct> products;
    for (const Listing& listing : _listings)
        products.push_back(Describe(listing));
    return products;
}

std::optional<StoreProduct> StoreSdk::WithId(const std::string& id) const {
    if (const Listing* listing = Find(id))
        return Describe(*listing);
    return std::nullopt;
}

StoreSubscriptionInfo StoreSdk::GetSubscriptionInfo(const std::string& productId) const {
    const StoreSubscriptionRecord* subscription = SubscriptionOf(productId);
    // The default answers say "not expired" for a product that was never subscribed to, which is
    // why callers also ask SubscriptionOf.
    if (!subscription)
        return {};
    const auto answer = [](bool value) { return value ? StoreAnswer::True : StoreAnswer::False; };
    // The second of the expiry date itself already counts as expired, matching the comparison in
    // Renew.
    const bool isExpired = subscription->ExpireDate <= _clock();
    return {StoreAnswer::True, answer(isExpired), answer(subscription->Cancelled), StoreAnswer::False,
            subscription->ExpireDate};
}

void StoreSdk::CancelSubscription(const std::string& productId) {
    Modify([&](StoreReceipts& receipts) {
        for (StoreSubscriptionRecord& subscription : receipts.Subscriptions) {
            if (subscription.ProductId == productId)
                subscription.Cancelled = true;
        }
    });
}

// The order decides which reason the game sees: before the start nothing is listed, yet the answer
// is PurchasingUnavailable and not ProductUnavailable. The null check must also come before
// Describe.
std::optional<StoreFailureReason> StoreSdk::Refusal(const Listing* listing) const {
    if (!_isInitialized)
        return StoreFailureReason::PurchasingUnavailable;
    if (_isPurchasing)
        return StoreFailureReason::ExistingPurchasePending;
    if (!listing)
        return StoreFailureReason::ProductUnavailable;
    const StoreProduct product = Describe(*listing);
    // An unfinished purchase has a receipt as well, so a non-consumable can't be bought twice
    // while its delivery is pending. Consumables have no such check.
    if (product.Kind == StoreProductKind::NonConsumable && !product.Receipt.empty())
        return StoreFailureReason::DuplicateTransaction;
    if (product.Kind == StoreProductKind::Subscription &&
        GetSubscriptionInfo(product.Id).IsExpired == StoreAnswer::False && SubscriptionOf(product.Id))
        return StoreFailureReason::DuplicateTransaction;
    return std::nullopt;
}

Task<> StoreSdk::InitiatePurchase(std::string productId) {
    const Listing* found = Find(productId);
    const StoreProduct product = found ? Describe(*found) : StoreProduct{productId};
    // The decision is made at once, but the answer waits a frame so that it doesn't arrive inside
    // the caller's call.
    if (const std::optional<StoreFailureReason> refusal = Refusal(found)) {
        co_await NextFrame();
        co_return Listener()->OnPurchaseFailed(product, *refusal);
    }
    // Copied because a new Initialize could rebuild _listings while the sheet is open.
    const Listing listing = *found;
    // Set before the first wait, so a second purchase requested in the same frame is refused as
    // pending.
    _isPurchasing = true;
    const Finally done([this] { _isPurchasing = false; });
    co_await NextFrame();
    if (_settings.Stall) {
        co_await DelayRealtime(_settings.StallSeconds);
        _isPurchasing = false;
        co_return Listener()->OnPurchaseFailed(product, StoreFailureReason::Unknown);
    }
    const std::string button = co_await ShowSheet(product);
    // The answer may start the next purchase.
    _isPurchasing = false;
    // Nothing has been recorded up to this point, so a cancelled or declined sheet leaves no trace
    // in the receipts.
    if (button != "Buy") {
        const auto reason =
            button == "Decline" ? StoreFailureReason::PaymentDeclined : StoreFailureReason::UserCancelled;
        co_return Listener()->OnPurchaseFailed(product, reason);
    }
    Buy(listing);
}

Task<std::string> StoreSdk::ShowSheet(StoreProduct product) {
    const auto sheet = New<SdkOverlay>("Standins/PurchaseSheet", _translate);
    const Finally close([sheet] { sheet->Dispose(); });
    // Metadata is present because Refusal lets only listed products through, and ReadPrices gives
    // each listing its metadata.
    sheet->Find("Card/Title")->GetComponent<Text>()->SetText(product.Metadata->LocalizedTitle);
    sheet->Find("Card/Description")->GetComponent<Text>()->SetText(product.Metadata->LocalizedDescription);
    sheet->Find("Card/Price")->GetComponent<Text>()->SetText(product.Metadata->LocalizedPriceString);
    const TaskSource<std::string> choice;
    // Closing the sheet counts as cancelling; other button names are ignored and the sheet stays
    // open.
    sheet->Tapped.Subscribe(this, [choice](const std::string& button) {
        if (button == "Buy" || button == "Cancel" || button == "Decline")
            choice.SetResult(button);
        else if (button == "Close")
            choice.SetResult("Cancel");
    });
    co_return co_await choice.GetTask();
}

void StoreSdk::Buy(const Listing& listing) {
    const std::string transactionId = Guid::NewGuid().ToString();
    Modify([&](StoreReceipts& receipts) {
        // Written as unfinished before the game hears of it, so a purchase interrupted during
        // delivery comes again at the next start.
        receipts.Transactions.push_back({transactionId, listing.Config.Id, _clock(), false});
        if (listing.Config.Kind == StoreProductKind::Subscription) {
            // Drops an earlier record of the product, such as an expired one, because
            // SubscriptionOf returns the first match.
            std::erase_if(receipts.Subscriptions, [&](const StoreSubscriptionRecord& subscription) {
                return subscription.ProductId == listing.Config.Id;
            });
            receipts.Subscriptions.push_back(
                {listing.Config.Id, transactionId, _clock() + listing.Period, listing.Period, false});
        }
    });
    // Described only after Modify, so that the product carries the receipt of the new transaction.
    StoreProduct product = Describe(listing);
    product.TransactionId = transactionId;
    Deliver(product);
}

void StoreSdk::Deliver(StoreProduct product) {
    // Starts as Pending, so a listener that throws leaves the purchase unfinished. The exception
    // is logged and goes no further, which lets the loops in Initialize and RestoreTransactions go
    // on to the next product.
    PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
    try {
        result = Listener()->ProcessPurchase(product);
    } catch (const std::exception& error) {
        Console::Exception(error);
    }
    if (result == PurchaseProcessingResult::Complete)
        Finish(product.TransactionId);
}

void StoreSdk::ConfirmPendingPurchase(const StoreProduct& product) {
    Finish(product.TransactionId);
}

// An id that matches no transaction marks nothing, and marking one twice has no further effect, so
// restored purchases can pass through here again.
void StoreSdk::Finish(const std::string& transactionId) {
    Modify([&](StoreReceipts& receipts) {
        for (StoreTransaction& transaction : receipts.Transactions) {
            if (transaction.Id == transactionId)
                transaction.Finished = true;
        }
    });
}

Task<> StoreSdk::RestoreTransactions(Callback<void(bool, std::string)> onDone) {
    co_await NextFrame();
    if (!_isInitialized)
        co_return onDone(false, "The store is not ready");
    for (const Listing& listing : _listings) {
        const StoreProduct product = Describe(listing);
        // Consumables are never restored. A cancelled subscription still is, as long as its paid
        // period runs.
        const bool isOwned = listing.Config.Kind == StoreProductKind::NonConsumable
                                 ? !product.Receipt.empty()
                                 : listing.Config.Kind == StoreProductKind::Subscription &&
                                       GetSubscriptionInfo(product.Id).IsExpired == StoreAnswer::False &&
                                       SubscriptionOf(product.Id);
        if (isOwned)
            Deliver(product);
    }
    onDone(true, {});
}

// Turns the weak reference into a strong one that the caller holds for the length of its call.
Ref<IStoreListener> StoreSdk::Listener() const {
    return _listener;
}

} // namespace TansyBrook
