/*
 * Builds a trial balance in the work table Dmizan from the filter fields, lists it in a grid and
 * gives the report its totals. fillWorkTable writes the first accounts and leaves an unfinished
 * build in hazirlayici_; rowsComplete answers from that pointer and moreRows writes the rest.
 * BMuavinClick opens the sub-ledger on the current row. When a voucher was saved there, it
 * recalculates the table and sets yenidenListele_, so that the next fillWorkTable leaves the
 * recalculated rows in place.
 */
#include "ledger/windows/trmuhmizan.h"

#include "cashbank/windows/rapor_filtreleri.h"
#include "ledger/windows/trmuavin.h"
#include "platform/db/connection.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "shell/data/tdm.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/hesap_secici.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

TRMuhmizan* TRMuhmizan::Acik = nullptr;

namespace {

constexpr int kIlkSatirlar = 60; // a page of the grid, and some

// The buttons become children of the box in list order, and Secim and Sec count them in that
// order, so a caption's position is its value. No button is checked here; clearFilters sets the
// defaults.
QGroupBox* secenekler(QWidget* parent, const char* ad, const QString& baslik,
                      const QStringList& secenekler) {
    auto* g = new QGroupBox(baslik, parent);
    g->setObjectName(QString::fromLatin1(ad));
    auto* l = new QHBoxLayout(g);
    for (const QString& s : secenekler)
        l->addWidget(new QRadioButton(s, g));
    return g;
}

} // namespace

TRMuhmizan::TRMuhmizan(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Mizan ..."),
                         .kind = 159,
                         .placement = QStringLiteral("Muhmizan")},
                   parent) {
    Acik = this;
    setObjectName(QStringLiteral("RMuhmizan"));
    QWidget* s = Sayfa1;
    EKodbas = ormo::ui::textField(s, QStringLiteral("EKodbas"), 20);
    EKodbit = ormo::ui::textField(s, QStringLiteral("EKodbit"), 20);
    EAdbas = ormo::ui::textField(s, QStringLiteral("EAdbas"), 50);
    EAdbit = ormo::ui::textField(s, QStringLiteral("EAdbit"), 50);
    EOzkod1 = ormo::ui::textField(s, QStringLiteral("EOzkod1"), 10);
    EOzkod2 = ormo::ui::textField(s, QStringLiteral("EOzkod2"), 10);
    EOzkod3 = ormo::ui::textField(s, QStringLiteral("EOzkod3"), 10);
    Tarbas = ormo::ui::dateField(s, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(s, QStringLiteral("Tarbit"));
    EAylar = ayListesi(s);
    ESadeceseciliay = ormo::ui::checkField(s, QStringLiteral("ESadeceseciliay"),
                                           QStringLiteral("Sadece Seçili Ay"));
    EFisOzkod = ormo::ui::textField(s, QStringLiteral("EFisOzkod"), 10);
    // The position goes into f.Bilgi: 0 for the first caption, 1 for the second, 2 for the third.
    // Reordering the captions would change what a choice means to the build.
    RMizanbilgi = secenekler(s, "RMizanbilgi", QStringLiteral(" Mizan Bilgisi "),
                             {QStringLiteral("Kebir Seviyedeki Hesaplar"),
                              QStringLiteral("Kebir + Alt Seviyedeki Hesaplar"),
                              QStringLiteral("Sadece Ana Hesaplar ")});
    // Gösterilsin has to stay second, because Filtre compares the position with 1 to decide that
    // such accounts are shown.
    const QStringList gosterim = {QStringLiteral("Gösterilmesin"), QStringLiteral("Gösterilsin")};
    RHargormeyen =
        secenekler(s, "RHargormeyen", QStringLiteral(" Hareket Görmeyen Hesaplar "), gosterim);
    Rbakiyesifir =
        secenekler(s, "Rbakiyesifir", QStringLiteral(" Bakiye Vermeyen Hesaplar "), gosterim);
    Ranahesap = secenekler(s, "Ranahesap", QStringLiteral(" Ana Hesaplar "), gosterim);
    filterForm()->addRow(QStringLiteral("Başlangıç Hesap Kodu"), EKodbas);
    filterForm()->addRow(QStringLiteral("Bitiş Hesap Kodu"), EKodbit);
    filterForm()->addRow(QStringLiteral("Başlangıç Hesap Adı"), EAdbas);
    filterForm()->addRow(QStringLiteral("Bitiş Hesap Adı"), EAdbit);
    filterForm()->addRow(QStringLiteral(" Hesap Özel Kodları "),
                         ormo::ui::sideBySide({EOzkod1, EOzkod2, EOzkod3}));
    filterForm()->addRow(QStringLiteral(" Fiş Tarih Aralığı "),
                         ormo::ui::sideBySide({Tarbas, Tarbit, EAylar, ESadeceseciliay}));
    filterForm()->addRow(QStringLiteral(" Fiş Özel Kod"), EFisOzkod);
    filterForm()->addRow(RMizanbilgi);
    filterForm()->addRow(ormo::ui::sideBySide({RHargormeyen, Rbakiyesifir, Ranahesap}));
    // The rows are written in the chosen order; the grid reads them by their counter.
    const QString sira = QStringLiteral("ORDER BY Sirano");
    // The three entries share one ordering text because the choice takes effect earlier, when
    // Filtre passes its position to the build as Siralama.
    setOrderings({{QStringLiteral("Hesap Adı"), sira},
                  {QStringLiteral("Hesap Kod"), sira},
                  {QStringLiteral("Sıra Numarası (Giriş Sırası)"), sira}});
    finishFilters();

    BMuavin = new QPushButton(QStringLiteral("Muavin"), GRapbut);
    BMuavin->setObjectName(QStringLiteral("BMuavin"));
    GRapbut->layout()->addWidget(BMuavin);
    connect(BMuavin, &QPushButton::clicked, this, [this] { BMuavinClick(); });
    auto* menu = new QMenu(this);
    connect(menu->addAction(QStringLiteral("Muavin Defter")), &QAction::triggered, this,
            [this] { BMuavinClick(); });
    RxRapor->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in viewport coordinates, so it is mapped from the
    // viewport; mapping from the view itself would shift the menu by the headers.
    connect(RxRapor, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->exec(RxRapor->viewport()->mapToGlobal(p)); });
    // activated fires on a user's choice and not on setCurrentIndex, so code that changes the
    // month has to call ayUygula itself, as clearFilters does.
    connect(EAylar, &QComboBox::activated, this, [this] { ayUygula(); });
    connect(ESadeceseciliay, &QCheckBox::toggled, this, [this] { ayUygula(); });
    resize(900, 640);
}

