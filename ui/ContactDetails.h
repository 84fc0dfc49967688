// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The maker's contact lines shown in the about window. They are placeholders
// that reach no one: example.com addresses, a dummy ICQ number and a number
// from the 555-01xx range kept for fiction.
namespace ContactDetails {
inline const QString Email = QStringLiteral("support@example.com");
inline const QString Icq = QStringLiteral("000000000");
inline const QString Messenger = QStringLiteral("talorvek@example.com");
inline const QString Phone = QStringLiteral("+1 555 0123");
} // namespace ContactDetails
