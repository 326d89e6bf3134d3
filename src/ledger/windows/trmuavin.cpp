/*
 * Shows the sub-ledger of one account over a date range as a grid, totals and a printed report.
 * fillWorkTable takes the totals of the whole range and the line counts per day, then reads a
 * first part; moreRows reads the rest in further parts from the date in sonraki_. parcaOku adds
 * every part to both satirlar_, which feeds report and export, and the grid, so the two stay in
 * step. Export and the search after a correction call finishRows first because they need the
 * complete range. Other windows open it through MuavinAc, which sets the account before it is
 * shown.
 */
#include "ledger/windows/trmuavin.h"

#include "cashbank/windows/rapor_filtreleri.h"
#include "ledger/windows/tfmuhfisgirisi.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/data/tdm.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/hesap_secici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

// The open sub-ledger window, or null; MuavinAc uses it to refuse a second one.
TRMuavin* TRMuavin::Acik = nullptr;

namespace {

// The lines a long sub-ledger shows its first page from: far more than a page holds.
constexpr int kIlkSatirlar = 300;
// About the lines of one part of the rest, read while the window answers.
constexpr int kParca = 2000;

// Makes a read-only number field with two decimals for a total; showRows is what fills it.
ormo::ui::NumberEdit* toplamAlani(QWidget* parent, const char* ad) {
    ormo::ui::NumberEdit* e = ormo::ui::numberField(parent, QString::fromLatin1(ad), 2);
    e->setReadOnly(true);
    return e;
}

} // namespace

