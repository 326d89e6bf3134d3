// The scale's PLU files: each model's lines of one card as a table of cases, and the window
// driven by keys over a company of either engine: the choice by range and codes, the
// refusals, the file written whole in the scale's order and replaced by a rerun, a failed
// write leaving the old file, and the program set for a Digi model offered the file.

#include "exchange/terazi_dosyasi.h"
#include "exchange/windows/tfterazigonder.h"
#include "platform/db/db_error.h"
#include "shell/schema/database_catalogue.h"
#include "stock/windows/tfstokaraliksec.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringDecoder>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString T = QStringLiteral("\t");

// One row of the table: a card, the model it is written for and the complete lines expected,
// padding and closing tabs included. The name is printed when the row fails.
struct SatirDurumu {
    const char* ad;
    TeraziUrunu urun;
    TeraziModeli model;
    QStringList satirlar;
};

QString bosluk(int n) {
    return QString(n, u' ');
}

// Compares whole lines, so a change in a field's width, order or padding fails here. The three
// cards cover a short one, one that overruns the field widths, and one with neither a barcode nor
// a day count.
TEST(TeraziSatirlari, EachModelWritesItsFieldsOfOneCard) {
    // The name has 31 characters, more than any model takes, and is full of Turkish letters. CAS
    // keeps 25 of them as they are; SM80 keeps 17 and writes them without their marks, so "ÇİĞ"
    // becomes "CIG".
    const QString ad30 = QStringLiteral("ÇİĞ KÖFTE ŞİŞ ÜZÜM IĞDIR 123456");
    // The price 12.345 has to come out as 1234, cut and not rounded. Of the barcode 869123, CAS
    // takes the last four digits, 9123. The day count 7 becomes H007 on the SM80.
    const TeraziUrunu kisa{QStringLiteral("123"), QStringLiteral("Elma"), QStringLiteral("869123"),
                           12.345, 7};
    // A PLU of six digits is longer than the usual five and is written in full, not cut. The same
    // goes for the day count: 1200 gives H1200 although shorter ones are filled to three digits.
    const TeraziUrunu uzun{QStringLiteral("123456"), ad30.left(30), QStringLiteral("12"), 0, 1200};
    // In binary, 0.29 times 100 falls just below 29, so simply cutting it would give 28; the
    // expected B29 guards against that. With a day count of zero the SM80 line has C17 in place of
    // C18.
    const TeraziUrunu vadesiz{QStringLiteral("5"), QStringLiteral("Armut"), QString(), 0.29, 0};
    const SatirDurumu durumlar[] = {
        {"cas kısa",
         kisa,
         TeraziModeli::Cas,
         {QStringLiteral("123 ") + T + QStringLiteral("Elma") + bosluk(21) + bosluk(3) + T +
          bosluk(28) + T + QStringLiteral("1234    ") + T + QStringLiteral("0  ") + T +
          QStringLiteral("0   ") + T + QStringLiteral("9123  ") + T + QStringLiteral("0 ") + T +
          QStringLiteral("0 ") + T}},
        {"cas uzun",
         uzun,
         TeraziModeli::Cas,
         {QStringLiteral("123456") + T + ad30.left(25) + bosluk(3) + T + bosluk(28) + T +
          QStringLiteral("0       ") + T + QStringLiteral("0  ") + T + QStringLiteral("0   ") + T +
          QStringLiteral("12  ") + T + QStringLiteral("0 ") + T + QStringLiteral("0 ") + T}},
        {"sm80 vadeli",
         kisa,
         TeraziModeli::DigiSm80,
         {QStringLiteral("WHFA00123\tB1234\tC18\tE5\tF28001230000001\tG997\tH007\tK000\tQ7400\t"),
          QStringLiteral("WHHA00123\tB1\tC7\tDElma \t")}},
        {"sm80 uzun",
         uzun,
         TeraziModeli::DigiSm80,
         {QStringLiteral("WHFA123456\tB0\tC18\tE5\tF281234560000001\tG997\tH1200\tK000\tQ7400\t"),
          QStringLiteral("WHHA123456\tB1\tC7\tDCIG KOFTE SIS UZU \t")}},
        {"sm80 vadesiz",
         vadesiz,
         TeraziModeli::DigiSm80,
         {QStringLiteral("WHFA00005\tB29\tC17\tE5\tF28000050000001\tG997\tH000\tK000\tQ7400\t"),
          QStringLiteral("WHHA00005\tB1\tC7\tDArmut \t")}},
        {"sm25",
         kisa,
         TeraziModeli::DigiSm25,
         {QStringLiteral("WAFA00123\tB27001230000002\tC0997\tL00B0\tX1234\t"),
          QStringLiteral("WDAA00123\tH01\tI5\t"), QStringLiteral("WDBA00123\tB1\tC0400\tDElma \t"),
          QStringLiteral("WDBA00123\tB2\tC0400\tD") + bosluk(17) + T}},
    };
    // EXPECT rather than ASSERT, so one wrong model does not hide the results of the others.
    for (const SatirDurumu& d : durumlar)
        EXPECT_EQ(TeraziSatirlari(d.model, d.urun), d.satirlar) << d.ad;
    // The common forms: an empty PLU is five zeros, a negative price keeps its sign.
    EXPECT_EQ(TeraziPlu5(QString()), QStringLiteral("00000"));
    EXPECT_EQ(TeraziFiyati(12.5), QStringLiteral("1250"));
    // The cut goes towards zero: -345.6 becomes -345, where rounding down would give -346.
    EXPECT_EQ(TeraziFiyati(-3.456), QStringLiteral("-345"));
}

