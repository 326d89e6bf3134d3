#include "warehouse/karlilik.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

namespace {

// The movement types of a purchase (entries) or a sale (exits), with the counts and returns
// when they are in.
QString turler(const KarlilikSuzgeci& f, bool alis) {
    QString t = alis ? QStringLiteral("13") : QStringLiteral("14, 40, 3");
    if (f.SayimDahil == 0)
        t += alis ? QStringLiteral(", 18") : QStringLiteral(", 17");
    if (f.IadeDahil == 0)
        t += alis ? QStringLiteral(", 15, 4") : QStringLiteral(", 16, 5");
    return QStringLiteral("h.Sttur IN (") + t + u')';
}

QString fiyat(const KarlilikSuzgeci& f, const QString& tablo) {
    return tablo + (f.KdvDurumu == 1 ? QStringLiteral(".Stnetfiy") : QStringLiteral(".Stfiyat"));
}

class Hesap {
public:
    Hesap(ormo::db::Connection& c, const KarlilikSuzgeci& f)
        : c_(c), f_(f), rap_(c.work(QStringLiteral("Dstokrap"))) {}

    void run() {
        c_.exec(QStringLiteral("DELETE FROM ") + rap_);
        kartlar();
        hareketler();
        duz("Ortdonalfiy = Sonalfiy WHERE Ortdonalfiy = 0");
        c_.exec(QStringLiteral("DELETE FROM ") + rap_ +
                QStringLiteral(" WHERE Alinan = 0 AND Satilan = 0"));
        sonGirisFiyati();
        duz("Sonalfiy = Ortdonalfiy WHERE Sonalfiy = 0");
        duz("Ortalisfiy = Ortdonalfiy WHERE Ortalisfiy = 0");
        durum();
        oranlar();
    }

private:
    void duz(const char* set) {
        c_.exec(QStringLiteral("UPDATE ") + rap_ + QStringLiteral(" SET ") + QLatin1String(set));
    }
    // An update of the rows from a grouped select s of Stsirano and the named columns.
    void guncelle(const QString& kaynak, const QStringList& atamalar, const QVariantMap& d,
                  const QString& ek = {}) {
        c_.exec(c_.dialect().withRoomToSort(c_.dialect().joinedUpdate(
                    rap_, u'(' + kaynak + u')', QStringLiteral("s.Stsirano = t.Stsirano") + ek,
                    atamalar)),
                d);
    }

    void kartlar() {
        QString sql =
            QStringLiteral("INSERT INTO ") + rap_ +
            QStringLiteral(" (Stsirano, Stokkod, Stokadi, Fiyat1, Fiyat2, Fiyat3, Fiyat4, Fiyat5, "
                           "Fiyat6, Devir, Alinan, Alinantut, Satilan, Satilantut, Sonmiktar, "
                           "Ortalisfiy, Ortsatfiy, Sonalfiy, Sonsatfiy, Ortdonalfiy, "
                           "Ortdonsatfiy, Donalmik, Donsatmik, Donkarlilik, Ortkarlilik, Donaltut, "
                           "Donsattut) SELECT Stokkart.Stsirano, Stokkart.Stokkod, "
                           "SUBSTR(Stokkart.Stokadi, 1, 40), Stokkart.Fiyat1, Stokkart.Fiyat2, "
                           "Stokkart.Fiyat3, Stokkart.Fiyat4, Stokkart.Fiyat5, Stokkart.Fiyat6, 0, "
                           "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM Stokkart");
        if (!f_.KartKosullari.isEmpty())
            sql += QStringLiteral(" WHERE (") + f_.KartKosullari.join(QStringLiteral(") AND (")) +
                   u')';
        c_.exec(sql, f_.KartParametreleri);
    }

