/*
 * Takes stock of what the running game shows at one moment and answers what a player could see,
 * read or tap in it. The constructor gathers the UI graphics from back to front, and nearly every
 * question walks that list, so a view has to be made anew once the game has run on. Boxes of the
 * world are placed only when asked for and count as lying behind all the UI. Find turns a word
 * into a target, Obstacle then tells why a tap there would fail, and Controls and Dump list what
 * there is. Points are kept from the lower left, and flipped only where a script's numbers come in
 * or go out.
 */
#include "drive/screen_view.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider_raycaster.h"
#include "engine/physics/collider_taps.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/values/numbers.h"
#include "services/localization/localization_service.h"
#include "ui/elements/highlighter.h"
#include "ui/elements/lockable.h"
#include "ui/hud/hud.h"
#include "ui/input/input_service.h"

namespace TansyBrook {
namespace {

/// Fainter than this a graphic is not seen; from the other on, it stands out: it hides what lies behind it, and only
/// where something of a target is drawn so is the target in sight, as a player can make out a button and tap it.
constexpr float SeenOpacity = 0.02f;
constexpr float HidingOpacity = 0.3f;
/// A tint whose brightest channel is below this darkens a graphic visibly.
constexpr float DimmingTint = 0.9f;
/// A box of the world that something covers in its middle is looked for in this many rows and columns of points.
constexpr int ReachGrid = 5;

// None for rectangles that lie apart, as the bounds taken here would then come out inverted.
std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    return a.Overlaps(b) ? std::optional(Rect::Between(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())))
                         : std::nullopt;
}

// Flips y from the script's top left to the engine's lower left: on a screen 1080 high, "100,80"
// becomes (100, 1000). Anything but two numbers gives none, which lets Find go on to read the word
// as a path or a text.
std::optional<Vector2> ParsePoint(const std::string& text) {
    const auto parts = Split(text, ',');
    const std::optional<float> x = parts.size() == 2 ? TryParse<float>(parts[0]) : std::nullopt;
    const std::optional<float> y = x ? TryParse<float>(parts[1]) : std::nullopt;
    return y ? std::optional(Vector2(*x, static_cast<float>(Screen::Height()) - *y)) : std::nullopt;
}

void GatherNamed(const std::vector<Ref<SceneObject>>& nodes, std::string_view name,
                 std::vector<Ref<SceneObject>>& found) {
    // Goes depth first, and on below a match too, since names may repeat further down. An inactive
    // node ends the search of its whole branch.
    for (const Ref<SceneObject>& node : nodes) {
        if (!node->Active())
            continue;
        // The nodes passed in may lie within each other, when matches of the piece before were
        // nested, so the same node can be met twice.
        if (node->Name() == name && std::ranges::find(found, node) == found.end())
            found.push_back(node);
        GatherNamed(node->Children(), name, found);
    }
}

/// The node that a tap on this one is for; a collider's own tap counts as well.
Ref<SceneObject> Receiver(const Ref<SceneObject>& node) {
    // A click handler comes before a press handler, and that before a collider's tap. Null means
    // that nothing takes the tap, and callers leave such nodes out.
    if (const Ref<SceneObject> clicked = Dispatch::FindHandler<IPointerClickHandler>(node))
        return clicked;
    const Ref<SceneObject> pressed = Dispatch::FindHandler<IPointerDownHandler>(node);
    return pressed ? pressed : Dispatch::FindHandler<IColliderTapHandler>(node);
}

// Whether a hit on the one counts as a hit on the other: they share a branch, or a tap on either
// goes to the same receiver, as with a button and its label. The receiver must exist, or two nodes
// without any would pass as one.
bool BelongTogether(const Ref<SceneObject>& node, const Ref<SceneObject>& other) {
    const Ref<SceneObject> receiver = Receiver(other);
    return other->IsWithin(node) || node->IsWithin(other) || (receiver && receiver == Receiver(node));
}

bool IsNearestAt(const ColliderRaycaster& raycaster, const Ref<SceneObject>& node, Vector2 point) {
    const std::vector<RaycastHit> hits = raycaster.CollidersAt(point);
    return !hits.empty() && hits.front().Node == node;
}

