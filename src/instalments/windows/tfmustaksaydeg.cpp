/*
 * Lets the user rearrange a customer's open instalments while their sum must stay equal to the
 * balance. The plan lives in plan_ and in a work table, and the grid shows it row for row, so grid
 * row i is plan_[i] and each change has to reach all three. Edits come in through satirYaz, while
 * the buttons change the plan and redraw it with goster. The contract itself changes only in
 * Kaydet, through the service.
 */
#include "instalments/windows/tfmustaksaydeg.h"

#include "instalments/musteri_durumu.h"
#include "instalments/sozlesme_servisi.h"
#include "instalments/stoklu_satis.h"
#include "platform/db/connection.h"
#include "platform/db/serial_date.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/numbers_text_dates.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::named;

TFMustaksaydeg::TFMustaksaydeg(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FMustaksaydeg"));
    setWindowTitle(QStringLiteral("Taksit Sayısı Değiştir ..."));
    QWidget* b = body();
    DbTaksits = named(new ormo::ui::GridView(b), QStringLiteral("DbTaksits"));
    DbTaksits->setLook(hooks().gridLook());
    DbTaksits->gridModel().setColumns({
        {QStringLiteral("Tarih"), QStringLiteral("Vade"), ColumnKind::Date, 90},
        {QStringLiteral("Miktar"), QStringLiteral("Taksit Tutarı"), ColumnKind::Float, 110, 0, 2},
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 260},
    });
    DbTaksits->gridModel().setEditable(true);
    // satirYaz carries an edited grid row into plan_ and the work table; postPending forces this
    // for a row still being edited.
    DbTaksits->setRowWriter([this](int Satir) { satirYaz(Satir); });
    DbTaksits->setErrorHandler([this](const QString& m) { hooks().showError(m); });
    DbTaksits->installEventFilter(this);
    // Follows every change in the grid, so the total and the save button react before the row is
    // written to plan_.
    connect(&DbTaksits->gridModel(), &QAbstractItemModel::dataChanged, this,
            [this] { toplamHesapla(); });
    ETaktoplam = ormo::ui::numberField(b, QStringLiteral("ETaktoplam"), 2);
    EToplam = ormo::ui::numberField(b, QStringLiteral("EToplam"), 2);
    for (QWidget* w : {static_cast<QWidget*>(ETaktoplam), static_cast<QWidget*>(EToplam)})
        w->setEnabled(false);
    ETaksay = ormo::ui::numberField(b, QStringLiteral("ETaksay"), 0);
    EBastar = ormo::ui::dateField(b, QStringLiteral("EBastar"));
    ormo::ui::Form f(b);
    f.row(ormo::ui::framed(b, QStringLiteral("GTaksits"),
                           QStringLiteral(" Mevcut Ödenmemiş Taksitler "), DbTaksits))
        .row(QStringLiteral("Olması Gereken Toplam"), {ETaktoplam})
        .row(QStringLiteral("Taksit Toplamı"), {EToplam})
        .row(QStringLiteral("Yeni Taksit Sayısı"), {ETaksay})
        .row(QStringLiteral("Taksitlerin Başlayacağı Tarih"), {EBastar});
    BTaksayduz =
        addButton(QStringLiteral("BTaksayduz"), QStringLiteral("Taksit Sayısına Göre Düzenle"),
                  [this] { TaksitSayisinaGoreDuzenle(); });
    BTaksitEkle = addButton(QStringLiteral("BTaksitEkle"), QStringLiteral("Taksit Ekle"),
                            [this] { TaksitEkle(); });
    BTaksitsil = addButton(QStringLiteral("BTaksitsil"), QStringLiteral("Taksit Sil"),
                           [this] { TaksitSil(); });
    BBasla = addButton(QStringLiteral("BBasla"), QStringLiteral("Değişiklikleri Kaydet"),
                       [this] { Kaydet(); });
    SbYenile = addButton(QStringLiteral("SbYenile"), QStringLiteral("Yenile"), [this] { oku(); });
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(DbTaksits);
    resize(620, 520);
}

void TFMustaksaydeg::prepareFields() {
    EBastar->setDate(QDate::currentDate());
    ETaksay->setValue(Taksayisi);
    oku();
}

// The target and the open instalments as they are now, due date first.
void TFMustaksaydeg::oku() {
    ormo::db::Connection& c = hooks().database();
    // The balance is the target sum. It is rounded to two decimals like the instalments, so that
    // the two can be compared.
    ETaktoplam->setValue(Yuvarla(2, MusteriBakiyeHesapla(c, Musteri).Bakiye));
    // Replaces plan_ and the work table together, which is why the refresh button drops changes
    // not yet saved.
    plan_ = AcikTaksitPlaniYaz(c, Musteri);
    goster(0);
}

// The plan as Dtahsil holds it, shown from the rows kept here; the total decides whether it may
// be saved.
void TFMustaksaydeg::goster(int Satir) {
    std::vector<QVariantList> satirlar;
    satirlar.reserve(plan_.size());
    // The values must stand in the order of the names given to load. Satirno and Durum are loaded
    // although the grid has no column for them.
    for (const PlanSatiri& p : plan_)
        satirlar.push_back({p.Satirno, ormo::db::toSerial(p.Tarih), p.Miktar, p.Aciklama, p.Durum});
    ormo::ui::GridModel& m = DbTaksits->gridModel();
    m.load({QStringLiteral("Satirno"), QStringLiteral("Tarih"), QStringLiteral("Miktar"),
            QStringLiteral("Aciklama"), QStringLiteral("Durum")},
           satirlar);
    // Keeps the wanted row inside the list; with an empty plan the result is -1, no row.
    DbTaksits->setCurrentRow(qMin(qMax(Satir, 0), m.rowCount() - 1));
    toplamHesapla();
}