TRMuhmizan::~TRMuhmizan() {
    // Acik is cleared only while it points to this window, so a pointer set by a later window
    // survives.
    if (Acik == this)
        Acik = nullptr;
}

int TRMuhmizan::Secim(const QGroupBox* Grup) {
    const QList<QRadioButton*> b = Grup->findChildren<QRadioButton*>();
    for (int i = 0; i < b.size(); ++i)
        if (b[i]->isChecked())
            return i;
    // With no button checked the group reads as its first choice, the same as a checked first
    // button.
    return 0;
}

void TRMuhmizan::Sec(QGroupBox* Grup, int Secim) {
    const QList<QRadioButton*> b = Grup->findChildren<QRadioButton*>();
    // An index outside the group leaves the current choice as it is.
    if (Secim >= 0 && Secim < b.size())
        b[Secim]->setChecked(true);
}

void TRMuhmizan::ayUygula() {
    aySecildi(EAylar->currentIndex(), ESadeceseciliay->isChecked(), Tarbas, Tarbit,
              QDate::currentDate());
}

// Collects the fields as they stand at the moment of the call. Texts are trimmed, and an empty
// field is passed on as an empty string. The three show/hide groups give true only for position 1,
// so a group with nothing checked counts as hidden.
MizanFiltresi TRMuhmizan::Filtre() const {
    MizanFiltresi f;
    f.Kodbas = EKodbas->text().trimmed();
    f.Kodbit = EKodbit->text().trimmed();
    f.Adbas = EAdbas->text().trimmed();
    f.Adbit = EAdbit->text().trimmed();
    f.Ozkod1 = EOzkod1->text().trimmed();
    f.Ozkod2 = EOzkod2->text().trimmed();
    f.Ozkod3 = EOzkod3->text().trimmed();
    f.Bastar = Tarbas->date();
    f.Bittar = Tarbit->date();
    f.FisOzkod = EFisOzkod->text().trimmed();
    f.Siralama = Secim(RSiralama);
    f.Bilgi = Secim(RMizanbilgi);
    f.HareketGormeyen = Secim(RHargormeyen) == 1;
    f.BakiyeVermeyen = Secim(Rbakiyesifir) == 1;
    f.AnaHesaplar = Secim(Ranahesap) == 1;
    return f;
}

void TRMuhmizan::clearFilters() {
    for (QLineEdit* e : {EKodbas, EKodbit, EAdbas, EAdbit, EOzkod1, EOzkod2, EOzkod3, EFisOzkod})
        e->clear();
    // The defaults are order by account code, main accounts with their sub-levels, and hiding in
    // the three show/hide groups.
    Sec(RSiralama, 1);
    Sec(RMizanbilgi, 1);
    Sec(RHargormeyen, 0);
    Sec(Rbakiyesifir, 0);
    Sec(Ranahesap, 0);
    EAylar->setCurrentIndex(0);
    ayUygula();
}

void TRMuhmizan::fillWorkTable() {
    // The flag works once: it is lowered here, and the return leaves the work table untouched for
    // the listing that follows. Without it a full build would replace the rows that BMuavinClick
    // has just recalculated.
    if (yenidenListele_) {
        yenidenListele_ = false;
        return;
    }
    WaitWindow bekle(QStringLiteral("Hesap planı hazırlanıyor..."));
    // An unfinished earlier build is dropped first. If it stayed and the new build finished in its
    // first step, the member would not be overwritten and moreRows would go on with the old build.
    hazirlayici_.reset();
    auto h = std::make_unique<MizanHazirlayici>(Dm->DBK_Ormodb, Filtre());
    bekle.setText(QStringLiteral("Mizan değeri hesaplanıyor..."));
    // The first page at once; the other accounts in the next turn (moreRows).
    h->IlkSatirlar(kIlkSatirlar);
    // A build that is already done is freed on return and the member stays null, which
    // rowsComplete reads as complete.
    if (!h->Tamam())
        hazirlayici_ = std::move(h);
}

