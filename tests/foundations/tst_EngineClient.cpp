// SPDX-License-Identifier: MIT
// The client's one check: a negative status, and only that, becomes a RuntimeError.
#include "Engine.h"
#include "GatedInstance.h"
#include "RuntimeError.h"

#include <QTest>

#include <functional>
#include <thread>

namespace {

using foundations::Reply;
using foundations::Status;

// Answers every operation with one status, message and answer.
class FixedStatusInstance : public foundations::QorveVMInterface {
public:
    explicit FixedStatusInstance(Status result)
        : m_result(result)
    {
    }

    Status Version(Reply &reply) override { return respond(reply); }
    Status NewReference(const QString &, Reply &reply) override { return respond(reply); }
    Status GetMember(const QString &, const QString &, const QString &, Reply &reply) override
    {
        return respond(reply);
    }
    Status EvaluateMember(
        const QString &, const QString &, const QString &, const QString &, Reply &reply) override
    {
        return respond(reply);
    }
    Status InvokeMember(const QString &, const QString &, const QString &, Reply &reply) override
    {
        return respond(reply);
    }
    Status EvaluateString(const QString &, const QString &, const QString &, Reply &reply) override
    {
        return respond(reply);
    }
    Status InvokeString(const QString &, const QString &, Reply &reply) override
    {
        return respond(reply);
    }

private:
    // Fills both the answer and the message whatever the status is. The client therefore cannot
    // tell success from failure by which field is set, and a wrong choice shows up in the test.
    Status respond(Reply &reply) const
    {
        reply.answer = QStringLiteral("<answer>");
        reply.message = QStringLiteral("Cannot divide by zero");
        return m_result;
    }
    Status m_result;
};

using Operation = std::function<QString(foundations::Engine &)>;

// Pairs each operation's name with a call of it, all under one signature. Operations without an
// answer return an empty QString after the call. The list is built at the first use and then
// shared, so references to it stay valid.
const QList<QPair<QString, Operation>> &operations()
{
    static const QList<QPair<QString, Operation>> all = {
        { "Version", [](foundations::Engine &e) { return e.Version(); } },
        { "NewReference",
            [](foundations::Engine &e) {
                e.NewReference("r");
                return QString();
            } },
        { "GetMember", [](foundations::Engine &e) { return e.GetMember("o", "m", "r"); } },
        { "EvaluateMember",
            [](foundations::Engine &e) { return e.EvaluateMember("o", "m", "p", "r"); } },
        { "InvokeMember",
            [](foundations::Engine &e) {
                e.InvokeMember("o", "m", "p");
                return QString();
            } },
        { "EvaluateString",
            [](foundations::Engine &e) { return e.EvaluateString("o", "p", "r"); } },
        { "InvokeString",
            [](foundations::Engine &e) {
                e.InvokeString("o", "p");
                return QString();
            } },
    };
    return all;
}

// Tells which operations should hand back the instance's answer: GetMember gives true,
// InvokeMember and NewReference give false. It has to agree with the lambdas in operations() that
// return an empty string.
bool givesAnswer(const QString &operation)
{
    return !operation.startsWith(QLatin1String("Invoke")) && operation != "NewReference";
}

} // namespace

// The data rows carry an operation's name, and the test bodies look the callable up again in
// operations(). An operation added to that table is thus covered by both the status test and the
// test of an engine without an instance.
class EngineClientTest : public QObject {
    Q_OBJECT

private slots:
    void statuses_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("fails");
        // The values lie on both sides of the border: -1 is the nearest failure, 0 the nearest
        // success, and the smallest Status checks the far end.
        const QList<QPair<const char *, Status>> statuses = {
            { "failed", foundations::status::Failed },
            { "minus one", -1 },
            { "most negative", std::numeric_limits<Status>::min() },
            { "zero", 0 },
            { "positive", 1 },
        };
        // Crosses seven operations with five statuses into 35 rows, with names such as "GetMember
        // minus one". Whether a row fails is worked out from the sign alone.
        for (const auto &[operation, call] : operations())
            for (const auto &[name, status] : statuses)
                QTest::addRow("%s %s", qPrintable(operation), name)
                    << operation << int(status) << (status < 0);
    }

    void statuses()
    {
        QFETCH(QString, operation);
        QFETCH(int, status);
        QFETCH(bool, fails);
        foundations::Engine engine(std::make_unique<FixedStatusInstance>(status));
        // A lambda called on the spot, so that the operation found can be kept in a const.
        const Operation call = [&] {
            for (const auto &[name, op] : operations())
                if (name == operation)
                    return op;
            // Calling an empty Operation would throw std::bad_function_call. The rows take their
            // names from the same table, so a match is found before this point.
            return Operation();
        }();

        try {
            const QString answer = call(engine);
            // Reached only when the call did not throw, so a row that should fail is caught here;
            // the handler below makes the opposite check.
            QVERIFY2(!fails, "a negative status was taken as success");
            QCOMPARE(answer, givesAnswer(operation) ? QStringLiteral("<answer>") : QString());
        } catch (const foundations::RuntimeError &error) {
            QVERIFY2(fails, "a non-negative status was taken as failure");
            // The error has to name the operation that was called and carry the status unchanged.
            // For GetMember the user's text is "ERROR: GetMember failed: Cannot divide by zero".
            QCOMPARE(error.operation(), operation);
            QCOMPARE(error.status(), status);
            QCOMPARE(error.message(), QStringLiteral("Cannot divide by zero"));
            QCOMPARE(error.userText(),
                QStringLiteral("ERROR: %1 failed: Cannot divide by zero").arg(operation));
        }
    }

    void anEngineNeverCreatedSaysItIsNotAvailable_data()
    {
        QTest::addColumn<QString>("operation");
        for (const auto &[operation, call] : operations())
            QTest::newRow(qPrintable(operation)) << operation;
    }

    void anEngineNeverCreatedSaysItIsNotAvailable()
    {
        QFETCH(QString, operation);
        // Default construction gives an engine without an instance. Asking isAvailable() is
        // harmless, while each operation has to throw.
        foundations::Engine engine;
        QVERIFY(!engine.isAvailable());
        for (const auto &[name, call] : operations()) {
            if (name != operation)
                continue;
            try {
                call(engine);
                QFAIL("a call on no engine succeeded");
            } catch (const foundations::RuntimeError &error) {
                QCOMPARE(error.operation(), operation);
                // Only the sign of the status is required here, not a particular value.
                QVERIFY(foundations::failed(error.status()));
                QVERIFY2(error.message().contains("not available"), qPrintable(error.message()));
            }
        }
    }

    // Without windows to keep painting there is no hand-off: the benchmarks measure the call.
    void aConsoleProgramCallsOnItsOwnThread()
    {
        // Made outside the inner scope, so that it outlives the engine and can be asked about the
        // instance's end.
        auto gate = std::make_shared<testcomponents::Gate>();
        {
            foundations::Engine engine(std::make_unique<testcomponents::GatedInstance>(gate));
            QCOMPARE(engine.Version(), QStringLiteral("gated 1"));
            QCOMPARE(engine.GetMember("o", "m", "r"), QStringLiteral("om"));
            // Comparing whole sets checks two things: the calls used one thread, and it was this
            // one.
            QCOMPARE(gate->callThreads(), std::set<std::thread::id> { std::this_thread::get_id() });
        }
        QCOMPARE(gate->stops(), 1); // told to stop as the last handle goes, then destroyed
        QCOMPARE(gate->destroyedOn(), std::this_thread::get_id());
    }
};

QTEST_GUILESS_MAIN(EngineClientTest)
#include "tst_EngineClient.moc"
