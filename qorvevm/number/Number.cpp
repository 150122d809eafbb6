// The number operations on texts: placeholder until the arithmetic lands.
#include "Number.h"

#include "Failure.h"

namespace qorvevm::number {

std::optional<Operator> operatorOf(std::string_view symbol)
{
    if (symbol == "+")
        return Operator::Add;
    if (symbol == "-")
        return Operator::Subtract;
    if (symbol == "*")
        return Operator::Multiply;
    if (symbol == "/")
        return Operator::Divide;
    if (symbol == "%")
        return Operator::Remainder;
    return std::nullopt;
}

bool isNumber(std::string_view)
{
    throw Failure("Numbers are not built yet");
}
std::string apply(Operator, std::string_view, std::string_view)
{
    throw Failure("Numbers are not built yet");
}
int compare(std::string_view, std::string_view)
{
    throw Failure("Numbers are not built yet");
}
std::string negate(std::string_view)
{
    throw Failure("Numbers are not built yet");
}
std::string normalize(std::string_view)
{
    throw Failure("Numbers are not built yet");
}

} // namespace qorvevm::number
