#include "engine/assets/content_check.h"

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "runtime/data/csv.h"
#include "runtime/objects/game_local.h"

#include <fmt/format.h>

namespace Engine::ContentCheck {

namespace {

struct CheckState {
    bool IsRunning = false;
    std::optional<std::set<std::string, std::less<>>> TextKeys;
};

const auto& TextKeys() {
    auto& keys = GameLocal<CheckState>().TextKeys;
    if (!keys) {
        keys.emplace();
        for (const Ref<TextAsset>& table : Assets::Current().LoadAll<TextAsset>("Localization"))
            for (const CsvRow& row : ParseCsv(table->Text()))
                keys->insert(row.front());
    }
    return *keys;
}

} // namespace

std::vector<std::string> Run() {
    bool& isRunning = GameLocal<CheckState>().IsRunning;
    isRunning = true;
    std::vector<std::string> faults;
    const int listener = Console::AddListener([&](LogType type, std::string_view message) {
        if (type == LogType::Error || type == LogType::Exception)
            faults.emplace_back(message);
    });
    const Finally done([&] {
        Console::RemoveListener(listener);
        isRunning = false;
    });

    // Held to the end, so that what many assets share is loaded once.
    std::vector<Ref<Object>> loaded;
    for (const auto& [type, loader] : AssetLoader::All()) {
        if (loader.Folder.empty())
            continue;
        for (const std::string& key : Assets::Current().Keys(type)) {
            try {
                loaded.push_back(Assets::Current().Load(type, key));
                if (loader.Check)
                    std::ranges::copy(loader.Check(loaded.back()), std::back_inserter(faults));
            } catch (const std::exception& error) {
                faults.emplace_back(error.what());
            }
        }
    }
    return faults;
}

bool IsRunning() {
    return GameLocal<CheckState>().IsRunning;
}

void RequireText(std::string_view key) {
    if (!key.empty() && !TextKeys().contains(key) && !TextKeys().contains(fmt::format("{}.1", key)))
        throw AssetError(fmt::format("there is no text '{}'", key));
}

} // namespace Engine::ContentCheck
