// SPDX-License-Identifier: MIT
// The texts of the core's failures, in one place: bounds are written from the limits themselves,
// so a message can never name another bound than the one checked. The number module has its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qorvevm::failures {

// Bounds of texts, names, programs and what is held.
std::string textLength();
std::string valueLength();
std::string joinedLength();
std::string repeatedLength();
std::string programLength();
std::string nameLength(std::string_view subject, std::string_view name);
std::string nestingDepth();
std::string evaluationBytes();
std::string storeBytes();
std::string pendingStatements();
std::string pendingBytes();

// A queued statement that failed without a Failure of its own. Constants: the first is recorded
// when memory has run out, so it must not allocate.
inline constexpr std::string_view outOfMemory = "There was not enough memory to run the statement";
inline constexpr std::string_view unknownFailure = "The statement failed for an unknown reason";

// Work.
std::string workLimit();
std::string queuedWorkLimit();
std::string stopped();
std::string engineStopped();
std::string notQueuedStopped();

// Members and their params.
std::string noMember(std::string_view text);
std::string needsParams(std::string_view member);
std::string refusesParams(std::string_view member);
std::string notACount(std::string_view member, std::string_view count);
std::string notPlaces(std::string_view member, std::string_view places);
std::string changesReference(std::string_view member);
std::string memberOfEveryValue(std::string_view member);

// References.
std::string emptyReferenceName();
std::string invalidReferenceName(std::string_view name);
std::string reservedThis();
std::string referenceExists(std::string_view name);
std::string unknownReference(std::string_view name);
std::string readOnlyBuiltin();
std::string thisNotReference();
std::string noFieldOnValue(std::string_view name, std::string_view field);
std::string valueHasNoMember(std::string_view value, std::string_view member);
std::string referenceHasNoField(std::string_view reference, std::string_view field);
std::string valueNotReference(std::string_view value, std::string_view member);
std::string builtinHasNoMember(std::string_view member);
std::string fieldsNeedName();
std::string notOperand(std::string_view role, std::string_view text);

} // namespace qorvevm::failures
