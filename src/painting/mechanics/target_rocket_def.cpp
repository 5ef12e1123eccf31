/*
 * Describes the rocket settings and turns each stage's mask text into a grid of cells. Initialize
 * of the config has every stage parse its mask, which must happen before At is used, since the
 * grid is empty until then. Malformed text throws during that step, not when a rocket lands.
 */
#include "painting/mechanics/target_rocket_def.h"

#include "painting/mechanics/mechanic_controllers.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

namespace {

/// The characters of each row that is not empty.
std::vector<std::vector<std::string_view>> RowsOf(std::string_view text) {
    // Starts with one open row for the first character. Each separator opens another, so doubled
    // or trailing separators leave empty rows, which are erased at the end.
    std::vector<std::vector<std::string_view>> rows(1);
    while (!text.empty()) {
        size_t length = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so a symbol of several bytes
        // still makes one cell.
        while (length < text.size() && (text[length] & 0xC0) == 0x80)
            ++length;
        if (text[0] == ' ' || text[0] == '\n')
            rows.emplace_back();
        else
            rows.back().push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    std::erase_if(rows, [](const auto& row) { return row.empty(); });
    return rows;
}

} // namespace

DESCRIBE(TargetRocketCoreMechanicDef, CoreMechanicDef) {
    FIELD(RocketsHintRestriction);
}

DESCRIBE(TargetRocketMask) {
    FIELD(TrueSymbol);
    FIELD(PaintMaskStr);
}

DESCRIBE(TargetRocketConfigDataDef, CoreMechanicConfigDef) {
    FIELD(AssetPath);
    FIELD(IconPath);
    FIELD(Price);
    FIELD(LaunchCount);
    FIELD(LaunchDelay);
    FIELD(EffectScale);
    FIELD(CanShake);
    FIELD(CanPlayEffect);
    FIELD(SimpleName);
    FIELD(PaintMask);
}

DESCRIBE_ENUM(LaunchRocketMode, InputEnded, InputEnded_Or_MaxPixelsReached);

DESCRIBE(PriceUnit) {
    FIELD(Distance);
    FIELD(Price);
}

DESCRIBE(TargetResolveParams) {
    FIELD(ViewBoundsPrices);
    FIELD(LaunchPrices);
    FIELD(BestTargetPriceDeviation);
    FIELD(ViewBoundsFactor);
}

DESCRIBE(TargetRocketConfigDef, CoreMechanicConfigDef) {
    FIELD(MaxInputTapDelay);
    FIELD(Datas);
    FIELD_AS("launchRocketMode", LaunchRocketMode);
    FIELD(TargetResolveParams);
    FIELD(UseSwitchIndicatorParticles);
}

Ref<ICoreMechanic> TargetRocketCoreMechanicDef::ResolveController(Container& container) const {
    return container.Resolve<ITargetRocketBoostersController>();
}

void TargetRocketMask::Init() {
    // A mask already parsed is kept, so changing PaintMaskStr or TrueSymbol afterwards has no
    // effect.
    if (!_cells.empty())
        return;
    const auto rows = RowsOf(PaintMaskStr);
    if (rows.empty())
        throw std::invalid_argument("A rocket's paint mask has no rows");

    const size_t width = rows.front().size();
    // Filled locally and stored only at the end, so a throw leaves the mask unparsed and not half
    // filled.
    std::vector<bool> cells;
    for (const auto& row : rows) {
        if (row.size() > width)
            throw std::invalid_argument("The paint mask '" + PaintMaskStr + "' has a row longer than its first");
        // A short row is filled up with cells that are not painted: "010 11 010" gives a 3 by 3
        // grid whose middle row is 1, 1, 0.
        for (size_t x = 0; x < width; ++x)
            cells.push_back(x < row.size() && row[x] == TrueSymbol);
    }
    _size = Vector2Int(width, rows.size());
    _cells = std::move(cells);
}

bool TargetRocketMask::At(int x, int y) const {
    // The rows lie one after another: in a grid 3 wide, x 1 and y 2 is index 7.
    return _cells[CheckedIndex(x, _size.x) + CheckedIndex(y, _size.y) * _size.x];
}

void TargetRocketConfigDef::Initialize() {
    for (const Ref<TargetRocketConfigDataDef>& stage : Datas)
        stage->PaintMask.Init();
}

} // namespace TansyBrook
