// The overlay of the characters' busts in cutscenes: large portraits that slide in at the left and right edges, each
// with a panel behind it and a bubble over it, stacked by the order of their clips, the latest in front and in full
// colour and the others muted, with a decorative frame along the bottom of the screen. A side holds only so many busts
// (`BustsASide`): one that comes to a full side sends the earliest there away first, and only the bust in full colour
// shows its bubble.
#pragma once

#include <string>
#include <vector>

#include "core/collections/multi_dictionaries.h"
#include "engine/animation/tweener.h"
#include "engine/scene/component.h"
#include "rooms/dialogs/bust_data.h"
#include "rooms/dialogs/speaker_position.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Graphic;
} // namespace Engine

namespace TansyBrook {

class OptimizedLoadingResult;

/// One side of the screen, as the template sets it.
struct PositionData {
    SpeakerPosition Position = SpeakerPosition::None;
    /// The parent of the side's busts.
    Weak<SceneObject> Transform;
    /// Where a bust slides in from and out to.
    Vector2 HidePosition{};
    /// From one stacked bust to the next one behind it.
    Vector2 StackOffset{};
    Weak<Graphic> Shadow;
};

/// What busts, their backgrounds and their bubbles share.
class BustWindowBaseItemBehaviour : public Component {
public:
    static constexpr Vector3 FlipXScaler{-1, 1, 1};

    virtual void Mute(bool /*mute*/) {}
    /// Takes the object out of the overlay at once, and destroys it.
    virtual void Destroy();

    bool FlipX() const { return _flipX; }
    /// Mirrors the object horizontally.
    void SetFlipX(bool flip);
    Vector3 DefaultScale() const { return _flipX ? FlipXScaler : Vector3(1); }

    float Alpha();
    void SetAlpha(float alpha);

    /// Added when missing; it never takes the pointer.
    Ref<CanvasGroup> Canvas();

protected:
    /// Every graphic below, found once.
    const std::vector<Ref<Graphic>>& Graphics();

private:
    Weak<CanvasGroup> _canvas;
    std::vector<Ref<Graphic>> _graphics;
    bool _hasGraphics = false;
    bool _flipX = false;
};

/// The panel behind a bust; it slides aside while its bust is muted.
class BustBackgroundBehaviour final : public BustWindowBaseItemBehaviour {
public:
    void Mute(bool mute) override;
    /// Fades out; it stays until its bust destroys it.
    void PlayHide();

    /// Out towards its edge when muted.
    Vector2 MutePosition{200, 0};
    /// Seconds.
    float MuteAnimDuration = 0.5f;

private:
    Tweener _animSequence;
};

/// The frame over a bust, which follows the bust's bubble root.
class BustBubbleBehaviour final : public BustWindowBaseItemBehaviour {
public:
    static constexpr std::string_view AnimatorVisibilityBoolProperty = "IsVisible";

    /// Without an animator, hiding destroys the bubble.
    void SetVisible(bool visible);
    void FollowTarget();

    Weak<Engine::Animator> Animator;
    Weak<SceneObject> TrackTarget;

private:
    void LateUpdate() override { FollowTarget(); }
};

/// One portrait.
class BustBehaviour final : public BustWindowBaseItemBehaviour {
public:
    void Mute(bool mute) override;
    /// Slides in from the side's hide position and fades in.
    void PlayShow();
    void PlayReorder();
    /// Slides out and fades; the completion is called at once without side data.
    void PlayHide(Callback<void()> onComplete);
    void PlayFade(bool fadeIn, Callback<void()> onComplete = {});
    /// The mute, scale and colour of another bust.
    void CopyState(BustBehaviour& other);
    void Destroy() override;

    bool IsMuted() const { return _isMuted; }
    /// Its slide in is over, so that its bubble may show.
    bool IsSettled() const { return _isSettled; }
    /// Shows its bubble while it is settled, active and in full colour, and hides it otherwise.
    void UpdateBubble() const;
    /// What its bubble follows: the bubble root, or else the bust itself.
    Ref<SceneObject> BubbleAnchor() const;

    Weak<SceneObject> BubbleRoot;

    // From the overlay.
    Color MuteColor = Color::White();
    float MuteScale = 1;
    float AnimDuration = 0.5f;
    float FadeAnimDuration = 0.2f;
    std::optional<PositionData> Side;

    SpeakerPosition PositionInfo = SpeakerPosition::None;
    /// The entry of the set it shows.
    std::string SelectedName;
    /// The frame at which its clip starts.
    int StartFrame = 0;
    /// Its resting place.
    Vector2 DefaultPosition{};
    bool IsActive = false;
    Weak<BustBackgroundBehaviour> Back;
    Weak<BustBubbleBehaviour> Bubble;

private:
    void ShowBubble(bool visible) const;

