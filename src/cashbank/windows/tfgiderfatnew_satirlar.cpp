// The lines of the expense invoice dialog: the work table Dfatsatir, their computation and the
// header totals that follow them.
#include "cashbank/windows/tfgiderfatnew.h"

#include "cashbank/gider_faturalari/gider_satirlari.h"
#include "cashbank/windows/tftursec.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

#include <QComboBox>
#include <QKeyEvent>

using ormo::db::Query;

namespace {

const QString kKod = QStringLiteral("Dfstokkod");
const QString kAd = QStringLiteral("Dfstokadi");

QString tablo(ormo::db::Connection& c) {
    return c.work(QStringLiteral("Dfatsatir"));
}

} // namespace

// Mode 1 passes key 0 in place of a saved invoice's key, modes 2 to 4 pass Kayit.Sirano, and the
// last argument is true for a copy alone.
void TFGiderfatnew::GiderFaturaSatirlariYukle() {
    ormo::db::Connection& c = hooks().database();
    GiderSatirlariYukle(c, Kayit.Kayitmodu >= 2 ? Kayit.Sirano : 0, Kayit.Tip,
                        Kayit.Kayitmodu == 4);
    // Added before satirlariAc so that one read shows loaded and new lines together. The :: picks
    // the free function, which the member of the same name would otherwise hide.
    for (int i = 0; i < 3; ++i)
        ::GiderSatiriEkle(c);
    satirlariAc(0);
    if (!Dbgidersat->gridModel().isEmpty())
        Dbgidersat->setCurrentIndex(Dbgidersat->gridModel().index(0, 0));
}

void TFGiderfatnew::GiderSatiriEkle() {
    ::GiderSatiriEkle(hooks().database());
}

// Reloads the grid from the work table, leaving out rows with Dfdegismis 9. Sirano 0 keeps the
// cursor on its row number; another key looks for that line and falls back to the first row. The
// guard is on so that the reload is not taken for user edits.
void TFGiderfatnew::satirlariAc(int Sirano) {
    Koruma k(hesaplaniyor_);
    ormo::db::Connection& c = hooks().database();
    // Read before the load, which replaces the rows this position refers to.
    const QModelIndex simdiki = Dbgidersat->currentIndex();
    Query q(c, QStringLiteral("SELECT * FROM ") + tablo(c) +
                   QStringLiteral(" WHERE Dfdegismis <> 9 ORDER BY Dfsatirno"));
    q.open();
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    m.load(q);
    if (m.isEmpty())
        return;
    // Clamped because the list may have shrunk: with the cursor on row 3 and three rows left, it
    // lands on row 2. An empty grid has already returned, so the upper bound is at least 0.
    const int satir = Sirano == 0 ? std::min(std::max(simdiki.row(), 0), m.rowCount() - 1)
                                  : std::max(m.findRow(QStringLiteral("Sirano"), Sirano), 0);
    Dbgidersat->setCurrentIndex(m.index(satir, std::max(simdiki.column(), 0)));
}

// Reacts to one edited cell: the line is completed first, then written to the work table, then
// summed. The guard stops the setValue calls made on the way from starting this again.
void TFGiderfatnew::hucreDegisti(int Satir, int Sutun) {
    if (hesaplaniyor_)
        return;
    Koruma k(hesaplaniyor_);
    const QString alan = Dbgidersat->gridModel().column(Sutun).field;
    if (alan == kKod || alan == kAd)
        GiderKoduBul(Satir);
    else
        GiderSatiriHesapla(Satir, alan);
    // Must come before the totals, which are summed from the database and not from the grid.
    satirYaz(Satir);
    GiderFaturaToplamlari();
}

// Works out the line from its net amount: 1000 with 10 % discount gives 100, 20 % VAT on the
// remaining 900 gives 180, and Dftutar becomes 1080 plus Dfotvtut. Alan names the edited field and
// decides whether discount rate or discount amount leads.
void TFGiderfatnew::GiderSatiriHesapla(int Satir, const QString& Alan) {
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    const auto deger = [&](const char* ad) {
        return m.value(Satir, QString::fromLatin1(ad)).toDouble();
    };
    const double ara = deger("Dfaratutar");
    double isktutar = deger("Dfisktutar");
    if (Alan != QLatin1String("Dfisktutar")) {
        isktutar = Yuvarla(2, deger("Dfiskoran") * ara / 100);
        m.setValue(Satir, QStringLiteral("Dfisktutar"), isktutar);
    } else if (ara != 0) {
        // A typed discount amount leads and the rate follows, unrounded: 150 of 1000 gives 15.
        // With a zero net amount there is nothing to divide by, so the rate stays.
        m.setValue(Satir, QStringLiteral("Dfiskoran"), isktutar / ara * 100);
    }
    const double kdv = Yuvarla(2, (ara - isktutar) * deger("Dfkdvoran") / 100);
    m.setValue(Satir, QStringLiteral("Dfkdvtutar"), kdv);
    m.setValue(Satir, QStringLiteral("Dftutar"),
               Yuvarla(2, ara - isktutar + kdv + deger("Dfotvtut")));
}