// Puts four cards in a company and opens the window over them. Their PLUs 20, 10, 30 and 15 are
// out of order on purpose of the checks: a file in card order would differ from one in PLU order.
class TeraziPenceresi : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Stokkart"});
        // Card 3 has no barcode; 4 is of another special code.
        kart(1, QStringLiteral("20"), QStringLiteral("Kaşar Peyniri"), QStringLiteral("8690001"),
             QStringLiteral("A"), 7);
        kart(2, QStringLiteral("10"), QStringLiteral("Sucuk"), QStringLiteral("8690002"),
             QStringLiteral("A"), 0);
        kart(3, QStringLiteral("30"), QStringLiteral("Zeytin"), QString(), QStringLiteral("A"), 0);
        kart(4, QStringLiteral("15"), QStringLiteral("Pastırma"), QStringLiteral("8690004"),
             QStringLiteral("B"), 0);
        // The same path that the window offers by itself, which the first test checks, so files
        // are written here without typing a name.
        dosya_ = folder_->programFolder() + QStringLiteral("OrmoTer.plu");
        w_ = std::make_unique<TFTerazigonder>(nullptr);
        ASSERT_TRUE(showActive(w_.get()));
    }
    void TearDown() override {
        // The window works on the company's database and so must go before the base class takes
        // that down.
        w_.reset();
        CompanyTest::TearDown();
    }
    // The two prices are different multiples of the card number, so the file shows which one was
    // used: card 2 costs 3.00 by Fiyat1 and 20.00 by Fiyat4.
    void kart(int Sirano, const QString& Plu, const QString& Ad, const QString& Barkod,
              const QString& Ozkod1, int Maxvade) {
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Teraziplu, "
                                 "Barkod, Ozkod1, Fiyat1, Fiyat4, Maxvade) VALUES (:S, :K, :A, "
                                 ":P, :B, :O, :F1, :F4, :M)"),
                  {{QStringLiteral("S"), Sirano},
                   {QStringLiteral("K"), QString(QStringLiteral("K") + QString::number(Sirano))},
                   {QStringLiteral("A"), Ad},
                   {QStringLiteral("P"), Plu},
                   {QStringLiteral("B"), Barkod},
                   {QStringLiteral("O"), Ozkod1},
                   {QStringLiteral("F1"), Sirano * 1.5},
                   {QStringLiteral("F4"), Sirano * 10.0},
                   {QStringLiteral("M"), Maxvade}});
    }
    void bas(QWidget* w) {
        w->setFocus();
        pressKey(Qt::Key_Space);
    }
    // "Ürün Seç" with the range dialog filled by keys.
    void sec(const QString& Barbas, const QString& Ozkod1) {
        driveNextModal([=](QDialog* d) {
            auto* F = qobject_cast<TFStokaraliksec*>(d);
            ASSERT_NE(F, nullptr);
            retypeText(F->EOzelkod1, Ozkod1);
            retypeText(F->EBarbas, Barbas);
            pressKey(Qt::Key_F9);
        });
        bas(w_->BSec);
    }
    // Index 0 writes CAS lines, 1 SM80 and 2 SM25; the tests rely on this order of the list.
    void model(int i) {
        w_->ETerazi->setFocus();
        w_->ETerazi->setCurrentIndex(i);
    }
    QStringList dosyaSatirlari() const {
        QFile f(dosya_);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Read as raw bytes, since the line ends must be exactly CR LF and the Turkish letters are
        // in windows-1254. As the last line ends in CR LF too, splitting leaves an empty piece at
        // the end, which is dropped. A file that cannot be opened gives an empty list.
        const QByteArray b = f.readAll();
        EXPECT_TRUE(b.endsWith("\r\n"));
        QStringDecoder cp("windows-1254");
        QStringList s = QString(cp.decode(b)).split(QStringLiteral("\r\n"));
        s.removeLast();
        return s;
    }
    // Joins PLU and name of each line, such as "10Sucuk". It fits CAS files only, where these are
    // the first two tab-separated fields.
    QStringList plular() const {
        QStringList p;
        for (const QString& s : dosyaSatirlari())
            p << s.section(T, 0, 0).trimmed() + s.section(T, 1, 1).trimmed();
        return p;
    }

    QString dosya_;
    std::unique_ptr<TFTerazigonder> w_;
};

