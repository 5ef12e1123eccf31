#pragma once

#include "engine/host/stored_settings.h"
#include "runtime/tasks/task.h"

namespace Engine {
class Template;
}

namespace TansyBrook {

/// The stored mark of a player who has seen the game before. It lies outside the saved state.
class Intro {
public:
    static bool IsViewed() { return StoredSettings::Current().GetInt(ViewedKey) == 1; }
    static void SetViewed(bool isViewed) { StoredSettings::Current().SetInt(ViewedKey, isViewed ? 1 : 0); }

    /// The template of the intro video is held from LoadTemplate to UnloadTemplate.
    static Task<> LoadTemplate();
    static Ref<Template> LoadedTemplate();
    static void UnloadTemplate();

private:
    static constexpr std::string_view ViewedKey = "IsIntroPlayed";
};

} // namespace TansyBrook
