// SPDX-License-Identifier: MIT
// The boundary between the programs' handlers and Qt's event loop. A failure escaping a
// handler stops it there and is reported in a message box; the program then goes on, and
// no exception ever reaches the event loop. A handler cut short by the program's end is not
// reported.
#pragma once

#include "Stopped.h"

#include <QAbstractButton>
#include <QObject>

#include <exception>
#include <utility>

class QWidget;

namespace foundations {

// Tells the user about the exception being handled; never throws.
void reportFailure(QWidget *window, std::exception_ptr failure) noexcept;

template <typename Handler> void guarded(QWidget *window, Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const Stopped &) {
        // The user ended the program during the handler's engine call.
    } catch (...) {
        reportFailure(window, std::current_exception());
    }
}

// Wires a button's click to a handler of its form, through the guard.
template <typename Form> void onClick(QAbstractButton *button, Form *form, void (Form::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, form,
        [form, handler] { guarded(form, [&] { (form->*handler)(); }); });
}

} // namespace foundations
