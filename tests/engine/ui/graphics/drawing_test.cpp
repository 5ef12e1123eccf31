/*
 * Draws small scenes on an off-the-shelf test display and checks the result by probing pixels,
 * counting draw calls, or reading the state of textures and kept views. Most tests build nodes
 * from JSON through Show or Instantiate, then call ColorsAt, which captures one frame and turns
 * the probed pixels into a string of letters. Because a capture draws a frame, its timing matters:
 * tests about still screens and texture eviction count captures and RunFrames calls, and draw-call
 * checks read the figure left by the latest capture. The fixture's other helpers supply textures,
 * sprites and a shader whose four quarters differ in colour, so that a wrong orientation, crop or
 * uv shows up as a wrong letter.
 */
#include <thread>

#include <epoxy/gl.h>

#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/png_strips.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_layer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/shape.h"
#include "support/game_test.h"

#include <fmt/format.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

/// Draws on a screen of 100 x 100 pixels.
class DrawingTest : public GameTest {
protected:
    // The expected pixels in the tests follow from this size. A centred node of size 80 covers
    // pixels 10 to 89 on both axes, and y grows upwards, so (10, 10) lies near the bottom left.
    // Tests that change the screen's size work out their own points.
    DrawingTest() { Screen::SetSize({100, 100}); }

    /// Puts nodes on a white canvas whose unit is a pixel.
    static Ref<SceneObject> Show(std::string_view nodes) {
        // The doubled braces are fmt's escapes for single ones. The given nodes follow Paper in
        // the list of children and so draw over it. They are pasted in after a comma, so the text
        // has to hold at least one JSON object; a caller with nothing to add passes {}.
        return Instantiate(fmt::format(
            R"({{"Canvas": {{"ReferenceResolution": 0}}, "children": [{{"anchor": "fill", "name": "Paper", "Image": {{}}}}, {}]}})",
            nodes));
    }

    /// The colours at the points, a letter each: Red, Green, Blue, White, Pink (half red on white), or ? for any other.
    static std::string ColorsAt(std::vector<Vector2Int> points) {
        // One capture serves all the points, so the letters of one call belong to the same frame
        // and the call costs exactly one drawn frame. Tests that count frames or copies rely on
        // that, and some call this only to draw, dropping the letters.
        const Pixmap picture = Display::Current().Capture();
        std::string letters;
        for (const Vector2Int& point : points) {
            const Color32 c = picture.At(point.x, point.y);
            // Half red over white keeps red at 255 and leaves green and blue near 127.5. Values
            // from 126 to 130 pass, which covers the rounding of an alpha of 0.5 as well as of 80
            // in hex. The four plain colours are compared exactly, so a blended edge pixel reads
            // as a question mark.
            const bool pink = c.r == 255 && std::abs(c.g - 128) < 3 && c.b == c.g;
            letters += c == Red ? 'R' : c == Green ? 'G' : c == Blue ? 'B' : c == White ? 'W' : pink ? 'P' : '?';
        }
        return letters;
    }

    /// A red box on white, seen by a camera that keeps its view, and a small blue corner over it.
    struct BoxUnderCorner {
        Ref<SceneObject> World;
        Ref<Image> Corner;
    };

    static BoxUnderCorner MakeBoxUnderCorner() {
        // Ten pixels show one world unit here, so the cube of scale 2 covers about pixels 40 to 59
        // in the middle. The corner covers 0 to 19 and does not touch it. The points (50, 50),
        // (10, 10) and (90, 90) therefore read the box, the corner and the background separately.
        const auto world = Instantiate(R"({"children": [
            {"name": "Eye", "position": [0, 0, -10], "Camera": {"BackgroundColor": "#FFFFFF"}},
            {"name": "Box", "scale": 2, "MeshRenderer": {"Mesh": "Cube", "Material": {"Blend": "Opaque"},
                                                         "Values": {"Colors": {"_Color": "#FF0000"}}}}]})");
        const auto canvas = Instantiate(R"({"Canvas": {"ReferenceResolution": 0}, "children": [
            {"anchor": "bottom-left", "pivot": [0, 0], "size": [20, 20], "Image": {"Color": "#0000FF"}}]})");
        // Only the image is handed out, not its canvas: the scene keeps the canvas drawn, and the
        // image is what the tests recolour from frame to frame.
        return {world, canvas->GetComponentInChildren<Image>()};
    }

    static Ref<Texture> Quarters() {
        // The first row of texels shows at the bottom: red lower left, green lower right, blue
        // upper left, white upper right. Point filtering keeps the quarters flat up to their
        // borders; smoothing would mix them and make probes near the middle unreadable.
        return New<Texture>(Pixmap{{2, 2}, {Red, Green, Blue, White}}, TextureOptions{.Filter = TextureFilter::Point});
    }

    /// A square picture of `size` texels, blue within a clear frame `frame` wide.
    static Ref<Sprite> Framed(int size, int frame) {
        Pixmap texels = Pixmap::Filled({size, size}, Color32{0, 0, 0, 0});
        // Blue fills the texels from frame up to, but not including, size - frame. Framed(64, 20)
        // thus has 24 x 24 blue texels, from 20 to 43 on each axis. A frame of half the size or
        // more leaves the picture wholly clear.
        for (int y = frame; y < size - frame; ++y)
            for (int x = frame; x < size - frame; ++x)
                texels.Pixels[texels.IndexOf(x, y)] = Blue;
        return New<Sprite>(New<Texture>(texels, TextureOptions{.Filter = TextureFilter::Point}));
    }

    /// A shader "UvQuarters" that paints by its uv what Quarters shows.
    void WriteUvQuarters() const {
        // The lower half of the screen has vUv.y below 0.5, so the colours held in top appear at
        // the bottom, just as the first row of Quarters does. The file has to be written before a
        // node names the shader. Since the colour comes from the uv alone, a piece cut from a
        // graphic looks right only if its uv was cut along with it.
        WriteContent("Shaders/UvQuarters.glsl", R"(#include "Graphic"
            #ifdef FRAGMENT
            void main() {
                vec4 top = vUv.x < 0.5 ? vec4(1, 0, 0, 1) : vec4(0, 1, 0, 1);
                vec4 bottom = vUv.x < 0.5 ? vec4(0, 0, 1, 1) : vec4(1);
                Output(vUv.y < 0.5 ? top : bottom);
            }
            #endif)");
    }

    // Names come in the order of GraphicsOnScreen, which is the drawing order with the topmost
    // last. A space follows each name, so that the results for two points can be joined and
    // compared at once, an empty result adding nothing.
    static std::string NamesUnder(Vector2 point) {
        std::string names;
        for (const PlacedGraphic& graphic : GraphicsOnScreen())
            if (graphic.BlocksRaycasts && graphic.Contains(point))
                names += graphic.Target->Node()->Name() + " ";
        return names;
    }
};

