/*
 * Builds a small database for the line tests and gives them short ways to fill and read it. kur
 * has to run first, since the other methods use the connection it opens. Cards go into the company
 * table Stokkart, lines into the work table Dfatsatir, which is addressed through work().
 */
#include "satir_fixture.h"

#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/schema/database_catalogue.h"
#include "stock/belge_satir_tablosu.h"
#include "workdb/work_tables.h"

#include <algorithm>

void SatirTest::kur(const QStringList& SirketTablolari) {
    db_ = std::make_unique<TestDatabase>(GetParam());
    c_ = db_->connect();
    c_->attachWork(db_->workLocation());
    const ormo::db::Schema sirket = SirketVeritabaniSemasi();
    const ormo::db::Schema genel = GenelVeritabaniSemasi();
    // A name is looked up in the company schema first and then in the general one, so a test can
    // list tables of both kinds, such as Stokkart and Kantar.
    for (const QString& t : SirketTablolari) {
        const ormo::db::TableDef* d = sirket.find(t);
        if (!d)
            d = genel.find(t);
        ASSERT_NE(d, nullptr) << t.toStdString();
        ormo::db::createTable(*c_, *d);
    }
    // These two exist after kur whatever the test lists; the check avoids creating one twice when
    // the list names it.
    for (const QString& t : {QStringLiteral("Anahtarsayac"), QStringLiteral("Ayrilannumara")})
        if (!c_->tableExists(t))
            ormo::db::createTable(*c_, *sirket.find(t));
    ormo::db::Schema calisma;
    FaturaCalismaTablolariTanimla(calisma);
    StokCalismaTablolariTanimla(calisma);
    // The delivery-note lines, on the same line component.
    SiparisIrsaliyeCalismaTablolariTanimla(calisma);
    for (const char* t : {"Dfatsatir", "Dfatsatir2", "Drenksatir", "Dirssatir"})
        ormo::db::createTable(*c_, *calisma.find(QString::fromLatin1(t)), true);
}

void SatirTest::kart(int Stsirano, const QString& Stokkod, const ormo::db::RowValues& Diger) {
    ormo::db::RowValues v{{QStringLiteral("Stsirano"), Stsirano},
                          {QStringLiteral("Stokkod"), Stokkod},
                          {QStringLiteral("Stokadi"), QString(Stokkod + QStringLiteral(" adı"))},
                          {QStringLiteral("Barkod"), QString()},
                          {QStringLiteral("Birim"), QStringLiteral("ADET")}};
    // A given column replaces the default of the same name and others are appended, so no column
    // is named twice in the insert. Without a Stokadi of its own, card A100 is called "A100 adı".
    for (const auto& d : Diger) {
        auto it =
            std::find_if(v.begin(), v.end(), [&](const auto& e) { return e.first == d.first; });
        if (it != v.end())
            it->second = d.second;
        else
            v.push_back(d);
    }
    ekle(QStringLiteral("Stokkart"), v);
}

void SatirTest::ekle(const QString& Tablo, const ormo::db::RowValues& Degerler) {
    ormo::db::insertRow(*c_, Tablo, Degerler);
}

int SatirTest::satir(int Dfsatirno, const ormo::db::RowValues& Degerler) {
    // Only writes the values. No column follow-up runs, so derived columns change when the test
    // calls SatirAlanDegisti.
    const int sirano = BosSatirEkle(*c_, Dfsatirno);
    GirisSatiriGuncelle(*c_, sirano, Degerler);
    return sirano;
}

// The column name is joined into the SQL because a parameter can stand only for a value; the key
// is bound.
QVariant SatirTest::sutun(int Sirano, const QString& Sutun) {
    return c_->scalar(QStringLiteral("SELECT ") + Sutun + QStringLiteral(" FROM ") +
                          c_->work(QStringLiteral("Dfatsatir")) +
                          QStringLiteral(" WHERE Sirano = :Sirano"),
                      {{QStringLiteral("Sirano"), Sirano}});
}

int SatirTest::satirSayisi(const QString& CalismaTablosu, const QString& Kosul) {
    return c_
        ->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + c_->work(CalismaTablosu) +
                 QStringLiteral(" WHERE ") + Kosul)
        .toInt();
}

QStringList SatirTest::satirKodlari() {
    ormo::db::Query q(*c_, QStringLiteral("SELECT Dfsatirno, Dfstokkod FROM ") +
                               c_->work(QStringLiteral("Dfatsatir")) +
                               QStringLiteral(" ORDER BY Dfsatirno"));
    QStringList s;
    // An entry reads "1:A100"; a line without a code ends at the colon.
    for (q.open(); !q.eof(); q.next())
        s << QString::number(q.asInt(QStringLiteral("Dfsatirno"))) + u':' +
                 q.asText(QStringLiteral("Dfstokkod"));
    return s;
}
