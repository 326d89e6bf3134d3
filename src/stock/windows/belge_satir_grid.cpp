/*
 * Builds the line grid of a document dialog and carries a cell edit from its editor to the line
 * table and on to the next cell. BelgeSatirGridiOlustur creates and wires the grid, and
 * BelgeSatirGridiKur gives it columns, look and editors. A committed value first leaves its field
 * name in SonAlan, then the closing editor calls the dialog's handler. BelgeHucreBirakildi posts
 * the changed row, lets the dialog react to the field and reopen the lines, and moves on. The flag
 * and field name it works with belong to the caller, so they persist between calls.
 */
#include "stock/windows/belge_satir_grid.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/grid_look.h"
#include "stock/belge_satir_girisi.h"
#include "stock/belge_satir_tablosu.h"
#include "stock/belge_satir_tanimi.h"

#include <QComboBox>
#include <QItemEditorFactory>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

using ormo::ui::ColumnKind;

namespace {

// Formats with up to enCok decimals, then drops trailing zeros down to enAz. With enAz 2 the text
// "12,5000" ends as "12,50": the comma is at 2, so the cut stops at length 5.
QString bicimli(double deger, const BelgeSayiBicimi& b) {
    QString metin = ormo::numeric::groupedNumber(deger, b.enCok);
    const int virgul = metin.indexOf(u',');
    if (virgul < 0)
        return metin;
    int son = metin.size();
    while (son > virgul + 1 + b.enAz && metin.at(son - 1) == u'0')
        --son;
    // With enAz 0 all decimals can go, and the comma must go with them: "12,0000" is cut to "12,"
    // and then to "12".
    if (son == virgul + 1)
        --son;
    return metin.left(son);
}

// The shared look of grids, with the document's display formats for its number columns.
class SatirGorunumu : public ormo::ui::GridLook {
public:
    // Only a reference to the column list is kept and every paint reads it, so the list must
    // outlive the grid.
    explicit SatirGorunumu(const std::vector<BelgeSatirSutunu>& Sutunlar) : sutunlar_(Sutunlar) {}
    void setupGrid(ormo::ui::GridView& g) const override { OrtakGridGorunumu().setupGrid(g); }
    void styleCell(const ormo::ui::GridView& g, const QModelIndex& h, bool secili,
                   ormo::ui::CellStyle& stil) const override {
        OrtakGridGorunumu().styleCell(g, h, secili, stil);
    }
    void paintCell(QPainter& p, const QRect& r, const ormo::ui::GridView& g, const QModelIndex& h,
                   const ormo::ui::CellStyle& stil) const override {
        const ormo::ui::GridColumn& c = g.gridModel().column(h.column());
        const BelgeSatirSutunu* s = bul(c.field);
        // A negative enAz marks a column without a number format; it is painted by the shared
        // look, like a field that is not in the list.
        if (!s || s->bicim.enAz < 0) {
            OrtakGridGorunumu().paintCell(p, r, g, h, stil);
            return;
        }
        // The number is drawn here instead of by the shared look, so background, font and text
        // colour have to be taken from stil by hand, or selection and row colours would be lost.
        const QString metin = bicimli(g.gridModel().value(h.row(), c.field).toDouble(), s->bicim);
        p.fillRect(r, stil.background);
        p.setFont(stil.font);
        p.setPen(stil.text);
        p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, metin);
    }

private:
    const BelgeSatirSutunu* bul(const QString& alan) const {
        for (const BelgeSatirSutunu& s : sutunlar_)
            if (alan == QLatin1String(s.alan))
                return &s;
        return nullptr;
    }
    const std::vector<BelgeSatirSutunu>& sutunlar_;
};

// Cells of a column drawn by the grid's own delegate but edited otherwise.
class SutunHucresi : public QStyledItemDelegate {
public:
    // Secenekler: the entries of a pick list for the row; empty: the cell is read-only.
    using Secenekler = std::function<QStringList(int satir)>;
    // asil is borrowed, not owned: it is the grid's own delegate and has to stay alive as long as
    // this one paints through it.
    SutunHucresi(QAbstractItemDelegate* asil, Secenekler secenekler, QObject* parent)
        : QStyledItemDelegate(parent), asil_(asil), secenekler_(std::move(secenekler)) {}

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        asil_->paint(p, o, i);
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        return asil_->sizeHint(o, i);
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& i) const override {
        // A null editor is how a Qt delegate refuses editing; the view then opens nothing on the
        // cell.
        if (!secenekler_)
            return nullptr;
        auto* kutu = new QComboBox(parent);
        // The entries are asked for each time an editor opens, so they follow the row's present
        // values.
        kutu->addItems(secenekler_(i.row()));
        return kutu;
    }
    void setEditorData(QWidget* editor, const QModelIndex& i) const override {
        auto* kutu = static_cast<QComboBox*>(editor);
        // A stored text that is not among the entries puts the box on the first one, and a commit
        // then writes that entry.
        const int yer = kutu->findText(i.data(Qt::EditRole).toString());
        kutu->setCurrentIndex(yer >= 0 ? yer : 0);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override {
        m->setData(i, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }

private:
    QAbstractItemDelegate* asil_;
    Secenekler secenekler_;
};

} // namespace

