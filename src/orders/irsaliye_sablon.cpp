/*
 * Stores delivery-note templates, a header row with its lines, and deletes them or builds them
 * from past invoices. Both ways of making a template end in SablonKaydet, which fixes the header's
 * key first, then writes the lines under it and last removes the loaded lines that were dropped.
 * It relies on the caller for the edited lines and for the keys loaded at the start, which
 * IrsYuklenenSatirKeyleri reads from the dialog's work table. The service shares one connection
 * across its methods and holds it by reference, so the connection must outlive it.
 */
#include "orders/irsaliye_sablon.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/serial_date.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QTime>
#include <algorithm>

namespace {

// Used for both Itur and Icalistipi; the invoice query below has the same 2 written out as Fstur =
// 2.
constexpr int kSatis = 2;

} // namespace

IrsaliyeSablonServisi::IrsaliyeSablonServisi(ormo::db::Connection& Baglanti)
    : baglanti_(Baglanti) {}

// Bulundu tells a read row (1) from a missing one (255), so test the result before using B.
bool IrsaliyeSablonServisi::SablonGetir(int Sirano, IrsaliyeKaydi& B) {
    ormo::db::Query q(baglanti_);
    IrssabbasOku(Sirano, q, B);
    return B.Bulundu == 1;
}

void IrsaliyeSablonServisi::SablonKaydet(IrsaliyeKaydi& B,
                                         const std::vector<IrssatirKaydi>& Satirlar, int Mod,
                                         const std::vector<int>& Yuklenenler) {
    // The work runs on the copy b, so a retry starts from the caller's header and not from one
    // already given a key.
    ormo::db::saveOnCopy(baglanti_, B, [&](IrsaliyeKaydi& b) {
        ormo::db::Connection& c = baglanti_;
        ormo::db::Query sorgu(c);
        // A template has no number.
        b.Ibelgeno.clear();
        // The header's key has to be known before the line loop, which copies it into Irsaliyeno.
        if (Mod == 9) {
            b.Sirano = YeniSiraNo(sorgu, QStringLiteral("Sirano"), QStringLiteral("Irssabbas"));
            ormo::db::Query ekle(c, IrssabbasEkleSql());
            IrsaliyeYaz(ekle, b);
        } else {
            ormo::db::Query duzelt(c, IrssabbasDuzeltSql());
            IrsaliyeYaz(duzelt, b);
        }
        ormo::db::Query ekle(c, IrssabsatEkleSql());
        ormo::db::Query duzelt(c, IrssabsatDuzeltSql());
        const auto sil = [&](int Sira) {
            c.exec(QStringLiteral("DELETE FROM Irssabsat WHERE IrsSirano = :Sira"),
                   {{QStringLiteral("Sira"), Sira}});
        };
        std::vector<int> kalan;
        // Taken by value: the key and the cleared fields set here must not reach Satirlar, which a
        // retry reads again.
        for (IrssatirKaydi s : Satirlar) {
            if (s.IrsStsirano == 0)
                continue;
            // Warehouse and type follow the header, whatever the line came with.
            s.Irsaliyeno = b.Sirano;
            s.Irsdepo = b.Idepo;
            s.Irstur = b.Itur;
            s.Irssipno = 0;
            s.Irssipsirano = 0;
            s.Keyvalue.clear();
            // Key 0 means a new line. With key 40 loaded on card 7, card 7 again updates row 40,
            // while card 9 deletes row 40 and inserts it anew.
            if (s.IrsSirano == 0) {
                s.IrsSirano =
                    YeniSiraNo(sorgu, QStringLiteral("IrsSirano"), QStringLiteral("Irssabsat"));
                IrssatirYaz(ekle, s);
            } else if (s.IrsStsirano == s.EskiStsirano) {
                IrssatirYaz(duzelt, s);
            } else {
                // Another card: the line is written again under its key.
                sil(s.IrsSirano);
                IrssatirYaz(ekle, s);
            }
            kalan.push_back(s.IrsSirano);
        }
        // With 40, 41 and 42 loaded and 40 and 42 kept, 41 is deleted. A loaded line whose card
        // was emptied was skipped above, so it goes too.
        for (int y : Yuklenenler)
            if (y != 0 && std::find(kalan.begin(), kalan.end(), y) == kalan.end())
                sil(y);
    });
}

