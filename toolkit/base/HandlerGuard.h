// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

// Runs the program's event handlers so that an error inside one is reported
// and the handler simply returns. The exception never unwinds through Qt's
// event dispatch, which Qt does not support (its own event objects on the
// way are left behind). The application object catches in notify() as well,
// as a last resort for anything that is not a connected handler.
namespace HandlerGuard {

using Reporter = std::function<void(const QString &message)>;

// How an error is reported: the application sets this once, at start-up.
// With none set, an error ends the program as an uncaught exception would.
void setReporter(Reporter reporter);

// What the exception being handled says, for the report.
QString describe(std::exception_ptr error);

// Reports the exception being handled; call only from a catch block.
void reportCurrentException() noexcept;

// Reports an error that was found without an exception (a picture that
// cannot be decoded when it is drawn): call it from a queued call, not from
// inside a paint, since the report may open a message box. With no reporter
// set it is dropped.
void report(const QString &message) noexcept;

template <typename Handler>
void run(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        reportCurrentException();
    }
}

// A slot that runs `object->member()` inside the guard:
//   connect(button, &TbsSkinButton::clicked, this, guarded(this, &TForm1::aboutClick));
template <typename Object>
auto guarded(Object *object, void (Object::*member)())
{
    return [object, member] { run([&] { (object->*member)(); }); };
}

} // namespace HandlerGuard
