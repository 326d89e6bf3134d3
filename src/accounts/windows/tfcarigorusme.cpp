/*
 * Lists the meetings of the account in LCrsirano and shows the reason, result and notes of the
 * current row in three boxes under the grid. New and edit hand a record to TFCariGorNew, which
 * fills it in memory; the record is written here once that dialog returns 1. Edit and delete read
 * the meeting again by its key first, as the row in the grid may be out of date. After a write the
 * list is refreshed on a chosen key and notlariGoster is called, so that the boxes match the row.
 */
#include "accounts/windows/tfcarigorusme.h"

#include "accounts/closing_meeting_transfer_records.h"
#include "accounts/windows/tfcarigornew.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

const QString kSirano = QStringLiteral("Sirano");
constexpr int kKayitTuru = 14; // record information of a meeting

// Makes a read-only text box inside a titled frame and adds the frame to the row. The frame's name
// is derived from the box's: "MSebep" gives "MSebepGrup".
QTextEdit* notKutusu(QWidget* parent, QHBoxLayout* satir, const char* ad, const QString& baslik) {
    auto* e = ormo::ui::named(new QTextEdit(parent), QString::fromLatin1(ad));
    e->setReadOnly(true);
    satir->addWidget(
        ormo::ui::framed(parent, QString::fromLatin1(ad) + QStringLiteral("Grup"), baslik, e));
    return e;
}

} // namespace

