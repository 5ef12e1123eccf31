#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Json;

/// Writes JSON text without building a value first, for files too big to go through `Json`.
///
///     JsonWriter writer;
///     writer.BeginObject().Member("Id", id).Key("Cells").BeginArray();
///     for (int cell : cells)
///         writer.Value(cell);
///     std::string text = writer.EndArray().EndObject().Take();
class JsonWriter {
public:
    /// Text that is not compact has a member or item a line, indented by two spaces.
    explicit JsonWriter(bool compact = true);
    ~JsonWriter();

    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view name);

    JsonWriter& Null();
    JsonWriter& Value(bool value);
    JsonWriter& Value(int64_t value);
    template <std::integral T>
    JsonWriter& Value(T value) {
        return Value(static_cast<int64_t>(value));
    }
    /// Reals are written in the shortest form that reads back the same, and never look like integers: 1.0, 0.1.
    JsonWriter& Value(float value);
    JsonWriter& Value(double value);
    JsonWriter& Value(std::string_view value);
    JsonWriter& Value(const std::string& value) { return Value(std::string_view(value)); }
    JsonWriter& Value(const char* value) { return Value(std::string_view(value)); }
    JsonWriter& Value(const Json& value);

    template <class T>
    JsonWriter& Member(std::string_view name, const T& value) {
        return Key(name).Value(value);
    }

    /// The finished text; the writer starts afresh. Throws when an object or array is still open.
    std::string Take();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Receives the parts of a JSON text in order; what is not overridden is skipped. Views last only for the call.
class JsonHandler {
public:
    virtual ~JsonHandler() = default;

    virtual void OnNull() {}
    virtual void OnBool(bool) {}
    virtual void OnInteger(int64_t) {}
    /// A number with a fraction or an exponent, or one too large for 64 bits.
    virtual void OnReal(double) {}
    virtual void OnText(std::string_view) {}
    virtual void OnKey(std::string_view) {}
    virtual void OnBeginObject() {}
    virtual void OnEndObject() {}
    virtual void OnBeginArray() {}
    virtual void OnEndArray() {}

    /// Ends the reading after this call, without an error and without looking at the rest of the text.
    void Stop() { _isStopped = true; }
    bool IsStopped() const { return _isStopped; }

private:
    bool _isStopped = false;
};

/// Feeds `text` to `handler`. Accepts what `Json::Parse` accepts and throws the same errors; a JsonError thrown by the
/// handler gains the line and column.
void ReadJson(std::string_view text, JsonHandler& handler);

} // namespace Engine
