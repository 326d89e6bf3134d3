/*
 * Shows the risk position of one current account as read-only amounts: cheque and note totals, the
 * open account and the risks. The constructor only builds empty labels and boxes. prepareFields
 * then starts the calculation, which takes the account key from the text of LCarisira, so that
 * label must be filled beforehand. The figures come back in one CariRiskDurumu and are copied to
 * the boxes as text.
 */
#include "accounts/windows/tfcaririsk.h"

#include "accounts/cari_risk.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* tutarAlani(QWidget* parent, const char* ad) {
    QLineEdit* e = ormo::ui::textField(parent, QString::fromLatin1(ad));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    // Keeps Tab and mouse clicks from giving focus to a box that can't be edited.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

void tutarYaz(QLineEdit* alan, double deger) {
    alan->setText(ormo::numeric::groupedNumber(deger, 2));
}

} // namespace

TFCaririsk::TFCaririsk(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCaririsk"));
    setWindowTitle(QStringLiteral("Cari Risk Durumu ..."));
    QWidget* b = body();
    const auto etiket = [b](const char* ad) {
        return ormo::ui::named(new QLabel(b), QString::fromLatin1(ad));
    };
    LCarisira = etiket("LCarisira");
    LCarikod = etiket("LCarikod");
    LUnvan = etiket("LUnvan");
    LTel1 = etiket("LTel1");
    LSehir = etiket("LSehir");
    auto* cari = new QGridLayout;
    cari->addWidget(LCarikod, 0, 0);
    cari->addWidget(LUnvan, 0, 1);
    cari->addWidget(LCarisira, 0, 2);
    cari->addWidget(LTel1, 1, 0);
    cari->addWidget(LSehir, 1, 1);

    auto* tablo = new QGridLayout;
    int satir = 0;
    // The pointer is taken by reference, so the call sets the member itself. Each kolon spans two
    // grid columns, caption then box: kolon 0 uses columns 0 and 1, kolon 1 uses 2 and 3. satir is
    // captured by reference too, so each ++satir moves later calls down a row.
    const auto sutun = [&](QLineEdit*& alan, const char* ad, const QString& baslik, int kolon) {
        alan = tutarAlani(b, ad);
        tablo->addWidget(new QLabel(baslik, b), satir, kolon * 2);
        tablo->addWidget(alan, satir, kolon * 2 + 1);
    };
    sutun(Ealcektop, "Ealcektop", QStringLiteral("Alınan Çek Toplamı"), 0);
    sutun(Ealsentop, "Ealsentop", QStringLiteral("Alınan Senet Toplamı"), 1);
    ++satir;
    sutun(EVercektop, "EVercektop", QStringLiteral("Verilen Çek Toplamı"), 0);
    sutun(Eversentop, "Eversentop", QStringLiteral("Verilen Senet Toplamı"), 1);
    ++satir;
    sutun(Etahcektop, "Etahcektop", QStringLiteral("Tahsil Edilecek Çekler"), 0);
    sutun(Etahsenet, "Etahsenet", QStringLiteral("Tahsil Edilecek Senetler"), 1);
    ++satir;
    sutun(EOdcektop, "EOdcektop", QStringLiteral("Ödenecek Çekler"), 0);
    sutun(EOdsenet, "EOdsenet", QStringLiteral("Ödenecek Senetler"), 1);
    ++satir;
    sutun(ECirocekler, "ECirocekler", QStringLiteral("Cirolanmış Çekler"), 0);
    sutun(RxCalcEdit1, "RxCalcEdit1", QStringLiteral("Cirolanmış Senetler"), 1);
    ++satir;
    sutun(Ecekiade, "Ecekiade", QStringLiteral(" İade Edilen Çek Toplamı "), 0);
    sutun(ESeniade, "ESeniade", QStringLiteral(" İade Edilen Senet Toplamı "), 1);
    ++satir;
    sutun(Eacikhesap, "Eacikhesap", QStringLiteral(" Açık Hesap "), 0);
    Lbakiye = etiket("Lbakiye");
    // Column 2 is where a second pair's caption would go, so the debit or credit word stands
    // beside the open account amount.
    tablo->addWidget(Lbakiye, satir, 2);
    ++satir;
    sutun(ECekriski, "ECekriski", QStringLiteral(" Çek Riski "), 0);
    sutun(ESenriski, "ESenriski", QStringLiteral(" Senet Riski "), 1);
    ++satir;
    sutun(EToprisk, "EToprisk", QStringLiteral(" Toplam Risk "), 0);

    auto* layout = new QVBoxLayout(b);
    layout->addLayout(cari);
    layout->addLayout(tablo);
    BCik = addLeaveButton(QStringLiteral("BCik"), QStringLiteral("Çık"));
    // The amount boxes refuse focus, so the leave button is named as the first field.
    setFirstField(BCik);
}

void TFCaririsk::prepareFields() {
    CariRiskHesapla();
}

void TFCaririsk::CariRiskHesapla() {
    // The leading :: reaches the free function; without it the member of the same name hides it.
    // toInt gives 0 for empty or non-numeric text, and the calculation is still called with that
    // key.
    const CariRiskDurumu r =
        ::CariRiskHesapla(hooks().database(), LCarisira->text().toInt(), QDate::currentDate());
    tutarYaz(Ealcektop, r.Alinancek);
    tutarYaz(EVercektop, r.Verilencek);
    tutarYaz(Etahcektop, r.Tahsilcek);
    tutarYaz(EOdcektop, r.Odenecekcek);
    tutarYaz(ECirocekler, r.Cirolucek);
    tutarYaz(Ecekiade, r.Iadecek);
    tutarYaz(Ealsentop, r.Alinansenet);
    tutarYaz(Eversentop, r.Verilensenet);
    tutarYaz(Etahsenet, r.Tahsilsenet);
    tutarYaz(EOdsenet, r.Odeneceksenet);
    tutarYaz(RxCalcEdit1, 0); // endorsed notes are not followed
    tutarYaz(ESeniade, r.Iadesenet);
    tutarYaz(Eacikhesap, r.Acikhesap);
    // The sign picks the word: 150 gives "(Borçlu)", -150 gives "(Alacaklı)", and 0 empties the
    // label, clearing any word left by an earlier calculation.
    Lbakiye->setText(r.Acikhesap > 0   ? QStringLiteral("(Borçlu)")
                     : r.Acikhesap < 0 ? QStringLiteral("(Alacaklı)")
                                       : QString());
    tutarYaz(ECekriski, r.Cekriski);
    tutarYaz(ESenriski, r.Senetriski);
    // Bypasses tutarYaz because the total is formatted with 0 instead of 2.
    EToprisk->setText(ormo::numeric::groupedNumber(r.Toplamrisk, 0));
}
