#pragma once

#include <typeinfo>

namespace Engine {
template <class T>
class Describer;
}

/// In a class body: lets its description name private members.
#define DESCRIBED(Class) friend void DescribeType(::Engine::Describer<Class>&)

/// In the body of a class template: its instances answer look-ups with the description of this base.
#define DESCRIBED_AS(...)                                                                                              \
    const std::type_info& DescribedAs() const override {                                                               \
        return typeid(__VA_ARGS__);                                                                                    \
    }                                                                                                                  \
    static_assert(true)
