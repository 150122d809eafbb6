// SPDX-License-Identifier: MIT
// Writes the core's failure texts.
#include "FailureTexts.h"

#include "Limits.h"
#include "Quoted.h"

namespace qorvevm::failures {

namespace {

// Every byte bound of the core is a whole number of mebibytes.
std::string mebibytes(std::size_t bytes)
{
    // The division drops any remainder, so a bound that is not a whole multiple of
    // limits::Mebibyte would be shown smaller than it is, and one below it as "0 MiB". Sixteen
    // times limits::Mebibyte gives "16 MiB".
    return std::to_string(bytes / limits::Mebibyte) + " MiB";
}

// Gives the tail of a sentence, with its own leading space and verb, so a caller puts a subject
// directly before it. joinedLength and repeatedLength cut the first three characters off, so the
// tail must go on starting with " is".
std::string longerThan(std::size_t bytes)
{
    return " is longer than the limit of " + mebibytes(bytes);
}

// The reason follows a colon, so callers pass a clause that starts in lower case and has no full
// stop.
std::string notQueued(std::string_view why)
{
    // why is copied into a string first because a std::string and a std::string_view have no
    // common operator+ in C++17. The other texts here convert their views for the same reason.
    return "The statement was not queued: " + std::string(why);
}

} // namespace

std::string textLength()
{
    return "The text" + longerThan(limits::MaximumValueBytes);
}

std::string valueLength()
{
    return "The value" + longerThan(limits::MaximumValueBytes);
}

std::string joinedLength()
{
    // substr(3) drops " is" from " is longer than ...", and the space that remains joins the rest
    // on as "would be longer than ...".
    return "The joined text would be" + longerThan(limits::MaximumValueBytes).substr(3);
}

std::string repeatedLength()
{
    // Cuts the verb in the same way as joinedLength, so both depend on the exact opening of
    // longerThan.
    return "The repeated text would be" + longerThan(limits::MaximumValueBytes).substr(3);
}

std::string programLength()
{
    return "The program" + longerThan(limits::MaximumProgramBytes);
}

// subject: "The reference name", "The field name", or "the name" inside a syntax error.
std::string nameLength(std::string_view subject, std::string_view name)
{
    return std::string(subject) + " " + quoted(name) + " is longer than the limit of "
        + std::to_string(limits::MaximumNameBytes) + " characters";
}

// Starts in lower case, so that it can stand inside a longer message.
std::string nestingDepth()
{
    return "the expression is nested more than " + std::to_string(limits::MaximumNestingDepth)
        + " levels deep";
}

// The bound is on values held at the same time, not on the total a program makes over its run.
std::string evaluationBytes()
{
    return "The program would hold more than the limit of "
        + mebibytes(limits::MaximumEvaluationBytes) + " of values at once";
}

std::string storeBytes()
{
    return "The references would hold more than the limit of "
        + mebibytes(limits::MaximumStoreBytes) + " of text";
}

std::string pendingStatements()
{
    // The count shown is the limit itself, not a measured queue length.
    return notQueued(std::to_string(limits::MaximumPendingStatements)
        + " statements are already waiting to run");
}

std::string pendingBytes()
{
    // Only the bound is written, never the bytes really held, so the wording stays at "close to".
    return notQueued("the statements waiting to run already hold close to the limit of "
        + mebibytes(limits::MaximumPendingBytes));
}

std::string workLimit()
{
    return "The program does more work than the limit allows, and was stopped";
}

// Unlike workLimit, this blames the queue's shared total since it was last idle, so even a
// statement that does little work itself can end with it.
std::string queuedWorkLimit()
{
    return "The statement was not run to its end: the statements queued since the engine was "
           "last idle have done as much work as the queue allows";
}

// For a statement cut short by the stop; engineStopped and notQueuedStopped word the refusal of
// further statements instead.
std::string stopped()
{
    return "The engine was stopped before the statement ended";
}

std::string engineStopped()
{
    return "The engine has stopped and runs no more statements";
}

std::string notQueuedStopped()
{
    return notQueued("the engine has stopped");
}

std::string noMember(std::string_view text)
{
    return "There is no member " + quoted(text);
}

std::string needsParams(std::string_view member)
{
    return "The member " + quoted(member) + " needs a value in params";
}

std::string refusesParams(std::string_view member)
{
    return "The member " + quoted(member) + " takes no params";
}

// count is taken as text rather than a number, so params that are no number at all can be quoted
// back as they were given.
std::string notACount(std::string_view member, std::string_view count)
{
    return "The member " + quoted(member) + " needs a whole number of at least 0, not "
        + quoted(count);
}

// The message speaks of the exponent bound without giving its value, unlike the length texts,
// which write theirs from the limits.
std::string notPlaces(std::string_view member, std::string_view places)
{
    return "The member " + quoted(member)
        + " needs a whole number of decimal places within the exponent bound, not "
        + quoted(places);
}

// A clause in lower case like nestingDepth, and it names ":=" as the way a program makes the same
// change.
std::string changesReference(std::string_view member)
{
    return "the member " + quoted(member)
        + " changes a reference; a program assigns with \":=\" instead";
}

std::string memberOfEveryValue(std::string_view member)
{
    return quoted(member) + " is a member of every value and cannot be assigned";
}

std::string emptyReferenceName()
{
    return "The reference name is empty";
}

std::string invalidReferenceName(std::string_view name)
{
    return quoted(name)
        + " is not a valid reference name: use letters, digits and \"_\", not starting with a "
          "digit";
}

std::string reservedThis()
{
    return "\"this\" is a reserved word and cannot name a reference";
}

std::string referenceExists(std::string_view name)
{
    return "A reference named " + quoted(name) + " already exists";
}

std::string unknownReference(std::string_view name)
{
    return "There is no reference named " + quoted(name);
}

std::string readOnlyBuiltin()
{
    return "The built-in reference \"Qorve\" cannot be changed";
}

// Interpreter::assignName throws this when the scope is neither a reference nor the built-in one,
// as with a literal object.
std::string thisNotReference()
{
    return "The object is not a reference, so \"this\" cannot be assigned";
}

// name did resolve here, but to plain text, such as a field of the scope. A name that resolves to
// nothing gets unknownReference instead.
std::string noFieldOnValue(std::string_view name, std::string_view field)
{
    return quoted(name) + " is not a reference, so it has no field " + quoted(field);
}

// Quotes the value itself, since plain text may have no name to show; referenceHasNoField quotes
// the reference's name.
std::string valueHasNoMember(std::string_view value, std::string_view member)
{
    return "The value " + quoted(value) + " has no member " + quoted(member);
}

std::string referenceHasNoField(std::string_view reference, std::string_view field)
{
    return "The reference " + quoted(reference) + " has no field " + quoted(field);
}

std::string valueNotReference(std::string_view value, std::string_view member)
{
    return "The value " + quoted(value) + " is not a reference, so it cannot take the member "
        + quoted(member);
}

std::string builtinHasNoMember(std::string_view member)
{
    return "The reference \"Qorve\" has no member " + quoted(member);
}

std::string fieldsNeedName()
{
    return "The member \"fields\" of \"Qorve\" needs a reference name in params";
}

// role is a bare noun such as "object" or "params", placed after "The".
std::string notOperand(std::string_view role, std::string_view text)
{
    return "The " + std::string(role) + " " + quoted(text)
        + " is neither a literal, written <...>, nor a reference name";
}

} // namespace qorvevm::failures
