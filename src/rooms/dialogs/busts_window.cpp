/*
 * Keeps one overlay for the running game, with at most one current bust for each portrait set,
 * found by the set's name. Show makes a bust with its panel and bubble, retires the previous bust
 * of that set, makes room on the side, restacks it and lets the latest start frame decide who is
 * in full colour. Leaving takes time: PlayHide marks a bust inactive at once, and OnBustHidden
 * removes and destroys it when its tween ends. Panels and bubbles have parents of their own and
 * are only weakly held by their bust.
 */
#include "rooms/dialogs/busts_window.h"

#include <algorithm>

#include "catalogue/assets/addressables_utils.h"
#include "core/scene/scene_object_utils.h"
#include "core/service_locator.h"
#include "engine/animation/animator/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

DESCRIBE(PositionData) {
    FIELD(Position);
    FIELD(Transform);
    FIELD(HidePosition);
    FIELD(StackOffset);
    FIELD(Shadow);
}

DESCRIBE(BustWindowBaseItemBehaviour, Component) {
    ABSTRACT();
}

DESCRIBE(BustBackgroundBehaviour, BustWindowBaseItemBehaviour) {
    FIELD(MutePosition);
    FIELD(MuteAnimDuration);
}

DESCRIBE(BustBubbleBehaviour, BustWindowBaseItemBehaviour) {
    FIELD(Animator);
}

DESCRIBE(BustBehaviour, BustWindowBaseItemBehaviour) {
    FIELD(BubbleRoot);
}

DESCRIBE_ENUM(BustsWindowFrames::State, None, Showed, Hidden);

DESCRIBE(BustsWindowFrames, Component) {
    FIELD(BottomFrame);
    FIELD(BottomFrameHidePos);
}

DESCRIBE(BustsWindow, Component) {
    FIELD(AnimDuration);
    FIELD(FadeAnimDuration);
    FIELD(MuteColor);
    FIELD(MuteScale);
    FIELD(MuteAlpha);
    FIELD(BustsASide);
    FIELD(NarrowWidth);
    FIELD(NarrowScale);
    FIELD(NarrowLift);
    FIELD(WindowFrames);
    FIELD(BackRoot);
    FIELD(BubblesRoot);
    FIELD(Positions);
}

namespace {

// Seconds for sliding in, restacking and moving the bottom frame. Sliding out takes AnimDuration
// instead, which the overlay sets.
constexpr float SlideDuration = 0.5f;
const AnimationCurve Smooth = Ease::InOutCubic;

/// The overlay of the running game.
struct BustsOverlay {
    // Weak, so it empties by itself when the overlay goes; the handle below is what DestroyWindow
    // disposes of.
    Weak<BustsWindow> Instance;
    Ref<OptimizedLoadingResult> Handle;
};

BustsOverlay& Overlay() {
    return GameLocal<BustsOverlay>();
}

/// An instance of the reference's template under `parent`, when it carries T.
template <class T>
Ref<T> InstantiateItem(BustAssetReference* reference, const Ref<SceneObject>& parent) {
    const Ref<Template> original = reference ? reference->Load() : nullptr;
    if (!original || !parent)
        return nullptr;
    const Ref<SceneObject> instance = SceneObjectUtils::Instantiate(original, parent);
    const Ref<T> item = instance->GetComponent<T>();
    // An instance without the wanted component is of no use to the caller, who gets null and could
    // not remove it, so it is destroyed here.
    if (!item)
        instance->DestroyNow();
    return item;
}

} // namespace

// Items.

void BustWindowBaseItemBehaviour::Destroy() {
    const Ref<SceneObject> node = Node();
    if (!node)
        return;
    // Tweens bound to this item go first, so that none keeps moving or fading a node that is being
    // destroyed.
    Engine::Tweens::KillAll(Ref<Object>(this));
    // Detached before it is destroyed, so that a ReorderBusts right after, which walks the side's
    // children, no longer finds or counts it.
    node->SetParent(nullptr);
    node->Destroy();
}

void BustWindowBaseItemBehaviour::SetFlipX(bool flip) {
    // The flip multiplies the present scale, so a repeated call with the same value would undo it:
    // (0.9, 0.9, 0.9) becomes (-0.9, 0.9, 0.9) and then turns back.
    if (flip == _flipX)
        return;
    _flipX = flip;
    Node()->SetLocalScale(Node()->LocalScale() * FlipXScaler);
}

