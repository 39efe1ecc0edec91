#pragma once

#include <string_view>

#include "core/tessera.h"

namespace Tessera::Core {

namespace Math::Expression {

/// Works out a text such as "2*(3+4.5)/-1": numbers, the four operators, signs and brackets. Dividing by zero gives an
/// infinity or NaN. Throws `FormatError` for malformed text, and `NestedTooDeep` for brackets without end.
float Evaluate(std::string_view expression);

}  // namespace Math::Expression

namespace ExpressionEvaluator {
using Math::Expression::Evaluate;
}

}  // namespace Tessera::Core