bool TRMuhmizan::rowsComplete() const {
    return !hazirlayici_ || hazirlayici_->Tamam();
}

void TRMuhmizan::moreRows() {
    if (!hazirlayici_)
        return;
    // A failed step leaves the build done with what was written.
    std::unique_ptr<MizanHazirlayici> h = std::move(hazirlayici_);
    WaitWindow bekle(QStringLiteral("Mizan değeri hesaplanıyor..."), true);
    h->Kalan([&bekle](int yuzde) { bekle.setProgress(yuzde, 100); });
}

ormo::reporting::ReportWindow::QueryParts TRMuhmizan::buildQuery() {
    QueryParts q;
    // BMuavinClick reads Hesapkod, Hesapadi and Hesapsirano from the grid by name, so they have to
    // stay in this list. Hesapsirano is the number handed to the sub-ledger, while Sirano is the
    // row counter that serves as order and key.
    q.select = QStringLiteral("SELECT Sirano, Hesapsirano, Hesapkod, Hesapadi, Birim, Borc, "
                              "Alacak, BorcBakiye, AlacakBakiye, Bakiye, Miktarborc, "
                              "Miktaralacak, Miktarbakiye, Ozelkod1, Ozelkod2, Ozelkod3");
    q.from = QStringLiteral("FROM ") + Dm->DBK_Ormodb.work(QStringLiteral("Dmizan"));
    q.orderBy = QStringLiteral("ORDER BY Sirano");
    q.key = QStringLiteral("Sirano");
    return q;
}

QString TRMuhmizan::gridTitle() const {
    return QStringLiteral("Mizan Kayıtları");
}

void TRMuhmizan::setVariables(ormo::report::Report& Rapor) {
    const MizanToplami t = MizanRaporToplamlari(Dm->DBK_Ormodb);
    Rapor.setVariable(QStringLiteral("Bastar"), Tarbas->date());
    Rapor.setVariable(QStringLiteral("Bittar"), Tarbit->date());
    Rapor.setVariable(QStringLiteral("Kodbas"), EKodbas->text());
    Rapor.setVariable(QStringLiteral("Kodbit"), EKodbit->text());
    Rapor.setVariable(QStringLiteral("TopBorc"), t.Borc);
    Rapor.setVariable(QStringLiteral("TopAlacak"), t.Alacak);
    Rapor.setVariable(QStringLiteral("TopBorcBak"), t.BorcBakiye);
    Rapor.setVariable(QStringLiteral("TopAlacakBak"), t.AlacakBakiye);
}

void TRMuhmizan::pickFor(QWidget* field) {
    auto* alan = qobject_cast<QLineEdit*>(field);
    const bool kod = alan == EKodbas || alan == EKodbit;
    // A field that is not a line edit casts to null, matches none of the four and ends here. Code
    // fields pass their text to the picker, name fields an empty one, and the field changes only
    // when an account was chosen.
    if (!kod && alan != EAdbas && alan != EAdbit)
        return;
    SecilenHesap h;
    if (MuhasebeHesabiSec(this, kod ? alan->text() : QString(), h))
        alan->setText(kod ? h.Hesapkod : h.Hesapadi);
}

void TRMuhmizan::BMuavinClick() {
    finishRows(); // the totals brought up to date below are those of every row
    // Taken after finishRows, so the row belongs to the list as it stands once the remaining
    // accounts are written.
    const QModelIndex c = RxRapor->currentIndex();
    auto* m = qobject_cast<const ormo::ui::GridModel*>(RxRapor->model());
    if (!c.isValid() || !m || TRMuavin::Acik)
        return;
    const QString kod = m->value(c.row(), QStringLiteral("Hesapkod")).toString();
    // False means that no voucher was saved, so the table and the grid stay as they are.
    if (!MuavinAc(this, kod, m->value(c.row(), QStringLiteral("Hesapadi")).toString(),
                  m->value(c.row(), QStringLiteral("Hesapsirano")).toInt()))
        return;
    // A voucher changed from the sub-ledger: the totals again, on the same account.
    {
        WaitWindow bekle(QStringLiteral("Hesap planı hazırlanıyor..."));
        MizanYenidenHesapla(Dm->DBK_Ormodb, Filtre());
    }
    // The row number is kept as a plain int because a model index is not meant to outlive a change
    // of its model. With row 12 current, the selection returns to row 12 if the new list has at
    // least 13 rows; otherwise it is left alone.
    const int satir = c.row();
    // Has to be raised before BSonraClick, whose listing is meant to find it in fillWorkTable.
    yenidenListele_ = true;
    BSonraClick();
    if (RxRapor->model() && satir < RxRapor->model()->rowCount())
        RxRapor->setCurrentIndex(RxRapor->model()->index(satir, 0));
}
