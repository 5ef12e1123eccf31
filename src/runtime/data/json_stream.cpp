/*
 * Reads and writes JSON text through RapidJSON. In reading, ReadJson runs the parser,
 * HandlerAdapter turns its callbacks into JsonHandler events, and a callback that returns false
 * ends the parse; ReadJson then works out whether that was an error and where. In writing,
 * JsonWriter passes its calls to a compact or an indenting RapidJSON writer, and Take hands over
 * the finished text.
 */
#include "runtime/data/json_stream.h"

#include "runtime/data/json.h"
#include "runtime/text/text.h"
#include "runtime/values/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>

namespace Engine {
namespace {

// The parser recurses once per open object or array, so this bounds its use of the stack. 256
// levels pass and the 257th is refused.
constexpr int MaxDepth = 256;

template <std::floating_point T>
std::string RealText(T value) {
    std::string text = ShortestText(value);
    // Keeps a whole real apart from an integer when it is read back: "2" becomes "2.0", which
    // RawNumber reports as a real. A text that already has a point or an exponent stays as it is,
    // and so do infinities and NaN.
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

/// Passes the parser's events on to a JsonHandler and bounds the nesting, and with it the parser's recursion.
class HandlerAdapter : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, HandlerAdapter> {
public:
    explicit HandlerAdapter(JsonHandler& handler) : _handler(handler) {}

    bool Null() { return Send(&JsonHandler::OnNull); }
    bool Bool(bool value) { return Send(&JsonHandler::OnBool, value); }
    bool String(const char* text, size_t size, bool) {
        return Send(&JsonHandler::OnText, std::string_view(text, size));
    }
    bool Key(const char* text, size_t size, bool) { return Send(&JsonHandler::OnKey, std::string_view(text, size)); }
    bool StartObject() { return Enter(&JsonHandler::OnBeginObject); }
    bool EndObject(size_t) { return Leave(&JsonHandler::OnEndObject); }
    bool StartArray() { return Enter(&JsonHandler::OnBeginArray); }
    bool EndArray(size_t) { return Leave(&JsonHandler::OnEndArray); }

    // Numbers arrive as text because of kParseNumbersAsStringsFlag, so the choice of type is made
    // here. "12" is an integer; "12.5" leaves ".5" unread and is tried again as a real;
    // 9223372036854775808 overflows int64_t and becomes a real; "1e999" fits neither and fails.
    bool RawNumber(const char* text, size_t size, bool) {
        const char* end = text + size;
        int64_t integer = 0;
        if (auto result = std::from_chars(text, end, integer); result.ec == std::errc() && result.ptr == end)
            return Send(&JsonHandler::OnInteger, integer);
        double real = 0;
        if (auto result = std::from_chars(text, end, real); result.ec == std::errc() && result.ptr == end)
            return Send(&JsonHandler::OnReal, real);
        Failure = "the number is out of range";
        return false;
    }

    // Set when the parse ended through a problem found here or in the handler, and empty when the
    // handler merely asked to stop.
    std::optional<std::string> Failure;

private:
    template <class... Args>
    bool Send(void (JsonHandler::*event)(Args...), Args... args) {
        // A JsonError from the handler is held back as text, so that ReadJson can throw it again
        // with line and column. Exceptions of other types pass straight through the parser.
        try {
            (_handler.*event)(args...);
        } catch (const JsonError& error) {
            Failure = error.what();
            return false;
        }
        return !_handler.IsStopped();
    }

    bool Enter(void (JsonHandler::*event)()) {
        // Counted before the event is sent, so the handler never hears of a container that is too
        // deep.
        if (++_depth <= MaxDepth)
            return Send(event);
        Failure = fmt::format("nested more than {} deep", MaxDepth);
        return false;
    }

    bool Leave(void (JsonHandler::*event)()) {
        --_depth;
        return Send(event);
    }

    JsonHandler& _handler;
    int _depth = 0;
};

[[noreturn]] void ThrowAt(std::string_view text, size_t offset, std::string_view problem) {
    const std::string_view before = text.substr(0, offset);
    const size_t lineStart = before.rfind('\n') + 1;
    throw JsonError(fmt::format("line {}, column {}: {}", std::ranges::count(before, '\n') + 1,
                                before.size() - lineStart + 1, problem));
}

} // namespace

// Both writers share Buffer, but IsCompact settles which one is ever used. Buffer is declared
// before them because they are built on it.
struct JsonWriter::State {
    explicit State(bool compact) : IsCompact(compact) { Indented.SetIndent(' ', 2); }

    // The two writers are passed as their own types, so `action` must be generic. RapidJSON's
    // methods are not virtual, and calling PrettyWriter through its base would lose the
    // indentation.
    template <class Action>
    void Write(Action action) {
        if (IsCompact)
            action(Compact);
        else
            action(Indented);
    }

