/*
 * Reads the batch balances in Lotkart and rebuilds them from the movements. The rebuild deletes
 * the old rows, runs one union select over the sources, adds up the signed group sums in memory
 * per batch and card, and inserts the balances that are not 0. All of that shares one transaction,
 * committed at the very end, while progress is reported through the optional callbacks.
 */
#include "stock/lot_takip.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/turkish_text.h"
#include "shell/core/oturum.h"
#include "shell/util/numbers_text_dates.h"

#include <QHash>
#include <QTime>
#include <vector>

// With no row the result keeps its defaults, so a caller must look at Var to tell a missing batch
// from one whose balance is 0.
LotBakiyesi LotBakiyesiOku(ormo::db::Connection& Baglanti, const QString& Lotno, int Stsirano) {
    ormo::db::Query q(Baglanti, QStringLiteral("Select Mevcut, Bittar From Lotkart Where Lotno = "
                                               ":Lotno And Stsirano = :Stsirano"));
    q.bind(QStringLiteral("Lotno"), Lotno);
    q.bind(QStringLiteral("Stsirano"), Stsirano);
    q.open();
    LotBakiyesi b;
    if (!q.eof()) {
        b.Var = true;
        b.Mevcut = q.asDouble(QStringLiteral("Mevcut"));
        b.Bittar = q.asDate(QStringLiteral("Bittar"));
    }
    return b;
}

// The caller binds :StokNo only when StokNo is not 0, as the parameter is absent otherwise. The
// left join keeps a balance whose card no longer exists, with null code and name.
QString LotListesiSql(int StokNo) {
    return QStringLiteral("Select Lotkart.*, Stokkart.Stokkod, Stokkart.Stokadi From Lotkart Left "
                          "Join Stokkart On Lotkart.Stsirano = Stokkart.Stsirano") +
           (StokNo != 0 ? QStringLiteral(" Where Lotkart.Stsirano = :StokNo") : QString()) +
           QStringLiteral(" Order By Stokkart.Stokadi, Lotkart.Lotno");
}

namespace {

// A running balance while the grouped rows are added up; Bittar holds the date as a serial number,
// in the form it is written back.
struct Bakiye {
    QString Lotno;
    int Stsirano = 0;
    double Bittar = 0;
    double Mevcut = 0;
};

// The three sources grouped alike. UNION ALL: two sources with an equal group (the same
// quantity of one batch bought on an invoice and entered by hand) both count.
QString kaynaklarSql(ormo::db::Connection& c, int StokNo) {
    // Gives a source its card condition: kart("Stsirano", 2) yields " And Stsirano = :Stok2", or
    // nothing for all cards. The numbers 1 to 3 must match the loop in LotMiktarlariniHesapla that
    // binds them.
    auto kart = [StokNo](const char* alan, int n) {
        return StokNo != 0 ? QStringLiteral(" And %1 = :Stok%2").arg(QLatin1String(alan)).arg(n)
                           : QString();
    };
    // The first select names the columns of the whole union, so every source must list batch,
    // date, direction, quantity and card in this order. Iptal is tested for null because a null
    // compared with 'x' is not true and would drop the line. "Where 1 = 1" lets the card condition
    // start with And.
    QString sql =
        QStringLiteral("Select Fatsatir.Fslotno As Lotno, Fatsatir.Fslottar As Bittar, "
                       "Fatsatir.Fstur As Yon, Sum(Fatsatir.Fsasilmik) As Miktar, "
                       "Fatsatir.FsStsirano As Stsirano From Fatsatir Inner Join Fatura On "
                       "Fatsatir.Ffatsirano = Fatura.Sirano Where Fatsatir.Fslotno <> '' And "
                       "(Fatura.Iptal Is Null Or Fatura.Iptal <> 'x') And "
                       "Coalesce(Fatsatir.Fslotkaynak, 0) <> 1") +
        kart("Fatsatir.FsStsirano", 1) +
        QStringLiteral(" Group By Fatsatir.Fslotno, Fatsatir.Fslottar, Fatsatir.Fstur, "
                       "Fatsatir.FsStsirano Union All Select Lotno, Bittarih, Hartip, "
                       "Sum(Miktar), Stsirano From Lothar Where 1 = 1") +
        kart("Stsirano", 2) + QStringLiteral(" Group By Lotno, Bittarih, Hartip, Stsirano");
    // Delivery-note lines exist only where the delivery-note area keeps its tables.
    if (c.tableExists(QStringLiteral("Irssatir")))
        sql += QStringLiteral(" Union All Select Irslotno, Irslottar, Irstur, Sum(Irsasilmik), "
                              "Irsstsirano From Irssatir Where Irslotno <> ''") +
               kart("Irsstsirano", 3) +
               QStringLiteral(" Group By Irslotno, Irslottar, Irstur, Irsstsirano");
    // Within a card and direction by batch and date, so the earliest expiry is met first.
    return sql + QStringLiteral(" Order By Stsirano, Yon, Lotno, Bittar");
}

} // namespace

