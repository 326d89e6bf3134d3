// Raw label printing on a print service of the test's own (raw queues on file devices, read
// back): the printer list, the raw job's refusals, the label definitions kept by keys, the
// template filling, and the labels of item cards and current accounts.

#include "cups_sunucusu.h"
#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/turkish_text.h"
#include "platform/printing/raw_printer.h"
#include "platform/ui/fields.h"
#include "reporting/barkod_basimi.h"
#include "reporting/etiket_kuyrugu.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/sunulan_sablonlar.h"
#include "reporting/windows/barkod_etiket_pencereleri.h"
#include "reporting/windows/tfbarkodbas.h"
#include "reporting_fixture.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/birbilgial.h"
#include "support/db/failing_write.h"
#include "support/db/query_plan.h"
#include "support/gui/gui_driver.h"
#include "support/gui/list_checks.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace p = ormo::printing;

// EXPECT records a failure but cannot leave a function that returns a value, so callers test the
// pointer again with ASSERT_NE before using it.
CupsSunucusu* sunucu() {
    QString hata;
    CupsSunucusu* s = CupsSunucusu::Ortak(&hata);
    EXPECT_NE(s, nullptr) << hata.toStdString();
    return s;
}

TEST(HamYazici, ListsQueuesSendsBytesUnchangedAndRefusesBeforeOpening) {
    CupsSunucusu* s = sunucu();
    ASSERT_NE(s, nullptr);
    s->KuyrukEkle(QStringLiteral("HAM1"));
    // The second argument makes HAM2 the service's default queue, which the list below must report
    // by its index.
    s->KuyrukEkle(QStringLiteral("HAM2"), true);
    // Starts at -1 so that a list call which sets no default is noticed: value(-1) gives an empty
    // string, which is not HAM2.
    int varsayilan = -1;
    const QStringList liste = p::YaziciListesiAl(varsayilan);
    ASSERT_TRUE(liste.contains(QStringLiteral("HAM1")));
    EXPECT_EQ(liste.value(varsayilan), QStringLiteral("HAM2"));

    // Copies outside 1..32767 and names that are no queue's never reach the service.
    const int onceki = s->IsSayisi(QStringLiteral("HAM1"));
    // One number from each side of the allowed range. The job count is compared with the one taken
    // before, not with 0, so the check does not depend on what the queue had received earlier.
    for (const int kopya : {0, 40000})
        EXPECT_THROW(p::YaziciAc(QStringLiteral("HAM1"), QStringLiteral("x"), {}, kopya),
                     p::YaziciHatasi);
    for (const char* ad : {"", "HAM 1", "../HAM1", "HAM#1"})
        EXPECT_THROW(p::YaziciAc(QString::fromUtf8(ad), QStringLiteral("x"), {}, 1),
                     p::YaziciHatasi)
            << ad;
    // A refused opening must leave no job behind, or the next YaziciAc would meet a printer that
    // is still open.
    EXPECT_FALSE(p::YaziciAcik());
    EXPECT_EQ(s->IsSayisi(QStringLiteral("HAM1")), onceki);

    // Bytes as they are, an empty text adding nothing, the form feed last.
    p::YaziciAc(QStringLiteral("HAM1"), QStringLiteral("DosyaYazdir.Ormo"), {}, 1);
    // The length is given because the data holds a zero byte: five characters up to the line end,
    // then 00 and FE, make 7. Without it the array would stop at the zero and the test would miss
    // a cut there.
    EXPECT_TRUE(p::HamYaz(QByteArray("^XA\r\n\x00\xfe", 7)));
    EXPECT_TRUE(p::HamYaz(QByteArray()));
    // With true the close adds a form feed, the eighth byte expected below. The file job further
    // down closes with false and ends on its own line break.
    p::YaziciKapat(true);
    EXPECT_EQ(s->Cikti(QStringLiteral("HAM1")), QByteArray("^XA\r\n\x00\xfe\f", 8));

    // An output file takes the bytes in the queue's place.
    QTemporaryDir d;
    const QString dosya = d.path() + QStringLiteral("/cikti.prn");
    p::YaziciAc(QStringLiteral("HAM1"), QStringLiteral("x"), dosya, 1);
    p::HamYaz("N\r\n");
    p::YaziciKapat(false);
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("N\r\n"));
    // An output file must be named by its full path; a relative one is refused even though no
    // queue is named.
    EXPECT_THROW(p::YaziciAc({}, QStringLiteral("x"), QStringLiteral("goreli.prn"), 1),
                 p::YaziciHatasi);

    // A queue that refuses jobs: the service's own text, nothing left open.
    s->JobKabul(QStringLiteral("HAM1"), false);
    // Caught by hand because the text of the error is checked too, which EXPECT_THROW cannot do.
    // Reaching the line after the call is itself a failure.
    try {
        p::YaziciAc(QStringLiteral("HAM1"), QStringLiteral("x"), {}, 1);
        ADD_FAILURE() << "açıldı";
    } catch (const p::YaziciHatasi& e) {
        EXPECT_TRUE(e.mesaj().contains(QStringLiteral("accepting"))) << e.what();
    }
    EXPECT_FALSE(p::YaziciAcik());
    // The queue is set to accept jobs again and both queues are removed, as the service is
    // obtained through a shared instance and these names must not show up in the printer lists of
    // other tests.
    s->JobKabul(QStringLiteral("HAM1"), true);
    s->KuyrukSil(QStringLiteral("HAM1"));
    s->KuyrukSil(QStringLiteral("HAM2"));
}

