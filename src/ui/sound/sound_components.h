// Components that make a sound, or change the mix, as their object comes and goes.
#pragma once

#include "engine/scene/component.h"
#include "services/sound/sound_engine.h"

namespace TansyBrook {

class SoundOnEnable : public Component {
public:
    SoundEventReference SoundEventOnEnable;

private:
    void OnEnable() override;
};

class SoundOnDisable : public Component {
public:
    SoundEventReference SoundEventOnDisable;

private:
    void OnDisable() override;
};

class SoundOnEnableDisable : public Component {
public:
    SoundEventReference SoundOnEnable;
    SoundEventReference SoundOnDisable;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The closing sound waits for the window's destruction, so one that is only covered makes none.
class SoundOnWindow : public Component {
public:
    SoundEventReference OnWindowOpenSound;
    SoundEventReference OnWindowCloseSound;

private:
    void OnEnable() override;
    void OnDestroy() override;
};

/// Plays while its object is active.
class SoundLoopOnEnable : public Component {
public:
    SoundEventReference SoundLoop;

private:
    void OnEnable() override;
    void OnDisable() override;

    uint32_t _soundLoopId = Audio::NotPlaying;
};

class SoundStateOnEnableDisable : public Component {
public:
    SoundStateReference StateOnEnable;
    SoundStateReference StateOnDisable;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Switches to a quest's music while its object is active, and then back to what played before.
class SoundQuestState : public Component {
public:
    SoundStateReference QuestMusic;

private:
    void OnEnable() override;
    void OnDisable() override;

    uint32_t _currentMetaGameState = 0;
    uint32_t _currentMetaMusic = 0;
};

class MuteChannelOnEnable : public Component {
public:
    SoundType Channel = SoundType::Effects;
    bool UnmuteOnDisable = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Turns the events of animation clips into sounds.
class SoundOnAnimation : public Component {
public:
    struct AnimationEvent {
        std::string Name;
        SoundEventReference Event;
    };

    void PlayClip(const std::string& clipName);

    std::vector<AnimationEvent> AnimationEvents;
};

/// Lets a progress binding drive a parameter of the mix.
class SoundParamSet : public Component {
public:
    /// The parameter receives where the value lies in the range, from 0 to 1.
    void SetNewValue(float value, float minValue = 0, float maxValue = 1);

    SoundParameterReference SoundParam;
};

} // namespace TansyBrook
