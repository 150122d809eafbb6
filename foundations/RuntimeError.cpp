// SPDX-License-Identifier: MIT
#include "RuntimeError.h"

namespace foundations {

namespace {
// Words a failure twice: describe makes the text for what(), with the status as eight hex digits
// (5 gives 0x00000005), and userText leaves the status out.
std::string describe(const QString &operation, Status status, const QString &message)
{
    return QStringLiteral("%1 failed (status 0x%2): %3")
        .arg(operation)
        .arg(static_cast<quint32>(status), 8, 16, QLatin1Char('0'))
        .arg(message)
        .toStdString();
}
} // namespace

// The base is built first, so describe reads both strings before they are moved into the members.
RuntimeError::RuntimeError(QString operation, Status status, QString message)
    : std::runtime_error(describe(operation, status, message))
    , m_operation(std::move(operation))
    , m_status(status)
    , m_message(std::move(message))
{
}

QString RuntimeError::userText() const
{
    return QStringLiteral("ERROR: %1 failed: %2").arg(m_operation, m_message);
}

} // namespace foundations
