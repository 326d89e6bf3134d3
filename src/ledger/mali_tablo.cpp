/*
 * Stores, reads and deletes the definitions of financial statements: headers in Tablobas, rows in
 * Tablosat and row details in Tablosatayr. Rows and details carry their header's Tablobassira and
 * Keyvalue, and a detail finds its row through Tablosatsira, which holds the row's Satirno. The
 * saving functions take new numbers as the highest one plus 1 inside the retried save, so a retry
 * reads the maximum again. A header has to be saved before its rows or its template, since both
 * copy its number and key.
 */
#include "ledger/mali_tablo.h"

#include "ledger/mali_tablo_sablonlari.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QDate>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

const QString kTablosat = QStringLiteral("Tablosat");
const QString kTablosatayr = QStringLiteral("Tablosatayr");

// MAX over an empty table is null and toInt makes it 0, so callers that add 1 start numbering at
// 1.
int enBuyuk(Connection& Genel, const QString& sql) {
    return Genel.scalar(sql).toInt();
}

// Sattip is passed apart from the row because MaliTabloSatiri has no field for it; 0 is stored as
// null.
void satirYaz(Connection& Genel, const MaliTabloSatiri& s, int Sattip) {
    ormo::db::insertRow(Genel, kTablosat,
                        {{QStringLiteral("Tablobassira"), s.Tablobassira},
                         {QStringLiteral("Satirno"), s.Satirno},
                         {QStringLiteral("Kod"), s.Kod},
                         {QStringLiteral("Aciklama"), s.Aciklama},
                         {QStringLiteral("Sattip"), MaliTabloIsareti(Sattip)},
                         {QStringLiteral("Ondeger"), s.Ondeger},
                         {QStringLiteral("Carideger"), s.Carideger},
                         {QStringLiteral("Hesaplama"), s.Hesaplama},
                         {QStringLiteral("Keyvalue"), s.Keyvalue}});
}

// Takes the table number, the key and the row number from s, so a detail cannot be written under a
// different row than the one just saved.
void ayrintiYaz(Connection& Genel, const MaliTabloSatiri& s, const MaliTabloAyrintisi& a) {
    ormo::db::insertRow(Genel, kTablosatayr,
                        {{QStringLiteral("Tablobassira"), s.Tablobassira},
                         {QStringLiteral("Tablosatsira"), s.Satirno},
                         {QStringLiteral("Satirno"), a.Satirno},
                         {QStringLiteral("Kod"), a.Kod},
                         {QStringLiteral("Aciklama"), a.Aciklama},
                         {QStringLiteral("Ayrtip"), a.Ayrtip},
                         {QStringLiteral("Hesaplama"), MaliTabloIsareti(a.Hesaplama)},
                         {QStringLiteral("Bakiyetipi"), MaliTabloIsareti(a.Bakiyetipi)},
                         {QStringLiteral("Keyvalue"), s.Keyvalue}});
}

// There is no filter on the statement: Satirno runs through the rows of all statements. Deleting a
// row by Satirno alone in MaliTabloSatiriKaydet relies on this.
int sonSatirno(Connection& Genel) {
    return enBuyuk(Genel, QStringLiteral("SELECT MAX(Satirno) FROM Tablosat"));
}

} // namespace

void MaliTabloBasligiKaydet(Connection& Genel, int Mod, MaliTabloBasligi& Baslik) {
    ormo::db::saveOnCopy(Genel, Baslik, [&](MaliTabloBasligi& b) {
        const ormo::db::RowValues degerler = {{QStringLiteral("Tarih"), QDate::currentDate()},
                                              {QStringLiteral("Tabloadi"), b.Tabloadi},
                                              {QStringLiteral("Aciklama"), b.Aciklama},
                                              {QStringLiteral("Tablotip"), b.Tablotip}};
        // An existing header is found by its Keyvalue and keeps its Tablobassira, so its rows stay
        // attached.
        if (Mod != 1) {
            ormo::db::updateRows(Genel, QStringLiteral("Tablobas"), degerler,
                                 QStringLiteral("Keyvalue"), b.Keyvalue);
            return;
        }
        // Key and number are made inside the callback, so each try gets fresh ones. With 7 as the
        // highest Tablobassira the new header gets 8.
        b.Keyvalue = KeyvalueUret();
        b.Tablobassira =
            enBuyuk(Genel, QStringLiteral("SELECT MAX(Tablobassira) FROM Tablobas")) + 1;
        ormo::db::RowValues yeni = degerler;
        yeni.push_back({QStringLiteral("Tablobassira"), b.Tablobassira});
        yeni.push_back({QStringLiteral("Keyvalue"), b.Keyvalue});
        b.Sirano = ormo::db::insertRow(Genel, QStringLiteral("Tablobas"), yeni).toInt();
    });
}

