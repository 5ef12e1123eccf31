/*
 * Opens the pictures that the lessons use, groups their cells by colour number, and checks that
 * the sizes, cell ids and distances the lessons count on still hold. Cell ids run row by row, so
 * id % width is the column and id / width the row.
 */
#include <map>
#include <set>

#include "defs/records/booster_def.h"
#include "model/boosters/boosters_data.h"
#include "support/painting_test.h"

namespace TansyBrook {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// The lessons point at cells and colours by number, so their pictures must keep them where the lessons expect.
class LessonPicturesTest : public PaintingTest {
protected:
    /// Each colour's number, with the ids of its cells, as the painting screen numbers them.
    std::map<int, std::vector<int>> CellsByColor(const std::string& id) {
        Open(id);
        std::map<int, std::vector<int>> cells;
        const Vector2Int size = View()->OriginalTexture()->Size();
        // Ids are visited in rising order, so the lists come out sorted, which the exact
        // comparison with the key line needs.
        for (int cell = 0; cell < size.x * size.y; ++cell)
            if (const Ref<Pixel> pixel = View()->GetFragment(cell))
                cells[pixel->ColorId].push_back(cell);
        return cells;
    }
};

TEST_F(LessonPicturesTest, TheFirstPicturesKeyLineIsAColourOfItsOwn) {
    const std::map<int, std::vector<int>> colors = CellsByColor("tutorial_coloring");
    EXPECT_EQ(View()->OriginalTexture()->Size(), Vector2Int(32, 32));
    const int line = View()->GetFragment(495)->ColorId;
    // 495 is 15 * 32 + 15, so the line is column 15 from row 15 to row 19.
    EXPECT_EQ(colors.at(line), (std::vector{495, 527, 559, 591, 623}));
    EXPECT_LE(View()->TotalNumFragments(), 400) << "a new player's first picture is quick to finish";
}

TEST_F(LessonPicturesTest, TheSearchedColourIsAFewCellsApart) {
    const std::vector<int> searched = CellsByColor("tutorial_search").at(7);
    EXPECT_THAT(searched.size(), AllOf(Ge(5u), Le(12u)));
    const int width = View()->OriginalTexture()->Size().x;
    // Two cells must lie at least 3 apart in columns or in rows: offsets of 2 and 2 fail, 3 and 0
    // pass.
    for (const int cell : searched)
        for (const int other : searched)
            if (other > cell)
                EXPECT_GT(std::max(std::abs(cell % width - other % width), std::abs(cell / width - other / width)), 2)
                    << cell << " and " << other << " are close enough to be found together";
}

TEST_F(LessonPicturesTest, TheBrushPictureHasAnAreaOfOneColourLargerThanABrushPaints) {
    const std::map<int, std::vector<int>> colors = CellsByColor("tutorial_brush");
    const int width = View()->OriginalTexture()->Size().x;
    size_t largest = 0;
    for (const auto& [color, cells] : colors) {
        // The largest patch of touching cells of the colour.
        std::set<int> left(cells.begin(), cells.end());
        while (!left.empty()) {
            std::vector<int> patch{*left.begin()};
            left.erase(left.begin());
            // The patch grows while it is walked, so the loop goes by index; push_back may move
            // the storage.
            for (size_t next = 0; next < patch.size(); ++next)
                for (const int step : {-1, 1, -width, width}) {
                    const int cell = patch[next] + step;
                    // A sideways step must not wrap: with a width of 32, 31 + 1 is 32, the first
                    // cell of the next row. Stepping left from 0 gives -1, which gets past this
                    // check but is not in the set.
                    if (std::abs(step) == 1 && cell / width != patch[next] / width)
                        continue;
                    if (left.erase(cell))
                        patch.push_back(cell);
                }
            largest = std::max(largest, patch.size());
        }
    }
    const auto brush = Resolve<BoostersData>()->GetBooster(BoosterType::Brush)->Def().As<BrushBoosterDef>();
    EXPECT_GE(static_cast<int>(largest), brush->SegmentCount) << "the brush is spent before the area is painted";
}

} // namespace
} // namespace TansyBrook
