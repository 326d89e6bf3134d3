#include "cashbank/raporlar/kasa_hareket_raporu.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

#include <QStringList>
#include <QVariantMap>

namespace {

struct Grup {
    int Siralama;
    const char* Turler; // condition on Kasahar.Tur
    const char* Baglanti;
    const char* Kod;
    const char* Hesapadi;
    const char* Tablo; // the table of the counterparty; without it the group has none
};

// The groups of the report's type order; the one without a table holds every other type.
const Grup kGruplar[] = {
    {3, "Kasahar.Tur NOT IN (1, 2, 3, 4, 5, 6, 12, 20, 21, 35, 36, 88, 89)", "", "", "", ""},
    {2, "Kasahar.Tur IN (1, 2, 12)", "LEFT JOIN Carikart ON Kasahar.Kodno = Carikart.CrSirano",
     "Carikart.Carikod", "Carikart.Unvan", "Carikart"},
    {4, "Kasahar.Tur = 6", "LEFT JOIN Gelirtur ON Kasahar.Kodno = Gelirtur.Sirano",
     "Gelirtur.Gelkod", "Gelirtur.Aciklama", "Gelirtur"},
    {5, "Kasahar.Tur IN (3, 4)", "LEFT JOIN Bankalar ON Kasahar.Kodno = Bankalar.Sirano",
     "Bankalar.Bankakod", "Bankalar.Bankaadi", "Bankalar"},
    {6, "Kasahar.Tur IN (35, 36)", "LEFT JOIN Musteri ON Kasahar.Kodno = Musteri.Sirano",
     "Musteri.Kod", "", "Musteri"},
    {7, "Kasahar.Tur IN (20, 21)", "LEFT JOIN Personel ON Kasahar.Kodno = Personel.PerSirano",
     "Personel.Perkod", "Personel.Perissoy", "Personel"},
    {8, "Kasahar.Tur IN (88, 89)", "LEFT JOIN Kasa Diger ON Kasahar.Digerkasa = Diger.Sirano",
     "Diger.Kasakod", "Diger.Kasaadi", "Kasa"},
    {9, "Kasahar.Tur = 5", "LEFT JOIN Gidertur ON Kasahar.Kodno = Gidertur.Sirano",
     "Gidertur.Gidkod", "Gidertur.Aciklama", "Gidertur"},
};

const QString kSutunlar = QStringLiteral(
    "(Sirano, Kasakod, Kasaadi, Kisaadi, Belgeno, Tarih, Saat, Aciklama, Giren, Cikan, Ozelkod, "
    "Tur, Kod, Hesapadi, Dovsirano, Dovmik, Dovkur, Siralama)");

// An outer join leaves the counterparty empty, not NULL; the work table's widths hold.
QString kirpik(const QString& ifade, int genislik) {
    return QStringLiteral("COALESCE(SUBSTR(%1, 1, %2), '')").arg(ifade).arg(genislik);
}

QStringList kosullar(const KasaharRaporFiltresi& f, QVariantMap& p) {
    QStringList k;
    if (f.Bastar.isValid()) {
        k << QStringLiteral("Kasahar.Tarih >= :Bastar");
        p.insert(QStringLiteral("Bastar"), f.Bastar);
    }
    if (f.Bittar.isValid()) {
        // Up to the end of the last day, whatever time a movement carries.
        k << QStringLiteral("Kasahar.Tarih < :Bitis");
        p.insert(QStringLiteral("Bitis"), f.Bittar.addDays(1));
    }
    if (f.Kasa != 0) {
        k << QStringLiteral("Kasahar.Kasasira = :Kasa");
        p.insert(QStringLiteral("Kasa"), f.Kasa);
    }
    return k;
}

void devirYaz(ormo::db::Connection& c, const QString& hedef, const KasaharRaporFiltresi& f) {
    const QVariantMap kasa{{QStringLiteral("Kasa"), f.Kasa}, {QStringLiteral("Bastar"), f.Bastar}};
    ormo::db::Query q(c, QStringLiteral("SELECT SUM(Giren) AS G, SUM(Cikan) AS C, "
                                        "SUM(CASE WHEN Islem = 1 THEN Dovmik ELSE 0 END) AS D1, "
                                        "SUM(CASE WHEN Islem = 2 THEN Dovmik ELSE 0 END) AS D2 "
                                        "FROM Kasahar WHERE Kasasira = :Kasa AND Tarih < :Bastar"));
    q.bind(QStringLiteral("Kasa"), f.Kasa).bind(QStringLiteral("Bastar"), f.Bastar);
    q.open();
    const double n = q.asDouble(QStringLiteral("G")) - q.asDouble(QStringLiteral("C"));
    const double giren = n >= 0 ? n : 0;
    const double cikan = n >= 0 ? 0 : -n;
    double dovmik = 0, dovkur = 0;
    if (f.Dovizli) {
        dovmik = q.asDouble(QStringLiteral("D1")) - q.asDouble(QStringLiteral("D2"));
        if (dovmik != 0)
            dovkur = (giren != 0 ? giren : cikan) / dovmik;
    }
    q.close();
    if (giren - cikan == 0)
        return;
    ormo::db::Query kart(c,
                         QStringLiteral("SELECT Kasakod, Kasaadi FROM Kasa WHERE Sirano = :Kasa"));
    kart.bind(QStringLiteral("Kasa"), f.Kasa);
    kart.open();
    const QString kod = kart.eof() ? QString() : kart.asText(QStringLiteral("Kasakod"), 20);
    const QString ad = kart.eof() ? QString() : kart.asText(QStringLiteral("Kasaadi"), 50);
    kart.close();
    const QString saat =
        c.scalar(QStringLiteral("SELECT MIN(Saat) FROM Kasahar WHERE Kasasira = :Kasa AND "
                                "Tarih >= :Bastar"),
                 kasa)
            .toString();
    // The key 0 goes in by an update: an engine that numbers its rows itself takes an inserted
    // 0 for "the next number".
    ormo::db::Query ekle(
        c, QStringLiteral("INSERT INTO ") + hedef + u' ' + kSutunlar +
               QStringLiteral(" VALUES (-1, :Kod, :Ad, 'Devir', 'Devir', :Tarih, :Saat, 'Devir', "
                              ":Giren, :Cikan, '', 0, '', '', 0, :Dovmik, :Dovkur, 1)"));
    ekle.bind(QStringLiteral("Kod"), kod)
        .bind(QStringLiteral("Ad"), ad)
        .bind(QStringLiteral("Tarih"), f.Bastar.addDays(-1))
        .bind(QStringLiteral("Saat"), saat.left(5))
        .bind(QStringLiteral("Giren"), giren)
        .bind(QStringLiteral("Cikan"), cikan)
        .bind(QStringLiteral("Dovmik"), dovmik)
        .bind(QStringLiteral("Dovkur"), dovkur);
    ekle.execSql();
    c.exec(QStringLiteral("UPDATE ") + hedef + QStringLiteral(" SET Sirano = 0 WHERE Sirano = -1"));
}

// The statement that writes every group in one pass over the box's range, up to its WHERE: each
// movement takes its group's order, code and name by its type, its counterparty joined only for
// the types that name that table. `dizin`: the index of the movements the order reads them over.
QString hareketYazimi(ormo::db::Connection& c, const QString& hedef, const QString& dizin) {
    QString siralama = QStringLiteral("CASE");
    QString kodlar = QStringLiteral("CASE");
    QString adlar = QStringLiteral("CASE");
    QString baglantilar;
    int digerSira = 0;
    for (const Grup& g : kGruplar) {
        if (!*g.Tablo) {
            digerSira = g.Siralama;
            continue;
        }
        const QString turler = QString::fromLatin1(g.Turler);
        siralama += QStringLiteral(" WHEN %1 THEN %2").arg(turler).arg(g.Siralama);
        if (!c.tableExists(QString::fromLatin1(g.Tablo)))
            continue;
        QString ad = QString::fromLatin1(g.Hesapadi);
        if (g.Siralama == 6)
            ad = c.dialect().concat({QStringLiteral("Musteri.Ad"), QStringLiteral("' '"),
                                     QStringLiteral("Musteri.Soyad")});
        kodlar +=
            QStringLiteral(" WHEN %1 THEN %2").arg(turler, kirpik(QString::fromLatin1(g.Kod), 20));
        if (!ad.isEmpty())
            adlar += QStringLiteral(" WHEN %1 THEN %2").arg(turler, kirpik(ad, 50));
        // The join's own condition carries the types, so a key of another table finds nothing.
        baglantilar += QString::fromLatin1(g.Baglanti)
                           .replace(QStringLiteral(" ON "),
                                    QStringLiteral(" ON ") + turler + QStringLiteral(" AND ")) +
                       u' ';
    }
    siralama += QStringLiteral(" ELSE %1 END").arg(digerSira);
    kodlar += QStringLiteral(" ELSE '' END");
    adlar += QStringLiteral(" ELSE '' END");
    // The other group holds every type the named ones leave out, never a movement without one.
    return QStringLiteral("INSERT INTO ") + hedef + u' ' + kSutunlar +
           QStringLiteral(" SELECT Kasahar.Sirano, Kasahar.Kasakod, ") +
           kirpik(QStringLiteral("Kasa.Kasaadi"), 50) + QStringLiteral(", ") +
           kirpik(QStringLiteral("Kasahtip.Kisaadi"), 10) +
           QStringLiteral(", Kasahar.Belgeno, Kasahar.Tarih, Kasahar.Saat, Kasahar.Aciklama, "
                          "Kasahar.Giren, Kasahar.Cikan, Kasahar.Ozelkod, Kasahar.Tur, ") +
           kodlar + QStringLiteral(", ") + adlar +
           QStringLiteral(", Kasahar.Dovsirano, Kasahar.Dovmik, Kasahar.Dovkur, ") + siralama +
           QStringLiteral(" FROM Kasahar") +
           (dizin.isEmpty() ? QString() : c.dialect().readOverIndex(dizin)) +
           QStringLiteral(" LEFT JOIN Kasa ON Kasahar.Kasasira = Kasa.Sirano LEFT "
                          "JOIN Kasahtip ON Kasahar.Tur = Kasahtip.Kasahtip ") +
           baglantilar + QStringLiteral("WHERE Kasahar.Tur IS NOT NULL");
}

// An order the movements' indexes serve for the filter: its columns, the key last (the work
// table's rows carry the movements' values, so its order is theirs), and the index; no columns
// for an order they do not serve.
struct Siralama {
    QStringList terimler;
    QString dizin;
};

Siralama siralamasi(int Secim, const KasaharRaporFiltresi& f) {
    const bool kasa = f.Kasa != 0;
    switch (Secim) {
    case 1:
        return {{QStringLiteral("Sirano")},
                kasa ? QStringLiteral("Kasahar_KasaAnahtar") : QStringLiteral("Kasahar_Sirano")};
    case 2:
        if (!kasa)
            return {};
        return {{QStringLiteral("Belgeno"), QStringLiteral("Sirano")},
                QStringLiteral("Kasahar_KasaBelge")};
    case 3:
        return {};
    default:
        return {{QStringLiteral("Tarih"), QStringLiteral("Saat"), QStringLiteral("Sirano")},
                kasa ? QStringLiteral("Kasahar_KasaTarih") : QStringLiteral("Kasahar_Tarih")};
    }
}

QString sutun(const QString& tablo, const QString& ad) {
    return tablo.isEmpty() ? ad : tablo + u'.' + ad;
}

struct Aralik {
    QString kosul;
    QVariantMap degerler;
};

// The rows after the values of the order's columns, nearest first: equal on the columns before
// one and after it on that one, NULL ordering first as on both engines; an index of the order
// serves each.
std::vector<Aralik> sonrakiler(const QString& tablo, const QStringList& terimler,
                               const QVariantList& son) {
    std::vector<Aralik> out;
    for (qsizetype n = terimler.size(); n-- > 0;) {
        Aralik a;
        QStringList k;
        for (qsizetype i = 0; i <= n; ++i) {
            const QString s = sutun(tablo, terimler[i]);
            const QString ad = QStringLiteral("Son%1").arg(i);
            if (son[i].isNull()) {
                k << s + (i < n ? QStringLiteral(" IS NULL") : QStringLiteral(" IS NOT NULL"));
                continue;
            }
            k << s + (i < n ? QStringLiteral(" = :") : QStringLiteral(" > :")) + ad;
            a.degerler.insert(ad, son[i]);
        }
        a.kosul = k.join(QStringLiteral(" AND "));
        out.push_back(a);
    }
    return out;
}

} // namespace

