// SPDX-License-Identifier: MIT
// What the engine holds, as text for a person: one entry a line, each listing bounded in size.
#pragma once

#include "ReferenceStore.h"

#include <string>

namespace qorvevm::listing {

// The names, one a line; the empty text when there are none.
std::string referenceNames(const NameOrder &names);

// "name = <value>" a line, in the order the fields were first set; a long value shows its
// first characters and its length.
std::string fields(const Reference &reference);

} // namespace qorvevm::listing
