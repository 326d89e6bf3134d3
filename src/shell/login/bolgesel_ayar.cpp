/*
 * Tests number and date separators and the short date form, and words one warning for each
 * finding. BolgeselAyarUyarilari() only builds the list from its arguments, while
 * BolgeselAyarKontrol() supplies the program's values and shows the result.
 */
#include "shell/login/bolgesel_ayar.h"

#include "shell/messages/ormo_mesaj.h"
#include "shell/util/numbers_text_dates.h"

namespace {
// Begins with the bracket that closes the "(" before the current setting in the messages that
// quote it.
const QString kAyarlayin =
    QStringLiteral(") Lütfen denetim masası bölgesel ayarlardan ayarlayınız.");

bool noktaVeyaVirgul(QChar c) {
    return c == u'.' || c == u',';
}
} // namespace

QStringList BolgeselAyarUyarilari(QChar Ondalik, QChar Basamak, QChar TarihAyiraci,
                                  const QString& KisaTarihBicimi) {
    QStringList uyarilar;
    if (!noktaVeyaVirgul(Ondalik))
        uyarilar << QStringLiteral("Sayılardaki ondalık ayıraç olarak nokta(.) veya virgül(,) "
                                   "kullanmanızı öneririz. Mevcut ayarınız : (") +
                        Ondalik + kAyarlayin;
    if (!noktaVeyaVirgul(Basamak))
        uyarilar << QStringLiteral("Sayılardaki basamak gruplandırma simgesi olarak nokta(.) veya "
                                   "virgül(,) kullanmanızı öneririz. Mevcut ayarınız : (") +
                        Basamak + kAyarlayin;
    // Tested separately from the two above: point and point pass both of those and are caught only
    // here.
    if (Ondalik == Basamak)
        uyarilar << QStringLiteral("Sayılardaki ondalık ayıraç ile basamak ayıracı aynı. Lütfen "
                                   "denetim masası bölgesel ayarlardan ayarlayınız.");
    if (TarihAyiraci != u'.' && TarihAyiraci != u'/')
        uyarilar << QStringLiteral("Tarih ayıracı olarak nokta(.) veya ters bölü(/) işaretini "
                                   "kullanmanızı öneririz. Mevcut ayarınız : (") +
                        TarihAyiraci + kAyarlayin;
    // Only the beginning counts, so "dd.MM.yyyy" passes and "d.M.yyyy" is reported.
    if (!KisaTarihBicimi.startsWith(QLatin1String("dd")))
        uyarilar << QStringLiteral("Kısa tarih biçimi uygun yapıda değil. (gg.aa.yyyy) biçimini "
                                   "seçmenizi öneririz. Mevcut ayarınız : (") +
                        KisaTarihBicimi + kAyarlayin;
    return uyarilar;
}

void BolgeselAyarKontrol() {
    // Only the decimal separator is read; the rest are constants. A comma gives no warning, a
    // point gives the one for equal separators.
    const QStringList uyarilar = BolgeselAyarUyarilari(ormo::decimalSeparator(), QChar(u'.'),
                                                       QChar(u'.'), QStringLiteral("dd.MM.yyyy"));
    for (const QString& uyari : uyarilar)
        UyariMesaj(uyari, 10001);
}
