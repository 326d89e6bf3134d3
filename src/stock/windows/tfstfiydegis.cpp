/*
 * Prepares new prices for many cards in a work table and then stores them together. GetirClick
 * fetches the cards that match the filter; their new prices are typed into the grid or raised by a
 * rate that TFStfiydegoran asks for, and KaydetClick stores them after a question. The price
 * chosen in Efiyatlar is handed over both when fetching and when saving. Raising and saving first
 * post a cell edit that is still open.
 */
#include "stock/windows/tfstfiydegis.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/number_cell.h"
#include "platform/ui/read_only_cells.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/shell_hooks.h"
#include "stock/stok_fiyat_degisimi.h"
#include "stock/windows/tfstokfiyhesap.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using ormo::ui::ColumnKind;

namespace {

constexpr int kSatisFiyati1 = 3; // the entry of "Satış Fiyatı - 1" in the price choices
// Decimals of the new price, shared by the column and its editor so that both show and keep the
// same precision.
constexpr int kYeniFiyatHanesi = 5;
// Field of the new price in the work table; the one column open to input is found by this name.
const QString kYeniFiyat = QStringLiteral("Sayilan");

} // namespace

TFStfiydegoran::TFStfiydegoran(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStfiydegoran"));
    setWindowTitle(QStringLiteral("Fiyat Değişimi ..."));
    QWidget* b = body();
    ormo::ui::Form f(b);
    EAlinacak = ormo::ui::comboField(b, QStringLiteral("EAlinacak"), FiyatAdlari());
    f.row(QStringLiteral("Alınacak Fiyat"), {EAlinacak});
    EOran = ormo::ui::numberField(b, QStringLiteral("EOran"), 0);
    f.row(QStringLiteral("Artırma Oranı"), {EOran});
    // Two checks give two messages: a rate of 0 fails this one, while -5 passes it and is stopped
    // by the next.
    addCheck(
        EOran, [this] { return EOran->value() != 0; },
        QStringLiteral("Artırım oranını girmelisiniz !.."));
    addCheck(
        EOran, [this] { return EOran->value() > 0; },
        QStringLiteral("Pozitif bir deger girmelisiniz !.."));
    buttonRow()->addStretch(1);
    BHesapla = addSaveButton(QStringLiteral("BHesapla"), QStringLiteral("Hesapla"));
    BCik = addLeaveButton(QStringLiteral("BCik"), QStringLiteral("Çık"));
    setFirstField(EOran);
    resize(360, 160);
}

// The rate starts at 0, which the checks refuse, so it has to be entered before "Hesapla" can
// close the dialog.
void TFStfiydegoran::prepareFields() {
    EAlinacak->setCurrentIndex(kSatisFiyati1);
    EOran->setValue(0);
}

// The box counts from 0 and the price numbers from 1: the preset index 3 is price 4.
int TFStfiydegoran::AlinacakFiyat() const {
    return EAlinacak->currentIndex() + 1;
}

int TFStfiydegoran::Oran() const {
    return static_cast<int>(EOran->value());
}

