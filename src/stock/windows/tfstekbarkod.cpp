/*
 * Lists the extra barcodes of one card and adds or deletes them. The opener sets StokNo before the
 * list is shown; the query and the card labels read it, and BEkleClick hands it on to the entry
 * dialog as Stsirano. That dialog adds the row itself in write() and leaves the new key in Sirano,
 * by which the list finds the new row.
 */
#include "stock/windows/tfstekbarkod.h"

#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "stock/kart_ek_servisleri.h"
#include "stock/stock_error.h"

#include <QPushButton>

using ormo::ui::ColumnKind;

TFStekbarekle::TFStekbarekle(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStekbarekle"));
    setWindowTitle(QStringLiteral("Yeni Barkod Ekle"));
    QWidget* b = body();
    ormo::ui::Form f(b);
    f.row(Kart.olustur(b));
    EBarkod = ormo::ui::textField(b, QStringLiteral("EBarkod"), 25);
    f.row(QStringLiteral(" Barkod "), {EBarkod});
    buttonRow()->addStretch(1);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(EBarkod);
    resize(480, 150);
}

void TFStekbarekle::prepareFields() {
    Kart.doldur(hooks().database(), Stsirano);
    EBarkod->clear();
}

bool TFStekbarekle::write() {
    try {
        // A refusal arrives as StokKayitHatasi, and returning false lets the user correct the
        // text. Other exceptions are not caught here and pass on to the caller.
        Sirano = StekbarEkle(hooks().database(), Stsirano, EBarkod->text());
    } catch (const StokKayitHatasi& h) {
        hooks().warn(h.message(), 10001);
        EBarkod->setFocus();
        return false;
    }
    return true;
}

TFStekbarkod::TFStekbarkod(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStekbarkod"));
    setWindowTitle(QStringLiteral("Ek Barkodlar ..."));
    setPlacementSection(QStringLiteral("Stekbar"));
    grid()->setObjectName(QStringLiteral("DbStekbar"));
    addColumn(QStringLiteral("Barkod"), QStringLiteral("Barkod"), ColumnKind::Text, 200);
    // The callback reads StokNo through this when it runs, because the member is still 0 during
    // construction and gets its value from the opener later.
    setQuery(QStringLiteral("SELECT Stekbar.* FROM Stekbar WHERE Stekbar.Stsirano = :Stsirano"),
             QStringLiteral("Sirano"),
             [this](ormo::db::Query& q) { q.bind(QStringLiteral("Stsirano"), StokNo); });
    setDefaultOrder(QStringLiteral("Stekbar.Sirano"));
    topLayout()->addWidget(Kart.olustur(this));
    BEkle = addButton(QStringLiteral("BEkle"), QStringLiteral("Ekle"), [this] { BEkleClick(); });
    BSil = addButton(QStringLiteral("BSil"), QStringLiteral("Sil"), [this] { BSilClick(); });
    BCik = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCik"), QStringLiteral("Çık"), {});
    resize(480, 360);
}

void TFStekbarkod::prepare() {
    Kart.doldur(hooks().database(), StokNo);
}

void TFStekbarkod::BEkleClick() {
    TFStekbarekle F(this);
    F.Stsirano = StokNo;
    // Sirano is a valid key only after result 1; otherwise the list stays as it is.
    if (F.exec() == 1)
        refreshAt(QStringLiteral("Sirano"), F.Sirano);
}

void TFStekbarkod::BSilClick() {
    if (isEmpty() || !hooks().confirmDelete())
        return;
    // The neighbour must be found before the delete, while the current row still has a place in
    // the list.
    const QVariant sonraki = neighbourKey();
    StekbarSil(hooks().database(), currentKey().toInt());
    refreshAt(QStringLiteral("Sirano"), sonraki);
}
