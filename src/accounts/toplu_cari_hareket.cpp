/*
 * Posts one movement to many accounts at once by way of the work table Dtopcrhar.
 * TopluCariharHazirla fills the table with a row per account card, TopluCariharSatiriYaz stores
 * the changes made to a row, and TopluCariharKaydet turns the rows into movements through
 * CariHareketServisi. Saving leaves the rows in place, so a second save would post them again
 * unless TopluCariharTemizle or a new preparation comes between.
 */
#include "accounts/toplu_cari_hareket.h"

#include "accounts/change_log_row.h"
#include "accounts/posting_service.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/transaction.h"
#include "shell/util/numbers_text_dates.h"

#include <vector>

namespace {

constexpr int kGenislik = 40; // titles and notes of the work table

struct Satir {
    int Crsirano;
    QString Unvan;
    QString Aciklama;
    double Borc;
};

} // namespace

// The result is joined into the SQL text after ORDER BY, so it has to be a column name of
// Dtopcrhar; a value outside the enumeration falls back to the title.
QString TopluCariharSiraAlani(TopluCariharSirasi Sira) {
    switch (Sira) {
    case TopluCariharSirasi::Carikod:
        return QStringLiteral("Carikod");
    case TopluCariharSirasi::Unvan:
        return QStringLiteral("Unvan");
    case TopluCariharSirasi::Bakiye:
        return QStringLiteral("Bakiye");
    }
    return QStringLiteral("Unvan");
}

void TopluCariharHazirla(ormo::db::Connection& Baglanti, double Miktar, const QString& Aciklama) {
    const QString tablo = Baglanti.work(QStringLiteral("Dtopcrhar"));
    ormo::db::Transaction t(Baglanti);
    // A second preparation replaces the first: two rows of one account would save two
    // movements for it.
    Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo);
    // Crsirano also serves as Sirano, giving each row its own key. The 40 in SUBSTR repeats
    // kGenislik and must change with it. A card with Borc 500 and a null Alacak gets the balance
    // 500 rather than null.
    Baglanti.exec(QStringLiteral("INSERT INTO ") + tablo +
                      QStringLiteral(" (Sirano, Crsirano, Carikod, Unvan, Bakiye, Borc, Aciklama) "
                                     "SELECT Crsirano, Crsirano, Carikod, SUBSTR(Unvan, 1, 40), "
                                     "COALESCE(Borc, 0) - COALESCE(Alacak, 0), :Miktar, :Aciklama "
                                     "FROM Carikart"),
                  {{QStringLiteral("Miktar"), Miktar},
                   {QStringLiteral("Aciklama"), Aciklama.left(kGenislik)}});
    t.commit();
}

void TopluCariharTemizle(ormo::db::Connection& Baglanti) {
    Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(QStringLiteral("Dtopcrhar")));
}

// Sirano only finds the row and is not rewritten, since Crsirano may now name another account than
// the one the row was prepared with.
void TopluCariharSatiriYaz(ormo::db::Connection& Baglanti, const TopluCariharSatiri& Satir) {
    Baglanti.exec(QStringLiteral("UPDATE ") + Baglanti.work(QStringLiteral("Dtopcrhar")) +
                      QStringLiteral(" SET Crsirano = :Crsirano, Carikod = :Carikod, Unvan = "
                                     ":Unvan, Aciklama = :Aciklama, Borc = :Borc WHERE Sirano = "
                                     ":Sirano"),
                  {{QStringLiteral("Crsirano"), Satir.Crsirano},
                   {QStringLiteral("Carikod"), Satir.Carikod},
                   {QStringLiteral("Unvan"), Satir.Unvan.left(kGenislik)},
                   {QStringLiteral("Aciklama"), Satir.Aciklama.left(kGenislik)},
                   {QStringLiteral("Borc"), Satir.Borc},
                   {QStringLiteral("Sirano"), Satir.Sirano}});
}

int TopluCariharKaydet(ormo::db::Connection& Baglanti, const TopluCariharBaslik& Baslik,
                       TopluCariharSirasi Sira) {
    std::vector<Satir> satirlar;
    {
        ormo::db::Query q(Baglanti, QStringLiteral("SELECT Crsirano, Unvan, Aciklama, Borc FROM ") +
                                        Baglanti.work(QStringLiteral("Dtopcrhar")) +
                                        QStringLiteral(" ORDER BY ") + TopluCariharSiraAlani(Sira));
        for (q.open(); !q.eof(); q.next())
            satirlar.push_back(
                {q.asInt(QStringLiteral("Crsirano")), q.asText(QStringLiteral("Unvan")),
                 q.asText(QStringLiteral("Aciklama")), q.asDouble(QStringLiteral("Borc"))});
    }
    CariHareketServisi servis(Baglanti);
    return ormo::db::inSave(Baglanti, [&] {
        // Counted inside the block, so each run of it starts again from 0; the rows were read
        // beforehand and are not changed here.
        int kaydedilen = 0;
        for (const Satir& s : satirlar) {
            // A row whose amount was set to 0 is how an account is left out: it gets no movement
            // and is not counted.
            if (Yuvarla(2, s.Borc) == 0)
                continue;
            CariHareket h;
            CariharTemizle(h);
            h.Crsirano = s.Crsirano;
            h.Tarih = QDateTime(Baslik.Tarih, QTime(0, 0));
            h.Valor = h.Tarih;
            h.Saat = SimdikiSaat();
            h.Miktar = s.Borc;
            // The title comes first, so the cut falls on the note: a 40 character title and the
            // separator leave 8 characters for it, a 12 character title leaves 36.
            h.Aciklama = QString(s.Unvan + QStringLiteral(", ") + s.Aciklama).left(50);
            // Calistipi alone decides the side of the movement; the amount is taken from Borc
            // either way.
            h.Islem = Baslik.Calistipi;
            h.Tur = Baslik.Tur;
            h.Kasasira = Baslik.Kasasira;
            h.Kasakod = Baslik.Kasasira != 0 ? Baslik.Kasakod : QString();
            h.Khesmuhsno = Baslik.Khesmuhsno;
            servis.CariHareketKaydet(h, 1);
            ++kaydedilen;
        }
        return kaydedilen;
    });
}