/// Those of the boxes with a handler that the pointer can reach through a camera, from back to front.
std::vector<ScreenView::Placed3D> WorldOnScreen(const Rect& screen, const std::vector<Ref<BoxCollider>>& boxes) {
    // Each box is kept with the depth of its middle, for the sorting at the end. One that two
    // raycasters see is entered once for each.
    std::vector<std::pair<float, ScreenView::Placed3D>> found;
    for (const Ref<ColliderRaycaster>& raycaster : Scene::Current().FindAll<ColliderRaycaster>()) {
        const Ref<Camera> camera = raycaster->EventCamera();
        // A raycaster without a camera goes through an empty list, and so adds nothing.
        for (const Ref<BoxCollider>& box : camera ? boxes : std::vector<Ref<BoxCollider>>()) {
            const Ref<SceneObject> node = box->Node();
            if (box->IsTrigger || !raycaster->SeenLayers().Contains(node->Layer()) || !Receiver(node))
                continue;
            Vector2 min(std::numeric_limits<float>::infinity()), max(-min);
            bool inFront = true;
            // The three bits of the number choose the side on x, y and z: corner 5, binary 101, is
            // right, lower and far, with the signs 1, -1, 1. Half the size times the signs leads
            // from the centre to that corner.
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                const Vector3 seen =
                    camera->WorldToScreenPoint(node->TransformPoint(box->Center + sign * box->Size / 2.0f));
                // One corner at or before the near plane drops the whole box, since a point behind
                // the camera projects to a misleading place and would spoil the rectangle.
                inFront = inFront && seen.z > camera->NearClipPlane;
                min = glm::min(min, Vector2(seen));
                max = glm::max(max, Vector2(seen));
            }
            const std::optional<Rect> area = inFront ? Intersection(Rect::Between(min, max), screen) : std::nullopt;
            if (!area || area->width < 1 || area->height < 1)
                continue;
            const Vector3 middle = camera->WorldToScreenPoint(node->TransformPoint(box->Center));
            // The middle may be off the screen while a part is on it. With a screen 1000 wide and
            // a box seen from 900 to 1300, the middle at 1100 is outside, so the point moves to
            // 950, the centre of what is left.
            const Vector2 point = area->Contains(Vector2(middle)) ? Vector2(middle) : area->Center();
            found.emplace_back(
                middle.z, ScreenView::Placed3D{node, *area, point, IsNearestAt(*raycaster, node, point), raycaster});
        }
    }
    // Farthest first, to match the order of the UI graphics. Boxes at equal depth stay as they
    // were found.
    std::ranges::stable_sort(found, std::greater(), [](const auto& entry) { return entry.first; });
    std::vector<ScreenView::Placed3D> world;
    for (auto& [distance, placed] : found)
        world.push_back(std::move(placed));
    return world;
}

/// What the game writes for an English text in the language it is set to: the text itself in English, when no key
/// has it, or when the game has no texts yet.
std::string InCurrentLanguage(const std::string& english) {
    const Ref<ILocalizationService> texts = RootContainer().TryResolve<ILocalizationService>();
    if (!texts || texts->CurrentLanguage() == Language::English)
        return english;
    // Searches all entries for the English wording, as a script knows no keys. Where several keys
    // share the wording, the first one met decides the translation.
    for (const auto& [key, entry] : texts->GetLocalizations()) {
        const std::string* text = entry.Translations ? entry.Translations->Find(Language::English) : nullptr;
        if (text && *text == english)
            return texts->Localize(key, true);
    }
    return english;
}

} // namespace

