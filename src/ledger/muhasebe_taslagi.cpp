/*
 * Keeps a draft voucher in one of two states. After YeniTaslak the lines, their numbers and
 * running totals live in memory; Yaz moves them into the DMuhfis work table in one insert, and
 * from then on the table is the truth. Methods that read or change a line call Yaz first, then
 * work by SQL on Dmsirano and finish with TaslakFisYenile, which reloads the cached totals.
 * KaydetDurumuAyarla judges only those cached values, so it must follow a refresh whenever lines
 * were added straight to the table.
 */
#include "ledger/muhasebe_taslagi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/transaction.h"
#include "shell/util/numbers_text_dates.h"

#include <cmath>

using ormo::db::Query;

QString MuhasebeTaslagi::tablo() const {
    return c_.work(QStringLiteral("DMuhfis"));
}

// Unlike YeniTaslak, this clears the table at once and drops held lines without writing them.
// Lines added afterwards go straight to the table, numbered from 1.
void MuhasebeTaslagi::Bosalt() {
    yazilmadi_ = false;
    bekleyen_.clear();
    c_.exec(QStringLiteral("DELETE FROM ") + tablo());
    borc_ = alacak_ = 0;
    hesapsizTutar_ = false;
    sonSatir_ = 0;
}

namespace {

// The order is a contract with eklenen, which supplies its 19 values by position; a column added
// here needs its value at the same place there. Dmsirano is not in the list, so the key in a
// TaslakSatir passed to SatirEkle is ignored.
const QStringList kEklenen{
    QStringLiteral("Satirno"),    QStringLiteral("Sirano"),      QStringLiteral("Fsatsirano"),
    QStringLiteral("Hesapfadr"),  QStringLiteral("Hesapkod"),    QStringLiteral("Hesapadi"),
    QStringLiteral("Aciklama"),   QStringLiteral("Borc"),        QStringLiteral("Alacak"),
    QStringLiteral("Miktar"),     QStringLiteral("Ozelkod"),     QStringLiteral("Oldheskod"),
    QStringLiteral("Oldborc"),    QStringLiteral("Oldalacak"),   QStringLiteral("Oldmikborc"),
    QStringLiteral("Oldmikalac"), QStringLiteral("Oldaciklama"), QStringLiteral("Oldsatirno"),
    QStringLiteral("Durum")};

// A new line's values in the order of kEklenen, its texts cut to their columns.
QVariantList eklenen(const TaslakSatir& s, int Satirno) {
    const QString bos = QStringLiteral(""); // empty, not NULL
    return {Satirno,
            0,
            0,
            s.Hesapfadr,
            s.Hesapkod.left(20),
            s.Hesapadi.left(50),
            s.Aciklama.left(50),
            s.Borc,
            s.Alacak,
            s.Miktar,
            bos,
            0,
            0.0,
            0.0,
            0.0,
            0.0,
            bos,
            0,
            0};
}

} // namespace

// Runs no SQL: rows of the previous draft stay in the table until Yaz replaces them, so a direct
// reader of the table sees the old draft until then.
void MuhasebeTaslagi::YeniTaslak() {
    yazilmadi_ = true;
    bekleyen_.clear();
    borc_ = alacak_ = 0;
    hesapsizTutar_ = false;
    sonSatir_ = 0;
}

void MuhasebeTaslagi::Yaz() const {
    if (!yazilmadi_)
        return;
    // The delete and the insert share one transaction, so a failed insert does not leave the table
    // emptied.
    ormo::db::Transaction tr(c_);
    c_.exec(QStringLiteral("DELETE FROM ") + tablo());
    std::vector<QVariantList> satirlar;
    satirlar.reserve(bekleyen_.size());
    for (const TaslakSatir& s : bekleyen_)
        satirlar.push_back(eklenen(s, s.Satirno));
    ormo::db::insertRows(c_, tablo(), kEklenen, satirlar);
    tr.commit();
    // Cleared only after the commit: if a statement above throws, the lines are still held and a
    // later call can write them again.
    yazilmadi_ = false;
    bekleyen_.clear();
}

