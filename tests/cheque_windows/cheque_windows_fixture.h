#pragma once

#include "cheques/cek_servisi.h"
#include "cheques/windows/tfcekdurum.h"
#include "cheques/windows/tfcekler.h"
#include "cheques/windows/tfceknew.h"
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/anahtar_kutusu.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <functional>
#include <memory>

inline void yaz(QLineEdit* alan, const QString& metin) {
    retypeText(alan, metin);
}

// One input of an entry dialog and the warning F9 answers it with.
struct KontrolAdimi {
    std::function<void()> hazirla;
    const char* mesaj;
};

// Each input in turn is refused by F9 with its warning, the dialog staying open.
inline void kontrolleriDene(ScriptedMessages& m, QWidget& F,
                            std::initializer_list<KontrolAdimi> adimlar) {
    for (const KontrolAdimi& a : adimlar) {
        a.hazirla();
        m.expect(QString::fromUtf8(a.mesaj));
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F.isVisible()) << a.mesaj;
    }
}

class ChequeDialog : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Bankalar", "Carikart", "Carihar",  "Chartip",  "Duzhar",    "Heskapat",
                      "Kasa",     "Kasahar",  "Cek",      "Cekdurum", "Cektip",    "Cekdurtip",
                      "Params",   "Dovizler", "Personel", "Carigrup", "EkranAlan", "Fishead",
                      "Bankahar", "Params2",  "Kasaizin"});
        logIn(QStringLiteral("Cek"), QString(20, u'1'));
        IzinBastar = QDate(2000, 1, 1);
        IzinBittar = QDate(2100, 1, 1);
        for (const char* sql :
             {"INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi, Hesapno, Sube, Dovcins, "
              "Kesilencek) VALUES (1, 'AKB', 'Akbank', '111', 'Merkez', 0, 0)",
              "INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, Dovbakiye) VALUES "
              "(1, 'C1', 'Müşteri', 300, 100, 0)"})
            db().exec(QString::fromUtf8(sql));
    }
    void TearDown() override {
        IzinBastar = {};
        IzinBittar = {};
        CompanyTest::TearDown();
    }
    // A new cheque of kind Ctur in the dialog, driven by `doldur`; the dialog's result.
    int yeni(int Ctur, const std::function<void(TFceknew&)>& doldur, CekKaydi* Sonuc = nullptr) {
        TFceknew F;
        CekTemizle(F.Kayit);
        F.Kayit.Calvertar = QDate(2026, 3, 2);
        F.Kayit.Cvade = QDate(2026, 4, 1);
        F.Tip = CekServisi(db()).CekTipYukle(Ctur);
        F.Mod = 1;
        driveNextModal([&](QDialog*) { doldur(F); });
        const int r = F.exec();
        if (Sonuc)
            *Sonuc = F.Kayit;
        return r;
    }
    // A cheque of kind Ctur on account 1 saved through the service (a given one on bank 1).
    CekKaydi cekKaydet(int Ctur, double Tutar, const QString& No = {}, const QString& Banka = {}) {
        CekKaydi k;
        CekTemizle(k);
        k.Ctur = Ctur;
        k.Ccrsirano = 1;
        k.Ctutar = Tutar;
        k.Ccekno = No;
        k.CBanka = Banka;
        k.Calvertar = k.Cvade = QDate(2026, 3, 2);
        if (Ctur == 1 || Ctur == 3)
            k.Cbnsirano = 1;
        CekServisi(db()).CekKaydet(1, k);
        return k;
    }
    static void temel(TFceknew& F) {
        yaz(F.Ecarikod, QStringLiteral("C1"));
        pressKey(Qt::Key_Tab);
        yaz(F.Ebankakod, QStringLiteral("AKB"));
        yaz(F.Ecekno, QStringLiteral("Ç-1"));
        F.ETutar->setValue(1000);
    }
};

// The same company with the note tables and a settings row.
class NoteCompany : public ChequeDialog {
protected:
    void SetUp() override {
        ChequeDialog::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Senet", "Sendurum", "Sentip", "Sendurtip"});
        if (scalar(QStringLiteral("SELECT COUNT(*) FROM Params")).toInt() == 0)
            db().exec(QStringLiteral("INSERT INTO Params (Cekgoster) VALUES (0)"));
    }
};

// One status change of the document of key Anahtar from F12 over its portfolio: the new status
// of its side chosen, the account or bank the picker leaves (Kod and its key Hesap) or the cash
// box, then F9.
struct DurumAdimi {
    int Yeni;
    const char* Kod = nullptr;
    int Hesap = 0;
    int Kasa = 0;
};

inline void F12IleDegistir(ormo::ui::ListWindow& L, const QString& Anahtari, int Anahtar,
                           bool Verilen, const DurumAdimi& a) {
    ASSERT_TRUE(L.moveTo(Anahtari, Anahtar));
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFCekdurum*>(d);
        (Verilen ? F.Verilenler : F.Alinanlar)->button(a.Yeni)->click();
        if (a.Kod) {
            // As the picker leaves its choice.
            F.ECarihesap->setText(QString::fromLatin1(a.Kod));
            F.LSirano->setText(QString::number(a.Hesap));
        }
        if (a.Kasa)
            anahtarKutusuSec(F.EKasakod, a.Kasa);
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F12);
}

inline QAction* menuItem(ormo::ui::ListWindow& L, const QString& caption) {
    for (QAction* a : L.popupMenu()->actions())
        if (a->text() == caption)
            return a;
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
}

class ChequePortfolio : public ChequeDialog {
protected:
    void TearDown() override {
        list_.reset();
        ChequeDialog::TearDown();
    }
    TFcekler& ac() {
        list_ = std::make_unique<TFcekler>();
        EXPECT_TRUE(showActive(list_.get()));
        list_->grid()->setFocus();
        return *list_;
    }
    std::unique_ptr<TFcekler> list_;
};
