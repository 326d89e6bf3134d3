// The agenda's records on both engines: an appointment and its link written and moved together,
// a period loading what overlaps it for one person or all, appointments named by their card,
// people of one name kept apart, the list page's orders, a delete taking the appointment
// with its last link, and two users deleting and changing the same appointments at once.

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/schema/database_catalogue.h"
#include "staff/ajanda_servisi.h"
#include "staff_fixture.h"
#include "support/db/kayit_isci_ortami.h"
#include "support/db/query_plan.h"

namespace {

// Writes appointments to Planapp and their person links to Planlink, then compares what the
// agenda's own readers return with direct counts on the two tables. SetUp leaves two planned
// staff, A and B, and gives an account card and a patient card the same number 5. The tests build
// records with randevu, or build and write them with ekle, and recognise them afterwards by Appid.
// Person 0 means everybody in the period and list reads, so A and B must hold real keys before a
// test body runs. The last test hands the same company database to two workers and counts the
// lines they report.
class AjandaServisi : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Planapp", "Planlink", "Hastalar"});
        // A is made before B, and the worker test relies on this order: it asserts that their keys
        // are 1 and 2.
        A = planlanan(QStringLiteral("P1"), QStringLiteral("Ayşe Kara"));
        B = planlanan(QStringLiteral("P2"), QStringLiteral("Burak Ak"));
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan) VALUES (5, "
                                 "'120.5', 'Deniz Ltd.')"));
        // The patient has the same number, 5, as the account above, so only Karttip tells which
        // card an appointment means: 0 is the account, 1 the patient.
        db().exec(QStringLiteral("INSERT INTO Hastalar (Sirano, Ad, Protokolno, Tel1, Sehir) "
                                 "VALUES (5, 'Hasta Veli', 'P-9', '555', 'İzmir')"));
    }
    // Makes a staff card and marks it with Planlama = 1; without the mark PlanlamaPersonelleri
    // would not list it. Perissoy is given by the caller so that two cards can share a name.
    // Returns the key of the card.
    int planlanan(const QString& Perkod, const QString& Perissoy) {
        const int k = kart(Perkod);
        db().exec(QStringLiteral("UPDATE Personel SET Planlama = 1, Perissoy = :Ad WHERE "
                                 "Persirano = :K"),
                  {{QStringLiteral("Ad"), Perissoy}, {QStringLiteral("K"), k}});
        return k;
    }
    // Builds the record in memory under a fresh Appid and writes nothing. The end time stays
    // 11:29:59 whatever Saat is given.
    AjandaKaydi randevu(const QDate& Bas, const QDate& Bit,
                        const QString& Saat = QStringLiteral("10:00:00")) {
        AjandaKaydi k;
        k.Appid = YeniAjandaKimligi();
        k.Bastar = Bas;
        k.Bittar = Bit;
        k.Bassaat = Saat;
        k.Bitsaat = QStringLiteral("11:29:59");
        k.Aciklama = QStringLiteral("Görüşme");
        return k;
    }
    // Writes a new appointment (mode 1) under the person and returns its Appid. Without a valid
    // Bit the appointment ends on the day it starts.
    QString ekle(int Persirano, const QDate& Bas, const QDate& Bit = {},
                 const QString& Saat = QStringLiteral("10:00:00")) {
        const AjandaKaydi k = randevu(Bas, Bit.isValid() ? Bit : Bas, Saat);
        AjandaKaydiYaz(db(), k, 1, Persirano);
        return k.Appid;
    }
    int sayi(const QString& sql) { return scalar(sql).toInt(); }
    int baglar(int Persirano) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM Planlink WHERE Persirano = ") +
                      QString::number(Persirano))
            .toInt();
    }
    // Keeps the order in which the rows were loaded; a caller that only cares which appointments
    // came must sort the result.
    QStringList kimlikler(const QList<AjandaRandevusu>& l) {
        QStringList s;
        for (const AjandaRandevusu& r : l)
            s << r.Kayit.Appid;
        return s;
    }

    int A = 0;
    int B = 0;
    // A fixed day keeps the results independent of the date on which the tests run.
    const QDate Gun{2026, 3, 10};
};
ORMO_COMPANY_BACKENDS(AjandaServisi);