Ref<CanvasGroup> BustWindowBaseItemBehaviour::Canvas() {
    if (const Ref<CanvasGroup> canvas = _canvas)
        return canvas;
    Ref<CanvasGroup> canvas = Node()->GetComponent<CanvasGroup>();
    // Only a group added here is set up; one that the template brings keeps its own settings.
    if (!canvas) {
        canvas = Node()->AddComponent<CanvasGroup>();
        canvas->SetInteractable(false);
        canvas->SetBlocksRaycasts(false);
        canvas->SetAlpha(1);
    }
    _canvas = canvas;
    return canvas;
}

float BustWindowBaseItemBehaviour::Alpha() {
    return Canvas()->Alpha();
}

void BustWindowBaseItemBehaviour::SetAlpha(float alpha) {
    Canvas()->SetAlpha(alpha);
}

const std::vector<Ref<Graphic>>& BustWindowBaseItemBehaviour::Graphics() {
    // The flag, not an empty list, marks the search as done, so an item without graphics is not
    // searched again. Graphics added below the item later are not in the list and take no tint.
    if (!std::exchange(_hasGraphics, true))
        _graphics = Node()->GetComponentsInChildren<Graphic>(true);
    return _graphics;
}

void BustBackgroundBehaviour::Mute(bool mute) {
    // Mute and PlayHide share this one sequence, so the panel never has two of them pulling at its
    // opacity.
    _animSequence.Kill();
    // MutePosition is written for a mirrored panel. With the default (200, 0), a mirrored one
    // moves to x = 200 and an unmirrored one to x = -200.
    const Vector2 aside = FlipX() ? MutePosition : Vector2(-MutePosition.x, MutePosition.y);
    _animSequence =
        Sequence(Ref<Object>(this))
            .Append(Engine::Tweens::MoveAnchored(Node(), mute ? aside : Vector2(0), MuteAnimDuration).SetEase(Smooth))
            .Join(Engine::Tweens::Fade(Canvas(), 1, MuteAnimDuration).SetEase(Smooth));
}

void BustBackgroundBehaviour::PlayHide() {
    _animSequence.Kill();
    _animSequence =
        Sequence(Ref<Object>(this)).Append(Engine::Tweens::Fade(Canvas(), 0, MuteAnimDuration).SetEase(Smooth));
}

void BustBubbleBehaviour::SetVisible(bool visible) {
    // The factory leaves the bubble inactive, so it must be switched on before the animator is
    // told to show it. On hiding, the node stays active and the animator's flag alone changes.
    if (visible)
        Node()->SetActive(true);
    if (const Ref<Engine::Animator> animator = Animator)
        animator->SetBool(AnimatorVisibilityBoolProperty, visible);
    else if (!visible)
        BustWindowBaseItemBehaviour::Destroy();
}

void BustBubbleBehaviour::FollowTarget() {
    // Without a target, or once it is gone, the bubble stays where it last was.
    if (const Ref<SceneObject> target = TrackTarget)
        Node()->SetPosition(target->Position());
}

Ref<SceneObject> BustBehaviour::BubbleAnchor() const {
    const Ref<SceneObject> root = BubbleRoot;
    if (root)
        return root;
    return Node();
}

void BustBehaviour::ShowBubble(bool visible) const {
    if (const Ref<BustBubbleBehaviour> bubble = Bubble)
        bubble->SetVisible(visible);
}

void BustBehaviour::Mute(bool mute) {
    // Nothing is animated when the state does not change. UpdateBubble is then not reached either,
    // which is why Show calls it itself.
    if (mute == _isMuted)
        return;
    _isMuted = mute;
    _muteAnimSequence.Kill();
    const Color color = mute ? MuteColor : Color::White();
    // The scale starts from DefaultScale so that a mirrored bust stays mirrored: with a MuteScale
    // of 0.9 it goes to (-0.9, 0.9, 0.9), not to (0.9, 0.9, 0.9).
    Sequence sequence =
        Sequence(Ref<Object>(this))
            .Append(Engine::Tweens::Scale(Node(), mute ? DefaultScale() * MuteScale : DefaultScale(), AnimDuration));
    for (const Ref<Graphic>& graphic : Graphics())
        sequence.Join(Engine::Tweens::To(graphic, &Graphic::Tint, &Graphic::SetTint, color, AnimDuration));
    sequence.SetEase(Smooth);
    _muteAnimSequence = sequence;
    if (const Ref<BustBackgroundBehaviour> back = Back)
        back->Mute(mute);
    UpdateBubble();
}