TEST_P(TeraziPenceresi, TheRefusalsThenTheChosenCardsInPluOrderReplacingTheFile) {
    ScriptedMessages m;
    // The check for chosen cards comes before the one for the model: nothing is set yet, and only
    // this message appears.
    m.expect(QStringLiteral("Gönderilecek Ürün Yok !.. Önce Ürün Seçin."));
    bas(w_->BGonder);
    sec(QString(), QStringLiteral("A"));
    EXPECT_EQ(w_->rows().rowCount(), 2); // no barcode, another code: left out
    m.expect(QStringLiteral("Terazinizin markasını seçin."));
    bas(w_->BGonder);
    EXPECT_FALSE(QFile::exists(dosya_));
    EXPECT_EQ(QDir::fromNativeSeparators(w_->EDosyaadi->text()), dosya_);

    model(0);
    // Model 0 has no program to call, so no path is announced.
    EXPECT_TRUE(w_->LMesaj->text().isEmpty());
    m.expect(QDir::toNativeSeparators(dosya_) + QStringLiteral(" dosyası hazırlandı."));
    bas(w_->BGonder);
    EXPECT_EQ(plular(),
              (QStringList{QStringLiteral("10Sucuk"), QStringLiteral("20Kaşar Peyniri")}));
    // The first line is card 2 with PLU 10. Its Fiyat4, the price the window starts with, is
    // 20.00, written as 2000 and filled to eight places.
    EXPECT_TRUE(dosyaSatirlari().value(0).contains(T + QStringLiteral("2000    ") + T));

    // A rerun with another choice, model and price replaces the file.
    sec(QStringLiteral("8690002"), QString());
    EXPECT_EQ(w_->rows().rowCount(), 2);
    model(2);
    w_->EFiyat->setCurrentIndex(0);
    m.expect(QDir::toNativeSeparators(dosya_) + QStringLiteral(" dosyası hazırlandı."));
    bas(w_->BGonder);
    const QStringList satirlar = dosyaSatirlari();
    // Two cards at four lines each, so the second card starts at index 4. X300 is card 2 at
    // Fiyat1, 2 * 1.5 = 3.00.
    ASSERT_EQ(satirlar.size(), 8);
    EXPECT_EQ(satirlar[0], QStringLiteral("WAFA00010\tB27000100000002\tC0997\tL00B0\tX300\t"));
    EXPECT_EQ(satirlar[4].left(9), QStringLiteral("WAFA00015"));

    // A file that cannot be written leaves the old one.
    const QString yok = folder_->programFolder() + QStringLiteral("yok/OrmoTer.plu");
    retypeText(w_->EDosyaadi, yok);
    m.expect(yok + QStringLiteral(" dosyası oluşturulamadı !.."));
    bas(w_->BGonder);
    EXPECT_FALSE(QFile::exists(yok));
    // A write that fails on its way leaves the old file in its place.
    db().exec(QStringLiteral("ALTER TABLE Stokkart RENAME TO Stokkart2"));
    QString hata;
    EXPECT_THROW(TeraziDosyasiYaz(db(), {}, TeraziModeli::Cas, 4, dosya_, hata), ormo::db::DbError);
    db().exec(QStringLiteral("ALTER TABLE Stokkart2 RENAME TO Stokkart"));
    EXPECT_EQ(dosyaSatirlari(), satirlar);
    EXPECT_TRUE(m.allAnswered());
}

