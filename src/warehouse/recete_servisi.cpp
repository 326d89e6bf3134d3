/*
 * Stores a recipe as a header row in Uretbas, lines in Uretsat and picture paths in Receteresim.
 * The header step of a save comes first because it settles the key in k.Sirano, under which the
 * lines and pictures are then written. The recipe code is taken on insert, moved on edit and
 * released on delete, in the same transaction as the rows. QK_Temp is shared scratch: a step that
 * puts its own SQL in it closes it first and is done with it before the next step.
 */
#include "warehouse/recete_servisi.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/number_guard.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QSet>

using ormo::db::DbError;

namespace {

const ormo::db::NumberColumn kKod{QStringLiteral("Uretbas"), QStringLiteral("Uretbas"),
                                  QStringLiteral("Kod"), 20, QStringLiteral("Sirano")};

// The stored code of the recipe, under the lock the save's write takes; null when it is gone.
QVariant sakliKod(ormo::db::Query& q, int Sirano) {
    q.close();
    q.setSql(QStringLiteral("SELECT Kod FROM Uretbas WHERE Sirano = :Sirano") +
             q.connection().dialect().forUpdate());
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    // Stays invalid only when no row is found; a stored but empty code still gives a valid
    // variant, so callers test isValid() and not the text.
    QVariant kod;
    if (!q.eof())
        kod = q.asText(QStringLiteral("Kod"));
    q.close();
    return kod;
}

} // namespace

QString ReceteKoduMevcutMesaji() {
    return QStringLiteral("Tanımlı Reçete Kodu !..");
}

QString ReceteUretimEmriMesaji() {
    return QStringLiteral("Bu reçete için üretim emri girilmiş !..");
}

bool ReceteUretimEmrindeVar(ormo::db::Connection& c, int Sirano) {
    // Urfbas.Recete is matched against the recipe's key, not its code, so changing a code does not
    // detach its work orders.
    ormo::db::Query q(c, QStringLiteral("SELECT Sirano FROM Urfbas WHERE Recete = :Recete"));
    q.bind(QStringLiteral("Recete"), Sirano);
    q.open();
    return !q.eof();
}

QStringList ReceteResimleri(ormo::db::Connection& c, int Sirano) {
    ormo::db::Query q(c, QStringLiteral("SELECT Dizin FROM Receteresim WHERE ReceteSirano = "
                                        ":Recete ORDER BY Sirano"));
    q.bind(QStringLiteral("Recete"), Sirano);
    QStringList v;
    for (q.open(); !q.eof(); q.next())
        v << q.asText(QStringLiteral("Dizin"));
    return v;
}

// The four write queries get their SQL once here, while QK_Temp gets its own at each use. The
// connection is held by reference and must outlive the service.
ReceteServisi::ReceteServisi(ormo::db::Connection& Baglanti)
    : QK_Temp(Baglanti), QK_UrBasekle(Baglanti, UretbasEkleSql()),
      QK_Urbasduzelt(Baglanti, UretbasDuzeltSql()), QK_Ursatekle(Baglanti, UretsatEkleSql()),
      QK_Ursatduz(Baglanti, UretsatDuzeltSql()), baglanti_(Baglanti) {}

void ReceteServisi::adim(int n) const {
    if (ArayaGir)
        ArayaGir(n);
}

void ReceteServisi::ReceteKaydet(UretbasKaydi& Kayit,
                                 const std::vector<ReceteCalismaSatiri>& Satirlar,
                                 const QStringList& Resimler) {
    // The steps use k, not Kayit: the header step sets Kayitmodu and Sirano in it and the later
    // steps read them there. The body can run again after a lock, so it must leave nothing behind
    // outside k.
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](UretbasKaydi& k) {
        ReceteBaslikKaydet(k);
        adim(1);
        ReceteSatirlariKaydet(k, Satirlar);
        adim(2);
        ReceteResimleriKaydet(k, Resimler);
        adim(3);
    });
}

void ReceteServisi::ReceteBaslikKaydet(UretbasKaydi& k) {
    if (k.Kayitmodu == 2) {
        const QVariant eski = sakliKod(QK_Temp, k.Sirano);
        if (!eski.isValid())
            throw DbError(QStringLiteral("Reçeteye Ait Bilgiler Bulunamadı !.."));
        // The code moved from is the one just read under the lock, not one the editor loaded, as
        // another user may have changed it meanwhile.
        if (!ormo::db::moveNumber(baglanti_, kKod, eski.toString(), k.Kod, k.Sirano))
            throw DbError(ReceteKoduMevcutMesaji());
        UretbasYaz(QK_Urbasduzelt, k);
        return;
    }
    // A copy is saved as a new recipe.
    k.Kayitmodu = 1;
    if (!ormo::db::takeNumber(baglanti_, kKod, k.Kod))
        throw DbError(ReceteKoduMevcutMesaji());
    // Replaces whatever key k came with, so the lines and pictures that follow go to the new
    // recipe.
    k.Sirano = YeniSiraNo(QK_Temp, QStringLiteral("Sirano"), QStringLiteral("Uretbas"));
    UretbasYaz(QK_UrBasekle, k);
}