void BustBehaviour::UpdateBubble() const {
    // Only the bust that speaks shows its bubble.
    if (_isSettled && IsActive)
        ShowBubble(!_isMuted);
}

// DefaultPosition is read as the sequence is built, so ReorderBusts has to set it before this is
// called.
void BustBehaviour::PlayShow() {
    _showAnimSequence.Kill();
    IsActive = true;
    // The hidden look is set directly, before any tween runs, so the bust is not seen at its
    // resting place first.
    SetAlpha(0);
    if (Side)
        Node()->SetAnchoredPosition(Side->HidePosition);
    Sequence sequence =
        Sequence(Ref<Object>(this))
            .Append(Engine::Tweens::MoveAnchored(Node(), DefaultPosition, SlideDuration).SetEase(Smooth))
            .Join(Engine::Tweens::Fade(Canvas(), 1, AnimDuration).SetEase(Smooth));
    if (const Ref<BustBackgroundBehaviour> back = Back) {
        back->SetAlpha(0);
        sequence.Join(Engine::Tweens::Fade(back->Canvas(), 1, AnimDuration).SetEase(Smooth));
    }
    // Until the slide is over UpdateBubble does nothing, whatever Mute is asked meanwhile; the
    // completion below then brings the bubble up if the bust is still in full colour.
    _isSettled = false;
    sequence.OnComplete(this, [this] {
        IsActive = true;
        _isSettled = true;
        UpdateBubble();
    });
    _showAnimSequence = sequence;
}

void BustBehaviour::PlayReorder() {
    _reorderAnimSequence.Kill();
    _reorderAnimSequence = Sequence(Ref<Object>(this))
                               .Append(Engine::Tweens::MoveAnchored(Node(), DefaultPosition, SlideDuration))
                               .SetEase(Smooth);
}

void BustBehaviour::PlayHide(Callback<void()> onComplete) {
    // Set before the tween starts, so that SelectActiveBust and MakeRoom pass over this bust from
    // now on, though it stays in the list until OnBustHidden.
    IsActive = false;
    if (!Side) {
        onComplete();
        return;
    }
    // Both of these move the same node towards its resting place and would pull against the slide
    // out.
    _showAnimSequence.Kill();
    _reorderAnimSequence.Kill();
    _hideAnimSequence =
        Sequence(Ref<Object>(this))
            .Append(Engine::Tweens::Fade(Canvas(), 0, AnimDuration).SetEase(Smooth))
            .Join(Engine::Tweens::MoveAnchored(Node(), Side->HidePosition, AnimDuration).SetEase(Smooth))
            .OnComplete(this, [onComplete] { onComplete(); });
    // Called directly, because UpdateBubble leaves the bubble of an inactive bust as it is.
    ShowBubble(false);
    if (const Ref<BustBackgroundBehaviour> back = Back)
        back->PlayHide();
}

void BustBehaviour::PlayFade(bool fadeIn, Callback<void()> onComplete) {
    _fadeAnimSequence =
        Sequence(Ref<Object>(this))
            .Append(Engine::Tweens::Fade(Canvas(), fadeIn ? 1 : 0, FadeAnimDuration).SetEase(Ease::Linear))
            .OnComplete(this, [onComplete] { onComplete(); });
}

void BustBehaviour::CopyState(BustBehaviour& other) {
    // The flag is copied along with the look, so that the Mute(false) after it in Show animates
    // from muted to full colour, or does nothing if the old bust was not muted.
    _isMuted = other._isMuted;
    // A bust that takes over another's place does not slide in, so its bubble need not wait.
    _isSettled = true;
    Node()->SetLocalScale(other.Node()->LocalScale());
    const std::vector<Ref<Graphic>>& theirs = other.Graphics();
    // Mute tints all graphics of a bust alike, so the first one stands for them all; a bust
    // without graphics counts as white.
    const Color tint = theirs.empty() ? Color::White() : theirs.front()->Tint();
    for (const Ref<Graphic>& graphic : Graphics())
        graphic->SetTint(tint);
}