    // One grouped pass over the movements for every sum of a card: before the start (entries
    // less exits of every type, the last entry), the purchases and sales up to the end date
    // (quantity, amount, the last one) and within the period; then the last movements' prices.
    void hareketler() {
        QVariantMap d;
        const QString yok = QStringLiteral("1 = 0");
        QString bitis = yok, donem = QStringLiteral("1 = 1");
        if (f_.Tarbit.isValid()) {
            bitis = QStringLiteral("h.Sttarih <= :Bit");
            donem = bitis;
            d.insert(QStringLiteral("Bit"), f_.Tarbit);
        }
        QString devir = yok;
        if (f_.Tarbas.isValid()) {
            devir = QStringLiteral("h.Sttarih < :Bas");
            donem += QStringLiteral(" AND h.Sttarih >= :Bas");
            d.insert(QStringLiteral("Bas"), f_.Tarbas);
        }
        QString satis = QStringLiteral("h.Stislem = 2 AND ") + turler(f_, false);
        if (f_.Crsirano > 0) {
            satis += QStringLiteral(" AND h.Crsirano = :Cari");
            d.insert(QStringLiteral("Cari"), f_.Crsirano);
        }
        if (f_.Persirano > 0) {
            satis += QStringLiteral(" AND h.Stsatici = :Personel");
            d.insert(QStringLiteral("Personel"), f_.Persirano);
        }
        const QString alis = QStringLiteral("h.Stislem = 1 AND ") + turler(f_, true);
        const QString p = fiyat(f_, QStringLiteral("h"));
        QStringList toplamlar{
            QStringLiteral("SUM(CASE WHEN ") + devir +
                QStringLiteral(" THEN CASE WHEN h.Stislem = 1 THEN h.Stadet ELSE 0 - h.Stadet END "
                               "ELSE 0 END) AS Devir"),
            QStringLiteral("MAX(CASE WHEN h.Stislem = 1 AND ") + devir +
                QStringLiteral(" THEN h.Stharkod END) AS DevSon")};
        const struct {
            const char* ad;
            QString kosul;
        } kumeler[] = {{"Al", alis + QStringLiteral(" AND ") + bitis},
                       {"Sat", satis + QStringLiteral(" AND ") + bitis},
                       {"Dsat", satis + QStringLiteral(" AND ") + donem},
                       {"Dal", alis + QStringLiteral(" AND ") + donem}};
        for (const auto& k : kumeler) {
            const QString ad = QLatin1String(k.ad);
            toplamlar << QStringLiteral("SUM(CASE WHEN ") + k.kosul +
                             QStringLiteral(" THEN h.Stadet ELSE 0 END) AS ") + ad +
                             QStringLiteral("Mik")
                      << QStringLiteral("SUM(CASE WHEN ") + k.kosul + QStringLiteral(" THEN ") + p +
                             QStringLiteral(" * h.Stadet ELSE 0 END) AS ") + ad +
                             QStringLiteral("Tut");
        }
        toplamlar << QStringLiteral("MAX(CASE WHEN ") + kumeler[0].kosul +
                         QStringLiteral(" THEN h.Stharkod END) AS AlSon")
                  << QStringLiteral("MAX(CASE WHEN ") + kumeler[1].kosul +
                         QStringLiteral(" THEN h.Stharkod END) AS SatSon");
        const QString lp = fiyat(f_, QStringLiteral("la")), sp = fiyat(f_, QStringLiteral("ls"));
        const QString grup = c_.dialect().onePassGroupKey(QStringLiteral("h.Stsirano"));
        const QString kaynak =
            QStringLiteral("SELECT g.*, ") + fiyat(f_, QStringLiteral("ld")) +
            QStringLiteral(" AS Devirfiyat, COALESCE(") + lp +
            QStringLiteral(", 0) AS Sonalfiy, la.Sttarih AS Sonaltar, COALESCE(") + sp +
            QStringLiteral(", 0) AS Sonsatfiy, ls.Sttarih AS Sonsattar FROM (SELECT ") + grup +
            QStringLiteral(" AS Stsirano, ") + toplamlar.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM Stokhar h WHERE h.Stislem IN (1, 2) GROUP BY ") + grup +
            QStringLiteral(
                ") g LEFT JOIN Stokhar ld ON ld.Stharkod = g.DevSon LEFT JOIN Stokhar la "
                "ON la.Stharkod = g.AlSon LEFT JOIN Stokhar ls ON ls.Stharkod = "
                "g.SatSon");
        const auto ortalama = [](const char* ad) -> QString {
            const QString a = QLatin1String(ad);
            return QStringLiteral("CASE WHEN s.") + a + QStringLiteral("Mik <> 0 THEN s.") + a +
                   QStringLiteral("Tut / s.") + a + QStringLiteral("Mik ELSE 0 END");
        };
        guncelle(kaynak,
                 {QStringLiteral("Devir = s.Devir"), QStringLiteral("Devirfiyat = s.Devirfiyat"),
                  QStringLiteral("Alinan = s.AlMik"), QStringLiteral("Alinantut = s.AlTut"),
                  QStringLiteral("Ortalisfiy = ") + ortalama("Al"),
                  QStringLiteral("Sonalfiy = s.Sonalfiy"), QStringLiteral("Sonaltar = s.Sonaltar"),
                  QStringLiteral("Satilan = s.SatMik"), QStringLiteral("Satilantut = s.SatTut"),
                  QStringLiteral("Ortsatfiy = ") + ortalama("Sat"),
                  QStringLiteral("Sonsatfiy = s.Sonsatfiy"),
                  QStringLiteral("Sonsattar = s.Sonsattar"),
                  QStringLiteral("Donsatmik = s.DsatMik"), QStringLiteral("Donsattut = s.DsatTut"),
                  QStringLiteral("Ortdonsatfiy = ") + ortalama("Dsat"),
                  QStringLiteral("Donalmik = s.DalMik"), QStringLiteral("Donaltut = s.DalTut"),
                  QStringLiteral("Ortdonalfiy = ") + ortalama("Dal")},
                 d);
        duz("Devirtutar = Devir * Devirfiyat");
    }

