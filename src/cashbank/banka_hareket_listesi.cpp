/*
 * Builds the SQL of the bank movement list as text and binds its filter in a separate step. secim
 * writes one select for a given choice of counterparty, and BankaharSecimleri makes both forms of
 * the list from it. A condition enters the text only when its bound is set, so BankaharFiltreBagla
 * must get the same filter the text was built from; otherwise placeholders and bound values no
 * longer match.
 */
#include "cashbank/banka_hareket_listesi.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"

#include <QStringList>

void BankaharFiltreTemizle(BankaharFiltre& Filtre) {
    Filtre = {};
}

bool BankaharFiltreli(const BankaharFiltre& f) {
    return !f.Kodbas.isEmpty() || !f.Kodbit.isEmpty() || !f.Fisbas.isEmpty() ||
           !f.Fisbit.isEmpty() || f.Bastar.isValid() || f.Bittar.isValid() || !f.Disarida.isEmpty();
}

namespace {

// Whose code and title stand as the counterparty's: the one the kind names (either, by a
// choice in each row), the second bank account's, or the current account's.
enum class Karsi { Secimli, Banka, Cari };

QString secim(const ormo::db::Dialect& d, bool fis, const BankaharFiltre& f, Karsi karsi) {
    // For the code column, Secimli yields CASE WHEN Bankahar.Tur IN (6, 15) THEN Karsi.Bankakod
    // ELSE Carikart.Carikod END; the other two kinds yield the plain column and need only one of
    // the two joins.
    const auto alan = [karsi](const char* banka, const char* cari) -> QString {
        const QString b = QStringLiteral("Karsi.") + QString::fromLatin1(banka);
        const QString c = QStringLiteral("Carikart.") + QString::fromLatin1(cari);
        if (karsi == Karsi::Banka)
            return b;
        if (karsi == Karsi::Cari)
            return c;
        return QStringLiteral("CASE WHEN Bankahar.Tur IN (6, 15) THEN ") + b +
               QStringLiteral(" ELSE ") + c + QStringLiteral(" END");
    };
    // Bankalar is joined under its own name for the movement's account and as Karsi for the second
    // one. Without Fishead, Yevmiyeno is a constant 0, so the column list stays the same.
    QString sql =
        QStringLiteral("SELECT Bankalar.Sirano AS Bankasirano, Bankalar.Bankakod, "
                       "Bankalar.Dovcins, Bankalar.Bankaadi, Bankalar.Sube, Bankalar.Hesapno, "
                       "Bhartip.Tipprompt, Bankahar.Sirano, Bankahar.Fisno, Bankahar.Hesap, "
                       "Bankahar.Crsirano, Bankahar.Kasakod, Bankahar.Degis, Bankahar.Tur, "
                       "Bankahar.Calismatip, "
                       "Bankahar.Ozelkod, Bankahar.Muhfisno, Bankahar.Tarih, Bankahar.Saat, "
                       "Bankahar.Miktar, Bankahar.Aciklama, ") +
        alan("Bankakod", "Carikod") + QStringLiteral(" AS Carikod, ") + alan("Bankaadi", "Unvan") +
        QStringLiteral(" AS Unvan, Bankahar.Muhasebe, ") +
        (fis ? QStringLiteral("Fishead.Yevmiyeno") : QStringLiteral("0")) +
        QStringLiteral(" AS Yevmiyeno, Bankahar.Odemedurum AS OdemeDurum, Bankahar.Acan, "
                       "Bankahar.Actarih, Bankahar.Degistiren, Bankahar.Degtarih FROM Bankahar "
                       "LEFT JOIN Bankalar ON Bankalar.Sirano = Bankahar.Hesap LEFT JOIN Bhartip "
                       "ON Bhartip.Bhartip = Bankahar.Tur") +
        (karsi == Karsi::Banka ? QString()
                               : QStringLiteral(" LEFT JOIN Carikart ON Carikart.Crsirano = "
                                                "Bankahar.Crsirano")) +
        (karsi == Karsi::Cari
             ? QString()
             : QStringLiteral(" LEFT JOIN Bankalar Karsi ON Karsi.Sirano = Bankahar.Hesap2")) +
        (fis ? QStringLiteral(" LEFT JOIN Fishead ON Bankahar.Muhfisno = Fishead.Sirano")
             : QString());
    QStringList k;
    // The halves divide the movements with no overlap and no gap. A null Tur would make NOT IN
    // unknown and drop the row from both; COALESCE turns it into 0 and puts it with the current
    // accounts, as the ELSE of Secimli does.
    if (karsi == Karsi::Banka)
        k << QStringLiteral("Bankahar.Tur IN (6, 15)");
    else if (karsi == Karsi::Cari)
        k << QStringLiteral("COALESCE(Bankahar.Tur, 0) NOT IN (6, 15)");
    // The code range tests the movement's own account, not the counterparty.
    if (!f.Kodbas.isEmpty())
        k << QStringLiteral("Bankalar.Bankakod >= :Kodbas");
    if (!f.Kodbit.isEmpty())
        k << QStringLiteral("Bankalar.Bankakod <= :Kodbit");
    // Document numbers compare as text: 1 to 2 also takes 10 and 199.
    const QString fisno = d.collateTurkish(QStringLiteral("Bankahar.Fisno"));
    if (!f.Fisbas.isEmpty())
        k << fisno + QStringLiteral(" >= ") + d.collateTurkish(QStringLiteral(":Fisbas"));
    if (!f.Fisbit.isEmpty())
        k << fisno + QStringLiteral(" <= ") + d.collateTurkish(QStringLiteral(":Fisbit"));
    if (f.Bastar.isValid())
        k << QStringLiteral("Bankahar.Tarih >= :Bastar");
    if (f.Bittar.isValid())
        k << QStringLiteral("Bankahar.Tarih < :Bittar");
    // Disarida = {8, 14} gives :Tip0 and :Tip1, numbered by position just as BankaharFiltreBagla
    // binds them.
    for (int i = 0; i < f.Disarida.size(); ++i)
        k << QStringLiteral("Bankahar.Tur <> :Tip%1").arg(i);
    if (!k.isEmpty())
        sql += QStringLiteral(" WHERE ") + k.join(QStringLiteral(" AND "));
    return sql;
}

} // namespace

