// SPDX-License-Identifier: MIT
// The one rounding rule of the engine, half to even. Each way of dividing finds, in its own
// representation, how the part it cuts off compares with half a unit of the last digit it keeps;
// the rule decides from that alone.
#pragma once

namespace qorvevm::number {

enum class CutOff { BelowHalf, Half, AboveHalf };

// From the sign of (twice the part cut off) compared with (one unit of the last digit kept).
constexpr CutOff cutOffFrom(int twiceComparedWithUnit)
{
    if (twiceComparedWithUnit < 0)
        return CutOff::BelowHalf;
    return twiceComparedWithUnit == 0 ? CutOff::Half : CutOff::AboveHalf;
}

// Whether the last digit kept goes up by one.
constexpr bool roundsUp(CutOff cut, bool lastKeptIsOdd)
{
    switch (cut) {
    case CutOff::BelowHalf:
        return false;
    case CutOff::Half:
        return lastKeptIsOdd;
    case CutOff::AboveHalf:
        return true;
    }
    return false;
}

} // namespace qorvevm::number
