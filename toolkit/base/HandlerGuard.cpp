// SPDX-License-Identifier: MIT
#include "toolkit/base/HandlerGuard.h"

namespace HandlerGuard {
namespace {

Reporter &reporter()
{
    static Reporter current;
    return current;
}

} // namespace

void setReporter(Reporter newReporter)
{
    reporter() = std::move(newReporter);
}

QString describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &known) {
        return QString::fromLocal8Bit(known.what());
    } catch (...) {
        return QStringLiteral("An unexpected error occurred.");
    }
}

void reportCurrentException() noexcept
{
    if (!reporter())
        std::terminate();
    report(describe(std::current_exception()));
}

void report(const QString &message) noexcept
{
    if (!reporter())
        return; // nothing was thrown: nothing to end the program for
    try {
        reporter()(message);
    } catch (...) {
        // A report that fails cannot be reported; the handler still returns.
    }
}

} // namespace HandlerGuard
