/*
 * Turns voucher lines into account reports: a balance table for the chart of accounts in the work
 * table Dmizan, the monthly figures of one account, and the dated lines of a sub-ledger. For
 * Dmizan the lines of Fissat are summed by account, sorted by account code and kept as running
 * sums, so that a code's row covers every account whose code begins with it. MizanHazirlayici
 * fixes the accounts and their order when built; IlkSatirlar may then write a first portion, and
 * Kalan writes what is left from where that stopped. MizanYenidenHesapla and MizanRaporToplamlari
 * work on the rows already in Dmizan, so the table has to be filled first. The sub-ledger
 * functions share one FROM and WHERE text, which keeps the day counts, the totals and the opened
 * lines on the same set of records.
 */
#include "ledger/muhasebe_raporlari.h"

#include "accounts/filtre_kosulu.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/util/numbers_text_dates.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <vector>

using ormo::db::Query;

namespace {

// The four sums that travel together through the reports. They stay unrounded; only the balances
// derived from them are rounded.
struct Toplam {
    double Borc = 0, Alacak = 0, MikBorc = 0, MikAlacak = 0;
    Toplam& operator+=(const Toplam& t) {
        Borc += t.Borc;
        Alacak += t.Alacak;
        MikBorc += t.MikBorc;
        MikAlacak += t.MikAlacak;
        return *this;
    }
    // Takes one running sum from a later one, which leaves the sum of the entries between them.
    Toplam operator-(const Toplam& t) const {
        return {Borc - t.Borc, Alacak - t.Alacak, MikBorc - t.MikBorc, MikAlacak - t.MikAlacak};
    }
};

// One account on its way to Dmizan. T and the balances stay zero until the row is about to be
// written, and at most one of the two balances is then nonzero.
struct MizanSatiri {
    int Hesapsirano = 0;
    QString Hesapkod, Hesapadi, Birim, Ozelkod1, Ozelkod2, Ozelkod3;
    Toplam T;
    double BorcBakiye = 0, AlacakBakiye = 0;
};

// The chart's codes (trimmed) by key, and in code order: the accounts below a code are one run.
class HesapKodlari {
public:
    // Reads the whole chart once. The sort uses QString's own ordering, the one the binary search
    // in altindakiler compares with; the order of a database collation could differ and would
    // break that search.
    explicit HesapKodlari(ormo::db::Connection& c) {
        Query h(c, QStringLiteral("SELECT Sirano, Hesapkod FROM Hesplan"));
        for (h.open(); !h.eof(); h.next()) {
            const int sirano = h.asInt(QStringLiteral("Sirano"));
            const QString kod = h.asText(QStringLiteral("Hesapkod")).trimmed();
            kod_.insert(sirano, kod);
            sirali_.emplace_back(kod, sirano);
        }
        std::sort(sirali_.begin(), sirali_.end());
    }

    // Null when the key is not in the chart. The pointer leads into the hash, which is not changed
    // after construction, so it holds as long as this object lives.
    const QString* kod(int Sirano) const {
        const auto k = kod_.constFind(Sirano);
        return k == kod_.cend() ? nullptr : &*k;
    }
    qsizetype sayi() const { return kod_.size(); }

