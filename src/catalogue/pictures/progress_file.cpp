/*
 * Turns a picture's progress into JSON text and back as a stream, without a document tree in
 * between. The Members overloads pair each name in the text with its field; Write walks them to
 * put out a save, and Reader walks them to find the field that a key names. While reading, a stack
 * of open objects and arrays and one next slot decide where a value lands, and damage inside a
 * cell of Pixels stays with that cell.
 */
#include "catalogue/pictures/progress_file.h"

#include <cmath>
#include <concepts>
#include <variant>

#include <fmt/format.h>

#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/data/json_stream.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

// Lets one Members overload take a record both as const, from the writer, and as mutable, from the
// reader.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The layout of the file, for the writer and the reader alike.

void Members(Is<LevelOnDiskSave> auto& save, auto member) {
    member("ProgressState", save.ProgressState);
    member("NewStatusEndTime", save.NewStatusEndTime);
    member("Pixels", save.Pixels);
    member("MispaintData", save.MispaintData);
    member("Progress", save.Progress);
    member("BombsSpent", save.BombsSpent);
    member("BrushesSpent", save.BrushesSpent);
    member("BucketsSpent", save.BucketsSpent);
    member("MagnifiersSpent", save.MagnifiersSpent);
    member("CatsSpent", save.CatsSpent);
    member("DogsSpent", save.DogsSpent);
    // The name in the text differs from the field's here and for GoldCollected. Changing a name in
    // the text makes the reader skip the values of existing files as unknown members.
    member("DrawingTime", save.PaintTime);
    member("GoldCollected", save.GoldDropCollected);
    member("ReceiveContext", save.ReceiveContext);
    member("Tools", save.Tools);
    member("HeatProgress", save.HeatProgress);
    member("StarProgressScores", save.StarProgressScores);
    member("ErrorsCount", save.ErrorsCount);
    member("PicturePaintingTime", save.PicturePaintingTime);
}

// A member's place here is its bit in Open::Given: Id is bit 0 and IsPainted bit 4, so a whole
// cell has 31. Each member is required, so with a new one added here, cells written without it
// would read as unread.
void Members(Is<PixelSave> auto& cell, auto member) {
    member("Id", cell.Id);
    member("StepIdx", cell.StepIdx);
    member("Position", cell.Position);
    member("ColorId", cell.ColorId);
    member("IsPainted", cell.IsPainted);
}

void Members(Is<PixelMispaintData> auto& mispaint, auto member) {
    member("Position", mispaint.Position);
    member("Color", mispaint.Color);
}

void Members(Is<Vector2Int> auto& position, auto member) {
    member("x", position.x);
    member("y", position.y);
}

void Members(Is<Color> auto& color, auto member) {
    member("r", color.r);
    member("g", color.g);
    member("b", color.b);
    member("a", color.a);
}

void Members(Is<ToolsDataSave> auto& tools, auto member) {
    member("Cat", tools.Cat);
    member("Dog", tools.Dog);
    member("Brush", tools.Brush);
}

void Members(Is<PetToolData> auto& pet, auto member) {
    member("PaintedSegmentsCount", pet.PaintedSegmentsCount);
    member("LastPixelId", pet.LastPixelId);
}

void Members(Is<BrushToolData> auto& brush, auto member) {
    member("PixelsLeft", brush.PixelsLeft);
}

template <class T>
concept Record = requires(T& value) { Members(value, [](std::string_view, auto&) {}); };
// A std::string has no emplace_back, so it does not count as a list and is written as a plain
// value.
template <class T>
concept List = requires(T& value) { value.emplace_back(); };

template <class T>
void Write(JsonWriter& writer, const T& value) {
    if constexpr (Record<T>) {
        writer.BeginObject();
        Members(value, [&](std::string_view name, const auto& member) { Write(writer.Key(name), member); });
        writer.EndObject();
    } else if constexpr (List<T>) {
        writer.BeginArray();
        for (const auto& item : value)
            Write(writer, item);
        writer.EndArray();
    } else if constexpr (std::is_enum_v<T>) {
        // Files hold the number, so reordering the enumerators changes what existing files mean.
        writer.Value(static_cast<int>(value));
    } else {
        writer.Value(value);
    }
}

