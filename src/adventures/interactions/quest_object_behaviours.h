// What level designers place on level objects to follow quest progress or a quest object's activation: a hero who
// talks while a quest runs, an effect that plays while it runs, and an animator flag and particles that follow the
// activation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "defs/heroes/hero_type.h"
#include "engine/scene/component.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"
#include "runtime/values/math.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace TansyBrook {

class ActivatableQuestObject;
class AdventureQuestData;
class AdventureQuestsProcessor;
class AdventureScenarioPlayer;
class Effect;
class Speaker;

/// While its quest runs, a hero of the level says a random phrase of a family of texts every few seconds.
class AdventureQuestRestrictionRandomSpeak final : public Component {
public:
    /// Ends the speaking.
    void Cancel();

    std::string QuestId;
    /// Stops for good at the first cutscene after the quest has started.
    bool DisableWithFinalCutSceneStart = false;
    TansyBrook::HeroType HeroType{};
    /// Seconds a phrase stays in the bubble.
    float PhraseDuration = 2;
    /// Seconds from the start of one phrase to the next.
    float PhrasesInterval = 4;
    /// The phrases are the texts whose keys begin with it.
    std::string Key;

private:
    void OnStart() override;
    void OnDestroy() override { Cancel(); }
    void OnQuestStarted(const Ref<AdventureQuestData>& quest);
    void OnQuestCompleted(const Ref<AdventureQuestData>& quest);
    void OnCutsceneStarted(const std::string& key);
    void Unsubscribe();
    Task<> Speaking(CancellationToken token);

    Weak<AdventureQuestsProcessor> _quests;
    Weak<AdventureScenarioPlayer> _scenarios;
    Weak<Speaker> _speaker;
    std::vector<std::string> _phrases;
    std::optional<CancellationSource> _speaking;
};

/// While its quest runs, a named effect plays at the component's place.
class AdventureQuestRestrictionActivateEffect final : public Component {
public:
    std::string QuestId;
    std::string ParticlesName;
    /// Added to the component's world position.
    Vector3 Offset{0};
    Vector3 Scale{1};

private:
    void OnStart() override;
    void OnQuestStarted(const Ref<AdventureQuestData>& quest);
    void OnQuestCompleted(const Ref<AdventureQuestData>& quest);

    Weak<Effect> _effect;
};

/// Sets an animator flag once the quest object beside it is activated, at once for one activated already.
class ActivatableQuestObjectAnimator final : public Component {
    DESCRIBED(ActivatableQuestObjectAnimator);

public:
    void SetActivatedState(bool isActivated);

private:
    void OnStart() override;
    Task<> FollowActivation(Ref<ActivatableQuestObject> questObject);

    Weak<Engine::Animator> animator;
    std::string isActivatedPropertyName = "IsActivated";
};

/// Keeps the activation particles hidden, and hides the idle ones once the quest object beside it is activated.
class ActivatableQuestObjectParticles final : public Component {
public:
    /// Hides the idle particles for true, shows them for false.
    void SetActivatedState(bool isHidden);

    Weak<Engine::ParticleSystem> Particles;
    Weak<Engine::ParticleSystem> IdleParticles;

private:
    void OnStart() override;
    Task<> FollowActivation(Ref<ActivatableQuestObject> questObject);
};

/// Whether the current adventure has completed the quest.
bool IsAdventureQuestCompleted(const std::string& questId);

} // namespace TansyBrook
