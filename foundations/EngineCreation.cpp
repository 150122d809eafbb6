// SPDX-License-Identifier: MIT
// Creation by class identity: the plugin folders stand in for the component registry.
#include "Engine.h"

#include "QorveVMClassId.h"
#include "RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

namespace foundations {

namespace {

const QString CreateOperation = QStringLiteral("Create");

[[noreturn]] void failCreation(const QString &classId, const QString &reason)
{
    throw RuntimeError(CreateOperation, status::Unavailable,
        QStringLiteral("Cannot create the component %1: %2").arg(classId, reason));
}

// Reads the metadata only; the library is not loaded for this.
bool declaresClass(const QPluginLoader &loader, const QString &classId)
{
    const QJsonObject metaData = loader.metaData();
    return metaData.value(QStringLiteral("IID")).toString()
        == QLatin1String(QORVE_COMPONENT_FACTORY_IID)
        && metaData.value(QStringLiteral("MetaData"))
               .toObject()
               .value(QStringLiteral("ClassId"))
               .toString()
               .compare(classId, Qt::CaseInsensitive)
        == 0;
}

Engine instantiate(QPluginLoader &loader, const QString &classId)
{
    if (!loader.load())
        failCreation(classId,
            QStringLiteral("the plugin %1 cannot be loaded (%2).")
                .arg(loader.fileName(), loader.errorString()));
    auto *factory = qobject_cast<ComponentFactory *>(loader.instance());
    if (!factory)
        failCreation(classId,
            QStringLiteral("the plugin %1 offers no component factory.").arg(loader.fileName()));
    std::unique_ptr<QorveVMInterface> instance = factory->createInstance();
    if (!instance)
        failCreation(
            classId, QStringLiteral("the plugin %1 gave no instance.").arg(loader.fileName()));
    return Engine(std::move(instance));
}

} // namespace

QStringList Engine::defaultPluginFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return { programFolder,
        QDir::cleanPath(
            programFolder + QLatin1Char('/') + QStringLiteral(QORVE_PLUGINDIR_FROM_BINDIR)) };
}

Engine Engine::create(const QString &classId)
{
    return create(classId, defaultPluginFolders());
}

// A file that is no plugin at all (empty, cut short) is told apart from plugins of other classes,
// for the user would otherwise look for a class where a broken file is the cause.
Engine Engine::create(const QString &classId, const QStringList &pluginFolders)
{
    QStringList searched;
    QStringList unreadable;
    for (const QString &folderPath : pluginFolders) {
        const QDir folder(folderPath);
        if (!folder.exists()) {
            searched << QStringLiteral("%1 (no such folder)").arg(folderPath);
            continue;
        }
        searched << folderPath;
        const auto files = folder.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo &file : files) {
            if (!QLibrary::isLibrary(file.fileName()))
                continue;
            QPluginLoader loader(file.absoluteFilePath());
            if (loader.metaData().isEmpty()) {
                unreadable << QStringLiteral("the plugin file %1 could not be read (%2)")
                                  .arg(file.absoluteFilePath(), loader.errorString());
                continue;
            }
            if (declaresClass(loader, classId))
                return instantiate(loader, classId);
        }
    }
    const QString folders = searched.join(QStringLiteral(", "));
    if (!unreadable.isEmpty())
        failCreation(classId,
            QStringLiteral("%1; no other plugin declares this class in %2.")
                .arg(unreadable.join(QStringLiteral("; ")), folders));
    failCreation(classId, QStringLiteral("no plugin declares this class in %1.").arg(folders));
}

Engine createQorveVM()
{
    return Engine::create(QorveVMClassId);
}

} // namespace foundations
