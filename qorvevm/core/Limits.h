// SPDX-License-Identifier: MIT
// The engine's bounds, each with its reason. Number bounds are the number module's.
#pragma once

#include <cstddef>

namespace qorvevm::limits {

inline constexpr std::size_t Mebibyte = 1024 * 1024;

// One value stays a size a person can still look at in the editor, and a join of two such
// values stays cheap; "x := x & x" repeated fails after two dozen steps instead of eating memory.
inline constexpr std::size_t MaximumValueBytes = 16 * Mebibyte;

// A program is typed or pasted by a person; compiled, it takes a few dozen bytes per byte.
inline constexpr std::size_t MaximumProgramBytes = 1 * Mebibyte;

// Parentheses and unary minus are parsed by recursion; this keeps its stack to a few hundred
// kilobytes at most, whatever the input.
inline constexpr int MaximumNestingDepth = 256;

// A name is typed by a person; longer ones are mistakes, and they would bloat every message.
inline constexpr std::size_t MaximumNameBytes = 255;

// All references, fields and their names together: a few dozen values of the largest size.
inline constexpr std::size_t MaximumStoreBytes = 256 * Mebibyte;

// What one reference or field costs beyond its texts, so that many tiny entries count too: a
// reference's map node, empty field map and bucket take about 150 bytes, a field's about 85.
inline constexpr std::size_t EntryOverheadBytes = 160;

// Keeping references and fields in the order they were made costs a pointer to the name per
// entry, and as much again of spare room while the list grows by doubling.
inline constexpr std::size_t OrderEntryBytes = 16;

// A listing of what the engine holds is read by a person; past this it only says how many
// entries are left, so that it stays well inside a value's bound and cheap to make.
inline constexpr std::size_t MaximumListingBytes = 1 * Mebibyte;

// The values alive at once while one statement is evaluated (deeply nested joins would
// otherwise hold one large intermediate value per level).
inline constexpr std::size_t MaximumEvaluationBytes = 64 * Mebibyte;

// The work one program may do, in units of about a nanosecond on the development machine (Work.h
// says what each step costs): a long program over large values ends within about two seconds
// instead of hours, and the largest single operation the number bounds allow still fits.
inline constexpr std::size_t MaximumWorkUnits = 2'000'000'000;

// The work all queued statements together may do from one moment the queue is idle to the
// next, about twenty seconds: an operation that waits behind them never waits much longer.
inline constexpr std::size_t MaximumQueuedWorkUnits = 10 * MaximumWorkUnits;

// Asynchronous statements waiting for the worker: enough for any burst a person can cause,
// small enough that a runaway caller is told at once instead of filling memory.
inline constexpr std::size_t MaximumPendingStatements = 10'000;
inline constexpr std::size_t MaximumPendingBytes = 64 * Mebibyte;

} // namespace qorvevm::limits
