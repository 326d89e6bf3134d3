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

QString BankaharListeSecimi(ormo::db::Connection& Baglanti, const BankaharFiltre& f) {
    const bool fis = Baglanti.tableExists(QStringLiteral("Fishead"));
    const auto karsi = [](const char* banka, const char* cari) -> QString {
        return QStringLiteral("CASE WHEN Bankahar.Tur IN (6, 15) THEN Karsi.") +
               QString::fromLatin1(banka) + QStringLiteral(" ELSE Carikart.") +
               QString::fromLatin1(cari) + QStringLiteral(" END");
    };
    QString sql =
        QStringLiteral("SELECT Bankalar.Sirano AS Bankasirano, Bankalar.Bankakod, "
                       "Bankalar.Dovcins, Bankalar.Bankaadi, Bankalar.Sube, Bankalar.Hesapno, "
                       "Bhartip.Tipprompt, Bankahar.Sirano, Bankahar.Fisno, Bankahar.Hesap, "
                       "Bankahar.Crsirano, Bankahar.Kasakod, Bankahar.Degis, Bankahar.Tur, "
                       "Bankahar.Calismatip, "
                       "Bankahar.Ozelkod, Bankahar.Muhfisno, Bankahar.Tarih, Bankahar.Saat, "
                       "Bankahar.Miktar, Bankahar.Aciklama, ") +
        karsi("Bankakod", "Carikod") + QStringLiteral(" AS Carikod, ") +
        karsi("Bankaadi", "Unvan") + QStringLiteral(" AS Unvan, Bankahar.Muhasebe, ") +
        (fis ? QStringLiteral("Fishead.Yevmiyeno") : QStringLiteral("0")) +
        QStringLiteral(" AS Yevmiyeno, Bankahar.Odemedurum AS OdemeDurum, Bankahar.Acan, "
                       "Bankahar.Actarih, Bankahar.Degistiren, Bankahar.Degtarih FROM Bankahar "
                       "LEFT JOIN Bankalar ON Bankalar.Sirano = Bankahar.Hesap LEFT JOIN Bhartip "
                       "ON Bhartip.Bhartip = Bankahar.Tur LEFT JOIN Carikart ON "
                       "Carikart.Crsirano = Bankahar.Crsirano LEFT JOIN Bankalar Karsi ON "
                       "Karsi.Sirano = Bankahar.Hesap2") +
        (fis ? QStringLiteral(" LEFT JOIN Fishead ON Bankahar.Muhfisno = Fishead.Sirano")
             : QString());
    QStringList k;
    const ormo::db::Dialect& d = Baglanti.dialect();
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
    for (int i = 0; i < f.Disarida.size(); ++i)
        k << QStringLiteral("Bankahar.Tur <> :Tip%1").arg(i);
    if (!k.isEmpty())
        sql += QStringLiteral(" WHERE ") + k.join(QStringLiteral(" AND "));
    return sql;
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
    if (f.Bittar.isValid())
        q.bindDate(QStringLiteral("Bittar"), f.Bittar.addDays(1));
    for (int i = 0; i < f.Disarida.size(); ++i)
        q.bind(QStringLiteral("Tip%1").arg(i), f.Disarida.at(i));
}