    // Cards without a purchase price in the period: the last entry of any type with a price.
    void sonGirisFiyati() {
        QVariantMap d;
        QString kosul = QStringLiteral("h.Stislem = 1 AND h.Stfiyat <> 0 AND h.Stsirano IN "
                                       "(SELECT Stsirano FROM ") +
                        rap_ + QStringLiteral(" WHERE Ortdonalfiy = 0)");
        if (f_.Tarbit.isValid()) {
            kosul += QStringLiteral(" AND h.Sttarih <= :Bit");
            d.insert(QStringLiteral("Bit"), f_.Tarbit);
        }
        guncelle(QStringLiteral("SELECT g.Stsirano, ") + fiyat(f_, QStringLiteral("l")) +
                     QStringLiteral(" AS Fiyat FROM (SELECT h.Stsirano, MAX(h.Stharkod) AS Son "
                                    "FROM Stokhar h WHERE ") +
                     kosul +
                     QStringLiteral(" GROUP BY h.Stsirano) g INNER JOIN Stokhar l ON l.Stharkod "
                                    "= g.Son"),
                 {QStringLiteral("Ortdonalfiy = s.Fiyat")}, d,
                 QStringLiteral(" AND t.Ortdonalfiy = 0 AND s.Fiyat IS NOT NULL"));
    }

    void durum() {
        static const char* const silinen[] = {
            nullptr,
            "(Ortsatfiy >= Ortalisfiy) OR (Satilan = 0)",
            "(Ortdonsatfiy >= Ortdonalfiy) OR (Ortdonsatfiy = 0)",
            "(Ortdonsatfiy >= Ortalisfiy) OR (Ortdonsatfiy = 0)",
            "Donalmik = 0",
            "Donsatmik = 0",
            "Alinan = 0",
            "Satilan = 0",
        };
        if (f_.Durum > 0 && f_.Durum < 8)
            c_.exec(QStringLiteral("DELETE FROM ") + rap_ + QStringLiteral(" WHERE ") +
                    QLatin1String(silinen[f_.Durum]));
    }