void BustBehaviour::Destroy() {
    // The panel is not a child of the bust and would stay behind. When a new bust has taken it
    // over, Back is already empty here and the panel lives on.
    if (const Ref<BustBackgroundBehaviour> back = Back)
        back->Destroy();
    ShowBubble(false);
    BustWindowBaseItemBehaviour::Destroy();
}

// The bottom frame.

void BustsWindowFrames::Show(Callback<void()> onComplete) {
    if (_state == State::Showed)
        return;
    _state = State::Showed;
    // The running Hide is dropped, since its completion, as HideOverlay gives it, would switch off
    // the overlay that is being shown again.
    _animSequence.Kill();
    _animSequence = Engine::Tweens::MoveAnchored(BottomFrame, Vector2(0), SlideDuration)
                        .SetEase(Smooth)
                        .OnComplete(this, [onComplete] { onComplete(); });
}

void BustsWindowFrames::Hide(Callback<void()> onComplete) {
    // A frame that was never shown is put in its hidden place without a slide and completes at
    // once. The state is then Hidden, so the next check ends the call.
    if (_state == State::None) {
        BottomFrame->SetAnchoredPosition(BottomFrameHidePos);
        _state = State::Hidden;
        onComplete();
    }
    // Already hidden or on its way down: this call's completion is not run.
    if (_state == State::Hidden)
        return;
    _state = State::Hidden;
    _animSequence.Kill();
    _animSequence = Engine::Tweens::MoveAnchored(BottomFrame, BottomFrameHidePos, SlideDuration)
                        .SetEase(Smooth)
                        .OnComplete(this, [onComplete] { onComplete(); });
}

// The overlay.

Ref<BustsWindow> BustsWindow::CreateWindow() {
    BustsOverlay& overlay = Overlay();
    if (const Ref<BustsWindow> instance = overlay.Instance)
        return instance;
    // Comes here also when a handle is left but its overlay has gone, and then replaces that
    // handle.
    overlay.Handle =
        AddressablesUtils::InstantiateOptimized(WindowPath, ServiceLocatorHack::ActiveContainer(), WindowsLayer());
    const Ref<SceneObject> node = overlay.Handle->Instance;
    const Ref<BustsWindow> instance = node->GetComponent<BustsWindow>();
    if (!instance) {
        // The instance is given back before the throw, so the next call starts from an empty
        // overlay.
        std::exchange(overlay.Handle, nullptr)->Dispose();
        throw std::runtime_error(fmt::format("The template '{}' has no BustsWindow", WindowPath));
    }
    overlay.Instance = instance;
    instance->Initialize();
    return instance;
}

Ref<BustsWindow> BustsWindow::Instance() {
    return Overlay().Instance;
}

void BustsWindow::HideBust(const BustDataWrapper& bust) {
    if (const Ref<BustsWindow> instance = Overlay().Instance)
        instance->Hide(bust);
}

void BustsWindow::DestroyWindow() {
    BustsOverlay& overlay = Overlay();
    if (!overlay.Handle)
        return;
    overlay.Instance = nullptr;
    // The handle is emptied before Dispose runs, so a call that comes back here during the
    // disposal finds nothing left to do.
    std::exchange(overlay.Handle, nullptr)->Dispose();
}

void BustsWindow::Initialize() {
    for (const PositionData& side : Positions)
        if (const Ref<Graphic> shadow = side.Shadow)
            shadow->SetAlpha(0);
    const Ref<SceneObject> parent = Node()->Parent();
    // The default NarrowWidth of 0 turns the narrowing off, as no width is below it. The checks on
    // NarrowScale keep out a division by zero and scales that would not shrink anything.
    if (!parent || parent->Size().x >= NarrowWidth || NarrowScale <= 0 || NarrowScale >= 1)
        return;
    // The overlay's rectangle grows by as much as the scale takes away, about its bottom middle, so that what is
    // anchored to its corners stays at the screen's.
    const Vector2 size = parent->Size();
    Node()->SetPivot({0.5f, 0});
    // For an overlay stretched over its parent the size delta adds to the parent's size. With a
    // scale of 0.8 and a width of 1000 it is 1000 * (1.25 - 1) = 250, and 1250 drawn at 0.8 is
    // 1000 again.
    Node()->SetSizeDelta(size * (1 / NarrowScale - 1));
    Node()->SetAnchoredPosition({0, NarrowLift});
    Node()->SetLocalScale(Vector3(NarrowScale, NarrowScale, 1));
}

