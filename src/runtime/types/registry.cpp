#include "runtime/types/registry.h"

#include <algorithm>
#include <charconv>
#include <deque>

#include <fmt/format.h>

#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

// Both lists are filled before main() and only read afterwards.
std::vector<TypeInfo (*)()>& TypeDescriptions() {
    static std::vector<TypeInfo (*)()> descriptions;
    return descriptions;
}

std::deque<EnumInfo>& EnumDescriptions() {
    static std::deque<EnumInfo> descriptions;
    return descriptions;
}

template <class Map, class Key>
typename Map::mapped_type FindIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

template <class Info>
void AddName(std::unordered_map<std::string_view, const Info*>& names, std::string_view name, const Info& info) {
    if (!names.emplace(name, &info).second)
        throw TypeError(fmt::format("Two types are described as {}", name));
}

template <class Info>
const Info& Described(const Info* info, const std::function<std::string()>& name) {
    if (!info)
        throw TypeError(name() + " is not described");
    return *info;
}

void WalkPath(Place place, std::string_view whole, std::string_view rest, bool changes,
              const std::function<void(Place)>& visit) {
    if (rest.empty()) {
        visit(place);
        return;
    }
    const size_t dot = rest.find('.');
    const std::string_view head = rest.substr(0, dot);
    const std::string_view tail = dot == std::string_view::npos ? "" : rest.substr(dot + 1);
    bool found = false;
    const auto descend = [&](Place inner, std::string_view path) {
        found = true;
        WalkPath(inner, whole, path, changes, visit);
    };

    if (place.Type->ForEach) {
        int index = 0;
        place.Type->ForEach(place.Address, [&](Place key, Place element) {
            if (place.Type->Kind == ValueKind::Optional)
                descend(element, rest);
            else if (head == (key ? Any(key).ToString() : std::to_string(index++)))
                descend(element, tail);
        });
    } else if (const Instance instance = Instance::Of(place)) {
        const Member* member = instance.Type->FindMember(head);
        if (member && member->Kind != MemberKind::Command) {
            // What lies behind a reference changes without the member being set again.
            const bool sets = changes && (tail.empty() || member->Type->Kind != ValueKind::Reference);
            (member->*(sets ? &Member::Modify : &Member::Inspect))(instance.Self,
                                                                   [&](Place inner) { descend(inner, tail); });
        }
    }
    if (!found)
        throw TypeError(fmt::format("The path '{}' leads nowhere at '{}'", whole, head));
}

} // namespace

DESCRIBE(Object) {}

void* Member::Declarer(void* self) const {
    for (const auto upcast : _upcasts)
        self = upcast(self);
    return self;
}

Any Member::Get(void* self) const {
    Any value;
    Inspect(self, [&](Place place) { value = Any(place); });
    return value;
}

void Member::Set(void* self, const Any& value) const {
    Modify(self, [&](Place place) { value.StoreIn(place); });
}

void Member::Inspect(void* self, const std::function<void(Place)>& look) const {
    if (Address) {
        look({Address(Declarer(self)), Type});
        return;
    }
    if (!Getter)
        throw TypeError(fmt::format("{} has no value", Name));
    const Any value = Any::Default(Type);
    Getter(Declarer(self), value.Contents().Address);
    look(value.Contents());
}

void Member::Modify(void* self, const std::function<void(Place)>& change) const {
    if (!Address && !Setter)
        throw TypeError(fmt::format("{} cannot be set", Name));
    Inspect(self, [&](Place place) {
        change(place);
        if (Setter)
            Setter(Declarer(self), place.Address);
    });
}

void Member::Invoke(void* self, const Any& argument) const {
    if (Kind != MemberKind::Command)
        throw TypeError(fmt::format("{} is not a command", Name));
    const Any parameter = Type ? Any::Default(Type) : Any();
    if (Type)
        argument.StoreIn(parameter.Contents());
    Setter(Declarer(self), parameter.Contents().Address);
}

const Member* TypeInfo::FindMember(std::string_view name) const {
    const auto found = std::ranges::find(Members, name, &Member::Name);
    return found == Members.end() ? nullptr : &*found;
}

bool TypeInfo::DerivesFrom(TypeId base) const {
    return Id == base ||
           std::ranges::any_of(Bases, [&](const Base& own) { return Registry::Get().Type(own.Id).DerivesFrom(base); });
}

Ref<Object> TypeInfo::Create(Container* container) const {
    if (!Construct || IsAbstract)
        throw TypeError(fmt::format("{} cannot be made without arguments", Name));
    Ref<Object> object = Construct(container);
    Detail::Lifetime::FinishSetup(*object);
    return object;
}

std::string EnumInfo::NameOf(int64_t value) const {
    for (const auto& [name, number] : Members) {
        if (number == value)
            return name;
    }
    const auto isFlag = [](int64_t number) { return (number & (number - 1)) == 0; };
    const bool areFlags = Members.size() > 3 && std::ranges::all_of(Members, [&](const auto& member) {
                              return member.second < 0 || isFlag(member.second);
                          });
    std::string names;
    int64_t rest = value;
    for (const auto& [name, number] : Members) {
        if (areFlags && number > 0 && (rest & number)) {
            names += (names.empty() ? "" : ", ") + name;
            rest &= ~number;
        }
    }
    return rest == 0 && !names.empty() ? names : std::to_string(value);
}