ScreenView::ScreenView() {
    // The rectangles read below are only right once pending layout is done.
    Layout::Flush();
    const Rect screen = Rect::Between({0, 0}, Screen::Size());
    for (const PlacedGraphic& placed : GraphicsOnScreen()) {
        // The groups' alpha times the graphic's own. A clear catcher of taps in a full group has
        // opacity 0 and yet stands out: it gives its node an area, but hides nothing behind it.
        const float opacity = placed.GroupAlpha * placed.Target->Alpha();
        const std::optional<Rect> area = Intersection(placed.ScreenRect(), screen);
        const Ref<Text> label = placed.Target.As<Text>();
        // One that takes the pointer is there as far as its groups show it, as the pointer finds it, though its own
        // colour be clear, as a window's catcher of taps or a veil fading out; any other, as far as it is drawn.
        const bool standsOut = (placed.Target->RaycastTarget() ? placed.GroupAlpha : opacity) >= HidingOpacity;
        // The groups' alpha is tested here, not the opacity, so that clear graphics stay in the
        // list. Whoever asks for something drawn has to test Opacity as well.
        if (area && area->width > 0 && area->height > 0 && placed.GroupAlpha > SeenOpacity)
            _graphics.push_back(
                {placed, *area, opacity, standsOut, label && opacity > SeenOpacity ? label->PlainText() : ""});
    }
}

const std::vector<ScreenView::Placed3D>& ScreenView::World() const {
    // Kept for the life of the view. Once it is filled, WorldPartOf reads it too instead of
    // placing boxes of its own.
    if (!_world)
        _world = WorldOnScreen(Rect::Between({0, 0}, Screen::Size()), Scene::Current().FindAll<BoxCollider>());
    return *_world;
}

std::optional<ScreenView::Target> ScreenView::Find(const Word& word) const {
    // An unquoted word is tried as a point, then as a path, then as a text, and the first that
    // fits wins. A point is taken as it is, without a node and without asking whether anything is
    // in sight there.
    if (!word.IsQuoted) {
        if (const std::optional<Vector2> point = ParsePoint(word.Text))
            return Target{nullptr, *point};
        for (const Ref<SceneObject>& node : NodesAt(word.Text)) {
            if (std::optional<Target> target = InSight(node))
                return target;
        }
    }
    const std::string text = InCurrentLanguage(word.Text);
    for (const Shown& shown : _graphics) {
        // Both the word as written and its translation are accepted, so a text that the game
        // leaves in English is still found. Blanks around the shown text do not count.
        if (shown.Text.empty() || (Trim(shown.Text) != word.Text && Trim(shown.Text) != text))
            continue;
        if (std::optional<Target> target = InSight(shown.Placed.Target->Node()))
            return target;
    }
    return std::nullopt;
}

std::vector<Ref<SceneObject>> ScreenView::NodesAt(const std::string& path) const {
    // Each piece of the path is looked for anywhere below the matches of the piece before. For
    // "Shop/Tile[2]", every active Shop is gathered, then every Tile below those, and the third of
    // them is kept.
    std::vector<Ref<SceneObject>> below = Scene::Current().Roots();
    std::vector<Ref<SceneObject>> found;
    for (const auto& piece : Split(path, '/')) {
        std::string_view name = piece;
        std::optional<int> index;
        if (const size_t bracket = name.rfind('['); bracket != std::string_view::npos && name.ends_with(']')) {
            // In "Tile[2]" the bracket is at 4 and the length 7, so one character is read from 5
            // on. When no number stands between the brackets, they remain part of the name.
            index = TryParse<int>(name.substr(bracket + 1, name.size() - bracket - 2));
            name = index ? name.substr(0, bracket) : name;
        }
        found.clear();
        GatherNamed(below, name, found);
        if (index) {
            // Recycled lists reorder their rows, so they are counted as they are read: by rows, from the top.
            std::erase_if(found, [&](const Ref<SceneObject>& node) { return !AreaOf(node); });
            // Centres are rounded to rows of 16 pixels, so that small differences in height do not
            // break a row: 800 and 804 both give 50 and are ordered by x, while 700 gives 44 and
            // comes later, as the negated row sorts the top first.
            std::ranges::stable_sort(found, {}, [](const Ref<SceneObject>& node) {
                const Vector2 center = ScreenRectOf(*node).Center();
                return std::pair(-std::lround(center.y / 16), center.x);
            });
            // A negative index or one past the end leaves nothing, and then the pieces after it
            // find nothing either.
            found = *index >= 0 && *index < std::ssize(found) ? std::vector{found[*index]} : decltype(found)();
        }
        below.clear();
        for (const Ref<SceneObject>& node : found)
            below.insert(below.end(), node->Children().begin(), node->Children().end());
    }
    return found;
}