TEST(EtiketDoldurma, PlaceholdersFilledOnceLeftToRight) {
    // One case of the table: satir is the queue row, tamamla and hane go into the definition's
    // Adettamamla and Adethane, and ad names the case when it fails.
    struct Durum {
        const char* ad;
        QString sablon;
        QVariantMap satir;
        int tamamla, hane;
        QString beklenen;
    };
    // Fiyat2 and the colour and note fields are left out on purpose. A missing price prints as
    // 0,00, while ~RENK~ and ~NOT1~ stay in the text as they are.
    const QVariantMap kart{{QStringLiteral("Barkod"), QStringLiteral("869Ş01")},
                           {QStringLiteral("Stokadi"), QStringLiteral("Şeker ğüşıöç")},
                           {QStringLiteral("Stokkod"), QStringLiteral("ŞK-1")},
                           {QStringLiteral("Fiyat1"), 1234.5},
                           {QStringLiteral("Miktar"), 1500.4},
                           {QStringLiteral("Kdvor"), QStringLiteral("18")},
                           {QStringLiteral("Basilacak"), 0}};
    auto adet = [&](int n) {
        QVariantMap m = kart;
        m[QStringLiteral("Basilacak")] = n;
        return m;
    };
    // The barcode's value is itself a placeholder. Filling field after field over the whole text
    // would replace it by the item name; a single pass from left to right leaves it alone.
    QVariantMap icinde = kart;
    icinde[QStringLiteral("Barkod")] = QStringLiteral("~STOKADI~");
    const std::vector<Durum> durumlar{
        {"adet 0 tamamlanmadan", QStringLiteral("Q~ETIKETADET~"), adet(0), 2, 0,
         QStringLiteral("Q1")},
        {"adet 0, 3 hane", QStringLiteral("~ETIKETADET~"), adet(0), 1, 3, QStringLiteral("001")},
        {"25, 4 hane", QStringLiteral("~ETIKETADET~"), adet(25), 1, 4, QStringLiteral("0025")},
        {"125, 2 hane", QStringLiteral("~ETIKETADET~"), adet(125), 1, 2, QStringLiteral("125")},
        {"Türkçe harfler düz, barkod olduğu gibi", QStringLiteral("A~STOKADI~|~STOKKOD~|~BARKOD~"),
         kart, 2, 0, QStringLiteral("ASeker gusioc|SK-1|869Ş01")},
        {"değerdeki yer tutucu yeniden doldurulmaz", QStringLiteral("~BARKOD~/~STOKADI~"), icinde,
         2, 0, QStringLiteral("~STOKADI~/Seker gusioc")},
        {"bilinmeyen yer tutucular kalır", QStringLiteral("~RENK~ ~NOT1~ ~KDVORANI~"), kart, 2, 0,
         QStringLiteral("~RENK~ ~NOT1~ 18")},
        {"fiyatlar ve miktar", QStringLiteral("~FIYAT1~ ~FIYAT11~ ~MIKTAR~ ~FIYAT2~"), kart, 2, 0,
         QStringLiteral("1.234,50 1.234.500.000,00 1.500 0,00")},
        {"yer tutucusuz satır", QStringLiteral("^XA^FO50,50"), kart, 2, 0,
         QStringLiteral("^XA^FO50,50")},
    };
    // Each case starts from a fresh definition, so nothing carries over from the case before.
    // EXPECT lets the remaining cases run after a failure.
    for (const Durum& d : durumlar) {
        BarkodEtiketKaydi t;
        t.Adettamamla = d.tamamla;
        t.Adethane = d.hane;
        EXPECT_EQ(EtiketAlanlariniDoldur(d.sablon, KuyrukEtiketDegerleri(d.satir, t)), d.beklenen)
            << d.ad;
    }
    // The replacement contains the searched text, so the search must go on behind what was
    // inserted. Starting again from the front would find ~A~ for ever; here the two finds give two
    // x's.
    EXPECT_EQ(
        MetinDegistir(QStringLiteral("~A~~A~"), QStringLiteral("~A~"), QStringLiteral("~A~x")),
        QStringLiteral("~A~x~A~x"));
}

// Gives each test a company database with the item, account and price tables, the two work tables
// of the label queue, and two print queues. Cards are written straight into the tables with
// kart(), the queue is read back with kuyruk(), and printed bytes come from the print service.
class BarkodEtiketleri : public ReportingTest {
protected:
    void SetUp() override {
        ReportingTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone. Without this
        // check the lines below would go on to use databases that were not prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        s_ = sunucu();
        // A failure here leaves s_ null and TearDown still runs, which is why it tests the pointer
        // before removing the queues.
        ASSERT_NE(s_, nullptr);
        s_->KuyrukEkle(QStringLiteral("ETIKET"));
        // LAZER is the default queue, so labels that arrive on ETIKET went there through the
        // definition and not by falling back to the default.
        s_->KuyrukEkle(QStringLiteral("LAZER"), true);
        const ormo::db::Schema sirket = SirketVeritabaniSemasi();
        for (const char* t :
             {"Stokkart", "Kdvorans", "Carikart", "Stekbar", "Params", "Stokgrup", "Stokaltgr",
              "Fatura", "Fatsatir", "Fattip", "Fiyatdeg", "Renkbeden", "Renkler", "Bedenler"})
            ormo::db::createTable(Dm->DBK_Ormodb, *sirket.find(QString::fromLatin1(t)));
        // The work database has to be attached before Dbarkodbas and DBarkod are created, as they
        // belong to it. Queries reach them through work(), which gives the name to use.
        Dm->DBK_Ormodb.attachWork(company_->workLocation());
        const ormo::db::Schema gecici = GeciciVeritabaniSemasi(QStringLiteral("Ormo"));
        for (const char* t : {"Dbarkodbas", "DBarkod"})
            ormo::db::createTable(Dm->DBK_Ormodb, *gecici.find(QString::fromLatin1(t)), true);
        // kart() writes VAT group 1 on its cards, and this row turns the group into the 18 that
        // ~KDVORANI~ prints.
        Dm->DBK_Ormodb.exec(
            QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani) VALUES (1, 18)"));
        // The barcode prefix that the serial barcode dialog shows in EBarkodbasi and puts before
        // its numbers.
        Dm->DBK_Ormodb.exec(QStringLiteral("UPDATE Params SET Barkodbasi = '869'"));
    }
    void TearDown() override {
        if (s_) {
            s_->KuyrukSil(QStringLiteral("ETIKET"));
            s_->KuyrukSil(QStringLiteral("LAZER"));
        }
        ReportingTest::TearDown();
    }
    // Bought quantity is fixed at 10, so satilan decides the stock: the default 3 leaves 7 and 15
    // leaves -5. The price is 12.5 for every card. An empty barkod makes a card that the barcode
    // list leaves out.
    void kart(int sirano, const QString& kod, const QString& ad, const QString& barkod,
              double satilan = 3, int grup = 0) {
        Dm->DBK_Ormodb.exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, "
                                           "Barkod, Birim, Fiyat1, Alinan, Satilan, Kdvorani, "
                                           "Stokgrup, StokAltgr) VALUES (:S, :K, :A, :B, 'ADET', "
                                           "12.5, 10, :Sat, 1, :G, 0)"),
                            {{QStringLiteral("S"), sirano},
                             {QStringLiteral("K"), kod},
                             {QStringLiteral("A"), ad},
                             {QStringLiteral("B"), barkod},
                             {QStringLiteral("Sat"), satilan},
                             {QStringLiteral("G"), grup}});
    }
    // The queue as (barcode, copies) in the order it prints.
    QStringList kuyruk() {
        // Each entry reads like 8690000000111*7. Sorting by name first means the order of adding
        // matters just among rows with the same name, where Sirano decides.
        ormo::db::Query q(Dm->DBK_Ormodb, QStringLiteral("SELECT Barkod, Basilacak FROM ") +
                                              Dm->DBK_Ormodb.work(QStringLiteral("Dbarkodbas")) +
                                              QStringLiteral(" ORDER BY Stokadi, Sirano"));
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.asText(QStringLiteral("Barkod")) + u'*' +
                       QString::number(q.asInt(QStringLiteral("Basilacak")));
        return out;
    }
    // The definitions are in DBK_Zodozezel, apart from the cards and the queue in the company and
    // work databases.
    int tanimSayisi() {
        return Dm->DBK_Zodozezel.scalar(QStringLiteral("SELECT COUNT(*) FROM Baryazicibas"))
            .toInt();
    }
    // A definition's code is the name of its template file in the reports folder, which is why the
    // editor refuses codes that are no file names.
    QString sablon(const QString& kod) { return raporlar() + kod + QStringLiteral(".prn"); }
    // A file that cannot be opened reads as empty, the same as an empty file. Where the difference
    // matters, the tests ask QFile::exists.
    QByteArray dosya(const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The editor opened by the key on the list, driven by `drive`.
    void editor(Qt::Key key, const std::function<void(TFBarkodyazetiekle*)>& drive) {
        // The driver is set before the key is pressed, because the key opens a modal dialog and
        // pressKey returns after that dialog has closed. The driver therefore has to close it.
        driveNextModal([drive](QDialog* d) { drive(qobject_cast<TFBarkodyazetiekle*>(d)); });
        pressKey(key);
    }
    CupsSunucusu* s_ = nullptr;
};

