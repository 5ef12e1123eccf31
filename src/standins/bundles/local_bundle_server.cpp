/*
 * Hands out bundle files through a route of the local server and spoils the first answers as
 * configured. The faults are read once, when the route is added, and the handler keeps its own
 * copies of them and of the content store.
 */
#include "standins/bundles/local_bundle_server.h"

#include "engine/assets/bundle_catalogue.h"
#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/data/json_settings.h"
#include "runtime/types/describe.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

constexpr std::string_view Root = "/bundles/";

enum class BundleFault { None, Fail, Cut, Corrupt };
DESCRIBE_ENUM(BundleFault, None, Fail, Cut, Corrupt);

// Cut keeps the first half, so 5 bytes become 2. Corrupt flips one bit of the last byte and leaves
// the length right, so only a check of the content can notice it.
HttpResponse Deliver(std::string bytes, BundleFault fault) {
    if (fault == BundleFault::Fail)
        return {.Status = 503};
    if (fault == BundleFault::Cut)
        bytes.resize(bytes.size() / 2);
    if (fault == BundleFault::Corrupt && !bytes.empty())
        bytes.back() ^= 1;
    return {.Headers = {{"Content-Type", "application/octet-stream"}}, .Body = std::move(bytes)};
}

std::vector<BundleFault> ConfiguredFaults(const Json& config) {
    std::vector<BundleFault> faults;
    JsonSettings(config).Described("BundleFaults", faults);
    return faults;
}

} // namespace

// Reads the list only for the error that a bad one raises, and drops the result.
void CheckBundleFaults(const Json& config) {
    ConfiguredFaults(config);
}

void ServeBundles(LocalServer& server) {
    const auto faults = ConfiguredFaults(Game::Current().Options().Config);
    const auto downloads = std::make_shared<std::atomic<size_t>>();
    server.AddRoute(HttpMethod::Get, Root, [=, content = ContentStore::Current()](const ServerRequest& request) {
        const auto file = content.Find(std::string(BundleCatalogue::Folder) + '/' + request.Path.substr(Root.size()));
        if (!file)
            return HttpResponse{.Status = 404};
        // A missing file has returned already and uses up no fault. With Fail and Cut configured,
        // the first file found answers 503, the second comes halved and the third whole.
        const size_t turn = (*downloads)++;
        return Deliver(ReadFile(*file), turn < faults.size() ? faults[turn] : BundleFault::None);
    });
}

std::string ContentUrl(LocalServer& server) {
    return server.ConfiguredUrl("ContentUrl", Root);
}

} // namespace TansyBrook
