#include "ledger/muhasebe_raporlari.h"

#include "accounts/filtre_kosulu.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/util/numbers_text_dates.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <vector>

using ormo::db::Query;

namespace {

struct Toplam {
    double Borc = 0, Alacak = 0, MikBorc = 0, MikAlacak = 0;
    Toplam& operator+=(const Toplam& t) {
        Borc += t.Borc;
        Alacak += t.Alacak;
        MikBorc += t.MikBorc;
        MikAlacak += t.MikAlacak;
        return *this;
    }
    Toplam operator-(const Toplam& t) const {
        return {Borc - t.Borc, Alacak - t.Alacak, MikBorc - t.MikBorc, MikAlacak - t.MikAlacak};
    }
};

struct MizanSatiri {
    int Hesapsirano = 0;
    QString Hesapkod, Hesapadi, Birim, Ozelkod1, Ozelkod2, Ozelkod3;
    Toplam T;
    double BorcBakiye = 0, AlacakBakiye = 0;
};

// The totals of every posting account with lines in the range, sorted by code, with running
// sums: the totals of the codes that begin with a code are one difference of two of them.
class KodToplamlari {
public:
    KodToplamlari(ormo::db::Connection& c, const MizanFiltresi& f) {
        QHash<int, QString> kodlar;
        {
            Query h(c, QStringLiteral("SELECT Sirano, Hesapkod FROM Hesplan"));
            for (h.open(); !h.eof(); h.next())
                kodlar.insert(h.asInt(QStringLiteral("Sirano")),
                              h.asText(QStringLiteral("Hesapkod")).trimmed());
        }
        QStringList kosul;
        if (f.Bastar.isValid())
            kosul << QStringLiteral("Fishead.Tarih >= :Bas");
        if (f.Bittar.isValid())
            kosul << QStringLiteral("Fishead.Tarih <= :Bit");
        if (!f.FisOzkod.isEmpty())
            kosul << QStringLiteral("Fishead.Ozelkod = :Ozk");
        Query q(c, QStringLiteral("SELECT Fissat.Hessirano AS H, SUM(Fissat.Borc) AS B, "
                                  "SUM(Fissat.Alacak) AS A, SUM(Fissat.Mikborc) AS MB, "
                                  "SUM(Fissat.Mikalac) AS MA FROM Fissat INNER JOIN Fishead ON "
                                  "Fishead.Sirano = Fissat.Fhsirano") +
                       (kosul.isEmpty()
                            ? QString()
                            : QStringLiteral(" WHERE ") + kosul.join(QStringLiteral(" AND "))) +
                       QStringLiteral(" GROUP BY Fissat.Hessirano"));
        if (f.Bastar.isValid())
            q.bindDate(QStringLiteral("Bas"), f.Bastar);
        if (f.Bittar.isValid())
            q.bindDate(QStringLiteral("Bit"), f.Bittar);
        if (!f.FisOzkod.isEmpty())
            q.bind(QStringLiteral("Ozk"), f.FisOzkod);
        for (q.open(); !q.eof(); q.next()) {
            const auto kod = kodlar.constFind(q.asInt(QStringLiteral("H")));
            // Lines of an account no longer in the chart count for no account.
            if (kod == kodlar.cend() || kod->isEmpty())
                continue;
            satirlar_.push_back(
                {*kod,
                 {q.asDouble(QStringLiteral("B")), q.asDouble(QStringLiteral("A")),
                  q.asDouble(QStringLiteral("MB")), q.asDouble(QStringLiteral("MA"))}});
        }
        std::sort(satirlar_.begin(), satirlar_.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        birikmis_.resize(satirlar_.size() + 1);
        for (size_t i = 0; i < satirlar_.size(); ++i) {
            birikmis_[i + 1] = birikmis_[i];
            birikmis_[i + 1] += satirlar_[i].second;
        }
    }

    Toplam AltindakilerDahil(const QString& Kod) const {
        const QString c = Kod.trimmed();
        const auto bas =
            std::lower_bound(satirlar_.begin(), satirlar_.end(), c,
                             [](const auto& s, const QString& k) { return s.first < k; });
        auto son = bas;
        while (son != satirlar_.end() && son->first.startsWith(c))
            ++son;
        return birikmis_[son - satirlar_.begin()] - birikmis_[bas - satirlar_.begin()];
    }

private:
    std::vector<std::pair<QString, Toplam>> satirlar_;
    std::vector<Toplam> birikmis_;
};

void bakiyeleriHesapla(MizanSatiri& s) {
    if (s.T.Borc >= s.T.Alacak) {
        s.BorcBakiye = Yuvarla(2, s.T.Borc - s.T.Alacak);
        s.AlacakBakiye = 0;
    } else {
        s.AlacakBakiye = Yuvarla(2, s.T.Alacak - s.T.Borc);
        s.BorcBakiye = 0;
    }
}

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
    q.bind(QStringLiteral("B"), s.T.Borc)
        .bind(QStringLiteral("Al"), s.T.Alacak)
        .bind(QStringLiteral("BB"), s.BorcBakiye)
        .bind(QStringLiteral("AB"), s.AlacakBakiye)
        .bind(QStringLiteral("Bk"), s.BorcBakiye - s.AlacakBakiye)
        .bind(QStringLiteral("MB"), s.T.MikBorc)
        .bind(QStringLiteral("MA"), s.T.MikAlacak)
        .bind(QStringLiteral("MBk"), s.T.MikBorc - s.T.MikAlacak);
}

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
    return QStringLiteral(" FROM Hesplan INNER JOIN Fissat ON Fissat.Hessirano = Hesplan.Sirano "
                          "INNER JOIN Fishead ON Fishead.Sirano = Fissat.Fhsirano WHERE ") +
           muavinKodKosulu(i) +
           (Bas.isValid() ? QStringLiteral(" AND Fissat.Tarih >= :Bas") : QString()) +
           QStringLiteral(" AND Fissat.Tarih <= :Son");
}

} // namespace