    // RawValue copies the digits unchanged but still places the comma or colon before them.
    void WriteNumber(std::string_view text) {
        Write([&](auto& writer) { writer.RawValue(text.data(), text.size(), rapidjson::kNumberType); });
    }

    bool IsCompact;
    rapidjson::StringBuffer Buffer;
    rapidjson::Writer<rapidjson::StringBuffer> Compact{Buffer};
    rapidjson::PrettyWriter<rapidjson::StringBuffer> Indented{Buffer};
};

JsonWriter::JsonWriter(bool compact) : _state(std::make_unique<State>(compact)) {}

JsonWriter::~JsonWriter() = default;

JsonWriter& JsonWriter::BeginObject() {
    _state->Write([](auto& writer) { writer.StartObject(); });
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    _state->Write([](auto& writer) { writer.EndObject(); });
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    _state->Write([](auto& writer) { writer.StartArray(); });
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    _state->Write([](auto& writer) { writer.EndArray(); });
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    // RapidJSON's writer tells names from values by their position in the object, so a name can be
    // written as any other string.
    return Value(name);
}

JsonWriter& JsonWriter::Null() {
    _state->Write([](auto& writer) { writer.Null(); });
    return *this;
}

JsonWriter& JsonWriter::Value(bool value) {
    _state->Write([&](auto& writer) { writer.Bool(value); });
    return *this;
}

JsonWriter& JsonWriter::Value(int64_t value) {
    _state->Write([&](auto& writer) { writer.Int64(value); });
    return *this;
}

JsonWriter& JsonWriter::Value(float value) {
    _state->WriteNumber(RealText(value));
    return *this;
}

JsonWriter& JsonWriter::Value(double value) {
    _state->WriteNumber(RealText(value));
    return *this;
}

JsonWriter& JsonWriter::Value(std::string_view value) {
    // An empty string_view may hold a null pointer, which RapidJSON's String does not accept.
    const char* text = value.empty() ? "" : value.data();
    _state->Write([&](auto& writer) { writer.String(text, static_cast<rapidjson::SizeType>(value.size())); });
    return *this;
}

// Calls itself for nested values, so the depth of the tree is the depth of the recursion. Items
// and members are written in their stored order.
JsonWriter& JsonWriter::Value(const Json& value) {
    switch (value.GetKind()) {
    case Json::Kind::Null: return Null();
    case Json::Kind::Bool: return Value(value.AsBool());
    case Json::Kind::Integer: return Value(value.AsInt64());
    case Json::Kind::Real: return Value(value.AsDouble());
    case Json::Kind::Text: return Value(value.AsText());
    case Json::Kind::Array:
        BeginArray();
        for (const Json& item : value.AsArray())
            Value(item);
        return EndArray();
    case Json::Kind::Object:
        BeginObject();
        for (const auto& [name, member] : value.AsObject())
            Member(name, member);
        return EndObject();
    }
    return *this;
}

std::string JsonWriter::Take() {
    _state->Write([](auto& writer) {
        // Complete means that one root value was written and everything opened is closed, so a
        // writer that has written nothing throws too.
        if (!writer.IsComplete())
            throw JsonError("the text being written is not finished");
    });
    std::string text(_state->Buffer.GetString(), _state->Buffer.GetSize());
    // A finished writer still counts its root value. Fresh state with the same layout lets this
    // JsonWriter start another text.
    _state = std::make_unique<State>(_state->IsCompact);
    return text;
}

void ReadJson(std::string_view text, JsonHandler& handler) {
    constexpr unsigned Flags = rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag |
                               rapidjson::kParseNanAndInfFlag | rapidjson::kParseNumbersAsStringsFlag;
    // Dropped before parsing, so the reported columns do not count the mark.
    text = WithoutByteOrderMark(text);

    rapidjson::MemoryStream stream(text.data(), text.size());
    HandlerAdapter adapter(handler);
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<Flags>(stream, adapter);
    // This check comes first because the parser reports a callback's false only as a termination,
    // while Failure holds the real reason.
    if (adapter.Failure)
        ThrowAt(text, result.Offset(), *adapter.Failure);
    // A stop that the handler asked for also leaves an error in `result`, so this must come before
    // the test for one. What follows in the text is then not checked.
    if (handler.IsStopped())
        return;
    if (result.IsError())
        ThrowAt(text, result.Offset(), rapidjson::GetParseError_En(result.Code()));
    // The parser takes a zero byte for the end of the text.
    if (stream.Tell() != text.size())
        ThrowAt(text, stream.Tell(), "unexpected zero byte");
}

} // namespace Engine
