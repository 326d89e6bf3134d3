// Raw label printing on a print service of the test's own (raw queues on file devices, read
// back): the printer list, the raw job's refusals, the label definitions kept by keys, the
// template filling, and the labels of item cards and current accounts.

#include "cups_sunucusu.h"
#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "platform/printing/raw_printer.h"
#include "reporting/etiket_kuyrugu.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/barkod_etiket_pencereleri.h"
#include "reporting_fixture.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/failing_write.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace p = ormo::printing;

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
    s->KuyrukEkle(QStringLiteral("HAM2"), true);
    int varsayilan = -1;
    const QStringList liste = p::YaziciListesiAl(varsayilan);
    ASSERT_TRUE(liste.contains(QStringLiteral("HAM1")));
    EXPECT_EQ(liste.value(varsayilan), QStringLiteral("HAM2"));

    // Copies outside 1..32767 and names that are no queue's never reach the service.
    const int onceki = s->IsSayisi(QStringLiteral("HAM1"));
    for (const int kopya : {0, 40000})
        EXPECT_THROW(p::YaziciAc(QStringLiteral("HAM1"), QStringLiteral("x"), {}, kopya),
                     p::YaziciHatasi);
    for (const char* ad : {"", "HAM 1", "../HAM1", "HAM#1"})
        EXPECT_THROW(p::YaziciAc(QString::fromUtf8(ad), QStringLiteral("x"), {}, 1),
                     p::YaziciHatasi)
            << ad;
    EXPECT_FALSE(p::YaziciAcik());
    EXPECT_EQ(s->IsSayisi(QStringLiteral("HAM1")), onceki);

    // Bytes as they are, an empty text adding nothing, the form feed last.
    p::YaziciAc(QStringLiteral("HAM1"), QStringLiteral("DosyaYazdir.Ormo"), {}, 1);
    EXPECT_TRUE(p::HamYaz(QByteArray("^XA\r\n\x00\xfe", 7)));
    EXPECT_TRUE(p::HamYaz(QByteArray()));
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
    EXPECT_THROW(p::YaziciAc({}, QStringLiteral("x"), QStringLiteral("goreli.prn"), 1),
                 p::YaziciHatasi);

    // A queue that refuses jobs: the service's own text, nothing left open.
    s->JobKabul(QStringLiteral("HAM1"), false);
    try {
        p::YaziciAc(QStringLiteral("HAM1"), QStringLiteral("x"), {}, 1);
        ADD_FAILURE() << "açıldı";
    } catch (const p::YaziciHatasi& e) {
        EXPECT_TRUE(e.mesaj().contains(QStringLiteral("accepting"))) << e.what();
    }
    EXPECT_FALSE(p::YaziciAcik());
    s->JobKabul(QStringLiteral("HAM1"), true);
    s->KuyrukSil(QStringLiteral("HAM1"));
    s->KuyrukSil(QStringLiteral("HAM2"));
}

TEST(EtiketDoldurma, PlaceholdersFilledOnceLeftToRight) {
    struct Durum {
        const char* ad;
        QString sablon;
        QVariantMap satir;
        int tamamla, hane;
        QString beklenen;
    };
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
    for (const Durum& d : durumlar) {
        BarkodEtiketKaydi t;
        t.Adettamamla = d.tamamla;
        t.Adethane = d.hane;
        EXPECT_EQ(EtiketAlanlariniDoldur(d.sablon, KuyrukEtiketDegerleri(d.satir, t)), d.beklenen)
            << d.ad;
    }
    EXPECT_EQ(
        MetinDegistir(QStringLiteral("~A~~A~"), QStringLiteral("~A~"), QStringLiteral("~A~x")),
        QStringLiteral("~A~x~A~x"));
}

