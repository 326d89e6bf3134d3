/*
 * Works out the open invoices of one account, shows them with their total and average due date,
 * and prints them. The label LSirano holds the number of the chosen account; the picker and
 * cariGoster set it and BHesaplaClick reads it. The rows pass through the work table Acikfatsat:
 * the grid is loaded from it after a calculation, and the print reads it again without calculating
 * anew. CariAcikFaturalariAc opens the window for a given account, in which case the calculation
 * starts by itself.
 */
#include "accounts/windows/trcariacikfatrap.h"

#include "accounts/windows/tfcarisec.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report/report.h"
#include "platform/report_data/report_error.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/rapor_yukle.h"
#include "reporting/windows/result_grid.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::named;

namespace {

// The number under which KatalogdanRaporYukle is asked for this report's form.
constexpr int kRaporTipi = 163;
constexpr int kYardim = 10001;
// Key under which the window's placement is kept. It differs from the object name, so the two must
// not be taken for one another.
const QString kYerlesim = QStringLiteral("RCariboral");

ormo::db::Connection& baglanti() {
    return ormo::ui::shellHooks().database();
}

} // namespace

TRCariacikfatrap::TRCariacikfatrap(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("RCariacikfatrap"));
    setWindowTitle(QStringLiteral("Cari Hesap Açık Faturalar Raporu ..."));
    QWidget* b = body();

    ECarikod = ormo::ui::textField(b, QStringLiteral("ECarikod"), 15);
    // The code cannot be typed. It comes from cariGoster together with the number and the title,
    // so the three describe the same card.
    ECarikod->setReadOnly(true);
    BCarisec = ormo::ui::toolButton(b, QStringLiteral("BCarisec"), QStringLiteral("..."));
    connect(BCarisec, &QToolButton::clicked, this, [this] { ECarikodButtonClick(); });
    // 0 means that no account has been chosen yet.
    LSirano = named(new QLabel(QStringLiteral("0"), b), QStringLiteral("LSirano"));
    LUnvan = named(new QLabel(b), QStringLiteral("LUnvan"));
    ESonvade = ormo::ui::dateField(b, QStringLiteral("ESonvade"));
    Efatbas = ormo::ui::dateField(b, QStringLiteral("Efatbas"));
    Efatbit = ormo::ui::dateField(b, QStringLiteral("Efatbit"));
    EAylar = ormo::ui::comboField(
        b, QStringLiteral("EAylar"),
        {QStringLiteral("Tümü"), QStringLiteral("Ocak"), QStringLiteral("Şubat"),
         QStringLiteral("Mart"), QStringLiteral("Nisan"), QStringLiteral("Mayıs"),
         QStringLiteral("Haziran"), QStringLiteral("Temmuz"), QStringLiteral("Ağustos"),
         QStringLiteral("Eylül"), QStringLiteral("Ekim"), QStringLiteral("Kasım"),
         QStringLiteral("Aralık")});
    // Starts with no entry chosen, because "Tümü" is a choice of its own that sets the dates to
    // the whole year.
    EAylar->setCurrentIndex(-1);
    // activated comes when the user picks an entry, also when it is the same one again, and not
    // when code sets the index. Picking a month again therefore restores its dates after they were
    // changed by hand.
    connect(EAylar, &QComboBox::activated, this, [this](int i) { EAylarChange(i); });

    EFattip = named(new QGroupBox(QStringLiteral(" Hesaplanacak Fatura Tipleri "), b),
                    QStringLiteral("EFattip"));
    RAlis = named(new QRadioButton(QStringLiteral("Alış Faturalarını Hesapla"), EFattip),
                  QStringLiteral("RAlis"));
    RSatis = named(new QRadioButton(QStringLiteral("Satış Faturalarını Hesapla"), EFattip),
                   QStringLiteral("RSatis"));
    // Radio buttons in one group exclude each other, and one is checked from here on.
    // BHesaplaClick can therefore test RAlis alone.
    RSatis->setChecked(true);
    auto* tipDuzen = new QVBoxLayout(EFattip);
    tipDuzen->addWidget(RAlis);
    tipDuzen->addWidget(RSatis);

    BHesapla = ormo::ui::button(b, QStringLiteral("BHesapla"), QStringLiteral("Bilgileri Hesapla"));
    connect(BHesapla, &QPushButton::clicked, this, [this] {
        // Qt does not support exceptions that leave a slot, so an error in the calculation is
        // caught here and shown.
        try {
            BHesaplaClick();
        } catch (const std::exception& e) {
            hooks().showError(QString::fromStdString(e.what()));
        }
    });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Cari Hesap"),
                 ormo::ui::sideBySide({ECarikod, BCarisec, LSirano, LUnvan}, b));
    form->addRow(QStringLiteral("Son Vade"), ESonvade);
    form->addRow(QStringLiteral("Fatura Tarih Aralığı"),
                 ormo::ui::sideBySide({Efatbas, Efatbit, EAylar}, b));
    auto* ust = new QHBoxLayout;
    ust->addLayout(form, 1);
    ust->addWidget(EFattip);
    ust->addWidget(BHesapla);

    DbFirmaboral = named(new ormo::ui::GridView(b), QStringLiteral("DbFirmaboral"));
    DbFirmaboral->setLook(hooks().gridLook());
    // The field names are those of the work table Acikfatsat, from which BHesaplaClick loads the
    // grid.
    DbFirmaboral->gridModel().setColumns(
        {{QStringLiteral("Sayi"), QStringLiteral("Sıra No"), ColumnKind::Integer, 55},
         {QStringLiteral("Belgeno"), QStringLiteral("Fatura No"), ColumnKind::Text, 90},
         {QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
         {QStringLiteral("Vade"), QStringLiteral("Vade"), ColumnKind::Date, 80},
         {QStringLiteral("AraToplam"), QStringLiteral("Ara Toplam"), ColumnKind::Float, 90},
         {QStringLiteral("IskTutar"), QStringLiteral("İskonto"), ColumnKind::Float, 80},
         {QStringLiteral("KdvTutar"), QStringLiteral("Kdv"), ColumnKind::Float, 80},
         {QStringLiteral("Tutar"), QStringLiteral("Tutar"), ColumnKind::Float, 90},
         {QStringLiteral("Kalan"), QStringLiteral("Kalan"), ColumnKind::Float, 90}});
    Raporpopup = new QMenu(this);
    // 1 opens the report for printing; the 2 of the next entry opens its form for design.
    Raporpopup->addAction(QStringLiteral("Raporu Yazdır"), this, [this] { AcikFaturaYazdir(1); });
    Raporpopup->addAction(QStringLiteral("Rapor Formu Tasarla"), this,
                          [this] { AcikFaturaYazdir(2); });
    Raporpopup->addAction(QStringLiteral("Çıkış"), this, [this] { reject(); });
    hooks().styleMenu(*Raporpopup);
    DbFirmaboral->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DbFirmaboral, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // For a scrolling view Qt gives the position relative to the viewport. Mapping it from the
        // grid itself would shift the menu by the size of the headers.
        Raporpopup->popup(DbFirmaboral->viewport()->mapToGlobal(p));
    });

    EFattoplam = ormo::ui::numberField(b, QStringLiteral("EFattoplam"));
    EAgortvade = ormo::ui::dateField(b, QStringLiteral("EAgortvade"));
    // The casts give the list one element type, as the two fields are of different classes. Both
    // show results, so they take no typing and are skipped by the Tab key.
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(EFattoplam), static_cast<QLineEdit*>(EAgortvade)}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    auto* toplamlar = new QFormLayout;
    toplamlar->addRow(QStringLiteral("Fatura Toplamı"), EFattoplam);
    toplamlar->addRow(QStringLiteral("Ortalama Vade"), EAgortvade);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addLayout(toplamlar);

    auto* duzen = new QVBoxLayout(b);
    duzen->addLayout(ust);
    duzen->addWidget(DbFirmaboral, 1);
    duzen->addLayout(alt);

    BYazdir = addButton(QStringLiteral("BYazdir"), QStringLiteral("Yazdır"),
                        [this] { AcikFaturaYazdir(1); });
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(ESonvade);
    resize(860, 520);
    keepPlacement(kYerlesim);
}

