#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

/// With its namespaces, joined by dots: "Tessera.Core.Trigger".
std::string FullTypeName(const std::type_info& type);

/// Without namespaces or template arguments: "Trigger".
std::string ShortTypeName(const std::type_info& type);

}  // namespace Platform