// Each case shows its nodes on fresh paper and compares one letter per point. The points sit on
// both sides of an edge where possible, so that a shape off by one pixel fails.
TEST_F(DrawingTest, GraphicsPutTheirColoursWhereTheyBelong) {
    struct Case {
        std::string Nodes;
        std::vector<Vector2Int> Points;
        std::string Colors;
    };
    // A node's inner text without its braces, so that cases can add further components to the same
    // node, such as a CanvasGroup or a disabled Canvas, before closing it.
    const std::string red = R"("anchor": "fill", "Image": {"Color": "#FF0000"})";
    // Upper right, lower right, lower left, upper left: clockwise from the top, as a radial fill
    // runs. An amount of 0.75 paints the first three and leaves the last, giving RRRW. Reversed
    // from 180 degrees, 0.25 runs anticlockwise from the bottom and paints only the lower right,
    // giving WRWW.
    const std::vector<Vector2Int> quadrants{{70, 70}, {70, 30}, {30, 30}, {30, 70}};
    // Some of the numbers: a border of 5 on a box from 10 to 89 fills pixels 10 to 14, so 15 is
    // red again. A radius of 99 on a side of 80 acts as 40, and a thickness of 10 leaves a ring
    // between 30 and 40 from the centre. With a softness of 21 on a mask that starts at 10, the
    // centre of pixel 20 is 10.5 inside, half way through the fade, hence P. A canvas that
    // overrides sorting escapes its parent's RectMask and covers the later red.
    const Case cases[] = {
        {R"({"size": 80, "Shape": {"Color": "#FF0000", "Radius": 30, "BorderWidth": 5, "BorderColor": "#0000FF"}})",
         {{50, 50}, {12, 12}, {10, 50}, {9, 50}, {15, 50}},
         "RWBWR"},
        {R"({"size": 80, "Shape": {"Color": "#FF0000", "Radius": 9, "Lip": 10, "LipColor": "#00FF00"}})",
         {{50, 10}, {50, 19}, {50, 20}, {50, 89}},
         "GGRR"},
        {R"({"size": 80, "Shape": {"Color": "#FF0000", "Radius": 99, "Thickness": 10}})",
         {{50, 50}, {15, 50}, {75, 75}, {85, 85}},
         "WRRW"},
        {R"({"size": 60, "Shape": {"Color": "#FF000080", "ShadowColor": "#000000"}})", {{50, 50}, {50, 15}}, "P?"},
        {R"({"size": 80, "Image": {"Color": "#FF0000", "Type": "Filled", "FillMethod": "Radial", "FillAmount": 0.75}})",
         quadrants, "RRRW"},
        {R"({"size": 80, "Image": {"Color": "#FF0000", "Type": "Filled", "FillMethod": "Radial", "FillAmount": 0.25,
                                   "FillReversed": true, "FillStartAngle": 180}})",
         quadrants, "WRWW"},
        {R"({"size": 80, "Shape": {"Color": "#FF0000", "Type": "Filled", "FillAmount": 0.5, "FillReversed": true}})",
         quadrants, "RRWW"},
        {R"({"anchor": "fill", "CanvasGroup": {"Alpha": 0.5}, "children": [{)" + red + "}]}", {{50, 50}}, "P"},
        {R"({"anchor": "fill", "CanvasGroup": {"Alpha": 0}, "children": [{"anchor": "fill", "children": [{)" + red +
             "}]}]}",
         {{50, 50}},
         "W"},
        {R"({"anchor": "fill", "CanvasGroup": {"Alpha": 0}, "children": [{"anchor": "fill", "children": [{)" + red +
             R"(, "CanvasGroup": {"IgnoreParentGroups": true}}]}]})",
         {{50, 50}},
         "R"},
        {R"({"size": 40, "RectMask": {}, "children": [{"size": 80, "position": [20, 0], "Mask": {"Radius": 40},
             "children": [{)" +
             red + "}]}]}",
         {{50, 50}, {69, 50}, {70, 50}, {31, 68}},
         "RRWW"},
        {R"({"size": 96, "Image": {"Sprite": "Icons/Gold"}, "Mask": {"ShowGraphic": false}, "children": [{)" + red +
             "}]}",
         {{50, 50}, {5, 5}},
         "RW"},
        {R"({"size": 20, "RectMask": {}, "children": [{"size": 60, "Image": {"Color": "#00FF00"},
             "Canvas": {"OverrideSorting": true, "SortingOrder": 1}}]}, {)" +
             red + "}",
         {{50, 50}, {25, 25}, {5, 5}},
         "GGR"},
        {R"({"size": 80, "RectMask": {"Softness": [0, 21]}, "children": [{"size": [40, 60], "position": [0, -20],
             "RectMask": {}, "children": [{)" +
             red + "}]}]}",
         {{50, 59}, {30, 50}, {50, 20}, {50, 9}},
         "RRPW"},
        {R"({"Canvas": {"Enabled": false}, )" + red + "}", {{50, 50}}, "W"},
        {R"({"size": 100, "Text": {"Text": "<color=#0000FF>I</color>", "FontSize": 80, "Bold": true,
                                   "OutlineWidth": 8, "OutlineColor": "#FF0000"}})",
         {{50, 50}, {57, 50}, {70, 50}},
         "BRW"},
        {R"({"size": 100, "Text": {"Text": "I", "FontSize": 80, "Color": "#FF0000", "MaxVisibleCharacters": 0}})",
         {{50, 50}},
         "W"}};
    for (const Case& test : cases) {
        const auto canvas = Show(test.Nodes);
        EXPECT_EQ(ColorsAt(test.Points), test.Colors) << test.Nodes;
        // Without this the case's canvas would stay in the scene while the next case is drawn.
        canvas->DestroyNow();
    }
}

TEST_F(DrawingTest, ChangedTexelsReachTheScreenAndTexturesAreFreed) {
    const auto image = Show(R"({"anchor": "fill", "RawImage": {}})")->GetComponentInChildren<RawImage>();
    // Quarters returns a temporary, so from here on the image is what keeps this texture alive.
    // That is why taking it away below can lower the live count.
    image->SetTexture(Quarters());
    const std::vector<Vector2Int> quadrants{{25, 25}, {75, 25}, {25, 75}, {75, 75}};
    EXPECT_EQ(ColorsAt(quadrants), "RGBW");
    // Texel (1, 1) is the upper right quarter. The picture is already on the device from the
    // capture before, so the red shows only if the change is uploaded again.
    image->Texture()->SetPixel(1, 1, Red);
    EXPECT_EQ(ColorsAt(quadrants), "RGBR");
    // The column is checked by itself. In a 2 x 2 picture, (2, 0) would give the flat index 0 * 2
    // + 2 = 2, which lies within the four texels and would quietly paint the first one of the next
    // row.
    EXPECT_THROW(image->Texture()->SetPixel(2, 0, Red), std::out_of_range);

    const int before = Texture::LiveCount();
    image->SetTexture(nullptr);
    EXPECT_EQ(ColorsAt(quadrants), "WWWW");
    RunFrames();
    EXPECT_EQ(Texture::LiveCount(), before - 1);
}

// Follows a texture through eviction and return. One that was drawn and is then out of sight is
// still on the device after 30 frames and gone after 70, while one that another graphic shows
// stays throughout.
TEST_F(DrawingTest, ATextureThatNothingShowsLeavesTheDeviceAndComesBackTheSame) {
    const auto canvas = Show(R"({"name": "Left", "size": [50, 100], "position": [-25, 0], "Image": {}},
                                {"name": "Right", "size": [50, 100], "position": [25, 0], "Image": {}})");
    const Ref<Image> left = canvas->Find("Left")->GetComponent<Image>(),
                     right = canvas->Find("Right")->GetComponent<Image>();
    const auto png = [](std::string name, TextureOptions options) {
        options.Filter = TextureFilter::Point;
        // The texture is made from PNG bytes and asked to keep no pixels, so after leaving the
        // device its picture has to be had from those bytes again. Comparing with the letters of
        // the first drawing shows that nothing was lost.
        options.KeepPixels = false;
        return New<Texture>(EncodedPng{std::move(name), Pixmap{{2, 2}, {Red, Green, Blue, White}}.EncodePng()},
                            options);
    };
    const auto own = png("Own", {}), shared = png("Shared", {});
    left->SetSprite(New<Sprite>(own));
    right->SetSprite(New<Sprite>(shared));
    const std::vector<Vector2Int> points{{12, 25}, {37, 25}, {12, 75}, {37, 75}, {62, 25}, {87, 75}};
    const std::string shown = ColorsAt(points);
    // The last two points lie in the lower left and upper right quarters of the right image, so
    // they must match the first and fourth points, which lie in the same quarters of the left one.
    // Comparing letters this way leaves the row order of a decoded PNG open.
    EXPECT_EQ(shown.substr(4), shown.substr(0, 1) + shown.substr(3, 1));

    // The right one also shows the shared texture, which stays.
    const auto hidden = SceneObject::Create("Hidden", canvas);
    hidden->AddComponent<Image>()->SetSprite(New<Sprite>(shared));
    RunFrames();
    // Draws once with all three images active, so that both textures have been in use before two
    // of the images are hidden.
    ColorsAt(points);
    left->Node()->SetActive(false);
    hidden->SetActive(false);
    RunFrames(30);
    ColorsAt(points);
    EXPECT_TRUE(own->IsOnDevice());
    RunFrames(40);
    // The left image is inactive, so its four points show the white paper. The right one still
    // draws the shared texture, though the other image that used it has been inactive just as
    // long.
    EXPECT_EQ(ColorsAt(points), "WWWW" + shown.substr(4));
    EXPECT_FALSE(own->IsOnDevice());
    EXPECT_TRUE(shared->IsOnDevice());

    left->Node()->SetActive(true);
    EXPECT_EQ(ColorsAt(points), shown);
    EXPECT_TRUE(own->IsOnDevice());

    // A page that several sprites share leaves as well, once none of them is in sight.
    const auto page = png("Page", {});
    // Two separate sprites on one texture: the texture's use has to be judged over both of them.
    // Replacing the sprites also drops the earlier ones, own and shared, from these images.
    left->SetSprite(New<Sprite>(page));
    hidden->GetComponent<Image>()->SetSprite(New<Sprite>(page));
    hidden->SetActive(true);
    EXPECT_EQ(ColorsAt(points), shown);
    left->Node()->SetActive(false);
    hidden->SetActive(false);
    RunFrames(70);
    ColorsAt(points);
    EXPECT_FALSE(page->IsOnDevice());
    left->Node()->SetActive(true);
    EXPECT_EQ(ColorsAt(points), shown);
}