QString BaslarDeseni(const QString& Kod) {
    return IcerirDeseni(Kod).mid(1);
}

void MizanHazirla(ormo::db::Connection& c, const MizanFiltresi& f,
                  const std::function<void(int)>& Ilerleme) {
    // The accounts of the filter, in the chosen order (each over its index).
    QStringList kosul;
    QVariantMap degerler;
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
    std::vector<MizanSatiri> satirlar;
    {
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
            if ((f.Bilgi == 0 && n > 3) || (f.Bilgi == 2 && n > 2) ||
                (!f.AnaHesaplar && f.Bilgi != 2 && n < 3))
                continue;
            s.Hesapadi = h.asText(QStringLiteral("Hesapadi"));
            s.Birim = h.asText(QStringLiteral("Birim"));
            s.Ozelkod1 = h.asText(QStringLiteral("Ozelkod1"));
            s.Ozelkod2 = h.asText(QStringLiteral("Ozelkod2"));
            s.Ozelkod3 = h.asText(QStringLiteral("Ozelkod3"));
            satirlar.push_back(std::move(s));
        }
    }
    const KodToplamlari toplamlar(c, f);
    std::vector<const MizanSatiri*> kalan;
    for (size_t i = 0; i < satirlar.size(); ++i) {
        MizanSatiri& s = satirlar[i];
        s.T = toplamlar.AltindakilerDahil(s.Hesapkod);
        bakiyeleriHesapla(s);
        if (Ilerleme && i % 256 == 0)
            Ilerleme(static_cast<int>(i * 100 / satirlar.size()));
        if (!f.HareketGormeyen && s.T.Borc == 0 && s.T.Alacak == 0)
            continue;
        if (!f.BakiyeVermeyen && s.BorcBakiye == 0 && s.AlacakBakiye == 0)
            continue;
        kalan.push_back(&s);
    }
    const QString d = c.work(QStringLiteral("Dmizan"));
    ormo::db::Transaction t(c);
    c.exec(QStringLiteral("DELETE FROM ") + d);
    Query y(c, QStringLiteral("INSERT INTO ") + d +
                   QStringLiteral(" (Hesapsirano, Hesapkod, Hesapadi, Birim, Basek, Ozelkod1, "
                                  "Ozelkod2, Ozelkod3, Ozelkod, Borc, Alacak, BorcBakiye, "
                                  "AlacakBakiye, Bakiye, Bakisaret, Miktarborc, Miktaralacak, "
                                  "Miktarbakiye) VALUES (:H, :K, :A, :Br, '', :O1, :O2, :O3, '', "
                                  ":B, :Al, :BB, :AB, :Bk, '', :MB, :MA, :MBk)"));
    for (const MizanSatiri* s : kalan)
        mizanSatiriYaz(y, *s);
    t.commit();
    if (Ilerleme)
        Ilerleme(100);
}

