// SPDX-License-Identifier: MIT
// The one kind of failure that the programs raise: an operation, its status and a message.
#pragma once

#include "Status.h"

#include <QString>

#include <stdexcept>

namespace foundations {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(QString operation, Status status, QString message);

    const QString &operation() const { return m_operation; }
    Status status() const { return m_status; }
    const QString &message() const { return m_message; }

    // What the user is told: which operation failed and why.
    QString userText() const;

private:
    QString m_operation;
    Status m_status;
    QString m_message;
};

} // namespace foundations
