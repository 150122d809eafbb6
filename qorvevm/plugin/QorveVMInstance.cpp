// SPDX-License-Identifier: MIT
// The interface's operations as calls of the core, every exception caught.
#include "QorveVMInstance.h"

#include "Failure.h"

#include <QByteArray>

#include <new>
#include <string_view>

namespace qorvevm::plugin {

namespace {

// The component convention's out-of-memory status.
constexpr foundations::Status OutOfMemory = static_cast<foundations::Status>(0x8007000Eu);

// UTF-8 of a text, kept alive for the call.
class Utf8 {
public:
    explicit Utf8(const QString &text)
        : m_bytes(text.toUtf8())
    {
    }
    operator std::string_view() const
    {
        return { m_bytes.constData(), std::size_t(m_bytes.size()) };
    }

private:
    QByteArray m_bytes;
};

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Call>
foundations::Status guarded(foundations::Reply &reply, Call &&call) noexcept
{
    reply.answer.clear();
    reply.message.clear();
    try {
        reply.answer = fromUtf8(call());
        return foundations::status::Ok;
    } catch (const Failure &failure) {
        reply.message = fromUtf8(failure.message());
        return foundations::status::Failed;
    } catch (const std::bad_alloc &) {
        reply.message = QStringLiteral("There was not enough memory to complete the operation");
        return OutOfMemory;
    } catch (const std::exception &failure) {
        reply.message
            = QStringLiteral("The engine failed: %1").arg(QString::fromUtf8(failure.what()));
        return foundations::status::Failed;
    } catch (...) {
        reply.message = QStringLiteral("The engine failed for an unknown reason");
        return foundations::status::Failed;
    }
}

} // namespace

foundations::Status QorveVMInstance::Version(foundations::Reply &reply)
{
    return guarded(reply, [] { return Machine::version(); });
}

foundations::Status QorveVMInstance::NewReference(
    const QString &referenceName, foundations::Reply &reply)
{
    return guarded(reply, [&] {
        m_machine.newReference(Utf8(referenceName));
        return std::string();
    });
}

foundations::Status QorveVMInstance::GetMember(const QString &object, const QString &member,
    const QString &resultName, foundations::Reply &reply)
{
    return guarded(
        reply, [&] { return m_machine.getMember(Utf8(object), Utf8(member), Utf8(resultName)); });
}

foundations::Status QorveVMInstance::EvaluateMember(const QString &object, const QString &member,
    const QString &params, const QString &resultName, foundations::Reply &reply)
{
    return guarded(reply, [&] {
        return m_machine.evaluateMember(Utf8(object), Utf8(member), Utf8(params), Utf8(resultName));
    });
}

foundations::Status QorveVMInstance::InvokeMember(
    const QString &object, const QString &member, const QString &params, foundations::Reply &reply)
{
    return guarded(reply, [&] {
        m_machine.invokeMember(Utf8(object), Utf8(member), Utf8(params));
        return std::string();
    });
}

foundations::Status QorveVMInstance::EvaluateString(const QString &object, const QString &params,
    const QString &resultName, foundations::Reply &reply)
{
    return guarded(reply,
        [&] { return m_machine.evaluateString(Utf8(object), Utf8(params), Utf8(resultName)); });
}

foundations::Status QorveVMInstance::InvokeString(
    const QString &object, const QString &params, foundations::Reply &reply)
{
    return guarded(reply, [&] {
        m_machine.invokeString(Utf8(object), Utf8(params));
        return std::string();
    });
}

} // namespace qorvevm::plugin
