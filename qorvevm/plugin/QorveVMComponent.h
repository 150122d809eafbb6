// SPDX-License-Identifier: MIT
// The plugin's root object: the factory that foundations finds by class identity.
#pragma once

#include "QorveVMInterface.h"

#include <QObject>

namespace qorvevm::plugin {

class QorveVMComponent : public QObject, public foundations::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QORVE_COMPONENT_FACTORY_IID FILE "QorveVM.json")
    Q_INTERFACES(foundations::ComponentFactory)

public:
    std::unique_ptr<foundations::QorveVMInterface> createInstance() override;
};

} // namespace qorvevm::plugin
