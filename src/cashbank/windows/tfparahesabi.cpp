/*
 * Lists the stored cash counts, opens the count dialog on them and prints one through a chosen
 * layout. New and inspect use the same TFParahesabinew and differ in the Sirano they set: 0 for a
 * new count, the current key for a stored one. Printing reads the current row again into a data
 * set, asks for a layout, then opens the preview or the designer. The list runs from oldest to
 * newest, so it opens on its last row.
 */
#include "cashbank/windows/tfparahesabi.h"

#include "cashbank/windows/tfparahesabinew.h"
#include "platform/db/query.h"
#include "platform/report/designer.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/report_data/report_error.h"
#include "platform/ui/grid_view.h"
#include "reporting/windows/rapor_yukle.h"
#include "reporting/windows/tfkulrapors.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/lookups_rates.h"

#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// The first name of each entry is a column that the SELECT in prepare has to return.
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Tarih", "Tarih", ColumnKind::Date, 80},
    {"Saat", "Saat", ColumnKind::Text, 50},
    {"Toplam", "Toplam", ColumnKind::Float, 100},
    {"Kurum", "Kurum", ColumnKind::Text, 160},
    {"Aciklama", "Açıklama", ColumnKind::Text, 200},
    {"Teslimeden", "Teslim Eden", ColumnKind::Text, 120},
    {"Teslimalan", "Teslim Alan", ColumnKind::Text, 120},
};

} // namespace

TFParahesabi::TFParahesabi(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FParahesabi"));
    setWindowTitle(QStringLiteral("Para Hesabı ..."));
    setPlacementSection(QStringLiteral("Parahesabi"));
    // The popup entry below passes the same 27 to KayitBilgisiGoster, so the two numbers have to
    // change together.
    setRecordInfoKind(27);
    grid()->setObjectName(QStringLiteral("Dbparahesabi"));
    addColumns(kSutunlar);
    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    Bincele = addAction(ListAction::Inspect, QStringLiteral("Bincele"),
                        QStringLiteral("İncele - F4"), [this] { BinceleClick(); });
    BYazdir = addAction(ListAction::Print, QStringLiteral("BYazdir"), QStringLiteral("Yazdır - F2"),
                        [this] { Yazdir(false); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    SBRefresh = addButton(QStringLiteral("SBRefresh"), QStringLiteral("Yenile"),
                          [this] { refreshToLast(); });
    setActivateButton(Bincele);
    addButtonEntry(QStringLiteral("Yeni Giriş"), BYeni);
    addButtonEntry(QStringLiteral("İncele"), Bincele);
    addButtonEntry(QStringLiteral("Para Hesabını Yazdır"), BYazdir);
    addPopupEntry(QStringLiteral("Yazdırma Formunu Tasarla"), [this] { Yazdir(true); });
    addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (!isEmpty())
            KayitBilgisiGoster(27, currentKey().toInt(), this);
    });
    resize(820, 460);
}

void TFParahesabi::prepare() {
    setQuery(QStringLiteral("SELECT Parahesabi.* FROM Parahesabi"), QStringLiteral("Sirano"));
    // Sirano decides between counts of the same date: two counts of one day stay in the order of
    // their keys.
    setDefaultOrder(QStringLiteral("Tarih, Sirano"));
}

void TFParahesabi::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    // The order is ascending, so the last row is the latest count.
    moveToLast();
    grid()->setFocus();
}

void TFParahesabi::BYeniClick() {
    TFParahesabinew F(this);
    F.Sirano = 0;
    // The dialog ends with 1 after a successful insert; leaving it any other way adds no row, and
    // the list is not read again.
    if (F.exec() == 1)
        refreshToLast();
    grid()->setFocus();
}

void TFParahesabi::BinceleClick() {
    if (isEmpty())
        return;
    TFParahesabinew F(this);
    // Sirano has to be set before exec, because the dialog reads the stored count in its
    // showEvent.
    F.Sirano = currentKey().toInt();
    // The result is ignored: a stored count cannot be saved from the dialog, so the list has
    // nothing new to read.
    F.exec();
    grid()->setFocus();
}

void TFParahesabi::Yazdir(bool Tasarla) {
    if (isEmpty()) {
        UyariMesaj(QStringLiteral("Hehangi Bir Bilgi Girilmemiş !.."), 10001);
        return;
    }
    // The current row is read afresh by its key, with every column of the table, so a layout can
    // use fields the grid does not show.
    ormo::db::Query q(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT Parahesabi.* FROM Parahesabi WHERE Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), currentKey());
    q.open();
    // The row is taken into satir before the query closes; the report uses satir long after that.
    const ormo::report::DataSet satir = ormo::report::DataSet::fromQuery(
        q, {QStringLiteral("Tarih"), QStringLiteral("Actarih"), QStringLiteral("Degtarih")});
    q.close();
    TFkulrapors d(this);
    d.RaporTipi = 141;
    d.SecGoster = true;
    // Here the layout chooser reports a choice with 2, not with the usual 1; any other result ends
    // the printing.
    if (d.exec() != 2)
        return;
    ormo::report::Report Rapor;
    if (!RaporYukle(Rapor, d.SecilenRapor))
        return;
    Rapor.setDataSet(QStringLiteral("frDbRapor"), satir);
    RaporDegiskenAta();
    // If the row was gone when it was read again, the total in words is made from 0.
    const double toplam =
        satir.rowCount() ? satir.value(0, QStringLiteral("Toplam")).toDouble() : 0;
    Rapor.setVariable(QStringLiteral("Toplamyazi"), YaziyaCevir(QString(), QString(), toplam));
    // Designer and preview share this handler, so a report error from either is shown as a message
    // and does not leave the method.
    try {
        if (Tasarla) {
            ormo::report::ReportDesigner designer(Rapor, this);
            designer.exec();
        } else {
            ormo::report::showPreview(Rapor, this);
        }
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
    }
}
