/*
 * Lets the user give each status or invoice type its own colour and shows the result at once in
 * the grids. Mod decides which list is loaded: durum_ in modes 1 and 2, fatura_ in mode 3, while
 * the other stays empty. Each grid row carries its index into that list, and the colours of rows
 * are read and changed through renk with that index. Changes stay in the lists until write hands
 * them over together with the switch for the matching list.
 */
#include "cheques/windows/tfcekrenk.h"

#include "platform/db/connection.h"
#include "platform/db/save_retry.h"
#include "platform/ui/colour_box.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/windows_colour.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/settings/renk_ayarlari.h"
#include "shell/ui/shell_hooks.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using ormo::ui::named;

namespace {

QTableWidget* grid(QWidget* ust, const QString& ad, const QString& baslik) {
    auto* g = named(new QTableWidget(0, 1, ust), ad);
    g->setHorizontalHeaderLabels({baslik});
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

// Falls back to Cek for anything but 2 and 3, in line with the constructor, which turns an unknown
// mode into 1.
RenkAnahtari anahtar(int Mod) {
    return Mod == 2 ? RenkAnahtari::Senet : Mod == 3 ? RenkAnahtari::Fatura : RenkAnahtari::Cek;
}

} // namespace

// A mode outside 1 to 3 becomes 1, so 0 and 7 both open the cheque colours. Mod is const, and the
// later tests can rely on its range.
TFCekrenk::TFCekrenk(int M, QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent), Mod(M < 1 || M > 3 ? 1 : M) {
    setObjectName(QStringLiteral("FCekrenk"));
    setWindowTitle(QStringLiteral("Çek Durum Renk Tanımları ..."));
    QWidget* b = body();
    auto* d = new QVBoxLayout(b);
    EDurum = ormo::ui::textField(b, QStringLiteral("EDurum"));
    EDurum->setReadOnly(true);
    ERenk = named(new ormo::ui::ColourBox(b), QStringLiteral("ERenk"));
    auto* ust = new QWidget(b);
    ormo::ui::Form(ust)
        .row(QStringLiteral("Durum"), {EDurum})
        .row(QStringLiteral("Durum Rengi"), {ERenk});
    d->addWidget(ust);
    Sayfalar = named(new QTabWidget(b), QStringLiteral("Sayfalar"));
    DbAlinan = grid(Sayfalar, QStringLiteral("DbAlinan"), QStringLiteral("Durum"));
    DbVerilen = grid(Sayfalar, QStringLiteral("DbVerilen"), QStringLiteral("Durum"));
    DbFattip = grid(Sayfalar, QStringLiteral("DbFattip"), QStringLiteral("Fatura Tipi"));
    const bool senet = Mod == 2;
    // All three grids exist in every mode, so loops over them need no null test. Those without a
    // page are hidden, as they are children of the tab widget and would otherwise show on top of
    // it.
    if (Mod == 3) {
        Sayfalar->addTab(DbFattip, QStringLiteral("Fatura Tipleri"));
        DbAlinan->hide();
        DbVerilen->hide();
    } else {
        Sayfalar->addTab(DbAlinan, senet ? QStringLiteral("Alınan Senet Durumları")
                                         : QStringLiteral("Alınan Çek Durumları"));
        Sayfalar->addTab(DbVerilen, senet ? QStringLiteral("Verilen Senet Durumları")
                                          : QStringLiteral("Verilen Çek Durumları"));
        DbFattip->hide();
    }
    d->addWidget(Sayfalar, 1);
    CKullan = ormo::ui::checkField(
        b, QStringLiteral("CKullan"),
        Mod == 3 ? QStringLiteral("Fatura Ekranında Burada Tanımlanan Renkleri Kullan")
        : senet  ? QStringLiteral("Senet Ekranında Burada Tanımlanan Renkleri Kullan")
                 : QStringLiteral("Çek Ekranında Burada Tanımlanan Renkleri Kullan"));
    d->addWidget(CKullan);
    ERenk2 = named(new ormo::ui::ColourBox(b), QStringLiteral("ERenk2"));
    ERenk3 = named(new ormo::ui::ColourBox(b), QStringLiteral("ERenk3"));
    auto* alt = new QWidget(b);
    ormo::ui::Form(alt)
        .row(QStringLiteral("Aktif Satır Rengi"), {ERenk2})
        .row(QStringLiteral("Aktif Satır Zemin Rengi"), {ERenk3});
    d->addWidget(alt);
    d->addWidget(new QLabel(
        QStringLiteral("(Hareketin renginde görüntüleme için en baştaki siyahı seçin)"), b));

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    Bilkdeger = addButton(QStringLiteral("Bilkdeger"), QStringLiteral("İlk Değerler"),
                          [this] { BilkdegerClick(); });
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çık"));
    resize(420, 560);
    keepPlacement(QStringLiteral("Cekdurumrenk"));

    // One handler serves the three grids; each connection passes its own grid, as the signal
    // carries just cell positions.
    for (QTableWidget* g : {DbAlinan, DbVerilen, DbFattip})
        connect(g, &QTableWidget::currentCellChanged, this, [this, g] { satirGoster(g); });
    // activated is sent for a choice by the user and not for a value set by code, so satirGoster
    // can fill ERenk without starting renkDegisti.
    connect(ERenk, &QComboBox::activated, this, [this] { renkDegisti(); });
}

void TFCekrenk::prepareFields() {
    CKullan->setChecked(RenkAnahtariAcik(hooks().database(), anahtar(Mod)));
    // The leading :: is needed because the member DurumRenkleri hides the loading function of the
    // same name.
    if (Mod == 3)
        fatura_ = FaturaTipRenkleri(hooks().database());
    else
        durum_ = ::DurumRenkleri(hooks().database(), Mod);
    doldur();
    ERenk2->setValue(KullaniciAyarlari.Gridhcol);
    ERenk3->setValue(KullaniciAyarlari.GridhBackcol);
    QTableWidget* ilk = Mod == 3 ? DbFattip : DbAlinan;
    Sayfalar->setCurrentWidget(ilk);
    if (ilk->rowCount() > 0)
        ilk->setCurrentCell(0, 0);
    // The direct call covers an empty grid, where no cell becomes current and sira_ has to be -1.
    satirGoster(ilk);
}

// The received statuses on the first page, the given ones on the second, 0 and above.
void TFCekrenk::doldur() {
    // The index into the list is stored with the row because the two differ once entries are split
    // over two grids: if entry 0 has Tip 1 and entry 1 has Tip 2, entry 1 is row 0 of DbAlinan.
    const auto ekle = [](QTableWidget* g, const QString& ad, int sira) {
        const int r = g->rowCount();
        g->setRowCount(r + 1);
        auto* o = new QTableWidgetItem(ad);
        o->setData(Qt::UserRole, sira);
        g->setItem(r, 0, o);
    };
    for (QTableWidget* g : {DbAlinan, DbVerilen, DbFattip})
        g->setRowCount(0);
    // Statuses below 0 get no row but stay in durum_, so they are still passed on when the list is
    // saved.
    for (int i = 0; i < durum_.size(); ++i) {
        const DurumRengi& r = durum_.at(i);
        if (r.Durum >= 0 && (r.Tip == 1 || r.Tip == 2))
            ekle(r.Tip == 2 ? DbAlinan : DbVerilen, r.Tipprompt, i);
    }
    for (int i = 0; i < fatura_.size(); ++i)
        ekle(DbFattip, fatura_.at(i).Tipprompt, i);
    boya();
}

// Returns a reference, so the same call reads and sets a colour. The index is not checked here;
// callers must keep out the -1 that sira_ holds when no row is shown.
quint32& TFCekrenk::renk(int Sira) {
    return Mod == 3 ? fatura_[Sira].Renk : durum_[Sira].Renk;
}

// Repaints all rows. The grids of the other mode are empty, so each stored index belongs to the
// list that renk picks.
void TFCekrenk::boya() {
    for (QTableWidget* g : {DbAlinan, DbVerilen, DbFattip})
        for (int r = 0; r < g->rowCount(); ++r) {
            QTableWidgetItem* o = g->item(r, 0);
            const quint32 c = renk(o->data(Qt::UserRole).toInt());
            // 0 would be black as a Windows colour; here it leaves the row white.
            o->setBackground(c == 0 ? QColor(Qt::white) : ormo::ui::colourFromWindows(c));
        }
}

// Makes the current row the one being edited. With no current row sira_ becomes -1, which stops
// renkDegisti from changing anything.
void TFCekrenk::satirGoster(QTableWidget* g) {
    const QTableWidgetItem* o = g->currentItem();
    if (!o) {
        sira_ = -1;
        return;
    }
    sira_ = o->data(Qt::UserRole).toInt();
    EDurum->setText(o->text());
    ERenk->setValue(renk(sira_));
}

// A colour chosen while no row is shown has no row to take it.
void TFCekrenk::renkDegisti() {
    if (sira_ < 0)
        return;
    // Changes the list in memory, and the repaint shows it at once; storing waits for write.
    renk(sira_) = ERenk->value();
    boya();
}

// An entry whose first colour is 0 keeps the colour it has. Both lists can be run through in any
// mode because the unused one is empty.
void TFCekrenk::BilkdegerClick() {
    for (DurumRengi& r : durum_)
        if (const quint32 c = DurumIlkRengi(r.Tip, r.Durum))
            r.Renk = c;
    for (FaturaTipRengi& r : fatura_)
        if (const quint32 c = FaturaTipiIlkRengi(r.Fattip))
            r.Renk = c;
    boya();
    // The shown row may have got a new colour, so its box is filled again.
    if (sira_ >= 0)
        ERenk->setValue(renk(sira_));
    // The colours of the selected row are reset just in their boxes, and write passes them on.
    ERenk2->setValue(0);
    ERenk3->setValue(3448548);
}

bool TFCekrenk::write() {
    ormo::db::Connection& c = hooks().database();
    // The switch and the colours go through one runSave call, with the key and the list both
    // chosen by Mod.
    ormo::db::runSave(c, [&] {
        RenkAnahtariYaz(c, anahtar(Mod), CKullan->isChecked());
        if (Mod == 3)
            FaturaTipRenkleriKaydet(c, fatura_);
        else
            DurumRenkleriKaydet(c, Mod, durum_);
    });
    // Written after runSave has returned, and only if Dm exists, since the colours go to its
    // DBK_Zodozezel.
    if (Dm)
        AktifSatirRenkleriYaz(Dm->DBK_Zodozezel, ERenk2->value(), ERenk3->value());
    return true;
}