TRMuavin::TRMuavin(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Muavin Defter"),
                         .kind = 161,
                         .livePreview = true,
                         .previewCaption = QStringLiteral("Rapor"),
                         .placement = QStringLiteral("Muavin")},
                   parent) {
    Acik = this;
    setObjectName(QStringLiteral("RMuavin"));
    BYazdir->setText(QStringLiteral("Rapor"));
    BCikis->setText(QStringLiteral("Çıkış"));

    auto* hesap = new QGroupBox(this);
    EHesapkod = ormo::ui::textField(hesap, QStringLiteral("EHesapkod"), 20);
    EHesapkod->setReadOnly(true);
    BHesap = ormo::ui::toolButton(hesap, QStringLiteral("BHesap"), QStringLiteral("..."),
                                  QStringLiteral("Hesap Seç"));
    LHesapadi = ormo::ui::named(new QLabel(hesap), QStringLiteral("LHesapadi"));
    // Hidden holder of the chosen account's Sirano. The text "0" means that no account is chosen,
    // and both MuavinHazirla and parametersComplete test for it.
    LSirano = ormo::ui::named(new QLabel(QStringLiteral("0"), hesap), QStringLiteral("LSirano"));
    LSirano->hide();
    EAltHesaplar = ormo::ui::checkField(hesap, QStringLiteral("EAltHesaplar"),
                                        QStringLiteral("Alt Hesapları Göster"));
    auto* hf = new QFormLayout(hesap);
    hf->addRow(QStringLiteral("Hesap"), ormo::ui::sideBySide({EHesapkod, BHesap, LHesapadi}));
    hf->addRow(EAltHesaplar);
    auto* tarih = new QGroupBox(this);
    EBastar = ormo::ui::dateField(tarih, QStringLiteral("EBastar"));
    Ebittar = ormo::ui::dateField(tarih, QStringLiteral("Ebittar"));
    EAylar = ayListesi(tarih);
    ESadeceseciliay = ormo::ui::checkField(tarih, QStringLiteral("ESadeceseciliay"),
                                           QStringLiteral("Sadece Seçili Ay"));
    BHazirla = new QPushButton(QStringLiteral("Muavini Hazırla"), tarih);
    BHazirla->setObjectName(QStringLiteral("BHazirla"));
    auto* tf = new QFormLayout(tarih);
    tf->addRow(QStringLiteral("Başlangıç Tarihi"), EBastar);
    tf->addRow(QStringLiteral("Bitiş Tarihi"), Ebittar);
    tf->addRow(ormo::ui::sideBySide({EAylar, ESadeceseciliay, BHazirla}));
    parameterRow()->addWidget(hesap, 1);
    parameterRow()->addWidget(tarih);

    SMuavin = new QWidget;
    SMuavin->setObjectName(QStringLiteral("SMuavin"));
    DbMuavin = ormo::ui::named(new ormo::ui::GridView(SMuavin), QStringLiteral("DbMuavin"));
    DbMuavin->setLook(&OrtakGridGorunumu());
    DbMuavin->gridModel().setColumns(
        {{QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
         {QStringLiteral("Fisno"), QStringLiteral("Fiş No"), ColumnKind::Text, 80},
         {QStringLiteral("Yevmiyeno"), QStringLiteral("Yevmiye No"), ColumnKind::Text, 80},
         {QStringLiteral("Belgeno"), QStringLiteral("Belge No"), ColumnKind::Text, 80},
         {QStringLiteral("Hesapkod"), QStringLiteral("Hesap Kodu"), ColumnKind::Text, 100},
         {QStringLiteral("Hesapadi"), QStringLiteral("Hesap Adı"), ColumnKind::Text, 160},
         {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 200},
         {QStringLiteral("Borc"), QStringLiteral("Borç"), ColumnKind::Float, 90, 0, 2},
         {QStringLiteral("Alacak"), QStringLiteral("Alacak"), ColumnKind::Float, 90, 0, 2}});
    EBorc = toplamAlani(SMuavin, "EBorc");
    EAlacak = toplamAlani(SMuavin, "EAlacak");
    EBakiye = toplamAlani(SMuavin, "EBakiye");
    auto* toplamlar = new QHBoxLayout;
    toplamlar->addStretch();
    for (auto [baslik, alan] :
         {std::pair{"Borç", EBorc}, {"Alacak", EAlacak}, {"Bakiye", EBakiye}}) {
        toplamlar->addWidget(new QLabel(QString::fromUtf8(baslik), SMuavin));
        toplamlar->addWidget(alan);
    }
    auto* ml = new QVBoxLayout(SMuavin);
    ml->addWidget(DbMuavin, 1);
    ml->addLayout(toplamlar);
    Sayfalar->addTab(SMuavin, QStringLiteral("Muavin"));
    BDuzelt = new QPushButton(QStringLiteral("Düzelt"), this);
    BDuzelt->setObjectName(QStringLiteral("BDuzelt"));
    buttonRow()->insertWidget(0, BDuzelt);
    resize(1000, 680);

    connect(BHazirla, &QPushButton::clicked, this, [this] { MuavinHazirla(); });
    connect(BDuzelt, &QPushButton::clicked, this, [this] { BDuzeltClick(); });
    connect(BHesap, &QToolButton::clicked, this, [this] { hesapSec(); });
    // activated fires only when the user picks an entry, not when code changes the index, while
    // toggled below fires in both cases.
    connect(EAylar, &QComboBox::activated, this, [this](int ay) {
        aySecildi(ay, ESadeceseciliay->isChecked(), EBastar, Ebittar, QDate::currentDate());
    });
    connect(ESadeceseciliay, &QCheckBox::toggled, this, [this](bool sadece) {
        aySecildi(EAylar->currentIndex(), sadece, EBastar, Ebittar, QDate::currentDate());
    });
    EAltHesaplar->setChecked(true);
    // Month entry 0 with the box unchecked gives the dates their starting values.
    aySecildi(0, false, EBastar, Ebittar, QDate::currentDate());
}

// The comparison keeps a window that is no longer the registered one from clearing another's
// entry.
TRMuavin::~TRMuavin() {
    if (Acik == this)
        Acik = nullptr;
}

// Runs when the window first appears. With HemenHazirla the account set by MuavinKur is kept and
// listed at once; otherwise the three account fields are emptied, so an account set without that
// flag would be lost here.
void TRMuavin::firstShown() {
    Degisti = false;
    if (HemenHazirla) {
        MuavinHazirla();
        Sayfalar->setCurrentWidget(SMuavin);
        DbMuavin->setFocus();
    } else {
        EHesapkod->clear();
        LHesapadi->clear();
        LSirano->setText(QStringLiteral("0"));
    }
}

// Collects the current inputs. It is read anew for each part, so the parts fit together only while
// the inputs stay the same between them.
MuavinIstegi TRMuavin::istek() const {
    return {EHesapkod->text().trimmed(), EAltHesaplar->isChecked(), EBastar->date(),
            Ebittar->date()};
}

// Makes the same check as parametersComplete, but tells the user what is absent before going on to
// BSonraClick.
void TRMuavin::MuavinHazirla() {
    if (LSirano->text().toInt() == 0 || EHesapkod->text().trimmed().isEmpty()) {
        UyariMesaj(QStringLiteral("Raporunu İstediğiniz Hesabı Seçiniz !.."), 10001);
        return;
    }
    BSonraClick();
}

bool TRMuavin::parametersComplete() {
    return LSirano->text().toInt() != 0 && !EHesapkod->text().trimmed().isEmpty();
}

// Starts a new listing. The old rows and the continuation date are dropped first, so that nothing
// of an earlier account is left even when the function returns early.
void TRMuavin::fillWorkTable() {
    satirlar_ = {};
    sonraki_ = {};
    DbMuavin->gridModel().clear();
    const MuavinIstegi i = istek();
    // Fills toplam_ in the same call, so the totals cover the whole range although only the first
    // part of the lines is read below.
    gunler_ = MuavinGunleriOku(Dm->DBK_Ormodb, i, &toplam_);
    if (!i.Bittar.isValid())
        return; // an empty end date lists nothing
    parcaOku(i.Bastar, kIlkSatirlar);
}

// Reads the next part. On a database error the continuation date is cleared, which marks the rest
// as finished and prevents the same failing part from being read again; the error still goes on to
// the caller.
void TRMuavin::moreRows() {
    try {
        parcaOku(sonraki_, kParca);
    } catch (const ormo::db::DbError&) {
        sonraki_ = {};
        throw;
    }
}

// Reads one part, from Bas to a last day chosen from the counts per day so that it holds about
// Satir lines. Parts end on whole days: if one ends on 10 March, the next begins on 11 March, so
// no line is read twice or left out between them.
void TRMuavin::parcaOku(const QDate& Bas, int Satir) {
    const MuavinIstegi i = istek();
    ormo::db::Query q(Dm->DBK_Ormodb);
    const QDate son = MuavinParcaSonu(gunler_, Bas, Satir, i.Bittar);
    MuavinAc(q, i, Bas, son);
    // No columns yet means this is the first part after fillWorkTable reset the set, so the query
    // also supplies the columns; later parts only add rows.
    if (satirlar_.columnCount() == 0)
        satirlar_ = ormo::report::DataSet::fromQuery(q, {QStringLiteral("Tarih")});
    else
        satirlar_.addRows(q);
    // Filling the data set has run through the query, so it is put back to its first row before
    // the grid reads the same lines.
    q.first();
    DbMuavin->gridModel().append(q);
    // Once the part reaches the end date an invalid date is stored, meaning nothing is left to
    // read.
    sonraki_ = son < i.Bittar ? son.addDays(1) : QDate();
}

// Uses the totals of the whole range, not a sum of the lines loaded so far. The balance is debit
// minus credit: 1500 against 2000 shows -500.
void TRMuavin::showRows() {
    EBorc->setValue(toplam_.Borc);
    EAlacak->setValue(toplam_.Alacak);
    EBakiye->setValue(toplam_.Borc - toplam_.Alacak);
}

// Gives the report its rows and variables. SatirToplam starts at 0.0 and is then carried forward
// by the row hook.
void TRMuavin::prepareReport(ormo::report::Report& Rapor) {
    Rapor.setDataSet(QStringLiteral("frDbRapor"), satirlar_);
    const QVariantMap degiskenler = {
        {QStringLiteral("Bastar"), EBastar->date()},
        {QStringLiteral("Bittar"), Ebittar->date()},
        {QStringLiteral("KayitSayisi"), satirlar_.rowCount()},
        {QStringLiteral("Hesapkod"), EHesapkod->text()},
        {QStringLiteral("Hesapadi"), LHesapadi->text()},
        {QStringLiteral("BorcBak"), toplam_.Borc},
        {QStringLiteral("AlacBak"), toplam_.Alacak},
        {QStringLiteral("SatirToplam"), 0.0},
    };
    for (auto it = degiskenler.begin(); it != degiskenler.end(); ++it)
        Rapor.setVariable(it.key(), it.value());
    // The running balance, counted once per printed row.
    Rapor.setRowHook(QStringLiteral("frDbRapor"), [](const ormo::report::DataSet& d, int satir,
                                                     QVariantMap& v) {
        const double fark = d.value(satir, QStringLiteral("Borc")).toDouble() -
                            d.value(satir, QStringLiteral("Alacak")).toDouble();
        // Rows with debit 100, credit 30 and debit 50 give 100, 70 and 120. Row 0 ignores the
        // stored value, so a repeated pass over the rows starts from zero again instead of adding
        // to the last balance.
        const double onceki = satir == 0 ? 0 : v.value(QStringLiteral("SatirToplam")).toDouble();
        v.insert(QStringLiteral("SatirToplam"), onceki + fark);
    });
}

// Opens the voucher of the current line for correction. It does nothing without a current line or
// while a voucher entry window is already open.
void TRMuavin::BDuzeltClick() {
    const int r = DbMuavin->currentRow();
    if (r < 0 || TFMuhfisgirisi::Acik)
        return;
    const ormo::ui::GridModel& m = DbMuavin->gridModel();
    // Remembered before the voucher opens, because the reload replaces the grid's rows and the row
    // number may no longer fit.
    const int satir = m.value(r, QStringLiteral("Satsirano")).toInt();
    // A result other than 0 counts as a change: the sub-ledger is rebuilt, and Degisti passes the
    // news on to whoever called MuavinAc.
    if (MuhasebeFisiGirisiAc(this, 2, m.value(r, QStringLiteral("FisHeadno")).toInt()) != 0) {
        Degisti = true;
        BSonraClick();
        finishRows(); // the line may stand anywhere in the range
        const int bulunan = DbMuavin->gridModel().findRow(QStringLiteral("Satsirano"), satir);
        // If the line was deleted or moved out of the range or account, it is not found and no row
        // is selected here.
        if (bulunan >= 0)
            DbMuavin->setCurrentRow(bulunan);
    }
    Sayfalar->setCurrentWidget(SMuavin);
    DbMuavin->setFocus();
}

// The code, Sirano and name must change together, since the checks read the first two and the
// report prints code and name. A cancelled choice leaves all three as they were.
void TRMuavin::hesapSec() {
    SecilenHesap h;
    if (!MuhasebeHesabiSec(this, EHesapkod->text(), h))
        return;
    EHesapkod->setText(h.Hesapkod);
    LSirano->setText(QString::number(h.Sirano));
    LHesapadi->setText(h.Hesapadi);
}

void TRMuavin::BaktarClick() {
    // Must come before the export, as satirlar_ may hold only the first parts until then.
    finishRows();
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(QStringLiteral("RMuavin"));
    if (d.exec() != 1)
        return;
    TabloDisaAktar(satirlar_, d.HedefYol(), d.EDosyatipi->currentRow(), 0,
                   QStringLiteral("Muavin Defter"));
}

// Presets the account for an opening that lists at once. It has to run before the window is shown,
// because firstShown acts on HemenHazirla.
void MuavinKur(TRMuavin& F, const QString& Hesapkod, const QString& Hesapadi, int Sirano) {
    F.HemenHazirla = true;
    F.EHesapkod->setText(Hesapkod);
    F.LHesapadi->setText(Hesapadi);
    F.LSirano->setText(QString::number(Sirano));
}

// Shows the sub-ledger of a given account and waits until it is closed. True means that a voucher
// was changed from it, so the caller's figures may be out of date; false also comes back when a
// sub-ledger is already open and nothing was shown.
bool MuavinAc(QWidget* parent, const QString& Hesapkod, const QString& Hesapadi, int Sirano,
              bool DuzeltGizli) {
    if (TRMuavin::Acik)
        return false;
    TRMuavin F(parent);
    if (DuzeltGizli)
        F.BDuzelt->hide();
    MuavinKur(F, Hesapkod, Hesapadi, Sirano);
    F.exec();
    return F.Degisti;
}