/// Fills a save from the text. A cell that does not read whole, with a member missing, null or of the wrong kind,
/// reads as one that fits no picture, so that it alone is lost.
class Reader final : public JsonHandler {
public:
    explicit Reader(LevelOnDiskSave& save) : _next(&save) {}

private:
    // A default Slot is a null pointer to this. Store accepts any value for a null slot and drops
    // it, which is how an unknown member is passed over with all it contains.
    struct Skipped {};
    /// Where a value of the text goes.
    using Slot = std::variant<Skipped*, bool*, int*, float*, std::string*, ProgressStateType*, LevelOnDiskSave*,
                              PixelSave*, PixelMispaintData*, Vector2Int*, Color*, ToolsDataSave*, PetToolData*,
                              BrushToolData*, std::vector<PixelSave>*, std::vector<PixelMispaintData>*>;
    /// An object or array being read, and which of its members the text has given, a bit each in their order.
    struct Open {
        Slot Target;
        // IsWhole shifts 1u by the member count, so a record can have at most 31 members.
        uint32_t Given = 0;
    };

    void OnKey(std::string_view key) override {
        _next = Slot();
        Open& open = _open.back();
        std::visit(
            [&]<class T>(T* target) {
                if constexpr (Record<T>) {
                    int index = 0;
                    Members(*target, [&](std::string_view name, auto& member) {
                        if (name == key) {
                            _next = &member;
                            open.Given |= 1u << index;
                        }
                        ++index;
                    });
                }
            },
            open.Target);
    }

    void OnNull() override {
        // A null leaves its field as it was, but as the whole text, with nothing open yet, it is
        // an error.
        const Slot slot = Store("null", [&](auto&) { return !_open.empty(); });
        // A null slot means an unknown member, whose null does the cell no harm.
        if (IsInCell() && std::visit([](auto* target) { return target != nullptr; }, slot))
            _isCellWhole = false;
        EndScalar();
    }
    void OnBool(bool value) override { Assign("a boolean", value); }
    void OnText(std::string_view value) override { Assign("a text", std::string(value)); }
    // A double holds each 32-bit integer exactly, so ids and counts lose nothing on this way.
    void OnInteger(int64_t value) override { OnReal(static_cast<double>(value)); }
    void OnReal(double value) override {
        Store("a number", [&]<class T>(T& target) {
            if constexpr (Is<T, int>) {
                target = SaturatingCast<int>(value);
            } else if constexpr (Is<T, float>) {
                // Clamped while still a double, because casting a number beyond the range of float
                // is undefined: 1e60 becomes the largest float.
                target = std::isnan(value) ? 0 : static_cast<float>(std::clamp<double>(value, -FloatMax, FloatMax));
            } else if constexpr (Is<T, ProgressStateType>) {
                // Failed is the upper bound, so a state added after it would be refused until this
                // changes. A fraction is cut off by the cast below.
                if (std::isnan(value) || value < 0 || value > static_cast<int>(ProgressStateType::Failed))
                    throw JsonError(fmt::format("{} is not a progress state", value));
                target = static_cast<ProgressStateType>(static_cast<int>(value));
            } else {
                return false;
            }
            return true;
        });
        EndScalar();
    }

    void OnBeginObject() override {
        // Store runs before the push, while the back of the stack is still the parent that the new
        // object belongs to.
        _open.push_back({Store("an object", []<class T>(T&) { return Record<T>; })});
    }
    void OnBeginArray() override {
        _open.push_back({Store("an array", []<class T>(T&) { return List<T>; })});
    }
    void OnEndObject() override { Close(); }
    void OnEndArray() override { Close(); }
    void Close() {
        const Open closed = _open.back();
        _open.pop_back();
        _next = Slot();
        // The cell's own object is popped by now, but its depth still counts as inside, so members
        // missing from the cell itself are noticed as well as those of its Position.
        if (!IsInCell())
            return;
        if (!IsWhole(closed))
            _isCellWhole = false;
        if (_open.size() == _cellDepth)
            EndCell(_isCellWhole);
    }

