// SPDX-License-Identifier: MIT
// Object and params texts.
#include "Operand.h"

#include "Failure.h"
#include "FailureTexts.h"
#include "ReferenceStore.h"
#include "Text.h"

#include <string>

namespace qorvevm {

Operand operandOf(std::string_view text, std::string_view role)
{
    if (text.empty())
        return {};
    if (const auto value = text::literalValue(text)) {
        checkValueSize(*value);
        return { Operand::Kind::Literal, *value };
    }
    if (text::isName(text))
        return { Operand::Kind::Name, text };
    // A name within the length bound has already returned above, so a text that still has a name's
    // form is too long, and the failure can say so instead of calling it no operand.
    if (text::hasNameForm(text))
        failReferenceNameLength(text);
    throw Failure(failures::notOperand(role, text));
}

} // namespace qorvevm
