// Subtitles: each clip writes its line into the UI text its track is bound to, and the text is cleared while no clip
// weighs in.
#pragma once

#include <optional>
#include <string>

#include "rooms/timeline/timeline_clip_asset.h"

namespace Engine {
class Text;
}

namespace TansyBrook {

class SubtitleDialogBehaviour;

class SubtitleDialogTrack final : public TimelineTrackAsset {
public:
    Ref<PlayableBehaviour> CreateMixer(PlayableGraph&, const Ref<Object>& owner, int inputCount) override;
    std::optional<TypeId> OutputType() const override;
    void CheckClip(const Engine::TimelineClip& clip) const override;
};

class SubtitleDialogAsset final : public TimelineClipAsset<SubtitleDialogBehaviour> {
public:
    std::optional<std::string> Name() const override { return Message.empty() ? "SubtitleDialogAsset" : Message; }

    /// A text key.
    std::string Message;

protected:
    void Initialize(SubtitleDialogBehaviour& behaviour) override;
};

/// Writes its line once for each graph.
class SubtitleDialogBehaviour final : public PlayableBehaviour {
public:
    void Apply(Engine::Text& text);

    std::string Message;

private:
    bool _isApplied = false;
};

class SubtitleDialogMixer final : public PlayableBehaviour {
public:
    /// A clip below this weight counts as absent.
    static constexpr float WeightThresholdEpsilon = 0.01f;

    void ProcessFrame(Playable& playable, const FrameData&, Object* output) override;
};

} // namespace TansyBrook
