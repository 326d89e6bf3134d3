/*
 * Builds the small company that the production tests share and gives them short ways to store
 * movements and recipes and to read recipes back. SetUp creates the tables and seeds cards and
 * expense types under fixed keys, which the tests then use as plain numbers. Lines made by satir
 * pass through recete into ReceteServisi, so recipes are stored by the real save. goruntu and
 * satirlar turn stored rows into text that can be compared directly. Everything runs on the one
 * connection behind c().
 */
#include "production_fixture.h"

#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/table_rows.h"
#include "warehouse/recete_servisi.h"
#include "workdb/work_tables.h"

ReceteCalismaSatiri satir(int Satirno, int Tur, int Stsirano, double Miktar, int Durum,
                          int Sirano) {
    // The values follow the member order of the record. The seventh is derived from Tur: 1 gives
    // 0, 2 gives 1 and 3 stays 3. For Tur 3 the Stsirano argument is the key of an expense type,
    // as in set01, where 1 is İşçilik.
    return {Sirano, Satirno, Stsirano, {}, Miktar, Tur, Tur == 3 ? 3 : Tur - 1, Durum};
}

void ProductionTest::SetUp() {
    CompanyTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(), {"Uretbas", "Uretsat", "Receteresim", "Urfbas", "Urfsat",
                                            "Stokkart", "Stokhar", "Gidertur", "Params"});
    // The work database is attached before its tables are created in it.
    db().attachWork(company_->workLocation());
    createTables(GeciciVeritabaniSemasi(QString()),
                 {"DsUretRecete", "OpenRecMaliyetTmp", "OpenRecMalGider"}, true);
    Kullanici = QStringLiteral("ALI");
    for (const char* sql :
         {"INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Birim, Fiyat1, Fiyat4) VALUES (1, "
          "'BRT', 'Baret', 'ADET', 180, 260), (2, 'YLK', 'Reflektörlü Yelek', 'ADET', 75, 120), "
          "(3, 'SET', 'Saha Ekipman Seti', 'ADET', 0, 650)",
          "INSERT INTO Gidertur (Sirano, Gidkod, Aciklama) VALUES (1, 'ISC', 'İşçilik'), (2, "
          "'NAK', 'Nakliye')"})
        c().exec(QString::fromUtf8(sql));
}

// Writes the movement row alone and leaves the card's own columns as they are. The caller picks
// Stharkod, which must not repeat.
void ProductionTest::hareket(int Stharkod, int Stsirano, int Stislem, double Stnetfiy) {
    c().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Stnetfiy) VALUES "
                            "(:K, :S, :I, :F)"),
             {{QStringLiteral("K"), Stharkod},
              {QStringLiteral("S"), Stsirano},
              {QStringLiteral("I"), Stislem},
              {QStringLiteral("F"), Stnetfiy}});
}

int ProductionTest::recete(const QString& Kod, const std::vector<ReceteCalismaSatiri>& Satirlar,
                           const QStringList& Resimler) {
    UretbasKaydi k;
    UretbasTemizle(k);
    k.Kod = Kod;
    k.Aciklama = Kod + QStringLiteral(" reçetesi");
    k.Tarih = QDate(2026, 3, 2);
    k.Kayitmodu = 1;
    // The save puts the new key into k, which is why it is read afterwards.
    ReceteServisi(c()).ReceteKaydet(k, Satirlar, Resimler);
    return k.Sirano;
}

int ProductionTest::set01(const QStringList& Resimler) {
    return recete(QStringLiteral("SET-01"),
                  {satir(1, 1, 1, 1), satir(2, 1, 2, 2), satir(3, 2, 3, 1), satir(4, 3, 1, 25)},
                  Resimler);
}

std::string ProductionTest::goruntu() {
    return tableRowsText(c(), {QStringLiteral("Uretbas"), QStringLiteral("Uretsat"),
                               QStringLiteral("Receteresim"), QStringLiteral("Ayrilannumara")});
}

QStringList ProductionTest::satirlar(int USirano) {
    // Sorted by line number, so the list can be compared as a whole.
    ormo::db::Query q(c(), QStringLiteral("SELECT Satirno, Tur, Stsirano, Gidersira, Miktar FROM "
                                          "Uretsat WHERE USirano = :U ORDER BY Satirno"));
    q.bind(QStringLiteral("U"), USirano);
    QStringList v;
    for (q.open(); !q.eof(); q.next())
        v << QStringLiteral("%1:%2:%3:%4:%5")
                 .arg(q.asInt(QStringLiteral("Satirno")))
                 .arg(q.asInt(QStringLiteral("Tur")))
                 .arg(q.asInt(QStringLiteral("Stsirano")))
                 .arg(q.asInt(QStringLiteral("Gidersira")))
                 .arg(q.asDouble(QStringLiteral("Miktar")));
    return v;
}
