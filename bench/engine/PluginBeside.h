// SPDX-License-Identifier: MIT
// The engine plugin beside a benchmark program, made without the programs' client: the
// application object it needs to be found, and an instance of its interface.
#pragma once

#include "QorveVMInterface.h"

#include <memory>

namespace bench {

// Made once; the program's folder, where the plugin lies, is known only through it.
void ensureApplication();

// An instance from the plugin beside the program; null when there is none.
std::unique_ptr<foundations::QorveVMInterface> pluginInstance();

} // namespace bench
