/*
 * Builds the invoice filter dialog and carries values between it and a FaturaFiltre.
 * FaturaFiltreDuzenle fills the type list, copies the filter into the fields, runs the dialog and
 * writes everything back only on result 1. The staff member travels as a key in the hidden label
 * LPersirano, and the invoice types travel as numbers taken from the item texts.
 */
#include "invoicing/windows/tffatfilitre.h"

#include "invoicing/fatura_record.h"
#include "invoicing/windows/tffatura_sorgu.h"
#include "platform/db/connection.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"
#include "staff/windows/personel_secici.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFFatfilitre::TFFatfilitre(QWidget* parent) : FilterDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FFatfilitre"));
    setWindowTitle(QStringLiteral("Fatura Filitresi"));
    QWidget* b = body();
    // The helpers create the fields and set the member pointers passed to them, so no field may be
    // used before its helper has run. The groups are added to y in the order of the calls.
    QVBoxLayout* y = addDocumentRanges(
        EKodbas, BKodbas, EKodbit, BKodbit, [this](QLineEdit* alan) { kodSec(alan); },
        QStringLiteral(" Belge No "), Ebelbas, Ebelbit);
    ormo::ui::addDateRange(y, QStringLiteral(" Fatura Tarih Aralığı "), QStringLiteral("EFatbas"),
                           EFatbas, QStringLiteral("EFatbit"), EFatbit);
    ormo::ui::addDateRange(y, QStringLiteral(" Fatura Vade Aralığı "), QStringLiteral("EVadebas"),
                           EVadebas, QStringLiteral("EVadebit"), EVadebit);

    auto* gPer = new QGroupBox(QStringLiteral(" Personel "), b);
    auto* lPer = new QHBoxLayout(gPer);
    EPerkod = new QLineEdit(gPer);
    EPerkod->setObjectName(QStringLiteral("EPerkod"));
    // Read-only, so that a typed code cannot disagree with the key in LPersirano; the picker
    // writes both.
    EPerkod->setReadOnly(true);
    BPersonel = ormo::ui::toolButton(gPer, QStringLiteral("BPersonel"), QStringLiteral("..."));
    connect(BPersonel, &QToolButton::clicked, this, [this] { personelSec(); });
    LPersirano = new QLabel(QStringLiteral("0"), gPer);
    LPersirano->setObjectName(QStringLiteral("LPersirano"));
    LPersirano->hide();
    lPer->addWidget(EPerkod, 1);
    lPer->addWidget(BPersonel);
    y->addWidget(gPer);

    QHBoxLayout* lGun = ormo::ui::addLastDays(y, ESongun);
    // The cancelled choice shares the box of the last days, so its widgets take that box as their
    // parent.
    QWidget* gGun = lGun->parentWidget();
    lGun->addWidget(new QLabel(QStringLiteral("İptal Edilmişleri "), gGun));
    EIptal = new QComboBox(gGun);
    EIptal->setObjectName(QStringLiteral("EIptal"));
    // The item order is the stored value, because Filtre.Iptal holds the index. Reordering the
    // items would change the meaning of existing filters.
    EIptal->addItems({QStringLiteral("Göster"), QStringLiteral("Gösterme"),
                      QStringLiteral("Sadece İptalleri Göster")});
    lGun->addWidget(EIptal);

    QHBoxLayout* tipDugmeleri =
        ormo::ui::addTickList(y, QStringLiteral(" Fatura Tipleri "), LTipler);
    addTickAllButtons(tipDugmeleri, LTipler, BHepsi, BHicbiri);
    BCikis = finishDocumentFilter(EKodbas);
}

void TFFatfilitre::FaturaTipListesiDoldur() {
    ormo::ui::fillTickList(LTipler, FaturaTipListesi(hooks().database()));
}

void TFFatfilitre::TipleriSec(bool Secili) {
    ormo::ui::tickAll(LTipler, Secili);
}