void KasaharRaporYazici::basla(ormo::db::Connection& c, const KasaharRaporFiltresi& f, int Secim,
                               int Satir) {
    filtre_ = f;
    const Siralama sira = siralamasi(Secim, f);
    terimler_ = sira.terimler;
    dizin_ = sira.dizin;
    // A movement without a date is out of a range, without a key none.
    ilkBosOlamaz_ = terimler_.value(0) == QStringLiteral("Sirano") ||
                    (terimler_.value(0) == QStringLiteral("Tarih") &&
                     (f.Bastar.isValid() || f.Bittar.isValid()));
    const QString hedef = c.work(QStringLiteral("Kasaharrap"));
    ormo::db::runSave(c, [&] {
        son_.clear();
        ilkSon_.clear();
        bitti_ = false;
        c.exec(QStringLiteral("DELETE FROM ") + hedef);
        // Nothing lies before an open first date.
        if (f.Devir && f.Kasa != 0 && f.Bastar.isValid())
            devirYaz(c, hedef, f);
        yaz(c, terimler_.isEmpty() ? 0 : Satir);
    });
    ilkSon_ = son_;
}

void KasaharRaporYazici::devam(ormo::db::Connection& c, int Satir) {
    if (bitti_)
        return;
    try {
        yaz(c, Satir);
    } catch (...) {
        bitti_ = true;
        throw;
    }
}

