// SPDX-License-Identifier: MIT
// The interface's operations as calls of the core, every exception caught.
#include "QorveVMInstance.h"

#include "Failure.h"
#include "Limits.h"

#include <QByteArray>

#include <algorithm>

#include <new>
#include <string_view>

namespace qorvevm::plugin {

namespace {

// The component convention's out-of-memory status.
constexpr foundations::Status OutOfMemory = static_cast<foundations::Status>(0x8007000Eu);

// What bounds a text: a value (or a literal, or any text the core checks as one), or a
// reference name.
enum class Bound { Value, Name };

// UTF-8 of a text, kept alive for the call. A UTF-16 unit never becomes fewer UTF-8 bytes, so a
// text past its bound in units is past it in bytes and fails as the core would, unconverted.
class Utf8 {
public:
    Utf8(const QString &text, Bound bound)
    {
        qsizetype units = text.size();
        Machine::checkTextLength(static_cast<std::size_t>(units));
        // A name past its bound: its start is enough for the core to refuse it as it would
        // the whole, with the same message.
        constexpr auto nameUnits = static_cast<qsizetype>(limits::MaximumNameBytes) + 1;
        if (bound == Bound::Name && units > nameUnits)
            units = nameUnits;
        convert(QStringView(text).first(units));
    }

    Utf8(const Utf8 &) = delete; // the view may point into the object itself
    Utf8 &operator=(const Utf8 &) = delete;

    operator std::string_view() const { return m_view; }

private:
    // ASCII, as the calculator sends it, is narrowed on the stack without an allocation.
    void convert(QStringView text)
    {
        const char16_t *units = text.utf16();
        const auto size = static_cast<std::size_t>(text.size());
        if (size <= sizeof m_ascii) {
            std::size_t index = 0;
            for (; index < size && units[index] < 0x80; ++index)
                m_ascii[index] = static_cast<char>(units[index]);
            if (index == size) {
                m_view = { m_ascii, size };
                return;
            }
        }
        m_bytes = text.toUtf8();
        m_view = { m_bytes.constData(), static_cast<std::size_t>(m_bytes.size()) };
    }

    char m_ascii[128];
    QByteArray m_bytes;
    std::string_view m_view;
};

bool isAscii(const QString &text)
{
    return std::all_of(
        text.utf16(), text.utf16() + text.size(), [](char16_t unit) { return unit < 0x80; });
}

// A program's UTF-8, which the compiled program keeps: an ASCII text, as programs mostly are,
// is written once at its size, so that the engine holds it once beside the caller's own. Past
// the bound in units is past it in bytes, as for Utf8.
std::string programText(const QString &text)
{
    const auto units = static_cast<std::size_t>(text.size());
    Machine::checkTextLength(units);
    Machine::checkProgramLength(units);
    if (isAscii(text)) {
        std::string bytes(units, '\0');
        std::copy(text.utf16(), text.utf16() + units, bytes.begin());
        return bytes;
    }
    // Converted as every other text is, lone surrogates and all; held twice only for a moment.
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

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
        m_machine.newReference(Utf8(referenceName, Bound::Name));
        return std::string();
    });
}

foundations::Status QorveVMInstance::GetMember(const QString &object, const QString &member,
    const QString &resultName, foundations::Reply &reply)
{
    return guarded(reply, [&] {
        return m_machine.getMember(
            Utf8(object, Bound::Value), Utf8(member, Bound::Value), Utf8(resultName, Bound::Name));
    });
}

foundations::Status QorveVMInstance::EvaluateMember(const QString &object, const QString &member,
    const QString &params, const QString &resultName, foundations::Reply &reply)
{
    return guarded(reply, [&] {
        return m_machine.evaluateMember(Utf8(object, Bound::Value), Utf8(member, Bound::Value),
            Utf8(params, Bound::Value), Utf8(resultName, Bound::Name));
    });
}

foundations::Status QorveVMInstance::InvokeMember(
    const QString &object, const QString &member, const QString &params, foundations::Reply &reply)
{
    return guarded(reply, [&] {
        m_machine.invokeMember(
            Utf8(object, Bound::Value), Utf8(member, Bound::Value), Utf8(params, Bound::Value));
        return std::string();
    });
}

foundations::Status QorveVMInstance::EvaluateString(const QString &object, const QString &params,
    const QString &resultName, foundations::Reply &reply)
{
    return guarded(reply, [&] {
        // in the order the core checks them, so that the first text past a bound is the one named
        const Utf8 objectText(object, Bound::Value);
        const Utf8 resultText(resultName, Bound::Name);
        return m_machine.evaluateString(objectText, programText(params), resultText);
    });
}

foundations::Status QorveVMInstance::InvokeString(
    const QString &object, const QString &params, foundations::Reply &reply)
{
    return guarded(reply, [&] {
        const Utf8 objectText(object, Bound::Value);
        m_machine.invokeString(objectText, programText(params));
        return std::string();
    });
}

void QorveVMInstance::Stop() noexcept
{
    m_machine.stop();
}

} // namespace qorvevm::plugin
