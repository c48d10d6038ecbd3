#pragma once
// Texts in failure messages: GoogleTest prints a QString through this, in quotes, rather than
// as its bytes.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
