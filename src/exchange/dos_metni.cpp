/*
 * Converts text between the bytes of DOS programs and QString by way of code page 1254. Reading
 * goes from DosAlani, which cuts the field out, through DosCpTurkceCevir to Cp1254Metni;
 * DosKodSayfasinaYaz goes the other way. Both directions use the same two tables, kHarfler and the
 * 256 letters of windowsHarfleri, so a pair added to kHarfler counts for reading and writing
 * alike.
 */
#include "exchange/dos_metni.h"

#include <QStringDecoder>
#include <array>

namespace {

struct Harf {
    unsigned char Dos;
    unsigned char Windows;
};
constexpr std::array<Harf, 13> kHarfler{{{0x80, 0xC7},
                                         {0x81, 0xFC},
                                         {0x87, 0xE7},
                                         {0x8D, 0xFD},
                                         {0x94, 0xF6},
                                         {0x98, 0xDD},
                                         {0x99, 0xD6},
                                         {0x9A, 0xDC},
                                         {0x9E, 0xDE},
                                         {0x9F, 0xFE},
                                         {0xA6, 0xD0},
                                         {0xA7, 0xF0},
                                         {0xFA, 0x20}}};

std::array<unsigned char, 256> cevrimTablosu() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<unsigned char>(i);
    for (const Harf& h : kHarfler)
        t[h.Dos] = h.Windows;
    return t;
}

// Code page 1254 is one byte a letter: its 256 letters are read once.
const std::array<QChar, 256>& windowsHarfleri() {
    static const std::array<QChar, 256> harfler = [] {
        std::array<QChar, 256> h{};
        QStringDecoder cozucu("windows-1254");
        for (int i = 0; i < 256; ++i) {
            const QString s = cozucu.isValid() ? cozucu.decode(QByteArray(1, char(i))) : QString();
            // Without a decoder, or when a byte does not give exactly one letter, ASCII stands for
            // itself and every higher byte becomes '?'.
            h[i] = s.size() == 1 ? s.front() : QChar(i < 128 ? i : u'?');
        }
        return h;
    }();
    return harfler;
}

} // namespace

QByteArray DosCpTurkceCevir(QByteArray Metin) {
    static const std::array<unsigned char, 256> tablo = cevrimTablosu();
    for (char& c : Metin)
        c = static_cast<char>(tablo[static_cast<unsigned char>(c)]);
    return Metin;
}

QString Cp1254Metni(const QByteArray& Baytlar) {
    const auto& harfler = windowsHarfleri();
    QString s(Baytlar.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < Baytlar.size(); ++i)
        s[i] = harfler[static_cast<unsigned char>(Baytlar[i])];
    return s;
}

QString DosAlani(const QByteArray& Kayit, int Konum, int Uzunluk, bool Cevir) {
    if (Konum < 0 || Uzunluk <= 0 || Konum >= Kayit.size())
        return {};
    QByteArray alan = Kayit.mid(Konum, Uzunluk);
    // Done before the conversion, so that a NUL does not end up as a character inside the text.
    alan.replace('\0', ' ');
    return Cp1254Metni(Cevir ? DosCpTurkceCevir(std::move(alan)) : alan);
}

QByteArray DosKodSayfasinaYaz(const QString& Metin) {
    const auto& harfler = windowsHarfleri();
    QByteArray out;
    out.reserve(Metin.size());
    for (QChar c : Metin) {
        if (c.unicode() < 128) {
            out += char(c.unicode());
            continue;
        }
        char b = '?';
        // The table is searched backwards: a letter standing at 0xFC in 1254 is written as 0x81.
        // 0xFA is left out because its partner is the blank, which is ASCII and was written above.
        for (const Harf& h : kHarfler)
            if (h.Dos != 0xFA && harfler[h.Windows] == c)
                b = static_cast<char>(h.Dos);
        out += b;
    }
    return out;
}
