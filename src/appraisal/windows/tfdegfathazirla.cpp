/*
 * Prepares the invoice for a customer's chosen appraisal files: lines are built in the Degerfattmp
 * work table, edited in a grid and totalled from the table. The grid shows a loaded copy, so each
 * edited row goes back to the table through satirYaz before the totals are worked out.
 * FaturaSatirlariHesapla is the centre: it posts the open edit, recalculates, shows Toplam and
 * loads the lines again. hesaplaniyor_ stops the grid's own row writes from starting a second
 * calculation inside the first. Saving recalculates once more, fills an invoice window from the
 * result, and stores the invoice only if the user accepts that window.
 */
#include "appraisal/windows/tfdegfathazirla.h"

#include "invoicing/fatura_kayit_girdisi.h"
#include "invoicing/fatura_record.h"
#include "invoicing/windows/fatura_parametre.h"
#include "invoicing/windows/tffaturanew.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/read_only_cells.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/shell_hooks.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

// The invoice type given to these invoices. It must have a row in Fattip and also be selectable in
// the invoice window, or DegerFaturaOlustur stops with a message.
constexpr int kDegerFaturaTipi = 6;

// NoFocus on top of read-only keeps Tab and mouse clicks from landing on a total.
QLineEdit* toplamAlani(QWidget* parent, const char* ad) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(ad));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

// No lines are read here: SecilenToplam and Crsirano still hold 0 while the constructor runs, so
// the first build waits for prepareFields.
TFDegfathazirla::TFDegfathazirla(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FDegfathazirla"));
    setWindowTitle(QStringLiteral("Değerleme Fatura Hazırlama ..."));
    QWidget* b = body();

    RGFaturatipi = new QGroupBox(QStringLiteral(" Fatura Tipi "), b);
    RGFaturatipi->setObjectName(QStringLiteral("RGFaturatipi"));
    // The buttons share RGFaturatipi as parent, which is what makes Qt treat them as mutually
    // exclusive.
    const auto secenek = [this](const char* ad, const QString& baslik) {
        auto* r = new QRadioButton(baslik, RGFaturatipi);
        r->setObjectName(QString::fromLatin1(ad));
        return r;
    };
    RTeksatir = secenek("RTeksatir", QStringLiteral("Tek satır hizmet bedeli"));
    RDosyano = secenek("RDosyano", QStringLiteral("2 Satır Dosya No ve Şehir"));
    RMaktu = secenek("RMaktu", QStringLiteral("Maktuen Tapu Harçlı"));
    // Matches the fallback of Duzen(). No signal of the three buttons is connected, so choosing
    // another layout changes the lines only when "Faturayı Hazırla" is pressed.
    RTeksatir->setChecked(true);
    auto* tipDuzen = new QHBoxLayout(RGFaturatipi);
    for (QRadioButton* r : {RTeksatir, RDosyano, RMaktu})
        tipDuzen->addWidget(r);

    DbSatirlar = new ormo::ui::GridView(b);
    DbSatirlar->setObjectName(QStringLiteral("DbSatirlar"));
    DbSatirlar->setLook(hooks().gridLook());
    DbSatirlar->setSelectionBehavior(QAbstractItemView::SelectItems);
    ormo::ui::GridModel& m = DbSatirlar->gridModel();
    m.setColumns(
        {{QStringLiteral("Satirno"), QStringLiteral("Satır"), ColumnKind::Integer, 50},
         {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 320, 50},
         {QStringLiteral("Miktar"), QStringLiteral("Miktar"), ColumnKind::Float, 80},
         {QStringLiteral("Fiyat"), QStringLiteral("Fiyat"), ColumnKind::Float, 100},
         {QStringLiteral("Tutar"), QStringLiteral("Tutar"), ColumnKind::Float, 100}});
    m.setEditable(true);
    // Tutar is locked because satirYaz works it out from Miktar and Fiyat and would overwrite a
    // typed value.
    auto* salt = new ormo::ui::ReadOnlyCells(DbSatirlar);
    DbSatirlar->setItemDelegateForColumn(m.columnOf(QStringLiteral("Satirno")), salt);
    DbSatirlar->setItemDelegateForColumn(m.columnOf(QStringLiteral("Tutar")), salt);
    DbSatirlar->setRowWriter([this](int satir) { satirYaz(satir); });
    DbSatirlar->setErrorHandler([this](const QString& metin) { hooks().showError(metin); });
    DbSatirlar->installEventFilter(this);
    // Leaving a row writes it (the grid does that); leaving a column of it does the same.
    connect(DbSatirlar->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& yeni, const QModelIndex& eski) {
                // A move to another row is left out because the grid posts that itself. An invalid
                // eski means there was no earlier cell, so nothing to post.
                if (eski.isValid() && yeni.row() == eski.row() && yeni.column() != eski.column())
                    DbSatirlar->postRow(eski.row());
            });

    EAratoplam = toplamAlani(b, "EAratoplam");
    EKdv = toplamAlani(b, "EKdv");
    EGeneltoplam = toplamAlani(b, "EGeneltoplam");
    auto* toplamlar = new QFormLayout;
    toplamlar->addRow(QStringLiteral("Ara Toplam"), EAratoplam);
    toplamlar->addRow(QStringLiteral("Kdv"), EKdv);
    toplamlar->addRow(QStringLiteral("Genel Toplam"), EGeneltoplam);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addLayout(toplamlar);

    auto* duzen = new QVBoxLayout(b);
    duzen->addWidget(RGFaturatipi);
    duzen->addWidget(DbSatirlar, 1);
    duzen->addLayout(alt);

    BHazirla = addButton(QStringLiteral("BHazirla"), QStringLiteral("Faturayı Hazırla"),
                         [this] { FaturaSatirlariHazirla(); });
    BHesapla = addButton(QStringLiteral("BHesapla"), QStringLiteral("Yeniden Hesapla"),
                         [this] { FaturaSatirlariHesapla(); });
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Faturayı Kaydet"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(RTeksatir);
    resize(720, 480);
    keepPlacement(QStringLiteral("DegfatHaz"));
}