bool IrsaliyeSablonServisi::SablonSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        ormo::db::Query q(baglanti_);
        IrsaliyeKaydi b;
        // Looked up inside the transaction; when the header is missing, nothing is deleted.
        IrssabbasOku(Sirano, q, b);
        if (b.Bulundu != 1)
            return false;
        baglanti_.exec(QStringLiteral("DELETE FROM Irssabsat WHERE Irsaliyeno = :Sirano"),
                       {{QStringLiteral("Sirano"), Sirano}});
        IrssabbasSil(Sirano, q);
        return true;
    });
}

int IrsaliyeSablonServisi::SonFaturalardanOlustur(const QDate& Bugun) {
    // The accounts are collected before the first save, because each save adds a row to Irssabbas,
    // which this query tests.
    std::vector<int> cariler;
    {
        ormo::db::Query q(baglanti_,
                          QStringLiteral("SELECT Fatura.Crsirano FROM Fatura WHERE (Fatura.Iptal "
                                         "IS NULL OR Fatura.Iptal <> 'x') AND NOT EXISTS (SELECT "
                                         "1 FROM Irssabbas WHERE Irssabbas.Crsirano = "
                                         "Fatura.Crsirano) GROUP BY Fatura.Crsirano ORDER BY "
                                         "Fatura.Crsirano"));
        for (q.open(); !q.eof(); q.next())
            cariler.push_back(q.asInt(QStringLiteral("Crsirano")));
    }
    int adet = 0;
    for (int cari : cariler) {
        // Per card of the account's sales lines: its first line number and VAT rate, and its
        // last line (the highest key) for price, quantities and unit.
        std::vector<IrssatirKaydi> satirlar;
        ormo::db::Query q(
            baglanti_,
            QStringLiteral(
                "SELECT Ilk.Stsirano, Ilk.Satirno, Ilk.Kdvoran, Son.FsFiyat AS Fiyat, Son.FsMiktar "
                "AS Miktar, Son.Fsasilmik AS Asilmik, Son.FsBirim AS Birim FROM (SELECT "
                "Fatsatir.FsStsirano AS Stsirano, "
                "MIN(Fatsatir.Fssatirno) AS Satirno, MIN(Fatsatir.FsKdvoran) AS Kdvoran, "
                "MAX(Fatsatir.FsSirano) AS Sonsira FROM Fatsatir INNER JOIN Fatura ON "
                "Fatura.Sirano = Fatsatir.Ffatsirano WHERE Fatsatir.Fstur = 2 AND "
                "Fatura.Crsirano = :Cari AND (Fatura.Iptal IS NULL OR Fatura.Iptal <> 'x') GROUP "
                "BY Fatsatir.FsStsirano) Ilk INNER JOIN Fatsatir Son ON Son.FsSirano = "
                "Ilk.Sonsira ORDER BY Ilk.Satirno, Ilk.Stsirano"));
        q.bind(QStringLiteral("Cari"), cari);
        for (q.open(); !q.eof(); q.next()) {
            IrssatirKaydi s;
            IrssatirTemizle(s);
            s.IrsStsirano = q.asInt(QStringLiteral("Stsirano"));
            s.IrsSatirno = q.asInt(QStringLiteral("Satirno"));
            s.IrsFiyat = q.asDouble(QStringLiteral("Fiyat"));
            s.IrsMiktar = q.asDouble(QStringLiteral("Miktar"));
            s.IrsAsilmik = q.asDouble(QStringLiteral("Asilmik"));
            s.IrsBirim = q.asText(QStringLiteral("Birim"));
            s.IrsKdvoran = q.asDouble(QStringLiteral("Kdvoran"));
            satirlar.push_back(s);
        }
        q.close();
        IrsaliyeKaydi b;
        IrsaliyeTemizle(b);
        b.Itur = kSatis;
        b.Icalistipi = kSatis;
        b.Crsirano = cari;
        // The null QTime becomes midnight, and both dates replace the ones IrsaliyeTemizle set.
        b.Itarih = b.Ivade = QDateTime(Bugun, QTime());
        // Each account is a save of its own, so templates already made stay if a later one fails.
        // Nothing was loaded, hence the empty key list.
        SablonKaydet(b, satirlar, 9, {});
        ++adet;
    }
    return adet;
}

// The result serves as Yuklenenler in SablonKaydet; its order does not matter there, as keys are
// looked up by value.
std::vector<int> IrsYuklenenSatirKeyleri(ormo::db::Connection& Baglanti) {
    std::vector<int> keyler;
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT Disirano FROM ") +
                                    Baglanti.work(QStringLiteral("Dirsasil")) +
                                    QStringLiteral(" WHERE Disirano <> 0"));
    for (q.open(); !q.eof(); q.next())
        keyler.push_back(q.asInt(QStringLiteral("Disirano")));
    return keyler;
}