// Joins the areas of all graphics on and below the node that stand out, then cuts them to the
// node's own rectangle, so that an overhanging glow does not shift the centre that gets tapped.
// Where the cut leaves nothing, as for a parent without a size of its own, the joined area stands.
std::optional<Rect> ScreenView::AreaOf(const Ref<SceneObject>& node) const {
    std::optional<Rect> drawn;
    for (const Shown& shown : _graphics) {
        if (shown.StandsOut && shown.Placed.Target->Node()->IsWithin(node)) {
            const Rect soFar = drawn.value_or(shown.Area);
            drawn = Rect::Between(glm::min(soFar.Min(), shown.Area.Min()), glm::max(soFar.Max(), shown.Area.Max()));
        }
    }
    const std::optional<Rect> own = drawn ? Intersection(*drawn, ScreenRectOf(*node)) : std::nullopt;
    return own && own->width > 0 && own->height > 0 ? own : drawn;
}

bool ScreenView::IsCoveredByUi(Vector2 point) const {
    return std::ranges::any_of(_graphics, [&](const Shown& shown) {
        // Only a graphic that takes the pointer covers a point. A plain decoration lets the tap
        // through, however solid it looks.
        return shown.Opacity >= HidingOpacity && shown.Placed.Target->RaycastTarget() && shown.Placed.Contains(point);
    });
}

std::optional<ScreenView::WorldPart> ScreenView::WorldPartOf(const Ref<SceneObject>& node) const {
    // Only the boxes on and below the node are placed, unless the whole world already is: each box asks the rays of
    // every other whether it is the nearest, which a map of many obstacles makes dear.
    const std::vector<Placed3D> own =
        _world ? std::vector<Placed3D>()
               : WorldOnScreen(Rect::Between({0, 0}, Screen::Size()), node->GetComponentsInChildren<BoxCollider>());
    // The list runs from back to front, so it is read in reverse to try the nearest box first. The
    // whole world holds other nodes' boxes too, hence the test that follows.
    for (const Placed3D& placed : std::ranges::reverse_view(_world ? *_world : own)) {
        if (!placed.Node->IsWithin(node))
            continue;
        if (placed.IsNearest && !IsCoveredByUi(placed.Point))
            return WorldPart{placed, placed.Point};
        // Its middle is hidden: a point of it that is not.
        for (int row = 0; row < ReachGrid; ++row) {
            for (int column = 0; column < ReachGrid; ++column) {
                // Points lie in the middle of the grid's cells, at 0.1, 0.3, 0.5, 0.7 and 0.9 of
                // each side: an area from x 100 with a width of 200 is tried at 120, 160, 200, 240
                // and 280. A gap that falls between these points is not noticed.
                const Vector2 point =
                    placed.Area.Min() + placed.Area.Size() * Vector2(column + 0.5f, row + 0.5f) / float(ReachGrid);
                if (!IsCoveredByUi(point) && IsNearestAt(*placed.Raycaster, placed.Node, point))
                    return WorldPart{placed, point};
            }
        }
    }
    return std::nullopt;
}

std::optional<ScreenView::Target> ScreenView::InSight(const Ref<SceneObject>& node) const {
    const std::optional<Rect> area = AreaOf(node);
    // Without a UI area the node can only be in sight as a thing of the world.
    if (!area) {
        const std::optional<WorldPart> part = WorldPartOf(node);
        return part ? std::optional(Target{node, part->Point}) : std::nullopt;
    }
    const auto isPart = [&](const Shown& shown) { return shown.Placed.Target->Node()->IsWithin(node); };
    const auto hides = [&](const Shown& shown) {
        return shown.Opacity >= HidingOpacity && shown.Placed.Target->RaycastTarget() &&
               shown.Placed.Contains(area->Center()) && !BelongTogether(node, shown.Placed.Target->Node());
    };
    // Only what is drawn after the node's frontmost graphic can hide it. As an area was found,
    // there is at least one such graphic. The centre alone decides, since that is where the tap
    // would go.
    const auto frontmost = std::find_if(_graphics.rbegin(), _graphics.rend(), isPart);
    if (std::any_of(_graphics.rbegin(), frontmost, hides))
        return std::nullopt;
    return Target{node, area->Center()};
}