const PositionData* BustsWindow::FindPosition(SpeakerPosition position) const {
    const auto found = std::ranges::find(Positions, position, &PositionData::Position);
    return found == Positions.end() ? nullptr : &*found;
}

int BustSiblingIndex(const SceneObject& side, int startFrame) {
    const int count = static_cast<int>(side.Children().size());
    if (count <= 0)
        return count;
    for (const Ref<SceneObject>& child : side.Children())
        if (const Ref<BustBehaviour> bust = child->GetComponent<BustBehaviour>();
            bust && bust->StartFrame >= startFrame)
            return std::max(child->SiblingIndex() - 1, 0);
    // No bust starts at that frame or later, so the new one goes after the present children: with
    // three of them, at index 3.
    return count;
}

Ref<BustBackgroundBehaviour> BackgroundsFactory::Create(const BustBackgroundDataWrapper& data,
                                                        const Ref<SceneObject>& root, bool mirror,
                                                        float muteAnimDuration) const {
    const Ref<BustBackgroundBehaviour> back = InstantiateItem<BustBackgroundBehaviour>(data.GetSelectedAsset(), root);
    if (back) {
        back->SetFlipX(mirror);
        back->MuteAnimDuration = muteAnimDuration;
    }
    return back;
}

Ref<BustBubbleBehaviour> BustBubbleFactory::Create(const BustBubbleDataWrapper& data, const Ref<SceneObject>& root,
                                                   bool mirror) const {
    const Ref<BustBubbleBehaviour> bubble = InstantiateItem<BustBubbleBehaviour>(data.GetSelectedAsset(), root);
    if (bubble) {
        // It waits inactive until its bust has settled and SetVisible switches it on.
        bubble->Node()->SetActive(false);
        bubble->SetFlipX(mirror);
    }
    return bubble;
}

Ref<BustBehaviour> BustsFactory::Create(const BustDataWrapper& data, const PositionData* side, SpeakerPosition position,
                                        bool mirror, int startFrame, const Ref<BustBackgroundBehaviour>& back,
                                        const Ref<BustBubbleBehaviour>& bubble) const {
    const Ref<SceneObject> parent = side ? Ref<SceneObject>(side->Transform) : nullptr;
    if (!parent)
        return nullptr;
    // Worked out before the instance exists, so that the new bust is not among the children it is
    // compared with.
    const int siblingIndex = BustSiblingIndex(*parent, startFrame);
    const Ref<BustBehaviour> bust = InstantiateItem<BustBehaviour>(data.GetSelectedAsset(), parent);
    if (!bust)
        return nullptr;
    bust->Node()->SetSiblingIndex(siblingIndex);
    bust->PositionInfo = position;
    bust->SelectedName = data.Selected;
    bust->SetFlipX(mirror);
    bust->Back = back;
    bust->Bubble = bubble;
    bust->StartFrame = startFrame;
    // The children now include the new bust, and each one in front of it pushes it back by one
    // StackOffset: at index 1 of 3 it rests at 3 - 1 - 1 = 1 offset, and the last one at none.
    bust->DefaultPosition =
        side->StackOffset * static_cast<float>(static_cast<int>(parent->Children().size()) - 1 - siblingIndex);
    if (bubble) {
        bubble->TrackTarget = bust->BubbleAnchor();
        // Placed now, so that it does not spend time at its template's position before the first
        // LateUpdate.
        bubble->FollowTarget();
    }
    return bust;
}

