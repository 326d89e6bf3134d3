/*
 * Lists the colours and opens a small dialog to add or change one. The list passes Mod and, for a
 * change, the key to TFRenklernew; the dialog loads its fields in prepareFields(), saves through
 * RenkKaydet() and leaves the resulting key in RenkNo, to which the list then moves. Deletion
 * stays in the list, which asks RenkSilmeEngeli() for an obstacle before it asks the user.
 */
#include "stock/windows/tfrenkler.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/shell_hooks.h"
#include "stock/renk_beden.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using ormo::ui::ColumnKind;

TFRenkler::TFRenkler(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FRenkler"));
    setWindowTitle(QStringLiteral("Renk Tanımları .."));
    DbRenkler = grid();
    DbRenkler->setObjectName(QStringLiteral("DbRenkler"));
    addColumn(QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60);
    addColumn(QStringLiteral("Kod"), {}, ColumnKind::Text, 140);
    addColumn(QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 220);
    // All fields are fetched because renkDiyalogu() also reads Renk, which has no column in the
    // grid.
    setQuery(QStringLiteral("Select Renkler.* From Renkler"), QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Kod"));
    BYeni = addAction(ormo::ui::ListAction::New, QStringLiteral("BYeni"),
                      QStringLiteral("Yeni - F7"), [this] { renkDiyalogu(1); });
    BDuzelt = addAction(ormo::ui::ListAction::Edit, QStringLiteral("BDuzelt"),
                        QStringLiteral("Düzelt-F8"), [this] { renkDiyalogu(2); });
    BSil = addAction(ormo::ui::ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil-F3"),
                     [this] { renkSil(); });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış-ESC"), {});
    setActivateButton(BDuzelt);
    addPopupEntry(QStringLiteral("Yeni Renk Tanımla"), [this] { renkDiyalogu(1); });
    addPopupEntry(QStringLiteral("Düzelt"), [this] { renkDiyalogu(2); });
    addPopupEntry(QStringLiteral("Sil"), [this] { renkSil(); });
    resize(480, 380);
}

// Serves both the buttons and the pop-up entries. A change needs a current row for its key, so an
// empty list ends it at once, while a new colour can be added to an empty list.
void TFRenkler::renkDiyalogu(int Mod) {
    if (Mod == 2 && isEmpty())
        return;
    TFRenklernew F(this);
    F.Mod = Mod;
    if (Mod == 2) {
        F.RenkNo = currentKey().toInt();
        F.Renk = currentValue(QStringLiteral("Renk")).toInt();
    }
    // The dialog hands the new colour's key back, so the list moves to it.
    if (F.exec() == 1)
        refreshAt(QStringLiteral("Sirano"), F.RenkNo);
    DbRenkler->setFocus();
}

// The obstacle is looked up before the confirmation, so nobody is asked to confirm a deletion that
// will then be refused. Either a refusal or any answer but 1 leaves the list as it was.
void TFRenkler::renkSil() {
    if (isEmpty())
        return;
    const int Sirano = currentKey().toInt();
    const QString engel = RenkSilmeEngeli(hooks().database(), Sirano);
    if (!engel.isEmpty()) {
        hooks().warn(engel, 10001);
        return;
    }
    if (SilmeOnayi() != 1)
        return;
    // The row above is noted while the deleted row is still in the list, to give the cursor a
    // place afterwards. Deleting row 4 moves to the colour of row 3; deleting row 0 has no row
    // above and passes an empty value.
    const int satir = DbRenkler->currentRow();
    const QVariant oncekiKey =
        satir > 0 ? rows().value(satir - 1, QStringLiteral("Sirano")) : QVariant();
    RenkSil(hooks().database(), Sirano);
    refreshAt(QStringLiteral("Sirano"), oncekiKey);
    DbRenkler->setFocus();
}

TFRenklernew::TFRenklernew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FRenklernew"));
    setWindowTitle(QStringLiteral("Renk Tanımlama ..."));
    EKod = ormo::ui::textField(body(), QStringLiteral("EKod"), 50);
    EAciklama = ormo::ui::textField(body(), QStringLiteral("EAciklama"), 50);
    ormo::ui::Form(body())
        .row(QStringLiteral("Kod"), {EKod})
        .row(QStringLiteral("Açıklama"), {EAciklama});
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet-F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış-ESC"));
    setFirstField(EKod);
    // Lets eventFilter() see the focus leave the code field.
    EKod->installEventFilter(this);

    requireText(EKod, QStringLiteral("Kod Girmemişsiniz !.."));
    requireText(EAciklama, QStringLiteral("Açıklama Girmemişsiniz !.."));
    // A new colour may repeat neither the code nor the description of another; a change may.
    addCheck(
        EKod,
        [this] {
            // Mod is read when the check runs, not when it is set up, because the opener assigns
            // it after construction.
            if (Mod != 1)
                return true;
            // The Or makes one equal field enough: a new code with an existing description is
            // refused too.
            ormo::db::Query q(hooks().database(),
                              QStringLiteral("Select Sirano From Renkler Where Kod = :Kod Or "
                                             "Aciklama = :Aciklama"));
            q.bind(QStringLiteral("Kod"), EKod->text());
            q.bind(QStringLiteral("Aciklama"), EAciklama->text());
            q.open();
            // No row found means that both texts are free.
            return q.eof();
        },
        QStringLiteral("Bu Kod veya İsimde Bir Renk Tanımı Yapılmış !.."));
}

// Saves typing for colours whose code is also their name; a description already entered is kept.
// The event is not swallowed, so the field still does its own work on losing focus.
bool TFRenklernew::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the code fills an empty description with it.
    if (watched == EKod && event->type() == QEvent::FocusOut && EAciklama->text().isEmpty())
        EAciklama->setText(EKod->text());
    return EntryDialog::eventFilter(watched, event);
}

void TFRenklernew::prepareFields() {
    EKod->clear();
    EAciklama->clear();
    // A new colour starts with value 0 whatever the member held before.
    if (Mod == 1) {
        Renk = 0;
        return;
    }
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("Select Kod, Aciklama, Renk From Renkler Where Sirano = "
                                     ":Sirano"));
    q.bind(QStringLiteral("Sirano"), RenkNo);
    q.open();
    // If the colour no longer exists the fields stay blank, which the two required-text checks are
    // there to stop on saving.
    if (q.eof())
        return;
    EKod->setText(q.asText(QStringLiteral("Kod"), 50));
    EAciklama->setText(q.asText(QStringLiteral("Aciklama"), 50));
    // Held in the member although no field shows it, so that write() hands the stored value back
    // instead of resetting it.
    Renk = q.asInt(QStringLiteral("Renk"));
}

// RenkNo goes in as the key to change and comes out as the key saved, which for a new colour is
// known only after RenkKaydet().
bool TFRenklernew::write() {
    RenkNo = RenkKaydet(hooks().database(), Mod, RenkNo, EKod->text(), EAciklama->text(), Renk);
    return true;
}
