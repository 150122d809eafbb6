// SPDX-License-Identifier: MIT
// How the window's thread waits for a call on the call thread. A short call is simply waited
// for, and nothing shows. A long one gets the busy cursor while the window goes on being
// painted, moved and closed; the user's input meanwhile is dropped, so that no handler runs
// before the one waiting has ended. Closing the program ends the wait at once.
#pragma once

#include <chrono>

namespace foundations {

class CallThread;

// Past this, a user would see a window that no longer paints.
inline constexpr std::chrono::milliseconds QuietWait { 150 };

enum class CallEnd { Returned, ProgramEnding };

// The program ends when its event loops are told to: by the last window's close.
CallEnd waitForCall(CallThread &thread);

} // namespace foundations