std::optional<int64_t> EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
    int64_t value = 0;
    for (const auto& piece : Split(text, ',')) {
        const std::string name(Trim(piece));
        const auto member = std::ranges::find_if(Members, [&](const auto& candidate) {
            return ignoreCase ? EqualsIgnoreCase(candidate.first, name) : candidate.first == name;
        });
        int64_t number = member == Members.end() ? 0 : member->second;
        if (member == Members.end()) {
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
            if (error != std::errc() || end != name.data() + name.size())
                return std::nullopt;
        }
        value |= number;
    }
    return value;
}

Instance Instance::Of(Place place) {
    if (place && place.Type->Kind == ValueKind::Record)
        return {place.Address, &Registry::Get().Type(place.Type->Id)};
    const Ref<Object> object = place && place.Type->GetObject ? place.Type->GetObject(place.Address) : nullptr;
    return object ? Of(*object) : Instance();
}

Instance Instance::Of(Object& object) {
    const TypeInfo& type = Registry::Get().TypeOf(object);
    return {type.FromObject(&object), &type};
}

bool Registry::Add(TypeInfo (*describe)()) {
    TypeDescriptions().push_back(describe);
    return true;
}

bool Registry::Add(EnumInfo info, std::string_view names, const std::vector<int64_t>& values) {
    for (const int64_t value : values) {
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find_first_of(", "));
        info.Members.emplace_back(name, value);
        names.remove_prefix(name.size());
    }
    EnumDescriptions().push_back(std::move(info));
    return true;
}

const Registry& Registry::Get() {
    static const Registry registry;
    return registry;
}

Registry::Registry() {
    for (const auto describe : TypeDescriptions()) {
        TypeInfo described = describe();
        const TypeInfo& type = _types.emplace(described.Id, std::move(described)).first->second;
        _byNativeType.emplace(*type.Native, &type);
        AddName(_byName, type.Name, type);
        for (const std::string_view alias : type.Aliases)
            AddName(_byName, alias, type);
    }
    for (const EnumInfo& info : EnumDescriptions()) {
        _enums.emplace(info.Id, &info);
        AddName(_enumsByName, info.Name, info);
    }

    std::vector<const TypeInfo*> done;
    for (auto& [id, type] : _types)
        Inherit(type, done);

    std::ranges::sort(done, {}, [](const TypeInfo* type) { return std::pair(type->Rank, type->Name); });
    for (const TypeInfo* type : done) {
        for (std::vector<TypeId> pending{type->Id}; !pending.empty() && !type->IsAbstract;) {
            const TypeInfo& ancestor = Type(pending.back());
            pending.pop_back();
            std::vector<const TypeInfo*>& kinds = _concreteKinds[ancestor.Id];
            if (kinds.empty() || kinds.back() != type)
                kinds.push_back(type);
            for (const TypeInfo::Base& base : ancestor.Bases)
                pending.push_back(base.Id);
        }
    }
}

void Registry::Inherit(TypeInfo& type, std::vector<const TypeInfo*>& done) {
    if (std::ranges::find(done, &type) != done.end())
        return;
    done.push_back(&type);

    const std::vector<Member> own = std::exchange(type.Members, {});
    // A member takes the place of an inherited one of the same name.
    const auto put = [&](const Member& member) {
        const auto earlier = std::ranges::find(type.Members, member.Name, &Member::Name);
        if (earlier == type.Members.end())
            type.Members.push_back(member);
        else
            *earlier = member;
    };
    for (const TypeInfo::Base& base : type.Bases) {
        if (!_types.contains(base.Id))
            throw TypeError(fmt::format("{}, the base of {}, is not described", base.Id.Name(), type.Name));
        Inherit(_types.at(base.Id), done);
        for (Member member : _types.at(base.Id).Members) {
            member._upcasts.insert(member._upcasts.begin(), base.Upcast);
            put(member);
        }
    }
    for (const Member& member : own) {
        if (std::ranges::count(own, member.Name, &Member::Name) > 1)
            throw TypeError(fmt::format("{}.{} is described twice", type.Name, member.Name));
        put(member);
    }
}

const TypeInfo& Registry::Type(TypeId id) const {
    return Described(FindType(id), [&] { return id.Name(); });
}

const TypeInfo& Registry::TypeOf(const Object& object) const {
    return Described(FindIn(_byNativeType, object.DescribedAs()), [&] { return object.ClassName(); });
}

const EnumInfo& Registry::Enum(TypeId id) const {
    return Described(FindIn(_enums, id), [&] { return id.Name(); });
}

const TypeInfo* Registry::FindType(TypeId id) const {
    const auto found = _types.find(id);
    return found == _types.end() ? nullptr : &found->second;
}

const TypeInfo* Registry::FindType(std::string_view name) const {
    return FindIn(_byName, name);
}

const EnumInfo* Registry::FindEnum(std::string_view name) const {
    return FindIn(_enumsByName, name);
}

const std::vector<const TypeInfo*>& Registry::ConcreteKindsOf(TypeId base) const {
    static const std::vector<const TypeInfo*> None;
    const auto found = _concreteKinds.find(base);
    return found == _concreteKinds.end() ? None : found->second;
}

Any GetAtPath(Place root, std::string_view path) {
    Any value;
    WalkPath(root, path, path, false, [&](Place place) { value = Any(place); });
    return value;
}

void SetAtPath(Place root, std::string_view path, const Any& value) {
    ModifyAtPath(root, path, [&](Place place) { value.StoreIn(place); });
}

void ModifyAtPath(Place root, std::string_view path, const std::function<void(Place)>& change) {
    WalkPath(root, path, path, true, change);
}

} // namespace Engine