void MuhasebeTaslagi::SatirEkle(const TaslakSatir& s) {
    // Once sonSatir_ is -1 a new line gets number 0, which Satirlar sorts ahead of the numbered
    // ones until TaslakFisYenile(true) runs.
    const int no = sonSatir_ >= 0 ? ++sonSatir_ : 0;
    if (yazilmadi_) {
        // What TaslakFisYenile reads back from the table, kept as the line comes.
        TaslakSatir k = s;
        k.Satirno = no;
        k.Hesapkod = k.Hesapkod.left(20);
        k.Hesapadi = k.Hesapadi.left(50);
        k.Aciklama = k.Aciklama.left(50);
        borc_ += k.Borc;
        alacak_ += k.Alacak;
        // The same test as the H column in TaslakFisYenile: a line with a debit of 50 and
        // Hesapfadr 0 sets the flag, a line with both amounts zero does not. Keep the two in step,
        // or the save rule would depend on where the lines are held.
        hesapsizTutar_ = hesapsizTutar_ || (k.Hesapfadr == 0 && (k.Borc != 0 || k.Alacak != 0));
        bekleyen_.push_back(std::move(k));
        return;
    }
    // The totals are not touched on this path; they stay as they were until TaslakFisYenile sums
    // the table.
    ormo::db::insertRows(c_, tablo(), kEklenen, {eklenen(s, no)});
}

std::vector<TaslakSatir> MuhasebeTaslagi::Satirlar() const {
    Yaz(); // the caller finds lines by their keys in the table
    Query q(c_, QStringLiteral("SELECT Dmsirano, Satirno, Hesapfadr, Hesapkod, Hesapadi, Aciklama, "
                               "Borc, Alacak, Miktar FROM ") +
                    tablo() + QStringLiteral(" ORDER BY Satirno, Dmsirano"));
    q.open();
    std::vector<TaslakSatir> r;
    for (; !q.eof(); q.next())
        r.push_back({q.asInt(QStringLiteral("Dmsirano")), q.asInt(QStringLiteral("Satirno")),
                     q.asInt(QStringLiteral("Hesapfadr")), q.asText(QStringLiteral("Hesapkod")),
                     q.asText(QStringLiteral("Hesapadi")), q.asText(QStringLiteral("Aciklama")),
                     q.asDouble(QStringLiteral("Borc")), q.asDouble(QStringLiteral("Alacak")),
                     q.asDouble(QStringLiteral("Miktar"))});
    return r;
}

void MuhasebeTaslagi::TaslakFisYenile(bool Numarala) {
    if (yazilmadi_) {
        // Numbered in order, every value given, the totals kept: the table only needs the lines.
        Yaz();
        if (Numarala)
            sonSatir_ = -1;
        return;
    }
    const QString t = tablo();
    ormo::db::Transaction tr(c_);
    QStringList sifirla, bos;
    // The WHERE clause picks rows with at least one NULL among these columns, and COALESCE keeps
    // the values already present in such a row.
    for (const char* alan : {"Durum", "Borc", "Alacak", "Miktar", "Oldmikborc", "Oldmikalac"}) {
        const QString a = QLatin1String(alan);
        sifirla << a + QStringLiteral(" = COALESCE(") + a + QStringLiteral(", 0)");
        bos << a + QStringLiteral(" IS NULL");
    }
    c_.exec(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") +
            sifirla.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
            bos.join(QStringLiteral(" OR ")));
    if (Numarala) {
        // Lines in the order they were added, numbered from 1; only a line whose number differs
        // is written.
        Query q(c_, QStringLiteral("SELECT Dmsirano, Satirno FROM ") + t +
                        QStringLiteral(" ORDER BY Dmsirano"));
        q.open();
        std::vector<std::pair<int, int>> farkli; // line, its number
        // With stored numbers 1, 3, 4 after a deletion, the second and third lines are collected
        // as 2 and 3 and the first is left alone. The updates wait until the reading is done.
        for (int no = 1; !q.eof(); q.next(), ++no)
            if (q.asInt(QStringLiteral("Satirno")) != no)
                farkli.emplace_back(q.asInt(QStringLiteral("Dmsirano")), no);
        Query u(c_, QStringLiteral("UPDATE ") + t +
                        QStringLiteral(" SET Satirno = :No WHERE Dmsirano = :Dm"));
        for (const auto& [dm, no] : farkli) {
            u.bind(QStringLiteral("No"), no);
            u.bind(QStringLiteral("Dm"), dm);
            u.execSql();
        }
        sonSatir_ = -1;
    }
    tr.commit();
    // An aggregate without GROUP BY returns one row even for an empty table, and COALESCE turns
    // its NULL sums into 0, so the reads below need no eof check.
    Query q(c_, QStringLiteral("SELECT COALESCE(SUM(Borc), 0) AS B, COALESCE(SUM(Alacak), 0) AS A, "
                               "COALESCE(SUM(CASE WHEN (Hesapfadr IS NULL OR Hesapfadr = 0) AND "
                               "(Borc <> 0 OR Alacak <> 0) THEN 1 ELSE 0 END), 0) AS H FROM ") +
                    t);
    q.open();
    borc_ = q.asDouble(QStringLiteral("B"));
    alacak_ = q.asDouble(QStringLiteral("A"));
    hesapsizTutar_ = q.asInt(QStringLiteral("H")) > 0;
}