// Durum decides each line's fate: 1 is inserted under a new key, 2 rewrites its row, 9 deletes it,
// and other values leave the stored row alone. A 9 with Sirano 40 deletes row 40 only if it
// belongs to this recipe; with Sirano 0 it does nothing.
void ReceteServisi::ReceteSatirlariKaydet(const UretbasKaydi& k,
                                          const std::vector<ReceteCalismaSatiri>& Satirlar) {
    UretsatKaydi s;
    for (const ReceteCalismaSatiri& r : Satirlar) {
        if (r.Durum != 1 && r.Durum != 2)
            continue;
        // s is reused and each line sets just one of Gidersira and Stsirano, so without this a
        // line after one of Tur 3 would keep its Gidersira.
        UretsatTemizle(s);
        s.USirano = k.Sirano;
        s.Satirno = r.Satirno;
        s.Miktar = r.Miktar;
        s.Urcins = r.Urcins;
        s.Tur = r.Tur;
        s.Aciklama = r.Aciklama;
        if (r.Tur == 3)
            s.Gidersira = r.Stsirano;
        else
            s.Stsirano = r.Stsirano;
        if (r.Durum == 1) {
            s.Sirano = YeniSiraNo(QK_Temp, QStringLiteral("Sirano"), QStringLiteral("Uretsat"));
            UretsatYaz(QK_Ursatekle, s);
        } else {
            s.Sirano = r.Sirano;
            UretsatYaz(QK_Ursatduz, s);
        }
    }
    // Lines added and removed while the editor was open were never stored.
    for (const ReceteCalismaSatiri& r : Satirlar)
        if (r.Durum == 9 && r.Sirano != 0)
            baglanti_.exec(
                QStringLiteral("DELETE FROM Uretsat WHERE Sirano = :Sirano AND USirano = :USirano"),
                {{QStringLiteral("Sirano"), r.Sirano}, {QStringLiteral("USirano"), k.Sirano}});
}

// With a and b stored, an edit listing b, c, c deletes a, keeps b's row and inserts c once.
// Outside mode 2 nothing is deleted.
void ReceteServisi::ReceteResimleriKaydet(const UretbasKaydi& k, const QStringList& Resimler) {
    if (k.Sirano == 0)
        return;
    const QSet<QString> istenen(Resimler.begin(), Resimler.end());
    QSet<QString> sakli;
    QK_Temp.close();
    QK_Temp.setSql(QStringLiteral("SELECT Sirano, Dizin FROM Receteresim WHERE ReceteSirano = "
                                  ":Recete"));
    QK_Temp.bind(QStringLiteral("Recete"), k.Sirano);
    // Keys are collected first and deleted after the query closes, so no row is removed under the
    // open cursor.
    std::vector<int> giden;
    for (QK_Temp.open(); !QK_Temp.eof(); QK_Temp.next()) {
        const QString dizin = QK_Temp.asText(QStringLiteral("Dizin"));
        if (k.Kayitmodu == 2 && !istenen.contains(dizin))
            giden.push_back(QK_Temp.asInt(QStringLiteral("Sirano")));
        else
            sakli.insert(dizin);
    }
    QK_Temp.close();
    for (int Sirano : giden)
        baglanti_.exec(QStringLiteral("DELETE FROM Receteresim WHERE Sirano = :Sirano"),
                       {{QStringLiteral("Sirano"), Sirano}});
    for (const QString& dizin : Resimler) {
        if (sakli.contains(dizin))
            continue;
        // Makes a path listed twice count as stored the second time.
        sakli.insert(dizin);
        baglanti_.exec(
            QStringLiteral(
                "INSERT INTO Receteresim (ReceteSirano, Dizin) VALUES (:Recete, :Dizin)"),
            {{QStringLiteral("Recete"), k.Sirano}, {QStringLiteral("Dizin"), dizin}});
    }
}

ReceteServisi::Silme ReceteServisi::ReceteSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        const QVariant kod = sakliKod(QK_Temp, Sirano);
        if (!kod.isValid())
            return Silme::Yok;
        // Tested once the header is locked and before the first delete, so a refusal leaves the
        // recipe whole.
        if (ReceteUretimEmrindeVar(baglanti_, Sirano))
            return Silme::EmirVar;
        UretbasSil(Sirano, QK_Temp);
        adim(1);
        UretsatSil(QK_Temp, Sirano);
        adim(2);
        // Uses the code read at the start, since the header row that held it is already gone.
        ormo::db::releaseNumber(baglanti_, kKod, kod.toString());
        return Silme::Silindi;
    });
}
