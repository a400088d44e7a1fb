#pragma once
// Readable failure messages: QStrings are shown as text.
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Failure messages may stream QStrings: `EXPECT_TRUE(x) << text;`.
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    return os << text.toStdString();
}
