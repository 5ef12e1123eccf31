// The clips of a cutscene that change the game rather than the picture: naming a pet, a hero's costume, a slot's
// item, story variables, the hour of the weather, a preview of an item, tutorial steps (docs/cutscenes.md).
#pragma once

#include <string>
#include <string_view>

#include "defs/heroes/hero_type.h"
#include "defs/remote/remote_value_def.h"
#include "rooms/timeline/skip_control.h"
#include "rooms/timeline/timeline_clip_asset.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class CheckTutorialBehaviour;
class InputNameBehaviour;
class SetNameBehaviour;
class SendTutorialStepEventBehaviour;
class SetHeroSkinBehaviour;
class SetSlotItemBehaviour;
class SetVariableBehaviour;
class PreviewItemBehaviour;
class WeatherControlBehaviour;
class WeatherController;

/// The track of the clips that change the game, and of the videos; it is bound to nothing.
class GameControlTrack final : public TimelineTrackAsset {
public:
    void CheckClip(const Engine::TimelineClip& clip) const override;
};

/// The heroes' costumes, for the clips that dress them; the heroes bind it.
class IHeroSkins : public virtual Object {
public:
    /// Throws for a hero or a skin that does not exist.
    virtual void SetSkin(HeroType hero, const std::string& skinId, bool setAsDefault) = 0;
    /// The skin the hero wears when nothing dresses it.
    virtual std::string DefaultSkin(HeroType hero) const = 0;
};

/// Starts the tutorial that waits for a cutscene, the first time it plays.
class CheckTutorialAsset final : public TimelineClipAsset<CheckTutorialBehaviour> {
protected:
    void Initialize(CheckTutorialBehaviour&) override {}
};

class CheckTutorialBehaviour final : public PlayableBehaviour {
public:
    void OnBehaviourPlay(Playable&, const FrameData&) override;

private:
    bool _isPlayed = false;
};

/// Holds the cutscene while the player names a character.
class InputNameAsset final : public TimelineClipAsset<InputNameBehaviour>, public IOutsideSkipSpans {
public:
    std::optional<std::string> Name() const override { return "Input name"; }
    std::string_view Change() const override { return "names a character"; }

    HeroType TargetAnimalType = HeroType::Cat;

protected:
    void Initialize(InputNameBehaviour& behaviour) override;
};

class InputNameBehaviour final : public PlayableBehaviour {
public:
    void OnBehaviourPlay(Playable& playable, const FrameData&) override;

    HeroType TargetAnimalType = HeroType::Cat;
    bool IsPlayed = false;
    /// Offers the character's current name rather than an empty field.
    const Ref<RemoteBoolDef> UseDefaultAnimalNames = New<RemoteBoolDef>("UseDefaultAnimalNames", false);

private:
    Task<> Run(Weak<PlayableDirector> director);
    void OnNameChosen(std::string name);

    Weak<PlayableDirector> _director;
};

/// Names a character with a text of the game's, holding the cutscene for a moment.
class SetNameAsset final : public TimelineClipAsset<SetNameBehaviour>, public IOutsideSkipSpans {
public:
    std::optional<std::string> Name() const override { return "Set name"; }
    std::string_view Change() const override { return "names a character"; }

    HeroType TargetAnimalType = HeroType::Cat;
    std::string LocalizationKey;

protected:
    void Initialize(SetNameBehaviour& behaviour) override;
};

class SetNameBehaviour final : public PlayableBehaviour {
public:
    void OnBehaviourPlay(Playable& playable, const FrameData&) override;

    HeroType TargetAnimalType = HeroType::Cat;
    std::string LocalizationKey;
    bool IsPlayed = false;

private:
    Task<> Run(Weak<PlayableDirector> director);
};

/// Reports a step of a tutorial the first time the clip plays.
class SendTutorialStepEventAsset final : public TimelineClipAsset<SendTutorialStepEventBehaviour> {
public:
    std::optional<std::string> Name() const override { return Step; }
    double DefaultDuration() const override { return 0.1; }

    std::string TutorialId;
    std::string Step;

protected:
    void Initialize(SendTutorialStepEventBehaviour& behaviour) override;
};

class SendTutorialStepEventBehaviour final : public PlayableBehaviour {
public:
    void OnBehaviourPlay(Playable&, const FrameData&) override;

    std::string TutorialId;
    std::string Step;
    bool IsPlayed = false;
};