// 1 selects purchase invoices; other values select sales invoices.
void TRCariacikfatrap::FaturaTipiSec(int Fattip) {
    (Fattip == 1 ? RAlis : RSatis)->setChecked(true);
}

void TRCariacikfatrap::prepareFields() {
    LUnvan->clear();
    // Goes back to no account first; AcikFaturaCariGoster then puts in the one the caller asked
    // for, if there is one.
    LSirano->setText(QStringLiteral("0"));
    AcikFaturaCariGoster();
}

// Shows the card's number, code and title. If no card has the number, it returns before touching a
// field, so the previous account stays on view as a whole.
void TRCariacikfatrap::cariGoster(int Crsirano) {
    ormo::db::Query q(baglanti(), QStringLiteral("SELECT Crsirano, Carikod, Unvan FROM Carikart "
                                                 "WHERE Crsirano = :Crsira"));
    q.bind(QStringLiteral("Crsira"), Crsirano);
    q.open();
    if (q.eof())
        return;
    LSirano->setText(QString::number(q.asInt(QStringLiteral("Crsirano"))));
    ECarikod->setText(q.asText(QStringLiteral("Carikod")));
    LUnvan->setText(q.asText(QStringLiteral("Unvan")));
}

// Does nothing when the window was opened without an account; the user then picks one and starts
// the calculation.
void TRCariacikfatrap::AcikFaturaCariGoster() {
    if (AcikfatCari == 0)
        return;
    cariGoster(AcikfatCari);
    // Clicking the button, and not calling BHesaplaClick directly, keeps the error handling of its
    // slot.
    BHesapla->click();
}

