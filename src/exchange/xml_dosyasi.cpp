/*
 * Gathers an XML text in memory as bytes and saves it in one go. The constructor puts the
 * declaration first, satir and eleman append to the same buffer in the order they are called, and
 * yaz writes out whatever has gathered. Values pass through kodla, while markup and element names
 * go in unescaped, so the caller keeps the tags well formed and balanced.
 */
#include "exchange/xml_dosyasi.h"

#include <QSaveFile>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

const QByteArray kSatirSonu = QByteArrayLiteral("\r\n");

// One character of a value, escaped where XML reserves it.
QString kacisli(char32_t c) {
    // An empty result tells kodla that the character needs no entity. Quotes pass unchanged, as
    // the value stands in element text and not in an attribute.
    switch (c) {
    case U'&':
        return QStringLiteral("&amp;");
    case U'<':
        return QStringLiteral("&lt;");
    case U'>':
        return QStringLiteral("&gt;");
    default:
        return {};
    }
}

// The code page's converter, opened once for the run.
class Donusturucu {
public:
    Donusturucu() : cd_(iconv_open("ISO-8859-9", "UTF-32LE")) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert to ISO-8859-9");
    }
    ~Donusturucu() { iconv_close(cd_); }
    Donusturucu(const Donusturucu&) = delete;
    Donusturucu& operator=(const Donusturucu&) = delete;

    // The one byte of c in the code page; false when it has none.
    bool bayt(char32_t c, char& b) {
        // The code point is laid out low byte first by hand, so the result matches UTF-32LE on a
        // machine of either byte order: U+011F goes in as 1F 01 00 00 and comes out as the single
        // byte F0.
        char girdi[4] = {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                         static_cast<char>((c >> 16) & 0xFF), static_cast<char>((c >> 24) & 0xFF)};
        char* g = girdi;
        size_t gk = sizeof girdi;
        char cikti[4];
        char* o = cikti;
        size_t ok = sizeof cikti;
        // Puts the shared converter back to its initial state, so a character that failed before
        // cannot affect this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd_, &g, &gk, &o, &ok) == static_cast<size_t>(-1) || o - cikti != 1)
            return false;
        b = cikti[0];
        return true;
    }

private:
    iconv_t cd_;
};

} // namespace

XmlDosyasi::XmlDosyasi() {
    satir(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-9\" ?>"));
}

// Isaret must be plain ASCII: toLatin1 is not ISO-8859-9 and would lose letters such as ş. The
// same holds for Ad in eleman.
void XmlDosyasi::satir(const QString& Isaret) {
    metin_ += Isaret.toLatin1() + kSatirSonu;
}

void XmlDosyasi::eleman(const QString& Ad, const QString& Deger) {
    metin_ += '<' + Ad.toLatin1() + '>' + kodla(Deger) + "</" + Ad.toLatin1() + '>' + kSatirSonu;
}

QByteArray XmlDosyasi::kodla(const QString& Deger) {
    // One converter for each thread, because an iconv descriptor carries state and cannot be used
    // by two threads at once.
    thread_local Donusturucu d;
    QByteArray b;
    b.reserve(Deger.size());
    // Going through UCS-4 joins surrogate pairs, so a character outside the basic plane gives one
    // reference and not two. The euro sign, absent from the code page, becomes &#8364;.
    for (const char32_t c : Deger.toUcs4()) {
        // Control characters have no place in an XML text, not even as references.
        if (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r')
            continue;
        if (const QString e = kacisli(c); !e.isEmpty()) {
            b += e.toLatin1();
            continue;
        }
        char bayt = 0;
        if (c < 0x80)
            b += static_cast<char>(c);
        else if (d.bayt(c, bayt))
            b += bayt;
        else
            b += "&#" + QByteArray::number(static_cast<quint32>(c)) + ';';
    }
    return b;
}

bool XmlDosyasi::yaz(const QString& Dosya) const {
    QSaveFile f(Dosya);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Leaving before commit drops the temporary file, so an existing Dosya keeps its old content.
    if (f.write(metin_) != metin_.size())
        return false;
    return f.commit();
}