Ref<BustBehaviour> BustsWindow::CreateBust(const BustDataWrapper& bust, const BustBackgroundDataWrapper& background,
                                           const BustBubbleDataWrapper& bubble, SpeakerPosition position, bool mirror,
                                           int startFrame) {
    if (!bust.DataAsset)
        return nullptr;
    const PositionData* side = FindPosition(position);

    // The background passes from the bust of the same set that stands there, or is made anew.
    const Ref<BustBehaviour>* existing = _currentBusts.TryGetValue(bust.Name());
    Ref<BustBackgroundBehaviour> back;
    const bool isTakenOver = existing && (*existing)->Back;
    if (isTakenOver) {
        // Emptied on the old bust so that destroying or hiding it leaves the panel alone.
        back = (*existing)->Back;
        (*existing)->Back = nullptr;
    } else {
        back = _backgroundsFactory.Create(background, BackRoot, mirror, AnimDuration);
    }
    const Ref<BustBubbleBehaviour> frame = _bubblesFactory.Create(bubble, BubblesRoot, mirror);
    const Ref<BustBehaviour> made = _bustsFactory.Create(bust, side, position, mirror, startFrame, back, frame);
    if (!made) {
        // Nothing changes: a background taken over goes back to the bust that stands there.
        if (isTakenOver)
            (*existing)->Back = back;
        else if (back)
            back->Destroy();
        if (frame)
            frame->Destroy();
        return nullptr;
    }
    // The side is not null here: the factory makes no bust without side data.
    made->Side = *side;
    made->MuteScale = MuteScale;
    made->AnimDuration = AnimDuration;
    made->FadeAnimDuration = FadeAnimDuration;
    made->MuteColor = MuteColor;
    return made;
}

void BustsWindow::Show(const BustDataWrapper& bust, const BustBackgroundDataWrapper& background,
                       const BustBubbleDataWrapper& bubble, SpeakerPosition position, bool mirror, int startFrame) {
    const Ref<BustBehaviour> shown = CreateBust(bust, background, bubble, position, mirror, startFrame);
    if (!shown)
        return;
    const PositionData* side = FindPosition(shown->PositionInfo);
    const std::string name = bust.Name();
    if (const Ref<BustBehaviour>* found = _currentBusts.TryGetValue(name)) {
        // Copied out of the list, because removing the entry takes away what `found` points to,
        // and the old bust is still needed for its exit.
        const Ref<BustBehaviour> current = *found;
        _currentBusts.Remove(name);
        if (current->PositionInfo == shown->PositionInfo) {
            shown->CopyState(*current);
            shown->Mute(false);
            // The same entry looks the same, so the old bust can go at once without a visible
            // change. Another entry is cross-faded, and the old bust is destroyed when its fade
            // ends.
            if (current->SelectedName == shown->SelectedName) {
                current->Destroy();
            } else {
                shown->SetAlpha(0);
                shown->PlayFade(true);
                current->PlayFade(false, {current, &BustBehaviour::Destroy});
            }
            // PlayShow, which otherwise sets this, is not used here. It must come before
            // UpdateBubble, which shows nothing for an inactive bust.
            shown->IsActive = true;
            shown->UpdateBubble();
            MakeRoom(shown);
            ReorderBusts(side);
        } else {
            current->PlayHide({current, &BustBehaviour::Destroy});
            MakeRoom(shown);
            ReorderBusts(side);
            shown->PlayShow();
        }
    } else if (side) {
        MakeRoom(shown);
        ReorderBusts(side);
        shown->PlayShow();
    }
    _currentBusts.Add(name, shown);
    // Needs the new bust in the list, as it chooses only among those.
    SelectActiveBust();
    // HideOverlay may have switched the overlay off after the last bust left.
    Node()->SetActive(true);
    if (const Ref<BustsWindowFrames> frames = WindowFrames)
        frames->Show();
}

void BustsWindow::Hide(const BustDataWrapper& bust) {
    const std::string name = bust.Name();
    if (const Ref<BustBehaviour>* found = _currentBusts.TryGetValue(name)) {
        const Ref<BustBehaviour> current = *found;
        // The weak reference keeps the callback from holding the bust alive until the tween ends.
        current->PlayHide({this, [this, name, weak = Weak<BustBehaviour>(current)] { OnBustHidden(name, weak); }});
    }
    SelectActiveBust();
}

void BustsWindow::OnBustHidden(std::string name, Weak<BustBehaviour> hidden) {
    const Ref<BustBehaviour> bust = hidden;
    if (!bust)
        return;
    // A newer bust of the same set may have taken the name while this one was leaving; that entry
    // must stay.
    if (const Ref<BustBehaviour>* found = _currentBusts.TryGetValue(name); found && *found == bust)
        _currentBusts.Remove(name);
    const PositionData* side = FindPosition(bust->PositionInfo);
    bust->Destroy();
    if (_currentBusts.Count() == 0)
        HideOverlay();
    ReorderBusts(side);
}

