// SPDX-License-Identifier: MIT
// The programs' handle on one engine instance. Every call goes through here, and here alone
// a failing status becomes a RuntimeError. A default-made Engine holds no instance: each
// call on it fails with "engine not available", so a program whose engine could not be
// created keeps running and says so.
//
// Threads, in one place:
// - From a window's thread (the GUI application's own), each call is handed to the handle's one
//   call thread, and the window's thread waits for it, painting and dropping input (CallWait.h).
//   A second call made meanwhile, from a timer served during the wait, fails "still busy".
// - From any other thread, or without a GUI application, a call runs on the calling thread;
//   a handle is then used by one thread at a time.
// - The call thread runs the one call it was handed and nothing else. The statements that
//   InvokeMember and InvokeString queue run on the engine's own worker, inside the instance.
// - Stop may race with the call running on the call thread and with the engine's worker, never
//   with a second call: it comes from the window's thread when the program ends during a call
//   (which then throws Stopped), and when the last copy of the handle goes, on the thread that
//   lets it go, which then joins the call thread before the instance is destroyed.
#pragma once

#include "QorveVMInterface.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace foundations {

class Engine {
public:
    Engine() = default;
    explicit Engine(std::unique_ptr<QorveVMInterface> instance);

    // The instance of the component with this class identity, from the first plugin folder
    // that holds it; a RuntimeError for operation "Create" when there is none.
    static Engine create(const QString &classId);
    static Engine create(const QString &classId, const QStringList &pluginFolders);

    // The install tree's plugin folder when the program runs from an install tree's bin
    // folder, else the program's own folder, as in a build tree.
    static QStringList defaultPluginFolders();

    bool isAvailable() const { return m_core != nullptr; }

    QString Version();
    void NewReference(const QString &referenceName);
    QString GetMember(const QString &object, const QString &member, const QString &resultName);
    QString EvaluateMember(const QString &object, const QString &member, const QString &params,
        const QString &resultName);
    void InvokeMember(const QString &object, const QString &member, const QString &params);
    QString EvaluateString(const QString &object, const QString &params, const QString &resultName);
    void InvokeString(const QString &object, const QString &params);

private:
    struct Core;

    template <typename Method, typename... Texts>
    QString call(const char *operation, Method method, const Texts &...texts);

    // shared, so the instance outlives any copy of the handle that is still in use
    std::shared_ptr<Core> m_core;
};

// How a window gets its engine at Load: the real component, or a fake in the tests.
using EngineFactory = std::function<Engine()>;

// The QorveVM component, created by its class identity; a failure names the engine's file,
// the folders searched and the package to reinstall.
Engine createQorveVM();

} // namespace foundations
