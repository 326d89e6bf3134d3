/*
 * Takes the 2D codes scanned for one invoice into a work table and stores them together on saving.
 * The opener sets Faturasirano before prepareFields runs, since both the preparation of the list
 * and the final save go by it. From then on each Enter in EBarkod travels from eventFilter to
 * KarekodOku, which has KarekodEkle add the code and then reloads the grid from the table. Nothing
 * is collected in the window itself but the line counter Karekodsatir.
 */
#include "invoicing/windows/tffatkarekod.h"

#include "invoicing/fatura_karekod.h"
#include "invoicing/windows/tffaturakapat.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/window_placement.h"
#include "shell/ui/shell_hooks.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

// The constructor restores the window placement under this section and the destructor saves it
// there, so both must use the same name.
const QString kBolum = QStringLiteral("Fatkarekod");
constexpr int kGrupAyirici = 29;

} // namespace

TFFatkarekod::TFFatkarekod(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FFatkarekod"));
    setWindowTitle(QStringLiteral("Ürün karekodları ..."));
    QWidget* b = body();
    LUnvan = FaturaBilgiEtiketi(b, "LUnvan");
    Ltarih = FaturaBilgiEtiketi(b, "Ltarih");
    LBelgeno = FaturaBilgiEtiketi(b, "LBelgeno");
    EBarkod = new QLineEdit(b);
    EBarkod->setObjectName(QStringLiteral("EBarkod"));
    ormo::ui::Form ust(new QWidget(b));
    ust.row(QStringLiteral("Cari Hesap"), {LUnvan});
    ust.row(QStringLiteral("Tarih"), {Ltarih});
    ust.row(QStringLiteral("Belge No"), {LBelgeno});
    ust.row(QStringLiteral("Kare Kod"), {EBarkod});
    DbUrunler = new ormo::ui::GridView(b);
    DbUrunler->setObjectName(QStringLiteral("DbUrunler"));
    DbUrunler->setLook(hooks().gridLook());
    DbUrunler->gridModel().setColumns(
        {{QStringLiteral("Satirno"), QStringLiteral("Satır"), ColumnKind::Integer, 50},
         {QStringLiteral("Barkod"), QStringLiteral("Barkod"), ColumnKind::Text, 110},
         {QStringLiteral("UrunSirano"), QStringLiteral("Seri No"), ColumnKind::Text, 140},
         {QStringLiteral("Sonkultar"), QStringLiteral("Ürün Miadı"), ColumnKind::Text, 70},
         {QStringLiteral("Partino"), QStringLiteral("Lot No"), ColumnKind::Text, 140}});
    auto* duzen = new QVBoxLayout(b);
    duzen->addWidget(ust.widget());
    duzen->addWidget(DbUrunler, 1);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(EBarkod);
    resize(620, 460);
    ormo::ui::restorePlacement(this, hooks().placementFile(), kBolum);
}

TFFatkarekod::~TFFatkarekod() {
    ormo::ui::savePlacement(this, hooks().placementFile(), kBolum);
}

void TFFatkarekod::prepareFields() {
    const QString eksik = KarekodListesiHazirla(hooks().database(), Faturasirano);
    // Numbering starts again with every preparation, so a window opened a second time does not go
    // on from its former count.
    Karekodsatir = 1;
    // Products without a barcode definition bring only a warning; the list is still shown and
    // scanning can begin.
    if (!eksik.isEmpty())
        UyariMesaj(eksik + QStringLiteral(" ürüne ait barkod tanımı stok kartında yapılmamış."), 0);
    listeyiOku();
}

void TFFatkarekod::listeyiOku() {
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT * FROM %1 ORDER BY Satirno, Sirano")
                          .arg(hooks().database().work(QStringLiteral("KarekodTmp"))));
    q.open();
    DbUrunler->gridModel().load(q);
}

void TFFatkarekod::KarekodOku() {
    const QString kod = EBarkod->text();
    // Emptied before the code is processed, so the next scan starts in a clean field even when
    // KarekodEkle refuses the code or throws.
    EBarkod->clear();
    const QString hata = KarekodEkle(hooks().database(), kod, Karekodsatir);
    if (!hata.isEmpty()) {
        UyariMesaj(hata, 0);
        return;
    }
    // Counted up only after success: if code 1 is taken and the next one refused, the following
    // code still gets 2.
    ++Karekodsatir;
    listeyiOku();
}

bool TFFatkarekod::write() {
    KarekodlariKaydet(hooks().database(), Faturasirano);
    return true;
}

bool TFFatkarekod::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EBarkod && event->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        // Scanners send the group separator between variable-length fields; a line edit
        // would drop it as a control character.
        if (tus->text() == QString(QChar(kGrupAyirici))) {
            // The "@" keeps the field boundary visible to KarekodEkle: AB, separator, CD arrives
            // as AB@CD.
            EBarkod->insert(QStringLiteral("@"));
            return true;
        }
        const int k = tus->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Caught here because Qt does not support exceptions leaving an event handler.
            try {
                KarekodOku();
            } catch (const ormo::db::DbError& e) {
                hooks().showError(e.message());
            }
            // The key is consumed after a failure too, so Enter from the scanner does not reach
            // the dialog's own key handling.
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}
