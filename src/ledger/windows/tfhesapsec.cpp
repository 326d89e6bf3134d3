/*
 * Lets the user pick one account and returns its code, key and name. HesapSec sets the search text
 * and shows the window; prepare builds an unfiltered query, and showEvent applies the search to
 * the rows. From then on each change of the current row copies it into three hidden fields. Those
 * fields are the result: HesapSec reads them after the window closes with 1, so they must match
 * the current row at that moment.
 */
#include "ledger/windows/tfhesapsec.h"

#include "ledger/hesplan_record.h"
#include "ledger/windows/tfmuhhesaylik.h"
#include "platform/ui/fields.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/hesap_secici.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using ormo::ui::ColumnKind;

namespace {

const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Hesapkod", "Hesap Kod", ColumnKind::Text, 120},
    {"Hesapadi", "Hesap Adı", ColumnKind::Text, 280},
    {"Ozelkod1", "Özel Kod-1", ColumnKind::Text, 70},
    {"Ozelkod2", "Özel Kod-2", ColumnKind::Text, 70},
    {"Ozelkod3", "Özel Kod-3", ColumnKind::Text, 70},
    {"Birim", "Birim", ColumnKind::Text, 60},
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
};

} // namespace

TFHesapsec::TFHesapsec(QWidget* parent) : HesapListesi(QStringLiteral("Hesap Seç"), parent) {
    setObjectName(QStringLiteral("FHesapsec"));
    setPlacementSection(QStringLiteral("Hesplsec"));
    GridGrup = gridBox();
    GridGrup->setObjectName(QStringLiteral("GridGrup"));
    grid()->setObjectName(QStringLiteral("DbHesplan"));
    addColumns(kSutunlar);
    // The fields are created here but hidden at once, since they carry the choice to the caller
    // and are not for typing.
    EHesapkod = ormo::ui::textField(this, QStringLiteral("EHesapkod"), 20);
    EHesapadi = ormo::ui::textField(this, QStringLiteral("EHesapadi"), 50);
    EFizikselHesap = ormo::ui::textField(this, QStringLiteral("EFizikselHesap"));
    for (QLineEdit* e : {EHesapkod, EHesapadi, EFizikselHesap})
        e->hide();

    // Choosing on an empty list is no choice.
    BSec = addAction(ormo::ui::ListAction::Choose, QStringLiteral("BSec"),
                     QStringLiteral("Seç - Enter"), [this] {
                         if (!isEmpty())
                             leave(1);
                     });
    setActivateButton(BSec);
    // New, edit and copy write accounts: the ledger rights of the chart window hold here too.
    // After a save the list stands on the saved account, found again by key after an edit.
    GirisDugmeleriniKur([this](int Islem, const HesplanKaydi& k) {
        if (Islem == 2)
            refreshAt(QStringLiteral("Sirano"), k.Sirano);
        else
            refreshAt(QStringLiteral("Hesapkod"), k.Hesapkod);
        // Called explicitly because a refresh need not emit currentChanged, and an edited account
        // could otherwise leave its former name in the fields.
        gizliAlanlariDoldur();
    });
    BAylik = addButton(QStringLiteral("BAylik"), QStringLiteral("Aylık"), [this] {
        // The key comes from the list but the code and name from the hidden fields, which works
        // only while these follow the current row.
        if (!isEmpty())
            HesapAylikDurumuAc(this, currentKey().toInt(), EHesapkod->text(), EHesapadi->text());
    });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çık - ESC"), {});
    FiltreVeKayitBilgisiKur();
    // Connected after the columns and buttons are set up; the slot ignores the indexes it is given
    // and reads the current row afresh.
    connect(grid()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { gizliAlanlariDoldur(); });
    resize(640, 440);
}

void TFHesapsec::prepare() {
    // Each opening starts without a filter, and the query must be built after the clearing because
    // ListeyiKur reads Filtre.
    Filtre.Temizle();
    ListeyiKur();
    guarded([this] { applyRights(); });
}

void TFHesapsec::showEvent(QShowEvent* event) {
    HesapListesi::showEvent(event);
    // The typed code is sought once the showing has read the rows.
    setSearchText(searchText());
    // Fills the fields for the row the search ended on, even if no row change was signalled.
    gizliAlanlariDoldur();
}

// On an empty list all three fields are cleared, so no values of an earlier row remain to be taken
// for a choice.
void TFHesapsec::gizliAlanlariDoldur() {
    const bool bos = isEmpty();
    EHesapkod->setText(bos ? QString() : currentValue(QStringLiteral("Hesapkod")).toString());
    EHesapadi->setText(bos ? QString() : currentValue(QStringLiteral("Hesapadi")).toString());
    EFizikselHesap->setText(bos ? QString() : currentKey().toString());
}

bool HesapSec(QWidget* parent, const QString& Arama, SecilenHesap& Hesap) {
    TFHesapsec F(parent);
    F.setSearchText(Arama);
    if (F.showModal() != 1)
        return false;
    Hesap.Hesapkod = F.EHesapkod->text();
    // The key travels as text: key 57 is stored as "57" and becomes 57 again here, while an empty
    // field would give 0. On a cancelled window Hesap is not touched.
    Hesap.Sirano = F.EFizikselHesap->text().toInt();
    Hesap.Hesapadi = F.EHesapadi->text();
    return true;
}