BelgeSayiHucresi::BelgeSayiHucresi(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFrame(false);
}

double BelgeSayiHucresi::sayi() const {
    double v = 0;
    // Empty or unreadable text counts as 0, which matches setSayi showing 0 as an empty cell.
    return ormo::numeric::parseNumber(text(), v) ? v : 0;
}

void BelgeSayiHucresi::setSayi(double Sayi) {
    setText(Sayi == 0 ? QString() : ormo::numeric::plainNumber(Sayi));
}

std::vector<QAbstractItemDelegate*>
BelgeSatirGridiKur(ormo::ui::GridView& g, const std::vector<BelgeSatirSutunu>& Sutunlar,
                   const BelgeSatirSecenekleri& Secenekler) {
    // Qt emits destroyed from the QObject destructor, after the view's own destructor has run, so
    // the look is still there while the view is torn down.
    auto* gorunum = new SatirGorunumu(Sutunlar);
    // The look lives as long as the grid.
    QObject::connect(&g, &QObject::destroyed, [gorunum] { delete gorunum; });
    g.setLook(gorunum);
    g.setSelectionBehavior(QAbstractItemView::SelectItems);
    std::vector<ormo::ui::GridColumn> kolonlar;
    for (const BelgeSatirSutunu& s : Sutunlar)
        kolonlar.push_back({QString::fromLatin1(s.alan), QString::fromUtf8(s.baslik), s.tur,
                            s.genislik, s.uzunluk});
    ormo::ui::GridModel& m = g.gridModel();
    // The columns must be set before the columnOf calls below, which look up positions by field
    // name.
    m.setColumns(std::move(kolonlar));

    auto* asil = static_cast<QStyledItemDelegate*>(g.itemDelegate());
    // One factory serves every grid, and the static initializer registers the number editor just
    // once. It is static because a delegate does not own its factory. Types not registered here
    // fall back to Qt's default editors.
    static QItemEditorFactory fabrika;
    static const bool kuruldu = [] {
        fabrika.registerEditor(QMetaType::Double,
                               new QStandardItemEditorCreator<BelgeSayiHucresi>());
        return true;
    }();
    (void)kuruldu;
    asil->setItemEditorFactory(&fabrika);
    // One read-only delegate is shared by all such columns. The view does not own column
    // delegates, so the grid is made their parent.
    auto* salt = new SutunHucresi(asil, {}, &g);
    for (const BelgeSatirSutunu& s : Sutunlar)
        if (s.saltOkunur)
            g.setItemDelegateForColumn(m.columnOf(QString::fromLatin1(s.alan)), salt);
    ormo::ui::GridView* grid = &g;
    auto* birim = new SutunHucresi(
        asil,
        [grid, alanlar = Secenekler.BirimAdiAlanlari](int satir) {
            QStringList b;
            // Offers the unit names held in the row itself and skips empty ones, so a row with one
            // unit gets a single entry.
            for (const QString& a : alanlar) {
                const QString ad = grid->gridModel().value(satir, a).toString();
                if (!ad.isEmpty())
                    b << ad;
            }
            return b;
        },
        &g);
    // Set after the read-only loop on purpose: a later delegate replaces an earlier one, so the
    // unit column gets its pick list even if it is marked saltOkunur. The same holds for the
    // currency column.
    g.setItemDelegateForColumn(m.columnOf(Secenekler.BirimAlani), birim);
    auto* doviz = new SutunHucresi(
        asil,
        [baglanti = Secenekler.Baglanti](int) {
            // The leading empty entry lets the user clear the currency; it is the only one when
            // the company has no Dovizler table.
            QStringList k{QString()};
            ormo::db::Connection& c = baglanti();
            if (!c.tableExists(QStringLiteral("Dovizler")))
                return k;
            ormo::db::Query q(c, QStringLiteral("SELECT Dovkod FROM Dovizler ORDER BY Dovkod"));
            for (q.open(); !q.eof(); q.next())
                k << q.asText(QStringLiteral("Dovkod"));
            return k;
        },
        &g);
    g.setItemDelegateForColumn(m.columnOf(Secenekler.DovizAlani), doviz);
    // Returns the delegates that can open an editor, for the caller to watch their closing; the
    // read-only one never opens any.
    return {asil, birim, doviz};
}