void TFFatfilitre::clearFields() {
    for (QLineEdit* e : {EKodbas, EKodbit, Ebelbas, Ebelbit, EPerkod})
        e->clear();
    LPersirano->setText(QStringLiteral("0"));
    // An empty date stands for no limit on that side of the range.
    for (ormo::ui::DateEdit* e : {EFatbas, EFatbit, EVadebas, EVadebit})
        e->setDate({});
    ESongun->setValue(0);
    EIptal->setCurrentIndex(0);
    TipleriSec(true);
}

// The picker gives the account's key, but the range works on codes, so the code is read from the
// card. Cancelling keeps the old text, and the focus returns to the field either way.
void TFFatfilitre::kodSec(QLineEdit* alan) {
    int Crsirano = 0;
    QString Unvan;
    if (CariHesapSec(this, Crsirano, Unvan))
        alan->setText(hooks()
                          .database()
                          .scalar(QStringLiteral("Select Carikod From Carikart Where Crsirano = "
                                                 ":Crsirano"),
                                  {{QStringLiteral("Crsirano"), Crsirano}})
                          .toString());
    alan->setFocus();
}

void TFFatfilitre::personelSec() {
    int Persirano = 0;
    QString Perkod, Perissoy;
    // Cancelling the picker leaves both the code and the key unchanged.
    if (!PersonelSec(this, Persirano, Perkod, Perissoy))
        return;
    EPerkod->setText(Perkod);
    LPersirano->setText(QString::number(Persirano));
}

int FaturaFiltreDuzenle(QWidget* parent, FaturaFiltre& Filtre) {
    TFFatfilitre d(parent);
    // The types must be listed before the loop below, which sets the ticks on existing items.
    d.FaturaTipListesiDoldur();
    d.EKodbas->setText(Filtre.Kodbas);
    d.EKodbit->setText(Filtre.Kodbit);
    d.Ebelbas->setText(Filtre.Belbas);
    d.Ebelbit->setText(Filtre.Belbit);
    d.EFatbas->setDate(Filtre.Fatbas);
    d.EFatbit->setDate(Filtre.Fatbit);
    d.EVadebas->setDate(Filtre.Vadebas);
    d.EVadebit->setDate(Filtre.Vadebit);
    d.LPersirano->setText(QString::number(Filtre.Satan));
    d.ESongun->setValue(Filtre.Songun);
    // Keeps an out-of-range value on a real item: 5 becomes 2 and -1 becomes 0.
    d.EIptal->setCurrentIndex(qBound(0, Filtre.Iptal, 2));
    for (int i = 0; i < d.LTipler->count(); ++i) {
        QListWidgetItem* item = d.LTipler->item(i);
        const bool gizli = FaturaTipiGizli(Filtre, TipOgesiKodu(item->text()));
        item->setCheckState(gizli ? Qt::Unchecked : Qt::Checked);
    }
    const int sonuc = d.exec();
    // On any result but 1 the caller's filter stays untouched, whatever was edited in the dialog.
    if (sonuc != 1)
        return sonuc;
    // Longer input is cut without a message: a code of 25 characters keeps its first 20.
    Filtre.Kodbas = d.EKodbas->text().left(20);
    Filtre.Kodbit = d.EKodbit->text().left(20);
    Filtre.Belbas = d.Ebelbas->text().left(10);
    Filtre.Belbit = d.Ebelbit->text().left(10);
    Filtre.Fatbas = d.EFatbas->date();
    Filtre.Fatbit = d.EFatbit->date();
    Filtre.Vadebas = d.EVadebas->date();
    Filtre.Vadebit = d.EVadebit->date();
    Filtre.Songun = static_cast<int>(d.ESongun->value());
    Filtre.Satan = d.LPersirano->text().toInt();
    Filtre.Iptal = d.EIptal->currentIndex();
    // Unticked types are collected as well as ticked ones, so the filter learns both states of
    // each listed type.
    QList<QPair<int, bool>> secimler;
    for (int i = 0; i < d.LTipler->count(); ++i) {
        const QListWidgetItem* item = d.LTipler->item(i);
        secimler.append({TipOgesiKodu(item->text()), item->checkState() == Qt::Checked});
    }
    FaturaTipSecimleriniYaz(Filtre, secimler);
    return sonuc;
}
