/*
 * Builds the grid of monthly wages, fills its work table and turns typed cells into writes to it.
 * prepareFields starts the fill, on a second connection where one can be had, and satirlariAc
 * lists the rows when it ends; a title clicked meanwhile waits in istenen_ until siraAc can take
 * it up. The work table is the shared state: typed cells, the two wage buttons and the final save
 * go through it. The buttons and the save first call dolduran_.finish() and then postPending(), so
 * that neither a running fill nor a cell still being typed is passed over.
 */
#include "staff/windows/tfpertopmaas.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/read_only_cells.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

using ormo::ui::ColumnKind;

namespace {

// Alan is the field name by which the model finds the column, so it must match the field of the
// work table's rows; Baslik is only shown.
struct Sutun {
    const char* Alan;
    const char* Baslik;
    bool Degisir; // the user types into it
};

// The order here is the order on screen, and other code leans on it: Enter steps to column + 1 as
// far as Eksikucr, and satirlariAc keeps the cursor at Maas or to the right of it.
const Sutun kSutunlar[] = {
    {"Perkod", "Kod", false},
    {"Peradi", "İsim", false},
    {"Maas", "Maaş", true},
    {"Onbesucret", "Onbeş Günlük Ücret", true},
    {"Gunucret", "Günlük Ücret", false},
    {"Ekodenek", "Ek Ödenek", true},
    {"Messaatuc", "Saat Ücreti", false},
    {"Mesaisaat", "Yaptığı Mesai (Saat)", true},
    {"Fazlamesai", "Mesai Ücreti", false},
    {"Eksikgun", "Çalışmadığı Gün", true},
    {"Eksikucr", "Çalışmadığı Gün Ücreti", false},
    {"Yemek", "Yemek", true},
    {"Avans", "Avans", true},
    {"Topkesinti", "Toplam Kesinti", false},
    {"Toplam", "Toplam Maaş", false},
};

ormo::ui::NumberEdit* sayiAlani(QWidget* parent, const char* ad) {
    auto* e = new ormo::ui::NumberEdit(2, parent);
    e->setObjectName(QString::fromLatin1(ad));
    return e;
}

QToolButton* hesapDugmesi(QWidget* parent, const char* ad) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(ad));
    b->setText(QStringLiteral("..."));
    return b;
}

} // namespace

