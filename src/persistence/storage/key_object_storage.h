#pragma once

#include <string>
#include <unordered_map>

#include "persistence/storage/key_value_storage.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {

/// Described objects kept as JSON in the shared storage. Callers share the live object of a key, but a change to it is
/// stored only by SetObject.
class KeyObjectStorage final : public virtual Object {
public:
    /// None when nothing is stored; throws when what is there is not a T.
    template <class T>
    Ref<T> GetObject(const std::string& key) {
        if (const auto cached = _cache.find(key); cached != _cache.end() && cached->second)
            return &dynamic_cast<T&>(*cached->second);
        const std::optional<std::string> text = _storage->GetString(key);
        if (!text)
            return nullptr;
        const auto object = FromJson<Ref<T>>(Json::Parse(*text));
        _cache[key] = object;
        return object;
    }

    template <class T>
    void SetObject(const std::string& key, const Ref<T>& object) {
        _storage->SetString(key, ToJson(object).Dump());
        _cache[key] = object;
    }

private:
    Inject<IKeyValueStorage> _storage;
    std::unordered_map<std::string, Ref<Object>> _cache;
};

} // namespace TansyBrook
