/*
 * Enters serial numbers for the units of one document, working on rows in the work table Dserino.
 * Belgetipi and Belgesirano must be set before prepareFields, which builds those rows and loads
 * them into the grid. Edited rows go back to the table through satirYaz, and SiraNumarasiVer fills
 * numbers in by a start and a step taken from the small dialog TFFatserinoal. The table, not the
 * grid, is what gets checked and saved, so pending edits are posted before either step.
 */
#include "invoicing/windows/tffatserial.h"

#include "invoicing/seri_numaralari.h"
#include "invoicing/windows/tffaturakapat.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/read_only_cells.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/window_placement.h"
#include "shell/ui/shell_hooks.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

const QString kBolum = QStringLiteral("Serino");
constexpr int kYardim = 10001;

} // namespace

TFFatserial::TFFatserial(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FFatserial"));
    setWindowTitle(QStringLiteral("Seri Numarası Girişi"));
    QWidget* b = body();
    LCarihesap = FaturaBilgiEtiketi(b, "LCarihesap", QStringLiteral("Cari Hesap"));
    LBelgeno = FaturaBilgiEtiketi(b, "LBelgeno", QStringLiteral("Belgeno"));
    LTarih = FaturaBilgiEtiketi(b, "LTarih", QStringLiteral("Tarih"));
    Dbserino = new ormo::ui::GridView(b);
    Dbserino->setObjectName(QStringLiteral("Dbserino"));
    Dbserino->setLook(hooks().gridLook());
    // Single cells are selected instead of whole rows, since the entry goes on cell by cell.
    Dbserino->setSelectionBehavior(QAbstractItemView::SelectItems);
    ormo::ui::GridModel& m = Dbserino->gridModel();
    m.setColumns(
        {{QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 50},
         {QStringLiteral("Stokkod"), QStringLiteral("Stok Kod"), ColumnKind::Text, 90},
         {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı"), ColumnKind::Text, 180},
         {QStringLiteral("Seri1"), QStringLiteral("Seri No - 1"), ColumnKind::Text, 130, 25},
         {QStringLiteral("Seri2"), QStringLiteral("Seri No - 2"), ColumnKind::Text, 130, 25},
         {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 160, 40}});
    // These three columns identify the unit and are not for typing. Sirano above all must stay as
    // loaded, because satirYaz finds the row to write by it.
    for (const char* alan : {"Sirano", "Stokkod", "Stokadi"})
        Dbserino->setItemDelegateForColumn(m.columnOf(QString::fromLatin1(alan)),
                                           new ormo::ui::ReadOnlyCells(Dbserino));
    Dbserino->setRowWriter([this](int satir) { satirYaz(satir); });
    Dbserino->setErrorHandler([this](const QString& metin) { hooks().showError(metin); });
    auto* ust = new QHBoxLayout;
    for (QLabel* l : {LCarihesap, LBelgeno, LTarih})
        ust->addWidget(l);
    auto* duzen = new QVBoxLayout(b);
    duzen->addLayout(ust);
    duzen->addWidget(Dbserino, 1);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet-F9"));
    BSiraNo = addButton(QStringLiteral("BSiraNo"), QStringLiteral("Sıra Numara Gir"),
                        [this] { SiraNumarasiVer(); });
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    resize(760, 480);
    ormo::ui::restorePlacement(this, hooks().placementFile(), kBolum);
}

TFFatserial::~TFFatserial() {
    ormo::ui::savePlacement(this, hooks().placementFile(), kBolum);
}

// The rows have to be prepared before they are read. The cursor then goes to Seri1 of the first
// row, so typing can start at once; with no rows only the focus is set.
void TFFatserial::prepareFields() {
    SeriGirisiHazirla(hooks().database(), Belgetipi, Belgesirano);
    satirlariOku();
    ormo::ui::GridModel& m = Dbserino->gridModel();
    if (!m.isEmpty())
        Dbserino->setCurrentIndex(m.index(0, m.columnOf(QStringLiteral("Seri1"))));
    Dbserino->setFocus();
}

void TFFatserial::satirlariOku() {
    ormo::db::Connection& c = hooks().database();
    // The name from work is put into the text because a table name cannot be a bound parameter.
    ormo::db::Query q(
        c,
        QStringLiteral("SELECT * FROM %1 ORDER BY Sirano").arg(c.work(QStringLiteral("Dserino"))));
    q.open();
    Dbserino->gridModel().load(q);
}

// Writes all three editable cells of the row together, whichever of them changed, with Sirano as
// the key.
void TFFatserial::satirYaz(int Satir) {
    const ormo::ui::GridModel& m = Dbserino->gridModel();
    SeriSatiriYaz(hooks().database(), m.value(Satir, QStringLiteral("Sirano")).toInt(),
                  m.value(Satir, QStringLiteral("Seri1")).toString(),
                  m.value(Satir, QStringLiteral("Seri2")).toString(),
                  m.value(Satir, QStringLiteral("Aciklama")).toString());
}

void TFFatserial::SiraNumarasiVer() {
    // An edit still open in the grid is written first; the numbering works on the table, and the
    // reload below would replace the grid's contents.
    Dbserino->postPending();
    // Leaving the small dialog changes no numbers. After a save its fields are still readable, as
    // F lives until the end of this method. The numbering itself is the global function of the
    // same name; without the leading :: the call would find this method instead.
    TFFatserinoal F(this);
    if (F.exec() != 1)
        return;
    ::SiraNumarasiVer(hooks().database(), static_cast<int>(F.EBasno->value()),
                      static_cast<int>(F.EArtis->value()));
    // The numbers were given in the table, so the grid shows them only after reading it again.
    satirlariOku();
    if (!Dbserino->gridModel().isEmpty())
        Dbserino->setCurrentRow(0);
}

// The order matters: the last edit is posted so that SeriKontrol sees it, and SeriKaydet runs only
// when the check returns no text. On a complaint false is returned, with the entered rows still in
// the table to be corrected.
bool TFFatserial::write() {
    Dbserino->postPending();
    const QString hata = SeriKontrol(hooks().database(), Belgetipi, Belgesirano);
    if (!hata.isEmpty()) {
        UyariMesaj(hata, kYardim);
        return false;
    }
    SeriKaydet(hooks().database(), Belgetipi, Belgesirano);
    return true;
}

TFFatserinoal::TFFatserinoal(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FFatserinoal"));
    setWindowTitle(QStringLiteral("Sıra Seri Numarası Tanımlama ..."));
    EBasno = ormo::ui::numberField(body(), QStringLiteral("EBasno"), 0);
    EArtis = ormo::ui::numberField(body(), QStringLiteral("EArtis"), 0);
    ormo::ui::Form f(body());
    f.row(QStringLiteral("Başlangıç Numarası"), {EBasno});
    f.row(QStringLiteral("Her Kayıtta Artma Sayısı"), {EArtis});
    addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(EBasno);
}

// Stores nothing; it only decides whether the dialog may end with a save. SiraNumarasiVer reads
// the two fields afterwards and relies on both being at least 1: a start of 1 passes, while 0 or
// 0.5 is refused.
bool TFFatserinoal::write() {
    if (EBasno->value() < 1) {
        UyariMesaj(QStringLiteral("Sıra Numaraları En Az 1 Den Başlamalı !.."), kYardim);
        return false;
    }
    // A step of 0 would repeat the same number instead of counting on.
    if (EArtis->value() < 1) {
        UyariMesaj(QStringLiteral("Artışlar En Az 1 Olmalı !.."), kYardim);
        return false;
    }
    return true;
}
