// SPDX-License-Identifier: MIT
// A new engine per request; a failure to make one is answered with no instance.
#include "QorveVMComponent.h"

#include "QorveVMInstance.h"

namespace qorvevm::plugin {

std::unique_ptr<foundations::QorveVMInterface> QorveVMComponent::createInstance()
{
    try {
        return std::make_unique<QorveVMInstance>();
    } catch (...) {
        // e.g. no thread for the worker: foundations reports the missing instance
        return nullptr;
    }
}

} // namespace qorvevm::plugin