void TFGiderfatnew::GiderKoduBul(int Satir) {
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    if (m.value(Satir, QStringLiteral("Dfstsirano")).toInt() != 0)
        return;
    Query q(hooks().database(), QStringLiteral("SELECT Sirano, Gidkod, Aciklama, Gikdvorani FROM "
                                               "Gidertur WHERE Gidkod = :Gidkod"));
    q.bind(QStringLiteral("Gidkod"), m.value(Satir, kKod).toString());
    q.open();
    // An unknown code empties the type fields and sets the VAT rate to 0, so no half-matched type
    // stays on the line.
    if (q.eof())
        GiderTuruAta(Satir, 0, {}, {}, 0);
    else
        GiderTuruAta(Satir, q.asInt(QStringLiteral("Sirano")), q.asText(QStringLiteral("Gidkod")),
                     q.asText(QStringLiteral("Aciklama")), q.asInt(QStringLiteral("Gikdvorani")));
}

// Sets key, code, name and VAT rate together so they cannot disagree. Only the grid changes here;
// the caller has to follow with satirYaz.
void TFGiderfatnew::GiderTuruAta(int Satir, int Sirano, const QString& Kod, const QString& Ad,
                                 int Kdvoran) {
    Koruma k(hesaplaniyor_);
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    m.setValue(Satir, QStringLiteral("Dfstsirano"), Sirano);
    m.setValue(Satir, kKod, Kod);
    m.setValue(Satir, kAd, Ad);
    m.setValue(Satir, QStringLiteral("Dfkdvoran"), Kdvoran);
}

void TFGiderfatnew::turSec() {
    const int satir = Dbgidersat->currentRow();
    if (satir < 0 || mode() == ormo::ui::EntryMode::Inspect)
        return;
    TFGidersec F(this);
    F.Mod = 1;
    if (F.showModal() != 1)
        return;
    // With the guard on, hucreDegisti does not react to the assignment, so the line is posted
    // explicitly below. GiderTuruAta's own guard restores this one's state, not false.
    Koruma k(hesaplaniyor_);
    GiderTuruAta(satir, F.currentKey().toInt(), F.currentValue(QStringLiteral("Gidkod")).toString(),
                 F.currentValue(QStringLiteral("Aciklama")).toString(),
                 F.currentValue(QStringLiteral("Gikdvorani")).toInt());
    satirYaz(satir);
    setChanged(true);
}

// Copies a grid row into the work table, identified by its Sirano, and marks it posted only after
// the write. A row number outside the grid is ignored.
void TFGiderfatnew::satirYaz(int Satir) {
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    if (Satir < 0 || Satir >= m.rowCount())
        return;
    const auto v = [&](const char* ad) { return m.value(Satir, QString::fromLatin1(ad)); };
    GiderSatirDegerleri d;
    d.Sirano = v("Sirano").toInt();
    d.Dfstsirano = v("Dfstsirano").toInt();
    d.Dfstokkod = v("Dfstokkod").toString();
    d.Dfstokadi = v("Dfstokadi").toString();
    d.Dfaciklama = v("Dfaciklama").toString();
    d.Dfaratutar = v("Dfaratutar").toDouble();
    d.Dfiskoran = v("Dfiskoran").toDouble();
    d.Dfisktutar = v("Dfisktutar").toDouble();
    d.Dfkdvoran = v("Dfkdvoran").toDouble();
    d.Dfkdvtutar = v("Dfkdvtutar").toDouble();
    d.Dftutar = v("Dftutar").toDouble();
    GiderSatiriYaz(hooks().database(), d);
    m.markPosted(Satir);
}

void TFGiderfatnew::BulunulanSatirSil() {
    const int satir = Dbgidersat->currentRow();
    if (satir < 0 || mode() == ormo::ui::EntryMode::Inspect)
        return;
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    GiderSatiriSil(hooks().database(), m.value(satir, QStringLiteral("Sirano")).toInt(),
                   m.value(satir, QStringLiteral("Dfdegismis")).toInt() == 2);
    // Reloading first drops the deleted line from the grid and moves the cursor to a row that
    // still exists.
    satirlariAc(0);
    Koruma k(hesaplaniyor_);
    GiderFaturaToplamlari();
    setChanged(true);
}

