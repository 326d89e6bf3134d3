/*
 * Shows one voucher in the live preview of a print window. firstShown reads the voucher into
 * veri_, and prepareReport hands that copy to the report being prepared, so another layout works
 * from the data already read. FisSirano therefore has to be set before the window is shown. The
 * page totals are kept in toplam_, which the row hook shares. The print and design buttons follow
 * yuklu_, which loadLayout raises.
 */
#include "ledger/windows/trmuhfisbasim.h"

#include "platform/db/db_error.h"
#include "platform/ui/fields.h"
#include "reporting/windows/rapor_yukle.h"
#include "reporting/windows/tfrapdoskay.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>

namespace {
constexpr int kFisRaporTipi = 162;
const QString kSatirlar = QStringLiteral("frDbmuhfissatir");
} // namespace

TRMuhfisbasim::TRMuhfisbasim(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Muhasebe Fişi Basımı ..."),
                         .kind = kFisRaporTipi,
                         .livePreview = true,
                         .previewCaption = QStringLiteral("Önizleme"),
                         .placement = QStringLiteral("RMuhfisbasim")},
                   parent),
      toplam_(std::make_shared<MuhFisSayfaToplami>()) {
    setObjectName(QStringLiteral("RMuhfisbasim"));
    Rapors->setTitle(QStringLiteral(" Tasarım "));
    Sayfalar->setTabBarAutoHide(true); // the preview is its only page
    // A voucher print has nothing to export.
    Baktar->hide();
    BYeni = ormo::ui::button(this, QStringLiteral("BYeni"), QStringLiteral("Yeni Tasarım Ekle"));
    buttonRow()->insertWidget(buttonRow()->indexOf(BCikis), BYeni);
    connect(BYeni, &QPushButton::clicked, this, &TRMuhfisbasim::BYeniClick);
    // yuklu_ is still false here, so both buttons start disabled until a layout loads.
    dugmeleriAyarla();
    resize(900, 680);
}

TRMuhfisbasim::~TRMuhfisbasim() = default;

void TRMuhfisbasim::firstShown() {
    try {
        // veri_ is assigned only when the read succeeds; after a DbError the window stays open
        // with its default-made data.
        veri_ = MuhFisBasimVerisiOku(Dm->DBK_Ormodb, FisSirano);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
}

void TRMuhfisbasim::showEvent(QShowEvent* event) {
    ReportWindow::showEvent(event);
    dugmeleriAyarla();
}

bool TRMuhfisbasim::loadLayout(const QString& name) {
    const bool yuklendi = ReportWindow::loadLayout(name);
    // The flag only rises: after one successful load, a later false result leaves it true and the
    // buttons enabled.
    yuklu_ = yuklu_ || yuklendi;
    dugmeleriAyarla();
    return yuklendi;
}

void TRMuhfisbasim::dugmeleriAyarla() {
    BYazdir->setEnabled(yuklu_);
    BTasarla->setEnabled(yuklu_);
}

void TRMuhfisbasim::prepareReport(ormo::report::Report& Rapor) {
    Rapor.setDataSet(QStringLiteral("frDbmuhfisbaslik"), veri_.Baslik);
    Rapor.setDataSet(kSatirlar, veri_.Satirlar);
    // One totals object serves each preparation, so Basla comes before the hook sees a row. The
    // hook holds its own shared_ptr, which keeps the totals alive as long as the report keeps the
    // hook.
    toplam_->Basla(Rapor.variables(), veri_.Satirlar.rowCount());
    Rapor.setRowHook(kSatirlar, [t = toplam_](const ormo::report::DataSet& d, int satir,
                                              QVariantMap& v) { t->Satir(d, satir, v); });
}

void TRMuhfisbasim::BYeniClick() {
    TFRapdoskay d(this);
    d.KayitModu = 1;
    d.RaporTipi = kFisRaporTipi;
    try {
        if (d.exec() != 1)
            return;
        RaporKaydiEkle(kFisRaporTipi);
        // The list again from its first entry, shown as at the start.
        setReportKind(kFisRaporTipi);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
}

void MuhasebeFisiYazdir(QWidget* parent, int FisSirano) {
    TRMuhfisbasim F(parent);
    F.FisSirano = FisSirano;
    F.exec();
}
