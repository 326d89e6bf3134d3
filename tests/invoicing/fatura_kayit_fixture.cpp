/*
 * Builds a small company database and drives an invoice through its work tables the way the
 * invoice window does. baslik() empties the work tables and returns a header, satir() adds
 * calculated lines, toplamla() copies the totals into the header, kayit() reads the rows back and
 * kaydet() hands both to the save service, so the calls belong in that order. duzenle() starts the
 * same path from a stored invoice. kartTutarli() and cariTutarli() rebuild balances from the
 * movement tables and compare them with the stored cards.
 */
#include "fatura_kayit_fixture.h"

#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_tipleri.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/belge_satir_hesap.h"
#include "stock/stokkart_record.h"
#include "workdb/work_tables.h"

#include <algorithm>

using ormo::db::Query;

void FaturaTablolariniKur(ormo::db::Connection& c) {
    const ormo::db::Schema sema = SirketVeritabaniSemasi();
    ormo::db::Transaction t(c);
    for (const char* ad :
         {"Stokkart", "Stokhar",  "Carikart",     "Carihar",      "Chartip", "Kasa",
          "Kasahar",  "Duzhar",   "Fatura",       "Fatsatir",     "Fattip",  "Msiranum",
          "Heskapat", "Stokrenk", "Fatirsno",     "Lotkart",      "Siparis", "Sipsatir",
          "Irsaliye", "Irssatir", "Anahtarsayac", "Ayrilannumara"})
        ormo::db::createTable(c, *sema.find(QString::fromLatin1(ad)));
    Query ekle(c, StokkartEkleSql());
    for (int i = 1; i <= 3; ++i) {
        StokKartBilgi k;
        StokkartTemizle(k);
        k.Stsirano = i;
        k.Stokkod = QStringLiteral("S") + QString::number(i);
        k.Stokadi = k.Stokkod;
        k.Birim = QStringLiteral("ADET");
        k.Birim2 = QStringLiteral("KOLİ");
        // One KOLİ holds five ADET: a line of 3 KOLİ has a base quantity of 3 * 5 = 15. satir()
        // repeats this 5 in Dfbir2mik, so the two have to change together.
        k.Birim2kar = 5;
        StokkartYaz(ekle, k, 1);
    }
    for (int i = 1; i <= 2; ++i)
        c.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                              "Dovbakiye) VALUES (:K, :C, :C, 0, 0, 0)"),
               {{QStringLiteral("K"), i},
                {QStringLiteral("C"), QString(QStringLiteral("120.") + QString::number(i))}});
    t.commit();
}

void FaturaKayitTest::SetUp() {
    ORMO_REQUIRE_BACKEND(GetParam());
    db_ = std::make_unique<TestDatabase>(GetParam());
    c_ = db_->connect();
    Kullanici = QStringLiteral("ORMO");
    FaturaTablolariniKur(*c_);
    c_->attachWork(db_->workLocation());
    ormo::db::Schema is;
    FaturaCalismaTablolariTanimla(is);
    StokCalismaTablolariTanimla(is);
    for (const char* ad : {"Dfatsatir", "Drenksatir"})
        ormo::db::createTable(*c_, *is.find(QString::fromLatin1(ad)), true);
}

// Starts a new invoice: besides filling the header it deletes the rows of both work tables, so it
// must run before satir(), or the lines already added are lost.
FaturaBilgi FaturaKayitTest::baslik(int Tur, int Crsirano, int Depo) {
    FaturaBilgi f;
    FaturaTemizle(f);
    Query k(c());
    FaturaTipleriniAc(k);
    // The loop stops on the row of the wanted type or at the end of the query. A missing type is
    // handed to FaturaTipYukle() in that end state, and the expectation on TipKodu is there to
    // report it.
    while (!k.eof() && k.asInt(QStringLiteral("Fattip")) != Tur)
        k.next();
    EXPECT_EQ(FaturaTipYukle(k, f).TipKodu, Tur);
    f.Crsirano = Crsirano;
    f.Fdepo = Depo;
    f.Fbelgeno = QStringLiteral("A") + QString::number(Tur);
    f.Ftarih = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    f.Fvade = QDateTime(QDate(2026, 4, 10), QTime(0, 0));
    f.Faciklama1 = QStringLiteral("Deneme");
    f.Keyvalue = KeyvalueUret();
    f.Acan = Kullanici;
    f.Actarih = QDate(2026, 3, 10);
    f.Okunan.Crsirano = Crsirano;
    f.Okunan.Fdepo = Depo;
    c().exec(QStringLiteral("DELETE FROM ") + c().work(QStringLiteral("Dfatsatir")));
    c().exec(QStringLiteral("DELETE FROM ") + c().work(QStringLiteral("Drenksatir")));
    return f;
}

