/*
 * Computes a financial statement from its stored definition and the company's voucher lines. The
 * definition is read from the general database and the balances from the company, and the rest is
 * worked out in memory in two phases: account and group details give each row its first value,
 * then references between rows are added in order. Only after that are the two work tables
 * replaced, in one save. The row's Satirno ties details, sums and report rows together, while
 * references look rows up by Kod.
 */
#include "ledger/mali_tablo_hesapla.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

#include <QHash>
#include <vector>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

struct HesapAyrintisi {
    int Satir; // the row's Satirno
    QString Kod, Aciklama;
    // 1 sums accounts by their first three characters, 2 sums accounts by a code prefix, 3 refers
    // to the rows whose Kod equals this one.
    int Ayrtip;
    // True for a stored sign of 2; a null, 0 or 1 counts as added.
    bool Cikar;
};

struct HesapSatiri {
    int Satirno;
    QString Kod, Aciklama;
    // Starts as the sum of the account and group details and grows as references are applied.
    double Deger = 0;
};

// Every detail of the statement, in row and detail order.
std::vector<HesapAyrintisi> ayrintilar(Connection& Genel, int Tablo) {
    Query q(Genel,
            QStringLiteral("SELECT Tablosat.Satirno, Tablosatayr.Kod, Tablosatayr.Aciklama, "
                           "Tablosatayr.Ayrtip, Tablosatayr.Hesaplama FROM Tablosat INNER JOIN "
                           "Tablosatayr ON Tablosat.Satirno = Tablosatayr.Tablosatsira AND "
                           "Tablosat.Tablobassira = Tablosatayr.Tablobassira WHERE "
                           "Tablosat.Tablobassira = :Tablo ORDER BY Tablosat.Satirno, "
                           "Tablosatayr.Satirno"));
    // The join needs both the row number and the statement number to match, and the sort decides
    // the order in which references are applied later.
    q.bind(QStringLiteral("Tablo"), Tablo);
    q.open();
    std::vector<HesapAyrintisi> sonuc;
    for (; !q.eof(); q.next())
        sonuc.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).toInt(), q.value(4).toInt() == 2});
    return sonuc;
}

// Reads rows without regard to details, so headings and blank rows reach the report with the value
// 0.
std::vector<HesapSatiri> satirlar(Connection& Genel, int Tablo) {
    Query q(Genel, QStringLiteral("SELECT Satirno, Kod, Aciklama FROM Tablosat WHERE "
                                  "Tablobassira = :Tablo ORDER BY Tablobassira, Satirno"));
    q.bind(QStringLiteral("Tablo"), Tablo);
    q.open();
    std::vector<HesapSatiri> sonuc;
    for (; !q.eof(); q.next())
        sonuc.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    return sonuc;
}

// The balance of every account with lines, by its code: one pass over the lines up to the
// date, summed per account over their index. A line carries its voucher's date (every save
// writes it there), so the lines of the vouchers up to the date are the lines up to it.
QHash<QString, double> bakiyeler(Connection& Sirket, const QDate& Tarih) {
    // The lines know their account by Sirano and the definitions know it by code, so this map
    // leads from one to the other. The inner block ends the chart query before the next one opens.
    QHash<int, QString> kodlar;
    {
        Query h(Sirket, QStringLiteral("SELECT Sirano, Hesapkod FROM Hesplan"));
        for (h.open(); !h.eof(); h.next())
            kodlar.insert(h.value(0).toInt(), h.value(1).toString());
    }
    Query q(Sirket, QStringLiteral("SELECT Hessirano, SUM(Borc) - SUM(Alacak) FROM Fissat WHERE "
                                   "Tarih <= :Tarih GROUP BY Hessirano"));
    q.bindDate(QStringLiteral("Tarih"), Tarih);
    q.open();
    QHash<QString, double> sonuc;
    for (; !q.eof(); q.next()) {
        // Lines of an account no longer in the chart count for no account.
        const auto kod = kodlar.constFind(q.value(0).toInt());
        if (kod != kodlar.cend())
            sonuc[*kod] += q.value(1).toDouble();
    }
    return sonuc;
}

// Goes through all balances for each detail. With Ayrtip 1 the code 600 takes 600 and 600.01; a
// code longer than three characters matches nothing. Otherwise 62 takes 620 and 621.01, and an
// empty code matches every account. Balances are debit minus credit, so sales of 1000 on the
// credit side give -1000, and a subtracted detail turns them into 1000.
double toplam(const QHash<QString, double>& Bakiye, const HesapAyrintisi& a) {
    double t = 0;
    for (auto it = Bakiye.cbegin(); it != Bakiye.cend(); ++it) {
        const bool uyar = a.Ayrtip == 1 ? it.key().left(3) == a.Kod : it.key().startsWith(a.Kod);
        if (uyar)
            t += it.value();
    }
    return a.Cikar ? -t : t;
}