// The columns are set before the delegates, since columnOf can only find a field the model already
// has. The two radio buttons exclude each other because they share the group box as parent, and
// Aylık starts checked so that Sekil() has a definite answer from the start.
TFPertopmaas::TFPertopmaas(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FPertopmaas"));
    setWindowTitle(QStringLiteral("Personel Maaş Taahhukları"));
    QWidget* b = body();

    EMaastar = new ormo::ui::DateEdit(b);
    EMaastar->setObjectName(QStringLiteral("EMaastar"));
    Egunsaat = sayiAlani(b, "Egunsaat");
    SbSaatUcr = hesapDugmesi(b, "SbSaatUcr");
    Eaygun = sayiAlani(b, "Eaygun");
    SbGunucr = hesapDugmesi(b, "SbGunucr");
    EKasakod = ormo::ui::comboField(b, QStringLiteral("EKasakod"));
    auto* sekil = new QGroupBox(QStringLiteral(" Hesap Şekli "), b);
    sekil->setObjectName(QStringLiteral("Hesapsekli"));
    RAylik = new QRadioButton(QStringLiteral("Aylık"), sekil);
    ROnbesGunluk = new QRadioButton(QStringLiteral("15 Günlük"), sekil);
    RAylik->setChecked(true);
    auto* sekilDuzen = new QHBoxLayout(sekil);
    sekilDuzen->addWidget(RAylik);
    sekilDuzen->addWidget(ROnbesGunluk);

    auto* ust = new QHBoxLayout;
    auto* alanlar = new QWidget(b);
    ormo::ui::Form(alanlar)
        .row(QStringLiteral("Hareketlerin Atılacağı Tarih"), {EMaastar})
        .row(QStringLiteral("Günde Çalışılan Saat"), {Egunsaat, SbSaatUcr})
        .row(QStringLiteral("Ayda Çalışılan Gün"), {Eaygun, SbGunucr})
        .row(QStringLiteral("Kasa"), {EKasakod});
    ust->addWidget(alanlar, 1);
    ust->addWidget(sekil);

    DbPerMaas = new ormo::ui::GridView(b);
    DbPerMaas->setObjectName(QStringLiteral("DbPerMaas"));
    DbPerMaas->setLook(hooks().gridLook());
    DbPerMaas->setSelectionBehavior(QAbstractItemView::SelectItems);
    ormo::ui::GridModel& m = DbPerMaas->gridModel();
    std::vector<ormo::ui::GridColumn> sutunlar;
    for (const Sutun& s : kSutunlar) {
        // Code and name are the only text columns, 90 wide; the others are numbers, 80 wide.
        const bool metin = qstrcmp(s.Alan, "Perkod") == 0 || qstrcmp(s.Alan, "Peradi") == 0;
        sutunlar.push_back({QLatin1String(s.Alan), QString::fromUtf8(s.Baslik),
                            metin ? ColumnKind::Text : ColumnKind::Float, metin ? 90 : 80});
    }
    m.setColumns(std::move(sutunlar));
    m.setEditable(true);
    // The model is editable as a whole, so the computed columns are closed one by one with a
    // shared delegate that keeps the user out of them.
    auto* salt = new ormo::ui::ReadOnlyCells(DbPerMaas);
    for (const Sutun& s : kSutunlar)
        if (!s.Degisir)
            DbPerMaas->setItemDelegateForColumn(m.columnOf(QLatin1String(s.Alan)), salt);
    // Each typed cell goes to the work table with its row's totals; no row is kept to be written.
    DbPerMaas->setRowWriter([](int) {});
    // hucreYaz's result goes back to the grid: false tells it that the typed value did not reach
    // the work table.
    m.setCellWriter([this](int satir, const QString& alan, const QVariant& deger) {
        return hucreYaz(satir, alan, deger);
    });

    DbPerMaas->installEventFilter(this);
    // The click gives a column position, while the order is kept by field name, so it is
    // translated here.
    connect(DbPerMaas->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int sutun) { Sirala(DbPerMaas->gridModel().column(sutun).field); });

    auto* duzen = new QVBoxLayout(b);
    duzen->addLayout(ust);
    duzen->addWidget(DbPerMaas, 1);

    connect(SbGunucr, &QToolButton::clicked, this, [this] { GunUcretiHesapla(); });
    connect(SbSaatUcr, &QToolButton::clicked, this, [this] { SaatUcretiHesapla(); });
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(DbPerMaas);
    resize(1200, 560);
    keepPlacement(QStringLiteral("Toopmaas3"));
}

HesapSekli TFPertopmaas::Sekil() const {
    return ROnbesGunluk->isChecked() ? HesapSekli::OnbesGunluk : HesapSekli::Aylik;
}

