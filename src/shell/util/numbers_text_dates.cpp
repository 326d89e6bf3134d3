/*
 * Helpers for rounding, searching and padding text, Turkish letters, SQL literals and dates, plus
 * a short wait. They keep no state of their own, though TarihSqlYap chooses its format by the
 * global VeritabTipi. The short forms of TarihTamamla and SaniyeBekle pass the system date or
 * clock to the long forms, which take it as an argument. Character positions count from 1, with 0
 * for not found, and KarakterOncesiAl and SayiSqlYap rely on that when they cut text.
 */
#include "shell/util/numbers_text_dates.h"

#include "platform/numeric/number_text.h"
#include "shell/util/saniye_bekle.h"

#include "platform/numeric/decimal_round.h"
#include "shell/core/process_values.h"
#include "shell/util/conversion_error.h"

#include <QTime>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace ormo {

QChar decimalSeparator() {
    return u',';
}

QString shortDateText(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace ormo

double Yuvarla(int Basamak, double Sayi) {
    // A negative Basamak means no rounding. Halves go away from zero: with Basamak 0, 2.5 becomes
    // 3 and -2.5 becomes -3.
    if (Basamak < 0)
        return Sayi;
    return ormo::numeric::roundDecimal(Sayi, Basamak, ormo::numeric::HalfRule::AwayFromZero);
}

double TamsayiYuvarla(double Sayi) {
    return Yuvarla(0, Sayi);
}

int KarakterYeri(const QString& Metin, const QString& Karakter, int Kacinci) {
    if (Karakter.size() != 1)
        return 0;
    const QChar c = Karakter.at(0);
    int found = 0;
    for (qsizetype i = 0; i < Metin.size(); ++i) {
        // The count starts at 1 with the first match, so a Kacinci below 1 is never met and gives
        // 0. The second comma of "a,b,c" is at index 3 and returns 4.
        if (Metin.at(i) == c && ++found == Kacinci)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

QString KarakterOncesiAl(const QString& Metin, const QString& Karakter, int Kacinci) {
    const int position = KarakterYeri(Metin, Karakter, Kacinci);
    return position > 0 ? Metin.left(position - 1) : QString();
}

int KarakterSay(const QString& Metin, const QString& Karakter) {
    return Karakter.size() == 1 ? static_cast<int>(Metin.count(Karakter.at(0))) : 0;
}

QString Doldur(const QString& Metin, int Uzunluk, int Yon, const QString& Dolgu) {
    // An empty Dolgu would never lengthen the text and the loop below would not end. A Dolgu of
    // several characters may overshoot: "7" filled to 4 with "ab" on the left gives "abab7".
    if (Dolgu.isEmpty() || (Yon != 1 && Yon != 2))
        return Metin;
    QString result = Metin;
    while (result.size() < Uzunluk)
        result = Yon == 1 ? Dolgu + result : result + Dolgu;
    return result;
}

QString TekrarliMetin(int Uzunluk, const QString& Dolgu) {
    if (Dolgu.isEmpty() || Uzunluk <= 0)
        return {};
    // The repeat count is rounded up and the surplus cut: 7 characters of "abc" take (7 + 2) / 3 =
    // 3 repeats, then left(7) gives "abcabca".
    return Dolgu.repeated((Uzunluk + Dolgu.size() - 1) / Dolgu.size()).left(Uzunluk);
}

QString RakamlariAl(const QString& Metin) {
    QString result;
    // Compared with 0 to 9 rather than by isDigit, which would let digits of other scripts
    // through.
    for (QChar c : Metin)
        if (c >= u'0' && c <= u'9')
            result += c;
    return result;
}

namespace {

// Turkish letters of code page 1254, and the letters of code page 857 that older DOS data
// carries, read as code page 1254 characters (bytes 87, A7, 8D, 94, 9F).
QChar plainLetter(QChar c) {
    switch (c.unicode()) {
    case 0x00C7:
        return u'C'; // Ç
    case 0x011E:
        return u'G'; // Ğ
    case 0x0130:
        return u'I'; // İ
    case 0x00D6:
        return u'O'; // Ö
    case 0x015E:
        return u'S'; // Ş
    case 0x00DC:
        return u'U'; // Ü
    case 0x00E7:
        return u'c'; // ç
    case 0x011F:
        return u'g'; // ğ
    case 0x0131:
        return u'i'; // ı
    case 0x00F6:
        return u'o'; // ö
    case 0x015F:
        return u's'; // ş
    case 0x00FC:
        return u'u'; // ü
    case 0x2021:
        return u'C'; // ç of 857
    case 0x00A7:
        return u'G'; // ğ of 857
    case 0x008D:
        return u'I'; // ı of 857
    case 0x201D:
        return u'O'; // ö of 857
    case 0x0178:
        return u'S'; // ş of 857
    default:
        return c;
    }
}

} // namespace

QString TurkceHarfCevir(const QString& Metin) {
    QString result = Metin;
    for (QChar& c : result)
        c = plainLetter(c);
    return result;
}

QString DosyaAdiCevir(const QString& Metin) {
    QString result = TurkceHarfCevir(Metin);
    result.replace(u' ', u'_');
    return result;
}

QString XmlMetinCevir(const QString& Metin) {
    QString result = TurkceHarfCevir(Metin);
    result.replace(u'&', u' ');
    result.replace(u'/', u' ');
    return result;
}

QString SayiSqlYap(const QString& Ayirici, const QString& Yerine, double Sayi) {
    const QString text = ormo::numeric::plainNumber(Sayi);
    const int position = KarakterYeri(text, Ayirici, 1);
    if (position == 0)
        return text;
    // Counted from 1, position used as an index already points past the separator: in "12.5" the
    // point is at 3, left(2) is "12" and mid(3) is "5".
    return text.left(position - 1) + Yerine + text.mid(position, 50);
}

QString TarihSqlYap(const QDate& Tarih) {
    if (VeritabTipi < 3)
        return u'#' + Tarih.toString(QStringLiteral("MM/dd/yyyy")) + u'#';
    const QString iso = Tarih.toString(QStringLiteral("yyyy-MM-dd"));
    if (VeritabTipi == 3)
        return u'"' + iso + u'"';
    return QStringLiteral("Convert (DateTime, '") + iso + QStringLiteral(" 00:00:00', 102)");
}

QDate AyBasiSonu(int Tip, const QDate& Tarih) {
    // Any Tip other than 1 means the last day, 29 for February 2024.
    if (Tip == 1)
        return QDate(Tarih.year(), Tarih.month(), 1);
    return QDate(Tarih.year(), Tarih.month(), Tarih.daysInMonth());
}

QDate YilBasiSonu(const QString& Yil, int Tip) {
    const int year = static_cast<int>(ormo::integerFromText(Yil));
    return Tip == 1 ? QDate(year, 1, 1) : QDate(year, 12, 31);
}

QString GunAdi(const QDate& Tarih) {
    static const char16_t* const names[] = {u"Pazar",    u"Pazartesi", u"Salı",     u"Çarşamba",
                                            u"Perşembe", u"Cuma",      u"Cumartesi"};
    // Qt numbers Monday 1 to Sunday 7; the remainder moves Sunday to index 0, where the list
    // starts.
    return QString::fromUtf16(names[Tarih.dayOfWeek() % 7]);
}

QString TarihTamamla(const QString& Metin) {
    return TarihTamamla(Metin, QDate::currentDate());
}

QString TarihTamamla(const QString& Metin, const QDate& Bugun) {
    const QString today = ormo::shortDateText(Bugun);
    const QChar separator = today.at(2);
    const QString todayDay = today.mid(0, 2);
    const QString todayMonth = today.mid(3, 2);
    const QString todayYear = today.mid(6, 4);

    auto digitsOf = [](const QString& part, int most) {
        // A lone 0 counts as not typed, so today's part takes its place.
        return part == QStringLiteral("0") ? QString() : RakamlariAl(part).left(most);
    };
    // Parts are taken by fixed position, whatever stands between them: " 5. 3.24" gives 5, 3 and
    // 24.
    QString day = digitsOf(Metin.mid(0, 2), 2);
    QString month = digitsOf(Metin.mid(3, 2), 2);
    QString year = digitsOf(Metin.mid(6, 4).trimmed(), 4);

    if (day.isEmpty())
        day = todayDay;
    else if (day.size() == 1)
        day.prepend(u'0');
    if (month.isEmpty())
        month = todayMonth;
    else if (month.size() == 1)
        month.prepend(u'0');

    switch (year.size()) {
    case 0:
        year = todayYear;
        break;
    case 1:
        year.prepend(QStringLiteral("200"));
        break;
    case 2: {
        // The year ending in these digits among this year - 89 ... this year + 10.
        const int top = Bugun.year() + 10;
        // In 2024 top is 2034: "34" leaves remainder 0 and gives 2034, "35" leaves 99 and gives
        // 1935. Adding 100 before the second remainder keeps it from being negative.
        const int full = top - ((top - year.toInt()) % 100 + 100) % 100;
        year = Doldur(QString::number(full), 4, 1, QStringLiteral("0"));
        break;
    }
    case 3:
        // "985" becomes 1985 and "024" becomes 2024; 200 to 900 become 2200 to 2900 and fall back
        // to today's year in the range test below.
        year.prepend(year.toInt() > 900 ? u'1' : u'2');
        break;
    default:
        break;
    }

    // Each part is tested alone, so 31.02.2024 comes back unchanged.
    if (day.toInt() > 31)
        day = todayDay;
    if (month.toInt() > 12)
        month = todayMonth;
    if (year.toInt() > 2199)
        year = todayYear;
    return day + separator + month + separator + year;
}

void SaniyeBekle(int Saniye) {
    SaniyeBekle(
        Saniye, [] { return QTime::currentTime(); },
        [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
}

// Sleeps once, less the milliseconds already gone in the current second: 3 seconds asked for at
// .250 sleep 2750 ms. Zero or less returns first, since the subtraction would give no positive
// time.
void SaniyeBekle(int Saniye, const std::function<QTime()>& Saat,
                 const std::function<void(int)>& Uyu) {
    if (Saniye <= 0)
        return;
    // Counted in whole clock seconds from the second of the call.
    Uyu(Saniye * 1000 - Saat().msec());
}