// Inserts the raw inputs first and lets SatirHesapla() work out the derived columns of the stored
// row. The return value is the work-table key that satirGuncelle() and satirSil() take, which is
// not the line number.
int FaturaKayitTest::satir(int Stsirano, double Miktar, double Fiyat, double Kdv, double Iskonto,
                           const ormo::db::RowValues& Diger) {
    const QString w = c().work(QStringLiteral("Dfatsatir"));
    const int no =
        deger(QStringLiteral("SELECT COALESCE(MAX(Dfsatirno), 0) FROM ") + w).toInt() + 1;
    ormo::db::RowValues v = {{QStringLiteral("Dfsatirno"), no},
                             {QStringLiteral("Dfstsirano"), Stsirano},
                             {QStringLiteral("Dfmiktar"), Miktar},
                             {QStringLiteral("Dffiyat"), Fiyat},
                             {QStringLiteral("Dfkdvoran"), Kdv},
                             {QStringLiteral("Dfiskoran"), Iskonto},
                             {QStringLiteral("Dfiskor1"), Iskonto},
                             {QStringLiteral("Dfbirim"), QStringLiteral("ADET")},
                             {QStringLiteral("Dfbirim2"), QStringLiteral("KOLİ")},
                             {QStringLiteral("Dfbir2mik"), 5},
                             {QStringLiteral("Dfdegismis"), 1}};
    // A column already in the list is replaced in place and a new one is appended. Passing Dfbirim
    // = KOLİ therefore changes the unit instead of naming the column twice in the insert.
    for (const auto& [ad, d] : Diger) {
        auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.first == ad; });
        if (it != v.end())
            it->second = d;
        else
            v.emplace_back(ad, d);
    }
    const int key = ormo::db::insertRow(c(), w, v).toInt();
    EXPECT_TRUE(SatirHesapla(c(), key, QString(), {}));
    return key;
}

// Sirano is the work-table key. The recalculation afterwards keeps the line's derived amounts in
// step with the changed columns; the header totals stay old until toplamla() runs.
void FaturaKayitTest::satirGuncelle(int Sirano, const ormo::db::RowValues& Degerler) {
    ormo::db::updateRows(c(), c().work(QStringLiteral("Dfatsatir")), Degerler,
                         QStringLiteral("Sirano"), Sirano);
    EXPECT_TRUE(SatirHesapla(c(), Sirano, QString(), {}));
}

void FaturaKayitTest::satirSil(int Sirano) {
    ormo::db::deleteRows(c(), c().work(QStringLiteral("Dfatsatir")), QStringLiteral("Sirano"),
                         Sirano);
}

// The rate goes in through Fsoniskor1 and comes back with the other totals, since
// SonIskontoHesapla() reads the lines through the connection and updates t. Run this after the
// last line change, or the header is saved with old totals.
void FaturaKayitTest::toplamla(FaturaBilgi& f, double SonIskonto) {
    FaturaToplamlari t;
    t.Fsoniskor1 = SonIskonto;
    SonIskontoHesapla(c(), t, {});
    f.Faratoplam = t.Faratoplam;
    f.Fsatisktop = t.Fsatisktop;
    f.Fsatiskor = t.Fsatiskor;
    f.Fsoniskor1 = t.Fsoniskor1;
    f.Fsonisktop1 = t.Fsonisktop1;
    f.Fsoniskor = t.Fsoniskor;
    f.Fsonisktop = t.Fsonisktop;
    f.Ffatgisktop = t.Ffatgisktop;
    f.Ffatgiskor = t.Ffatgiskor;
    f.Fkdvtop = t.Fkdvtop;
    f.Fkdvoran = t.Fkdvoran;
    f.Ftutar = t.Ftutar;
    f.FTopMiktar = t.FTopMiktar;
}

FaturaKayit FaturaKayitTest::kayit(int KayitTipi) {
    FaturaKayit k;
    k.KayitTipi = KayitTipi;
    k.Satirlar = DfatsatirSatirlariniOku(c());
    k.RenkBedenler = DrenksatirSatirlariniOku(c());
    return k;
}

// The save writes to f: after a new invoice f.Sirano holds the id it was stored under, which
// callers use to find it again.
void FaturaKayitTest::kaydet(FaturaBilgi& f, const FaturaKayit& k) {
    FaturaKayitServisi(c()).FaturaKaydet(f, k);
}