TFStfiydegis::TFStfiydegis(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStfiydegis"));
    setWindowTitle(QStringLiteral("Toplu Fiyat Değişimi  ..."));
    setPlacementSection(QStringLiteral("Stokfiydeg"));
    gridBox()->setTitle(QStringLiteral(" Ürünler "));
    grid()->setObjectName(QStringLiteral("DbUrunler"));
    addColumns(std::initializer_list<ormo::ui::ColumnSpec>{
        {"Stsirano", "Stsirano", ColumnKind::Integer, 60},
        {"Stokkod", "Stokkod", ColumnKind::Text, 100},
        {"Barkod", "Barkod", ColumnKind::Text, 100},
        {"Stokadi", "Stokadi", ColumnKind::Text, 200},
        {"Mevcut", "Mevcut", ColumnKind::Float, 70},
        {"Ozelkod", "Ozelkod", ColumnKind::Text, 70},
        {"Fiyat1", "Fiyat1", ColumnKind::Float, 70},
        {"Fiyat2", "Fiyat2", ColumnKind::Float, 70},
        {"Fiyat3", "Fiyat3", ColumnKind::Float, 70},
        {"Fiyat4", "Fiyat4", ColumnKind::Float, 70},
        {"Fiyat5", "Fiyat5", ColumnKind::Float, 70},
        {"Fiyat6", "Fiyat6", ColumnKind::Float, 70},
        {"Fiyat", "Fiyat", ColumnKind::Float, 70}});
    addColumn(ormo::ui::GridColumn{kYeniFiyat, QStringLiteral("Yeni Fiyat"), ColumnKind::Float, 90,
                                   0, kYeniFiyatHanesi});
    ormo::db::Connection& c = hooks().database();
    setQuery(QStringLiteral("SELECT * FROM ") + c.work(QStringLiteral("Dsayim")),
             QStringLiteral("Stsirano"), {});
    // Stsirano settles the order of cards with the same name, so they keep their places when the
    // list is read again after an edit.
    setDefaultOrder(QStringLiteral("Stokadi, Stsirano"));

    ormo::ui::GridView* g = grid();
    // The model has to be editable for the new price to take input at all; the delegates set below
    // then close the other columns. Selecting single cells instead of rows lets the user stand on
    // the price cell, where a double click, the edit key or simply typing opens the editor.
    g->gridModel().setEditable(true);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    auto* salt = new ormo::ui::ReadOnlyCells(g);
    const int yeni = g->gridModel().columnOf(kYeniFiyat);
    // The column's place is looked up by field, so columns can be added or moved above without
    // opening the wrong one.
    for (int i = 0; i < g->gridModel().columnCount(); ++i)
        if (i != yeni)
            g->setItemDelegateForColumn(i, salt);
    const auto yaz = [this](int satir, double fiyat) {
        // The editor reports a row number, which holds only until the list is read again, so the
        // card's key is fetched at once and the write goes by the key.
        const int stsirano = rows().value(satir, QStringLiteral("Stsirano")).toInt();
        guarded([&] { YeniFiyatYaz(hooks().database(), stsirano, fiyat); });
        // The list is read again once the editor has closed.
        QMetaObject::invokeMethod(
            this, [this] { refresh(true); }, Qt::QueuedConnection);
    };
    // The new price of a row: kept to five decimals and written to its work row, after which
    // the list is read again where it stood.
    g->setItemDelegateForColumn(
        yeni, new ormo::ui::NumberCell(yaz, kYeniFiyatHanesi, QStringLiteral("EYenifiyat"), g));

    auto* suzgec = new QGroupBox(this);
    auto* l = new QGridLayout(suzgec);
    Efiyatlar = ormo::ui::comboField(suzgec, QStringLiteral("Efiyatlar"), FiyatAdlari());
    Efiyatlar->setCurrentIndex(kSatisFiyati1);
    l->addWidget(new QLabel(QStringLiteral("Giriecek Fiyat"), suzgec), 0, 0);
    l->addWidget(Efiyatlar, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Özelkod = "), suzgec), 1, 0);
    l->addWidget(new QLabel(QStringLiteral("Özelkod <>"), suzgec), 2, 0);
    // Row 1 takes the three codes to match and row 2 the three to leave out. Column 0 holds the
    // captions, so index i goes to column i + 1: EOzkod[0], named "EOzkod1", stands in column 1.
    for (int i = 0; i < 3; ++i) {
        EOzkod[i] = ormo::ui::textField(suzgec, QStringLiteral("EOzkod%1").arg(i + 1), 10);
        EOzkodHaric[i] =
            ormo::ui::textField(suzgec, QStringLiteral("EOzkodHaric%1").arg(i + 1), 10);
        l->addWidget(EOzkod[i], 1, i + 1);
        l->addWidget(EOzkodHaric[i], 2, i + 1);
    }
    EStokgrup = ormo::ui::comboField(suzgec, QStringLiteral("EStokgrup"));
    l->addWidget(new QLabel(QStringLiteral("Stok Grup"), suzgec), 0, 2);
    l->addWidget(EStokgrup, 0, 3);
    topLayout()->addWidget(suzgec);

    BGetir = addButton(QStringLiteral("BGetir"), QStringLiteral("Stokları Getir"),
                       [this] { GetirClick(); });
    BArtir = addButton(QStringLiteral("BArtir"), QStringLiteral("Oranla Artır"),
                       [this] { ArtirClick(); });
    BKaydet =
        addButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"), [this] { KaydetClick(); });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış"), {});
    // Runs after EStokgrup has been created, as it fills that box.
    gruplariYukle();
    resize(1200, 640);
}

void TFStfiydegis::gruplariYukle() {
    // The groups are few: the choice holds them all, by name.
    EStokgrup->clear();
    // The blank entry carries 0 and comes first, so it is the choice at the start and GetirClick
    // passes 0 when no group is picked.
    EStokgrup->addItem(QString(), 0);
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Sirano, Aciklama FROM Stokgrup ORDER BY Aciklama"));
    for (q.open(); !q.eof(); q.next())
        EStokgrup->addItem(q.asText(QStringLiteral("Aciklama")), q.asInt(QStringLiteral("Sirano")));
}

// Same step from index to price number as in TFStfiydegoran. The box is read at each call, so a
// choice changed after fetching is the one that saving uses.
int TFStfiydegis::GiriecekFiyat() const {
    return Efiyatlar->currentIndex() + 1;
}

void TFStfiydegis::GetirClick() {
    StokFiyatSuzgeci s;
    for (int i = 0; i < 3; ++i) {
        s.Ozkod[i] = EOzkod[i]->text();
        s.OzkodHaric[i] = EOzkodHaric[i]->text();
    }
    // The entry's data is the group's Sirano, not its position in the box, which follows the
    // names.
    s.Stokgrup = EStokgrup->currentData().toInt();
    StokFiyatlariniGetir(hooks().database(), s, GiriecekFiyat());
    refresh();
}

void TFStfiydegis::ArtirClick() {
    // An edit left open could otherwise be written after the raise and replace its result for that
    // row.
    grid()->postPending();
    // Without rows there is nothing to raise, so the rate is not even asked for.
    if (isEmpty()) {
        UyariMesaj(QStringLiteral("Önce stok seçmelisiniz !.."), 10001);
        return;
    }
    TFStfiydegoran F(this);
    if (F.exec() != 1)
        return;
    FiyatlariOranlaArtir(hooks().database(), F.AlinacakFiyat(), F.Oran());
    refresh(true);
}

void TFStfiydegis::KaydetClick() {
    // Posted before the question, so that the price typed last is among those saved.
    grid()->postPending();
    // Only result 1 goes on to save; after any other the prices stay in the list and can be worked
    // on further.
    if (MesajGoster(QStringLiteral("Yeni Fiyatları Kaydetmek İstiyormusunuz ?.."), 3, true, true,
                    true, QStringLiteral("Evet"), QStringLiteral("Hayır"), QStringLiteral("İptal"),
                    30101, 2) != 1)
        return;
    {
        // The block closes the wait window before the list is read again. The callback holds it by
        // reference and passes on the rows done and the total, so it must not be used after the
        // call.
        WaitWindow bekle(QStringLiteral("Yeni fiyatlar kayıt ediliyor..."), true);
        YeniFiyatlariKaydet(hooks().database(), GiriecekFiyat(),
                            [&](int yapilan, int toplam) { bekle.setProgress(yapilan, toplam); });
    }
    refresh();
}
