// SPDX-License-Identifier: MIT
// Creation by class identity over the plugin folders, with the tests' own components.
#include "Engine.h"
#include "RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The Echo and Refusing ids have to match what the plugins in the testplugins folder declare, and
// the unknown id has to stay declared by none of them.
const QString EchoClassId = QStringLiteral("{0e3d5c1a-7f42-4b8e-9a61-2c4f8d0b7e15}");
const QString RefusingClassId = QStringLiteral("{b7a9e2d4-1c63-4f08-8d5e-3a6b9f1c2e70}");
const QString UnknownClassId = QStringLiteral("{00000000-0000-4000-8000-000000000000}");

// Built from the program's own folder, not the working directory, so the tests can be started from
// anywhere.
QString componentFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/testplugins");
}

QString echoPluginPath()
{
    // The wildcards leave room for a platform's prefix and suffix around the name. Without a match
    // the path is empty, and opening or copying the file then fails in the test that asked for it.
    const auto found = QDir(componentFolder()).entryList({ QStringLiteral("*Echo*") }, QDir::Files);
    return found.isEmpty() ? QString() : componentFolder() + QLatin1Char('/') + found.first();
}
} // namespace

// The tests hand Engine::create an explicit list of folders, so the outcome depends on the files
// placed there and not on the default folders; only the last test looks at those. A failed
// creation has to arrive as a RuntimeError, whose message is checked in parts and not as a whole.
class EngineCreationTest : public QObject {
    Q_OBJECT

private slots:
    void createsTheComponentOfTheClassId()
    {
        foundations::Engine engine
            = foundations::Engine::create(EchoClassId, { componentFolder() });
        QVERIFY(engine.isAvailable());
        QCOMPARE(engine.Version(), QStringLiteral("echo 1"));
        // The Echo component joins the first three arguments, so this shows that calls reach the
        // plugin's instance and that its answer comes back.
        QCOMPARE(engine.EvaluateMember("a", "b", "c", "r"), QStringLiteral("abc"));
    }

    void classIdIsMatchedWithoutRegardToCase()
    {
        auto engine = foundations::Engine::create(EchoClassId.toUpper(), { componentFolder() });
        QVERIFY(engine.isAvailable());
    }

    void laterFoldersAreSearchedWhenEarlierOnesLackTheClass()
    {
        QTemporaryDir empty;
        // The folder without plugins comes first on purpose: the search has to go on past it
        // instead of failing there.
        auto engine = foundations::Engine::create(EchoClassId, { empty.path(), componentFolder() });
        QVERIFY(engine.isAvailable());
    }

    void eachInstanceIsNew()
    {
        auto first = foundations::Engine::create(EchoClassId, { componentFolder() });
        // The first engine is still alive here, so a component in use must not prevent another
        // creation.
        auto second = foundations::Engine::create(EchoClassId, { componentFolder() });
        QVERIFY(first.isAvailable() && second.isAvailable());
    }

    void creationFailures_data()
    {
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason");

        QTest::newRow("unknown class id")
            << UnknownClassId << componentFolder() << "no plugin declares this class";
        // The empty string is a mark that the test body replaces with a temporary folder. A folder
        // made here would be deleted when this function returns, before the row runs.
        QTest::newRow("empty plugin folder") << EchoClassId << QString() // a new empty folder
                                             << "no plugin declares this class";
        QTest::newRow("missing plugin folder") << EchoClassId << "/nonexistent/qorve-plugins"
                                               << "no such folder";
        // The plugin is found and loaded, but its factory returns nullptr, so this failure comes
        // later than those of the rows above.
        QTest::newRow("component refuses to create")
            << RefusingClassId << componentFolder() << "gave no instance";
    }

    void creationFailures()
    {
        QFETCH(QString, classId);
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        QTemporaryDir empty;
        if (folder.isEmpty())
            folder = empty.path();

        try {
            foundations::Engine::create(classId, { folder });
            QFAIL("creation succeeded");
        } catch (const foundations::RuntimeError &error) {
            QCOMPARE(error.operation(), QStringLiteral("Create"));
            QVERIFY(foundations::failed(error.status()));
            // The message has to name the class asked for as well as the reason, whichever way
            // creation failed.
            QVERIFY2(error.message().contains(classId), qPrintable(error.message()));
            QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
        }
    }

