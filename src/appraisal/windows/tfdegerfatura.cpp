/*
 * Shows two grids in one tabbed window: customers whose appraisal files await billing, driven by
 * the list window base, and issued invoices, which this class queries and loads itself. Billing
 * opens the file choice for the current customer and cancelling works on the current invoice; both
 * end in DegerFaturaListele, since either can move files from one list to the other. The grids
 * keep separate current rows, so code for the second page must read DbFaturalar and not
 * currentKey.
 */
#include "appraisal/windows/tfdegerfatura.h"

#include "appraisal/deger_fatura.h"
#include "appraisal/degerleme_yetki.h"
#include "appraisal/windows/tfdegerfaturanew.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/data/tdm.h"
#include "shell/ui/shell_hooks.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

TFDegerfatura::TFDegerfatura(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FDegerfatura"));
    setWindowTitle(QStringLiteral("Raporları Faturalandır ..."));
    setPlacementSection(QStringLiteral("Degerfat"));
    grid()->setObjectName(QStringLiteral("DbMusteriler"));
    addColumn(QStringLiteral("Carikod"), QStringLiteral("Cari Hesap Kodu"), ColumnKind::Text, 110);
    addColumn(QStringLiteral("Unvan"), QStringLiteral("Cari Hesap Ünvanı"), ColumnKind::Text, 260);
    addColumn(QStringLiteral("Topdeger"), QStringLiteral("Tutar (Kdv Hariç)"), ColumnKind::Float,
              110);
    setQuery(DegerFaturaMusteriSorgusu(), QStringLiteral("Crsirano"));
    setDefaultOrder(DegerFaturaMusteriSirasi());

    // Page 0 belongs to the base window's own grid and only gets its title here; the second page
    // is built by hand below.
    QTabWidget* sayfalar = gridPages();
    sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    sayfalar->setTabText(0, QStringLiteral("Faturalanmamış Değerleme Raporları"));

    auto* ikinci = new QWidget(sayfalar);
    ikinci->setObjectName(QStringLiteral("SFaturalar"));
    DbFaturalar =
        addGrid(ikinci, QStringLiteral("DbFaturalar"),
                {{QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60},
                 {QStringLiteral("Fbelgeno"), QStringLiteral("Fatura No"), ColumnKind::Text, 90},
                 {QStringLiteral("Ftarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
                 {QStringLiteral("Carikod"), QStringLiteral("Cari Kod"), ColumnKind::Text, 100},
                 {QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 220},
                 {QStringLiteral("Ftutar"), QStringLiteral("Tutar"), ColumnKind::Float, 100}});
    auto* ikinciDugmeler = new QHBoxLayout;
    BFatsil =
        ormo::ui::button(ikinci, QStringLiteral("BFatsil"), QStringLiteral("Faturayı İptal Et"));
    BDegistir =
        ormo::ui::button(ikinci, QStringLiteral("BDegistir"), QStringLiteral("Bilgileri Değiştir"));
    ikinciDugmeler->addWidget(BFatsil);
    ikinciDugmeler->addWidget(BDegistir);
    BDegistir->hide(); // nothing to change on an appraisal invoice here
    ikinciDugmeler->addStretch(1);
    auto* ikinciDuzen = new QVBoxLayout(ikinci);
    ikinciDuzen->addWidget(DbFaturalar, 1);
    ikinciDuzen->addLayout(ikinciDugmeler);
    sayfalar->addTab(ikinci, QStringLiteral("Önceden Kesilmiş Faturalar"));
    connect(BFatsil, &QPushButton::clicked, this, [this] { guarded([this] { BFatsilClick(); }); });
    // The slot uses BFatura, which gets its value only in the next statement, so the page must not
    // change between the two.
    connect(sayfalar, &QTabWidget::currentChanged, this, &TFDegerfatura::sayfaDegisti);

    BFatura = addAction(ListAction::Choose, QStringLiteral("BFatura"),
                        QStringLiteral("Faturalandır"), [this] { BFaturaClick(); });
    setActivateButton(BFatura);
    BCikis = addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış"), {});
    // The buttons are only tied to their rights here; prepare applies them through applyRights.
    setRightsField(DegerlemeYetkiAlani);
    setRight(10, {BFatura});
    setRight(11, {BFatsil});
    resize(640, 420);
}

void TFDegerfatura::prepare() {
    DegerFaturaYetkileriniUygula();
    faturalariYukle();
}

void TFDegerfatura::DegerFaturaYetkileriniUygula() {
    applyRights();
}

void TFDegerfatura::faturalariYukle() {
    // Key and row number are both taken before the reload and handed to load, because a cancelled
    // invoice may leave no row with its key to return to. With no current row the key is a null
    // QVariant.
    const QVariant sirano =
        DbFaturalar->currentRow() < 0
            ? QVariant()
            : DbFaturalar->gridModel().value(DbFaturalar->currentRow(), QStringLiteral("Sirano"));
    ormo::db::Query q(hooks().database(), DegerFaturaListeSorgusu());
    q.open();
    DbFaturalar->load(q, QStringLiteral("Sirano"), sirano, DbFaturalar->currentRow());
}

void TFDegerfatura::DegerFaturaListele(int Crsirano) {
    // 0 stands for no particular customer, as after a cancellation.
    if (Crsirano != 0)
        refreshAt(QStringLiteral("Crsirano"), Crsirano);
    else
        refresh();
    faturalariYukle();
}

void TFDegerfatura::sayfaDegisti(int Sayfa) {
    // "Çıkış" serves both pages.
    BFatura->setVisible(Sayfa == 0);
}

void TFDegerfatura::BFaturaClick() {
    if (isEmpty())
        return;
    TFDegerfaturanew secim(this);
    // The choice window reads Carikod, Unvan and Crsirano in its prepare, so they must be set
    // before showModal.
    secim.Crsirano = currentKey().toInt();
    secim.Carikod = currentValue(QStringLiteral("Carikod")).toString();
    secim.Unvan = currentValue(QStringLiteral("Unvan")).toString();
    if (secim.showModal() != 1)
        return;
    // The billed customer leaves the list: the next one in title order becomes current.
    const int sonraki = grid()->currentRow() + 1;
    // Read before the reload, while the billed customer still has its row. With five rows and row
    // 2 billed, row 3 supplies the key; with the last row, 4, billed, 5 is past the end and 0 asks
    // for a plain refresh.
    const int Crsirano =
        sonraki < rows().rowCount() ? rows().value(sonraki, QStringLiteral("Crsirano")).toInt() : 0;
    DegerFaturaListele(Crsirano);
}

void TFDegerfatura::BFatsilClick() {
    const int satir = DbFaturalar->currentRow();
    // The row test comes first, so an empty invoice grid asks no question. The lists are reloaded
    // even when the user declines.
    if (satir >= 0 && hooks().confirmDelete())
        DegerFaturaIptal(hooks().database(),
                         DbFaturalar->gridModel().value(satir, QStringLiteral("Sirano")).toInt());
    DegerFaturaListele();
}