// Only two buttons are tested; the single-line layout is the fallback, so a valid layout comes
// back even with no button checked.
DegerFaturaDuzeni TFDegfathazirla::Duzen() const {
    if (RDosyano->isChecked())
        return DegerFaturaDuzeni::DosyaNoSehir;
    if (RMaktu->isChecked())
        return DegerFaturaDuzeni::MaktuTapuHarcli;
    return DegerFaturaDuzeni::TekSatir;
}

// The guard is cleared first, since with it set FaturaSatirlariHesapla would return at once and
// the totals would not be filled.
void TFDegfathazirla::prepareFields() {
    hesaplaniyor_ = false;
    FaturaSatirlariHazirla();
}

// Reads the settings afresh on each build. Later recalculations and the save use this copy in
// ayarlar_, so a changed VAT rate counts only after the lines are built again.
void TFDegfathazirla::FaturaSatirlariHazirla() {
    ormo::db::Connection& c = hooks().database();
    ayarlar_ = DegerFaturaAyarlariOku(c);
    ::FaturaSatirlariHazirla(c, Duzen(), SecilenToplam, ayarlar_.Tapuharci);
    hesaplaniyor_ = true; // the lines are new: nothing of the grid is to be written back
    satirlariAc(0);
    hesaplaniyor_ = false;
    // Has to follow the reset of the flag, otherwise this call would do nothing.
    FaturaSatirlariHesapla();
}

void TFDegfathazirla::FaturaSatirlariHesapla() {
    if (hesaplaniyor_)
        return;
    // Set before postPending, because posting calls satirYaz, which would otherwise calculate the
    // totals itself in the middle of this run.
    hesaplaniyor_ = true;
    try {
        DbSatirlar->postPending();
        const int satir = DbSatirlar->currentRow();
        // The cursor's place is kept by key, not by row number, so it returns to the same line
        // even if the reload puts that line elsewhere. With no current row the key is 0.
        const int sirano =
            satir < 0 ? 0 : DbSatirlar->gridModel().value(satir, QStringLiteral("Sirano")).toInt();
        Toplam = ::FaturaSatirlariHesapla(hooks().database(), ayarlar_.Kdvorani);
        toplamlariGoster();
        satirlariAc(sirano);
    } catch (...) {
        // If the flag stayed set after an error, each later recalculation would return at the top
        // without doing anything.
        hesaplaniyor_ = false;
        throw;
    }
    hesaplaniyor_ = false;
}

void TFDegfathazirla::satirlariAc(int Sirano) {
    ormo::db::Connection& c = hooks().database();
    // Read before the load, which may move the cursor. Without a current cell the column is -1 and
    // becomes 0.
    const int sutun = qMax(DbSatirlar->currentIndex().column(), 0);
    ormo::db::Query q(c, QStringLiteral("SELECT * FROM ") + c.work(QStringLiteral("Degerfattmp")) +
                             QStringLiteral(" ORDER BY Satirno"));
    q.open();
    ormo::ui::GridModel& m = DbSatirlar->gridModel();
    m.load(q);
    // A negative row, when the key is not among the lines, becomes 0, so the cursor lands on the
    // first line.
    const int satir = qMax(m.findRow(QStringLiteral("Sirano"), Sirano), 0);
    if (!m.isEmpty())
        DbSatirlar->setCurrentIndex(m.index(satir, sutun));
}