    // The keys of the accounts whose code begins with Kod.
    void altindakiler(const QString& Kod, std::vector<int>& Anahtarlar) const {
        // Finds the first code not below Kod and walks on while the prefix holds. With 100,
        // 100.01, 100.02 and 101 in the chart, "100" yields the keys of the first three. An empty
        // Kod yields the whole chart. Keys are appended, so calls with overlapping codes leave
        // duplicates for the caller to remove.
        auto it = std::lower_bound(sirali_.begin(), sirali_.end(), Kod,
                                   [](const auto& s, const QString& k) { return s.first < k; });
        for (; it != sirali_.end() && it->first.startsWith(Kod); ++it)
            Anahtarlar.push_back(it->second);
    }

private:
    QHash<int, QString> kod_;
    // Code and key pairs, sorted by code once the constructor is done.
    std::vector<std::pair<QString, int>> sirali_;
};

using KodluToplamlar = std::vector<std::pair<QString, Toplam>>;

// The sums of the lines of the vouchers of the range by account, with the account's code: of
// every account, or of those listed in Hesaplar.
void hesapToplamlariOku(ormo::db::Connection& c, const MizanFiltresi& f, const HesapKodlari& k,
                        const std::vector<int>* Hesaplar, KodluToplamlar& Sonuc) {
    // An invalid date or an empty Ozelkod sets no condition. The same tests are repeated where the
    // values are bound, because a placeholder exists only when its condition was added; change
    // both places together.
    QStringList kosul;
    if (f.Bastar.isValid())
        kosul << QStringLiteral("Fishead.Tarih >= :Bas");
    if (f.Bittar.isValid())
        kosul << QStringLiteral("Fishead.Tarih <= :Bit");
    if (!f.FisOzkod.isEmpty())
        kosul << QStringLiteral("Fishead.Ozelkod = :Ozk");
    // Runs one statement over the keys from bas to son. Without a list the two iterators are not
    // looked at and the statement covers every account.
    const auto oku = [&](const std::vector<int>::const_iterator bas,
                         const std::vector<int>::const_iterator son) {
        QStringList hesap;
        if (Hesaplar) {
            QStringList adlar;
            // The names count from the start of the portion, so each statement begins again at
            // :H0, and the binding below derives the same names.
            for (auto it = bas; it != son; ++it)
                adlar << QStringLiteral(":H%1").arg(it - bas);
            hesap << QStringLiteral("Fissat.Hessirano IN (") + adlar.join(QStringLiteral(", ")) +
                         u')';
        }
        const QStringList hepsi = hesap + kosul;
        Query q(c, QStringLiteral("SELECT Fissat.Hessirano AS H, SUM(Fissat.Borc) AS B, "
                                  "SUM(Fissat.Alacak) AS A, SUM(Fissat.Mikborc) AS MB, "
                                  "SUM(Fissat.Mikalac) AS MA FROM Fissat INNER JOIN Fishead ON "
                                  "Fishead.Sirano = Fissat.Fhsirano") +
                       (hepsi.isEmpty()
                            ? QString()
                            : QStringLiteral(" WHERE ") + hepsi.join(QStringLiteral(" AND "))) +
                       QStringLiteral(" GROUP BY Fissat.Hessirano"));
        if (Hesaplar)
            for (auto it = bas; it != son; ++it)
                q.bind(QStringLiteral("H%1").arg(it - bas), *it);
        if (f.Bastar.isValid())
            q.bindDate(QStringLiteral("Bas"), f.Bastar);
        if (f.Bittar.isValid())
            q.bindDate(QStringLiteral("Bit"), f.Bittar);
        if (!f.FisOzkod.isEmpty())
            q.bind(QStringLiteral("Ozk"), f.FisOzkod);
        for (q.open(); !q.eof(); q.next()) {
            const QString* kod = k.kod(q.asInt(QStringLiteral("H")));
            // Lines of an account no longer in the chart count for no account.
            if (!kod || kod->isEmpty())
                continue;
            // Added to what Sonuc already holds. IlkSatirlar relies on this to gather several
            // reads in one vector.
            Sonuc.push_back({*kod,
                             {q.asDouble(QStringLiteral("B")), q.asDouble(QStringLiteral("A")),
                              q.asDouble(QStringLiteral("MB")), q.asDouble(QStringLiteral("MA"))}});
        }
    };
    // A null list means every account, while an empty list runs no statement at all.
    if (!Hesaplar) {
        oku({}, {});
        return;
    }
    // A list of 450 keys becomes three statements of 200, 200 and 50. The portions are grouped
    // separately, so a key listed twice in different portions would be summed twice; the caller
    // passes distinct keys.
    constexpr std::ptrdiff_t kParca = 200; // keys a statement binds
    for (auto it = Hesaplar->cbegin(); it != Hesaplar->cend();) {
        // The distance to the end is compared before moving, since advancing the iterator beyond
        // cend() is not allowed.
        const auto son = Hesaplar->cend() - it > kParca ? it + kParca : Hesaplar->cend();
        oku(it, son);
        it = son;
    }
}

// The totals of the posting accounts read, sorted by code, with running sums: the totals of the
// codes that begin with a code are one difference of two of them.
class KodToplamlari {
public:
    // birikmis_[i] holds the sum of the first i entries, hence one element more than there are
    // entries and a zero at the front. Borc values of 50, 30 and 20 give 0, 50, 80 and 100.
    explicit KodToplamlari(KodluToplamlar Satirlar) : satirlar_(std::move(Satirlar)) {
        std::sort(satirlar_.begin(), satirlar_.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        birikmis_.resize(satirlar_.size() + 1);
        for (size_t i = 0; i < satirlar_.size(); ++i) {
            birikmis_[i + 1] = birikmis_[i];
            birikmis_[i + 1] += satirlar_[i].second;
        }
    }
    // For callers without a chart at hand. The temporary chart lives until the delegated
    // constructor has its rows, and these carry their own copies of the codes.
    KodToplamlari(ormo::db::Connection& c, const MizanFiltresi& f)
        : KodToplamlari(hepsi(c, f, HesapKodlari(c))) {}
    KodToplamlari(ormo::db::Connection& c, const MizanFiltresi& f, const HesapKodlari& k)
        : KodToplamlari(hepsi(c, f, k)) {}

    // The sums of the account itself and of all whose code begins with its own. Surrounding spaces
    // are removed first, because the sorted codes were trimmed too.
    Toplam AltindakilerDahil(const QString& Kod) const {
        const QString c = Kod.trimmed();
        const auto bas =
            std::lower_bound(satirlar_.begin(), satirlar_.end(), c,
                             [](const auto& s, const QString& k) { return s.first < k; });
        auto son = bas;
        while (son != satirlar_.end() && son->first.startsWith(c))
            ++son;
        // If 100.01 has Borc 50, 100.02 has 30 and 120 has 20, the code "100" spans positions 0 to
        // 2, which gives 80 - 0 = 80. When no code matches, both positions are equal and the
        // result is zero.
        return birikmis_[son - satirlar_.begin()] - birikmis_[bas - satirlar_.begin()];
    }

private:
    static KodluToplamlar hepsi(ormo::db::Connection& c, const MizanFiltresi& f,
                                const HesapKodlari& k) {
        KodluToplamlar t;
        hesapToplamlariOku(c, f, k, nullptr, t);
        return t;
    }

    KodluToplamlar satirlar_;
    std::vector<Toplam> birikmis_;
};

// Puts the difference on the larger side and zero on the other: Borc 150 against Alacak 100 gives
// BorcBakiye 50 and AlacakBakiye 0. Equal sides take the first branch and leave both at zero.
void bakiyeleriHesapla(MizanSatiri& s) {
    if (s.T.Borc >= s.T.Alacak) {
        s.BorcBakiye = Yuvarla(2, s.T.Borc - s.T.Alacak);
        s.AlacakBakiye = 0;
    } else {
        s.AlacakBakiye = Yuvarla(2, s.T.Alacak - s.T.Borc);
        s.BorcBakiye = 0;
    }
}

// The result goes straight into ORDER BY, where a column name cannot be bound, so it is picked
// from fixed names. A value other than 0 and 2 sorts by Hesapkod.
QString siralamaAlani(int Siralama) {
    switch (Siralama) {
    case 0:
        return QStringLiteral("Hesapadi");
    case 2:
        return QStringLiteral("Sirano");
    default:
        return QStringLiteral("Hesapkod");
    }
}

// The totals and balances of a row, as its insert and its update bind them.
void tutarlariBagla(Query& q, const MizanSatiri& s) {
    // Bakiye is signed: an AlacakBakiye of 50 is stored as -50. The names bound here have to
    // appear in both the INSERT of yaz and the UPDATE of MizanYenidenHesapla.
    q.bind(QStringLiteral("B"), s.T.Borc)
        .bind(QStringLiteral("Al"), s.T.Alacak)
        .bind(QStringLiteral("BB"), s.BorcBakiye)
        .bind(QStringLiteral("AB"), s.AlacakBakiye)
        .bind(QStringLiteral("Bk"), s.BorcBakiye - s.AlacakBakiye)
        .bind(QStringLiteral("MB"), s.T.MikBorc)
        .bind(QStringLiteral("MA"), s.T.MikAlacak)
        .bind(QStringLiteral("MBk"), s.T.MikBorc - s.T.MikAlacak);
}

// Runs the prepared INSERT for one row; the caller keeps the query and reuses it for the next.
// Texts are cut to fixed lengths only here, so the sums were already formed with the full code.
void mizanSatiriYaz(Query& q, const MizanSatiri& s) {
    q.bind(QStringLiteral("H"), s.Hesapsirano)
        .bind(QStringLiteral("K"), s.Hesapkod.left(20))
        .bind(QStringLiteral("A"), s.Hesapadi.left(40))
        .bind(QStringLiteral("Br"), s.Birim.left(10))
        .bind(QStringLiteral("O1"), s.Ozelkod1.left(10))
        .bind(QStringLiteral("O2"), s.Ozelkod2.left(10))
        .bind(QStringLiteral("O3"), s.Ozelkod3.left(10));
    tutarlariBagla(q, s);
    q.execSql();
}

// With AltHesaplar the account and everything below its code match, otherwise only the exact code.
// The :Desen placeholder exists only in the first form, so muavinBagla has to test the same flag.
QString muavinKodKosulu(const MuavinIstegi& i) {
    return i.AltHesaplar ? QStringLiteral("Hesplan.Hesapkod >= :Kod AND Hesplan.Hesapkod LIKE "
                                          ":Desen ESCAPE '!'")
                         : QStringLiteral("Hesplan.Hesapkod = :Kod");
}

void muavinBagla(Query& q, const MuavinIstegi& i) {
    q.bind(QStringLiteral("Kod"), i.Hesapkod);
    if (i.AltHesaplar)
        q.bind(QStringLiteral("Desen"), BaslarDeseni(i.Hesapkod));
}

// The lines of the sub-ledger's accounts from Bas (any, when invalid) to Son.
QString muavinAraligi(const MuavinIstegi& i, const QDate& Bas) {
    // Begins with a space and ends after WHERE, ready for a SELECT list in front and a GROUP BY or
    // ORDER BY behind. The caller binds :Son in each case and :Bas only when Bas is valid. The
    // range is tested on the date of the line, Fissat.Tarih, whereas the sums for Dmizan test
    // Fishead.Tarih.
    return QStringLiteral(" FROM Hesplan INNER JOIN Fissat ON Fissat.Hessirano = Hesplan.Sirano "
                          "INNER JOIN Fishead ON Fishead.Sirano = Fissat.Fhsirano WHERE ") +
           muavinKodKosulu(i) +
           (Bas.isValid() ? QStringLiteral(" AND Fissat.Tarih >= :Bas") : QString()) +
           QStringLiteral(" AND Fissat.Tarih <= :Son");
}

} // namespace

// Drops the first character of the "contains" pattern, so that "%100%" becomes "100%". This
// depends on IcerirDeseni opening its pattern with exactly one wildcard, and on '!' as the escape
// character named in the statements.
QString BaslarDeseni(const QString& Kod) {
    return IcerirDeseni(Kod).mid(1);
}

// What the two writing steps share. The filter is copied, but the connection is held by reference
// and must outlive the object.
struct MizanHazirlayici::Durum {
    Durum(ormo::db::Connection& Baglanti, const MizanFiltresi& Filtre)
        : c(Baglanti), f(Filtre), kodlar(Baglanti) {}