// The header rates are averages derived from the sums: lines of 500 at 10 % and 500 at 20 % VAT
// carry 50 and 100, so EKdvor shows 15. A zero base gives a zero rate instead of a division by
// zero. It does not raise the guard itself; hucreDegisti and BulunulanSatirSil hold it around the
// call.
void TFGiderfatnew::GiderFaturaToplamlari() {
    const GiderSatirToplami t = GiderSatirToplamlari(hooks().database());
    EAratoplam->setValue(t.Aratoplam);
    EIsktoplam->setValue(t.Isktop);
    EKdvtoplam->setValue(t.Kdvtop);
    ESatToplam->setValue(t.Toplam);
    EIskor->setValue(t.Aratoplam == 0 ? 0 : t.Isktop / t.Aratoplam * 100);
    const double net = t.Aratoplam - t.Isktop;
    EKdvor->setValue(net == 0 ? 0 : t.Kdvtop / net * 100);
    tutarHesapla();
}

// A line total of 1080 with 20 in EVergisongider and 50 in EStopaj gives 1050. The currency
// figures depend on this amount, so they are refreshed right after.
void TFGiderfatnew::tutarHesapla() {
    ETutar->setValue(ESatToplam->value() + EVergisongider->value() - EStopaj->value());
    kurYenile();
}

// With a currency chosen, EKur is fetched anew for the invoice date, also after each change of
// totals. Key 0 leaves the rate alone, but the currency amount is still recomputed.
void TFGiderfatnew::kurYenile() {
    const int doviz = anahtarKutusuSecili(EDovcins);
    if (doviz != 0) {
        Query q(hooks().database());
        EKur->setValue(DovizKuruGetir(q, QString::number(doviz), 1, ETarih->date()));
    }
    kurDegisti();
}

// The rate leads here: 1050 at 35 gives 30. A zero rate gives 0.
void TFGiderfatnew::kurDegisti() {
    EDoviz->setValue(EKur->value() == 0 ? 0 : ETutar->value() / EKur->value());
}

// The reverse of kurDegisti: ETutar stays fixed and the rate follows the typed currency amount,
// 1050 / 30 = 35.
void TFGiderfatnew::dovizDegisti() {
    EKur->setValue(EDoviz->value() == 0 ? 0 : ETutar->value() / EDoviz->value());
}

// Reads the work table, so a grid edit appears here only once satirYaz has written it.
std::vector<GiderSatiri> TFGiderfatnew::satirlar() {
    return GiderSatirlariOku(hooks().database());
}

// Returns true when the key has been dealt with, false to leave it to the grid's normal handling.
bool TFGiderfatnew::gridTusu(QKeyEvent* tus) {
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    const QModelIndex i = Dbgidersat->currentIndex();
    const bool sonSatir = i.row() == m.rowCount() - 1;
    const bool incele = mode() == ormo::ui::EntryMode::Inspect;
    switch (tus->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (i.column() < m.columnCount() - 1) {
            Dbgidersat->setCurrentIndex(m.index(i.row(), i.column() + 1));
            return true;
        }
        // Pending edits go out before satirlariAc, whose reload would replace them with the stored
        // values.
        Dbgidersat->postPending();
        if (sonSatir && !incele) {
            GiderSatiriEkle();
            satirlariAc(0);
        }
        // On the last of three rows, a line was just added and the cursor goes to row 3. In
        // Inspect mode none was, so the minimum keeps it on row 2, back in the first column.
        Dbgidersat->setCurrentIndex(m.index(std::min(i.row() + 1, m.rowCount() - 1), 0));
        return true;
    }
    // An empty grid also counts as being on the last row, since both sides of the test are -1, so
    // Down then adds the first line.
    case Qt::Key_Down:
        if (!sonSatir || incele)
            return false;
        Dbgidersat->postPending();
        GiderSatiriEkle();
        satirlariAc(0);
        Dbgidersat->setCurrentIndex(m.index(m.rowCount() - 1, std::max(i.column(), 0)));
        return true;
    case Qt::Key_F10: {
        const QString alan =
            Dbgidersat->currentColumn() ? Dbgidersat->currentColumn()->field : QString();
        // The type picker belongs to the code and name columns only; elsewhere F10 passes through.
        if (alan != kKod && alan != kAd)
            return false;
        turSec();
        return true;
    }
    default:
        return false;
    }
}
