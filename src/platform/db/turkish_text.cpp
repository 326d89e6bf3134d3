#include "platform/db/turkish_text.h"

#include <QStringView>
#include <array>

namespace ormo::db {

namespace {

const QString kAlphabet = QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ");
const QString kTurkishLetters = QStringLiteral("ÇĞİÖŞÜ");

QChar upperChar(QChar c) {
    if (c == u'i')
        return QChar(0x0130); // İ
    if (c == QChar(0x0131))   // ı
        return u'I';
    return c.toUpper();
}

// The tab, the blank and the ASCII signs in the order of the MariaDB collation
// utf8mb4_turkish_ci (Unicode's collation order), all of them before the digits.
const QString kAsciiSigns = QStringLiteral("\t `^_-,;:!?.'\"()[]{}@*/\\&#%+<=>|~$");

// Primary weight: control characters by code, the ASCII signs in the order above, other signs by
// code, the digits, then the letters in Turkish order, then letters of other scripts. Letters
// with accents that Turkish does not have weigh as their base. Only the tables below are built
// from it; comparisons read the tables.
uint computeWeight(QChar c) {
    c = upperChar(c);
    if (c.unicode() < 0x80) {
        if (c >= u'A' && c <= u'Z')
            return 0x20000u + static_cast<uint>(kAlphabet.indexOf(c));
        if (c >= u'0' && c <= u'9')
            return 0x1FF00u + (c.unicode() - u'0');
        const qsizetype sign = kAsciiSigns.indexOf(c);
        // The codes 0x20 to 0x7F are free for the signs: every character there is one of them,
        // a letter or a digit.
        return sign >= 0 ? 0x20u + static_cast<uint>(sign) : c.unicode();
    }
    qsizetype pos = kAlphabet.indexOf(c);
    if (pos >= 0)
        return 0x20000u + static_cast<uint>(pos);
    if (c.isLetter() && !kTurkishLetters.contains(c)) {
        const QString decomposed = c.decomposition();
        if (!decomposed.isEmpty()) {
            const QChar base = upperChar(decomposed.at(0));
            pos = kAlphabet.indexOf(base);
            if (pos >= 0)
                return 0x20000u + static_cast<uint>(pos);
        }
        return 0x30000u + c.unicode();
    }
    return c.unicode();
}

constexpr int kUnits = 0x10000;

// The weight and the upper case of every UTF-16 unit, worked out once per process. A
// surrogate weighs as its own code, so characters beyond the first plane order by code point.
struct Tables {
    std::array<uint, kUnits> weight;
    std::array<char16_t, kUnits> upper;