// Fills the fields first, because the wages are computed from the days and hours read from Params;
// without a row there both become 0. The work then either runs here and lists the rows at once, or
// goes to dolduran_ and lists them from its completion callback.
void TFPertopmaas::prepareFields() {
    ormo::db::Connection& c = hooks().database();
    ormo::db::Query kasalar(c);
    ormo::db::Query izinler(c);
    KasaListesiAc(kasalar, izinler);
    anahtarKutusuDoldur(EKasakod, kasalar, QStringLiteral("Sirano"), QStringLiteral("Kasaadi"));
    anahtarKutusuSec(EKasakod, ProgramAyarlari.Defkasa);
    EMaastar->setDate(QDate::currentDate());
    ormo::db::Query ayar(c, QStringLiteral("SELECT Gcalsaat, Acalgun FROM Params"));
    ayar.open();
    Egunsaat->setValue(ayar.eof() ? 0 : ayar.asDouble(QStringLiteral("Gcalsaat")));
    Eaygun->setValue(ayar.eof() ? 0 : ayar.asDouble(QStringLiteral("Acalgun")));
    ayar.close();
    // The wages of the settings are written with the rows.
    const double gun = Eaygun->value() != 0 && gunGecerli() ? Eaygun->value() : 0;
    // Zero is passed on silently as "not set", while another value below 1 also brings the warning
    // and is then passed as 0. With 8 hours saat is 8; with 0.5 the user is warned and saat is 0.
    const double saat = Egunsaat->value() != 0 && saatGecerli() ? Egunsaat->value() : 0;
    if (!ormo::db::BackgroundWork::possible(c)) {
        TopluMaasDoldur(c, gun, saat);
        satirlariAc();
        return;
    }
    // gun and saat are captured by value, because the work runs off the window's thread and must
    // not read the widgets. It uses the connection handed to it, not the window's own.
    dolduran_.start(
        c,
        [gun, saat](ormo::db::Connection& on) {
            TopluMaasDoldur(on, gun, saat);
            return true;
        },
        this,
        [this](const QString& hata) {
            // An error is shown, but the rows are still listed, so the grid shows what the table
            // holds.
            if (!hata.isEmpty())
                hooks().showError(hata);
            satirlariAc();
            siraAc(); // a title clicked while the rows were written
        },
        TopluMaasBosalt);
}

// The position is read before open() replaces the rows. With no current cell row and column are
// -1, which qMax turns into row 0 and the Maas column; a cursor at row 7 in Avans stays there
// unless Basa sends it to row 0.
void TFPertopmaas::satirlariAc(bool Basa) {
    const QModelIndex yer = DbPerMaas->currentIndex();
    ormo::ui::GridModel& m = DbPerMaas->gridModel();
    m.open(TopluMaasListesi(hooks().database(), sira_));
    const int sutun = qMax(yer.column(), m.columnOf(QStringLiteral("Maas")));
    const int satir = Basa ? 0 : qMax(yer.row(), 0);
    if (satir < m.rowCount())
        DbPerMaas->setCurrentIndex(m.index(satir, sutun));
    else
        DbPerMaas->standOnRow(satir); // the last, or the one asked for once counted
}

// Only the last title clicked is kept, so a newer click replaces one still waiting.
void TFPertopmaas::Sirala(const QString& Alan) {
    istenen_ = Alan;
    // Taken up once the rows are in, or once the index being built is.
    if (!dolduran_.running() && !dizinci_.running())
        siraAc();
}

// Runs again after each index built in the background. If Maas is clicked and then Toplam while
// the first index is being built, the callback finds Toplam in istenen_ and starts over with it. A
// failure clears istenen_, which ends the waiting and leaves the rows in their former order.
void TFPertopmaas::siraAc() {
    if (istenen_.isEmpty())
        return;
    ormo::db::Connection& c = hooks().database();
    if (!TopluMaasSirasiHazir(c, istenen_) && ormo::db::BackgroundWork::possible(c)) {
        // The field is copied into the work, since a click may change istenen_ while it runs.
        dizinci_.start(
            c,
            [alan = istenen_](ormo::db::Connection& on) {
                TopluMaasSiraDiziniKur(on, alan);
                return true;
            },
            this,
            [this](const QString& hata) {
                if (hata.isEmpty()) {
                    siraAc(); // this order, or the one clicked meanwhile
                    return;
                }
                istenen_.clear();
                hooks().showError(hata);
            });
        return;
    }
    try {
        TopluMaasSiraDiziniKur(c, istenen_);
    } catch (const ormo::db::DbError& e) {
        istenen_.clear();
        hooks().showError(e.message());
        return;
    }
    // The request becomes the current order and istenen_ is emptied in one step, so
    // SiraBekleniyor() turns false. The pending cell is posted before the rows are read again, or
    // its value would be missing from them.
    sira_ = std::exchange(istenen_, QString());
    DbPerMaas->postPending();
    satirlariAc(true);
}

void TFPertopmaas::GunUcretiHesapla() {
    if (gunGecerli())
        ucretleriYaz(
            [this](ormo::db::Connection& c) { TopluMaasGunUcretiHesapla(c, Eaygun->value()); });
}

