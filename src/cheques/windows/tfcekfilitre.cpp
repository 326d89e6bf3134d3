/*
 * Shows the cheque list's detailed filter in a dialog and carries the choice back into a
 * CekFiltresi. CekFiltreDuzenle runs the whole round: it builds the dialog, fills the type list
 * from the database, copies the filter into the fields and, when the dialog ends on 1, copies the
 * fields back. The types travel inverted: the list ticks those wanted, the filter keeps those left
 * out.
 */
#include "cheques/windows/tfcekfilitre.h"

#include "cheques/cek_filtre.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The group box owns the field and ust owns the box, so the pointer handed back lives as long as
// they do.
QLineEdit* metinGrubu(QBoxLayout* y, QWidget* ust, const QString& baslik, const QString& ad) {
    auto* g = new QGroupBox(baslik, ust);
    QLineEdit* e = ormo::ui::textField(g, ad, 30);
    (new QVBoxLayout(g))->addWidget(e);
    y->addWidget(g);
    return e;
}

} // namespace

TFCekfilitre::TFCekfilitre(QWidget* parent) : FilterDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCekfilitre"));
    setWindowTitle(QStringLiteral("Çek Filitresi ..."));
    QVBoxLayout* y = addDocumentRanges(
        EKodbas, BKodbas, EKodbit, BKodbit,
        [this](QLineEdit* alan) {
            // The picker is given the text typed so far; leaving it without a choice keeps that
            // text.
            const CariSecimSonucu s = CariHesapSec(this, {1, alan->text(), true});
            if (s.Secildi)
                alan->setText(s.Carikod);
            alan->setFocus();
        },
        QStringLiteral(" Çek No "), Ebelbas, Ebelbit);
    // The same lengths are cut to in CekFiltreDuzenle, 20 for the account codes and 10 for the
    // cheque numbers, so both places have to change together.
    EKodbas->setMaxLength(20);
    EKodbit->setMaxLength(20);
    Ebelbas->setMaxLength(10);
    Ebelbit->setMaxLength(10);
    ormo::ui::addDateRange(y, QStringLiteral(" Vade Aralığı "), QStringLiteral("ETarbas"), ETarbas,
                           QStringLiteral("ETarbit"), ETarbit);
    ormo::ui::addDateRange(y, QStringLiteral(" İşlem Tarihi Aralığı "), QStringLiteral("Eisbas"),
                           Eisbas, QStringLiteral("Eisbit"), Eisbit);
    EUnvicinde =
        metinGrubu(y, body(), QStringLiteral(" Ünvan İçinde "), QStringLiteral("EUnvicinde"));
    EAsilsahibiicinde = metinGrubu(y, body(), QStringLiteral(" Asıl Sahibi İçinde "),
                                   QStringLiteral("EAsilsahibiicinde"));
    ECeknoicinde =
        metinGrubu(y, body(), QStringLiteral(" Çek No İçinde "), QStringLiteral("ECeknoicinde"));
    QHBoxLayout* dugmeler = ormo::ui::addTickList(y, QStringLiteral(" Çek Türleri "), EHartip);
    EHartip->setObjectName(QStringLiteral("EHartip"));
    addTickAllButtons(dugmeler, EHartip, Sbhepsinisec, Sbhepsinisil);
    BCikis = finishDocumentFilter(EKodbas);
}

// Empties the dialog alone; the caller's filter stays as it is until the dialog ends on 1. A null
// QDate stands for no date, and ticking each type leaves none out.
void TFCekfilitre::clearFields() {
    for (QLineEdit* e :
         {EKodbas, EKodbit, Ebelbas, Ebelbit, EUnvicinde, EAsilsahibiicinde, ECeknoicinde})
        e->clear();
    for (ormo::ui::DateEdit* d : {ETarbas, ETarbit, Eisbas, Eisbit})
        d->setDate({});
    ormo::ui::tickAll(EHartip, true);
}

int CekFiltreDuzenle(QWidget* parent, CekFiltresi& Filtre) {
    TFCekfilitre d(parent);
    ormo::db::Query q(d.hooks().database(),
                      QStringLiteral("SELECT Cektip, Tipprompt FROM Cektip ORDER BY Cektip"));
    // Has to come before the loop that sets the ticks, since the items are made here.
    ormo::ui::fillTickList(d.EHartip, TipOgeleri(q, QStringLiteral("Cektip")));
    d.EKodbas->setText(Filtre.Kodbas);
    d.EKodbit->setText(Filtre.Kodbit);
    d.Ebelbas->setText(Filtre.Cekbas);
    d.Ebelbit->setText(Filtre.Cekbit);
    d.ETarbas->setDate(Filtre.Vadebas);
    d.ETarbit->setDate(Filtre.Vadebit);
    d.Eisbas->setDate(Filtre.Islembas);
    d.Eisbit->setDate(Filtre.Islembit);
    d.EUnvicinde->setText(Filtre.Unvan);
    d.EAsilsahibiicinde->setText(Filtre.Asilsahip);
    d.ECeknoicinde->setText(Filtre.Cekno);
    for (int i = 0; i < d.EHartip->count(); ++i) {
        QListWidgetItem* item = d.EHartip->item(i);
        // A type is unticked only when the filter names it as left out, so one added to the table
        // later starts ticked. Its number is read back from the item's text.
        item->setCheckState(Filtre.Disarida.contains(TipOgesiKodu(item->text())) ? Qt::Unchecked
                                                                                 : Qt::Checked);
    }
    const int sonuc = d.exec();
    // Any other result leaves Filtre untouched.
    if (sonuc != 1)
        return sonuc;
    Filtre.Kodbas = d.EKodbas->text().left(20);
    Filtre.Kodbit = d.EKodbit->text().left(20);
    Filtre.Cekbas = d.Ebelbas->text().left(10);
    Filtre.Cekbit = d.Ebelbit->text().left(10);
    Filtre.Vadebas = d.ETarbas->date();
    Filtre.Vadebit = d.ETarbit->date();
    Filtre.Islembas = d.Eisbas->date();
    Filtre.Islembit = d.Eisbit->date();
    Filtre.Unvan = d.EUnvicinde->text().left(30);
    Filtre.Asilsahip = d.EAsilsahibiicinde->text().left(30);
    Filtre.Cekno = d.ECeknoicinde->text().left(30);
    // One slot per type the list holds, kept by its number.
    Filtre.Disarida.clear();
    for (int i = 0; i < d.EHartip->count(); ++i) {
        const QListWidgetItem* item = d.EHartip->item(i);
        const int tip = TipOgesiKodu(item->text());
        // An item whose text gives 0 is not noted, ticked or not.
        if (item->checkState() != Qt::Checked && tip != 0)
            Filtre.Disarida << tip;
    }
    return sonuc;
}