void LotMiktarlariniHesapla(ormo::db::Connection& Baglanti, int StokNo,
                            const LotHesapIzleyici& Izleyici) {
    ormo::db::Transaction t(Baglanti);
    // The delete must cover the same cards as the select below: a wider one would lose balances, a
    // narrower one would leave old rows beside the new.
    if (StokNo == 0)
        Baglanti.exec(QStringLiteral("Delete From Lotkart"));
    else
        Baglanti.exec(QStringLiteral("Delete From Lotkart Where Stsirano = :Stsirano"),
                      {{QStringLiteral("Stsirano"), StokNo}});

    if (Izleyici.Asama)
        Izleyici.Asama(QStringLiteral("Lot Kayıtları Derleniyor ..."));
    ormo::db::Query q(Baglanti, kaynaklarSql(Baglanti, StokNo));
    if (StokNo != 0)
        for (int n = 1; n <= 3; ++n)
            q.bind(QStringLiteral("Stok%1").arg(n), StokNo);
    q.open();
    const int toplam = q.recordCount();
    // Balances in the order their batch is first met; a batch is known by its number, compared
    // as the database compares it, and its card. The first row met gives the expiry date.
    std::vector<Bakiye> bakiyeler;
    // Maps a key to a position in bakiyeler; a position stays valid when the vector grows, a
    // pointer would not.
    QHash<QString, size_t> yeri;
    int sira = 0;
    for (q.first(); !q.eof(); q.next()) {
        const QString lotno = q.asText(QStringLiteral("Lotno"));
        const int stsirano = q.asInt(QStringLiteral("Stsirano"));
        // "ab1 " and "AB1" of card 12 share one key. The separator keeps batch "A1" of card 23
        // apart from batch "A12" of card 3, which would both read "A123" without it.
        const QString anahtar =
            ormo::db::trUpper(lotno).trimmed() + u'\x1f' + QString::number(stsirano);
        auto it = yeri.constFind(anahtar);
        if (it == yeri.constEnd()) {
            it = yeri.insert(anahtar, bakiyeler.size());
            bakiyeler.push_back({lotno, stsirano, q.asSerial(QStringLiteral("Bittar")), 0});
        }
        const double miktar = q.asDouble(QStringLiteral("Miktar"));
        // Direction 1 adds and any other takes away: groups of 10 and 4 in and 6 out leave 8.
        bakiyeler[it.value()].Mevcut += q.asInt(QStringLiteral("Yon")) == 1 ? miktar : -miktar;
        if (Izleyici.Ilerleme)
            Izleyici.Ilerleme(++sira, toplam);
    }
    q.close();

    if (Izleyici.Asama)
        Izleyici.Asama(QStringLiteral("Lot Dosyası Düzenleniyor ..."));
    ormo::db::Query ekle(Baglanti,
                         QStringLiteral("Insert Into Lotkart (Lotno, Stsirano, Bittar, Aciklama, "
                                        "Acan, Actarih, Acsaat, Mevcut) Values (:Lotno, "
                                        ":Stsirano, :Bittar, '', :Acan, :Actarih, :Acsaat, "
                                        ":Mevcut)"));
    // Taken once, so that every row of one rebuild carries the same stamp.
    const QDate bugun = QDate::currentDate();
    const QString saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    for (const Bakiye& b : bakiyeler) {
        // Rounded before the test, since sums of doubles seldom meet 0 exactly: 0.1 + 0.2 - 0.3
        // leaves about 0.00000000000000006.
        const double mevcut = Yuvarla(6, b.Mevcut);
        if (mevcut == 0)
            continue; // a batch whose movements cancel out has no balance
        ekle.bind(QStringLiteral("Lotno"), b.Lotno.left(40));
        ekle.bind(QStringLiteral("Stsirano"), b.Stsirano);
        ekle.bind(QStringLiteral("Bittar"), b.Bittar);
        ekle.bind(QStringLiteral("Acan"), BaglantiOturumu(Baglanti).Kullanici.left(8));
        ekle.bindDate(QStringLiteral("Actarih"), bugun);
        ekle.bind(QStringLiteral("Acsaat"), saat);
        ekle.bind(QStringLiteral("Mevcut"), mevcut);
        ekle.execSql();
    }
    // Not limited to StokNo: the loop above inserted no zero, so after a rebuild of one card this
    // removes the zero balances of other cards.
    Baglanti.exec(QStringLiteral("Delete From Lotkart Where Mevcut = 0"));
    t.commit();
}