// As a room of the cottage that the camera has panned away from: its picture stays for the pan back, until the room is
// put away.
TEST_F(DrawingTest, ARendererOutOfItsCamerasViewKeepsItsTextureUntilItStops) {
    const auto world = Instantiate(R"({"children": [
        {"position": [0, 0, -10], "Camera": {"BackgroundColor": "#FFFFFF"}},
        {"name": "Sign", "SpriteRenderer": {"Size": [2, 2]}}]})");
    const auto page = New<Texture>(EncodedPng{"Page", Pixmap::Filled({2, 2}, Red).EncodePng()},
                                   TextureOptions{.Filter = TextureFilter::Point, .KeepPixels = false});
    const Ref<SceneObject> sign = world->Find("Sign");
    sign->GetComponent<SpriteRenderer>()->Sprite = New<Sprite>(page);
    EXPECT_EQ(ColorsAt({{50, 50}}), "R");
    // Far outside what the camera sees, yet the node stays active. The 70 frames that follow are
    // as many as evict the texture of an inactive graphic in the test before; here the texture
    // must outlast them.
    sign->SetLocalPosition({1000, 0, 0});
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames(1);
        EXPECT_EQ(ColorsAt({{50, 50}}), "W") << "frame " << frame;
    }
    EXPECT_TRUE(page->IsOnDevice());
    sign->SetActive(false);
    // Each round both runs a frame and captures one, as the first loop does, so the two loops
    // differ only in whether the renderer is active.
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames(1);
        ColorsAt({{50, 50}});
    }
    EXPECT_FALSE(page->IsOnDevice());
}

TEST_F(DrawingTest, APictureIsHeldFromTheLevelThatTheWindowShowsAndDrawsTheSameThrough) {
    const auto canvas = Show(R"({"name": "Picture", "anchor": "fill", "Image": {}})");
    // Four quarters of flat colour, which every level shows alike.
    Pixmap texels = Pixmap::Filled({512, 512}, White);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            texels.Pixels[size_t(y) * 512 + x] = y < 256 ? (x < 256 ? Red : Green) : (x < 256 ? Blue : White);
    const auto picture =
        New<Texture>(EncodedPng{"Picture", texels.EncodePng()}, TextureOptions{.MipLevels = 2, .KeepPixels = false});
    // Works out the points anew at each call, because the test changes the window in between. On
    // 100 x 100 they are 25 and 75 on each axis, the middles of the four quarters.
    const auto quarters = [] {
        const Vector2Int size = Screen::Size();
        const int left = size.x / 4, right = size.x * 3 / 4, top = size.y / 4, bottom = size.y * 3 / 4;
        return std::vector<Vector2Int>{{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    };

    // The screen of 100 x 100 is its window, far smaller than the art's.
    EXPECT_EQ(picture->FirstShownLevel(), 1);
    // Nothing is decoded ahead before the game draws; once it does, a worker decodes it, and it is drawn from that
    // level the first time, whole.
    picture->Prefetch();
    EXPECT_FALSE(picture->IsPrefetched());
    EXPECT_EQ(ColorsAt(quarters()), "WWWW");
    picture->Prefetch();
    EXPECT_TRUE(picture->IsPrefetched());
    canvas->Find("Picture")->GetComponent<Image>()->SetSprite(New<Sprite>(picture));
    const std::string shown = ColorsAt(quarters());
    // Four points that show four different letters must show each of them once. The order is left
    // open, and later captures are compared with this string instead.
    EXPECT_THAT(shown, AllOf(HasSubstr("R"), HasSubstr("G"), HasSubstr("B"), HasSubstr("W")));
    // The first drawing has used up what the worker prepared, so the picture no longer counts as
    // prefetched, and what the device holds begins at level 1, of 256 x 256.
    EXPECT_FALSE(picture->IsPrefetched());
    EXPECT_EQ(picture->FirstLevelOnDevice(), 1);

    // A window of the art's size has it decoded again, the old copy drawing meanwhile, until the whole one is there.
    Screen::SetWindowSize({1080, 1920});
    EXPECT_EQ(picture->FirstShownLevel(), 0);
    bool isAlwaysWhole = true;
    // The larger copy arrives in its own time, so the test polls: up to 400 rounds with a pause of
    // 5 milliseconds, at least two seconds in all, ending as soon as level 0 is there. The capture
    // in each round also checks that no frame in between shows a gap or a half-filled picture.
    for (int frame = 0; frame < 400 && picture->FirstLevelOnDevice() != 0; ++frame) {
        isAlwaysWhole = isAlwaysWhole && ColorsAt(quarters()) == shown;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(isAlwaysWhole);
    EXPECT_EQ(picture->FirstLevelOnDevice(), 0);
    EXPECT_EQ(ColorsAt(quarters()), shown);

    // A small one is held whole in any window.
    Screen::SetSize({100, 100});
    // With the same options and the same small window as the 512 picture, one of 256 a side starts
    // at level 0. The size at which levels are skipped thus lies between the two.
    const auto small = New<Texture>(EncodedPng{"Small", Pixmap::Filled({256, 256}, Red).EncodePng()},
                                    TextureOptions{.MipLevels = 2, .KeepPixels = false});
    EXPECT_EQ(small->FirstShownLevel(), 0);
}

// A file that carries its halved level has only that inflated where the window shows no more, and the whole picture
// where it does. The carried level here is of another colour, to tell which was read.
TEST_F(DrawingTest, APictureHeldHalvedIsReadFromTheLevelItsFileCarries) {
    const auto canvas = Show(R"({"name": "Picture", "anchor": "fill", "Image": {}})");
    const Vector2Int size(512, 512);
    // Halving the red picture would give red, so a green pixel proves that the carried level was
    // read and not computed. The carried picture measures 256 x 256, exactly half of the whole
    // one.
    const std::string file =
        WithHalvedLevel(Pixmap::Filled(size, Red).EncodePng(), Pixmap::Filled(size / 2, Green).EncodePng());
    const auto picture = New<Texture>(EncodedPng{"Picture", file}, TextureOptions{.MipLevels = 2, .KeepPixels = false});
    canvas->Find("Picture")->GetComponent<Image>()->SetSprite(New<Sprite>(picture));
    EXPECT_EQ(ColorsAt({{50, 50}}), "G");
    EXPECT_EQ(picture->FirstLevelOnDevice(), 1);
    Screen::SetWindowSize({1080, 1920});
    // Polls like the test before, but drops the letters: green is right until the whole picture
    // arrives and red after it, and the moment of the change is not fixed.
    for (int frame = 0; frame < 400 && picture->FirstLevelOnDevice() != 0; ++frame) {
        ColorsAt({{50, 50}});
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(ColorsAt({{50, 50}}), "R");
}

// The sign covers pixels 10 to 89. Its border is one texel on the left and one at the top, and a
// PixelScale of 10 makes each 10 canvas units wide, which at a scale of 0.1 is one world unit or
// 10 pixels. So the left column ends at x = 20 and the top row begins at y = 80, where the four
// probes meet; pixel 9 shows the black background.
TEST_F(DrawingTest, ASlicedImageOnAWorldCanvasKeepsItsBorders) {
    const auto world = Instantiate(R"({"children": [
        {"position": [0, 0, -10], "Camera": {"IsMain": true, "BackgroundColor": "#000000"}},
        {"name": "Sign", "size": 80, "scale": 0.1, "Canvas": {"Mode": "World"},
         "Image": {"Type": "Sliced", "PixelScale": 10}}]})");
    const auto sprite = New<Sprite>(Quarters());
    sprite->Border = {1, 0, 0, 1};
    world->GetComponentInChildren<Image>()->SetSprite(sprite);
    EXPECT_EQ(ColorsAt({{19, 79}, {20, 79}, {19, 80}, {20, 80}, {9, 50}}), "RGBW?");
    // Hit testing has to agree with the drawing on a world canvas too: pixel 11 is on the sign and
    // pixel 9 is off it and adds no name.
    EXPECT_EQ(NamesUnder({11, 50}) + NamesUnder({9, 50}), "Sign ");
}

TEST_F(DrawingTest, ManyTexturesSplitTheBatchWithoutMixingThemUp) {
    const auto canvas = Show("{}");
    std::vector<Vector2Int> points;
    for (const Color32 color : {Red, Green, Blue, Red, Blue}) {
        // The count is read before the new point is added, so x runs 10, 30, 50, 70, 90. Positions
        // in this canvas are screen pixels, so each patch is centred on the point that is probed
        // later.
        points.emplace_back(10 + 20 * points.size(), 50);
        const auto node = SceneObject::Create("Patch", canvas);
        node->SetSize({10, 10});
        node->SetPosition({points.back(), 0});
        // Each patch gets a texture of its own, even where a colour repeats. Five textures
        // therefore meet in one run of graphics, and a patch drawn with a neighbour's texture
        // would change a letter.
        node->AddComponent<Image>()->SetSprite(New<Sprite>(New<Texture>(Pixmap::Filled({1, 1}, color))));
    }
    EXPECT_EQ(ColorsAt(points), "RGBRB");
}

// The picture's own material stands between two plain shapes. While the later shape touches
// nothing of it, it may be drawn early, in the first shape's call; once they overlap, that would
// put it under the picture, so it costs one call more.
TEST_F(DrawingTest, AGraphicJoinsAnEarlierBatchOnlyPastWhatItDoesNotTouch) {
    // Between two shapes, a picture with a material of its own.
    const auto canvas = Show(R"({"size": 20, "position": [-30, 0], "Shape": {"Color": "#0000FF", "Radius": 4}},
                                {"name": "Picture", "size": 20, "RawImage": {"Material": {}}},
                                {"name": "Later", "size": 20, "position": [30, 0], "Shape": {"Color": "#FF0000"}})");
    canvas->GetComponentInChildren<RawImage>()->SetTexture(Quarters());
    EXPECT_EQ(ColorsAt({{20, 50}, {80, 50}}), "BR");
    const int together = Display::Current().DrawCalls();

    // Over the picture, the later shape must come after it.
    canvas->Find("Later")->SetAnchoredPosition({5, 5});
    EXPECT_EQ(ColorsAt({{20, 50}, {58, 58}, {56, 44}}), "BRG");
    EXPECT_EQ(Display::Current().DrawCalls(), together + 1);
}

TEST_F(DrawingTest, MaterialsFeedTheirShadersAndABrokenOneIsReportedOnce) {
    WriteContent("Shaders/Flat.glsl", R"(#include "Graphic"
        #ifdef FRAGMENT
        uniform vec4 _Ink;
        void main() {
        #ifdef SWAPPED
            Output(_Ink.bgra);
        #else
            Output(_Ink * texture(_MainTex, vUv));
        #endif
        }
        #endif)");
    WriteContent("Shaders/Broken.glsl", "#include \"Graphic\"\nnonsense");
    const auto canvas =
        Show(R"({"name": "Flat", "size": 50, "Image": {"Material": {"Shader": "Flat", "Colors": {"_Ink": "#FF0000"}}}},
                                {"size": 50, "Image": {"Material": {"Shader": "Broken"}}})");
    // The node with the broken shader has the same size and place and comes later, so red here
    // also says that it paints nothing over its neighbour.
    EXPECT_EQ(ColorsAt({{50, 50}}), "R");

    const auto target = New<RenderTexture>(Vector2Int(2, 2));
    target->Blit(Quarters(), canvas->Find("Flat")->GetComponent<Image>()->Material());
    constexpr Color32 Black{0, 0, 0, 255};
    // The red ink multiplies each texel: red stays red, green and blue lose their only channel and
    // turn black, and white becomes red.
    EXPECT_THAT(target->ReadPixels().Pixels, ElementsAre(Red, Black, Black, Red));

    // Takes the other branch of the shader, where the ink (1, 0, 0, 1) read as bgra gives (0, 0,
    // 1, 1), blue. The drawing after it also gives the broken shader another chance to be
    // reported, yet only one error may be found.
    Shader::EnableKeyword("SWAPPED");
    EXPECT_EQ(ColorsAt({{50, 50}}), "B");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken")));
}

// With KeepsAlpha set, the card under the picture may skip the pixels that the picture covers;
// without it the card is drawn whole. Comparing all pixels of both captures shows that the
// skipping cannot be seen, also in the soft edge of the clip, from 13 to 24 at the bottom, where
// card and picture mix.
TEST_F(DrawingTest, ACardLeavesOutOnlyWhatAnOpaquePictureHides) {
    // The picture reaches below a soft clip, where the card shows through it.
    const auto canvas = Show(R"({"size": 90, "Shape": {"Color": "#0000FF", "Radius": 10}, "children": [
        {"anchor": "fill", "margin": [8, 8, 8, 8], "RectMask": {"Softness": [0, 12]}, "children": [
            {"anchor": "fill", "margin": [0, 0, 0, -20], "RawImage": {"Material": {"KeepsAlpha": true}}}]}]})");
    const auto picture = canvas->GetComponentInChildren<RawImage>();
    picture->SetTexture(Quarters());
    const auto capture = [&](bool keepsAlpha) {
        picture->Material()->KeepsAlpha = keepsAlpha;
        return Display::Current().Capture().Pixels;
    };
    EXPECT_EQ(capture(true), capture(false));
    EXPECT_EQ(ColorsAt({{30, 30}, {70, 30}, {30, 60}, {50, 2}}), "RGBW");

    // Once a texel lets the card through, all of the card is drawn again.
    picture->Texture()->SetPixel(0, 1, {255, 0, 0, 128});
    EXPECT_EQ(capture(true), capture(false));
    const Color32 blend = Display::Current().Capture().At(30, 70);
    // Half red over blue leaves green near 0 and blue near 127. Had the card still been left out,
    // the white paper below would give a green of about 127.
    EXPECT_LT(blend.g, 30) << "half red on the blue card, not on the white paper";
    EXPECT_GT(blend.b, 100);
}

TEST_F(DrawingTest, SmallShapesTextAndPicturesShareACallAndLargeOnesTakeTheirOwn) {
    Screen::SetSize({800, 800});
    // Shows a shape, a text and a picture of one size, side by side, and returns the calls of that
    // frame. The centres are 250 pixels apart, so even at 150 they do not touch, and overlap
    // cannot be the reason for a split.
    const auto callsAt = [](float size) {
        const auto canvas = Show(fmt::format(R"({{"size": {0}, "position": [-250, 0], "Shape": {{"Radius": 8}}}},
            {{"size": {0}, "Text": {{"Text": "Ho", "FontSize": {0}}}}},
            {{"name": "Picture", "size": {0}, "position": [250, 0], "RawImage": {{}}}})",
                                             size));
        canvas->GetComponentInChildren<RawImage>()->SetTexture(Quarters());
        Display::Current().Capture();
        canvas->DestroyNow();
        return Display::Current().DrawCalls();
    };
    // A button's worth of pixels is already too many for one shader to pay for all three kinds of paint.
    EXPECT_EQ(callsAt(60), callsAt(12) + 2);
    EXPECT_EQ(callsAt(150), callsAt(60));
}

