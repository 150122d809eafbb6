// SPDX-License-Identifier: MIT
#include "PluginBeside.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace bench {

void ensureApplication()
{
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "benchmarks";
    static char *argv[] = { name, nullptr };
    static QCoreApplication instance(argc, argv);
}

std::unique_ptr<foundations::QorveVMInterface> pluginInstance()
{
    ensureApplication();
    QPluginLoader loader(QCoreApplication::applicationDirPath() + QStringLiteral("/qorvevm"));
    // Null if loading fails or the root object is another type; the loader's destruction does not
    // unload the plugin.
    auto *factory = qobject_cast<foundations::ComponentFactory *>(loader.instance());
    return factory ? factory->createInstance() : nullptr;
}

} // namespace bench