// Stores one grid row under its Sirano and refreshes its Tutar in the grid: Miktar 2 and Fiyat
// 150.5 give 301. An empty Miktar or Fiyat reads as 0 and makes Tutar 0.
void TFDegfathazirla::satirYaz(int Satir) {
    ormo::db::Connection& c = hooks().database();
    ormo::ui::GridModel& m = DbSatirlar->gridModel();
    const double miktar = m.value(Satir, QStringLiteral("Miktar")).toDouble();
    const double fiyat = m.value(Satir, QStringLiteral("Fiyat")).toDouble();
    DegerFaturaSatiriYaz(c, m.value(Satir, QStringLiteral("Sirano")).toInt(),
                         m.value(Satir, QStringLiteral("Aciklama")).toString(), miktar, fiyat);
    m.setValue(Satir, QStringLiteral("Tutar"), miktar * fiyat);
    // Inside FaturaSatirlariHesapla the caller totals and reloads right afterwards, so writing the
    // row is enough.
    if (hesaplaniyor_)
        return;
    // The cursor moved on: the totals follow without reading the lines again under it.
    Toplam = ::FaturaSatirlariHesapla(c, ayarlar_.Kdvorani);
    toplamlariGoster();
}

void TFDegfathazirla::toplamlariGoster() {
    EAratoplam->setText(ormo::numeric::groupedNumber(Toplam.AraToplam, 2));
    EKdv->setText(ormo::numeric::groupedNumber(Toplam.Kdv, 2));
    EGeneltoplam->setText(ormo::numeric::groupedNumber(Toplam.GenelToplam, 2));
}

bool TFDegfathazirla::write() {
    // Brings a cell still being edited into the table and Toplam up to date, as the invoice header
    // takes its amounts from Toplam.
    FaturaSatirlariHesapla();
    return DegerFaturaOlustur();
}

// F serves as the holder of the invoice record long before it is shown: header, type and lines are
// filled first, and exec comes last. Each early return leaves before DegerFaturaKaydet.
bool TFDegfathazirla::DegerFaturaOlustur() {
    ormo::db::Connection& c = hooks().database();
    const QString tipYok = QStringLiteral("Fatura Hareket Tipi Bulunamadı !..");
    TFFaturanew F(this);
    FaturaParametreOku(F, 2);
    FaturaTemizle(F.Fatura);
    // Checked before DegerFaturaBelgeNoVer is asked for a document number, so a missing type ends
    // the save without asking for one.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Fattip WHERE Fattip = :Tip"),
                 {{QStringLiteral("Tip"), kDegerFaturaTipi}})
            .toInt() == 0) {
        UyariMesaj(tipYok, 10001);
        return false;
    }
    DegerFaturaBasligiDoldur(F.Fatura, Crsirano, Toplam, ayarlar_.Kdvorani,
                             DegerFaturaBelgeNoVer(c), QDateTime::currentDateTime());
    F.KayitTipi = 8;
    F.FaturaTipleriniAc();
    // A row in Fattip is not enough: the type must also be found in the list the window has just
    // opened.
    if (!F.FaturaTipiSec(kDegerFaturaTipi)) {
        UyariMesaj(tipYok, 10001);
        return false;
    }
    const DegerAciklamaKarti kart = DegerAciklamaKartiOku(c, ayarlar_.Acikstok);
    // The lines are transferred under this card, so without one the save stops before the
    // transfer.
    if (kart.Stsirano == 0) {
        UyariMesaj(QStringLiteral("Değerleme parametrelerinde açıklama kartını seçmelisiniz."), 1);
        return false;
    }
    DegerFaturaSatirlariniAktar(c, kart, ayarlar_.Kdvorani);
    if (F.exec() != 1)
        return false;
    // Stays false unless the callback runs and the save reports success, so write() cannot return
    // true for an invoice that was not stored.
    bool kaydedildi = false;
    FaturaSatirlariBeklemeli(F.KayitGirdisi(), [&](const FaturaKayit& Girdi) {
        kaydedildi = DegerFaturaKaydet(c, F.Fatura, Girdi);
    });
    return kaydedildi;
}

bool TFDegfathazirla::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the grid stores the cell; it does not leave the grid for the next field.
    if (watched == DbSatirlar && event->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true ends the
        // event here, before the grid handles it.
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
            FaturaSatirlariHesapla();
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}
