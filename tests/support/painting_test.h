#pragma once

#include <string>
#include <vector>

#include "catalogue/formats/cell_image.h"
#include "catalogue/pictures/level_data.h"
#include "painting/gameplay/core_gameplay_controller.h"
#include "painting/gameplay/finish_game_command.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/image_placement.h"
#include "support/windows_test.h"

namespace TansyBrook {

/// A test of a new player who paints on the real painting screen, with no lobby around it.
class PaintingTest : public WindowsTest {
protected:
    PaintingTest() { StartPainting(); }
    /// As after a crash: only the progress files are left, and added pictures must be added again.
    void Restart();

    /// Puts a picture into the catalogue, whose reward is that much hidden gold.
    static void AddPicture(const std::string& id, const CellImage& image, int gold = 0);
    /// A red square, but for these cells, which are blue.
    static void AddPlainPicture(const std::string& id, int side, const std::vector<Vector2Int>& otherCells = {});
    /// Opens a shipped or an added picture with its saved progress, shows the screen and leaves the camera zoomed out.
    Ref<LevelData> Open(const std::string& id);
    void Close();
    /// Brings the camera close enough to paint around the cell.
    void LookAt(Vector2Int cell, float distance = 9);

    static Ref<CoreGameplayController> Gameplay() { return Resolve<CoreGameplayController>(); }
    static Ref<PixelImageView> View() { return Gameplay()->PixelImageView(); }
    static Ref<IImagePlacement> Placement();
    /// The commands that a lobby would have received.
    static const std::vector<Ref<FinishGameCommand>>& Finishes();

    static Vector2 OnScreen(Vector2Int cell);
    void TapCell(Vector2Int cell);
    /// Holds the first cell, and then drags to the second.
    void PaintStroke(Vector2Int from, Vector2Int to, int frames = 10);

private:
    void StartPainting();
};

} // namespace TansyBrook
