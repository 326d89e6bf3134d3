/*
 * Keeps the details of one statement row in a work table while they are edited: filled from a
 * vector, extended by single lines and read back as a vector. Both writers go through ekle inside
 * a save, so texts and signs are treated alike for each line.
 */
#include "ledger/mali_tablo_taslak.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/save_retry.h"

namespace {

const QString kTaslak = QStringLiteral("DMalitabtanim");

// Cuts the texts to the column widths and passes both sign fields through MaliTabloIsareti, so a
// long text comes back shorter than it was given.
void ekle(ormo::db::Connection& Sirket, const MaliTabloAyrintisi& a) {
    ormo::db::insertRow(Sirket, Sirket.work(kTaslak),
                        {{QStringLiteral("Satirno"), a.Satirno},
                         {QStringLiteral("Kod"), a.Kod.left(20)},
                         {QStringLiteral("Aciklama"), a.Aciklama.left(50)},
                         {QStringLiteral("Ayrtip"), a.Ayrtip},
                         {QStringLiteral("Hesaplama"), MaliTabloIsareti(a.Hesaplama)},
                         {QStringLiteral("Bakiyetipi"), MaliTabloIsareti(a.Bakiyetipi)}});
}

} // namespace

QString MaliTabloTaslakSecimi(const ormo::db::Connection& Sirket) {
    return QStringLiteral("SELECT Sirano, Satirno, Kod, Aciklama, Ayrtip, Hesaplama, Bakiyetipi "
                          "FROM ") +
           Sirket.work(kTaslak);
}

void MaliTabloTaslagiDoldur(ormo::db::Connection& Sirket,
                            const std::vector<MaliTabloAyrintisi>& Ayrintilar) {
    // The delete and the inserts share one save, so a failure midway leaves the former details
    // standing. An empty vector just clears the table.
    ormo::db::inSave(Sirket, [&] {
        Sirket.exec(QStringLiteral("DELETE FROM ") + Sirket.work(kTaslak));
        for (const MaliTabloAyrintisi& a : Ayrintilar)
            ekle(Sirket, a);
    });
}

void MaliTabloTaslaginaEkle(ormo::db::Connection& Sirket, const QString& Kod,
                            const QString& Aciklama, int Ayrtip) {
    ormo::db::inSave(Sirket, [&] {
        // On an empty table MAX gives null, which reads as 0, so the first detail gets 1; with 1,
        // 2 and 5 present the next gets 6.
        const int son =
            Sirket.scalar(QStringLiteral("SELECT MAX(Satirno) FROM ") + Sirket.work(kTaslak))
                .toInt();
        ekle(Sirket, {son + 1, Kod, Aciklama, Ayrtip, 0, 0});
    });
}

std::vector<MaliTabloAyrintisi> MaliTabloTaslagi(ormo::db::Connection& Sirket) {
    // The grid's select sets no order, so it is added here.
    ormo::db::Query q(Sirket, MaliTabloTaslakSecimi(Sirket) + QStringLiteral(" ORDER BY Satirno"));
    q.open();
    std::vector<MaliTabloAyrintisi> sonuc;
    for (; !q.eof(); q.next())
        sonuc.push_back({q.value(QStringLiteral("Satirno")).toInt(),
                         q.value(QStringLiteral("Kod")).toString(),
                         q.value(QStringLiteral("Aciklama")).toString(),
                         q.value(QStringLiteral("Ayrtip")).toInt(),
                         q.value(QStringLiteral("Hesaplama")).toInt(),
                         q.value(QStringLiteral("Bakiyetipi")).toInt()});
    return sonuc;
}
