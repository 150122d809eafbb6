// SPDX-License-Identifier: MIT
// Creation by class identity: the plugin folders stand in for the component registry.
#include "Engine.h"

#include "QorveVMClassId.h"
#include "RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

namespace foundations {

namespace {

const QString CreateOperation = QStringLiteral("Create");

// Why no instance could be made; each caller of findAndCreate words it for its reader.
struct CreationFailure {
    QString reason;
};

[[noreturn]] void failCreation(const QString &reason)
{
    throw CreationFailure { reason };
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

Engine instantiate(QPluginLoader &loader)
{
    if (!loader.load())
        failCreation(QStringLiteral("the plugin %1 cannot be loaded (%2).")
                         .arg(loader.fileName(), loader.errorString()));
    auto *factory = qobject_cast<ComponentFactory *>(loader.instance());
    if (!factory)
        failCreation(
            QStringLiteral("the plugin %1 offers no component factory.").arg(loader.fileName()));
    std::unique_ptr<QorveVMInterface> instance = factory->createInstance();
    if (!instance)
        failCreation(QStringLiteral("the plugin %1 gave no instance.").arg(loader.fileName()));
    return Engine(std::move(instance));
}

// Only files named as the platform names plugins are candidates: a folder may hold other
// libraries and programs (ld.so in /usr/bin), and each candidate is opened to read its metadata.
const QStringList PluginNameFilters { QStringLiteral("lib*.so") };

// A file that is no plugin at all (empty, cut short) is told apart from plugins of other classes,
// for the user would otherwise look for a class where a broken file is the cause.
Engine findAndCreate(const QString &classId, const QStringList &pluginFolders)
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
        const auto files
            = folder.entryInfoList(PluginNameFilters, QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo &file : files) {
            QPluginLoader loader(file.absoluteFilePath());
            if (loader.metaData().isEmpty()) {
                unreadable << QStringLiteral("the plugin file %1 could not be read (%2)")
                                  .arg(file.absoluteFilePath(), loader.errorString());
                continue;
            }
            if (declaresClass(loader, classId))
                return instantiate(loader);
        }
    }
    const QString folders = searched.join(QStringLiteral(", "));
    if (!unreadable.isEmpty())
        failCreation(QStringLiteral("%1; no other plugin declares this class in %2.")
                         .arg(unreadable.join(QStringLiteral("; ")), folders));
    failCreation(QStringLiteral("no plugin declares this class in %1.").arg(folders));
}

} // namespace

// An install tree is known by its plugin folder beside bin; there the program's own folder,
// which for /usr/bin holds thousands of files, is never listed.
QStringList Engine::defaultPluginFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString installFolder = QDir::cleanPath(
        programFolder + QLatin1Char('/') + QStringLiteral(QORVE_PLUGINDIR_FROM_BINDIR));
    if (QFileInfo(installFolder).isDir())
        return { installFolder };
    return { programFolder };
}

Engine Engine::create(const QString &classId)
{
    return create(classId, defaultPluginFolders());
}

Engine Engine::create(const QString &classId, const QStringList &pluginFolders)
{
    try {
        return findAndCreate(classId, pluginFolders);
    } catch (const CreationFailure &failure) {
        throw RuntimeError(CreateOperation, status::Unavailable,
            QStringLiteral("Cannot create the component %1: %2").arg(classId, failure.reason));
    }
}

// Said to a user, who knows the package rather than the class id; the id stays last, for a
// bug report.
Engine createQorveVM()
{
    try {
        return findAndCreate(QorveVMClassId, Engine::defaultPluginFolders());
    } catch (const CreationFailure &failure) {
        throw RuntimeError(CreateOperation, status::Unavailable,
            QStringLiteral("The engine QorveVM (%1) cannot be started: %2 Reinstalling the "
                           "package qorve should restore it. For a bug report: class id %3.")
                .arg(QorveVMFileName, failure.reason, QorveVMClassId));
    }
}

} // namespace foundations