bool MuhasebeTaslagi::KaydetDurumuAyarla(double OlmasiGereken) const {
    // Sums of doubles differ in their last bits; a difference a user can type is far above this.
    if (std::fabs(borc_ - alacak_) > 1e-7)
        return false;
    // Compared as whole cents because decimals are inexact in a double: 0.29 * 100 comes out just
    // below 29, and llround brings it back to 29. Testing the debit is enough, as the credit was
    // matched to it above.
    if (std::llround(Yuvarla(2, OlmasiGereken) * 100) != std::llround(Yuvarla(2, borc_) * 100))
        return false;
    return !hesapsizTutar_;
}

void MuhasebeTaslagi::HesabiDegistir(int Dmsirano, int Hesapfadr, const QString& Hesapkod,
                                     const QString& Hesapadi) {
    // A line still held in memory has no row yet, so the UPDATE would find nothing without this.
    Yaz();
    c_.exec(QStringLiteral("UPDATE ") + tablo() +
                QStringLiteral(" SET Hesapfadr = :Hesap, Hesapkod = :Kod, Hesapadi = :Ad WHERE "
                               "Dmsirano = :Dm"),
            {{QStringLiteral("Hesap"), Hesapfadr},
             {QStringLiteral("Kod"), Hesapkod.left(20)},
             {QStringLiteral("Ad"), Hesapadi.left(50)},
             {QStringLiteral("Dm"), Dmsirano}});
    // Giving a line its account, or taking it away, can change hesapsizTutar_ even though the
    // amounts stay the same.
    TaslakFisYenile(false);
}

void MuhasebeTaslagi::SatirDuzelt(int Dmsirano, const TaslakSatir& y) {
    Yaz();
    // Satirno and Miktar of the passed line are not written; the row keeps its own.
    c_.exec(QStringLiteral("UPDATE ") + tablo() +
                QStringLiteral(" SET Hesapfadr = :Hesap, Hesapkod = :Kod, Hesapadi = :Ad, Aciklama "
                               "= :Aciklama, Borc = :Borc, Alacak = :Alacak WHERE Dmsirano = :Dm"),
            {{QStringLiteral("Hesap"), y.Hesapfadr},
             {QStringLiteral("Kod"), y.Hesapkod.left(20)},
             {QStringLiteral("Ad"), y.Hesapadi.left(50)},
             {QStringLiteral("Aciklama"), y.Aciklama.left(50)},
             {QStringLiteral("Borc"), y.Borc},
             {QStringLiteral("Alacak"), y.Alacak},
             {QStringLiteral("Dm"), Dmsirano}});
    TaslakFisYenile(false);
}

void MuhasebeTaslagi::AyniOlanlariTopla() {
    // Reading through Satirlar also writes held lines out, so every line has the Dmsirano that the
    // statements below need. The loop works on this copy while the rows change.
    const std::vector<TaslakSatir> satirlar = Satirlar();
    ormo::db::Transaction tr(c_);
    Query ekle(c_, QStringLiteral("UPDATE ") + tablo() +
                       QStringLiteral(" SET Borc = Borc + :Borc, Alacak = Alacak + :Alacak WHERE "
                                      "Dmsirano = :Dm"));
    Query sil(c_,
              QStringLiteral("DELETE FROM ") + tablo() + QStringLiteral(" WHERE Dmsirano = :Dm"));
    std::vector<std::pair<int, int>> ilkler; // account, its earliest line
    for (const TaslakSatir& s : satirlar) {
        // Zero means no earlier line of this account was found, which relies on stored keys never
        // being 0. For accounts 7, 9, 7 with debits 10, 5, 3, the third line is added to the
        // first, making 13, and then deleted.
        int ilk = 0;
        for (const auto& [hesap, dm] : ilkler)
            if (hesap == s.Hesapfadr)
                ilk = dm;
        if (ilk == 0) {
            ilkler.emplace_back(s.Hesapfadr, s.Dmsirano);
            continue;
        }
        ekle.bind(QStringLiteral("Borc"), s.Borc);
        ekle.bind(QStringLiteral("Alacak"), s.Alacak);
        ekle.bind(QStringLiteral("Dm"), ilk);
        ekle.execSql();
        sil.bind(QStringLiteral("Dm"), s.Dmsirano);
        sil.execSql();
    }
    tr.commit();
    // Renumbering closes the gaps the deleted lines left; it runs after the commit because it
    // opens a transaction of its own.
    TaslakFisYenile(true);
}

void MuhasebeTaslagi::SatirSil(int Dmsirano) {
    Yaz();
    c_.exec(QStringLiteral("DELETE FROM ") + tablo() + QStringLiteral(" WHERE Dmsirano = :Dm"),
            {{QStringLiteral("Dm"), Dmsirano}});
    TaslakFisYenile(false);
}