void BelgeSatiriYaz(ormo::db::Connection& Baglanti, const BelgeSatirTanimi& Tanim,
                    const ormo::ui::GridModel& Model, int Satir, int Sirano,
                    const std::vector<BelgeSatirSutunu>& Sutunlar) {
    ormo::db::RowValues v;
    for (const BelgeSatirSutunu& s : Sutunlar) {
        // Read-only columns are left out, so the values they show are never written back from the
        // grid.
        if (s.saltOkunur)
            continue;
        const QString alan = QString::fromLatin1(s.alan);
        const QVariant deger = Model.value(Satir, alan);
        // Text is cut to the column's uzunluk; every other kind goes as a double, an empty cell as
        // 0. All editable columns are written, not just the changed one.
        if (s.tur == ColumnKind::Text)
            v.emplace_back(alan, deger.toString().left(s.uzunluk));
        else
            v.emplace_back(alan, deger.toDouble());
    }
    GirisSatiriGuncelle(Baglanti, Sirano, v, Tanim);
}

int BelgeSatirlariniYukle(ormo::db::Connection& Baglanti, ormo::ui::GridView& Grid,
                          const BelgeSatirTanimi& Tanim) {
    const QString no = Tanim.ad(QStringLiteral("Dfsatirno"));
    // The key breaks ties between equal line numbers, which keeps the row order stable from one
    // load to the next.
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT * FROM ") + Baglanti.work(Tanim.Tablo) +
                                    QStringLiteral(" ORDER BY ") + no + QStringLiteral(", ") +
                                    Tanim.Anahtar);
    q.open();
    Grid.gridModel().load(q);
    const ormo::ui::GridModel& m = Grid.gridModel();
    int enBuyuk = 0;
    for (int r = 0; r < m.rowCount(); ++r)
        enBuyuk = std::max(enBuyuk, m.value(r, no).toInt());
    return enBuyuk + 1;
}

void BelgeHucresineGit(ormo::ui::GridView& Grid, int Satir, int Sutun) {
    const ormo::ui::GridModel& m = Grid.gridModel();
    if (m.rowCount() == 0)
        return;
    // Both positions are clamped, so a caller may pass a row that no longer exists after a reload.
    // From a hidden column the search goes right and stops at the last column.
    const int satir = std::clamp(Satir, 0, m.rowCount() - 1);
    int sutun = std::clamp(Sutun, 0, m.columnCount() - 1);
    while (sutun < m.columnCount() - 1 && Grid.isColumnHidden(sutun))
        ++sutun;
    Grid.setCurrentIndex(m.index(satir, sutun));
}

void BelgeSonrakiHucre(ormo::ui::GridView& Grid,
                       const std::function<void(int Satir, int Sutun)>& YeniSatir) {
    const ormo::ui::GridModel& m = Grid.gridModel();
    const QModelIndex i = Grid.currentIndex();
    if (!i.isValid())
        return;
    // Looks for the next visible column in the same row; only when there is none does the move go
    // on to the row below.
    int sutun = i.column() + 1;
    while (sutun < m.columnCount() && Grid.isColumnHidden(sutun))
        ++sutun;
    if (sutun < m.columnCount()) {
        Grid.setCurrentIndex(m.index(i.row(), sutun));
        return;
    }
    int ilk = 0;
    while (ilk < m.columnCount() - 1 && Grid.isColumnHidden(ilk))
        ++ilk;
    // The row is posted before it is left. Past the last row YeniSatir gets the new row's index
    // and the first visible column, and the selection is left to it.
    Grid.postPending();
    if (i.row() + 1 >= m.rowCount()) {
        YeniSatir(i.row() + 1, ilk);
        return;
    }
    Grid.setCurrentIndex(m.index(i.row() + 1, ilk));
}

void BelgeSatirDurumunuGoster(const ormo::ui::GridView& Grid, const BelgeSatirTanimi& Tanim,
                              QLabel& Satirno, QLabel& Stokadi, QLabel& Miktar) {
    const ormo::ui::GridModel& m = Grid.gridModel();
    const int satir = Grid.currentRow();
    if (satir < 0) {
        Satirno.clear();
        Stokadi.clear();
        Miktar.clear();
        return;
    }
    Satirno.setText(QString::number(m.value(satir, Tanim.ad(QStringLiteral("Dfsatirno"))).toInt()));
    Stokadi.setText(m.value(satir, Tanim.ad(QStringLiteral("Dfstokadi"))).toString());
    // A line with key 0 has no stock card, so no quantity is shown for it.
    if (m.value(satir, Tanim.ad(QStringLiteral("Dfstsirano"))).toInt() == 0) {
        Miktar.clear();
        return;
    }
    const double mevcut = m.value(satir, Tanim.ad(QStringLiteral("Dfmevcut"))).toDouble();
    Miktar.setText(ormo::numeric::groupedNumber(mevcut, 2));
    // The empty style sheet takes back the red left by a row viewed earlier.
    Miktar.setStyleSheet(mevcut < 0 ? QStringLiteral("color: red") : QString());
}