TEST_F(DrawingTest, ADimLeavesOutOnlyWhatTheMiddleOfALaterCardHides) {
    const std::string card =
        R"("size": 70, "Shape": {"Color": "#0000FF", "Radius": 20, "Material": {"KeepsAlpha": true}})";
    // In the dim's layer, and in a canvas of its own drawn later.
    for (const std::string& later :
         {"{" + card + "}",
          R"({"anchor": "fill", "Canvas": {"OverrideSorting": true, "SortingOrder": 1}, "children": [{)" + card +
              "}]}"}) {
        const auto canvas = Show(R"({"anchor": "fill", "Image": {"Color": "#FF000080"}}, )" + later);
        const auto shape = canvas->GetComponentInChildren<Shape>();
        // Draws the frame with the card allowed to hide the dim, or not. The two pictures must be
        // equal: leaving out covered pixels is meant to save work and change nothing.
        const auto capture = [&](bool keepsAlpha) {
            shape->Material()->KeepsAlpha = keepsAlpha;
            return Display::Current().Capture().Pixels;
        };
        EXPECT_EQ(capture(true), capture(false));
        // The dim shows beside the card and past its round corners.
        EXPECT_EQ(ColorsAt({{50, 50}, {50, 16}, {84, 50}, {5, 5}, {17, 17}}), "BBBPP");

        // A card that lets the dim through hides nothing.
        shape->SetColor({0, 0, 1, 0.99f});
        EXPECT_EQ(capture(true), capture(false));
        EXPECT_EQ(ColorsAt({{5, 5}}), "P");
        // At an alpha of 0.99 a hundredth of the dim's full red comes through, about 2.5 of 255.
        // That is too little for a letter to tell, but a dim left out under the card would not
        // darken the paper and equality with the whole drawing above would fail.
        EXPECT_GT(Display::Current().Capture().At(50, 50).r, 0) << "a trace of the dim under the card";
        canvas->DestroyNow();
    }
}

TEST_F(DrawingTest, APictureLeavesOutWhatALaterCardHidesAndKeepsItsTexelsBesideIt) {
    // The quarters of the texture, and a material that paints the same by its uv.
    WriteUvQuarters();
    const std::string card =
        R"("size": 70, "Shape": {"Color": "#0000FF", "Radius": 20, "Material": {"KeepsAlpha": true}})";
    // Runs two kinds of picture, one painted from a texture and one by a shader from its uv,
    // against a card in the same canvas and in one sorted later, four combinations in all.
    for (const std::string& picture : {R"({"anchor": "fill", "RawImage": {}})",
                                       R"({"anchor": "fill", "Image": {"Material": {"Shader": "UvQuarters"}}})"})
        for (const std::string& later :
             {"{" + card + "}",
              R"({"anchor": "fill", "Canvas": {"OverrideSorting": true, "SortingOrder": 1}, "children": [{)" + card +
                  "}]}"}) {
            const auto canvas = Show(picture + ", " + later);
            // Only the first kind has a RawImage; for the other the lookup gives null and the
            // material needs no texture.
            if (const auto raw = canvas->GetComponentInChildren<RawImage>())
                raw->SetTexture(Quarters());
            const auto shape = canvas->GetComponentInChildren<Shape>();
            const auto capture = [&](bool keepsAlpha) {
                shape->Material()->KeepsAlpha = keepsAlpha;
                return Display::Current().Capture().Pixels;
            };
            EXPECT_EQ(capture(true), capture(false)) << picture << later;
            // Each strip round the card shows the quarter of the picture that lies there, also past its corners.
            EXPECT_EQ(ColorsAt({{50, 50}, {5, 5}, {95, 5}, {5, 95}, {95, 95}, {17, 17}, {83, 83}}), "BRGBWRW")
                << picture << later;
            canvas->DestroyNow();
        }
}

TEST_F(DrawingTest, WhatASpriteKnowsToBeOpaqueHidesAShadeCutToItsReach) {
    WriteUvQuarters();
    // A disc three quarters round, painted by its uv, under a picture of 64 x 64 texels with a clear frame 20 wide.
    const auto canvas = Show(R"({"size": 90, "Image": {"Type": "Filled", "FillMethod": "Radial", "FillAmount": 0.75,
            "Material": {"Shader": "UvQuarters"}}},
        {"name": "Picture", "size": 64, "Image": {"Material": {"KeepsAlpha": true}}})");
    const auto sprite = Framed(64, 20);
    // States where the sprite is opaque: texels 20 to 43, exactly the blue ones. The picture of 64
    // covers pixels 18 to 81, so this region lies on pixels 38 to 61.
    sprite->OpaqueRegion = {20, 20, 24, 24};
    const auto picture = canvas->Find("Picture")->GetComponent<Image>();
    picture->SetSprite(sprite);
    const auto capture = [&](bool keepsAlpha) {
        picture->Material()->KeepsAlpha = keepsAlpha;
        return Display::Current().Capture().Pixels;
    };
    EXPECT_EQ(capture(true), capture(false));
    // Around the blue middle the clear frame lets the disc show: red lower left, green lower
    // right, white upper right. The upper left is the quarter that the fill of 0.75 leaves out, so
    // white there is the paper.
    EXPECT_EQ(ColorsAt({{50, 50}, {22, 22}, {78, 22}, {78, 78}, {22, 78}}), "BRGWW");

    // Said to be opaque all over, the picture's clear frame shows where the disc was left out: only within the frame,
    // by the margin that its halved copies would blur, and the pieces beside it keep their quarters.
    sprite->OpaqueRegion = {0, 0, 64, 64};
    // The region is set on the sprite and not through the image, so the image has to be told that
    // its mesh is out of date; otherwise the next frames could still use the old region.
    picture->SetMeshDirty();
    capture(true);
    // The claim is false on purpose, so that the hole can be seen. Points at 32, 14 pixels inside
    // the picture's edge, show paper. Those at 22 are 4 inside, within the margin where the disc
    // is still drawn, and keep their colours.
    EXPECT_EQ(ColorsAt({{32, 32}, {68, 32}, {22, 22}, {78, 22}, {22, 78}}), "WWRGW");
    capture(false);
    // With KeepsAlpha off, the claim of the sprite is not used and the same two points show the
    // disc again.
    EXPECT_EQ(ColorsAt({{32, 32}, {68, 32}}), "RG");
}