// The prepared insert of a work table's rows; each row binds its values and runs it.
class CalismaSatiriYazici {
public:
    CalismaSatiriYazici(Connection& Sirket, const QString& Tablo)
        : q_(Sirket, QStringLiteral("INSERT INTO ") + Sirket.work(Tablo) +
                         QStringLiteral(" (Satirno, Kod, Aciklama, Onceki, Caridonem, Deger) "
                                        "VALUES (:Satirno, :Kod, :Aciklama, 0, 0, :Deger)")) {}
    void yaz(int Satirno, const QString& Kod, const QString& Aciklama, double Deger) {
        q_.bind(QStringLiteral("Satirno"), Satirno);
        // Code and text are cut to 20 and 50 characters before they go into the work table.
        q_.bind(QStringLiteral("Kod"), Kod.left(20));
        q_.bind(QStringLiteral("Aciklama"), Aciklama.left(50));
        q_.bind(QStringLiteral("Deger"), Deger);
        q_.execSql();
    }

private:
    Query q_;
};

} // namespace

void MaliTabloHesapla(Connection& Sirket, Connection& Genel, int Tablobassira, const QDate& Tarih,
                      const std::function<void(const QString&)>& Adim) {
    const auto adim = [&](const QString& metin) {
        if (Adim)
            Adim(metin);
    };
    adim(QStringLiteral("Tanımlar Okunuyor..."));
    const std::vector<HesapAyrintisi> tum = ayrintilar(Genel, Tablobassira);
    std::vector<HesapSatiri> rapor = satirlar(Genel, Tablobassira);
    const QHash<QString, double> bakiye = bakiyeler(Sirket, Tarih);

    // Points into tum, which must therefore outlive hesaplar and stay unchanged until the work
    // table is written.
    struct Deger {
        const HesapAyrintisi* a;
        double d;
    };
    std::vector<Deger> hesaplar;
    QHash<int, double> satirToplami;
    // Two passes put all account details ahead of the group details in hesaplar, and so in the
    // insert order of DMalitabloTemp.
    for (int tip : {1, 2})
        for (const HesapAyrintisi& a : tum) {
            if (a.Ayrtip != tip)
                continue;
            adim((tip == 1 ? QStringLiteral("Hesap Bakiyeleri Hesaplanıyor (")
                           : QStringLiteral("Ana Hesap Bakiyeleri Hesaplanıyor (")) +
                 a.Kod + QStringLiteral(")..."));
            const double d = toplam(bakiye, a);
            hesaplar.push_back({&a, d});
            satirToplami[a.Satir] += d;
        }
    for (HesapSatiri& r : rapor) {
        adim(QStringLiteral("Tablo Satırları Oluşturuluyor (") + r.Kod + QStringLiteral(")..."));
        // A row without account or group details is not in the hash and gets 0; total rows start
        // this way.
        r.Deger = satirToplami.value(r.Satirno);
    }
    // A reference sees every addition made before it: an earlier row finished, a later one
    // with what it has so far.
    for (const HesapAyrintisi& a : tum) {
        if (a.Ayrtip != 3)
            continue;
        adim(QStringLiteral("Tablo Satırları Hesaplanıyor (") + a.Kod + QStringLiteral(")..."));
        // R is complete before it is added to a row, so a row that matches its own reference does
        // not change the sum while it is being taken. Rows sharing a code are added together, and
        // a code found nowhere gives 0. With 6 60 at 1000 and 6 61 at 50, the row 6 61T gets 1000,
        // then -50, and ends at 950.
        double R = 0;
        for (const HesapSatiri& r : rapor)
            if (r.Kod == a.Kod)
                R += r.Deger;
        if (a.Cikar)
            R = -R;
        for (HesapSatiri& r : rapor)
            if (r.Satirno == a.Satir)
                r.Deger += R;
    }
    // The callback starts by emptying both tables and only reads values computed before it, so it
    // can be run again from the start. An error in the calculation above leaves the previous
    // report untouched.
    ormo::db::inSave(Sirket, [&] {
        Sirket.exec(QStringLiteral("DELETE FROM ") + Sirket.work(QStringLiteral("DMalitabloTemp")));
        Sirket.exec(QStringLiteral("DELETE FROM ") +
                    Sirket.work(QStringLiteral("DMalitabloRapor")));
        CalismaSatiriYazici temp(Sirket, QStringLiteral("DMalitabloTemp"));
        for (const Deger& h : hesaplar)
            temp.yaz(h.a->Satir, h.a->Kod, h.a->Aciklama, h.d);
        CalismaSatiriYazici sonuc(Sirket, QStringLiteral("DMalitabloRapor"));
        for (const HesapSatiri& r : rapor)
            sonuc.yaz(r.Satirno, r.Kod, r.Aciklama, r.Deger);
    });
    adim(QStringLiteral("Tablo Açılıyor..."));
}
