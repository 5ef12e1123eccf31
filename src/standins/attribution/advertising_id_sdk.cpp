#include "standins/attribution/advertising_id_sdk.h"

#include <fmt/format.h>

#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/objects/console.h"
#include "runtime/text/text.h"
#include "runtime/values/guid.h"

namespace TansyBrook {
namespace {

/// Far more than an id, so that a file of some other content is not read whole.
constexpr size_t MaxFileBytes = 256;

/// Only an id in the form this device writes is its own: a file cut short holds the beginning of one, which some other
/// device may have.
bool IsWhole(const std::string& id) {
    const std::optional<Guid> guid = Guid::TryParse(id);
    return guid && !guid->IsEmpty() && guid->ToString() == id;
}

} // namespace

std::string AdvertisingIdSdk::GetAdvertisingId() const {
    const Game& game = Game::Current();
    if (const Json configured = game.Config("AdvertisingId"); !configured.IsNull())
        return configured.AsText();

    // Not among the stored settings: should they be lost, this id still finds the progress on the save server.
    const std::filesystem::path file = game.DataFolder() / "advertising_id.txt";
    if (const std::optional<std::string> stored = TryReadFile(file, MaxFileBytes)) {
        if (std::string id = Trim(*stored); IsWhole(id))
            return id;
        Console::Error(fmt::format("The device's advertising id in {} is damaged. The file was moved to {}, and the "
                                   "device has a new id.",
                                   file.string(), MoveAside(file).string()));
    }
    std::string id = Guid::NewGuid().ToString();
    WriteFileAtomically(file, id);
    return id;
}

} // namespace TansyBrook