TEST_F(DrawingTest, EachOfSeveralLaterPicturesLeavesOutWhatItHides) {
    WriteUvQuarters();
    // A disc three quarters round, painted by its uv, and a small patch, under two pictures of 40 x 40 texels with a
    // clear frame 12 wide that are said to be opaque all over: where the disc was left out, within the margin that
    // their halved copies would blur, their frames show the paper.
    const std::string pictures = R"({"name": "First", "position": [-22, -22], "size": 40,
            "Image": {"Material": {"KeepsAlpha": true}}},
        {"name": "Second", "position": [22, -22], "size": 40, "Image": {"Material": {"KeepsAlpha": true}}})";
    for (const std::string& later :
         {pictures, R"({"anchor": "fill", "Canvas": {"OverrideSorting": true, "SortingOrder": 1}, "children": [)" +
                        pictures + "]}"}) {
        const auto canvas = Show(R"({"size": 90, "Image": {"Type": "Filled", "FillMethod": "Radial",
                "FillAmount": 0.75, "Material": {"Shader": "UvQuarters"}}},
            {"name": "Patch", "position": [22, -22], "size": 8, "Shape": {"Color": "#00FF00", "Radius": 2}}, )" +
                                 later);
        // Both pictures share this sprite. They cover pixels 8 to 47 and 52 to 91 across, with
        // blue only in the middle 16, so the probes at x = 18 and 62 fall in a clear frame, 10
        // pixels from the edge.
        const auto sprite = Framed(40, 12);
        sprite->OpaqueRegion = {0, 0, 40, 40};
        std::vector<Ref<Image>> images;
        for (const char* name : {"First", "Second"}) {
            images.push_back(canvas->Find(name)->GetComponent<Image>());
            images.back()->SetSprite(sprite);
        }
        // Sets both pictures alike and returns the number of calls, not the pixels: with the false
        // claim of opacity the two ways of drawing are meant to look different.
        const auto capture = [&](bool keepsAlpha) {
            for (const Ref<Image>& image : images)
                image->Material()->KeepsAlpha = keepsAlpha;
            Display::Current().Capture();
            return Display::Current().DrawCalls();
        };
        // Drawn whole, the disc shows through both frames; the patch lies under the second picture's middle.
        const int whole = capture(false);
        EXPECT_EQ(ColorsAt({{18, 28}, {62, 28}, {28, 28}, {72, 28}}), "RGBB") << later;
        // Each picture leaves out the disc under it, and the patch wholly under one is not drawn at all.
        EXPECT_EQ(capture(true), whole - 1) << later;
        EXPECT_EQ(ColorsAt({{18, 28}, {62, 28}, {28, 28}, {72, 28}}), "WWBB") << later;
        canvas->DestroyNow();
    }
}

TEST_F(DrawingTest, ADamagedImageIsNamed) {
    // A PNG begins with 8 bytes of signature and a header chunk of 25, so 40 bytes keep those 33
    // and 7 bytes of what follows. The size can still be read, but the picture's data is missing.
    WriteContent("Torn.png", Pixmap::Filled({8, 8}, Red).EncodePng().substr(0, 40));
    EXPECT_THAT([] { Show(R"({"Image": {"Sprite": "Torn"}})"); },
                testing::ThrowsMessage<TemplateError>(HasSubstr("Torn")));
}

TEST_F(DrawingTest, ATimedFrameNamesEachDrawAndTheClearItWaitedFor) {
    WriteContent("Leaf.png", Pixmap::Filled({8, 8}, Red).EncodePng());
    Show(R"({"size": 40, "Image": {"Sprite": "Leaf"}})");
    RenderDevice& device = RenderDevice::Get();
    // Timing has to be on before the frame is drawn, and the list is taken before it is turned
    // off, since the next capture leaves it empty.
    device.TimeDraws(true);
    EXPECT_EQ(ColorsAt({{50, 50}, {5, 5}}), "RW");
    const std::vector<TimedDraw> draws = device.TimedDraws();
    device.TimeDraws(false);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.front().Shader, "(clear)");
    // Looks for one matching draw among several, because the paper is drawn too. The texture's
    // name lets a costly draw be traced to its picture.
    EXPECT_THAT(draws,
                Contains(AllOf(Field(&TimedDraw::Shader, StartsWith("Shaders/Ui")),
                               Field(&TimedDraw::Texture, HasSubstr("Leaf")), Field(&TimedDraw::Blended, true))));
    EXPECT_TRUE(std::ranges::all_of(draws, [](const TimedDraw& draw) { return draw.Nanoseconds > 0; }));

    ColorsAt({{50, 50}});
    EXPECT_THAT(device.TimedDraws(), IsEmpty()) << "Turned off, it times nothing";
}