// Reads the header first because its Ftur picks the type row, then refills both work tables with
// SQL of its own rather than through FaturaSatirlariniYukle(), so a test of saving does not depend
// on that loader.
FaturaBilgi FaturaKayitTest::duzenle(int Sirano) {
    FaturaBilgi f;
    FaturaTemizle(f);
    Query q(c());
    FaturaOku(Sirano, q, f);
    EXPECT_EQ(f.Bulundu, 1);
    Query k(c());
    FaturaTipleriniAc(k);
    while (!k.eof() && k.asInt(QStringLiteral("Fattip")) != f.Ftur)
        k.next();
    FaturaTipYukle(k, f);
    const QString w = c().work(QStringLiteral("Dfatsatir"));
    const QString r = c().work(QStringLiteral("Drenksatir"));
    c().exec(QStringLiteral("DELETE FROM ") + w);
    c().exec(QStringLiteral("DELETE FROM ") + r);
    // The Dfold columns keep the stored state beside the editable one; Dfoldmiktar takes the base
    // quantity, so 3 KOLİ are remembered as 15. Dfdegismis starts at 0 because nothing is changed
    // yet. The left join keeps a line whose card is gone, with null second-unit columns.
    c().exec(QStringLiteral("INSERT INTO ") + w +
                 QStringLiteral(
                     " (Dfsirano, Dfsatirno, Dfsatirtip, Dfstsirano, Dfaciklama, Dfmiktar, "
                     "Dfmiktar2, Dffiyat, Dforgfiyat, Dfgider, Dfbirim, Dfbirim2, Dfbir2mik, "
                     "Dfasilmik, Dfdepo, Dfirsno, Dfirsbelno, Dfirstar, Dfsipno, Dfsipsirano, "
                     "Dfaratutar, Dfkdvoran, Dfkdvtutar, Dfiskoran, Dfisktutar, Dfiskor1, "
                     "Dfiskor2, Dfisktutar1, Dfisktutar2, Dfbrutmiktar, Dffiremiktar, Dflotno, "
                     "Dflottar, Dflotkaynak, Dftutar, Dfstharno, Dfoldsatirno, Dfoldstno, "
                     "Dfoldmiktar, Dfoldfiyat, Dfoldstharno, Dfdegismis, Dfotvvar, Dfotvtut, "
                     "Dfmalfazlasi) SELECT f.FsSirano, f.FsSatirno, 0, f.FsStsirano, "
                     "f.FsSatacik, f.FsMiktar, f.Fsmiktar2, f.FsFiyat, f.FsFiyat, f.Fsgider, "
                     "f.FsBirim, s.Birim2, s.Birim2kar, f.Fsasilmik, f.Fsdepo, f.Fsirsno, "
                     "f.Fsirsbelno, f.Fsirstar, f.Fssipno, f.Fssipsirano, f.FsAratutar, "
                     "f.FsKdvoran, f.FsKdvtutar, f.Fsiskor, f.Fsisktop, f.Fsiskor1, f.Fsiskor2, "
                     "f.Fsisktop1, f.Fsisktop2, f.Brutmiktar, f.Firemiktar, f.Fslotno, "
                     "f.Fslottar, f.Fslotkaynak, f.FsTutar, f.Fsstharno, f.FsSatirno, "
                     "f.FsStsirano, f.Fsasilmik, f.FsFiyat, f.Fsstharno, 0, f.Fsotvvar, "
                     "f.Fsotvtutar, f.Fsmalfazlasi FROM Fatsatir f LEFT JOIN Stokkart s ON "
                     "s.Stsirano = f.FsStsirano WHERE f.Ffatsirano = :S"),
             {{QStringLiteral("S"), Sirano}});
    // A movement with stock on one side has zero on the other, so Giren + Cikan yields its
    // quantity: 0 + 2 gives 2. Fistipi = 1 narrows Fisno to the movements of invoices.
    c().exec(QStringLiteral("INSERT INTO ") + r +
                 QStringLiteral(" (Fatsatirno, Stsirano, Renksirano, Bedensirano, Miktar, "
                                "OldMiktar, Hareketno, Hareketno3, Durum) SELECT Satirno, "
                                "Stsirano, Renkno, Bedenno, Giren + Cikan, Giren + Cikan, "
                                "Sirano, 0, 2 FROM Stokrenk WHERE Fisno = :S AND Fistipi = 1"),
             {{QStringLiteral("S"), Sirano}});
    return f;
}

