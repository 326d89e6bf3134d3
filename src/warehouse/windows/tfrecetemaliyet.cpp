/*
 * Works out the cost of one recipe and shows it as two read-only tables with three totals, ready
 * for printing. The constructor builds the widgets on top of the report window, firstShown
 * calculates and fills them, and prepareReport later hands the same rows and totals to the layout.
 * Sirano, Kod and Adi must be set between construction and showing. Maliyet keeps the calculated
 * totals, so that the screen and the printout draw on one result.
 */
#include "warehouse/windows/tfrecetemaliyet.h"

#include "platform/db/db_error.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"
#include "warehouse/recete_maliyet.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kRaporTipi = 105;

// Adds one page holding a table that fills it, and returns the table. The page starts without a
// parent and belongs to the tab widget once addTab has taken it; the table belongs to the page, so
// the caller frees neither.
QTableView* sayfa(QTabWidget* Sayfalar, const QString& Ad, const QString& Baslik,
                  const QString& Izgara) {
    auto* s = new QWidget;
    s->setObjectName(Ad);
    auto* v = ormo::ui::named(new QTableView(s), Izgara);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    (new QVBoxLayout(s))->addWidget(v);
    Sayfalar->addTab(s, Baslik);
    return v;
}

// Makes a total field that can be read and copied from but not typed into, since its value comes
// from the calculation.
ormo::ui::NumberEdit* toplam(QWidget* parent, const QString& Ad) {
    auto* e = ormo::ui::named(new ormo::ui::NumberEdit(4, parent), Ad);
    e->setReadOnly(true);
    return e;
}

} // namespace

TFRecetemaliyet::TFRecetemaliyet(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Reçete Dökümü"),
                         .kind = kRaporTipi,
                         .livePreview = true,
                         .previewCaption = QStringLiteral("Önizleme"),
                         .placement = QStringLiteral("Recmalrap")},
                   parent) {
    setObjectName(QStringLiteral("FRecetemaliyet"));
    Rapors->setTitle(QStringLiteral(" Rapor Şablonu "));
    LReckod = ormo::ui::named(new QLabel(this), QStringLiteral("LReckod"));
    LRecadi = ormo::ui::named(new QLabel(this), QStringLiteral("LRecadi"));
    EStokmaliyet = toplam(this, QStringLiteral("EStokmaliyet"));
    EGiderler = toplam(this, QStringLiteral("EGiderler"));
    EToplamMaliyet = toplam(this, QStringLiteral("EToplamMaliyet"));
    QHBoxLayout* ust = parameterRow();
    ust->addWidget(LReckod);
    ust->addWidget(LRecadi, 1);
    // The captions are plain char literals, turned into QString with fromUtf8 in the loop, and the
    // array's order is the order in the row. Another total needs just one more pair here.
    const std::pair<const char*, ormo::ui::NumberEdit*> toplamlar[] = {
        {"Stok Maliyeti", EStokmaliyet},
        {"Giderler", EGiderler},
        {"Toplam Maliyet", EToplamMaliyet}};
    for (const auto& [baslik, alan] : toplamlar) {
        ust->addWidget(new QLabel(QString::fromUtf8(baslik), this));
        ust->addWidget(alan);
    }
    DbStoklar = sayfa(Sayfalar, QStringLiteral("SStoklar"), QStringLiteral("Stoklar"),
                      QStringLiteral("DbStoklar"));
    DbGiderler = sayfa(Sayfalar, QStringLiteral("SGiderler"), QStringLiteral("Giderler"),
                       QStringLiteral("DbGiderler"));
    // Nothing of the listing is exported but through its layout.
    Baktar->hide();
    // A further button in the layout group that runs the base window's own BDuzenleClick, so
    // editing a layout behaves the same from here.
    BDuzenle2 = ormo::ui::button(Rapors, QStringLiteral("BDuzenle"), QStringLiteral("Düzenle"));
    Rapors->layout()->addWidget(BDuzenle2);
    connect(BDuzenle2, &QPushButton::clicked, this, &ReportWindow::BDuzenleClick);
    BCikis->setText(QStringLiteral("Çıkış"));
    resize(960, 620);
}