void BustsWindow::MakeRoom(const Ref<BustBehaviour>& kept) {
    // Collected first, since a hide may complete at once and take its bust out of the list that
    // would be walked.
    std::vector<std::pair<std::string, Ref<BustBehaviour>>> staying;
    for (const auto& [name, bust] : _currentBusts)
        if (bust != kept && bust->IsActive && bust->PositionInfo == kept->PositionInfo)
            staying.emplace_back(name, bust);
    std::ranges::stable_sort(staying, {}, [](const auto& entry) { return entry.second->StartFrame; });
    const size_t room = static_cast<size_t>(std::max(BustsASide - 1, 0));
    // The new bust takes one place, the earliest others give up theirs. With a BustsASide of 2 and
    // two busts from frames 10 and 40, room is 1: the first leaves (0 + 1 < 2) and the second
    // stays.
    for (size_t k = 0; k + room < staying.size(); ++k) {
        const auto& [name, bust] = staying[k];
        bust->PlayHide({this, [this, name, weak = Weak<BustBehaviour>(bust)] { OnBustHidden(name, weak); }});
    }
}

void BustsWindow::HideOverlay() {
    if (const Ref<BustsWindowFrames> frames = WindowFrames)
        frames->Hide({this, [this] { Node()->SetActive(false); }});
    else
        Node()->SetActive(false);
}

void BustsWindow::ReorderBusts(const PositionData* side) {
    const Ref<SceneObject> parent = side ? Ref<SceneObject>(side->Transform) : nullptr;
    if (!parent)
        return;
    // Gathered before anything is moved, as SetAsLastSibling below changes the order of the very
    // children walked here.
    std::vector<Ref<BustBehaviour>> busts;
    for (const Ref<SceneObject>& child : parent->Children())
        if (const Ref<BustBehaviour> bust = child->GetComponent<BustBehaviour>())
            busts.push_back(bust);
    std::ranges::stable_sort(busts, {}, &BustBehaviour::StartFrame);
    for (size_t k = 0; k < busts.size(); ++k) {
        const Ref<BustBehaviour>& bust = busts[k];
        const size_t count = parent->Children().size();
        // Sending each to the end in turn, from the earliest start frame on, leaves them in that
        // order with the latest in front.
        bust->Node()->SetAsLastSibling();
        // With a StackOffset of (40, 0) and three busts as the only children, the earliest rests
        // at 80, the next at 40 and the latest at 0.
        bust->DefaultPosition = k < count ? side->StackOffset * static_cast<float>(count - k - 1) : Vector2(0);
        bust->PlayReorder();
    }
}

void BustsWindow::SelectActiveBust() {
    // One that is leaving speaks no more.
    Ref<BustBehaviour> latest;
    // On equal start frames the one that came later wins, because of the >=.
    for (const auto& [name, bust] : _currentBusts)
        if (bust->IsActive && (!latest || bust->StartFrame >= latest->StartFrame))
            latest = bust;
    if (!latest)
        return;
    latest->Node()->SetAsLastSibling();
    for (const auto& [name, bust] : _currentBusts)
        if (bust != latest)
            bust->Mute(true);
    latest->Mute(false);
    // Has to follow the Mute calls, since the shadows are worked out from IsMuted.
    UpdateShadows();
}

void BustsWindow::UpdateShadows() {
    for (const PositionData& side : Positions) {
        const Ref<Graphic> shadow = side.Shadow;
        if (!shadow)
            continue;
        bool isAnyActive = false;
        bool isAnySpeaking = false;
        for (const auto& [name, bust] : _currentBusts) {
            if (bust->PositionInfo != side.Position)
                continue;
            isAnyActive |= bust->IsActive;
            isAnySpeaking |= !bust->IsMuted();
        }
        // With the default MuteAlpha, a side without an active bust fades to 0, one whose busts
        // are all muted to 0.5 and the side of the speaker to 1.
        const float alpha = !isAnyActive ? 0 : isAnySpeaking ? 1 : MuteAlpha;
        Engine::Tweens::Fade(shadow, alpha, AnimDuration);
    }
}

} // namespace TansyBrook