int KasaharRaporYazici::yaz(ormo::db::Connection& c, int Satir) {
    const QString hedef = c.work(QStringLiteral("Kasaharrap"));
    QVariantMap p;
    // Written whole, the movements are read as the engine finds best.
    const bool butun = Satir <= 0 && son_.isEmpty();
    const QString yazim = hareketYazimi(c, hedef, butun ? QString() : dizin_) +
                          QStringLiteral(" AND ") +
                          kosullar(filtre_, p).join(QStringLiteral(" AND "));
    if (butun) {
        c.exec(yazim, p);
        bitti_ = true;
        return 0;
    }
    QStringList sira;
    for (const QString& t : terimler_)
        sira << sutun(QStringLiteral("Kasahar"), t);
    const QString sirali = QStringLiteral(" ORDER BY ") + sira.join(QStringLiteral(", "));
    std::vector<Aralik> araliklar;
    if (son_.isEmpty())
        araliklar.push_back({});
    else
        araliklar = sonrakiler(QStringLiteral("Kasahar"), terimler_, son_);
    // Each range in the order, as far as the part reaches.
    int yazilan = 0;
    for (const Aralik& a : araliklar) {
        if (Satir > 0 && yazilan >= Satir)
            break;
        QVariantMap d = p;
        d.insert(a.degerler);
        ormo::db::Query q(
            c, yazim + (a.kosul.isEmpty() ? QString() : QStringLiteral(" AND ") + a.kosul) +
                   sirali +
                   (Satir > 0 ? QStringLiteral(" LIMIT %1").arg(Satir - yazilan) : QString()));
        for (auto v = d.cbegin(); v != d.cend(); ++v)
            q.bind(v.key(), v.value());
        q.execSql();
        yazilan += q.rowsAffected();
    }
    bitti_ = Satir <= 0 || yazilan < Satir;
    if (bitti_)
        return yazilan;
    // The last movement written: the work table's last row in the order, the carry-over (key
    // 0) left out.
    QStringList tersi;
    for (const QString& t : terimler_)
        tersi << t + QStringLiteral(" DESC");
    ormo::db::Query s(c, QStringLiteral("SELECT ") + terimler_.join(QStringLiteral(", ")) +
                             QStringLiteral(" FROM ") + hedef +
                             QStringLiteral(" WHERE Sirano <> 0 ORDER BY ") +
                             tersi.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT 1"));
    s.open();
    son_.clear();
    // Raw values: a date keeps the time a movement carries.
    for (int i = 0; i < terimler_.size(); ++i)
        son_ << s.value(i);
    return yazilan;
}

QString KasaharRaporYazici::ilkParca(QVariantMap& Degerler) const {
    if (bitti_ || ilkSon_.isEmpty())
        return {};
    // Before the first part's last row on a column, equal on those before it; or that row.
    QStringList araliklar, esit;
    for (qsizetype n = 0; n < terimler_.size(); ++n) {
        const QString& t = terimler_[n];
        const QString ad = QStringLiteral("Ilkson%1").arg(n);
        if (ilkSon_[n].isNull()) {
            esit << t + QStringLiteral(" IS NULL");
            continue;
        }
        araliklar << u'(' +
                         (esit + QStringList{u'(' + t + QStringLiteral(" IS NULL OR ") + t +
                                             QStringLiteral(" < :") + ad + u')'})
                             .join(QStringLiteral(" AND ")) +
                         u')';
        esit << t + QStringLiteral(" = :") + ad;
        Degerler.insert(ad, ilkSon_[n]);
    }
    araliklar << u'(' + esit.join(QStringLiteral(" AND ")) + u')';
    // The leading column's bound first, so that an index of the order reads no further: a
    // range, where no row of the report leaves the column empty.
    const QString& t = terimler_[0];
    const QString ilk = ilkSon_[0].isNull() ? QString(t + QStringLiteral(" IS NULL"))
                        : ilkBosOlamaz_     ? QString(t + QStringLiteral(" <= :Ilkson0"))
                                        : QString(u'(' + t + QStringLiteral(" IS NULL OR ") + t +
                                                  QStringLiteral(" <= :Ilkson0)"));
    return ilk + QStringLiteral(" AND (") + araliklar.join(QStringLiteral(" OR ")) + u')';
}

void KasaharRaporHazirla(ormo::db::Connection& c, const KasaharRaporFiltresi& f) {
    KasaharRaporYazici y;
    y.basla(c, f, 0, 0);
}

QString KasaharRaporSiralama(int Secim) {
    switch (Secim) {
    case 1:
        return QStringLiteral("ORDER BY Sirano");
    case 2:
        return QStringLiteral("ORDER BY Belgeno");
    case 3:
        return QStringLiteral("ORDER BY Siralama");
    default:
        return QStringLiteral("ORDER BY Tarih, Saat");
    }
}