TEST_P(BarkodEtiketleri, DefinitionsKeptByKeysAndTheTestLabelPrintedRaw) {
    ScriptedMessages m;
    TFBarkodyazetiket liste;
    ASSERT_TRUE(showActive(&liste));
    EXPECT_EQ(liste.windowTitle(), QStringLiteral("Barkod Yazıcı Etiketleri ..."));

    // A new definition by keys: checks in order, a placeholder placed from the list.
    m.expect(QStringLiteral("Tanım için bir kod girmelisiniz !.."))
        .expect(QStringLiteral("Kod bir dosya adı olmalıdır !.."))
        .expect(QStringLiteral("Yazıcıyı Seçmelisiniz !.."))
        .expect(QStringLiteral("Etiket Tanımını Seçmemişsiniz !.."));
    // F9 is pressed five times. The first four are refused in turn for the empty code, the code
    // ../x, the missing printer and the empty template, matching the four messages above; the
    // dialog stays open each time and the fifth saves.
    editor(Qt::Key_F7, [this](TFBarkodyazetiekle* F) {
        EXPECT_EQ(F->EYaziciadi->currentIndex(), -1); // no printer chosen for a new one
        EXPECT_EQ(F->EAlanlar->count(), TFBarkodyazetiekle::Alanlar().size());
        EXPECT_EQ(F->EAlanlar->item(0)->text(), QStringLiteral("~BARKOD~"));
        EXPECT_EQ(F->EAlanlar->item(F->EAlanlar->count() - 1)->text(),
                  QStringLiteral("~ETIKETADET~"));
        pressKey(Qt::Key_F9);
        typeText(QStringLiteral("../x"));
        pressKey(Qt::Key_Return);
        // Return has moved on from the code to the name, so this text fills the name although the
        // code is still wrong. The code is checked when F9 is pressed.
        typeText(QStringLiteral("Raf Etiketi"));
        pressKey(Qt::Key_F9);
        retypeText(F->EKod, QStringLiteral("RAF"));
        pressKey(Qt::Key_F9);
        F->EYaziciadi->setCurrentIndex(F->EYaziciadi->findText(QStringLiteral("ETIKET")));
        pressKey(Qt::Key_F9);
        // Choosing the printer was done by index and not by keys, so the focus must be put in the
        // template before typing.
        F->EEtikettanim->setFocus();
        typeText(QStringLiteral("N"));
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("A50,0,\""));
        F->EAlanlar->setCurrentRow(2); // ~STOKADI~
        // The button puts the chosen placeholder at the cursor and typing goes on after it: the
        // next quote closes the line as A50,0,"~STOKADI~".
        F->BAlaniAta->click();
        typeText(QStringLiteral("\""));
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("P"));
        F->EAlanlar->setCurrentRow(F->EAlanlar->count() - 1);
        F->BAlaniAta->click();
        F->EAdetTamamla->setChecked(true);
        F->EHane->setValue(3);
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.allAnswered());
    ASSERT_EQ(tanimSayisi(), 1);
    // The file keeps the text as typed, with bare line feeds and none at the end. The line breaks
    // a printer needs are added when printing.
    EXPECT_EQ(dosya(sablon(QStringLiteral("RAF"))),
              QByteArray("N\nA50,0,\"~STOKADI~\"\nP~ETIKETADET~"));
    BarkodEtiketKaydi k;
    // The list must stand on the new row after the save, since its current key is used to read the
    // definition back.
    ASSERT_TRUE(BarkodEtiketiOku(Dm->DBK_Zodozezel, liste.currentKey().toInt(), k));
    EXPECT_EQ(k.YaziciAdi, QStringLiteral("ETIKET"));
    EXPECT_EQ(k.Adettamamla, 1);
    EXPECT_EQ(k.Adethane, 3);

    // The test label: no card with a barcode yet; then the first one, 2 copies, on ETIKET.
    m.expect(QStringLiteral("Önce Barkodlu Bir Stok Kart Girin !.."));
    liste.BDeneme->click();
    kart(1, QStringLiteral("ŞK-1"), QStringLiteral("Şeker"), QStringLiteral("8690000000012"));
    // The copies box is shown because one card is printed and the user decides how many. The
    // printer offered is the one saved in the definition.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFBarkodyazetisec*>(d);
        EXPECT_TRUE(F->Gradet->isVisible());
        EXPECT_EQ(F->EYaziciadi->currentText(), QStringLiteral("ETIKET"));
        F->EAdet->setValue(2);
        pressKey(Qt::Key_F9);
    });
    liste.BDeneme->click();
    // The template goes out once: the 2 copies are in its text as P002, padded to the three digits
    // set in the editor. Each line now ends in CR LF, the last one too, and the name has lost its
    // Turkish letter.
    EXPECT_EQ(s_->Cikti(QStringLiteral("ETIKET")), QByteArray("N\r\nA50,0,\"Seker\"\r\nP002\r\n"));

    // A queue that refuses jobs: its text, and the run ends.
    s_->JobKabul(QStringLiteral("ETIKET"), false);
    m.expect(QStringLiteral("Destination \"ETIKET\" is not accepting jobs."));
    // The dialog is accepted as usual and the refusal comes from the print service. The message is
    // the service's own text, and a second one would fail the script.
    driveNextModal([](QDialog*) { pressKey(Qt::Key_F9); });
    liste.BDeneme->click();
    EXPECT_TRUE(m.allAnswered());
    // The queue must accept jobs again, or the next print would stop at the queue and not at the
    // missing template.
    s_->JobKabul(QStringLiteral("ETIKET"), true);

    // A missing template stops the print with its path.
    QFile::remove(sablon(QStringLiteral("RAF")));
    m.expect(QStringLiteral("Etiket Tanım Dosyası Bulunamadı. Dosya : ") +
             sablon(QStringLiteral("RAF")));
    driveNextModal([](QDialog*) { pressKey(Qt::Key_F9); });
    liste.BDeneme->click();
    EXPECT_TRUE(m.allAnswered());

    // Deleted: the row goes, the template (written again by an edit) stays, and a new
    // definition of that code is refused while the file is there.
    editor(Qt::Key_F8, [](TFBarkodyazetiekle* F) {
        // The code cannot be changed in an edit, because it names the template file; another code
        // would leave the definition without its text.
        EXPECT_TRUE(F->EKod->isReadOnly());
        EXPECT_TRUE(F->EAdetTamamla->isChecked());
        F->EEtikettanim->setPlainText(QStringLiteral("^XA~BARKOD~^XZ"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(dosya(sablon(QStringLiteral("RAF"))), QByteArray("^XA~BARKOD~^XZ"));
    // The second argument is the answer given to the question, here the one that confirms the
    // deletion.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(tanimSayisi(), 0);
    // The deletion takes the row but leaves the file, which sets up the next step: a leftover
    // template must not be overwritten by a new definition that happens to use its code.
    EXPECT_TRUE(QFile::exists(sablon(QStringLiteral("RAF"))));
    m.expect(QStringLiteral("Bu kodda bir dosya tanımlanmış !.."));
    editor(Qt::Key_F7, [](TFBarkodyazetiekle* F) {
        typeText(QStringLiteral("RAF"));
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("Yine Raf"));
        F->EYaziciadi->setCurrentIndex(0);
        F->EEtikettanim->setPlainText(QStringLiteral("X"));
        pressKey(Qt::Key_F9);
        // After the refusal the dialog is still open with its input, so Escape is needed to end it
        // and let the key press that opened it return.
        EXPECT_TRUE(F->isVisible());
        pressKey(Qt::Key_Escape);
    });
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(tanimSayisi(), 0);

    // A row that cannot be written leaves no template of a new definition behind.
    {
        // Makes the INSERT into the definitions table fail for as long as f lives. The block ends
        // it, so the next definition can be saved normally.
        FailingWrite f(Dm->DBK_Zodozezel, QStringLiteral("Baryazicibas"), QStringLiteral("INSERT"));
        BarkodEtiketKaydi yeni;
        yeni.Dosyaadi = QStringLiteral("YENI");
        yeni.YaziciAdi = QStringLiteral("ETIKET");
        // The last argument marks a new definition. If its template stayed behind after the failed
        // row, the code would be refused from then on as already having a file.
        EXPECT_ANY_THROW(BarkodEtiketiKaydet(Dm->DBK_Zodozezel, yeni, QStringLiteral("X"), true));
        EXPECT_FALSE(QFile::exists(sablon(QStringLiteral("YENI"))));
    }

    // A definition whose printer is gone opens on the first printer of the list.
    BarkodEtiketKaydi eski;
    eski.Dosyaadi = QStringLiteral("ESKI");
    eski.Etiketadi = QStringLiteral("Eski");
    eski.YaziciAdi = QStringLiteral("KALDIRILDI");
    // Saved by a direct call because the editor offers just the printers that exist, and this
    // definition needs one that does not.
    BarkodEtiketiKaydet(Dm->DBK_Zodozezel, eski, QStringLiteral("E"), true);
    // The row was written without the list's knowledge, so it has to be read again before F8 can
    // open it.
    liste.refresh();
    editor(Qt::Key_F8, [](TFBarkodyazetiekle* F) {
        // Unlike a new definition, which starts at -1 with no printer, an existing one falls to
        // the first in the list when its own is not found.
        EXPECT_EQ(F->EYaziciadi->currentIndex(), 0);
        EXPECT_EQ(F->EEtikettanim->toPlainText(), QStringLiteral("E"));
        pressKey(Qt::Key_Escape);
    });
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(BarkodEtiketleri, ItemCardAndAccountLabelsThroughTheLabelChoice) {
    ScriptedMessages m;
    BarkodEtiketKaydi t;
    t.Dosyaadi = QStringLiteral("ADRES");
    t.Etiketadi = QStringLiteral("Adres");
    t.YaziciAdi = QStringLiteral("ETIKET");
    // The definition asks for no padding, yet the account labels below end in 0001. In the barcode
    // screen's test a definition equally without padding prints its count as a plain 3, so the
    // account labels do not follow Adettamamla.
    BarkodEtiketiKaydet(Dm->DBK_Zodozezel, t,
                        QStringLiteral("~CARIKOD~ ~UNVAN~ ~SEHIR~ ~TELEFON1~ ~ETIKETADET~\n"),
                        true);
    for (int i = 1; i <= 2; ++i)
        Dm->DBK_Ormodb.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, "
                                           "Sehir, Telefon1) VALUES (:S, :K, :U, 'İzmir', '0(232) "
                                           "111')"),
                            {{QStringLiteral("S"), i},
                             {QStringLiteral("K"), QStringLiteral("C%1").arg(i)},
                             {QStringLiteral("U"), QStringLiteral("Çağ Ltd %1").arg(i)}});
    // Accounts get one label each, so the copies box must be hidden. The same driver serves both
    // prints, but it has to be set again before each, as it answers one dialog.
    const auto sec = [](QDialog* d) {
        EXPECT_FALSE(qobject_cast<TFBarkodyazetisec*>(d)->Gradet->isVisible());
        pressKey(Qt::Key_F9);
    };
    driveNextModal(sec);
    CariEtiketleriniBas(nullptr, {2});
    EXPECT_EQ(s_->Cikti(QStringLiteral("ETIKET")),
              QByteArray("C2 Cag Ltd 2 Izmir 0(232) 111 0001\r\n"));
    // Emptied so that the next comparison sees the bytes of the next print and nothing from this
    // one.
    s_->CiktiTemizle(QStringLiteral("ETIKET"));
    driveNextModal(sec);
    CariEtiketleriniBas(nullptr, {1, 2});
    EXPECT_EQ(s_->Cikti(QStringLiteral("ETIKET")),
              QByteArray("C1 Cag Ltd 1 Izmir 0(232) 111 0001\r\nC2 Cag Ltd 2 Izmir 0(232) 111 "
                         "0001\r\n"));
    s_->CiktiTemizle(QStringLiteral("ETIKET"));

    // An item card's labels: its copies in the label, the queue holding it alone.
    BarkodEtiketKaydi urun;
    urun.Dosyaadi = QStringLiteral("URUN");
    urun.Etiketadi = QStringLiteral("Ürün");
    urun.YaziciAdi = QStringLiteral("ETIKET");
    // Copies are padded to four digits here, so the 25 chosen in the dialog prints as 0025.
    urun.Adettamamla = 1;
    urun.Adethane = 4;
    BarkodEtiketiKaydet(Dm->DBK_Zodozezel, urun,
                        QStringLiteral("~BARKOD~ ~FIYAT1~ ~KDVORANI~ ~ETIKETADET~"), true);
    kart(7, QStringLiteral("K7"), QStringLiteral("Çay"), QStringLiteral("8690000000074"));
    // There are two definitions now, so the dialog's list is searched by name and not by position.
    // The copies start at 1.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFBarkodyazetisec*>(d);
        EXPECT_TRUE(F->Gradet->isVisible());
        EXPECT_EQ(F->EAdet->value(), 1);
        F->EEtiket->setCurrentIndex(F->EEtiket->findText(QStringLiteral("Ürün")));
        F->EAdet->setValue(25);
        pressKey(Qt::Key_F9);
    });
    StokEtiketiBas(nullptr, 7);
    EXPECT_EQ(s_->Cikti(QStringLiteral("ETIKET")), QByteArray("8690000000074 12,50 18 0025\r\n"));
    // A single card goes through the same queue table as the barcode screen, so it must hold this
    // card's row and no others after the print.
    EXPECT_EQ(Dm->DBK_Ormodb
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                          Dm->DBK_Ormodb.work(QStringLiteral("Dbarkodbas")))
                  .toInt(),
              1);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(BarkodEtiketleri, TheBarcodeScreenGathersLabelsAndPrintsThemThreeWays) {
    ScriptedMessages m;
    kart(1, QStringLiteral("A1"), QStringLiteral("Armut"), QStringLiteral("8690000000111"));
    // Both barcodes belong to card 1, which already has one of its own. The short one is there to
    // separate the two ways of printing later: the Windows labels leave it out, the raw ones keep
    // it.
    for (const char* b : {"8690000000128", "86900000001"}) // the last one 11 characters
        Dm->DBK_Ormodb.exec(QStringLiteral("INSERT INTO Stekbar (Stsirano, Barkod) VALUES (1, :B)"),
                            {{QStringLiteral("B"), QString::fromLatin1(b)}});
    kart(2, QStringLiteral("B2"), QStringLiteral("Bal"), QStringLiteral("8690000000135"), 15);
    kart(3, QStringLiteral("C3"), QStringLiteral("Ceviz"), QString()); // no barcode: not listed
    TFBarkodbas w;
    ASSERT_TRUE(showActive(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Barkod Basımı"));
    // A card with two extra barcodes is there three times.
    ASSERT_EQ(w.rows().rowCount(), 4);
    // Counts the rows of card 1: its own barcode and two extra ones. The fourth row is Bal; Ceviz
    // has no barcode.
    int armut = 0;
    for (int r = 0; r < w.rows().rowCount(); ++r)
        armut += w.rows().value(r, QStringLiteral("Stsirano")).toInt() == 1;
    EXPECT_EQ(armut, 3);
    // The extra barcode keyed 1 beside the card keyed 1: each row keeps its own place when the
    // list is sorted again.
    for (const char* alan : {"Stokadi", "Barkod", "Stokkod"}) {
        // The row is chosen afresh before each sort, so every column is tested from the same
        // starting point and not from where the last sort left off.
        ASSERT_TRUE(w.moveTo(QStringLiteral("Barkod"), QStringLiteral("8690000000128")));
        clickHeader(w, QString::fromLatin1(alan));
        EXPECT_EQ(w.rows().value(w.grid()->currentRow(), QStringLiteral("Barkod")).toString(),
                  QStringLiteral("8690000000128"))
            << alan;
    }

    // One of each; with "Mevcut Kadar" the quantity, 1 for a negative stock.
    ASSERT_TRUE(w.moveTo(QStringLiteral("Barkod"), QStringLiteral("86900000001")));
    w.BEkle->click();
    w.RMevcut->setChecked(true);
    ASSERT_TRUE(w.moveTo(QStringLiteral("Barkod"), QStringLiteral("8690000000135")));
    w.BEkle->click(); // 10 - 15 in stock
    ASSERT_TRUE(w.moveTo(QStringLiteral("Barkod"), QStringLiteral("8690000000111")));
    w.BEkle->click(); // 7 in stock
    // Armut's own barcode was added last but stands before Bal, because the queue sorts by name.
    // Within Armut the short barcode comes first, as it was added first.
    EXPECT_EQ(kuyruk(),
              (QStringList{QStringLiteral("86900000001*1"), QStringLiteral("8690000000111*7"),
                           QStringLiteral("8690000000135*1")}));
    EXPECT_EQ(w.KuyrukSayisi(), 3);

    // Serial barcodes: start 5, two of them, three copies each, numbers 5 and 6 with their
    // check digits; the dialog's checks first.
    m.expect(QStringLiteral("Başlangıç Numarasını Girmemişsiniz !.."));
    // The first F9 has no start number and brings the message; the dialog stays, and the second F9
    // accepts the filled fields.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFSiraSeriUret*>(d);
        EXPECT_EQ(F->EBarkodbasi->text(), QStringLiteral("869"));
        pressKey(Qt::Key_F9);
        retypeText(F->EBasno, QStringLiteral("5"));
        F->EAdet->setValue(2);
        F->EBirimAdet->setValue(3);
        pressKey(Qt::Key_F9);
    });
    w.BSiraBarkod->click();
    EXPECT_TRUE(m.allAnswered());
    const QStringList sirali = kuyruk();
    // The last digit is the EAN-13 check digit. For 869000000005 the digits weighted 1 and 3 in
    // turn give 17 + 33 = 50, so it is 0; for 869000000006 they give 17 + 36 = 53, so it is 7.
    EXPECT_TRUE(sirali.contains(QStringLiteral("8690000000050*3")));
    EXPECT_TRUE(sirali.contains(QStringLiteral("8690000000067*3")));
    EXPECT_EQ(sirali.size(), 5);

    // The price-change selection: each card once, none already queued.
    Dm->DBK_Ormodb.exec(QStringLiteral("DELETE FROM ") +
                        Dm->DBK_Ormodb.work(QStringLiteral("Dbarkodbas")) +
                        QStringLiteral(" WHERE Stsirano = 2"));
    // Days are counted from 1 January: card 2 changes on 4 and 5 January and on 10 February, card
    // 1 on 5 January. The range of 2 to 10 January holds two changes of card 2 and one of card 1,
    // which is still in the queue.
    for (const auto& [kartNo, gun] : {std::pair{2, 3}, {2, 4}, {1, 4}, {2, 40}})
        Dm->DBK_Ormodb.exec(
            QStringLiteral("INSERT INTO Fiyatdeg (Stsirano, Tarih, Yenifiyat) "
                           "VALUES (:S, :T, 1)"),
            {{QStringLiteral("S"), kartNo}, {QStringLiteral("T"), QDate(2026, 1, 1).addDays(gun)}});
    w.R1Adet->setChecked(true);
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFBirbilgial*>(d);
        F->Eikibastar->setDate(QDate(2026, 1, 2));
        F->Eikibittar->setDate(QDate(2026, 1, 10));
        F->BDevam->click();
    });
    w.FiyatiDegisenleriSec();
    EXPECT_EQ(kuyruk().count(QStringLiteral("8690000000135*1")), 1);
    // Four rows were left after the DELETE, two of Armut and two serial ones. Card 2 adds one
    // despite its two changes, and card 1 adds nothing.
    EXPECT_EQ(kuyruk().size(), 5);

    // F2 without the label document, then with the shipped one: the 11-character barcode is
    // left out of the Windows printer's labels, every copy is a label.
    const QString belge = raporlar() + QStringLiteral("Barkod.rep");
    m.expect(belge + QStringLiteral(" dosyası bulunamadı."));
    pressKey(Qt::Key_F2);
    EXPECT_TRUE(m.allAnswered());
    ASSERT_TRUE(SunulanSablonuYaz(QStringLiteral("Barkod.tep"), belge));
    QString baslik;
    // The title is kept in an outer variable because the dialog is gone when F2 returns. Rejecting
    // the preview closes it without printing.
    driveNextModal([&](QDialog* d) {
        baslik = d->windowTitle();
        d->reject();
    });
    pressKey(Qt::Key_F2);
    EXPECT_EQ(baslik, QStringLiteral("Ormo Barkod Yazımı - Önizleme"));
    const QString etiketler = Dm->DBK_Ormodb.work(QStringLiteral("DBarkod"));
    // DBarkod has a row for every copy: 7 for Armut's own barcode, 3 for each serial one and 1 for
    // Bal, 14 in all. A count of queue rows would give 4.
    EXPECT_EQ(Dm->DBK_Ormodb.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + etiketler).toInt(),
              7 + 3 + 3 + 1);
    EXPECT_EQ(Dm->DBK_Ormodb
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + etiketler +
                          QStringLiteral(" WHERE Barkod = '86900000001'"))
                  .toInt(),
              0);

    // F9: every queued row printed raw, the 11-character barcode too.
    BarkodEtiketKaydi t;
    t.Dosyaadi = QStringLiteral("URUN");
    t.Etiketadi = QStringLiteral("Ürün");
    t.YaziciAdi = QStringLiteral("ETIKET");
    BarkodEtiketiKaydet(Dm->DBK_Zodozezel, t, QStringLiteral("~BARKOD~ ~ETIKETADET~"), true);
    // The copies box is hidden because each queued row brings its own number of copies, which
    // fills ~ETIKETADET~.
    driveNextModal([](QDialog* d) {
        EXPECT_FALSE(qobject_cast<TFBarkodyazetisec*>(d)->Gradet->isVisible());
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F9);
    // Serial labels are named by their codes: they come first by name.
    EXPECT_EQ(s_->Cikti(QStringLiteral("ETIKET")),
              QByteArray("8690000000050 3\r\n8690000000067 3\r\n86900000001 1\r\n"
                         "8690000000111 7\r\n8690000000135 1\r\n"));

    // The text files, written whichever page is shown.
    w.Sayfalar->setCurrentWidget(w.SGruplar);
    w.BDosya->click();
    const QString klasor = folder_->programFolder() + QStringLiteral("Barkodtx/");
    // One line per copy, now with the short barcode: 3 + 3 + 1 + 7 + 1 = 15.
    EXPECT_EQ(dosya(klasor + QStringLiteral("Toplam.txt")).count("\r\n"), 15);
    // The search text starts with a line feed so that it matches from the start of a line. The
    // serial labels stand before it, so such a line feed exists.
    EXPECT_TRUE(dosya(klasor + QStringLiteral("Toplam.txt"))
                    .contains("\n86900000001,A1,Armut\r\n8690000000111,A1,Armut\r\n"));
    EXPECT_TRUE(dosya(klasor + QStringLiteral("Barkod.txt")).contains("\n86900000001\r\n"));
    // The other three files hold one column each of the same lines, so the code A1 repeats for
    // each copy of Armut.
    EXPECT_TRUE(dosya(klasor + QStringLiteral("Stokkod.txt")).contains("\nA1\r\nA1\r\n"));
    EXPECT_TRUE(dosya(klasor + QStringLiteral("Stokadi.txt")).contains("\nArmut\r\n"));

    // Emptied, nothing to write or print.
    w.BTumunuCikar->click();
    // The queue must be empty here for the next click to bring the message in place of files.
    EXPECT_EQ(w.KuyrukSayisi(), 0);
    m.expect(QStringLiteral("Önce Basılacak Kayıtları Seçin !.."));
    w.BDosya->click();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(BarkodEtiketleri, GroupsAndRangesChooseTheCards) {
    ScriptedMessages m;
    Dm->DBK_Ormodb.exec(QStringLiteral("INSERT INTO Stokgrup (Sirano, Aciklama) VALUES (1, "
                                       "'Gıda'), (2, 'Ambalaj')"));
    // Group 2 has one card with a barcode, group 1 has two and also Çilek without one. Codes with
    // C, Ç and D prepare the range check at the end.
    kart(1, QStringLiteral("CAM"), QStringLiteral("Cam Kavanoz"), QStringLiteral("1001"), 3, 2);
    kart(2, QStringLiteral("ÇAY"), QStringLiteral("Çay"), QStringLiteral("1002"), 3, 1);
    kart(3, QStringLiteral("DUT"), QStringLiteral("Dut"), QStringLiteral("1003"), 3, 1);
    kart(4, QStringLiteral("ÇİL"), QStringLiteral("Çilek"), QString(), 3, 1);
    TFBarkodbas w;
    ASSERT_TRUE(showActive(&w));
    w.Sayfalar->setCurrentWidget(w.SGruplar);
    const ormo::ui::GridModel& g = w.DbGruplar->gridModel();
    // Four rows for two groups: the first stands for all records, and the real groups come last in
    // the order of their names, not of their numbers.
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.value(0, QStringLiteral("Grupadi")).toString(),
              QStringLiteral("___TÜM KAYITLAR___"));
    // Cards without a barcode are not counted: Çilek is missing both here and in the 2 of its
    // group.
    EXPECT_EQ(g.value(0, QStringLiteral("Stoksayisi")).toInt(), 3);
    EXPECT_EQ(g.value(2, QStringLiteral("Grupadi")).toString(), QStringLiteral("Ambalaj"));
    EXPECT_EQ(g.value(3, QStringLiteral("Grupadi")).toString(), QStringLiteral("Gıda"));
    EXPECT_EQ(g.value(3, QStringLiteral("Stoksayisi")).toInt(), 2);
    // Return goes to the widget with the focus, so the group grid needs it before its row is
    // chosen. The key then opens the items page limited to that group.
    w.DbGruplar->setFocus();
    w.DbGruplar->setCurrentRow(3);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(w.Sayfalar->currentWidget(), w.SUrunler);
    EXPECT_EQ(w.Sayfalar->tabText(0), QStringLiteral("Ürün Barkodları (Gıda)"));
    EXPECT_EQ(w.rows().rowCount(), 2);
    // Adds what the list shows, so the card of the other group stays out of the queue.
    w.BTumunuEkle->click();
    EXPECT_EQ(kuyruk(), (QStringList{QStringLiteral("1002*1"), QStringLiteral("1003*1")}));
    // Emptied so that the next check sees the range's cards alone.
    w.BTumunuCikar->click();

    // A code range in the Turkish order: C < Ç < D.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFBirbilgial*>(d);
        F->EStbaskod->setText(QStringLiteral("C"));
        F->EStbitkod->setText(QStringLiteral("ÇZ"));
        F->BDevam->click();
    });
    // DUT lies after ÇZ in Turkish order; a comparison by character codes would put Ç behind D and
    // take it in. CAM is chosen although the list still shows the other group, so the range is not
    // limited by it. ÇİL lies inside the range but has no barcode.
    w.KodAraligindaSec();
    EXPECT_EQ(kuyruk(), (QStringList{QStringLiteral("1001*1"), QStringLiteral("1002*1")}));
    EXPECT_TRUE(m.allAnswered());
}

