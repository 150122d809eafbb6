// SPDX-License-Identifier: MIT
#include "GuardedHandler.h"

#include "RuntimeError.h"
#include "ShowMessage.h"

namespace foundations {

namespace {
QString describe(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const RuntimeError &error) {
        return error.userText();
    } catch (const std::exception &error) {
        return QStringLiteral("ERROR: %1").arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        return QStringLiteral("ERROR: An unknown failure stopped the operation.");
    }
}
} // namespace

void reportFailure(QWidget *window, std::exception_ptr failure) noexcept
{
    try {
        ShowMessage(window, describe(failure));
    } catch (...) {
        // Nothing is left to tell the user with; the program still must not die here.
    }
}

} // namespace foundations