// A small shell script takes the place of the scale's program and copies the file it is given,
// which proves both that it was started and which file it received.
TEST_P(TeraziPenceresi, TheProgramSetForADigiModelIsOfferedTheFile) {
    const QString alinan = folder_->programFolder() + QStringLiteral("alinan.plu");
    const QString betik = folder_->programFolder() + QStringLiteral("sm80gon.sh");
    {
        QFile f(betik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The copy is made under another name and then moved, so alinan.plu appears only when
        // complete and the wait below cannot see half a file. arg() fills in every %1, while "$1"
        // stays for the shell.
        f.write(QStringLiteral("#!/bin/sh\ncp \"$1\" \"%1.tmp\" && mv \"%1.tmp\" \"%1\"\n")
                    .arg(alinan)
                    .toUtf8());
        f.close();
        // A newly written file is not executable, so the owner's right to run it has to be added.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The window is already open at this point, so the command has to be read after its
        // construction. The settings object goes at the end of the block, which writes the value
        // out before the window needs it.
        QSettings ayar(folder_->programFolder() + QStringLiteral("Ormo-ayar.ini"),
                       QSettings::IniFormat);
        ayar.setValue(QStringLiteral("Terazi/Sm80Komut"), betik);
    }
    ScriptedMessages m;
    sec(QString(), QString());
    model(1);
    EXPECT_EQ(w_->LMesaj->text(), QStringLiteral("Çağırılacak Dosya : ") + betik);
    // Declined: only the file is written; confirmed: the program gets it.
    m.expect(QStringLiteral("Ürünler hazırlandı. ") + betik + QStringLiteral(" çalıştırılsın mı ?"),
             2);
    m.expect(QDir::toNativeSeparators(dosya_) + QStringLiteral(" dosyası hazırlandı."));
    bas(w_->BGonder);
    // No limits leave the three cards with a barcode, at two lines each for the SM80.
    EXPECT_EQ(dosyaSatirlari().size(), 6);
    m.expect(QStringLiteral("Ürünler hazırlandı. ") + betik + QStringLiteral(" çalıştırılsın mı ?"),
             1);
    m.expect(QStringLiteral("Ürünler hazırlandı ve ") + betik + QStringLiteral(" çağrıldı."));
    bas(w_->BGonder);
    EXPECT_TRUE(m.allAnswered());
    // The script may still be running when the button's handler returns, so its result is awaited
    // for up to 30 seconds. If it never comes, opening the file below fails the test instead of
    // hanging it.
    const QDeadlineTimer sure(30000);
    while (!QFile::exists(alinan) && !sure.hasExpired())
        QThread::msleep(20);
    QFile a(alinan), d(dosya_);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), d.readAll());
}

ORMO_COMPANY_BACKENDS(TeraziPenceresi);

} // namespace
