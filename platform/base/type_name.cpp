/*
 * Turns the runtime's mangled type names into dotted readable ones, cutting the short form from
 * the full one.
 */
#include "platform/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/base/text.h"

namespace Platform {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Template arguments go before the last dot is sought, since they may hold dots: "A.Box<B.C>"
    // gives "Box".
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

}  // namespace Platform
