/*
 * Finds vouchers that do not add up and lists them for correction or export. HataliFisleriBul puts
 * its findings into the work table DMuhhatalifis, and both the list and the export read that
 * table, so they show the state of the last search and not the live vouchers. The search runs when
 * the window is prepared, on request, and after a voucher has been saved from here.
 */
#include "ledger/windows/tfmuhhatalifis.h"

#include "ledger/hatali_fisler.h"
#include "ledger/windows/tfmuhfisgirisi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report_data/data_set.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/result_grid.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/shell_hooks.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

constexpr int kHataliYardim = 10001;
// Key column of the list and of the export. BDuzeltClick passes its value on as the voucher to
// open, so it has to be the voucher's own key and not a row number of the work table.
const QString kHataliAnahtar = QStringLiteral("Sirano");

// The names must exist in the work table, which the list reads with SELECT *. The export names the
// same columns in its own SELECT, so a column added here reaches the file only if it is added
// there too.
const ormo::ui::ColumnSpec kHataliSutunlar[] = {
    {"Tarih", "Tarih", ColumnKind::Date, 80},
    {"Fisno", "Fiş No", ColumnKind::Text, 80},
    {"Yevmiyeno", "Yevmiye No", ColumnKind::Text, 80},
    {"Belgeno", "Belge No", ColumnKind::Text, 80},
    {"Borc", "Borç", ColumnKind::Float, 90},
    {"Alacak", "Alacak", ColumnKind::Float, 90},
    {"Satirsay", "Satır Sayısı", ColumnKind::Integer, 60},
    {"FissBorc", "Satır Borç Toplamı", ColumnKind::Float, 100},
    {"FissAlacak", "Satır Alacak Toplamı", ColumnKind::Float, 100},
    {"FissSatirsay", "Fiş Satır Sayısı", ColumnKind::Integer, 60},
    {"Aciklama", "Açıklama", ColumnKind::Text, 180},
};

} // namespace

TFMuhhatalifis::TFMuhhatalifis(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FMuhhatalifis"));
    setWindowTitle(QStringLiteral("Hatalı Fişler ..."));
    setPlacementSection(QStringLiteral("Muhhatalifis"));
    grid()->setObjectName(QStringLiteral("DbHatalifis"));
    GridFontAyarla(*grid());
    addColumns(kHataliSutunlar);
    BHatalifis = addButton(QStringLiteral("BHatalifis"), QStringLiteral("Hatalı Fişleri Bul"),
                           [this] { BHatalifisClick(); });
    BDuzelt =
        addButton(QStringLiteral("BDuzelt"), QStringLiteral("Düzelt"), [this] { BDuzeltClick(); });
    BAktar =
        addButton(QStringLiteral("BAktar"), QStringLiteral("Aktar"), [this] { BAktarClick(); });
    BFiskaltemizle =
        addButton(QStringLiteral("BFiskaltemizle"), QStringLiteral("Fiş Kalıntılarını Temizle"),
                  [this] { BFiskaltemizleClick(); });
    BCikis = addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış"), {});
    setActivateButton(BDuzelt);
    resize(1000, 480);
}

// The search is not followed by a refresh as in BHatalifisClick, so the list's first load has to
// come after it. Fissira orders vouchers of the same date although it is not a shown column.
void TFMuhhatalifis::prepare() {
    ormo::db::Connection& c = hooks().database();
    setQuery(QStringLiteral("SELECT * FROM ") + c.work(QStringLiteral("DMuhhatalifis")),
             kHataliAnahtar);
    setDefaultOrder(QStringLiteral("Tarih, Fissira"));
    HataliFisleriBul(c);
    grid()->setFocus();
}

// The search changes only the work table; without refresh the grid would keep the earlier rows.
void TFMuhhatalifis::BHatalifisClick() {
    HataliFisleriBul(hooks().database());
    refresh();
    grid()->setFocus();
}

// Mode 2 opens the voucher for editing. A result of 0 means nothing was saved, or that another
// entry window was already open, and the list stays as it is. After a save the whole search is
// repeated, because the corrected voucher may no longer belong in the list.
void TFMuhhatalifis::BDuzeltClick() {
    if (isEmpty())
        return;
    if (MuhasebeFisiGirisiAc(this, 2, currentKey().toInt()) != 0)
        BHatalifisClick();
    grid()->setFocus();
}

// The order is fixed to the one prepare sets as default, so the file follows it even if the grid
// is sorted differently at the moment. Leaving the file dialog ends the export before anything is
// read.
void TFMuhhatalifis::BAktarClick() {
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(QStringLiteral("RHataliFis"));
    if (d.exec() != 1)
        return;
    ormo::db::Connection& c = hooks().database();
    // Read a slice at a time as the file takes them, in the list's order over its index.
    const ormo::report::DataSet satirlar = ormo::reporting::orderedRows(
        c,
        QStringLiteral("SELECT Tarih, Fisno, Yevmiyeno, Belgeno, Borc, Alacak, Satirsay, FissBorc, "
                       "FissAlacak, FissSatirsay, Aciklama FROM ") +
            c.work(QStringLiteral("DMuhhatalifis")),
        QStringLiteral("ORDER BY Tarih, Fissira"), kHataliAnahtar, {}, {QStringLiteral("Tarih")});
    TabloDisaAktar(satirlar, d.HedefYol(), d.EDosyatipi->currentRow(), 1,
                   QStringLiteral("Hatalı Fişler Dökümü"));
    grid()->setFocus();
}

// The search is not repeated here: the removed lines have no voucher, so they belong to none of
// the listed ones.
void TFMuhhatalifis::BFiskaltemizleClick() {
    const int n = FisKalintilariniTemizle(hooks().database());
    if (n == 0)
        UyariMesaj(QStringLiteral("Fiş Kalıntısına Rastlanmadı."), kHataliYardim);
    else
        HataMesaj(QString::number(n) + QStringLiteral(" Adet Fiş Kalıntısı Temizlendi."),
                  kHataliYardim);
    grid()->setFocus();
}