TFRecetemaliyet::~TFRecetemaliyet() = default;

// Fills the window from what the opener has set. The constructor can't do this, as Sirano is still
// 0 and both texts are empty there.
void TFRecetemaliyet::firstShown() {
    LReckod->setText(Kod);
    LRecadi->setText(Adi);
    try {
        // Comes first, so a failure here leaves both tables unfilled, whereas a failure in one of
        // the listings below still leaves calculated totals to show.
        Maliyet = ReceteMaliyetiHesapla(Dm->DBK_Ormodb, Sirano);
        QueryParts stoklar;
        stoklar.select = QStringLiteral("SELECT Stsirano, Stokkod, Stokadi, Birim, Fiyat1, Fiyat4, "
                                        "Aciklama, Miktar, SonStFiyat, Tutar");
        // The table's name is asked for with the connection, so the FROM clause is put together at
        // run time rather than written out.
        stoklar.from = QStringLiteral("FROM ") + ReceteStokMaliyetiTablosu(Dm->DBK_Ormodb);
        stoklar.orderBy = QStringLiteral("ORDER BY Sirano");
        listInto(*DbStoklar, stoklar);
        QueryParts giderler;
        // The expenses are selected by the recipe's key, bound as a parameter. The order is given
        // apart from the query and names Uretsat, so the query has to keep that table name
        // visible.
        giderler.select = ReceteGiderleriSorgusu();
        giderler.parameters = {{QStringLiteral("Sirano"), Sirano}};
        giderler.orderBy = QStringLiteral("ORDER BY Uretsat.Satirno");
        listInto(*DbGiderler, giderler);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    // Outside the try block, so the fields are set after an error as well, with whatever Maliyet
    // holds by then.
    EStokmaliyet->setValue(Maliyet.Stok);
    EGiderler->setValue(Maliyet.Gider);
    EToplamMaliyet->setValue(Maliyet.Toplam);
}

// Turns a field name into a column heading. A field that isn't in the table keeps its own name:
// Tutar becomes "Maliyet", while Birim and Miktar, which already read well, come back unchanged.
// The table is built once, at the first call.
QString TFRecetemaliyet::captionFor(const QString& field) const {
    static const QHash<QString, QString> basliklar = {
        {QStringLiteral("Stsirano"), QStringLiteral("Stok Sırano")},
        {QStringLiteral("Stokkod"), QStringLiteral("Stok Kod")},
        {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı")},
        {QStringLiteral("Fiyat1"), QStringLiteral("Kart Alış Fiyatı")},
        {QStringLiteral("Fiyat4"), QStringLiteral("Kart Satış Fiyatı")},
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama")},
        {QStringLiteral("SonStFiyat"), QStringLiteral("Son Alış Fiyatı")},
        {QStringLiteral("Tutar"), QStringLiteral("Maliyet")},
        {QStringLiteral("Gideradi"), QStringLiteral("Gider")},
    };
    return basliklar.value(field, field);
}

// The data set and variable names are what a layout refers to, so renaming one here breaks the
// layouts that use it. The rows are those of the two pages and the totals those of firstShown, so
// nothing is calculated again for printing.
void TFRecetemaliyet::prepareReport(ormo::report::Report& Rapor) {
    Rapor.setDataSet(QStringLiteral("frDbStoklar"), rowsOf(*DbStoklar));
    Rapor.setDataSet(QStringLiteral("frDbGiderler"), rowsOf(*DbGiderler));
    Rapor.setVariable(QStringLiteral("ReceteKod"), Kod);
    Rapor.setVariable(QStringLiteral("ReceteAdi"), Adi);
    Rapor.setVariable(QStringLiteral("StokToplam"), Maliyet.Stok);
    Rapor.setVariable(QStringLiteral("GiderToplam"), Maliyet.Gider);
    Rapor.setVariable(QStringLiteral("ToplamMaliyet"), Maliyet.Toplam);
}