// The quad in layer 3 stands in front of everything and would cover the screen, but a CullingMask
// of 1 admits layer 0 only. Near covers pixels from 40 to the right edge and Far 10 to 89, so (70,
// 50) tells which sprite is on top, and (20, 50) shows Far alone.
TEST_F(DrawingTest, CamerasSortByDepthOrderAndLayer) {
    const auto world = Instantiate(R"({"children": [
        {"name": "Eye", "position": [0, 0, -10], "Camera": {"BackgroundColor": "#FFFFFF", "CullingMask": 1}},
        {"name": "Box", "scale": 2, "MeshRenderer": {"Mesh": "Cube", "Material": {"Blend": "Opaque", "CullBack": true},
                                                     "Values": {"Colors": {"_Color": "#FF0000"}}}},
        {"name": "Near", "position": [3, 0, 2], "SpriteRenderer": {"Size": 8, "Color": "#00FF00"}},
        {"name": "Far", "position": [0, 0, 3], "SpriteRenderer": {"Size": 8, "Color": "#0000FF"}},
        {"layer": 3, "position": [0, 0, -5], "scale": 50, "MeshRenderer": {"Mesh": "Quad"}}]})");
    const auto blank = New<Sprite>(New<Texture>(Pixmap::Filled({1, 1}, White)));
    for (const auto& renderer : world->GetComponentsInChildren<SpriteRenderer>())
        renderer->Sprite = blank;
    const std::vector<Vector2Int> points{{50, 50}, {70, 50}, {20, 50}, {5, 5}};
    EXPECT_EQ(ColorsAt(points), "RGBW");
    // One call for the opaque box and one for both sprites, which share the blank texture and
    // differ only in colour.
    EXPECT_EQ(Display::Current().DrawCalls(), 2);
    // A higher order beats the distance between sprites, so Far now covers Near at (70, 50). The
    // box keeps the middle, since it is opaque and nearer to the camera than either.
    world->Find("Far")->GetComponent<Renderer>()->SortingOrder = 1;
    EXPECT_EQ(ColorsAt(points), "RBBW");

    const auto camera = world->GetComponentInChildren<Camera>();
    camera->Target = New<RenderTexture>(Vector2Int(10, 10), true);
    // Draws the same view into a texture of 10 x 10 at once, without the display. Its pixel (5, 5)
    // is near the middle, where the box is.
    camera->Render();
    EXPECT_EQ(camera->Target->ReadPixels().At(5, 5), Red);
}

TEST_F(DrawingTest, AStillScreenIsCopiedUntilAnythingItDrawsWithChanges) {
    const auto world = Instantiate(R"({"children": [
        {"name": "Eye", "position": [0, 0, -10], "Camera": {"BackgroundColor": "#FFFFFF"}},
        {"name": "Box", "scale": 2, "MeshRenderer": {"Mesh": "Cube", "Material": {"Blend": "Opaque"},
                                                     "Values": {"Colors": {"_Color": "#FF0000"}}}},
        {"name": "Card", "position": [3, 0, 2], "SpriteRenderer": {"Size": 2}}]})");
    const auto texture = New<Texture>(Pixmap::Filled({1, 1}, Green));
    world->Find("Card")->GetComponent<SpriteRenderer>()->Sprite = New<Sprite>(texture);
    const auto camera = world->GetComponentInChildren<Camera>();
    // A reference to the display's own record of its kept picture, so its counters go on changing
    // as frames are drawn.
    const KeptView& screen = Display::Current().Kept();
    const std::vector<Vector2Int> points{{50, 50}, {80, 50}, {5, 5}};
    const std::vector<Color32> drawn = Display::Current().Capture().Pixels;
    // The second frame in a row that draws the same finds it still, and the third fills what is kept.
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_EQ(Display::Current().Capture().Pixels, drawn) << "frame " << frame;
    // Five frames have been captured, counting the one above the loop: the first is drawn, the
    // second finds the screen still, the third fills the copy, and the fourth and fifth are
    // copies. A copy takes a single call.
    EXPECT_EQ(screen.Fills(), 1);
    EXPECT_EQ(screen.Copies(), 2);
    EXPECT_EQ(Display::Current().DrawCalls(), 1);

    const auto box = world->Find("Box");
    // The changes add up: each starts from what the ones before left behind, so their order fixes
    // the letters. After the box has moved away from the middle, for example, the middle shows the
    // background in every later row.
    const struct {
        const char* Change;
        std::function<void()> Make;
        std::string Colors;
    } changes[] = {
        {"a texel", [&] { texture->SetPixel(0, 0, Blue); }, "RBW"},
        {"a renderer's value", [&] { box->GetComponent<Renderer>()->Values.SetColor("_Color", Green.ToColor()); },
         "GBW"},
        {"a place", [&] { box->SetPosition({-3, 0, 0}); }, "WBW"},
        {"the background", [&] { camera->BackgroundColor = Red.ToColor(); }, "RBR"},
        {"a camera that no longer clears, over the paper", [&] { camera->Clear = CameraClear::Depth; }, "?B?"},
    };
    for (const auto& [change, make, colors] : changes) {
        make();
        // Taken after the change and before the drawing. The first frame must leave the count
        // alone, since a copy would show the old picture; after three more still frames, draw,
        // find still, fill and copy have been gone through and the count must have risen.
        const int copies = screen.Copies();
        EXPECT_EQ(ColorsAt(points), colors) << change;
        EXPECT_EQ(screen.Copies(), copies) << change << " is drawn";
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(ColorsAt(points), colors) << change << ", then still";
        EXPECT_GT(screen.Copies(), copies) << change << ", then copied";
    }
    // The screen paints every pixel, which a camera that draws over what was there before does not: such a camera
    // is kept only as part of the screen.
    EXPECT_EQ(camera->Kept().Copies(), 0);

    // Asked to, the display draws a still screen afresh in every frame.
    Display::Current().KeepStillScreen(false);
    const int copies = screen.Copies();
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(ColorsAt(points), "?B?") << "drawn afresh";
    EXPECT_EQ(screen.Copies(), copies);
    EXPECT_GT(Display::Current().DrawCalls(), 1);
    Display::Current().KeepStillScreen(true);
}

// Two levels keep copies: the camera its view, and the display the whole screen. A changing corner
// makes the screen's copy useless but leaves the camera's valid, and the counters tell the two
// apart.
TEST_F(DrawingTest, AStillViewIsCopiedWhileTheScreenOverItChanges) {
    const auto [world, image] = MakeBoxUnderCorner();
    const auto camera = world->GetComponentInChildren<Camera>();
    const KeptView& screen = Display::Current().Kept();
    const std::vector<Vector2Int> points{{50, 50}, {10, 10}, {90, 90}};
    // The corner changes in every frame; the world behind it holds still, and is copied from its third frame on.
    for (int frame = 0; frame < 20; ++frame) {
        const bool blue = frame % 2 == 0;
        image->SetColor(blue ? Blue.ToColor() : Green.ToColor());
        EXPECT_EQ(ColorsAt(points), blue ? "RBW" : "RGW") << "frame " << frame;
    }
    EXPECT_EQ(camera->Kept().Fills(), 1);
    // Of the 20 frames the first three draw the view, find it still and fill the copy, which
    // leaves 17 that can be copied. The bound of 16 allows one more frame before copying starts.
    EXPECT_GE(camera->Kept().Copies(), 16);
    EXPECT_EQ(screen.Copies(), 0);

    // Once the corner holds still too, the whole screen is one copy within some frames: one that kept changing is
    // looked at again only every so often.
    for (int frame = 0; frame < 20; ++frame)
        EXPECT_EQ(ColorsAt(points), "RGW") << "still frame " << frame;
    EXPECT_GT(screen.Copies(), 0);
    EXPECT_EQ(Display::Current().DrawCalls(), 1);

    // A change in the world is drawn at once, and the screen over it with it.
    EXPECT_TRUE(screen.HoldsPixels());
    // The change is behind the overlay, so it has to make two copies out of date, the camera's and
    // the screen's. Missing either would still show the red box.
    world->Find("Box")->GetComponent<Renderer>()->Values.SetColor("_Color", Blue.ToColor());
    EXPECT_EQ(ColorsAt(points), "BGW");

    // A screen that keeps changing lets its copy go, while the world behind it, still, keeps its own.
    for (int frame = 0; frame < 6; ++frame) {
        const bool blue = frame % 2 == 0;
        image->SetColor(blue ? Blue.ToColor() : Green.ToColor());
        EXPECT_EQ(ColorsAt(points), blue ? "BBW" : "BGW") << "changing frame " << frame;
    }
    EXPECT_FALSE(screen.HoldsPixels());
    EXPECT_TRUE(camera->Kept().HoldsPixels());
}

