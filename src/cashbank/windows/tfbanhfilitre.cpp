/*
 * Lets the user edit a bank movement filter in a modal dialog. BankaharFiltreDuzenle loads the
 * movement types, copies the filter into the fields, runs the dialog and copies the fields back
 * only when it ends with 1. The type list works in reverse: the user ticks what to show, but the
 * filter stores the numbers of the unticked types.
 */
#include "cashbank/windows/tfbanhfilitre.h"

#include "accounts/filtre_kosulu.h"
#include "cashbank/banka_hareket_listesi.h"
#include "cashbank/windows/tfbansec.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFBanhfilitre::TFBanhfilitre(QWidget* parent) : FilterDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FBanhfilitre"));
    setWindowTitle(QStringLiteral("Banka Hareket Filitresi ..."));
    // Creates the account and document fields and stores them in the members passed in, so the
    // lines below may use them only after this call. The lambda connects the picker buttons to
    // kodSec with the field to fill.
    QVBoxLayout* y = addDocumentRanges(
        EKodbas, BKodbas, EKodbit, BKodbit, [this](QLineEdit* alan) { kodSec(alan); },
        QStringLiteral(" Fiş No "), Ebelbas, Ebelbit);
    if (auto* g = qobject_cast<QGroupBox*>(EKodbas->parentWidget()))
        g->setTitle(QStringLiteral(" Banka Filitresi "));
    // The same lengths, 20 and 10, are applied again when the filter is written back.
    EKodbas->setMaxLength(20);
    EKodbit->setMaxLength(20);
    Ebelbas->setMaxLength(10);
    Ebelbit->setMaxLength(10);
    ormo::ui::addDateRange(y, QStringLiteral(" Hareket Tarih Aralığı "), QStringLiteral("ETarbas"),
                           ETarbas, QStringLiteral("ETarbit"), ETarbit);
    QHBoxLayout* dugmeler = ormo::ui::addTickList(y, QStringLiteral(" Hareket Tipleri "), LTipler);
    addTickAllButtons(dugmeler, LTipler, BHepsi, BHicbiri);
    BCikis = finishDocumentFilter(EKodbas);
}

// Must run before the ticks are set, since it creates the items. Each text starts with the type
// number, as in "5-Prompt", and TipOgesiKodu later gets the number back from it; changing this
// format breaks that.
void TFBanhfilitre::BanhFiltreTipYukle() {
    QStringList tipler;
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Bhartip, Tipprompt FROM Bhartip WHERE Progtip <= 3 "
                                     "ORDER BY Bhartip"));
    for (q.open(); !q.eof(); q.next())
        tipler << QString::number(q.asInt(QStringLiteral("Bhartip"))) + u'-' +
                      q.asText(QStringLiteral("Tipprompt"));
    ormo::ui::fillTickList(LTipler, tipler);
}

// The unrestricted state: no limits, and every type ticked, which leaves nothing to exclude.
void TFBanhfilitre::clearFields() {
    for (QLineEdit* e : {EKodbas, EKodbit, Ebelbas, Ebelbit})
        e->clear();
    ETarbas->setDate({});
    ETarbit->setDate({});
    ormo::ui::tickAll(LTipler, true);
}

// Result 1 means an account was picked. Anything else, including a picker that does not exist,
// empties the field, so closing the picker without a choice also removes the code that stood
// there.
void TFBanhfilitre::kodSec(QLineEdit* alan) {
    const bool secildi = FBansec && FBansec->Goster(this) == 1;
    alan->setText(secildi ? FBansec->currentValue(QStringLiteral("Bankakod")).toString()
                          : QString());
    alan->setFocus();
}

int BankaharFiltreDuzenle(QWidget* parent, BankaharFiltre& Filtre) {
    TFBanhfilitre d(parent);
    d.BanhFiltreTipYukle();
    d.EKodbas->setText(Filtre.Kodbas);
    d.EKodbit->setText(Filtre.Kodbit);
    d.Ebelbas->setText(Filtre.Fisbas);
    d.Ebelbit->setText(Filtre.Fisbit);
    d.ETarbas->setDate(Filtre.Bastar);
    d.ETarbit->setDate(Filtre.Bittar);
    // Everything not listed as excluded gets a tick, so a type added to the table later is shown
    // without touching stored filters.
    for (int i = 0; i < d.LTipler->count(); ++i) {
        QListWidgetItem* item = d.LTipler->item(i);
        const bool disarida = Filtre.Disarida.contains(TipOgesiKodu(item->text()));
        item->setCheckState(disarida ? Qt::Unchecked : Qt::Checked);
    }
    const int sonuc = d.exec();
    // Filtre has not been written to up to here, so leaving the dialog in another way keeps the
    // caller's filter as it was.
    if (sonuc != 1)
        return sonuc;
    Filtre.Kodbas = d.EKodbas->text().left(20);
    Filtre.Kodbit = d.EKodbit->text().left(20);
    Filtre.Fisbas = d.Ebelbas->text().left(10);
    Filtre.Fisbit = d.Ebelbit->text().left(10);
    Filtre.Bastar = d.ETarbas->date();
    Filtre.Bittar = d.ETarbit->date();
    // Kept by type number, however many types the list holds.
    Filtre.Disarida.clear();
    // With types 1, 2 and 3 and only 2 unticked, Disarida becomes {2}. Numbers that are no longer
    // in the list drop out, because the set was emptied first.
    for (int i = 0; i < d.LTipler->count(); ++i) {
        const QListWidgetItem* item = d.LTipler->item(i);
        // An item with number 0 is never stored as excluded, even when unticked.
        const int tip = TipOgesiKodu(item->text());
        if (item->checkState() != Qt::Checked && tip != 0)
            Filtre.Disarida << tip;
    }
    return sonuc;
}