    Tables() {
        for (int u = 0; u < kUnits; ++u) {
            const QChar c(static_cast<char16_t>(u));
            weight[static_cast<size_t>(u)] = computeWeight(c);
            upper[static_cast<size_t>(u)] = upperChar(c).unicode();
        }
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

uint weight(QChar c) {
    return tables().weight[c.unicode()];
}

// Reads UTF-8 as the UTF-16 units it stands for, so both encodings order alike. A malformed
// byte reads as U+FFFD.
class Utf8Units {
public:
    Utf8Units(const char* text, qsizetype length)
        : p_(reinterpret_cast<const unsigned char*>(text)), end_(p_ + length) {}

    bool atEnd() const { return p_ == end_ && low_ == 0; }

    char16_t next() {
        if (low_ != 0) {
            const char16_t u = low_;
            low_ = 0;
            return u;
        }
        const unsigned char b = *p_++;
        if (b < 0x80)
            return b;
        return decode(b);
    }

private:
    bool continuation(int count, char32_t& cp) {
        if (end_ - p_ < count)
            return false;
        for (int i = 0; i < count; ++i) {
            if ((p_[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p_[i] & 0x3Fu);
        }
        p_ += count;
        return true;
    }

    char16_t decode(unsigned char b) {
        char32_t cp = 0;
        int more = 0;
        char32_t least = 0;
        if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1Fu;
            more = 1;
            least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0Fu;
            more = 2;
            least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07u;
            more = 3;
            least = 0x10000;
        } else {
            return 0xFFFD;
        }
        if (!continuation(more, cp) || cp < least || cp > 0x10FFFF)
            return 0xFFFD;
        if (cp < 0x10000)
            return static_cast<char16_t>(cp);
        cp -= 0x10000;
        low_ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        return static_cast<char16_t>(0xD800 + (cp >> 10));
    }

    const unsigned char* p_;
    const unsigned char* end_;
    char16_t low_ = 0;
};

class Utf16Units {
public:
    Utf16Units(const QChar* text, qsizetype length) : p_(text), end_(text + length) {}
    bool atEnd() const { return p_ == end_; }
    char16_t next() { return (p_++)->unicode(); }

private:
    const QChar* p_;
    const QChar* end_;
};

template <class Units> int compareUnits(Units a, Units b) {
    const auto& w = tables().weight;
    while (!a.atEnd() && !b.atEnd()) {
        const char16_t ua = a.next();
        const char16_t ub = b.next();
        if (ua == ub)
            continue;
        const uint wa = w[ua];
        const uint wb = w[ub];
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (a.atEnd() && b.atEnd())
        return 0;
    return a.atEnd() ? -1 : 1;
}

template <class Char> qsizetype trimmedLength(const Char* s, qsizetype n) {
    while (n > 0 && s[n - 1] == Char(' '))
        --n;
    return n;
}

} // namespace

QString trUpper(const QString& text) {
    QString out = text;
    const auto& up = tables().upper;
    for (QChar& c : out)
        c = QChar(up[c.unicode()]);
    return out;
}

bool trStartsWithUpper(QStringView text, QStringView upperPrefix) {
    if (text.size() < upperPrefix.size())
        return false;
    const auto& up = tables().upper;
    for (qsizetype i = 0; i < upperPrefix.size(); ++i)
        if (up[text[i].unicode()] != upperPrefix[i].unicode())
            return false;
    return true;
}

QString trLower(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (c == QChar(0x0130))
            c = u'i';
        else if (c == u'I')
            c = QChar(0x0131);
        else
            c = c.toLower();
    }
    return out;
}

int trCompare(const QChar* a, qsizetype lengthA, const QChar* b, qsizetype lengthB) {
    return compareUnits(Utf16Units(a, trimmedLength(a, lengthA)),
                        Utf16Units(b, trimmedLength(b, lengthB)));
}

int trCompare(const QString& a, const QString& b) {
    return trCompare(a.constData(), a.size(), b.constData(), b.size());
}

int trCompareUtf8(const char* a, qsizetype lengthA, const char* b, qsizetype lengthB) {
    lengthA = trimmedLength(a, lengthA);
    lengthB = trimmedLength(b, lengthB);
    // Equal bytes weigh alike: skip the common start, back to the first byte of its character.
    const qsizetype n = std::min(lengthA, lengthB);
    qsizetype i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    const auto inside = [](const char* s, qsizetype length, qsizetype at) {
        return at < length && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80;
    };
    while (i > 0 && (inside(a, lengthA, i) || inside(b, lengthB, i)))
        --i;
    return compareUnits(Utf8Units(a + i, lengthA - i), Utf8Units(b + i, lengthB - i));
}

bool trLike(const QString& pattern, const QString& text, QChar escape) {
    // Iterative wildcard match with one backtrack point for the last %.
    qsizetype p = 0, t = 0;
    qsizetype starP = -1, starT = -1;
    const qsizetype np = pattern.size(), nt = text.size();
    while (t < nt) {
        if (p < np) {
            QChar pc = pattern.at(p);
            if (!escape.isNull() && pc == escape && p + 1 < np) {
                if (weight(pattern.at(p + 1)) == weight(text.at(t))) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (pc == u'%') {
                starP = ++p;
                starT = t;
                continue;
            } else if (pc == u'_' || weight(pc) == weight(text.at(t))) {
                ++p;
                ++t;
                continue;
            }
        }
        if (starP < 0)
            return false;
        p = starP;
        t = ++starT;
    }
    while (p < np && pattern.at(p) == u'%')
        ++p;
    return p == np;
}

} // namespace ormo::db