bool ScreenView::IsLocked(const Target& target) {
    const Ref<IInputService> input = RootContainer().TryResolve<IInputService>();
    // A lock of the whole input is passed over while the input is diverted; locks of single
    // elements and of raycasters below hold even then. For a bare point this is the only test, as
    // the others need a node.
    if (!Input::IsDiverted() && (!EventSystem::Current().Enabled() || (input && input->IsLocked())))
        return true;
    const Ref<ILockable> element = target.Node ? target.Node->GetComponentInParent<ILockable>() : nullptr;
    if (element && element->IsLocked())
        return true;
    const Ref<Collider> collider = target.Node ? target.Node->GetComponentInChildren<Collider>() : nullptr;
    // One locked raycaster that sees the collider's layer is enough, even if another one would
    // still take the tap.
    return collider && std::ranges::any_of(Scene::Current().FindAll<ColliderRaycaster>(), [&](const auto& raycaster) {
               return raycaster->IsLocked() && raycaster->SeenLayers().Contains(collider->Node()->Layer());
           });
}

bool ScreenView::IsUnderTheLessonsDim(const Target& target) const {
    const Ref<HighlighterFadeScreen> dim = target.Node ? HighlighterFadeScreen::Instance() : nullptr;
    if (!dim || !dim->IsVisible() || target.Node->IsWithin(dim->Node()))
        return false;
    const Ref<SceneObject> veil = dim->Image->Node();
    const auto isPart = [&](const Shown& shown) { return shown.Placed.Target->Node()->IsWithin(target.Node); };
    // For a node without UI graphics the search ends at the back of the list, so every graphic
    // counts as in front of it. That is right for things of the world, which lie behind them all.
    const auto frontmost = std::find_if(_graphics.rbegin(), _graphics.rend(), isPart);
    return std::any_of(_graphics.rbegin(), frontmost, [&](const Shown& shown) {
        return shown.Placed.Target->Node() == veil && shown.Placed.Contains(target.Point);
    });
}

std::optional<std::string> ScreenView::Obstacle(const Target& target) const {
    // The reasons are asked from the broadest to the closest, and the first that holds is given.
    // Locks come first because they apply even where the raycast would reach the target.
    if (IsLocked(target) || IsUnderTheLessonsDim(target))
        return "it is locked";
    if (!target.Node)
        return std::nullopt;
    // From here on the game's own raycast decides, not the list of graphics, so the answer is what
    // a real tap would meet at this point. A bare point has returned before this, as there is no
    // node to compare the hit with.
    const Ref<SceneObject> hit = EventSystem::Current().Raycast(target.Point).Node;
    if (!hit)
        return "it takes no taps";
    if (!BelongTogether(target.Node, hit))
        return "it is covered by " + hit->Path();
    const Ref<Selectable> control = hit->GetComponentInParent<Selectable>();
    // A control answers for itself. Without one at or above the hit, the canvas groups decide.
    if (control ? !control->CanInteract() : !CanvasGroup::AllowsInteraction(*hit))
        return "it is switched off";
    return std::nullopt;
}

std::string ScreenView::TextOf(const Ref<SceneObject>& node) const {
    std::vector<std::string> texts;
    for (const Shown& shown : _graphics) {
        if (!shown.Text.empty() && shown.Placed.Target->Node()->IsWithin(node))
            texts.emplace_back(Trim(shown.Text));
    }
    return Join(texts, " ");
}

bool ScreenView::IsDimmed(const Ref<SceneObject>& node) const {
    bool isSeen = false;
    for (const Shown& shown : _graphics) {
        if (shown.Opacity <= SeenOpacity || !shown.Placed.Target->Node()->IsWithin(node))
            continue;
        const Color tint = shown.Placed.Target->Tint();
        // One graphic in its full brightness settles it. A tint of (0.5, 0.5, 0.5) is dimmed, but
        // (1, 0.2, 0.2) is a colour and not a dimming, as its brightest channel is 1. A node with
        // nothing in sight is not dimmed.
        if (std::max({tint.r, tint.g, tint.b}) >= DimmingTint)
            return false;
        isSeen = true;
    }
    return isSeen;
}