TFCarigorusme::TFCarigorusme(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCarigorusme"));
    setWindowTitle(QStringLiteral("Cari İle Yapılan Görüşmeler"));
    setPlacementSection(QStringLiteral("Gorusme"));
    setRecordInfoKind(kKayitTuru);
    DBGorusmeler = grid();
    DBGorusmeler->setObjectName(QStringLiteral("DBGorusmeler"));

    auto* cari = new QGroupBox(QStringLiteral(" Cari Hesap "), this);
    ECrhesap = ormo::ui::textField(cari, QStringLiteral("ECrhesap"));
    ECrhesap->setReadOnly(true);
    LCrsirano = ormo::ui::named(new QLabel(cari), QStringLiteral("LCrsirano"));
    LUnvan = ormo::ui::named(new QLabel(cari), QStringLiteral("LUnvan"));
    auto* cariSatir = new QHBoxLayout(cari);
    cariSatir->addWidget(ECrhesap);
    cariSatir->addWidget(LCrsirano);
    cariSatir->addWidget(LUnvan, 1);
    topLayout()->addWidget(cari);

    addColumn(kSirano, QStringLiteral("Sıra No"), ColumnKind::Integer, 60);
    addColumn(QStringLiteral("Belgeno"), QStringLiteral("Belge No"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80);
    addColumn(QStringLiteral("Saat"), QStringLiteral("Saat"), ColumnKind::Text, 50);
    // Perissoy and Gorsekack are not fields of the meeting; they come from the joins in
    // GorusmeListeAc, so these names must match the query.
    addColumn(QStringLiteral("Perissoy"), QStringLiteral("Görüşen"), ColumnKind::Text, 150);
    addColumn(QStringLiteral("Gorsekack"), QStringLiteral("G.Tipi"), ColumnKind::Text, 100);
    addColumn(QStringLiteral("Gorusulen"), QStringLiteral("Görüşülen"), ColumnKind::Text, 180);

    auto* notlar = new QWidget(this);
    auto* notSatiri = new QHBoxLayout(notlar);
    notSatiri->setContentsMargins(0, 0, 0, 0);
    MSebep = notKutusu(notlar, notSatiri, "MSebep", QStringLiteral(" Sebep "));
    MSonuc = notKutusu(notlar, notSatiri, "MSonuc", QStringLiteral(" Sonuc "));
    MNot = notKutusu(notlar, notSatiri, "MNot", QStringLiteral(" Not "));
    gridBox()->layout()->addWidget(notlar);

    BYeni = addAction(ormo::ui::ListAction::New, QStringLiteral("BYeni"),
                      QStringLiteral("Yeni - F7"), [this] { BYeniClick(); });
    BDuzelt = addAction(ormo::ui::ListAction::Edit, QStringLiteral("BDuzelt"),
                        QStringLiteral("Düzelt - F8"), [this] { BDuzeltClick(); });
    BSil = addAction(ormo::ui::ListAction::Delete, QStringLiteral("BSil"),
                     QStringLiteral("Sil - F3"), [this] { BSilClick(); });
    // Copying a meeting is not offered: the caption stays for the users who know it.
    BKopyala = addButton(QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"), {});
    BKopyala->setEnabled(false);
    // Qt reports currentChanged when the current index moves, not when the values under it change.
    // The boxes are therefore filled explicitly after a refresh.
    SBRefresh = addButton(QStringLiteral("SBRefresh"), QStringLiteral("Yenile"), [this] {
        refresh();
        notlariGoster();
    });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
    setRightsField(QStringLiteral("Cari"));
    setRight(BYeni, 2);
    setRight(BDuzelt, 3);
    setRight(BSil, 5);
    addButtonEntry(QStringLiteral("Yeni"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("Sil"), BSil);

    // Moving through the grid with keys or mouse refills the three boxes.
    connect(DBGorusmeler->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { notlariGoster(); });
    refreshOnReturn();
    resize(760, 520);
}

// The account key is read from its label here, so the opener must have set it before the window is
// prepared.
void TFCarigorusme::prepare() {
    GorusmeListeAc();
}

// The key is captured by value, so the binding function does not depend on this call's local
// variable when it runs later. LEFT JOINs keep a meeting in the list even if its person or kind
// has no matching row; those columns are then empty.
void TFCarigorusme::GorusmeListeAc() {
    const int crsirano = LCrsirano->text().toInt();
    setQuery(QStringLiteral("SELECT Carigorusme.*, Personel.Perissoy, Gorsekli.Aciklama AS "
                            "Gorsekack FROM (Carigorusme LEFT JOIN Personel ON "
                            "Carigorusme.Personel = Personel.Persirano) LEFT JOIN Gorsekli ON "
                            "Carigorusme.Sekil = Gorsekli.Sirano WHERE Carigorusme.Crsirano = "
                            ":Crsirano"),
             kSirano,
             [crsirano](ormo::db::Query& q) { q.bind(QStringLiteral("Crsirano"), crsirano); });
    // Meetings of the same day are ordered by their number. The table name is needed because
    // Gorsekli has a Sirano too, and the bare name would be ambiguous.
    setDefaultOrder(QStringLiteral("Carigorusme.Tarih, Carigorusme.Sirano"));
}

// With no rows there is no current value to read, so the boxes are cleared instead of keeping the
// text of the last meeting shown.
void TFCarigorusme::notlariGoster() {
    const bool bos = isEmpty();
    MSebep->setPlainText(bos ? QString() : currentValue(QStringLiteral("Sebep")).toString());
    MSonuc->setPlainText(bos ? QString() : currentValue(QStringLiteral("Sonuc")).toString());
    MNot->setPlainText(bos ? QString() : currentValue(QStringLiteral("Notlar")).toString());
}

// The record is cleared before the dialog shows it, and a result other than 1 leaves the database
// untouched.
void TFCarigorusme::BYeniClick() {
    TFCariGorNew F(this);
    CarigorusmeTemizle(F.Kayit);
    F.KayitTipi = 1;
    F.LCarikod->setText(ECrhesap->text());
    F.LUnvan->setText(LUnvan->text());
    if (F.exec() != 1)
        return;
    // The dialog shows the account but does not put its key into the record; without this line the
    // meeting would not belong to the account being listed.
    F.Kayit.Crsirano = LCrsirano->text().toInt();
    ormo::db::Query ekle(hooks().database(), CarigorusmeEkleSql());
    // The last argument is true with the insert statement and false with the update statement in
    // BDuzeltClick; the two must go together.
    CarigorusmeKaydet(ekle, F.Kayit, true);
    // The key is taken from the record after the save, so that the list comes back on the new
    // meeting.
    refreshAt(kSirano, F.Kayit.Sirano);
    notlariGoster();
}

void TFCarigorusme::BDuzeltClick() {
    if (isEmpty())
        return;
    TFCariGorNew F(this);
    ormo::db::Query q(hooks().database());
    // Reads the complete record from the database. If another user has deleted the meeting since
    // the list was loaded, Bulundu is not 1 and the edit ends with a warning.
    CarigorusmeOku(currentKey().toInt(), q, F.Kayit);
    if (F.Kayit.Bulundu != 1) {
        hooks().warn(QStringLiteral("Cari Görüşmesine Ait Bilgiler Bulunamadı !.."), 10001);
        return;
    }
    F.KayitTipi = 2;
    F.LCarikod->setText(ECrhesap->text());
    F.LUnvan->setText(LUnvan->text());
    if (F.exec() != 1)
        return;
    // The update works on the record as read, with the dialog's fields copied over it, so what the
    // dialog does not touch, such as the account key, goes back unchanged.
    ormo::db::Query duzelt(hooks().database(), CarigorusmeDuzeltSql());
    CarigorusmeKaydet(duzelt, F.Kayit, false);
    refreshAt(kSirano, F.Kayit.Sirano);
    notlariGoster();
}

void TFCarigorusme::BSilClick() {
    if (isEmpty())
        return;
    CariGorusme k;
    ormo::db::Query q(hooks().database());
    CarigorusmeOku(currentKey().toInt(), q, k);
    if (k.Bulundu != 1) {
        hooks().warn(QStringLiteral("Cari Görüşmeye Ait Bilgiler Bulunamadı !.."), 10001);
        return;
    }
    if (!hooks().confirmDelete())
        return;
    // The neighbour must be asked for while the deleted row is still in the list; afterwards its
    // position would be lost and the refresh would have no row to stand on.
    const QVariant sonraki = neighbourKey();
    CarigorusmeSil(k.Sirano, q);
    refreshAt(kSirano, sonraki);
    notlariGoster();
}