BankaharSecimi BankaharSecimleri(ormo::db::Connection& Baglanti, const BankaharFiltre& f) {
    const ormo::db::Dialect& d = Baglanti.dialect();
    const bool fis = Baglanti.tableExists(QStringLiteral("Fishead"));
    // The halves share no movement, so UNION ALL has no duplicates to remove. Both use the same
    // placeholder names, and Fishead is looked up once for all three selects.
    return {secim(d, fis, f, Karsi::Secimli), secim(d, fis, f, Karsi::Banka) +
                                                  QStringLiteral(" UNION ALL ") +
                                                  secim(d, fis, f, Karsi::Cari)};
}

void BankaharFiltreBagla(ormo::db::Query& q, const BankaharFiltre& f) {
    if (!f.Kodbas.isEmpty())
        q.bind(QStringLiteral("Kodbas"), f.Kodbas);
    if (!f.Kodbit.isEmpty())
        q.bind(QStringLiteral("Kodbit"), f.Kodbit);
    if (!f.Fisbas.isEmpty())
        q.bind(QStringLiteral("Fisbas"), f.Fisbas);
    if (!f.Fisbit.isEmpty())
        q.bind(QStringLiteral("Fisbit"), f.Fisbit);
    if (f.Bastar.isValid())
        q.bindDate(QStringLiteral("Bastar"), f.Bastar);
    // The text compares with "<", so the next day is bound: a last day of 31 March binds 1 April
    // and keeps the whole of 31 March.
    if (f.Bittar.isValid())
        q.bindDate(QStringLiteral("Bittar"), f.Bittar.addDays(1));
    for (int i = 0; i < f.Disarida.size(); ++i)
        q.bind(QStringLiteral("Tip%1").arg(i), f.Disarida.at(i));
}