    Tweener _showAnimSequence;
    Tweener _hideAnimSequence;
    Tweener _fadeAnimSequence;
    Tweener _reorderAnimSequence;
    Tweener _muteAnimSequence;
    bool _isMuted = false;
    bool _isSettled = false;
};

/// The frame along the bottom of the screen.
class BustsWindowFrames final : public Component {
public:
    enum class State : uint8_t { None = 0, Showed = 1, Hidden = 2 };

    /// Does nothing, and calls nothing, when it is shown already.
    void Show(Callback<void()> onComplete = {});
    void Hide(Callback<void()> onComplete = {});
    State CurrentState() const { return _state; }

    Weak<SceneObject> BottomFrame;
    Vector2 BottomFrameHidePos{};

private:
    State _state = State::None;
    Tweener _animSequence;
};

/// Makes the panel behind a bust, under the overlay's root of panels; none when the entry or its component is missing.
class BackgroundsFactory {
public:
    Ref<BustBackgroundBehaviour> Create(const BustBackgroundDataWrapper& data, const Ref<SceneObject>& root,
                                        bool mirror, float muteAnimDuration) const;
};

/// Makes the bubble over a bust, inactive, under the overlay's root of bubbles.
class BustBubbleFactory {
public:
    Ref<BustBubbleBehaviour> Create(const BustBubbleDataWrapper& data, const Ref<SceneObject>& root, bool mirror) const;
};

/// Makes a bust on its side, in the place its start frame gives it, with its panel and its bubble; none without side
/// data or without the entry.
class BustsFactory {
public:
    Ref<BustBehaviour> Create(const BustDataWrapper& data, const PositionData* side, SpeakerPosition position,
                              bool mirror, int startFrame, const Ref<BustBackgroundBehaviour>& back,
                              const Ref<BustBubbleBehaviour>& bubble) const;
};

/// The one overlay, made on first use by the bust clips of cutscenes and released with their graph.
class BustsWindow final : public Component {
public:
    static constexpr std::string_view WindowPath = "UI/BustsWindow/BustsWindow";

    static Ref<BustsWindow> CreateWindow();
    /// None when there is no overlay.
    static Ref<BustsWindow> Instance();
    /// Does nothing without an overlay.
    static void HideBust(const BustDataWrapper& bust);
    static void DestroyWindow();

    /// Shows the bust of that set on that side, replacing the one of the same set that is there. A bust that cannot
    /// be made shows nothing; a missing background or bubble leaves the bust without one.
    void Show(const BustDataWrapper& bust, const BustBackgroundDataWrapper& background,
              const BustBubbleDataWrapper& bubble, SpeakerPosition position, bool mirror, int startFrame);
    void Hide(const BustDataWrapper& bust);

    /// By the name of their set, in the order they came.
    const KeyValueList<std::string, Ref<BustBehaviour>>& CurrentBusts() const { return _currentBusts; }

    /// Seconds.
    float AnimDuration = 0.5f;
    float FadeAnimDuration = 0.2f;
    Color MuteColor{0.8f, 0.8f, 0.8f, 1};
    float MuteScale = 0.9f;
    /// The shadow of a side whose busts are all muted.
    float MuteAlpha = 0.5f;
    /// The most busts a side shows at once.
    int BustsASide = 1;
    /// On a screen too narrow for the busts of the two sides to stand apart (less than NarrowWidth of the UI's units
    /// across), everything the overlay shows is drawn this much smaller from the screen's bottom corners and lifted by
    /// NarrowLift, so that the speaker can be seen between the busts, over the dialog panel.
    float NarrowWidth = 0;
    float NarrowScale = 1;
    float NarrowLift = 0;
    Weak<BustsWindowFrames> WindowFrames;
    Weak<SceneObject> BackRoot;
    Weak<SceneObject> BubblesRoot;
    std::vector<PositionData> Positions;

private:
    void Initialize();
    Ref<BustBehaviour> CreateBust(const BustDataWrapper& bust, const BustBackgroundDataWrapper& background,
                                  const BustBubbleDataWrapper& bubble, SpeakerPosition position, bool mirror,
                                  int startFrame);
    const PositionData* FindPosition(SpeakerPosition position) const;
    void ReorderBusts(const PositionData* side);
    /// Sends away the earliest busts of the side but `kept` until there is room for it.
    void MakeRoom(const Ref<BustBehaviour>& kept);
    void SelectActiveBust();
    void UpdateShadows();
    void HideOverlay();
    void OnBustHidden(std::string name, Weak<BustBehaviour> bust);

    KeyValueList<std::string, Ref<BustBehaviour>> _currentBusts;
    BustsFactory _bustsFactory;
    BustBubbleFactory _bubblesFactory;
    BackgroundsFactory _backgroundsFactory;
};

/// The sibling index at which a bust of that start frame enters the side: before the first bust that starts at the
/// same frame or later.
int BustSiblingIndex(const SceneObject& side, int startFrame);

} // namespace TansyBrook