void MaliTabloSil(Connection& Genel, int Sirano) {
    ormo::db::inSave(Genel, [&] {
        // Rows and details are deleted by Keyvalue while the caller knows only Sirano, so the key
        // has to be read before the header is gone. An unknown Sirano gives an empty key, and the
        // rows and details are then left alone.
        const QString anahtar = Genel
                                    .scalar(QStringLiteral("SELECT Keyvalue FROM Tablobas WHERE "
                                                           "Sirano = :Sirano"),
                                            {{QStringLiteral("Sirano"), Sirano}})
                                    .toString();
        // The rows and details go with their header: a statement numbered after it would
        // otherwise find them as its own.
        if (!anahtar.isEmpty()) {
            ormo::db::deleteRows(Genel, kTablosatayr, QStringLiteral("Keyvalue"), anahtar);
            ormo::db::deleteRows(Genel, kTablosat, QStringLiteral("Keyvalue"), anahtar);
        }
        ormo::db::deleteRows(Genel, QStringLiteral("Tablobas"), QStringLiteral("Sirano"), Sirano);
    });
}

std::vector<MaliTabloAyrintisi> MaliTabloAyrintilariGetir(Connection& Genel, int Satirno,
                                                          const QString& Keyvalue) {
    Query q(Genel, QStringLiteral("SELECT Satirno, Kod, Aciklama, Ayrtip, Hesaplama, Bakiyetipi "
                                  "FROM Tablosatayr WHERE Tablosatsira = :Satir AND Keyvalue = "
                                  ":Keyvalue ORDER BY Tablosatsira, Satirno"));
    q.bind(QStringLiteral("Satir"), Satirno);
    q.bind(QStringLiteral("Keyvalue"), Keyvalue);
    // Null signs and balance kinds are read as 0, which MaliTabloIsareti turns back into null on
    // saving, so an unchanged detail is stored as it was.
    q.open();
    std::vector<MaliTabloAyrintisi> sonuc;
    for (; !q.eof(); q.next())
        sonuc.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt()});
    return sonuc;
}

void MaliTabloSatiriKaydet(Connection& Genel, int Mod, MaliTabloSatiri& Satir,
                           const std::vector<MaliTabloAyrintisi>& Ayrintilar) {
    ormo::db::saveOnCopy(Genel, Satir, [&](MaliTabloSatiri& s) {
        // An edited row is deleted and inserted again under the Satirno it had, so it keeps its
        // place in the statement. Its old details go too, and the list given becomes the complete
        // set: a detail missing from Ayrintilar is gone after the save.
        if (Mod == 1) {
            s.Satirno = sonSatirno(Genel) + 1;
        } else {
            Genel.exec(
                QStringLiteral("DELETE FROM Tablosatayr WHERE Tablosatsira = :Satir AND "
                               "Keyvalue = :Keyvalue"),
                {{QStringLiteral("Satir"), s.Satirno}, {QStringLiteral("Keyvalue"), s.Keyvalue}});
            Genel.exec(QStringLiteral("DELETE FROM Tablosat WHERE Satirno = :Satir"),
                       {{QStringLiteral("Satir"), s.Satirno}});
        }
        // Rows saved this way get a null Sattip; the template writer passes the template's own
        // value.
        satirYaz(Genel, s, 0);
        for (const MaliTabloAyrintisi& a : Ayrintilar)
            ayrintiYaz(Genel, s, a);
    });
}

SablonSonucu MaliTabloSablonuYaz(Connection& Genel, const MaliTabloBasligi& Baslik) {
    // Built outside the save because it depends on Tablotip alone and stays the same over retries.
    const std::vector<SablonSatiri> sablon = MaliTabloSablonu(Baslik.Tablotip);
    return ormo::db::inSave(Genel, [&] {
        const bool tanimli = Genel
                                 .scalar(QStringLiteral("SELECT COUNT(*) FROM Tablosat WHERE "
                                                        "Tablobassira = :Tablo"),
                                         {{QStringLiteral("Tablo"), Baslik.Tablobassira}})
                                 .toInt() > 0;
        // Existing rows are tested first, so a statement that has rows and also a type without a
        // template gives Tanimli, not SablonYok.
        if (tanimli)
            return SablonSonucu::Tanimli;
        if (sablon.empty())
            return SablonSonucu::SablonYok;
        // The maximum is read once and then counted up: with 40 as the highest Satirno the
        // template rows get 41, 42 and so on. Their order must stay that of the template, because
        // the calculation works through rows by Satirno.
        int n = sonSatirno(Genel) + 1;
        for (const SablonSatiri& t : sablon) {
            MaliTabloSatiri s{
                Baslik.Tablobassira, Baslik.Keyvalue, n++, t.Kod, t.Aciklama, 0, 0, 1};
            satirYaz(Genel, s, t.Sattip);
            // Detail numbers restart at 1 in each row. Cikar becomes the stored sign, 2 for
            // subtracted and 1 for added, and each template detail gets balance kind 1.
            int sira = 1;
            for (const SablonAyrintisi& a : t.Ayrintilar)
                ayrintiYaz(Genel, s, {sira++, a.Kod, a.Aciklama, a.Ayrtip, a.Cikar ? 2 : 1, 1});
        }
        return SablonSonucu::Yazildi;
    });
}