    void oranlar() {
        const bool alisa = f_.Karlilik == 0;
        for (const auto& [oran, satis, alis] :
             {std::tuple{"Donkarlilik", "Ortdonsatfiy", "Ortdonalfiy"},
              std::tuple{"Ortkarlilik", "Ortsatfiy", "Ortalisfiy"}}) {
            const QString s = QLatin1String(satis), a = QLatin1String(alis);
            const QString bolen = alisa ? a : s;
            c_.exec(QStringLiteral("UPDATE ") + rap_ + QStringLiteral(" SET ") +
                    QLatin1String(oran) + QStringLiteral(" = ((") + s + QStringLiteral(" - ") + a +
                    QStringLiteral(") / ") + bolen + QStringLiteral(") * 100 WHERE ") + bolen +
                    QStringLiteral(" <> 0"));
        }
        c_.exec(QStringLiteral("DELETE FROM ") + rap_ +
                    QStringLiteral(" WHERE Ortkarlilik < :Ortmin OR Ortkarlilik > :Ortmax OR "
                                   "Donkarlilik < :Donmin OR Donkarlilik > :Donmax"),
                {{QStringLiteral("Ortmin"), f_.Ortmin},
                 {QStringLiteral("Ortmax"), f_.Ortmax},
                 {QStringLiteral("Donmin"), f_.Donmin},
                 {QStringLiteral("Donmax"), f_.Donmax}});
        // Sold at 0: shown as 0, once the range has been applied.
        duz("Donkarlilik = 0 WHERE Donkarlilik = -100");
        duz("Ortkarlilik = 0 WHERE Ortkarlilik = -100");
    }

    ormo::db::Connection& c_;
    const KarlilikSuzgeci& f_;
    const QString rap_;
};

double oran(double pay, double bolen) {
    return bolen != 0 ? pay * 100 / bolen : 0;
}

} // namespace

void KarlilikHesapla(ormo::db::Connection& Baglanti, const KarlilikSuzgeci& Suzgec) {
    // The last run's rows dropped at once before the company is read.
    Baglanti.exec(Baglanti.dialect().emptyTable(Baglanti.work(QStringLiteral("Dstokrap")),
                                                Baglanti.transactionDepth() > 0));
    ormo::db::inSave(Baglanti, [&] { Hesap(Baglanti, Suzgec).run(); });
}

KarlilikToplamlari KarlilikToplamlariniOku(ormo::db::Connection& Baglanti, int Karlilik) {
    ormo::db::Query q(Baglanti,
                      QStringLiteral("SELECT SUM(Satilantut) AS TopSat, SUM(Ortalisfiy * Satilan) "
                                     "AS Satmaliyet, SUM(Devirtutar) AS DevtutTop, SUM(Donsattut) "
                                     "AS TopDonSat, SUM(Ortdonalfiy * Donsatmik) AS TopDonMaliyet "
                                     "FROM ") +
                          Baglanti.work(QStringLiteral("Dstokrap")));
    q.open();
    KarlilikToplamlari t;
    t.TopSatilan = q.asDouble(QStringLiteral("TopSat"));
    t.TopSatMaliyet = q.asDouble(QStringLiteral("Satmaliyet"));
    t.TopDevir = q.asDouble(QStringLiteral("DevtutTop"));
    t.TopDonSat = q.asDouble(QStringLiteral("TopDonSat"));
    t.TopDonMal = q.asDouble(QStringLiteral("TopDonMaliyet"));
    const bool alisa = Karlilik == 0;
    t.DonemKarlilik = oran(t.TopDonSat - t.TopDonMal, alisa ? t.TopDonMal : t.TopDonSat);
    t.ToplamKarlilik = oran(t.TopSatilan - t.TopSatMaliyet, alisa ? t.TopSatMaliyet : t.TopSatilan);
    return t;
}

