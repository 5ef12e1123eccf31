/*
 * Loads the content of the running game and gathers what goes wrong, whether it is thrown, logged
 * or returned by a loader's Check. While Run is at work, IsRunning lets other code be stricter.
 * RequireText and Texts share one table of text rows, kept with the game's state.
 */
#include "engine/assets/content_check.h"

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "runtime/data/csv.h"
#include "runtime/objects/game_local.h"

#include <fmt/format.h>

#include <map>

namespace Engine::ContentCheck {

namespace {

struct CheckState {
    bool IsRunning = false;
    /// Each key's row: the key, then its text in each language.
    std::optional<std::map<std::string, CsvRow, std::less<>>> TextRows;
};

// Loads the tables on first use and keeps them, so later changes to them are not seen. When a key
// is repeated, its first row wins.
const auto& TextRows() {
    auto& rows = GameLocal<CheckState>().TextRows;
    if (!rows) {
        rows.emplace();
        for (const Ref<TextAsset>& table : Assets::Current().LoadAll<TextAsset>("Localization"))
            for (CsvRow& row : ParseCsv(table->Text()))
                rows->try_emplace(row.front(), std::move(row));
    }
    return *rows;
}

} // namespace

std::vector<std::string> Run() {
    bool& isRunning = GameLocal<CheckState>().IsRunning;
    isRunning = true;
    std::vector<std::string> faults;
    // Catches faults that a loader logs instead of throwing.
    const int listener = Console::AddListener([&](LogType type, std::string_view message) {
        if (type == LogType::Error || type == LogType::Exception)
            faults.emplace_back(message);
    });
    // The listener refers to the local `faults`, so it must be gone before Run returns or throws.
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
            // The try is inside the loop, so one broken asset does not hide the faults of the
            // next.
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

// "Greeting" passes with a row "Greeting" or "Greeting.1"; a row "Greeting.2" alone is not enough.
void RequireText(std::string_view key) {
    if (!key.empty() && !TextRows().contains(key) && !TextRows().contains(fmt::format("{}.1", key)))
        throw AssetError(fmt::format("there is no text '{}'", key));
}

std::vector<std::string> Texts(std::string_view key) {
    const auto found = TextRows().find(key);
    if (found == TextRows().end() || found->second.empty())
        return {};
    // Skips the key: the row {"Yes", "Ja", "Oui"} gives {"Ja", "Oui"}. The test above keeps this
    // from stepping past the end of an empty row.
    return {found->second.begin() + 1, found->second.end()};
}

} // namespace Engine::ContentCheck