// Follows one appointment through its life: written under A, moved to B, deleted with its only
// link, then refused when changed again. Each stage starts from the rows the stage before it left.
TEST_P(AjandaServisi, AnAppointmentAndItsLinkAreWrittenMovedAndDeletedTogether) {
    AjandaKaydi k = randevu(Gun, Gun);
    k.Alarmvar = 2;
    k.Alarmonce = 45;
    k.Karttip = 0;
    k.Kartsirano = 5;
    AjandaKaydiYaz(db(), k, 1, A);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp")), 1);
    EXPECT_EQ(baglar(A), 1);
    AjandaKaydi okunan;
    // Stops the test when nothing is read, since the comparisons below would then look at an empty
    // record.
    ASSERT_TRUE(AjandaKaydiOku(db(), k.Appid, okunan));
    EXPECT_EQ(okunan.Bastar, Gun);
    EXPECT_EQ(okunan.Bassaat, QStringLiteral("10:00:00"));
    EXPECT_EQ(okunan.Bitsaat, QStringLiteral("11:29:59"));
    EXPECT_EQ(okunan.Alarmvar, 2) << "the reminder values pass through as stored";
    EXPECT_EQ(okunan.Alarmonce, 45);
    EXPECT_EQ(okunan.Kartsirano, 5);

    // Changed to B: the link moves, the row stays one.
    k.Aciklama = QStringLiteral("Ertelendi");
    k.Bitsaat = QStringLiteral("12:00:00");
    // Mode 2 changes a stored appointment, and the last argument names the person it is taken
    // from. A's link goes and B's comes while Planapp keeps its single row.
    AjandaKaydiYaz(db(), k, 2, B, A);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp")), 1);
    EXPECT_EQ(baglar(A), 0);
    EXPECT_EQ(baglar(B), 1);
    EXPECT_TRUE(AjandaDonemiYukle(db(), Gun, Gun, A).isEmpty());
    const QList<AjandaRandevusu> bde = AjandaDonemiYukle(db(), Gun, Gun, B);
    ASSERT_EQ(bde.size(), 1);
    EXPECT_EQ(bde[0].Kayit.Bitsaat, QStringLiteral("12:00:00"));
    // The text is the title of the card, a separator and the description: Karttip 0 with
    // Kartsirano 5 gives "Deniz Ltd.", followed by the new "Ertelendi".
    EXPECT_EQ(bde[0].Metin(), QStringLiteral("Deniz Ltd. - Ertelendi"));

    // The only link's delete takes the appointment; a change of it afterwards is refused and
    // writes nothing.
    AjandaBaglantiSil(db(), k.Appid, B);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planlink")), 0);
    try {
        // The refusal arrives as a DbError, so reaching the next line means that the change went
        // through. The counts after the catch show that no row and no link was left behind by the
        // refused write.
        AjandaKaydiYaz(db(), k, 2, A, B);
        ADD_FAILURE() << "a change of a deleted appointment was saved";
    } catch (const ormo::db::DbError& e) {
        EXPECT_EQ(e.headline(), AjandaKaydiBulunamadiMesaji());
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planlink")), 0);
    EXPECT_FALSE(AjandaKaydiOku(db(), k.Appid, okunan));
}

TEST_P(AjandaServisi, APeriodLoadsWhatOverlapsItForOnePersonOrAll) {
    // Runs from 31 January to 2 February, so it has to appear in both months although it starts in
    // only one of them.
    const QString sinir = ekle(A, QDate(2026, 1, 31), QDate(2026, 2, 2));
    const QString ocak = ekle(A, QDate(2026, 1, 15));
    const QString subatB = ekle(B, QDate(2026, 2, 10));
    // Lies outside each period below; its Appid is not kept because no row expects it.
    ekle(A, QDate(2026, 3, 1));
    // Both ends of a period count. The first row finds sinir through its start on 31 January, the
    // last row through its end on 2 February. From 3 to 9 February A has nothing, as sinir is over
    // by then.
    const struct {
        QDate Ilk, Son;
        int Kisi;
        QStringList Beklenen;
    } durumlar[] = {
        {QDate(2026, 1, 1), QDate(2026, 1, 31), A, {sinir, ocak}},
        {QDate(2026, 2, 1), QDate(2026, 2, 28), A, {sinir}},
        {QDate(2026, 2, 1), QDate(2026, 2, 28), 0, {sinir, subatB}},
        {QDate(2026, 2, 1), QDate(2026, 2, 28), B, {subatB}},
        {QDate(2026, 2, 3), QDate(2026, 2, 9), A, {}},
        {QDate(2026, 2, 2), QDate(2026, 2, 2), 0, {sinir}},
    };
    for (const auto& d : durumlar) {
        QStringList bulunan = kimlikler(AjandaDonemiYukle(db(), d.Ilk, d.Son, d.Kisi));
        QStringList beklenen = d.Beklenen;
        // The identifiers are generated, so their order says nothing here; sorting both sides
        // compares only which appointments were found.
        bulunan.sort();
        beklenen.sort();
        EXPECT_EQ(bulunan, beklenen) << d.Ilk.toString().toStdString() << ".."
                                     << d.Son.toString().toStdString() << " " << d.Kisi;
    }
}

TEST_P(AjandaServisi, AnAppointmentIsNamedByItsCardAndPeopleOfOneNameStayApart) {
    // Has the same Perissoy as A but a key of its own, so a read or delete that went by name would
    // mix the two.
    const int ikiz = planlanan(QStringLiteral("P3"), QStringLiteral("Ayşe Kara"));
    // The first two rows differ only in Karttip and must still give different names. With no card
    // the title is empty, but the separator stays in the text.
    const struct {
        int Karttip, Kartsirano;
        QString Metin;
    } durumlar[] = {
        {0, 5, QStringLiteral("Deniz Ltd. - Görüşme")},
        {1, 5, QStringLiteral("Hasta Veli - Görüşme")},
        {0, 0, QStringLiteral(" - Görüşme")},
    };
    for (const auto& d : durumlar) {
        // Each round starts from empty tables, otherwise the single appointment expected below
        // would be joined by those of the rounds before. The links go first, then the appointments
        // they point to.
        db().exec(QStringLiteral("DELETE FROM Planlink"));
        db().exec(QStringLiteral("DELETE FROM Planapp"));
        AjandaKaydi k = randevu(Gun, Gun);
        k.Karttip = d.Karttip;
        k.Kartsirano = d.Kartsirano;
        AjandaKaydiYaz(db(), k, 1, ikiz);
        // Loads for everybody, so the Persirano checked below comes from the stored link and not
        // from the filter.
        const QList<AjandaRandevusu> l = AjandaDonemiYukle(db(), Gun, Gun, 0);
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(l[0].Metin(), d.Metin) << d.Karttip;
        EXPECT_EQ(l[0].Persirano, ikiz);
        EXPECT_TRUE(AjandaDonemiYukle(db(), Gun, Gun, A).isEmpty())
            << "another person of the name sees nothing of it";
    }
    // A delete by the namesake's key leaves the other's appointment.
    const QString ayseninki = ekle(A, Gun);
    // The Appid is right but the person is not: ikiz has no link to this appointment, so A's link
    // and the appointment both stay.
    AjandaBaglantiSil(db(), ayseninki, ikiz);
    EXPECT_EQ(kimlikler(AjandaDonemiYukle(db(), Gun, Gun, A)), QStringList{ayseninki});
    // The planned staff by name, only those marked.
    db().exec(QStringLiteral("UPDATE Personel SET Planlama = 0 WHERE Persirano = :K"),
              {{QStringLiteral("K"), B}});
    QList<int> kisiler;
    for (const PlanlamaPersoneli& p : PlanlamaPersonelleri(db()))
        kisiler << p.Persirano;
    // B is left out once its mark is cleared. The two remaining names are equal, and A, whose card
    // was made first, is expected first.
    EXPECT_EQ(kisiler, (QList<int>{A, ikiz}));
}

// The planned staff come from the staff index of the mark and the name alone, in its order:
// among many cards none or a few are marked, and the name's index walked every card.
TEST_P(AjandaServisi, ThePlannedStaffAreReadFromTheirIndexAlone) {
    // Adds an unmarked copy of each card, and the loop then doubles the table six more times,
    // making it 128 times its first size. Each offset is larger than the highest key so far, so no
    // key repeats: with 1 and 2 the keys reach 1002, then 2000 is added, then 4000, up to 64000.
    db().exec(QStringLiteral("INSERT INTO Personel (Persirano, Perkod, Perissoy, Planlama) "
                             "SELECT Persirano + 1000, Perkod, Perissoy, 0 FROM Personel"));
    for (int i = 0; i < 6; ++i)
        db().exec(QStringLiteral("INSERT INTO Personel (Persirano, Perkod, Perissoy, Planlama) "
                                 "SELECT Persirano + :Fark, Perkod, Perissoy, 0 FROM Personel"),
                  {{QStringLiteral("Fark"), 2000 << i}});
    QString sql;
    // Catches the text of the statement that PlanlamaPersonelleri really runs, so that the plan is
    // asked for that statement and not for a copy kept in the test.
    db().setStatementWatch([&](const QString& Sql, const QVariantMap&) {
        if (Sql.contains(QLatin1String("Planlama")))
            sql = Sql;
    });
    QList<int> kisiler;
    for (const PlanlamaPersoneli& p : PlanlamaPersonelleri(db()))
        kisiler << p.Persirano;
    // The watch holds a reference to the local sql, so it is taken off before the plan queries run
    // and before sql goes out of scope.
    db().setStatementWatch({});
    EXPECT_EQ(kisiler, (QList<int>{A, B}));
    ASSERT_FALSE(sql.isEmpty());
    const QueryPlan plan = explainStatement(db(), sql, {});
    EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
    const QStringList adimlar = tableSteps(db(), sql, {}, QStringLiteral("Personel"));
    // One step on Personel means the table is visited once; a second step would be a further read
    // beside the index.
    ASSERT_EQ(adimlar.size(), 1) << plan.text.toStdString();
    EXPECT_TRUE(readsIndexAlone(adimlar[0], QStringLiteral("Planlama")))
        << adimlar[0].toStdString();
}

TEST_P(AjandaServisi, TheListPageOrdersByDateAndTimeThenRowForAllOrOnePerson) {
    // Written out of time order, so the order of writing cannot pass for the expected one. ikinci
    // and ayni share day and time, which leaves only the order of their rows to separate them.
    const QString ikinci = ekle(A, Gun, {}, QStringLiteral("14:00:00"));
    const QString ilk = ekle(B, Gun, {}, QStringLiteral("09:00:00"));
    const QString ayni = ekle(A, Gun, {}, QStringLiteral("14:00:00"));
    const QString once = ekle(A, Gun.addDays(-1), {}, QStringLiteral("18:00:00"));
    // The page is expected to show the first 100 of these 150 characters in Acik. The letter takes
    // more than one byte in UTF-8, so a cut by bytes would leave fewer characters.
    db().exec(QStringLiteral("UPDATE Planapp SET Aciklama = :Uzun WHERE Appid = :Appid"),
              {{QStringLiteral("Uzun"), QString(150, u'ş')}, {QStringLiteral("Appid"), ayni}});
    // Tip 1 lists everybody, with person 0; Tip 2 lists the one person given.
    const struct {
        int Tip, Kisi;
        QStringList Beklenen;
    } durumlar[] = {
        {1, 0, {once, ilk, ikinci, ayni}},
        {2, A, {once, ikinci, ayni}},
        {2, B, {ilk}},
    };
    for (const auto& d : durumlar) {
        const AjandaListesi l = AjandaListesiGetir(db().dialect(), d.Tip, d.Kisi);
        // The statement and its order come as separate parts and are joined here; the values are
        // then bound by name before the query opens.
        ormo::db::Query q(db(), l.Sql + QStringLiteral(" ORDER BY ") + l.Siralama);
        for (auto it = l.Degerler.begin(); it != l.Degerler.end(); ++it)
            q.bind(it.key(), it.value());
        q.open();
        QStringList bulunan;
        for (; !q.eof(); q.next()) {
            bulunan << q.asText(QStringLiteral("Appid"));
            if (q.asText(QStringLiteral("Appid")) == ayni) {
                EXPECT_EQ(q.asText(QStringLiteral("Acik")), QString(100, u'ş'));
            }
        }
        EXPECT_EQ(bulunan, d.Beklenen) << d.Tip << " " << d.Kisi;
    }
}

// One user deletes person A's appointments, the last first, while another changes each, the
// first first, and moves it to B; the two meet on the way. Each appointment ends either deleted
// with its link or changed under B (its change refused when the delete came first), never a link
// without its appointment nor an appointment without its link.
TEST_P(AjandaServisi, ADeleteAgainstAChangeLeavesNoLinkWithoutItsAppointment) {
    // The workers are told only a job name and a count, not whose appointments to work on, so the
    // keys must be the expected ones before anything is written.
    ASSERT_EQ(A, 1);
    ASSERT_EQ(B, 2);
    constexpr int kAdet = 400;
    for (int i = 0; i < kAdet; ++i) {
        AjandaKaydi k = randevu(Gun, Gun);
        // Replaces the generated identifier with a predictable one, rv-0 to rv-399, because no
        // list of identifiers is passed to the workers.
        k.Appid = QStringLiteral("rv-%1").arg(i);
        AjandaKaydiYaz(db(), k, 1, A);
    }
    QObject sahip;
    // The braced list is evaluated from left to right, so the changing worker is started before
    // the deleting one.
    const QStringList satirlar = kayitIscileriniBitir(
        {kayitIsciBaslat(company_->target(),
                         {QStringLiteral("randevu-degistir"), QString::number(kAdet)}, &sahip),
         kayitIsciBaslat(company_->target(),
                         {QStringLiteral("randevu-sil"), QString::number(kAdet)}, &sahip)});
    // A delete that comes after the move finds no link of A's left and still reports itself, so
    // all 400 deletes are counted.
    EXPECT_EQ(satirlar.filter(QStringLiteral("SILINDI ")).size(), kAdet);
    const int degisen = satirlar.filter(QStringLiteral("KAYDEDILDI ")).size();
    EXPECT_GE(degisen, 1) << "the deletes start after the first change";
    // Each change is either saved or refused. If 150 were saved, 250 must be refused, and 150
    // appointments and 150 links, all under B, must remain.
    EXPECT_EQ(satirlar.filter(QStringLiteral("REDDEDILDI ") + AjandaKaydiBulunamadiMesaji()).size(),
              kAdet - degisen);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planlink l WHERE NOT EXISTS (SELECT 1 "
                                  "FROM Planapp a WHERE a.Appid = l.Pappid)")),
              0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp a WHERE NOT EXISTS (SELECT 1 "
                                  "FROM Planlink l WHERE l.Pappid = a.Appid)")),
              0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp")), degisen);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp WHERE Aciklama = 'Değişti'")),
              degisen)
        << "every appointment left is the changed one";
    EXPECT_EQ(baglar(B), degisen);
    EXPECT_EQ(baglar(A), 0);
}

} // namespace
