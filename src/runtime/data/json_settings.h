#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/data/json.h"
#include "runtime/types/serializer.h"

namespace Engine {

/// One object of settings, read member by member, so that each error names the member it is about, as in
/// "HttpServer.Workers: expected an integer, found a text". A member that is absent or null keeps its default.
class JsonSettings {
public:
    /// The whole configuration, which must be an object.
    explicit JsonSettings(const Json& config);
    /// Its object `name`, which may be absent or null for none, but nothing else.
    JsonSettings(const Json& config, std::string_view name);

    /// Whether the object was there.
    bool IsGiven() const { return _object != nullptr; }
    /// The member as its path reads, "Leaderboard.RoomSize".
    std::string Name(std::string_view member) const;
    [[noreturn]] void Refuse(std::string_view member, std::string_view message) const;

    /// Hands the member, when it is given, to `read`, and names it in any JsonError that `read` throws. The path
    /// that a SerializationError gives continues the name: "Store.Development.SubscriptionDuration: ...".
    template <class Reader>
    bool Read(std::string_view member, Reader&& read) {
        const Json* value = Find(member);
        if (!value)
            return false;
        try {
            std::forward<Reader>(read)(*value);
        } catch (const SerializationError& error) {
            RefuseWithin(member, error.Path(), error.Reason());
        } catch (const JsonError& error) {
            Refuse(member, error.what());
        }
        return true;
    }

    /// A value of a described type, a text or a flag as much as a record, read as FromJson reads it.
    template <class T>
    void Described(std::string_view member, T& value) {
        Read(member, [&](const Json& json) { value = FromJson<T>(json); });
    }

    /// A whole number from `least` to `most`, which T holds.
    template <std::integral T>
    void WholeNumber(std::string_view member, T& value, int64_t least, int64_t most) {
        if (const std::optional<int64_t> number = WholeNumber(member, least, most))
            value = static_cast<T>(*number);
    }
    std::optional<int64_t> WholeNumber(std::string_view member, int64_t least, int64_t most);

    /// A number above `above`, and at most `most`.
    void Number(std::string_view member, double& value, double above, double most);
    /// A text that is not empty.
    void Text(std::string_view member, std::string& value);

    /// Refuses any member that none of the reads above asked for, which would otherwise be a misspelt name that
    /// silently changes nothing.
    void RefuseOthers() const;

private:
    const Json* Find(std::string_view member);
    [[noreturn]] void RefuseWithin(std::string_view member, const std::string& path, std::string_view message) const;

    const Json* _object = nullptr;
    std::string _path;
    std::vector<std::string> _asked;
};

} // namespace Engine
