#include "standins/attribution/advertising_id_sdk.h"

#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/text/text.h"
#include "runtime/values/guid.h"

namespace TansyBrook {

std::string AdvertisingIdSdk::GetAdvertisingId() const {
    const Game& game = Game::Current();
    if (const Json configured = game.Config("AdvertisingId"); !configured.IsNull())
        return configured.AsText();

    // Not among the stored settings: should they be lost, this id still finds the progress on the save server.
    const std::filesystem::path file = game.DataFolder() / "advertising_id.txt";
    std::string id = Trim(TryReadFile(file).value_or(""));
    if (id.empty()) {
        id = Guid::NewGuid().ToString();
        WriteFileAtomically(file, id);
    }
    return id;
}

} // namespace TansyBrook
