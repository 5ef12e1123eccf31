// The guide character drawn over the screens: it comes in at one of a few places, plays an animation, speaks in a
// bubble that may hold extra content, faces either way and leaves again. One object, in an interface canvas of its
// own, serves the whole run; tutorials and the level flow reach it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/scene/component.h"
#include "model/heroes/mascot_interface.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace Engine {
class Animator;
class Canvas;
class Container;
class Template;
class Text;
} // namespace Engine

namespace TansyBrook {

class MascotBubble;
class WindowManager;

/// A character template of the content by key, loaded when a look of the mascot is first wanted and held until
/// released.
struct MascotPrefabReference {
    bool IsSet() const { return !Key.empty(); }

    std::string Key;
    AssetHandle<Template> Handle;
};

class Mascot final : public Component, public IMascot {
public:
    class Factory;

    /// The time the character is given to leave before it is taken away, in real seconds.
    static constexpr double HideSeconds = 1.5;

    /// One look of the mascot: a character that plays one animation.
    class MascotState final : public virtual Object {
    public:
        /// The character's template: loaded in the background when it is not loaded yet. None when the key names no
        /// template.
        Task<Ref<Template>> Load();
        /// Lets go of the loaded template, when there is one.
        void Release();

        TansyBrook::MascotType MascotType = TansyBrook::MascotType::Tansy;
        MascotAnimationType AnimationType = MascotAnimationType::Basic;
        /// The template must carry an Animator on its root.
        MascotPrefabReference Prefab;
    };

    struct MascotPointData {
        MascotAlignment Alignment = MascotAlignment::Left;
        /// Where the character stands for that alignment.
        Weak<SceneObject> Point;
    };

    Task<> ShowAsync(MascotType mascotType, MascotAnimationType animationType, MascotAlignment alignment,
                     std::optional<bool> mirrorX = {}) override;
    void Show(MascotType mascotType, MascotAnimationType animationType, MascotAlignment alignment,
              std::optional<bool> mirrorX = {}) override;
    Task<> HideAsync() override;
    void Hide() override;
    /// Needs a shown mascot, or one being shown, which it waits for; failures are logged.
    Task<> SayAsync(std::string text, std::optional<bool> mirrorX = {}, Ref<Template> extraContentPrefab = {},
                    CancellationToken token = {});
    /// An empty text stops the speech; otherwise SayAsync. Not waited for.
    void Say(std::string text, std::optional<bool> mirrorX = {}, Ref<Template> extraContentPrefab = {}) override;
    Task<> StopSayingAsync(std::optional<bool> mirrorX = {}, CancellationToken token = {});
    /// The current character plays another animation, once a show under way is done. Fails without a shown mascot.
    Task<> PlayAnimationAsync(MascotAnimationType animationType, CancellationToken token = {}) override;
    /// An empty text hides the bubble; otherwise it shows, facing right and with nothing else in it.
    void ShowTextBubble(std::string_view text);
    /// A piece of interface in the mascot's canvas.
    Ref<SceneObject> CreateWidget(const Ref<Template>& prefab) override;
    /// Nothing without a value; otherwise the character and the bubble face left when mirrored and right when not.
    void SetMirroring(std::optional<bool> mirrorX);
    /// Lets go of every state's template.
    void Release();
    /// Throws std::out_of_range naming "alignment" when the alignment has no point.
    Ref<SceneObject> GetMascotPoint(MascotAlignment alignment) const;
    /// The first state of that type and animation; none when there is none.
    Ref<MascotState> TryGetState(MascotType mascotType, MascotAnimationType animationType) const;
    /// True when both exist and name the same asset.
    static bool IsAssetReferencesEquals(const MascotPrefabReference* first, const MascotPrefabReference* second);

    const Ref<MascotState>& CurrentState() const { return _currentState; }
    Ref<SceneObject> MascotObject() const { return _mascotObject; }
    Ref<Animator> CurrentAnimator() const { return _currentAnimator; }

    /// Holds the character; it is moved under the point of the requested alignment.
    Weak<SceneObject> mascotPivot;
    Weak<Canvas> canvas;
    Weak<MascotBubble> bubble;
    /// Every one gets the same text.
    std::vector<Weak<Text>> bubbleText;
    std::vector<MascotPointData> Points;
    std::vector<Ref<MascotState>> States;

private:
    DESCRIBED(Mascot);

    void OnCreate() override;
    /// Every state names a template and every place has its point.
    void Validate() const override;
    Task<> ShowInternalAsync(MascotType mascotType, MascotAnimationType animationType, MascotAlignment alignment,
                             std::optional<bool> mirrorX, CancellationToken token);
    Task<> HideInternalAsync(CancellationToken token);
    Task<> SayInternalAsync(std::string text, std::optional<bool> mirrorX, Ref<Template> extraContentPrefab,
                            CancellationToken token);
    Task<> StopSayingInternalAsync(std::optional<bool> mirrorX, CancellationToken token);
    Task<> PlayAnimationInternalAsync(MascotType mascotType, MascotAnimationType animationType,
                                      CancellationToken token);
    /// Changes the character to that state's, without making it current; nothing when there is no such state.
    Task<> SetStateInternalAsync(MascotType mascotType, MascotAnimationType animationType, CancellationToken token);
    /// Keeps the character on screen when the state has the same template as the current one.
    Task<> SetStateInternalAsync(Ref<MascotState> state, CancellationToken token);
    /// Waits for the shows under way, so that a flow can speak or animate right after a show it did not wait for.
    Task<> UntilShown(CancellationToken token);
    Ref<MascotState> RequireCurrentState() const;
    void SetTexts(std::string_view text);
    /// Cancels the unfinished show or hide and gives the token of the next.
    CancellationToken RestartOperation();

    Inject<Container> _container;
    Ref<MascotState> _currentState;
    Weak<SceneObject> _mascotObject;
    Weak<Animator> _currentAnimator;
    std::optional<CancellationSource> _operationCts;
    int _showsUnderWay = 0;
};

/// Makes the mascot from the content's "MascotPrefab", over the screens.
class Mascot::Factory final : public virtual Object {
public:
    static constexpr std::string_view PrefabKey = "MascotPrefab";

    Ref<Mascot> Create();

private:
    Inject<Container> _container;
    Inject<WindowManager> _windows;
};

/// Binds the one mascot of the run, made by its factory, also as IMascot.
void InstallMascot(Container& container);

} // namespace TansyBrook
