/*
 * Turns a type's identity into readable text for messages, from a signature captured at compile
 * time or from typeinfo, stripping the listed namespaces either way.
 */
#include "runtime/types/type_id.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

#include "runtime/text/text.h"

namespace Engine {
namespace {

std::string WithoutNamespaces(std::string_view spelling) {
    std::string name(spelling);
    for (const char* scope : {"TansyBrook::", "Engine::", "(anonymous namespace)::"})
        name = Replace(name, scope, "");
    return name;
}

} // namespace

std::string TypeId::Name() const {
    if (!_tag)
        return "nothing";
    constexpr std::string_view Lead = "T = ";
    const std::string_view signature = _tag->Signature;
    const size_t start = signature.find(Lead) + Lead.size();
    // The last bracket ends the signature, so an array type keeps its own: "T = int[3]]" gives
    // "int[3]".
    return WithoutNamespaces(signature.substr(start, signature.rfind(']') - start));
}

std::string ShortTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; null falls back to the mangled name.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return WithoutNamespaces(name ? name.get() : type.name());
}

} // namespace Engine