// As the cottage's camera behind a picture: while it is off it holds no copy of its view, and once on again it draws
// the view afresh and keeps it again.
TEST_F(DrawingTest, ACameraThatIsOffKeepsNoCopyOfItsView) {
    const auto [world, image] = MakeBoxUnderCorner();
    const auto camera = world->GetComponentInChildren<Camera>();
    const std::vector<Vector2Int> points{{50, 50}, {10, 10}, {90, 90}};
    // Keeps the corner changing so that the whole screen is never still. Otherwise the display
    // would copy its own picture, and the camera's copy, which is what this test is about, would
    // go unused.
    const auto changingCorner = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const bool blue = frame % 2 == 0;
            image->SetColor(blue ? Blue.ToColor() : Green.ToColor());
            EXPECT_EQ(ColorsAt(points), blue ? "RBW" : "RGW") << "frame " << frame;
        }
    };
    changingCorner(6);
    EXPECT_TRUE(camera->Kept().HoldsPixels());
    // Counted while the camera holds its copy. The copy is a texture of its own, so turning the
    // camera off has to lower this number by one after the frames have run.
    const int textures = Texture::LiveCount();

    camera->SetEnabled(false);
    EXPECT_FALSE(camera->Kept().HoldsPixels());
    image->SetColor(Blue.ToColor());
    // No camera clears or paints now, so the points outside the corner show neither the box nor
    // its white background, while the overlay canvas is drawn as before.
    EXPECT_EQ(ColorsAt(points), "?B?");
    RunFrames();
    EXPECT_EQ(Texture::LiveCount(), textures - 1);

    camera->SetEnabled(true);
    // The counter is not reset by turning the camera off, so it is compared with its value here.
    // Six frames leave room to draw, find still, fill and then copy.
    const int copies = camera->Kept().Copies();
    changingCorner(6);
    EXPECT_TRUE(camera->Kept().HoldsPixels());
    EXPECT_GT(camera->Kept().Copies(), copies);
}

// The canvas covers x from 0 to 49 with opaque blue. The card at -2.5 lies on pixels 15 to 34,
// wholly behind it, and the box at 2.5 on 65 to 84, in plain sight.
TEST_F(DrawingTest, WhatALaterViewPaintsOverIsLeftOutSoAViewMovingOnlyThereHoldsStill) {
    const auto world = Instantiate(R"({"children": [
        {"name": "Eye", "position": [0, 0, -10], "Camera": {"BackgroundColor": "#FFFFFF"}},
        {"name": "Box", "position": [2.5, 0, 0], "scale": 2,
         "MeshRenderer": {"Mesh": "Cube", "Material": {"Blend": "Opaque"}, "Values": {"Colors": {"_Color": "#FF0000"}}}},
        {"name": "Card", "position": [-2.5, 0, 1], "SpriteRenderer": {"Size": 2, "Color": "#00FF00"}}]})");
    world->Find("Card")->GetComponent<SpriteRenderer>()->Sprite =
        New<Sprite>(New<Texture>(Pixmap::Filled({1, 1}, White)));
    // Over the left half of the screen.
    Instantiate(R"({"Canvas": {"ReferenceResolution": 0}, "children": [
        {"anchor": "bottom-left", "pivot": [0, 0], "size": [50, 100], "Image": {"Color": "#0000FF"}}]})");
    const KeptView& screen = Display::Current().Kept();
    const auto card = world->Find("Card");
    const std::vector<Vector2Int> points{{25, 50}, {75, 50}, {52, 50}};
    EXPECT_EQ(ColorsAt(points), "BRW");
    const std::vector<Color32> drawn = Display::Current().Capture().Pixels;
    // The third frame in a row without a change, which fills the kept copy. The moves below can
    // therefore be answered by copies from the first one on.
    EXPECT_EQ(Display::Current().Capture().Pixels, drawn);
    const int copies = screen.Copies();
    // With a width of 2 units the card spans 20 to 39, 10 to 29 and 15 to 34 in turn, always left
    // of 50. Each move must be taken as no change at all, one copy per frame.
    for (const float x : {-2.0f, -3.0f, -2.5f}) {
        card->SetPosition({x, 0, 1});
        EXPECT_EQ(Display::Current().Capture().Pixels, drawn) << "with the card at " << x;
    }
    EXPECT_EQ(screen.Copies(), copies + 3) << "the card moves where nothing of it shows";

    // Now the card covers 45 to 64 and shows past the canvas at 52, so the frame has to be drawn
    // and the number of copies stays as it was.
    card->SetPosition({0.5f, 0, 1});
    EXPECT_EQ(ColorsAt(points), "BRG");
    EXPECT_EQ(screen.Copies(), copies + 3);
}

TEST_F(DrawingTest, ALitCubeShowsItsOutsideWithTheTopBrightest) {
    // The camera looks down at 45 degrees from (0, 8, -8) towards the origin. The cube's upper
    // front edge, at (0, 2.5, -2.5), lies on that line and so in the middle of the picture. Row 62
    // is above it, on the top face, and row 38 below it, on the front one.
    Instantiate(R"({"children": [{"position": [0, 8, -8], "rotation": [45, 0, 0], "Camera": {"Orthographic": false}},
                                 {"scale": 5, "MeshRenderer": {"Mesh": "Cube", "Material": "Lit"}}]})");
    const Pixmap picture = Display::Current().Capture();
    EXPECT_GT(picture.At(50, 62).r, picture.At(50, 38).r);
    EXPECT_GT(picture.At(50, 38).r, 220);
}

TEST_F(DrawingTest, WhatACameraDrawsIsWhereItsConversionsSay) {
    // On 100 x 160 the canvas fits its height, 12 units to a pixel, so the corner's 216 units end
    // at pixel 18. The probes at 16 and 20 lie on either side of that.
    Screen::SetSize({100, 160});
    const auto world = Instantiate(R"({"children": [
        {"name": "Eye", "position": [1, 8, -8], "rotation": [40, 10, 0], "Camera": {"BackgroundColor": "#FFFFFF"}},
        {"name": "Box", "position": [3, 0, 2], "scale": 0.6,
         "MeshRenderer": {"Mesh": "Cube", "Values": {"Colors": {"_Color": "#FF0000"}}}},
        {"Canvas": {"Mode": "Camera", "WorldCamera": "Eye", "PlaneDistance": 2}, "children": [
            {"name": "Corner", "anchor": "bottom-left", "size": 216, "Image": {"Color": "#0000FF"}}]}]})");
    const auto camera = world->GetComponentInChildren<Camera>();
    const Vector3 box = world->Find("Box")->Position();
    for (const bool orthographic : {true, false}) {
        camera->Orthographic = orthographic;
        const Vector3 onScreen = camera->WorldToScreenPoint(box);
        EXPECT_EQ(ColorsAt({Vector2(onScreen), {16, 16}, {20, 20}}), "RBW");
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), box), 1e-3f);
        // The box's centre has y = 0, so the ray through its pixel must meet the level plane
        // through the origin exactly there. HitPlane gives an optional, and value() throws if the
        // ray misses.
        EXPECT_LT(glm::distance(camera->ScreenPointToRay(onScreen).HitPlane({}, {0, 1, 0}).value(), box), 1e-3f);
        EXPECT_EQ(NamesUnder({16, 16}) + NamesUnder({20, 20}), "Corner ");
    }
}

TEST_F(DrawingTest, HitTestingFollowsOrderMasksAndGroups) {
    // Top is fully transparent and listed first, but still takes hits, and its sorting order puts
    // it last. Clipped reaches only as far as the mask, 30 to 69. Ghost's group takes no hits,
    // Flat has no area to hit, and Padded's negative padding widens its 5 units by 20 on each
    // side, enough to reach (20, 80).
    Show(R"({"name": "Top", "size": 20, "Image": {"Alpha": 0}, "Canvas": {"OverrideSorting": true, "SortingOrder": 5}},
            {"size": 40, "RectMask": {}, "children": [{"name": "Clipped", "size": 90, "Image": {}}]},
            {"name": "Ghost", "size": 90, "Image": {}, "CanvasGroup": {"BlocksRaycasts": false}},
            {"name": "Flat", "size": 90, "scale": 0, "Image": {}},
            {"name": "Padded", "anchor": "top-left", "size": 5, "Image": {"RaycastPadding": -20}})");
    EXPECT_EQ(NamesUnder({50, 50}), "Paper Clipped Top ");
    EXPECT_EQ(NamesUnder({20, 80}), "Paper Padded ");
}