Ref<SceneObject> ScreenView::NodeAt(const std::string& path) const {
    // A path with an index counts only nodes that have an area, so one that is not drawn is found
    // only by a path without an index.
    for (const Ref<SceneObject>& node : NodesAt(path))
        if (node->ActiveInHierarchy())
            return node;
    return nullptr;
}

std::optional<std::string> ScreenView::CoveringPart(const Ref<SceneObject>& node, const Rect& area) const {
    for (const Shown& shown : _graphics)
        if (shown.Opacity > SeenOpacity && shown.Placed.Target->Node()->IsWithin(node) && shown.Area.Overlaps(area))
            return shown.Placed.Target->Node()->Path();
    return std::nullopt;
}

std::optional<std::string> ScreenView::PartPastTheSides(const Ref<SceneObject>& node, bool bottomToo) const {
    // A pixel's rounding is no cut; the screen's y runs up from its lower edge.
    constexpr float Rounding = 0.5f;
    const Vector2 screen = Screen::Size();
    for (const Shown& shown : _graphics) {
        if (shown.Opacity <= SeenOpacity || !shown.Placed.Target->Node()->IsWithin(node))
            continue;
        // Measured from the whole rectangle, since Area is already cut to the screen and could
        // never pass its edges. On a screen 1080 wide, a right edge at 1080.4 is let pass and one
        // at 1080.6 is reported.
        const Rect whole = shown.Placed.ScreenRect();
        if (whole.x < -Rounding || whole.Max().x > screen.x + Rounding || whole.Max().y > screen.y + Rounding ||
            (bottomToo && whole.y < -Rounding))
            return shown.Placed.Target->Node()->Path();
    }
    return std::nullopt;
}

bool ScreenView::IsSeen(const Ref<SceneObject>& node) const {
    // Asks only how strongly it is drawn, not what lies over it: a node under a window still
    // counts.
    return std::ranges::any_of(_graphics, [&](const Shown& shown) {
        return shown.Opacity > SeenOpacity && shown.Placed.Target->Node()->IsWithin(node);
    });
}

std::optional<Rect> ScreenView::WorldAreaOf(const Ref<SceneObject>& node) {
    if (!HUD::Instance())
        return std::nullopt;
    std::optional<Rect> area;
    // The fog switches an object's renderers off; where it stands is measured all the same, as a hint points there.
    for (const Ref<Renderer>& renderer : node->GetComponentsInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        // All eight corners are projected, as any of them may be the outermost in a slanted view.
        // The first one starts the rectangle and the others widen it; it is not cut to the screen.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector2 seen = HUD::WorldToScreenPosition(bounds.Corner(corner));
            area = area ? Rect::Between(glm::min(area->Min(), seen), glm::max(area->Max(), seen))
                        : Rect::Between(seen, seen);
        }
    }
    return area;
}

std::vector<Ref<SceneObject>> ScreenView::PinnedTo(const Ref<SceneObject>& node) {
    std::vector<Ref<SceneObject>> widgets;
    for (const Ref<WidgetTargetFollower>& follower : Scene::Current().FindAll<WidgetTargetFollower>())
        if (const Ref<SceneObject> target = follower->Target(); target && target->IsWithin(node))
            widgets.push_back(follower->Node());
    return widgets;
}

std::vector<ScreenView::Writing> ScreenView::WritingOf(const Ref<SceneObject>& node) const {
    std::vector<Writing> writing;
    for (const Shown& shown : _graphics) {
        const Ref<Text> text = shown.Placed.Target.As<Text>();
        if (!text || Trim(shown.Text).empty() || !text->Node()->IsWithin(node))
            continue;
        // A line's bounds are measured from the text's upper left corner, with y up.
        const Rect room = text->Node()->LocalRect();
        const Vector2 corner(room.x, room.y + room.height);
        for (const TextLayout::Line& line : text->Layout().Lines) {
            if (line.Bounds.width <= 0)
                continue;
            // With a room at (-50, -20) and 40 high, the corner is (-50, 20), and a line at (10,
            // -15) from it starts at (-40, 5) in the node's own space.
            const Rect local{corner.x + line.Bounds.x, corner.y + line.Bounds.y, line.Bounds.width, line.Bounds.height};
            // Cut to the area shown, so a line that lies wholly outside it is left out.
            if (const std::optional<Rect> seen = Intersection(ScreenRectOf(*text->Node(), local), shown.Area))
                writing.push_back({text->Node()->Path(), std::string(Trim(shown.Text)), *seen});
        }
    }
    return writing;
}

