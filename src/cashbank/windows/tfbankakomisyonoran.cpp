/*
 * Edits the commission rates of one bank account in a modal dialog. BankaKomisyonOranlariAc
 * creates it, hands over the account key and fills the heading; prepareFields then loads the
 * stored rates into the fields, and write collects them again and saves. Bankasira must therefore
 * be set before the dialog runs, since both loading and saving depend on it.
 */
#include "cashbank/windows/tfbankakomisyonoran.h"

#include "cashbank/banka_komisyon_orani.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using ormo::ui::named;

// Builds the layout only; no rates are read here, because Bankasira is still 0 during
// construction.
TFBankakomisyonoran::TFBankakomisyonoran(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FBankakomisyonoran"));
    setWindowTitle(QStringLiteral("Kredi Kartı Oranları ..."));
    QWidget* b = body();
    auto* duzen = new QVBoxLayout(b);
    auto* gBanka = new QGroupBox(QStringLiteral(" Banka "), b);
    LBanka = named(new QLabel(gBanka), QStringLiteral("LBanka"));
    LHesap = named(new QLabel(gBanka), QStringLiteral("LHesap"));
    auto* lBanka = new QHBoxLayout(gBanka);
    lBanka->addWidget(LBanka, 1);
    lBanka->addWidget(LHesap);
    duzen->addWidget(gBanka);

    auto* ust = new QWidget(b);
    EKomisyonoran = ormo::ui::numberField(ust, QStringLiteral("EKomisyonoran"), 2);
    ormo::ui::Form(ust).row(QStringLiteral(" Komisyon Oranı "), {EKomisyonoran});
    duzen->addWidget(ust);

    auto* gTaksit = new QGroupBox(
        QStringLiteral(" Hesaba Geçişlerde Taksit Sayısına Göre Kesinti Oranları "), b);
    auto* izgara = new QGridLayout(gTaksit);
    // ETak has room for 36 fields, so kEnCokTaksit must not exceed that; prepareFields and write
    // walk the same range.
    for (int i = 0; i < kEnCokTaksit; ++i) {
        ETak[static_cast<size_t>(i)] =
            ormo::ui::numberField(gTaksit, QStringLiteral("ETak%1").arg(i + 1), 2);
        // Twelve instalments go under each other, then a new pair of columns starts, label on the
        // left and field on the right. Instalment 15 has i = 14: row 2, label in column 2, field
        // in column 3. Instalment 36 ends in row 11, columns 4 and 5.
        const int satir = i % 12;
        const int sutun = (i / 12) * 2;
        izgara->addWidget(new QLabel(QString::number(i + 1), gTaksit), satir, sutun);
        izgara->addWidget(ETak[static_cast<size_t>(i)], satir, sutun + 1);
    }
    duzen->addWidget(gTaksit);

    auto* alt = new QWidget(b);
    EBonusoran = ormo::ui::numberField(alt, QStringLiteral("EBonusoran"), 2);
    EAciklama = ormo::ui::textField(alt, QStringLiteral("EAciklama"), 50);
    Egidertur = ormo::ui::comboField(alt, QStringLiteral("Egidertur"));
    ormo::ui::Form(alt)
        .row(QStringLiteral(" Bonus Oranı "), {EBonusoran})
        .row(QStringLiteral(" Açıklama "), {EAciklama})
        .row(QStringLiteral(" Gider Kodu "), {Egidertur});
    duzen->addWidget(alt);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(EKomisyonoran);
}

// Fills the expense box, then reads the account's rates and spreads them over the fields. The box
// must be filled before anahtarKutusuSec, which can select only an entry that is there.
void TFBankakomisyonoran::prepareFields() {
    ormo::db::Query q(hooks().database(), QStringLiteral("SELECT Sirano, Aciklama FROM Gidertur "
                                                         "ORDER BY Aciklama"));
    anahtarKutusuTablodan(Egidertur, q, QStringLiteral("Gidertur"), QStringLiteral("Sirano"),
                          QStringLiteral("Aciklama"));
    BankaKomisyonOrani oran;
    BankaKomisyonOranOku(q, Bankasira, oran);
    // An account with stored rates opens in edit mode, one without in new mode; the fields are set
    // from the record in both cases.
    Kayitmodu = oran.Bulundu == 1 ? 2 : 1;
    setMode(Kayitmodu == 2 ? ormo::ui::EntryMode::Edit : ormo::ui::EntryMode::New);
    EKomisyonoran->setValue(oran.Komisyonoran);
    EBonusoran->setValue(oran.Bonusoran);
    EAciklama->setText(oran.Aciklama);
    anahtarKutusuSec(Egidertur, oran.Gidertur);
    for (int i = 0; i < kEnCokTaksit; ++i)
        ETak[static_cast<size_t>(i)]->setValue(oran.Takor[static_cast<size_t>(i)]);
    EKomisyonoran->setFocus();
}

// Checks and saves. False means nothing was written: the expense type is missing, the user is
// warned and the focus goes to that box.
bool TFBankakomisyonoran::write() {
    // Key 0 stands for no selection. Commissions need an expense type to be booked to, so the
    // rates are not stored without one.
    if (anahtarKutusuSecili(Egidertur) == 0) {
        hooks().warn(QStringLiteral("Komisyon Giderlerinin Atılacağı Gider Hesabını Seçmelisiniz"),
                     10001);
        Egidertur->setFocus();
        return false;
    }
    BankaKomisyonOrani oran;
    oran.Bankasira = Bankasira;
    // Cut to the same 50 characters the field was created with.
    oran.Aciklama = EAciklama->text().left(50);
    oran.Gidertur = anahtarKutusuSecili(Egidertur);
    oran.Komisyonoran = EKomisyonoran->value();
    oran.Bonusoran = EBonusoran->value();
    for (int i = 0; i < kEnCokTaksit; ++i)
        oran.Takor[static_cast<size_t>(i)] = ETak[static_cast<size_t>(i)]->value();
    BankaKomisyonOranYaz(hooks().database(), oran);
    // The account has rates from now on; this is reached only after the save call has returned.
    Kayitmodu = 2;
    return true;
}

// The dialog's result is not used, because write has already saved by then.
void BankaKomisyonOranlariAc(QWidget* parent, int Sirano) {
    TFBankakomisyonoran d(parent);
    d.Bankasira = Sirano;
    ormo::db::Query q(d.hooks().database(),
                      QStringLiteral("SELECT Bankaadi, Hesapno FROM Bankalar WHERE Sirano = "
                                     ":Sirano"));
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    // For an unknown account both heading labels stay empty and the dialog still opens.
    if (!q.eof()) {
        d.LBanka->setText(q.asText(QStringLiteral("Bankaadi")));
        d.LHesap->setText(q.asText(QStringLiteral("Hesapno")));
    }
    // Closed before exec, so the query is not held open while the user works in the dialog.
    q.close();
    d.exec();
}