TEST_F(DrawingTest, TheCanvasFitsTheScreenAndGrowsOnTheLooseAxis) {
    // The size of 7 x 7 has no effect while the canvas is at the root, where the screen decides.
    // It must survive underneath, because it counts again once the canvas has a parent.
    const auto canvas = Instantiate(R"({"Canvas": {}, "size": [7, 7]})");
    Screen::SetSize({540, 1200});
    // The smaller of the two scales wins, against a reference of 1080 x 1920. Here 540 / 1080 =
    // 0.5 is less than 1200 / 1920 = 0.625, so the height grows to 1200 / 0.5 = 2400. On 720 x 960
    // the height decides, also with 0.5, and the width grows to 1440.
    EXPECT_EQ(canvas->Size(), Vector2(1080, 2400));
    Screen::SetSize({720, 960});
    EXPECT_EQ(canvas->Size(), Vector2(1440, 1920));
    EXPECT_EQ(ScreenRectOf(*canvas), (Rect{0, 0, 720, 960}));

    // As a child of another canvas it no longer scales itself: its own size comes back and its
    // scale is 1, since the parent has already scaled for the screen.
    canvas->SetParent(Instantiate(R"({"Canvas": {}})"));
    EXPECT_EQ(canvas->Size(), Vector2(7, 7));
    EXPECT_EQ(canvas->LocalScale(), Vector3(1));
}

TEST_F(DrawingTest, AFullScreenOfWidgetsTakesFewDrawCalls) {
    Template::Load("Drawing/Showcase")->Instantiate();
    for (const int width : {540, 1080}) {
        // Keeps the shape of 9 to 16: 540 x 960 and 1080 x 1920. The number of calls is checked at
        // both sizes because it depends on how many pixels the widgets cover.
        Screen::SetSize({width, width * 16 / 9});
        Display::Current().Capture();
        // Fewer than its 35 graphics, though shapes, text and pictures share a call only over a few pixels.
        EXPECT_LE(Display::Current().DrawCalls(), 28);
        // Pictures are written only when the environment names a folder; without it getenv gives
        // null and the test just counts.
        if (const char* folder = std::getenv("TANSYBROOK_TEST_SHOTS"))
            Display::Current().SaveScreenshot(fmt::format("{}/showcase-{}.png", folder, width));
    }
}

TEST_F(DrawingTest, TheSmallerLevelsOfAPictureAreThoseTheDriverMakes) {
    struct Case {
        Vector2Int Size;
        int MipLevels;
    };
    // Sides that stay even, sides that turn odd on the way down, and an odd side from the start.
    for (const auto& [size, mipLevels] : {Case{{64, 32}, 2}, Case{{36, 20}, 3}, Case{{27, 20}, 2}}) {
        Pixmap pixels = Pixmap::Filled(size, {});
        // The channels step by different amounts and wrap at 256, so neighbouring texels differ
        // strongly, alpha included. On a flat picture a wrong filter would go unnoticed.
        for (size_t i = 0; i < pixels.Pixels.size(); ++i)
            pixels.Pixels[i] = {uint8_t(i * 37), uint8_t(i * 11 + 5), uint8_t(255 - i * 29), uint8_t(i * 53 % 256)};
        GlNames& names = RenderDevice::Get().Names();
        const auto picture =
            New<Texture>(EncodedPng{"picture", pixels.EncodePng()}, TextureOptions{.MipLevels = mipLevels});
        // Uploads the picture and leaves it bound, which is how its GL name can be asked for on
        // the next lines. Nothing may bind another texture in between.
        picture->Bind(names);
        GLint ours = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &ours);

        const GlName reader = names.Create(GlKind::Framebuffer);
        // Reads one level back by attaching it to a framebuffer. The sizes are halved by shifting
        // and held at 1 or more, as GL does. The texture binding is left alone, which the upload
        // below depends on, since it calls this while its own texture is bound.
        const auto level = [&](GLuint texture, int number) {
            const Vector2Int at = glm::max(Vector2Int(size.x >> number, size.y >> number), Vector2Int(1));
            std::vector<Color32> texels(size_t(at.x) * at.y);
            glBindFramebuffer(GL_FRAMEBUFFER, reader.Id());
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, number);
            glReadPixels(0, 0, at.x, at.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return texels;
        };
        const GlName theirs = names.Create(GlKind::Texture);
        glBindTexture(GL_TEXTURE_2D, theirs.Id());
        // Storage needs the base level as well as the smaller ones, hence one more than mipLevels.
        glTexStorage2D(GL_TEXTURE_2D, mipLevels + 1, GL_RGBA8, size.x, size.y);
        // Unpacking state is shared by the whole context, and earlier uploads may have changed it.
        // A row length of 0 means tightly packed rows, and an alignment of 4 adds no padding to
        // texels of 4 bytes.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // The base is copied from the engine's own level 0 as read back, so whatever decoding and
        // uploading do to the colours is the same on both sides, and only the halving is compared.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, level(ours, 0).data());
        glGenerateMipmap(GL_TEXTURE_2D);
        for (int number = 1; number <= mipLevels; ++number)
            EXPECT_TRUE(level(ours, number) == level(theirs.Id(), number))
                << size.x << " x " << size.y << ", level " << number;
    }
}

// The pixels counted are those of the triangles submitted, within the viewport, the scissor and the target, less
// those that face away where they are culled; a clear counts, but for the first of a whole target.
TEST_F(DrawingTest, ACountedFrameShadesTheAreaOfItsTriangles) {
    RenderDevice& device = RenderDevice::Get();
    const auto target = New<RenderTexture>(Vector2Int(100, 100), true);
    const auto cullingBack = New<Material>();
    cullingBack->CullBack = true;
    // From its lower left corner round to the right, in clip space.
    const auto quad = [](Vector2 from, Vector2 to, bool clockwise = true) {
        std::vector<MeshVertex> corners;
        for (const Vector2& corner : {from, Vector2(from.x, to.y), to, Vector2(to.x, from.y)})
            corners.push_back({.Position = Vector3(corner, 0.5f)});
        if (!clockwise)
            std::swap(corners[1], corners[3]);
        return corners;
    };
    const std::vector<uint32_t> indices{0, 1, 2, 2, 3, 0};
    const DrawCall plain{.StandardShader = device.UnlitShader()};
    const DrawCall culled{.StandardShader = device.UnlitShader(), .Surface = cullingBack};
    const Rect left = Rect::Between({0, 0}, {50, 100});
    const Rect corner = Rect::Between({0, 0}, {10, 10});
    // Screens is the expected area in whole targets. Limited to the left half a full quad counts
    // 0.5, and within an area of 10 x 10 a further 0.01. Half of a quarter gives 0.125, and the
    // quad at z = -2, outside the clip volume, adds nothing. Half a screen drawn and then cleared
    // gives 0.5 + 1 = 1.5.
    const struct {
        const char* Case;
        std::function<void()> Draw;
        double Screens;
    } cases[] = {
        {"a full-screen quad", [&] { device.Draw(plain, quad({-1, -1}, {1, 1}), indices); }, 1},
        {"half off the screen", [&] { device.Draw(plain, quad({0, -1}, {2, 1}), indices); }, 0.5},
        {"a quarter's triangle, and behind the eye",
         [&] {
             device.Draw(plain, quad({0, 0}, {1, 1}), std::vector<uint32_t>{0, 1, 2});
             std::vector<MeshVertex> behind = quad({-1, -1}, {1, 1});
             for (MeshVertex& vertex : behind)
                 vertex.Position.z = -2;
             device.Draw(plain, behind, indices);
         },
         0.125},
        {"within the limit and areas",
         [&] {
             device.LimitDrawing(left);
             device.Draw(plain, quad({-1, -1}, {1, 1}), indices);
             device.DrawWithin(plain, quad({-1, -1}, {1, 1}), indices, std::span(&corner, 1));
             // The limit is state of the device and would otherwise cut off the cases that follow.
             device.LimitDrawing(std::nullopt);
         },
         0.51},
        {"its front, its back culled",
         [&] {
             device.Draw(culled, quad({-1, -1}, {1, 1}), indices);
             device.Draw(culled, quad({-1, -1}, {1, 1}, false), indices);
         },
         1},
        {"a clear after a draw",
         [&] {
             device.Draw(plain, quad({-1, -1}, {0, 1}), indices);
             device.Clear(Color::Clear());
         },
         1.5},
    };
    device.CountPixels(true);
    for (const auto& [name, draw, screens] : cases) {
        device.BeginFrame();
        device.SetTarget(target);
        // This clear opens the frame on the whole target and is not counted; a case of one full
        // quad gives exactly 1.
        device.Clear(Color::Clear());
        draw();
        device.EndFrame();
        // The target has 10,000 pixels, so the tolerance of 1e-4 amounts to a single pixel.
        EXPECT_NEAR(device.ShadedPixels() / (100 * 100), screens, 1e-4) << name;
    }
    device.CountPixels(false);
    // Leaves the device without the test's target, which is released when the test ends.
    device.SetTarget(nullptr);
    EXPECT_THAT(device.CountedDraws(), IsEmpty()) << "Turned off, it counts nothing";
}

} // namespace
} // namespace Engine