class BarkodEtiketleri : public ReportingTest {
protected:
    void SetUp() override {
        ReportingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        s_ = sunucu();
        ASSERT_NE(s_, nullptr);
        s_->KuyrukEkle(QStringLiteral("ETIKET"));
        s_->KuyrukEkle(QStringLiteral("LAZER"), true);
        const ormo::db::Schema sirket = SirketVeritabaniSemasi();
        for (const char* t : {"Stokkart", "Kdvorans", "Carikart"})
            ormo::db::createTable(Dm->DBK_Ormodb, *sirket.find(QString::fromLatin1(t)));
        Dm->DBK_Ormodb.attachWork(company_->workLocation());
        const ormo::db::Schema gecici = GeciciVeritabaniSemasi(QStringLiteral("Ormo"));
        ormo::db::createTable(Dm->DBK_Ormodb, *gecici.find(QStringLiteral("Dbarkodbas")), true);
        Dm->DBK_Ormodb.exec(
            QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani) VALUES (1, 18)"));
    }
    void TearDown() override {
        if (s_) {
            s_->KuyrukSil(QStringLiteral("ETIKET"));
            s_->KuyrukSil(QStringLiteral("LAZER"));
        }
        ReportingTest::TearDown();
    }
    void kart(int sirano, const QString& kod, const QString& ad, const QString& barkod) {
        Dm->DBK_Ormodb.exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, "
                                           "Barkod, Birim, Fiyat1, Alinan, Satilan, Kdvorani) "
                                           "VALUES (:S, :K, :A, :B, 'ADET', 12.5, 10, 3, 1)"),
                            {{QStringLiteral("S"), sirano},
                             {QStringLiteral("K"), kod},
                             {QStringLiteral("A"), ad},
                             {QStringLiteral("B"), barkod}});
    }
    int tanimSayisi() {
        return Dm->DBK_Zodozezel.scalar(QStringLiteral("SELECT COUNT(*) FROM Baryazicibas"))
            .toInt();
    }
    QString sablon(const QString& kod) { return raporlar() + kod + QStringLiteral(".prn"); }
    QByteArray dosya(const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The editor opened by the key on the list, driven by `drive`.
    void editor(Qt::Key key, const std::function<void(TFBarkodyazetiekle*)>& drive) {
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
    editor(Qt::Key_F7, [this](TFBarkodyazetiekle* F) {
        EXPECT_EQ(F->EYaziciadi->currentIndex(), -1); // no printer chosen for a new one
        EXPECT_EQ(F->EAlanlar->count(), TFBarkodyazetiekle::Alanlar().size());
        EXPECT_EQ(F->EAlanlar->item(0)->text(), QStringLiteral("~BARKOD~"));
        EXPECT_EQ(F->EAlanlar->item(F->EAlanlar->count() - 1)->text(),
                  QStringLiteral("~ETIKETADET~"));
        pressKey(Qt::Key_F9);
        typeText(QStringLiteral("../x"));
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("Raf Etiketi"));
        pressKey(Qt::Key_F9);
        retypeText(F->EKod, QStringLiteral("RAF"));
        pressKey(Qt::Key_F9);
        F->EYaziciadi->setCurrentIndex(F->EYaziciadi->findText(QStringLiteral("ETIKET")));
        pressKey(Qt::Key_F9);
        F->EEtikettanim->setFocus();
        typeText(QStringLiteral("N"));
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("A50,0,\""));
        F->EAlanlar->setCurrentRow(2); // ~STOKADI~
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
    EXPECT_EQ(dosya(sablon(QStringLiteral("RAF"))),
              QByteArray("N\nA50,0,\"~STOKADI~\"\nP~ETIKETADET~"));
    BarkodEtiketKaydi k;
    ASSERT_TRUE(BarkodEtiketiOku(Dm->DBK_Zodozezel, liste.currentKey().toInt(), k));
    EXPECT_EQ(k.YaziciAdi, QStringLiteral("ETIKET"));
    EXPECT_EQ(k.Adettamamla, 1);
    EXPECT_EQ(k.Adethane, 3);

    // The test label: no card with a barcode yet; then the first one, 2 copies, on ETIKET.
    m.expect(QStringLiteral("Önce Barkodlu Bir Stok Kart Girin !.."));
    liste.BDeneme->click();
    kart(1, QStringLiteral("ŞK-1"), QStringLiteral("Şeker"), QStringLiteral("8690000000012"));
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFBarkodyazetisec*>(d);
        EXPECT_TRUE(F->Gradet->isVisible());
        EXPECT_EQ(F->EYaziciadi->currentText(), QStringLiteral("ETIKET"));
        F->EAdet->setValue(2);
        pressKey(Qt::Key_F9);
    });
    liste.BDeneme->click();
    EXPECT_EQ(s_->Cikti(QStringLiteral("ETIKET")), QByteArray("N\r\nA50,0,\"Seker\"\r\nP002\r\n"));

    // A queue that refuses jobs: its text, and the run ends.
    s_->JobKabul(QStringLiteral("ETIKET"), false);
    m.expect(QStringLiteral("Destination \"ETIKET\" is not accepting jobs."));
    driveNextModal([](QDialog*) { pressKey(Qt::Key_F9); });
    liste.BDeneme->click();
    EXPECT_TRUE(m.allAnswered());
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
        EXPECT_TRUE(F->EKod->isReadOnly());
        EXPECT_TRUE(F->EAdetTamamla->isChecked());
        F->EEtikettanim->setPlainText(QStringLiteral("^XA~BARKOD~^XZ"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(dosya(sablon(QStringLiteral("RAF"))), QByteArray("^XA~BARKOD~^XZ"));
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(tanimSayisi(), 0);
    EXPECT_TRUE(QFile::exists(sablon(QStringLiteral("RAF"))));
    m.expect(QStringLiteral("Bu kodda bir dosya tanımlanmış !.."));
    editor(Qt::Key_F7, [](TFBarkodyazetiekle* F) {
        typeText(QStringLiteral("RAF"));
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("Yine Raf"));
        F->EYaziciadi->setCurrentIndex(0);
        F->EEtikettanim->setPlainText(QStringLiteral("X"));
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F->isVisible());
        pressKey(Qt::Key_Escape);
    });
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(tanimSayisi(), 0);

    // A row that cannot be written leaves no template of a new definition behind.
    {
        FailingWrite f(Dm->DBK_Zodozezel, QStringLiteral("Baryazicibas"), QStringLiteral("INSERT"));
        BarkodEtiketKaydi yeni;
        yeni.Dosyaadi = QStringLiteral("YENI");
        yeni.YaziciAdi = QStringLiteral("ETIKET");
        EXPECT_ANY_THROW(BarkodEtiketiKaydet(Dm->DBK_Zodozezel, yeni, QStringLiteral("X"), true));
        EXPECT_FALSE(QFile::exists(sablon(QStringLiteral("YENI"))));
    }

    // A definition whose printer is gone opens on the first printer of the list.
    BarkodEtiketKaydi eski;
    eski.Dosyaadi = QStringLiteral("ESKI");
    eski.Etiketadi = QStringLiteral("Eski");
    eski.YaziciAdi = QStringLiteral("KALDIRILDI");
    BarkodEtiketiKaydet(Dm->DBK_Zodozezel, eski, QStringLiteral("E"), true);
    liste.refresh();
    editor(Qt::Key_F8, [](TFBarkodyazetiekle* F) {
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
    const auto sec = [](QDialog* d) {
        EXPECT_FALSE(qobject_cast<TFBarkodyazetisec*>(d)->Gradet->isVisible());
        pressKey(Qt::Key_F9);
    };
    driveNextModal(sec);
    CariEtiketleriniBas(nullptr, {2});
    EXPECT_EQ(s_->Cikti(QStringLiteral("ETIKET")),
              QByteArray("C2 Cag Ltd 2 Izmir 0(232) 111 0001\r\n"));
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
    urun.Adettamamla = 1;
    urun.Adethane = 4;
    BarkodEtiketiKaydet(Dm->DBK_Zodozezel, urun,
                        QStringLiteral("~BARKOD~ ~FIYAT1~ ~KDVORANI~ ~ETIKETADET~"), true);
    kart(7, QStringLiteral("K7"), QStringLiteral("Çay"), QStringLiteral("8690000000074"));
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
    EXPECT_EQ(Dm->DBK_Ormodb
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                          Dm->DBK_Ormodb.work(QStringLiteral("Dbarkodbas")))
                  .toInt(),
              1);
    EXPECT_TRUE(m.allAnswered());
}

INSTANTIATE_TEST_SUITE_P(Backends, BarkodEtiketleri, ::testing::ValuesIn(testBackends()),
                         [](const auto& info) { return backendName(info.param); });

} // namespace