int FaturaKayitTest::satirKey(int Dfsatirno) {
    return deger(QStringLiteral("SELECT Sirano FROM ") + c().work(QStringLiteral("Dfatsatir")) +
                     QStringLiteral(" WHERE Dfsatirno = :N"),
                 {{QStringLiteral("N"), Dfsatirno}})
        .toInt();
}

QVariant FaturaKayitTest::deger(const QString& sql, const QVariantMap& p) {
    return c().scalar(sql, p);
}

int FaturaKayitTest::satirSayisi(const QString& tablo, const QString& kosul, const QVariantMap& p) {
    return deger(QStringLiteral("SELECT COUNT(*) FROM ") + tablo + QStringLiteral(" WHERE ") +
                     kosul,
                 p)
        .toInt();
}

// Rounds to four decimals like the sums in kartTutarli(), so that accumulated binary fractions do
// not fail an exact EXPECT_EQ. The column name is joined into the text because a bind parameter
// can only carry a value.
double FaturaKayitTest::kart(const QString& sutun, int Stsirano) {
    return Yuvarla(4, sayi(QStringLiteral("SELECT ") + sutun +
                               QStringLiteral(" FROM Stokkart WHERE Stsirano = :K"),
                           {{QStringLiteral("K"), Stsirano}}));
}

double FaturaKayitTest::cari(const QString& sutun, int Crsirano) {
    return Yuvarla(2, sayi(QStringLiteral("SELECT ") + sutun +
                               QStringLiteral(" FROM Carikart WHERE Crsirano = :K"),
                           {{QStringLiteral("K"), Crsirano}}));
}

// Rebuilds the card's figures from Stokhar. Stislem 1 counts as stock in and any other non-null
// value as stock out, so the two conditions split the movements without overlap.
void FaturaKayitTest::kartTutarli(int Stsirano) {
    const auto toplam = [&](const QString& ifade, const QString& kosul) {
        return Yuvarla(4, sayi(QStringLiteral("SELECT COALESCE(SUM(") + ifade +
                                   QStringLiteral("), 0) FROM Stokhar WHERE Stsirano = :K AND ") +
                                   kosul,
                               {{QStringLiteral("K"), Stsirano}}));
    };
    const QString giris = QStringLiteral("Stislem = 1");
    const QString cikis = QStringLiteral("Stislem <> 1");
    EXPECT_EQ(kart(QStringLiteral("Alinan"), Stsirano), toplam(QStringLiteral("Stasilmik"), giris))
        << "Alinan of " << Stsirano;
    EXPECT_EQ(kart(QStringLiteral("Satilan"), Stsirano), toplam(QStringLiteral("Stasilmik"), cikis))
        << "Satilan of " << Stsirano;
    EXPECT_EQ(kart(QStringLiteral("Topaltut"), Stsirano),
              toplam(QStringLiteral("Stasilmik * Stfiyat"), giris))
        << "Topaltut of " << Stsirano;
    EXPECT_EQ(kart(QStringLiteral("Topsattut"), Stsirano),
              toplam(QStringLiteral("Stasilmik * Stfiyat"), cikis))
        << "Topsattut of " << Stsirano;
    // Warehouse stock is in minus out: 10 in and 4 out must leave 6 in the column. The difference
    // is rounded again since subtracting two rounded doubles can leave a residue, as 0.3 - 0.1
    // does.
    for (int n = 1; n <= 3; ++n) {
        const QString d = QStringLiteral("Stdepono = ") + QString::number(n);
        EXPECT_EQ(
            kart(QStringLiteral("Depo") + QString::number(n), Stsirano),
            Yuvarla(4,
                    toplam(QStringLiteral("Stasilmik"), d + QStringLiteral(" AND ") + giris) -
                        toplam(QStringLiteral("Stasilmik"), d + QStringLiteral(" AND ") + cikis)))
            << "Depo" << n << " of " << Stsirano;
    }
}

// Islem 1 is summed against Alacak and Islem 2 against Borc; movements with another Islem are in
// neither sum.
void FaturaKayitTest::cariTutarli(int Crsirano) {
    const auto toplam = [&](int islem) {
        return Yuvarla(2, sayi(QStringLiteral("SELECT COALESCE(SUM(Miktar), 0) FROM Carihar "
                                              "WHERE Crsirano = :K AND Islem = :I"),
                               {{QStringLiteral("K"), Crsirano}, {QStringLiteral("I"), islem}}));
    };
    EXPECT_EQ(cari(QStringLiteral("Alacak"), Crsirano), toplam(1)) << "Alacak of " << Crsirano;
    EXPECT_EQ(cari(QStringLiteral("Borc"), Crsirano), toplam(2)) << "Borc of " << Crsirano;
}