/// Dresses a hero for the clip, or, with ResetToDefaultOnFinish, only while it plays.
class SetHeroSkinAsset final : public TimelineClipAsset<SetHeroSkinBehaviour> {
public:
    std::optional<std::string> Name() const override;

    HeroType Hero{};
    std::string SkinId;
    bool ResetToDefaultOnFinish = false;

protected:
    void Initialize(SetHeroSkinBehaviour& behaviour) override;
};

class SetHeroSkinBehaviour final : public SkipableBehaviour {
public:
    HeroType Hero{};
    std::string SkinId;
    bool ResetToDefaultOnFinish = false;
    /// None until the heroes bind their skins.
    Weak<IHeroSkins> HeroSkins;

protected:
    void ProcessFirstFrame(Playable&, const FrameData&, Object*) override;
    void OnFinish() override;
    void OnSkip() override;

private:
    void Dress(bool toDefault) const;

    /// A clip left behind by a skip finishes once more; by then a later clip may have dressed the hero.
    bool _isDone = false;
};

/// Opens a slot and puts an item in it whenever the clip starts.
class SetSlotItemAsset final : public TimelineClipAsset<SetSlotItemBehaviour>, public IOutsideSkipSpans {
public:
    std::optional<std::string> Name() const override { return "SlotItem"; }
    std::string_view Change() const override { return "installs a slot item"; }

    std::string SlotId;
    std::string ItemId;

protected:
    void Initialize(SetSlotItemBehaviour& behaviour) override;
};

class SetSlotItemBehaviour final : public PlayableBehaviour {
public:
    void OnBehaviourPlay(Playable&, const FrameData&) override;

    std::string SlotId;
    std::string ItemId;
};

/// Sets a story variable whenever the clip starts.
class SetVariableAsset final : public TimelineClipAsset<SetVariableBehaviour>, public IOutsideSkipSpans {
public:
    std::optional<std::string> Name() const override { return Id + "=" + Value; }
    std::string_view Change() const override { return "sets a variable"; }

    std::string Id;
    std::string Value;

protected:
    void Initialize(SetVariableBehaviour& behaviour) override;
};

class SetVariableBehaviour final : public PlayableBehaviour {
public:
    void OnBehaviourPlay(Playable&, const FrameData&) override;

    std::string Id;
    std::string Value;
};

/// Freezes the cutscene while a window shows an item until the player claims it.
class PreviewItemAsset final : public TimelineClipAsset<PreviewItemBehaviour>, public IOutsideSkipSpans {
public:
    std::optional<std::string> Name() const override;
    std::string_view Change() const override { return "holds the cutscene for a preview"; }

    /// Text keys.
    std::string InnerName;
    std::string Description;
    /// The template of the object the window shows.
    std::string Item;

protected:
    void Initialize(PreviewItemBehaviour& behaviour) override;
};

class PreviewItemBehaviour final : public PlayableBehaviour {
public:
    void OnBehaviourPlay(Playable& playable, const FrameData&) override;

    std::string InnerName;
    std::string Description;
    std::string Item;
    bool IsPlayed = false;

private:
    void OnClaimed() const;

    PlayableGraph* _graph = nullptr;
    Weak<PlayableDirector> _director;
};

/// Moves the hour of the weather from From to To over the clip's ease in.
class WeatherControlAsset final : public TimelineClipAsset<WeatherControlBehaviour> {
public:
    std::optional<std::string> Name() const override { return "WeatherControl"; }
    ClipCaps Caps() const override { return ClipCaps::All; }

    int From = 15;
    int To = 24;

protected:
    void Initialize(WeatherControlBehaviour& behaviour) override;
};

class WeatherControlBehaviour final : public SkipableBehaviour {
public:
    int From = 15;
    int To = 24;

protected:
    void OnPlayableCreate(Playable& playable) override;
    void ProcessFirstFrame(Playable&, const FrameData&, Object*) override;
    /// Once the clip is done, the evaluations around a skip leave the hour alone.
    void ProcessEveryFrame(Playable&, const FrameData& frame, Object*) override;
    void OnFinish() override;
    void OnSkip() override;

private:
    void ApplyLastHour();

    Weak<WeatherController> _weatherController;
    /// As for a skin: a later clip may have set the hour by the time this one finishes again.
    bool _isDone = false;
};

} // namespace TansyBrook