// The item list over many cards, a few of them with extra barcodes (one card with none of its
// own): in each of its orders the pages far from both ends, read from a row found over the
// order's values, and a code or name typed to a row far from them, hold the rows of the whole
// read. The file engine reads the extra barcodes over their own indexes and looks each one's
// card up by its key: walking the cards in the order's index to find the few with an extra
// barcode would visit every card.
TEST_P(BarkodEtiketleri, TheItemListReadsEveryOrderFarFromItsEndsOverTheExtraBarcodes) {
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    const QStringList harfler{QStringLiteral("A"), QStringLiteral("Ç"), QStringLiteral("C"),
                              QStringLiteral("İ"), QStringLiteral("I"), QStringLiteral("Ş"),
                              QStringLiteral("S"), QStringLiteral("Z")};
    const int kartlar = 120;
    // 37 and 53 share no factor with 120, so the numbers in codes and names are all different and
    // come in mixed order. Card 1 becomes Ç037 with the name Ş 53. Odd cards fall in group 1, even
    // ones in group 0, and card 7 has no barcode of its own.
    for (int i = 1; i <= kartlar; ++i)
        kart(i,
             harfler[i % 8] + QStringLiteral("%1").arg((i * 37) % kartlar, 3, 10, QLatin1Char('0')),
             harfler[(i * 5) % 8] + QStringLiteral(" %1").arg((i * 53) % kartlar),
             i == 7 ? QString() : QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0')), 3,
             i % 2);
    // Cards 7 and 18 appear twice, to give rows that share a card. The number of rows already
    // stored goes into the barcode to keep it unique: card 7 gets 2000000000700 and then
    // 2000000000701.
    for (const int i : {7, 7, 9, 18, 18, 27, 45, 63, 90, 117})
        c.exec(QStringLiteral("INSERT INTO Stekbar (Stsirano, Barkod) VALUES (:S, :B)"),
               {{QStringLiteral("S"), i},
                {QStringLiteral("B"),
                 QStringLiteral("2%1").arg(i * 100 + c.scalar(QStringLiteral("SELECT COUNT(*) "
                                                                             "FROM Stekbar"))
                                                         .toInt(),
                                           12, 10, QLatin1Char('0'))}});
    const QString sql = BarkodUrunListesi(c.dialect(), -1, -1);
    // Reduces rows to their Satir key, so a page can be compared with a piece of the whole read by
    // identity and order alone.
    const auto satirlari = [](const ormo::db::ListQuery::Rows& r) {
        QVariantList out;
        const qsizetype f = r.fields.indexOf(QStringLiteral("Satir"));
        for (const QVariantList& satir : r.rows)
            out << satir.value(f);
        return out;
    };
    // The %1 is kept inside the dialect's Turkish collation, so that each order can put its own
    // field there.
    const QString sqlTr = c.dialect().collateTurkish(QStringLiteral("%1"));
    struct Sira {
        // The order as the list query receives it. Every order ends in columns that settle ties:
        // rows of one card share code and Stsirano and differ in Ekbar.
        const char* sira;
        const char* butun; // the whole read's order, texts compared the Turkish way
        const char* alan;  // the field typed to
    };
    const Sira siralar[] = {
        {"Stokkod, Stsirano, Ekbar", "%1, Stsirano, Ekbar", "Stokkod"},
        {"Stokadi, Stsirano, Ekbar", "%1, Stsirano, Ekbar", "Stokadi"},
        {"Barkod, Ekbar, Stsirano", "%1, Ekbar, Stsirano", "Barkod"},
    };
    for (const Sira& s : siralar) {
        SCOPED_TRACE(s.sira);
        const QString alan = QString::fromLatin1(s.alan);
        // A plain sorted read of the whole list is the yardstick: its keys are the expected pages,
        // and its values supply the text that is typed.
        ormo::db::Query butun(c, QStringLiteral("SELECT Satir, ") + alan +
                                     QStringLiteral(" FROM (") + sql +
                                     QStringLiteral(") Gmhepsi ORDER BY ") +
                                     QString::fromLatin1(s.butun).arg(sqlTr.arg(alan)));
        QVariantList anahtarlar, degerler;
        for (butun.open(); !butun.eof(); butun.next()) {
            anahtarlar << butun.value(0);
            degerler << butun.value(1);
        }
        butun.close();
        const int n = static_cast<int>(anahtarlar.size());
        // 119 cards have a barcode of their own, as card 7 has none, and 10 extra barcodes come on
        // top: 129 rows.
        ASSERT_EQ(n, kartlar - 1 + 10);
        ormo::db::ListQuery l(c, sql, QString::fromLatin1(s.sira), QStringLiteral("Satir"));
        // Both limits are set to 10 so that 129 rows are enough to have places far from the start
        // and the end.
        l.setSeekFrom(10);
        l.setCountedReach(10);
        ASSERT_TRUE(l.canSlice());
        ASSERT_EQ(l.count(), n);
        // With 129 rows the pages start at 0, 11, 40, 64, 94, 117 and 124: from the very first
        // row, just past the limit of 10, through the middle, to a last page that ends exactly on
        // the last row.
        for (const int ilk : {0, 11, 40, n / 2, n - 35, n - 12, n - 5}) {
            const QVariantList dilim = satirlari(l.readRows(ilk, 5, n));
            EXPECT_EQ(dilim, anahtarlar.mid(ilk, 5)) << ilk;
        }
        // A row far from both ends, its whole value typed: an estimated place, the rows from
        // it those of the whole read, and once counted its place in the whole read.
        const int orta = n / 2;
        // A typed text leads to the first row that starts with it, which may lie before the middle
        // row, for instance when a card with extra barcodes repeats its code. Walking back while
        // the value before also matches finds that row, compared in Turkish capitals.
        int gercek = orta;
        while (gercek > 0 && ormo::db::trUpper(degerler[gercek - 1].toString())
                                 .startsWith(ormo::db::trUpper(degerler[orta].toString())))
            --gercek;
        const int yer = l.placeOfPrefix(alan, degerler[orta].toString());
        ASSERT_GE(yer, 0);
        EXPECT_FALSE(l.placeCounted());
        // The place is still an estimate, yet rows read from it must already be the right ones.
        // After countPlace the number itself must be exact as well.
        EXPECT_EQ(satirlari(l.readRows(yer, 5, n)), anahtarlar.mid(gercek, 5));
        l.countPlace();
        EXPECT_EQ(l.lastPlace(), gercek);
    }

    // One group's cards, with their extra barcodes: the odd ones, 59 with a barcode of their own
    // and 7 extra barcodes.
    ormo::db::ListQuery grup(c, BarkodUrunListesi(c.dialect(), 1, -1),
                             QStringLiteral("Stokkod, Stsirano, Ekbar"), QStringLiteral("Satir"),
                             [](ormo::db::Query& q) { q.bind(QStringLiteral("Grup"), 1); });
    // Of the 60 odd cards card 7 drops out, and the extra barcodes are those of 7 twice, 9, 27,
    // 45, 63 and 117: 59 + 7 = 66.
    EXPECT_EQ(grup.count(), 66);

    if (!c.dialect().isSqlite())
        return; // a server weighs its plans by the rows it holds
    // The extra barcodes alone, in the card orders: their first page and one far from the ends.
    const QString ekler = sql.mid(sql.indexOf(QStringLiteral(" UNION ALL ")) + 11);
    for (const char* sira : {"Stokkod, Stsirano, Ekbar", "Stokadi, Stsirano, Ekbar"}) {
        SCOPED_TRACE(sira);
        // ekler is the part of the list's SQL behind its UNION ALL, the half that reads the extra
        // barcodes.
        ormo::db::ListQuery l(c, ekler, QString::fromLatin1(sira), QStringLiteral("Satir"));
        // Ten rows are too few for the limit used above, so it is lowered to 2 to have a page far
        // from the ends.
        l.setSeekFrom(2);
        const int n = l.count();
        ASSERT_EQ(n, 10);
        // Asks the plan of each part for its steps on Stokkart. Each must find the card by its
        // key; a step that walks an index of the cards would give the right rows too, so comparing
        // results could not reveal it.
        const auto planla = [&](const std::vector<ormo::db::ListQuery::Part>& parcalar) {
            for (const ormo::db::ListQuery::Part& p : parcalar) {
                QVariantMap degerler;
                // The parts name their values Gm1, Gm2 and so on, counted from 1, in the order
                // they are stored.
                for (qsizetype v = 0; v < p.values.size(); ++v)
                    degerler.insert(QStringLiteral("Gm%1").arg(v + 1), p.values[v]);
                for (const QString& adim :
                     tableSteps(c, p.sql, degerler, QStringLiteral("Stokkart")))
                    EXPECT_TRUE(adim.contains(QStringLiteral("PRIMARY KEY")) ||
                                adim.contains(QStringLiteral("(Stsirano=?)")))
                        << adim.toStdString() << "\n"
                        << p.sql.toStdString();
            }
        };
        planla(l.sliceParts(0, 2, n));
        planla(l.sliceParts(4, 2, n));
        // The typed field is the first column of the order, Stokkod or Stokadi. The place found
        // this way is read by its own parts, so their plans are checked too.
        const int yer =
            l.placeOfPrefix(QString::fromLatin1(sira).section(u',', 0, 0), QStringLiteral("Ş"));
        ASSERT_GE(yer, 0);
        planla(l.sliceParts(yer, 2, n));
    }
}

// Runs every test of the class once for each backend, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, BarkodEtiketleri, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