// The total as the grid shows it, a cell being left counting at once; it decides whether the
// plan may be saved, compared as shown: 999 is not 1.000, and the noise of sums does not count.
void TFMustaksaydeg::toplamHesapla() {
    const ormo::ui::GridModel& m = DbTaksits->gridModel();
    double t = 0;
    // Each row is rounded before adding, as satirYaz will store it: two cells of 10.004 count as
    // 20.00, where rounding only the sum would give 20.01.
    for (int i = 0; i < m.rowCount(); ++i)
        t += Yuvarla(2, m.value(i, QStringLiteral("Miktar")).toDouble());
    EToplam->setValue(Yuvarla(2, t));
    BBasla->setEnabled(KurusEsit(t, ETaktoplam->value()));
}

void TFMustaksaydeg::satirYaz(int Satir) {
    if (Satir < 0 || Satir >= static_cast<int>(plan_.size()))
        return;
    const ormo::ui::GridModel& m = DbTaksits->gridModel();
    PlanSatiri& p = plan_[static_cast<std::size_t>(Satir)];
    p.Tarih = ormo::db::dateFromSerial(m.value(Satir, QStringLiteral("Tarih")).toDouble());
    p.Miktar = Yuvarla(2, m.value(Satir, QStringLiteral("Miktar")).toDouble());
    p.Aciklama = m.value(Satir, QStringLiteral("Aciklama")).toString().left(60);
    // The grid shows the row already: only its row of the work table follows.
    PlanSatiriYaz(hooks().database(), p);
}

// Builds a new plan from the target sum, the wanted number and the start date. The old rows are
// replaced as a whole, so amounts, dates and notes typed by hand are lost.
void TFMustaksaydeg::TaksitSayisinaGoreDuzenle() {
    plan_ = YenidenDagitimPlani(ETaktoplam->value(), static_cast<int>(ETaksay->value()),
                                EBastar->date());
    StokluSatisPlaniYaz(hooks().database(), plan_);
    goster(0);
}

// The row being edited is posted first, because goster reloads the grid from plan_ and would
// otherwise drop it.
void TFMustaksaydeg::TaksitEkle() {
    DbTaksits->postPending();
    PlanSatiri p;
    QDate son;
    for (const PlanSatiri& s : plan_) {
        // The new number is the highest one plus 1, not the row count plus 1: with rows 1, 2 and 4
        // left after a deletion it gives 5, where the count would give 4 a second time.
        p.Satirno = std::max(p.Satirno, s.Satirno);
        if (s.Tarih.isValid() && (!son.isValid() || s.Tarih > son))
            son = s.Tarih;
    }
    ++p.Satirno;
    // One month after the latest valid date, wherever it stands in the list, or after today if
    // there is none. A last date of 31 January gives the last day of February.
    p.Tarih = (son.isValid() ? son : QDate::currentDate()).addMonths(1);
    // The amount is a placeholder to be overwritten. A plan that matched its target of 1000 now
    // sums to 1001, so saving stays disabled until the amounts are adjusted.
    p.Miktar = 1;
    p.Durum = 1;
    PlanSatiriEkle(hooks().database(), p);
    plan_.push_back(p);
    goster(static_cast<int>(plan_.size()) - 1);
    DbTaksits->setFocus();
}

void TFMustaksaydeg::TaksitSil() {
    // The question comes last in the condition, so it is not asked when no row is selected.
    const int satir = DbTaksits->currentRow();
    if (satir < 0 || satir >= static_cast<int>(plan_.size()) || !hooks().confirmDelete())
        return;
    // The work table row is found by its Satirno, which must be read before the erase below shifts
    // the positions in plan_.
    PlanSatiriSil(hooks().database(), plan_[static_cast<std::size_t>(satir)].Satirno);
    plan_.erase(plan_.begin() + satir);
    goster(std::max(0, satir - 1));
}

// Checks plan_ itself and not the total on the screen, since plan_ is what the service receives.
// The window closes with 1 only if the service raises no objection.
void TFMustaksaydeg::Kaydet() {
    // The row being edited counts; every other was written as it was left.
    DbTaksits->postPending();
    double t = 0;
    for (const PlanSatiri& p : plan_)
        t += p.Miktar;
    const auto uyar = [this](const QString& m) { BilgiKutusu(m); };
    if (!KurusEsit(t, ETaktoplam->value()))
        return uyar(YenidenDagitimToplamiMesaji());
    for (const PlanSatiri& p : plan_) {
        // The sum alone does not reveal an empty instalment: 500, 0 and 500 match a target of
        // 1000.
        if (Yuvarla(2, p.Miktar) == 0)
            return uyar(QStringLiteral("Taksit Miktarını Girmelisiniz !.."));
        if (!p.Tarih.isValid())
            return uyar(QStringLiteral("Bir Tarih Girmelisiniz !.."));
    }
    const QString red = SozlesmeServisi(hooks().database())
                            .TaksitleriYenidenDagit(Musteri, ETaktoplam->value(), plan_);
    if (!red.isEmpty())
        return uyar(red);
    done(1);
}

// F3 on the grid does the same as the delete button, including the question, and is consumed
// there.
bool TFMustaksaydeg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DbTaksits && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        TaksitSil();
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}