    ormo::db::Connection& c;
    MizanFiltresi f;
    HesapKodlari kodlar;
    std::vector<MizanSatiri> satirlar; // the accounts of the filter, in the chosen order
    size_t yazilan = 0;                // the accounts written (or left out) so far
    // Set once the first write has been committed; until then each write starts by deleting the
    // old rows of Dmizan.
    bool bosaltildi = false;
    // Nothing is left to write; Kalan returns at once.
    bool tamam = false;

    // Each account's totals and balances; the rows shown written in order, counted.
    int yaz(size_t Bas, size_t Son, const KodToplamlari& t,
            const std::function<void(int)>& Ilerleme = {}) {
        const QString d = c.work(QStringLiteral("Dmizan"));
        // The deletion and the new rows are committed together. yazilan and bosaltildi change only
        // after the commit, so a write that throws leaves both as they were.
        ormo::db::Transaction tr(c);
        if (!bosaltildi)
            c.exec(QStringLiteral("DELETE FROM ") + d);
        Query y(c, QStringLiteral("INSERT INTO ") + d +
                       QStringLiteral(" (Hesapsirano, Hesapkod, Hesapadi, Birim, Basek, Ozelkod1, "
                                      "Ozelkod2, Ozelkod3, Ozelkod, Borc, Alacak, BorcBakiye, "
                                      "AlacakBakiye, Bakiye, Bakisaret, Miktarborc, Miktaralacak, "
                                      "Miktarbakiye) VALUES (:H, :K, :A, :Br, '', :O1, :O2, :O3, "
                                      "'', :B, :Al, :BB, :AB, :Bk, '', :MB, :MA, :MBk)"));
        int gosterilen = 0;
        for (size_t i = Bas; i < Son; ++i) {
            MizanSatiri& s = satirlar[i];
            s.T = t.AltindakilerDahil(s.Hesapkod);
            bakiyeleriHesapla(s);
            // Reports on every 256th account, as a share of this call's range: 1024 accounts give
            // 0, 25, 50 and 75. The closing 100 comes from Kalan. The division is reached only
            // when the range holds at least one account.
            if (Ilerleme && (i - Bas) % 256 == 0)
                Ilerleme(static_cast<int>((i - Bas) * 100 / (Son - Bas)));
            // Only Borc and Alacak count here; an account with quantities alone is treated as
            // having no movement.
            if (!f.HareketGormeyen && s.T.Borc == 0 && s.T.Alacak == 0)
                continue;
            // Catches accounts whose sides cancel out, such as 100 against 100. Accounts without
            // movement have no balance either, so they appear only when both flags are set.
            if (!f.BakiyeVermeyen && s.BorcBakiye == 0 && s.AlacakBakiye == 0)
                continue;
            mizanSatiriYaz(y, s);
            ++gosterilen;
        }
        tr.commit();
        bosaltildi = true;
        // Accounts left out by the filters count as done too, otherwise the next call would go
        // through them again.
        yazilan = Son;
        return gosterilen;
    }
};

// Only selects and orders the accounts; sums are read and rows written by IlkSatirlar and Kalan.
MizanHazirlayici::MizanHazirlayici(ormo::db::Connection& c, const MizanFiltresi& f)
    : d_(std::make_unique<Durum>(c, f)) {
    // The accounts of the filter, in the chosen order (each over its index).
    QStringList kosul;
    QVariantMap degerler;
    // Adds a condition together with its value, so each placeholder in the statement has something
    // to bind. An empty filter field adds neither.
    const auto ekle = [&](const QString& deger, const char* ifade, const char* ad) {
        if (deger.isEmpty())
            return;
        kosul << QString::fromLatin1(ifade);
        degerler.insert(QString::fromLatin1(ad), deger);
    };
    ekle(f.Kodbas, "Hesapkod >= :Kb", "Kb");
    ekle(f.Kodbit, "Hesapkod <= :Ke", "Ke");
    ekle(f.Adbas, "Hesapadi >= :Ab", "Ab");
    ekle(f.Adbit, "Hesapadi <= :Ae", "Ae");
    ekle(f.Ozkod1, "Ozelkod1 = :O1", "O1");
    ekle(f.Ozkod2, "Ozelkod2 = :O2", "O2");
    ekle(f.Ozkod3, "Ozelkod3 = :O3", "O3");
    Query h(c, QStringLiteral("SELECT Sirano, Hesapkod, Hesapadi, Birim, Ozelkod1, Ozelkod2, "
                              "Ozelkod3 FROM Hesplan") +
                   (kosul.isEmpty()
                        ? QString()
                        : QStringLiteral(" WHERE ") + kosul.join(QStringLiteral(" AND "))) +
                   QStringLiteral(" ORDER BY ") + siralamaAlani(f.Siralama));
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        h.bind(it.key(), it.value());
    for (h.open(); !h.eof(); h.next()) {
        MizanSatiri s;
        s.Hesapsirano = h.asInt(QStringLiteral("Sirano"));
        s.Hesapkod = h.asText(QStringLiteral("Hesapkod"));
        // The levels, by the length of the stored code.
        const qsizetype n = s.Hesapkod.size();
        // Bilgi 0 keeps codes of up to three characters and Bilgi 2 up to two. Without
        // AnaHesaplar, codes under three characters are left out unless Bilgi is 2. With Bilgi 0
        // and no AnaHesaplar, "100" stays while "10" and "100.01" go.
        if ((f.Bilgi == 0 && n > 3) || (f.Bilgi == 2 && n > 2) ||
            (!f.AnaHesaplar && f.Bilgi != 2 && n < 3))
            continue;
        s.Hesapadi = h.asText(QStringLiteral("Hesapadi"));
        s.Birim = h.asText(QStringLiteral("Birim"));
        s.Ozelkod1 = h.asText(QStringLiteral("Ozelkod1"));
        s.Ozelkod2 = h.asText(QStringLiteral("Ozelkod2"));
        s.Ozelkod3 = h.asText(QStringLiteral("Ozelkod3"));
        d_->satirlar.push_back(std::move(s));
    }
}

MizanHazirlayici::~MizanHazirlayici() = default;

// Writes accounts in growing batches until Satir rows are shown, the accounts run out or too many
// keys would have to be read. The caller still needs Kalan whenever Tamam() is false afterwards.
void MizanHazirlayici::IlkSatirlar(int Satir) {
    Durum& d = *d_;
    // The lines of the accounts below the first ones, read by account, while they stay a small
    // share of the chart: a class or a ledger account over most of it waits for the one read of
    // every line.
    const qsizetype sinir = std::max<qsizetype>(d.kodlar.sayi() / 8, 64);
    // The keys whose sums are already in toplamlar, kept sorted for the set_difference below.
    // Together with onekler it grows from batch to batch, so no account is read twice.
    std::vector<int> okunan;
    KodluToplamlar toplamlar;
    QSet<QString> onekler;
    int gosterilen = 0;
    // At least one account, and doubled after each batch: 50, 100, 200. The filters may hide many
    // accounts, and small steps would then cost many statements.
    size_t adim = static_cast<size_t>(std::max(Satir, 1));
    while (gosterilen < Satir && d.yazilan < d.satirlar.size()) {
        const size_t son = std::min(d.satirlar.size(), d.yazilan + adim);
        std::vector<int> yeni;
        for (size_t i = d.yazilan; i < son; ++i) {
            const QString kod = d.satirlar[i].Hesapkod.trimmed();
            // A code below one already read adds nothing.
            bool okundu = false;
            // Tries each beginning of the code, from the empty one to the whole: for "100.01" it
            // stops at "100" if that was taken earlier.
            for (qsizetype n = 0; n <= kod.size() && !okundu; ++n)
                okundu = onekler.contains(kod.left(n));
            if (okundu)
                continue;
            onekler.insert(kod);
            d.kodlar.altindakiler(kod, yeni);
        }
        // A batch may hold "100.01" first and "100" later, and both deliver the key of 100.01.
        // Sorting and unique remove the repeat here, set_difference removes keys from earlier
        // batches; a key that slipped through would have its amounts added twice.
        std::sort(yeni.begin(), yeni.end());
        yeni.erase(std::unique(yeni.begin(), yeni.end()), yeni.end());
        std::vector<int> eksik;
        std::set_difference(yeni.begin(), yeni.end(), okunan.begin(), okunan.end(),
                            std::back_inserter(eksik));
        // Leaves before anything of this batch is read or written. yazilan still points at its
        // first account, so Kalan takes over exactly there.
        if (static_cast<qsizetype>(okunan.size() + eksik.size()) > sinir)
            break;
        hesapToplamlariOku(d.c, d.f, d.kodlar, &eksik, toplamlar);
        okunan.insert(okunan.end(), eksik.begin(), eksik.end());
        std::sort(okunan.begin(), okunan.end());
        // Passes a copy, as toplamlar keeps growing with later batches. By now the accounts below
        // each code of this batch have been read, so its rows are complete even though the sums of
        // the chart are not.
        gosterilen += d.yaz(d.yazilan, son, KodToplamlari(toplamlar));
        adim *= 2;
    }
    if (d.yazilan == d.satirlar.size())
        d.tamam = true;
    else if (gosterilen == 0)
        Kalan(); // nothing to show before the whole read
}

// Sums the lines of all accounts with one statement and writes the accounts not yet handled. Once
// everything is done a further call does nothing and does not report progress either.
void MizanHazirlayici::Kalan(const std::function<void(int)>& Ilerleme) {
    Durum& d = *d_;
    if (d.tamam)
        return;
    d.yaz(d.yazilan, d.satirlar.size(), KodToplamlari(d.c, d.f, d.kodlar), Ilerleme);
    d.tamam = true;
    if (Ilerleme)
        Ilerleme(100);
}

bool MizanHazirlayici::Tamam() const {
    return d_->tamam;
}

// The whole table in one go, for callers that need no early first rows.
void MizanHazirla(ormo::db::Connection& c, const MizanFiltresi& f,
                  const std::function<void(int)>& Ilerleme) {
    MizanHazirlayici(c, f).Kalan(Ilerleme);
}

// Refreshes the amounts of the rows already in Dmizan. It adds and removes none, so an account
// that has gained its first movement does not appear, and a row now at zero stays.
void MizanYenidenHesapla(ormo::db::Connection& c, const MizanFiltresi& f) {
    const KodToplamlari toplamlar(c, f);
    const QString d = c.work(QStringLiteral("Dmizan"));
    std::vector<std::pair<int, MizanSatiri>> satirlar;
    {
        // The rows to change are collected first and the reading query ends with this block,
        // before the same table is updated.
        Query q(c, QStringLiteral("SELECT Sirano, Hesapkod, Borc, Alacak, Miktarborc, "
                                  "Miktaralacak FROM ") +
                       d);
        for (q.open(); !q.eof(); q.next()) {
            MizanSatiri s;
            s.Hesapkod = q.asText(QStringLiteral("Hesapkod"));
            s.T = toplamlar.AltindakilerDahil(s.Hesapkod);
            const Toplam eski{q.asDouble(QStringLiteral("Borc")),
                              q.asDouble(QStringLiteral("Alacak")),
                              q.asDouble(QStringLiteral("Miktarborc")),
                              q.asDouble(QStringLiteral("Miktaralacak"))};
            // Unchanged rows are skipped, which limits the updates to accounts whose sums have
            // moved. The comparison is exact, without a tolerance.
            if (eski.Borc == s.T.Borc && eski.Alacak == s.T.Alacak && eski.MikBorc == s.T.MikBorc &&
                eski.MikAlacak == s.T.MikAlacak)
                continue;
            bakiyeleriHesapla(s);
            satirlar.emplace_back(q.asInt(QStringLiteral("Sirano")), s);
        }
    }
    ormo::db::Transaction t(c);
    Query u(c, QStringLiteral("UPDATE ") + d +
                   QStringLiteral(" SET Borc = :B, Alacak = :Al, BorcBakiye = :BB, AlacakBakiye = "
                                  ":AB, Bakiye = :Bk, Miktarborc = :MB, Miktaralacak = :MA, "
                                  "Miktarbakiye = :MBk WHERE Sirano = :S"));
    for (const auto& [sirano, s] : satirlar) {
        tutarlariBagla(u, s);
        u.bind(QStringLiteral("S"), sirano);
        u.execSql();
    }
    t.commit();
}

// Adds up only the topmost rows, since a row already contains the amounts of the rows below its
// code.
MizanToplami MizanRaporToplamlari(ormo::db::Connection& c) {
    struct Satir {
        QString Kod;
        MizanToplami T;
    };
    std::vector<Satir> satirlar;
    Query q(c, QStringLiteral("SELECT Hesapkod, Borc, Alacak, BorcBakiye, AlacakBakiye FROM ") +
                   c.work(QStringLiteral("Dmizan")));
    for (q.open(); !q.eof(); q.next())
        satirlar.push_back(
            {q.asText(QStringLiteral("Hesapkod")).trimmed(),
             {q.asDouble(QStringLiteral("Borc")), q.asDouble(QStringLiteral("Alacak")),
              q.asDouble(QStringLiteral("BorcBakiye")),
              q.asDouble(QStringLiteral("AlacakBakiye"))}});
    std::sort(satirlar.begin(), satirlar.end(),
              [](const Satir& a, const Satir& b) { return a.Kod < b.Kod; });
    // In code order a row that holds others comes right before them: a row is held when the
    // nearest row above that is not held itself begins its code.
    MizanToplami t;
    // The last row that was counted; it points into satirlar, which must not change during the
    // loop. A skipped row does not replace it: with 10, 100, 101 and 12, the row 10 has to cover
    // 101 as well, so only 10 and 12 are added.
    const Satir* ust = nullptr;
    for (const Satir& s : satirlar) {
        // Every text begins with an empty one, so without the isEmpty test a row with no code
        // would swallow all the rows after it. A repeated code is skipped as well.
        if (ust && !ust->Kod.isEmpty() && s.Kod.startsWith(ust->Kod))
            continue;
        ust = &s;
        t.Borc += s.T.Borc;
        t.Alacak += s.T.Alacak;
        t.BorcBakiye += s.T.BorcBakiye;
        t.AlacakBakiye += s.T.AlacakBakiye;
    }
    return t;
}

// Fills the rows 0 to 13: the months in 1 to 12, type 4 lines in 0 and type 5 lines in 13. The
// amounts include the accounts below the code.
HesapAylikDurum AylikDurumHesapla(ormo::db::Connection& c, int HesapSirano) {
    HesapAylikDurum d;
    d.Sirano = HesapSirano;
    // Hesplan is asked first, and Anahesap only when the key is not found there. A table that does
    // not exist is passed over.
    for (const char* tablo : {"Hesplan", "Anahesap"}) {
        if (!c.tableExists(QString::fromLatin1(tablo)))
            continue;
        Query h(c, QStringLiteral("SELECT Hesapkod, Hesapadi FROM ") + QLatin1String(tablo) +
                       QStringLiteral(" WHERE Sirano = :S"));
        h.bind(QStringLiteral("S"), HesapSirano);
        h.open();
        if (!h.eof()) {
            d.Hesapkod = h.asText(QStringLiteral("Hesapkod")).left(15);
            d.Hesapadi = h.asText(QStringLiteral("Hesapadi")).left(50);
            break;
        }
    }
    // An unknown key ends here. Going on with an empty code would build a pattern that matches the
    // whole chart.
    if (d.Hesapkod.isEmpty())
        return d;
    // Grouped by type and day; the months are folded here, over all years.
    Query q(c, QStringLiteral("SELECT Fissat.Tur AS Tur, Fissat.Tarih AS Tarih, SUM(Fissat.Borc) "
                              "AS B, SUM(Fissat.Alacak) AS A, SUM(Fissat.Mikborc) AS MB, "
                              "SUM(Fissat.Mikalac) AS MA FROM Hesplan INNER JOIN Fissat ON "
                              "Fissat.Hessirano = Hesplan.Sirano WHERE Hesplan.Hesapkod >= :Kod "
                              "AND Hesplan.Hesapkod LIKE :Desen ESCAPE '!' GROUP BY Fissat.Tur, "
                              "Fissat.Tarih"));
    q.bind(QStringLiteral("Kod"), d.Hesapkod);
    q.bind(QStringLiteral("Desen"), BaslarDeseni(d.Hesapkod));
    for (q.open(); !q.eof(); q.next()) {
        const int tur = q.asInt(QStringLiteral("Tur"));
        const QDate tarih = q.asDate(QStringLiteral("Tarih"));
        // Stays -1 for lines that belong to no row: other types, and types 1 to 3 without a valid
        // date. Types 4 and 5 are placed without looking at the date. March of two different years
        // adds up in row 3.
        int satir = -1;
        if (tur >= 1 && tur <= 3 && tarih.isValid())
            satir = tarih.month();
        else if (tur == 4)
            satir = 0;
        else if (tur == 5)
            satir = 13;
        if (satir < 0)
            continue;
        d.Borc[satir] += q.asDouble(QStringLiteral("B"));
        d.Alacak[satir] += q.asDouble(QStringLiteral("A"));
        d.MikBorc[satir] += q.asDouble(QStringLiteral("MB"));
        d.MikAlacak[satir] += q.asDouble(QStringLiteral("MA"));
    }
    return d;
}

// Takes the totals from the pass that counts the days and drops the days, so both follow the same
// conditions.
MuavinToplami MuavinToplamlari(ormo::db::Connection& c, const MuavinIstegi& i) {
    MuavinToplami t;
    MuavinGunleriOku(c, i, &t);
    return t;
}

// Returns the days that have lines, in ascending order, each with its number of lines;
// MuavinParcaSonu needs that order for its search. Toplam may be null when only the days are
// wanted.
MuavinGunleri MuavinGunleriOku(ormo::db::Connection& c, const MuavinIstegi& i,
                               MuavinToplami* Toplam) {
    MuavinGunleri g;
    // Cleared before the first return, so the caller gets zeros even when no end date is given.
    // Within this function Toplam is the pointer parameter and hides the struct of the same name.
    if (Toplam)
        *Toplam = {};
    if (!i.Bittar.isValid())
        return g;
    // One pass over the lines gives the days and the totals.
    Query q(c, QStringLiteral("SELECT Fissat.Tarih AS Tarih, COUNT(*) AS N, SUM(Fissat.Borc) AS "
                              "B, SUM(Fissat.Alacak) AS A") +
                   muavinAraligi(i, i.Bastar) +
                   QStringLiteral(" GROUP BY Fissat.Tarih ORDER BY Fissat.Tarih"));
    muavinBagla(q, i);
    if (i.Bastar.isValid())
        q.bindDate(QStringLiteral("Bas"), i.Bastar);
    q.bindDate(QStringLiteral("Son"), i.Bittar);
    for (q.open(); !q.eof(); q.next()) {
        g.emplace_back(q.asDate(QStringLiteral("Tarih")), q.asInt(QStringLiteral("N")));
        if (Toplam) {
            Toplam->Borc += q.asDouble(QStringLiteral("B"));
            Toplam->Alacak += q.asDouble(QStringLiteral("A"));
        }
    }
    return g;
}

// Finds the day on which a portion starting at Bas reaches at least Satir lines. Days are never
// split, so the next portion can start on the following day without repeating or losing lines.
QDate MuavinParcaSonu(const MuavinGunleri& Gunler, const QDate& Bas, int Satir, const QDate& Son) {
    auto it = Bas.isValid()
                  ? std::lower_bound(Gunler.begin(), Gunler.end(), Bas,
                                     [](const auto& g, const QDate& d) { return g.first < d; })
                  : Gunler.begin();
    // With 40 lines on the first day, 70 on the second and 10 on the third, a Satir of 100 passes
    // 40 and stops at 110, on the second day. A single large day may exceed Satir by far.
    int toplam = 0;
    for (; it != Gunler.end(); ++it) {
        toplam += it->second;
        if (toplam >= Satir)
            return it->first;
    }
    // Too few lines remain to fill the portion, so it runs to the end of the whole range.
    return Son;
}

// Opens the lines of one portion on the caller's query and leaves it open for reading. The range
// comes from Bas and Son, not from the dates in the request; an invalid Bas sets no lower limit.
void MuavinAc(Query& q, const MuavinIstegi& i, const QDate& Bas, const QDate& Son) {
    // The line key as second sort field gives lines of the same day a fixed order. Tarih is shown
    // from the voucher, while range and sorting use the date of the line.
    q.setSql(
        QStringLiteral("SELECT Fissat.Fhsirano AS FisHeadno, Fissat.Sirano AS Satsirano, "
                       "SUBSTR(Hesplan.Hesapkod, 1, 3) AS Hesapbas, Hesplan.Hesapkod AS Hesapkod, "
                       "Hesplan.Hesapadi AS Hesapadi, Fishead.Fisno AS Fisno, Fishead.Yevmiyeno AS "
                       "Yevmiyeno, Fishead.Asilyevm AS AsilYevmiyeno, Fishead.Belgeno AS Belgeno, "
                       "Fishead.Tarih AS Tarih, Fissat.Aciklama AS Aciklama, Fissat.Borc AS Borc, "
                       "Fissat.Alacak AS Alacak") +
        muavinAraligi(i, Bas) + QStringLiteral(" ORDER BY Fissat.Tarih, Fissat.Sirano"));
    muavinBagla(q, i);
    if (Bas.isValid())
        q.bindDate(QStringLiteral("Bas"), Bas);
    q.bindDate(QStringLiteral("Son"), Son);
    q.open();
}