std::vector<Rect> ScreenView::PicturesOf(const Ref<SceneObject>& node, const Ref<SceneObject>& apart) const {
    std::vector<Rect> areas;
    for (const Shown& shown : _graphics)
        if (shown.Opacity > SeenOpacity && !shown.Placed.Target.As<Text>() &&
            shown.Placed.Target->Node()->IsWithin(node) && !(apart && shown.Placed.Target->Node()->IsWithin(apart)))
            areas.push_back(shown.Area);
    return areas;
}

std::vector<ScreenView::Lettering> ScreenView::Letterings() const {
    std::vector<Lettering> letterings;
    for (const Shown& shown : _graphics) {
        const Ref<Text> text = shown.Placed.Target.As<Text>();
        // A graphic that is no text gets height 0, so the test below drops it before the text is
        // used, and keeps the division from a zero height.
        const float height = text ? text->Node()->LocalRect().height : 0;
        if (Trim(shown.Text).empty() || height <= 0)
            continue;
        // The node's height on the screen against its height in its own units: 60 pixels for 40
        // units is a scale of 1.5, and a font size of 20 is then reported as 30.
        const float scale = ScreenRectOf(*text->Node()).height / height;
        letterings.push_back({text->Node()->Path(), std::string(Trim(shown.Text)), text->Layout().FontSize * scale});
    }
    return letterings;
}

std::vector<ScreenView::Target> ScreenView::Controls() const {
    std::vector<Target> controls;
    for (const Placed3D& placed : World()) {
        const Ref<SceneObject> node = Receiver(placed.Node);
        // Several boxes or graphics may lead to one receiver. It is listed once, with the point of
        // the first met, which is the rearmost.
        if (std::ranges::find(controls, node, &Target::Node) == controls.end())
            controls.push_back({node, placed.Point});
    }
    for (const Shown& shown : _graphics) {
        const Ref<SceneObject> node =
            shown.Placed.Target->RaycastTarget() ? Receiver(shown.Placed.Target->Node()) : nullptr;
        if (node && std::ranges::find(controls, node, &Target::Node) == controls.end())
            controls.push_back({node, shown.Area.Center()});
    }
    return controls;
}

Json ScreenView::Dump() const {
    Json nodes = Json::Array();
    std::vector<Ref<SceneObject>> listed;
    const auto list = [&](const Ref<SceneObject>& node, const std::string& text) {
        if (!node || std::ranges::find(listed, node) != listed.end())
            return;
        // Noted before the test for sight, so that a node out of sight is not examined again for
        // each of its graphics. The first call for a node also settles its text.
        listed.push_back(node);
        const std::optional<Target> target = InSight(node);
        if (!target)
            return;
        const std::optional<WorldPart> part = AreaOf(node) ? std::nullopt : WorldPartOf(node);
        // InSight has found a target, so there is either a UI area or a part in the world, and one
        // of the two can be read here.
        const Rect area = part ? part->Placed.Area : *AreaOf(node);
        Json& entry = nodes.Add(Json::Object({{"path", node->Path()}}));
        if (!text.empty())
            entry.Set("text", text);
        // Back to the script's top left: on a screen 1080 high, an area whose upper edge is at 800
        // is written with y 280.
        entry.Set("rect", Json::Array({std::lround(area.x), Screen::Height() - std::lround(area.Max().y),
                                       std::lround(area.width), std::lround(area.height)}));
    };
    for (const Placed3D& placed : World())
        list(Receiver(placed.Node), "");
    for (const Shown& shown : _graphics) {
        // A text is listed as its own node and any other graphic by its receiver, so a button with
        // a label usually gives two entries.
        if (!shown.Text.empty())
            list(shown.Placed.Target->Node(), shown.Text);
        else if (shown.Placed.Target->RaycastTarget())
            list(Receiver(shown.Placed.Target->Node()), "");
    }
    return nodes;
}

} // namespace TansyBrook