void BelgeHucreBirakildi(ormo::ui::GridView& Grid, ormo::ui::WindowHooks& Hooks, bool& Hazir,
                         QString& Alan, bool Enter, const BelgeHucreIslemleri& Islemler) {
    const int satir = Grid.currentRow();
    // The field name is taken and cleared at once, so a second call for the same edit finds it
    // empty and does not process it again.
    const QString alan = Alan;
    Alan.clear();
    if (Hazir && satir >= 0 && Grid.gridModel().isModified(satir) && !alan.isEmpty()) {
        const int sutun = Grid.currentIndex().column();
        // Reopening the lines can move the current cell and close editors; with Hazir false a call
        // arriving meanwhile skips this block.
        Hazir = false;
        SatirAlanSonucu sonuc;
        try {
            // The order matters: the row is posted first, so Izle works from the saved line and
            // gets the value as it stands after the post. Totals follow its changes, and the lines
            // are reopened last, on the same cell. A DbError skips the remaining steps and is
            // shown.
            Grid.postRow(satir);
            Islemler.Degisti();
            const int anahtar = Grid.gridModel().value(satir, Islemler.Anahtar).toInt();
            sonuc = Islemler.Izle(anahtar, alan, Grid.gridModel().value(satir, alan).toString());
            Islemler.Toplamlar();
            Islemler.SatirlariAc(satir, sutun);
        } catch (const ormo::db::DbError& e) {
            Hooks.showError(e.message());
        }
        Hazir = true;
        // Izle can ask for the next line, with or without Enter. On the last row one is added
        // first: index 4 of 5 rows gives 5 >= 5. The return keeps Enter from moving a second time.
        if (sonuc.SonrakiSatiraGec) {
            if (satir + 1 >= Grid.gridModel().rowCount())
                Islemler.YeniSatir();
            Islemler.SatirlariAc(satir + 1, 0);
            return;
        }
    }
    // Enter moves on even when nothing was changed, starting from the cell that is current now.
    if (Enter)
        BelgeSonrakiHucre(Grid, [&](int Satir, int Sutun) {
            Islemler.YeniSatir();
            Islemler.SatirlariAc(Satir, Sutun);
        });
}

ormo::ui::GridView* BelgeSatirGridiOlustur(QWidget& Kutu, QObject& Sahip,
                                           ormo::ui::WindowHooks& Hooks, QString& SonAlan,
                                           const std::vector<BelgeSatirSutunu>& Sutunlar,
                                           const BelgeSatirSecenekleri& Secenekler,
                                           const BelgeSatirGridBaglari& Baglar) {
    auto* g = ormo::ui::named(new ormo::ui::GridView(&Kutu), QStringLiteral("DBsatirlar"));
    auto* kutu = new QVBoxLayout(&Kutu);
    kutu->setContentsMargins(2, 2, 2, 2);
    kutu->addWidget(g);
    const std::vector<QAbstractItemDelegate*> editorler =
        BelgeSatirGridiKur(*g, Sutunlar, Secenekler);
    g->setRowWriter(Baglar.SatirYaz);
    g->setErrorHandler([&Hooks](const QString& metin) { Hooks.showError(metin); });
    // Notes the field of the cell just written. A delegate commits before it closes its editor, so
    // SonAlan is set by the time closeEditor arrives. SonAlan and Hooks are held by reference and
    // must outlive these connections.
    QObject::connect(&g->gridModel(), &QAbstractItemModel::dataChanged, &Sahip,
                     [g, &SonAlan](const QModelIndex& sol) {
                         if (sol.isValid())
                             SonAlan = g->gridModel().column(sol.column()).field;
                     });
    // Qt closes with RevertModelCache on Escape, which is ignored, and with SubmitModelCache on
    // Enter, which is passed as true. Tab or loss of focus passes false: the edit is handled, but
    // the Enter move is not made.
    for (QAbstractItemDelegate* h : editorler)
        QObject::connect(
            h, &QAbstractItemDelegate::closeEditor, &Sahip,
            [b = Baglar.HucreBirakildi](QWidget*, QAbstractItemDelegate::EndEditHint ipucu) {
                if (ipucu != QAbstractItemDelegate::RevertModelCache)
                    b(ipucu == QAbstractItemDelegate::SubmitModelCache);
            });
    // Fires on a change of row only, not on moves between cells of one row.
    QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, &Sahip,
                     [b = Baglar.SatirDegisti] { b(); });
    return g;
}