    // A folder holding one file named as a library that is no plugin.
    void brokenPluginFiles_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("keptBytes"); // if not 0, the file is the Echo plugin's first bytes
        QTest::newRow("an empty file") << QByteArray() << 0;
        // The first 4096 bytes are those of a real plugin, so the file begins as a library should
        // and then breaks off.
        QTest::newRow("a plugin cut short") << QByteArray() << 4096;
        QTest::newRow("text named as a library") << QByteArray("not a library\n") << 0;
    }

    void brokenPluginFiles()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, keptBytes);
        QTemporaryDir folder;
        const QString broken = folder.filePath(QStringLiteral("libbroken.so"));
        // For the row cut short, the contents are taken from the real plugin at run time, since
        // they depend on the build.
        if (keptBytes > 0) {
            QFile plugin(echoPluginPath());
            QVERIFY(plugin.open(QIODevice::ReadOnly));
            contents = plugin.read(keptBytes);
        }
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        // Closing writes the buffered bytes out, so that the loaders below see the full contents.
        file.close();
        // Qt is asked for its own words about this file, so the test does not depend on a fixed
        // wording, which can differ between Qt versions.
        const QString reason = QPluginLoader(broken).errorString();

        try {
            foundations::Engine::create(EchoClassId, { folder.path() });
            QFAIL("creation succeeded");
        } catch (const foundations::RuntimeError &error) {
            const QString message = error.message();
            QVERIFY2(message.contains(
                         QStringLiteral("the plugin file %1 could not be read").arg(broken)),
                qPrintable(message));
            QVERIFY2(message.contains(reason), qPrintable(message + " lacks " + reason));
        }

        // Beside the plugin that declares the class, the broken file is no obstacle.
        QVERIFY(QFile::copy(echoPluginPath(), folder.filePath(QStringLiteral("libecho.so"))));
        // The folder and the class id are the same as in the failed attempt; the added copy alone
        // makes the difference.
        QVERIFY(foundations::Engine::create(EchoClassId, { folder.path() }).isAvailable());
    }

    // Each candidate is opened to read its metadata, so only files named as plugins are:
    // broken files under other names would otherwise be reported as unreadable plugins.
    void filesNotNamedAsPluginsAreNotOpened_data()
    {
        QTest::addColumn<QString>("fileName");
        // The names used for plugin files above have the form lib*.so. This one lacks the prefix,
        // the next goes on after .so, and the last has neither part.
        QTest::newRow("the dynamic loader's name") << "ld.so";
        QTest::newRow("a versioned shared library") << "libother.so.1";
        QTest::newRow("a program") << "qorve-editor";
    }

    void filesNotNamedAsPluginsAreNotOpened()
    {
        QFETCH(QString, fileName);
        QTemporaryDir folder;
        QFile file(folder.filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a library\n");
        file.close();

        try {
            foundations::Engine::create(EchoClassId, { folder.path() });
            QFAIL("creation succeeded");
        } catch (const foundations::RuntimeError &error) {
            // Creation still fails, as the folder holds no plugin. What counts is the reason: a
            // complaint about reading would mean that the file had been opened.
            QVERIFY2(!error.message().contains(QStringLiteral("could not be read")),
                qPrintable(error.message()));
        }
    }

    // The build tree has no plugin folder beside bin; the install tree's case is
    // tests/install's.
    void theBuildTreeSearchesBesideTheProgramOnly()
    {
        // The whole list is compared, so an extra folder would fail the test too.
        QCOMPARE(foundations::Engine::defaultPluginFolders(),
            QStringList { QCoreApplication::applicationDirPath() });
    }
};

QTEST_GUILESS_MAIN(EngineCreationTest)
#include "tst_EngineCreation.moc"
