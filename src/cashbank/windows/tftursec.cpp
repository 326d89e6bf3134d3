/*
 * Serves the expense and the income types with one list window. The TurTablosu gives the table,
 * its column names and its messages, while the Gider flag chooses the captions and adds the
 * sorting, searching and menu entries of the expense list. The constructor builds whatever does
 * not depend on Mod; prepare does the rest, so the opener has to set Mod before the window is
 * shown. The subclasses supply the table and the flag.
 */
#include "cashbank/windows/tftursec.h"

#include "cashbank/gelir_gider_turleri.h"
#include "cashbank/windows/tfturtanim.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

// Tur is kept as a reference and has to outlive the window.
TFTursec::TFTursec(const TurTablosu& Tur, bool Gider, QWidget* parent)
    : ListWindow(ormo::ui::shellHooks(), parent), tur_(Tur), gider_(Gider) {
    setPlacementSection(Gider ? QStringLiteral("Gidersec") : QStringLiteral("Gelirsec"));
    grid()->setObjectName(Gider ? QStringLiteral("DbGidertur") : QStringLiteral("DbGelirtur"));
    // The order here is the order of the grid columns. The header click below uses the section
    // number as an index into this list, so a new column has to be added in both places.
    const QStringList alanlar = {QStringLiteral("Sirano"), Tur.KodAlani, QStringLiteral("Aciklama"),
                                 Tur.OranAlani, QStringLiteral("Hesapkod")};
    addColumn(alanlar[0], QStringLiteral("Sıra No"), ColumnKind::Integer, 60);
    addColumn(alanlar[1], Gider ? QStringLiteral("Gider Kod") : QStringLiteral("Gelir Kod"),
              ColumnKind::Text, 110);
    addColumn(alanlar[2], QStringLiteral("Açıklama"), ColumnKind::Text, 240);
    addColumn(alanlar[3], QStringLiteral("Kdv Oranı"), ColumnKind::Integer, 70);
    addColumn(alanlar[4], QStringLiteral("Muhasebe Hesabı"), ColumnKind::Text, 120);
    // arg replaces both places of %1: for a table T the text becomes "SELECT T.* FROM T".
    setQuery(QStringLiteral("SELECT %1.* FROM %1").arg(Tur.Tablo), QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Aciklama"));

    BSec = addAction(ListAction::Choose, QStringLiteral("BSec"), QStringLiteral("Seç - Enter"),
                     [this] {
                         if (!isEmpty())
                             leave(1);
                     });
    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { tanimla(true); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { tanimla(false); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { sil(); });
    BCikis = addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çık"), {});

    if (Gider) {
        // The expense picker sorts by any column and searches by the code, name or key.
        for (const QString& a : alanlar)
            addSortColumn(a, a.toLower());
        // The search starts on the name, the same column the list is first ordered by.
        setSearchField(QStringLiteral("Aciklama"));
        connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, alanlar](int sutun) {
                    if (sutun < 0 || sutun >= alanlar.size())
                        return;
                    // The old search text is cleared before the field changes, so that it is not
                    // applied to another column.
                    setSearchText({});
                    // Columns 0 to 2, the key, code and name, can be searched; a click on the rate
                    // or the account gives an empty search field. Section 1 searches Tur.KodAlani,
                    // section 3 nothing.
                    setSearchField(sutun <= 2 ? alanlar[sutun] : QString());
                });
        addButtonEntry(QStringLiteral("Yeni Gider Tanımla"), BYeni);
        addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
        addButtonEntry(QStringLiteral("Gider Kodunu Sil"), BSil);
    }
    resize(620, 420);
}

void TFTursec::prepare() {
    const bool secim = Mod == 1;
    setWindowTitle(
        gider_
            ? (secim ? QStringLiteral("Gider Seçimi ...") : QStringLiteral("Gider Tanımlama ..."))
            : (secim ? QStringLiteral("Gelir Seçimi ...") : QStringLiteral("Gelir Tanımlama ...")));
    BSec->setVisible(secim);
    // Activating a row chooses it in selection mode and edits it otherwise, since the choose
    // button is then hidden.
    setActivateButton(secim ? BSec : BDuzelt);
}

void TFTursec::tanimla(bool yeni) {
    // A new type can be entered into an empty list, but an edit needs a current row.
    if (!yeni && isEmpty())
        return;
    TFTurtanim F(tur_, gider_, this);
    F.Islem = yeni ? 1 : 2;
    if (!yeni) {
        F.Kayit.Sirano = currentKey().toInt();
        F.Kayit.Kod = currentValue(tur_.KodAlani).toString();
        F.Kayit.Aciklama = currentValue(QStringLiteral("Aciklama")).toString();
        F.Kayit.Kdvorani = currentValue(tur_.OranAlani).toInt();
        F.Kayit.Hesapkod = currentValue(QStringLiteral("Hesapkod")).toString();
    }
    // The result is not looked at: the list is read again even if nothing was saved. F still
    // exists after it closes, so its code field can be read, and a type whose code was changed is
    // looked for under the new code.
    F.exec();
    refreshAt(tur_.KodAlani, F.EKod->text());
    grid()->setFocus();
}

void TFTursec::sil() {
    if (isEmpty())
        return;
    const int sirano = currentKey().toInt();
    ormo::db::Connection& c = hooks().database();
    // A type in use is refused before the user is asked to confirm anything.
    if (TurKullaniliyor(c, tur_, sirano)) {
        hooks().warn(tur_.KullanimMesaji, 10001);
        return;
    }
    if (!hooks().confirmDelete())
        return;
    // TurSil can still refuse; an empty text means that it did not. The list is read again in both
    // cases.
    const QString red = TurSil(c, tur_, sirano);
    if (!red.isEmpty())
        hooks().warn(red, 10001);
    refresh();
}

TFGidersec::TFGidersec(QWidget* parent) : TFTursec(GiderTurleri(), true, parent) {
    setObjectName(QStringLiteral("FGidersec"));
    PTanimliKodlar =
        addPopupEntry(QStringLiteral("Tanımlı Gider Kodlarını Aç"), [this] { tanimliKodlar(); });
}

void TFGidersec::tanimliKodlar() {
    // The list is read again afterwards so that it shows the codes this call may have added.
    TanimliGiderKodlariniAc(hooks().database());
    refresh();
}

TFGelirsec::TFGelirsec(QWidget* parent) : TFTursec(GelirTurleri(), false, parent) {
    setObjectName(QStringLiteral("FGelirsec"));
}
