// The tree's tasks that let a hero say something in a bubble, and pick one of a phrase's variants.
#pragma once

#include "engine/graphs/bt_stock_nodes.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"
#include "runtime/values/guid.h"

namespace TansyBrook {

class ILocalizationService;

namespace HeroAI {

/// Shows the phrase over the hero for Duration seconds; other bubbles stay. Cut short, the bubble closes early.
class Talk final : public Engine::BtActionTask {
public:
    /// The phrase is a text key.
    Engine::BtBool Localize{.Value = false};
    Engine::BtString Phrase{.Value = ""};
    Engine::BtFloat Duration{.Value = 1.f};

private:
    void OnExecute() override;
    void OnStop(bool interrupted) override;
    Task<> Speak(std::string phrase, float duration, CancellationToken token);
    void SetTalking(bool isTalking) const;

    Inject<ILocalizationService, InjectMode::Optional> _localizationService;
    CancellationSource _speechCts;
    /// Counts the speeches started, so that one cut short tells whether another has begun since.
    int _runs = 0;
};

/// PhraseVariable takes the text of a random variant of PhraseBaseKey ("<key>.1", "<key>.2", ...), or of the key
/// itself when it has none.
class RandomLocalizationVariant final : public Engine::BtActionTask {
public:
    /// Names this task in its errors.
    const Guid Id = Guid::NewGuid();
    Engine::BtString PhraseBaseKey{.Value = "some.string"};
    Engine::BtBool IsOptional{.Value = false};
    Engine::BtString PhraseVariable;

private:
    void OnExecute() override;

    Inject<ILocalizationService, InjectMode::Optional> _localizationService;
};

} // namespace HeroAI
} // namespace TansyBrook