    template <class Value>
    void Assign(std::string_view kind, Value value) {
        Store(kind, [&]<class T>(T& target) {
            if constexpr (Is<T, Value>)
                target = std::move(value);
            return Is<T, Value>;
        });
        EndScalar();
    }

    /// Offers the next slot to `accept`, which tells whether the value at hand suits it. One that does not is an
    /// error, or inside a cell the cell's damage, and is skipped.
    template <class Accept>
    Slot Store(std::string_view kind, Accept accept) {
        const auto newItem = [&]<class T>(T* open) {
            if constexpr (List<T>) {
                auto& item = open->emplace_back();
                // The pointer stays good until the list grows again, and by then this item has
                // been read to its end.
                _next = &item;
                if constexpr (Is<T, std::vector<PixelSave>>)
                    BeginCell(item);
            }
        };
        if (!_open.empty())
            std::visit(newItem, _open.back().Target);
        if (!std::visit([&](auto* target) { return !target || accept(*target); }, _next)) {
            if (!IsInCell())
                throw JsonError(fmt::format("did not expect {}", kind));
            _isCellWhole = false;
            _next = Slot();
        }
        return _next;
    }

    static bool IsWhole(const Open& open) {
        // The full mask has one bit for each member. Position has two, so (1u << 2) - 1 = 3 is
        // whole, and x alone gives 1 and is not.
        return std::visit(
            [&]<class T>(T* target) {
                if constexpr (Record<T>) {
                    int count = 0;
                    Members(*target, [&](std::string_view, auto&) { ++count; });
                    return open.Given == (1u << count) - 1;
                }
                return true;
            },
            open.Target);
    }

    void BeginCell(PixelSave& cell) {
        _cell = &cell;
        // Taken before the cell's object is pushed. With the save and its Pixels array open the
        // depth is 2; the stack holds 3 while the cell's members are read and is back at 2 when
        // the cell ends.
        _cellDepth = _open.size();
        _isCellWhole = true;
    }
    /// A cell that is a single value, not an object, ends with it.
    void EndScalar() {
        if (_cell && _open.size() == _cellDepth)
            EndCell(false);
    }
    void EndCell(bool isWhole) {
        // Replaces the whole cell, so that no position or colour of a half-read one remains. The
        // id differs from the -1 of a placeholder, so IsPlaceholder is false for it.
        if (!isWhole)
            *_cell = {.Id = PixelSave::UnreadId};
        _cell = nullptr;
    }
    /// Whether the value at hand is a cell or a part of one.
    bool IsInCell() const { return _cell && _open.size() >= _cellDepth; }

    static constexpr double FloatMax = std::numeric_limits<float>::max();

    std::vector<Open> _open;
    Slot _next;
    PixelSave* _cell = nullptr;
    /// The cell's place in `_open` while it is an open object.
    size_t _cellDepth = 0;
    bool _isCellWhole = false;
};

} // namespace

LevelOnDiskSave LevelOnDiskSave::Parse(std::string_view text) {
    LevelOnDiskSave save;
    Reader reader(save);
    ReadJson(text, reader);
    return save;
}

std::string LevelOnDiskSave::Dump() const {
    JsonWriter writer;
    Write(writer, *this);
    return writer.Take();
}

std::filesystem::path ProgressFilePathOf(const std::string& pictureId) {
    const std::string name = fmt::format("image_{}.txt", pictureId);
    // The search for a slash also refuses an id such as a/b, which would name a file in a
    // subfolder.
    if (!IsSafeRelativePath(name) || name.find('/') != std::string::npos)
        throw std::invalid_argument(fmt::format("The picture id '{}' cannot be part of a file name", pictureId));
    return Game::Current().DataFolder() / name;
}

} // namespace TansyBrook