void MizanYenidenHesapla(ormo::db::Connection& c, const MizanFiltresi& f) {
    const KodToplamlari toplamlar(c, f);
    const QString d = c.work(QStringLiteral("Dmizan"));
    std::vector<std::pair<int, MizanSatiri>> satirlar;
    {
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
    const Satir* ust = nullptr;
    for (const Satir& s : satirlar) {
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

HesapAylikDurum AylikDurumHesapla(ormo::db::Connection& c, int HesapSirano) {
    HesapAylikDurum d;
    d.Sirano = HesapSirano;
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

MuavinToplami MuavinToplamlari(ormo::db::Connection& c, const MuavinIstegi& i) {
    MuavinToplami t;
    if (!i.Bittar.isValid())
        return t;
    Query q(c, QStringLiteral("SELECT COALESCE(SUM(Fissat.Borc), 0) AS B, "
                              "COALESCE(SUM(Fissat.Alacak), 0) AS A") +
                   muavinAraligi(i, i.Bastar));
    muavinBagla(q, i);
    if (i.Bastar.isValid())
        q.bindDate(QStringLiteral("Bas"), i.Bastar);
    q.bindDate(QStringLiteral("Son"), i.Bittar);
    q.open();
    t.Borc = q.asDouble(QStringLiteral("B"));
    t.Alacak = q.asDouble(QStringLiteral("A"));
    return t;
}

MuavinGunleri MuavinGunleriOku(ormo::db::Connection& c, const MuavinIstegi& i) {
    MuavinGunleri g;
    if (!i.Bittar.isValid())
        return g;
    Query q(c, QStringLiteral("SELECT Fissat.Tarih AS Tarih, COUNT(*) AS N") +
                   muavinAraligi(i, i.Bastar) +
                   QStringLiteral(" GROUP BY Fissat.Tarih ORDER BY Fissat.Tarih"));
    muavinBagla(q, i);
    if (i.Bastar.isValid())
        q.bindDate(QStringLiteral("Bas"), i.Bastar);
    q.bindDate(QStringLiteral("Son"), i.Bittar);
    for (q.open(); !q.eof(); q.next())
        g.emplace_back(q.asDate(QStringLiteral("Tarih")), q.asInt(QStringLiteral("N")));
    return g;
}

QDate MuavinParcaSonu(const MuavinGunleri& Gunler, const QDate& Bas, int Satir, const QDate& Son) {
    auto it = Bas.isValid()
                  ? std::lower_bound(Gunler.begin(), Gunler.end(), Bas,
                                     [](const auto& g, const QDate& d) { return g.first < d; })
                  : Gunler.begin();
    int toplam = 0;
    for (; it != Gunler.end(); ++it) {
        toplam += it->second;
        if (toplam >= Satir)
            return it->first;
    }
    return Son;
}

void MuavinAc(Query& q, const MuavinIstegi& i, const QDate& Bas, const QDate& Son) {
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
