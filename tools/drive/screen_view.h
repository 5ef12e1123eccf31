#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/script_line.h"
#include "engine/physics/collider_raycaster.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas_layer.h"
#include "runtime/data/json.h"

namespace TansyBrook {

/// What a player sees at this moment. Scripts measure pixels from the top left, as a screenshot does.
class ScreenView {
public:
    struct Target {
        /// None for a bare point.
        Ref<SceneObject> Node;
        /// From the lower left, as the engine measures.
        Vector2 Point;
    };

    /// A box in the world that the pointer reaches through a camera.
    struct Placed3D {
        Ref<SceneObject> Node;
        /// Around its corners, within the screen.
        Rect Area;
        /// Where its middle is seen.
        Vector2 Point;
        /// No other collider lies before it there.
        bool IsNearest;
        /// What sees it.
        Ref<ColliderRaycaster> Raycaster;
    };

    ScreenView();

    /// The first thing in sight that a word names: a point "x,y", the end of a node's path (names may be left out in
    /// between, and "Tile[2]" is the third), or a text. A quoted word is always a text; in a game set to another
    /// language an English text stands for what the game writes for it there too, so that a script plays in each.
    std::optional<Target> Find(const Word& word) const;
    /// Why a tap on the target would not reach it; none when it would.
    std::optional<std::string> Obstacle(const Target& target) const;
    /// Whether input, or an element at or above the target, is locked.
    static bool IsLocked(const Target& target);
    /// Whether a lesson's dim lies over the target, taking the taps meant for it from the moment it begins to fade in,
    /// while the target still shows through it. What the lesson lifts above its dim, with its arrow, is drawn after it.
    bool IsUnderTheLessonsDim(const Target& target) const;
    /// The texts in sight on and below a node, joined by blanks.
    std::string TextOf(const Ref<SceneObject>& node) const;
    /// Whether everything in sight on and below a node is drawn darker than its own colours, as a muted bust is.
    bool IsDimmed(const Ref<SceneObject>& node) const;
    /// The first active node at the end of a path, in sight or not (under a dim, say); none when there is none.
    Ref<SceneObject> NodeAt(const std::string& path) const;
    /// The path of the first drawing in sight on or below a node that covers some of the area; none when none does.
    std::optional<std::string> CoveringPart(const Ref<SceneObject>& node, const Rect& area) const;
    /// The path of the first drawing in sight on or below a node that runs past the screen's left, right or top edge;
    /// none when all of them lie within those. The bottom edge is left out unless asked for.
    std::optional<std::string> PartPastTheSides(const Ref<SceneObject>& node, bool bottomToo = false) const;
    /// Whether anything on or below a node is in sight.
    bool IsSeen(const Ref<SceneObject>& node) const;
    /// The screen rectangle around what an object of the world draws on and below it, seen through the camera that
    /// the HUD pins its widgets by, as a hint's pointer over the object is, and the fog's hiding left aside; none for
    /// one that has nothing to draw.
    static std::optional<Rect> WorldAreaOf(const Ref<SceneObject>& node);
    /// The widgets of the HUD that stand over the node or an object below it, as the number on a bush.
    static std::vector<Ref<SceneObject>> PinnedTo(const Ref<SceneObject>& node);
    /// A written line of a text in sight.
    struct Writing {
        std::string Path;
        std::string Text;
        Rect Area;
    };
    /// The written lines of the texts in sight on and below a node: what a player reads, not the room a text is given.
    std::vector<Writing> WritingOf(const Ref<SceneObject>& node) const;
    /// The areas of the pictures and shapes in sight on and below a node, its texts left out, and those on and below
    /// another node within it, if one is given.
    std::vector<Rect> PicturesOf(const Ref<SceneObject>& node, const Ref<SceneObject>& apart = {}) const;
    /// A text in sight and the size it is drawn at.
    struct Lettering {
        std::string Path;
        std::string Text;
        /// In pixels of the screen, after the text has shrunk to fit and every scale above it.
        float FontSize;
    };
    /// Every text in sight that has something to read.
    std::vector<Lettering> Letterings() const;
    /// Every node on the screen that takes taps, from back to front, whether it can be reached or not.
    std::vector<Target> Controls() const;
    /// The texts and the things that take taps, each with its path and rectangle.
    Json Dump() const;

private:
    struct Shown {
        PlacedGraphic Placed;
        Rect Area;
        float Opacity;
        /// Drawn plainly enough for a player to make it out, or, for one that takes taps, its groups show it so.
        bool StandsOut;
        std::string Text;
    };

    std::vector<Ref<SceneObject>> NodesAt(const std::string& path) const;
    std::optional<Target> InSight(const Ref<SceneObject>& node) const;
    /// The area of a node that is on the screen and within its masks; none when it draws nothing that stands out.
    std::optional<Rect> AreaOf(const Ref<SceneObject>& node) const;
    struct WorldPart {
        Placed3D Placed;
        /// Where it is seen and not covered.
        Vector2 Point;
    };
    /// The first box of the world at or below a node that lies in sight, behind the UI, in part at least: a player
    /// taps what is left in sight of a thing that something stands over, such as a bubble.
    std::optional<WorldPart> WorldPartOf(const Ref<SceneObject>& node) const;
    /// Every box of the world in sight, placed on first use.
    const std::vector<Placed3D>& World() const;
    bool IsCoveredByUi(Vector2 point) const;

    /// From back to front.
    std::vector<Shown> _graphics;
    /// Behind all of those.
    mutable std::optional<std::vector<Placed3D>> _world;
};

} // namespace TansyBrook
