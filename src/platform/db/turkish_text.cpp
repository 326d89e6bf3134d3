#include "platform/db/turkish_text.h"

#include <QStringView>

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

// Primary weight: blanks, digits and signs by code, then the letters in Turkish order, then
// letters of other scripts. Letters with accents that Turkish does not have weigh as their base.
uint weight(QChar c) {
    c = upperChar(c);
    if (c.unicode() < 0x80) {
        if (c >= u'A' && c <= u'Z')
            return 0x20000u + static_cast<uint>(kAlphabet.indexOf(c));
        return c.unicode();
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

qsizetype trimmedLength(const QChar* s, qsizetype n) {
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return n;
}

} // namespace

QString trUpper(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        c = upperChar(c);
    return out;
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
    lengthA = trimmedLength(a, lengthA);
    lengthB = trimmedLength(b, lengthB);
    const qsizetype n = std::min(lengthA, lengthB);
    for (qsizetype i = 0; i < n; ++i) {
        const uint wa = weight(a[i]);
        const uint wb = weight(b[i]);
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (lengthA == lengthB)
        return 0;
    return lengthA < lengthB ? -1 : 1;
}

int trCompare(const QString& a, const QString& b) {
    return trCompare(a.constData(), a.size(), b.constData(), b.size());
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