void TRCariacikfatrap::ECarikodButtonClick() {
    // The picker is a shared window that may not exist, in which case a message takes its place.
    if (!FCarisec) {
        KullanilamayanBolumMesaji();
        return;
    }
    FCarisec->SiralamaTuru = 1;
    FCarisec->setSearchText(ECarikod->text());
    // A result of 1 means that an account was chosen; its number is read from the picker's own
    // label. With other results the present account stays.
    if (FCarisec->Goster(this) == 1)
        cariGoster(FCarisec->LSirano->text().toInt());
}

// Calculates, then loads the grid from the work table. An error thrown by the calculation leaves
// the grid and both totals as they were and reaches the slot set in the constructor.
void TRCariacikfatrap::BHesaplaClick() {
    ormo::db::Connection& c = baglanti();
    // The calculation must come before the query below, which shows the work table as this call
    // leaves it. The invoice type is passed as 1 for purchases and 2 for sales.
    const AcikFaturaSonucu s =
        AcikFaturaHesapla(c, LSirano->text().toInt(), RAlis->isChecked() ? 1 : 2, ESonvade->date(),
                          Efatbas->date(), Efatbit->date());
    ormo::db::Query q(c, QStringLiteral("SELECT * FROM ") + c.work(QStringLiteral("Acikfatsat")) +
                             QStringLiteral(" ORDER BY Sayi"));
    q.open();
    DbFirmaboral->gridModel().load(q);
    // Total and average due date come from the calculation's result and are not worked out again
    // from the grid.
    EFattoplam->setValue(s.Toplam);
    EAgortvade->setDate(s.Agirlikvade);
}

// Sets both ends of the invoice date range within the current year. Entry 0, "Tümü", takes the
// year's first and last day.
void TRCariacikfatrap::EAylarChange(int Secilen) {
    const QDate bugun = QDate::currentDate();
    if (Secilen <= 0) {
        const QString yil = QString::number(bugun.year());
        Efatbas->setDate(YilBasiSonu(yil, 1));
        Efatbit->setDate(YilBasiSonu(yil, 2));
        return;
    }
    // "Tümü" fills position 0, so the index equals the month number: 2 is "Şubat". Day 1 exists in
    // every month, so the date is valid.
    const QDate ay(bugun.year(), Secilen, 1);
    Efatbas->setDate(AyBasiSonu(1, ay));
    Efatbit->setDate(AyBasiSonu(2, ay));
}

// Gives the report its title, average due date, sums and rows. The sums are read from the same
// table as the rows, so they agree with what is printed.
void TRCariacikfatrap::AcikFaturaRaporuHazirla(ormo::report::Report& Rapor) {
    RaporDegiskenAta();
    ormo::db::Connection& c = baglanti();
    const QString tablo = c.work(QStringLiteral("Acikfatsat"));
    Rapor.setVariable(QStringLiteral("Unvan"), LUnvan->text());
    Rapor.setVariable(QStringLiteral("Ortagvade"), EAgortvade->date());
    ormo::db::Query t(c, QStringLiteral("SELECT SUM(AraToplam) AS TAratoplam, SUM(IskTutar) AS "
                                        "TIsktoplam, SUM(KdvTutar) AS TKdvtoplam, SUM(Tutar) AS "
                                        "TTutartoplam, SUM(Kalan) AS TKalantoplam FROM ") +
                             tablo);
    t.open();
    // These names differ from the aliases of the query in letter case, as in TAraToplam and
    // TAratoplam, so reading them relies on column names being matched without regard to case. The
    // form knows the variables by the spelling used here.
    for (const char* ad :
         {"TAraToplam", "TIskToplam", "TKdvToplam", "TTutarToplam", "TKalanToplam"})
        Rapor.setVariable(QString::fromLatin1(ad), t.asDouble(QString::fromLatin1(ad)));
    t.close();
    // An account of many invoices: read a slice at a time as the pages reach them.
    Rapor.setDataSet(
        QStringLiteral("frDbRapor"),
        ormo::reporting::orderedRows(c, QStringLiteral("SELECT * FROM ") + tablo,
                                     QStringLiteral("ORDER BY Sayi"), QStringLiteral("Sirano"), {},
                                     {QStringLiteral("Tarih"), QStringLiteral("Vade")}));
}

// Loads the form first, then fills it, then opens it. If the form cannot be loaded or filled,
// nothing is opened.
void TRCariacikfatrap::AcikFaturaYazdir(int Tur) {
    ormo::report::Report rapor;
    if (!KatalogdanRaporYukle(this, kRaporTipi, rapor))
        return;
    try {
        AcikFaturaRaporuHazirla(rapor);
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), kYardim);
        return;
    }
    RaporuAc(rapor, Tur == 2, this, kYardim);
}

// Opens the window and returns after it has been closed. The account and type are set before exec,
// because the calculation that starts on opening already uses them. A type other than 1 or 2
// leaves sales invoices selected.
void CariAcikFaturalariAc(QWidget* parent, int Crsirano, int Fattip) {
    TRCariacikfatrap w(parent);
    w.AcikfatCari = Crsirano;
    if (Fattip == 1 || Fattip == 2)
        w.FaturaTipiSec(Fattip);
    w.exec();
}
