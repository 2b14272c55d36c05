// The element that the first token of an empty expression creates.
#pragma once

#include <memory>

#include "cbeoperator.h"

namespace ZDQ7 {

// "(" the direct expression, an operator keyword the operator in its top-level form; null
// for any other token.
std::unique_ptr<CBEOperator> createTopLevelElement(int token);
// Whether createTopLevelElement gives an element for the token.
bool startsTopLevelElement(int token);

} // namespace ZDQ7
