#include "engine/game.h"
#include "features/remote_push/remote_push_controller.h"
#include "fuzz/canned_server.h"
#include "fuzz/targets.h"
#include "leagues/api/leagues_api.h"
#include "leagues/leagues_controller.h"
#include "model/leagues/leagues_data.h"
#include "model/rewards/reward_def_utils.h"
#include "persistence/game_data.h"
#include "runtime/data/files.h"
#include "runtime/text/encoding.h"
#include "runtime/types/container.h"
#include "runtime/types/serializer.h"
#include "runtime/values/numbers.h"
#include "services/countries/country_resolvers.h"
#include "standins/leaderboard/leaderboard_server.h"
#include "standins/notifications/push_inbox.h"
#include "standins/server/http_listener.h"
#include "standins/server/local_server.h"
#include "standins/store/store_sdk.h"

namespace TansyBrook::Fuzz {
namespace {

constexpr std::string_view LeaguesKey = "FuzzKeyOfTwentyChars";
/// A moment of the fifth week of the boards' seasons, which begin on 6 January 2020.
const DateTime LeaguesNow = DateTime(2020, 2, 5, 12, 0, 0);
/// The rooms that the inputs fill are forgotten now and then, so that they do not pile up.
constexpr int RequestsPerBoard = 1000;

/// A request as the listener makes it: the first line names the end point, the rest is the form.
ServerRequest LeaderboardRequestOf(std::string_view input) {
    const size_t newline = std::min(input.find('\n'), input.size());
    const std::string_view body = input.substr(std::min(newline + 1, input.size()));
    ServerRequest request{.Method = HttpMethod::Post,
                          .Path = "/leagues" + std::string(input.substr(0, newline)),
                          .Body = std::string(body),
                          .Fields = DecodeForm(body),
                          .Now = LeaguesNow};
    return request;
}

const std::string* FieldOf(const ServerRequest& request, std::string_view name) {
    const auto found = std::ranges::find(request.Fields, name, &FormFields::value_type::first);
    return found == request.Fields.end() ? nullptr : &found->second;
}

/// Any client that holds the key can sign what it likes, so an input without a signature is signed as the game signs
/// its statistics or its deletion, which lets the search go past the check.
void Sign(ServerRequest& request) {
    const std::string *id = FieldOf(request, "id"), *bundle = FieldOf(request, "bundle_id"),
                      *meta = FieldOf(request, "meta");
    if (FieldOf(request, "key") || !id || !bundle)
        return;
    if (request.Path.ends_with("/delete")) {
        const std::string* time = FieldOf(request, "time");
        const std::optional<int32_t> seconds = time ? TryParse<int32_t>(*time) : std::nullopt;
        if (!seconds)
            return;
        const std::string board = request.Path.substr(0, request.Path.size() - std::string_view("/delete").size());
        request.Fields.emplace_back(
            "key", ToBase64(HmacSha1(LeaguesKey, Utils::GenerateDeletionPayload(board, *id, *bundle, *seconds))));
        return;
    }
    if (!meta)
        return;
    Survives<std::exception>([&] {
        const auto statistics = FromJson<PlayerMeta>(Json::Parse(*meta));
        request.Fields.emplace_back(
            "key", ToBase64(HmacSha1(LeaguesKey, Utils::GenerateMetaPayload(*id, *bundle, statistics))));
    });
}

/// Answers a leaderboard of the whole game with every leagues' request in turn, and looks at what the player's record
/// becomes.
void AnswerTheLeagues(std::string_view body) {
    Container& root = RootContainer();
    root.Resolve<LeaguesAPI>()->OverrideRequestManager(New<CannedServer>(body));
    const auto leagues = root.Resolve<LeaguesController>();
    const auto settle = [](const auto& task) {
        RunFramesUntil([&] { return task.IsCompleted(); });
        Survives<std::exception>([&] { task.Result(); });
    };
    settle(leagues->UpdateConfigAsync());
    settle(leagues->RegisterAsync("Fuzzy"));
    settle(leagues->LoadAsync());
    settle(leagues->ReportGameResultsAsync());
    settle(leagues->DeleteAsync());
    root.Resolve<LeaguesAPI>()->OverrideRequestManager(nullptr);
    Require(Survives<std::exception>([&] { root.Resolve<GameData>()->Save(); }),
            "whatever the server answered, the game can still be saved");
}

} // namespace

void LeaderboardRequest(std::string_view input) {
    static std::unique_ptr<LeaderboardServer> server;
    static int answered = 0;
    if (!server || ++answered % RequestsPerBoard == 0) {
        LeaderboardSettings settings;
        settings.Database = ":memory:";
        settings.Key = LeaguesKey;
        server.reset();
        server = std::make_unique<LeaderboardServer>(settings);
    }
    ServerRequest request = LeaderboardRequestOf(input);
    Sign(request);
    const HttpResponse answer = server->Answer(request);
    Json body;
    Require(Survives<JsonError>([&] { body = Json::Parse(answer.Body); }) && body.IsObject(),
            "every answer is a JSON object");
}

namespace {

/// What a connection that brings the input in pieces of `piece` bytes leaves its reader with.
struct ReadRequest {
    int Refusal = 0;
    bool IsComplete = false;
    ServerRequest Request;
};

ReadRequest ReadInPieces(std::string_view input, size_t piece) {
    // Limits small enough for the search to reach, and a route with a limit of its own below the listener's.
    static const HttpListenerSettings settings{.MaxHeaderBytes = 512, .MaxBodyBytes = 1024};
    static const HttpRequestReader::BodyLimit limit = [](const ServerRequest& request) -> size_t {
        return request.Path.starts_with("/small") ? 8 : 2048;
    };
    HttpRequestReader reader(settings, limit);
    ReadRequest read;
    for (size_t at = 0; at < input.size() && read.Refusal == 0 && !reader.IsComplete(); at += piece)
        read.Refusal = reader.Take(input.substr(at, piece));
    read.IsComplete = reader.IsComplete();
    if (read.IsComplete)
        read.Request = reader.Request();
    return read;
}

bool IsAlike(const ReadRequest& one, const ReadRequest& other) {
    const ServerRequest &left = one.Request, &right = other.Request;
    return one.Refusal == other.Refusal && one.IsComplete == other.IsComplete && left.Method == right.Method &&
           left.Path == right.Path && left.Headers == right.Headers && left.Body == right.Body &&
           left.BodyLength == right.BodyLength && left.Fields == right.Fields;
}

} // namespace

void HttpRequest(std::string_view input) {
    const ReadRequest whole = ReadInPieces(input, std::max<size_t>(1, input.size()));
    Require(IsAlike(whole, ReadInPieces(input, 1)) && IsAlike(whole, ReadInPieces(input, 7)),
            "a request reads alike however its bytes come");
    constexpr int Refusals[] = {0, 400, 413, 431, 501};
    Require(std::ranges::count(Refusals, whole.Refusal) == 1, "a request is refused with a status of the listener");
    Require(!whole.IsComplete || whole.Request.Body.size() == whole.Request.BodyLength ||
                (whole.Request.Body.empty() && whole.Request.BodyLength > 8),
            "a whole request brings the body it declared, unless its route takes none that long");
}

void WebAnswer(std::string_view input) {
    AnswerTheLeagues(input);
    Survives<JsonError>([&] { WebCountryResolver::ReadAnswer(input); });
}

void RemotePush(std::string_view input) {
    // As a file of the inbox.
    const auto inbox = New<PushInbox>(Game::Current().DataFolder() / "inbox");
    WriteFileAtomically(inbox->Folder() / "push-1.json", input);
    std::vector<InboxMessage> messages = inbox->Messages();
    std::filesystem::remove_all(inbox->Folder());

    // As the body of a push, in both of its forms.
    ServerRequest json{.Method = HttpMethod::Post, .Path = "/push", .Body = std::string(input)};
    ServerRequest form = json;
    form.Fields = DecodeForm(input);
    for (const ServerRequest& request : {json, form}) {
        if (const auto parameters = PushInbox::ReadPush(request))
            messages.push_back({"push", *parameters});
    }

    // And as the reward that a message carries, which the game reads strictly or refuses.
    std::vector<std::string> rewards{std::string(input)};
    for (const InboxMessage& message : messages) {
        if (const auto reward = message.Parameters.find(RemotePushController::RewardKey);
            reward != message.Parameters.end())
            rewards.push_back(reward->second);
    }
    for (const std::string& text : rewards) {
        Ref<RewardDef> reward;
        if (Survives<JsonError>([&] { reward = RemotePushController::ReadReward(text); }))
            Require(Survives<std::exception>([&] { RewardDefUtils::Unpack(reward); }),
                    "a reward that is read can be paid");
    }
}

namespace {

/// Takes what the store hands over, as the game's in-app service would.
class StoreListener final : public IStoreListener {
public:
    void OnInitialized() override {}
    void OnInitializeFailed(StoreInitializationFailure, std::string) override {}
    PurchaseProcessingResult ProcessPurchase(StoreProduct product) override {
        Products.push_back(std::move(product));
        return PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(StoreProduct, StoreFailureReason) override {}

    std::vector<StoreProduct> Products;
};

} // namespace

void StoreReceiptsFile(std::string_view input) {
    Container& root = RootContainer();
    const auto store =
        root.Create<StoreSdk>(StoreSettings::Read(), Callback<int64_t()>(&root, [] { return int64_t{1'800'000'000}; }));
    WriteFileAtomically(store->ReceiptsPath(), input);
    const auto listener = New<StoreListener>();
    const Task<> started = store->Initialize({{"gold_small", StoreProductKind::Consumable},
                                              {"no_ads", StoreProductKind::NonConsumable},
                                              {"subscription_monthly", StoreProductKind::Subscription}},
                                             listener);
    RunFramesUntil([&] { return started.IsCompleted(); });
    started.Result();
    for (const StoreProduct& product : store->Products()) {
        store->GetSubscriptionInfo(product.Id);
        if (!product.Receipt.empty())
            Require(Json::Parse(product.Receipt).IsObject(), "a receipt is a JSON object");
    }
    std::filesystem::remove(store->ReceiptsPath());
}

} // namespace TansyBrook::Fuzz