void TFPertopmaas::SaatUcretiHesapla() {
    if (saatGecerli())
        ucretleriYaz(
            [this](ormo::db::Connection& c) { TopluMaasSaatUcretiHesapla(c, Egunsaat->value()); });
}

// The fill must end before Yaz runs, since Yaz changes rows the fill is still writing. Listing
// again afterwards brings the new wages into the grid.
void TFPertopmaas::ucretleriYaz(const std::function<void(ormo::db::Connection&)>& Yaz) {
    dolduran_.finish();
    DbPerMaas->postPending();
    Yaz(hooks().database());
    satirlariAc();
}

bool TFPertopmaas::gunGecerli() {
    return sayiGirilmis(Eaygun, QStringLiteral("Lütfen Ayda Çalışılan Gün Sayısını Giriniz !.."));
}

bool TFPertopmaas::saatGecerli() {
    return sayiGirilmis(Egunsaat, QStringLiteral("Lütfen Günlük Çalışma Saatini Giriniz !.."));
}

// The limit is 1, not 0: 1 passes, while 0.5 and an empty field holding 0 are refused with the
// warning.
bool TFPertopmaas::sayiGirilmis(const ormo::ui::NumberEdit* Alan, const QString& Uyari) {
    if (Alan->value() >= 1)
        return true;
    hooks().warn(Uyari, 10001);
    return false;
}

// The row is read from the model with the typed value put in place of its own cell, so the totals
// are computed from the new figure. If 500 is typed over 300 in Avans, the calculation sees 500
// and the row's other cells as they stand.
bool TFPertopmaas::hucreYaz(int Satir, const QString& Alan, const QVariant& Deger) {
    const ormo::ui::GridModel& m = DbPerMaas->gridModel();
    TopluMaasSatiri s = TopluMaasSatiriOku([&](const QString& alan) {
        return alan.compare(Alan, Qt::CaseInsensitive) == 0 ? Deger : m.value(Satir, alan);
    });
    TopluMaasSatirHesapla(s, Sekil());
    try {
        TopluMaasSatiriYaz(hooks().database(), s);
    } catch (const ormo::db::DbError& e) {
        hooks().showError(e.message());
        return false;
    }
    return true;
}

bool TFPertopmaas::eventFilter(QObject* watched, QEvent* event) {
    // Enter walks the row's columns; from the deduction's column on, the next row's allowance.
    if (watched == DbPerMaas && event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            const ormo::ui::GridModel& m = DbPerMaas->gridModel();
            const QModelIndex yer = DbPerMaas->currentIndex();
            if (!yer.isValid())
                return true;
            // Reaching the end of the last row leaves the cursor where it is; the key is still
            // consumed, so the dialog does not get it.
            if (yer.column() < m.columnOf(QStringLiteral("Eksikucr")))
                DbPerMaas->setCurrentIndex(m.index(yer.row(), yer.column() + 1));
            else if (yer.row() + 1 < m.rowCount())
                DbPerMaas->setCurrentIndex(
                    m.index(yer.row() + 1, m.columnOf(QStringLiteral("Ekodenek"))));
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}

// The checks run before anything is saved: a cash desk chosen (0 means none), the date accepted,
// then the user's right to that desk. Each refusal returns false with the focus on the field to
// correct.
bool TFPertopmaas::write() {
    dolduran_.finish();
    DbPerMaas->postPending();
    const int kasa = anahtarKutusuSecili(EKasakod);
    if (kasa == 0) {
        hooks().warn(QStringLiteral("Bir Kasa Seçmelisiniz !.."), 10001);
        EKasakod->setFocus();
        return false;
    }
    if (!TarihAraligiKontrol(true, EMaastar->date())) {
        EMaastar->setFocus();
        return false;
    }
    ormo::db::Query q(hooks().database());
    if (!KasaYetkiKontrol(q, kasa, Kullanici, true)) {
        EKasakod->setFocus();
        return false;
    }
    TopluMaasKaydet(hooks().database(), EMaastar->date(), kasa, Sekil());
    return true;
}
