// SPDX-License-Identifier: MIT
// A test component whose factory declines to make an instance.
#include "QorveVMInterface.h"

#include <QObject>

class RefusingComponentFactory : public QObject, public foundations::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QORVE_COMPONENT_FACTORY_IID FILE "refusing.json")
    Q_INTERFACES(foundations::ComponentFactory)

public:
    std::unique_ptr<foundations::QorveVMInterface> createInstance() override { return nullptr; }
};

#include "RefusingComponent.moc"
