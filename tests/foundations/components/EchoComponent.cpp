// SPDX-License-Identifier: MIT
// A test component that gives a new echoing instance each time.
#include "EchoInstance.h"

#include <QObject>

class EchoComponentFactory : public QObject, public foundations::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QORVE_COMPONENT_FACTORY_IID FILE "echo.json")
    Q_INTERFACES(foundations::ComponentFactory)

public:
    std::unique_ptr<foundations::QorveVMInterface> createInstance() override
    {
        return std::make_unique<testcomponents::EchoInstance>();
    }
};

#include "EchoComponent.moc"