ormo::report::DataSet KarlilikEkVerisi(ormo::db::Connection& Baglanti, KarlilikEki Ek,
                                       const KarlilikSuzgeci& Suzgec) {
    QVariantMap d{{QStringLiteral("Bas"), Suzgec.Tarbas}, {QStringLiteral("Bit"), Suzgec.Tarbit}};
    const auto cari = [&](const char* sutun) -> QString {
        if (Suzgec.Crsirano <= 0)
            return QString();
        d.insert(QStringLiteral("Cari"), Suzgec.Crsirano);
        return QStringLiteral(" AND ") + QLatin1String(sutun) + QStringLiteral(" = :Cari");
    };
    const QString hesap = QStringLiteral(
        "SELECT Carihar.Crsirano, MIN(Carikart.Carikod) AS Carikod, MIN(Carikart.Unvan) AS "
        "CariUnvan, SUM(Carihar.Miktar) AS Toptahsilat FROM Carihar INNER JOIN Carikart ON "
        "Carihar.Crsirano = Carikart.Crsirano WHERE Carihar.Tarih >= :Bas AND Carihar.Tarih <= "
        ":Bit AND ");
    const QString cek = QStringLiteral(
        "SELECT Carikart.Crsirano, MIN(Carikart.Carikod) AS Carikod, MIN(Carikart.Unvan) AS "
        "CariUnvan, SUM(Cek.Ctutar) AS TopTutar FROM Cek INNER JOIN Carikart ON Cek.Ccrsirano = "
        "Carikart.Crsirano WHERE Cek.Calvertar >= :Bas AND Cek.Calvertar <= :Bit AND ");
    QString sql;
    switch (Ek) {
    case KarlilikEki::Gider:
        sql = QStringLiteral(
            "SELECT Gidertur.Gidkod, MIN(Gidertur.Aciklama) AS GiderAciklama, SUM(Genelgid.Miktar) "
            "AS ToplamTutar FROM Genelgid LEFT JOIN Gidertur ON Genelgid.Gidsirano = "
            "Gidertur.Sirano WHERE Genelgid.Tarih >= :Bas AND Genelgid.Tarih <= :Bit GROUP BY "
            "Gidertur.Gidkod ORDER BY MIN(Gidertur.Aciklama)");
        break;
    case KarlilikEki::Personel:
        sql = QStringLiteral(
            "SELECT Perhar.Persirano, MIN(Personel.Perkod) AS PersonelKod, MIN(Personel.Perissoy) "
            "AS PersonelAdi, SUM(Perhar.Phmiktar) AS ToplamMiktar FROM Perhar INNER JOIN Personel "
            "ON Perhar.Persirano = Personel.Persirano WHERE Perhar.Phtur = 2 AND Perhar.Phtarih "
            ">= :Bas AND Perhar.Phtarih <= :Bit GROUP BY Perhar.Persirano");
        break;
    case KarlilikEki::Tahsilat:
    case KarlilikEki::Odeme: {
        const bool tahsilat = Ek == KarlilikEki::Tahsilat;
        sql = hesap +
              (tahsilat ? QStringLiteral("Carihar.Islem = 1 AND Carihar.Tur = 1")
                        : QStringLiteral("Carihar.Islem = 2 AND Carihar.Tur = 2")) +
              cari("Carihar.Crsirano") + QStringLiteral(" GROUP BY Carihar.Crsirano");
        break;
    }
    case KarlilikEki::AlinanCek:
    case KarlilikEki::VerilenCek:
        sql = cek +
              (Ek == KarlilikEki::AlinanCek ? QStringLiteral("Cek.Ctur IN (2, 4)")
                                            : QStringLiteral("Cek.Ctur IN (1, 3)")) +
              cari("Cek.Ccrsirano") + QStringLiteral(" GROUP BY Carikart.Crsirano");
        break;
    }
    ormo::db::Query q(Baglanti, sql);
    for (auto i = d.cbegin(); i != d.cend(); ++i)
        q.bind(i.key(), i.value());
    q.open();
    return ormo::report::DataSet::fromQuery(q);
}
