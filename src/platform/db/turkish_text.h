#pragma once

#include <QString>
#include <QStringView>

namespace ormo::db {

// Turkish case and order: i/İ and ı/I are the case pairs, and the alphabet runs
// A B C Ç D E F G Ğ H I İ J K L M N O Ö P R S Ş T U Ü V Y Z. Comparison ignores case, accents
// outside the Turkish letters and trailing blanks, as the MariaDB collation utf8mb4_turkish_ci.
QString trUpper(const QString& text);
QString trLower(const QString& text);
int trCompare(const QString& a, const QString& b);
int trCompare(const QChar* a, qsizetype lengthA, const QChar* b, qsizetype lengthB);
// The same order over UTF-8 (the SQLite collation reads the database's own encoding).
int trCompareUtf8(const char* a, qsizetype lengthA, const char* b, qsizetype lengthB);

// Whether trUpper(text) starts with upperPrefix (already upper-cased), without copying text:
// for searches that test many rows against one typed prefix.
bool trStartsWithUpper(QStringView text, QStringView upperPrefix);

// SQL LIKE with % and _ under the same folding; escape is the character that makes the next
// pattern character literal (a null QChar for none).
bool trLike(const QString& pattern, const QString& text, QChar escape = QChar());

} // namespace ormo::db
