/*
 * Shows and prints the statement of one bank account for a range of dates. The opener first fills
 * in the account, labels and dates; showing the window then builds the statement through
 * BSonraClick, which the date buttons call again. The base class reads the rows in pieces and gets
 * the account and last date for them from the overrides here. Yatan, Cekilen and Bakiye are
 * fetched before the rows and are shared by the total labels and the report.
 */
#include "cashbank/windows/tfbankaekstre.h"

#include "cashbank/banka_ekstre.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/ui/grid_look.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

// Tool buttons normally take the focus by Tab only. With StrongFocus a click takes it too, so it
// leaves the date field being edited.
QToolButton* tarihDugmesi(QWidget* parent, const char* ad, const QString& baslik,
                          const QString& ipucu) {
    auto* b = ormo::ui::toolButton(parent, QString::fromLatin1(ad), baslik, ipucu);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

// Lays out the parameters, the grid page and its totals, but reads no data: the account and the
// dates are not known yet. Sayfalar, BYazdir and the parameter row come from the base class, which
// is constructed first.
TFBankaekstre::TFBankaekstre(QWidget* parent)
    : ParcaliEkstre(Shape{.caption = QStringLiteral("Banka Ekstresi..."),
                          .kind = 100,
                          .livePreview = true,
                          .previewCaption = QStringLiteral("Rapor"),
                          .placement = QStringLiteral("Bankaekstre")},
                    QStringLiteral("Tarih"), QStringLiteral("RBanekstre"), parent) {
    setObjectName(QStringLiteral("FBankaekstre"));
    BYazdir->setText(QStringLiteral("Rapor"));

    auto* hesap = new QGroupBox(this);
    auto* hf = new QFormLayout(hesap);
    LBankakod = ormo::ui::named(new QLabel(hesap), QStringLiteral("LBankakod"));
    LBankaadi = ormo::ui::named(new QLabel(hesap), QStringLiteral("LBankaadi"));
    hf->addRow(QStringLiteral("Banka Kodu"), LBankakod);
    hf->addRow(QStringLiteral("Banka Adı"), LBankaadi);
    auto* filtre = new QGroupBox(QStringLiteral(" Tarih Aralığı "), this);
    EBastar = ormo::ui::dateField(filtre, QStringLiteral("EBastar"));
    EBittar = ormo::ui::dateField(filtre, QStringLiteral("EBittar"));
    EDevir = ormo::ui::checkField(filtre, QStringLiteral("EDevir"), QStringLiteral("Devri Göster"));
    SbAralik = tarihDugmesi(filtre, "SbAralik", QStringLiteral("Göster"),
                            QStringLiteral("İstenen Tarih Aralığı"));
    SbTumu = tarihDugmesi(filtre, "SbTumu", QStringLiteral("Tümü"), QStringLiteral("Tümü"));
    SbYilbasi = tarihDugmesi(filtre, "SbYilbasi", QStringLiteral("Yılbaşı"),
                             QStringLiteral("Yılbaşından Bu Yana"));
    auto* fl = new QHBoxLayout(filtre);
    // The order here is the order on screen from left to right.
    for (QWidget* w :
         std::initializer_list<QWidget*>{EBastar, EBittar, EDevir, SbAralik, SbTumu, SbYilbasi})
        fl->addWidget(w);
    parameterRow()->addWidget(hesap, 1);
    parameterRow()->addWidget(filtre);

    SEkstre = new QWidget;
    SEkstre->setObjectName(QStringLiteral("SEkstre"));
    DbEkstre = new ormo::ui::GridView(SEkstre);
    DbEkstre->setObjectName(QStringLiteral("DbEkstre"));
    DbEkstre->setLook(&OrtakGridGorunumu());
    // firstShown looks up the two currency columns by their field names, so renaming them here
    // means renaming them there.
    DbEkstre->gridModel().setColumns(
        {{QStringLiteral("Sirano"), QStringLiteral("Hareket No"), ColumnKind::Integer, 70},
         {QStringLiteral("Fisno"), QStringLiteral("Fiş No"), ColumnKind::Text, 90},
         {QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
         {QStringLiteral("Saat"), QStringLiteral("Saat"), ColumnKind::Text, 50},
         {QStringLiteral("Kisaadi"), QStringLiteral("Tip"), ColumnKind::Text, 80},
         {QStringLiteral("Giren"), QStringLiteral("Giren"), ColumnKind::Float, 100},
         {QStringLiteral("Cikan"), QStringLiteral("Çıkan"), ColumnKind::Float, 100},
         {QStringLiteral("Aciklama"), QStringLiteral("Aciklama"), ColumnKind::Text, 220},
         {QStringLiteral("Girdovtutar"), QStringLiteral("G.Doviz Tutarı"), ColumnKind::Float, 100},
         {QStringLiteral("Cikdovtutar"), QStringLiteral("Ç.Döviz Tutarı"), ColumnKind::Float,
          100}});
    // Each entry gives a title, an object name and the address of the member that receives the
    // label; showRows writes the amounts into these labels.
    QHBoxLayout* toplamlar = toplamSatiri(SEkstre, {{"Yatan", "Ryatantoplam", &Ryatantoplam},
                                                    {"Çekilen", "Rcekilentoplam", &Rcekilentoplam},
                                                    {"Bakiye", "RBakiye", &RBakiye}});
    auto* el = new QVBoxLayout(SEkstre);
    el->addWidget(DbEkstre, 1);
    el->addLayout(toplamlar);
    Sayfalar->addTab(SEkstre, QStringLiteral("Ekstre"));
    resize(1000, 680);

    // Uses the dates as they stand, while the other two buttons set them first.
    connect(SbAralik, &QToolButton::clicked, this, [this] { BSonraClick(); });
    connect(SbTumu, &QToolButton::clicked, this, [this] { SbTumuClick(); });
    connect(SbYilbasi, &QToolButton::clicked, this, [this] { SbYilbasiClick(); });
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), this);
    connect(f8, &QShortcut::activated, this, [this] { SbTumuClick(); });
}

TFBankaekstre::~TFBankaekstre() = default;

// Needs a window already prepared by BankaEkstresiniKur, because the statement is built here at
// once from Sirano and the dates. The columns are settled before the rows arrive, and the grid
// gets the focus last, when its page is the current one.
void TFBankaekstre::firstShown() {
    // The currency columns only where the company works in currencies.
    for (const char* alan : {"Girdovtutar", "Cikdovtutar"})
        DbEkstre->setColumnHidden(DbEkstre->gridModel().columnOf(QString::fromLatin1(alan)),
                                  !DovizliCalisma);
    BSonraClick();
    Sayfalar->setCurrentWidget(SEkstre);
    DbEkstre->setFocus();
}

// A cleared date field gives an invalid QDate; both ends are needed, since the queries below
// receive them as they are.
bool TFBankaekstre::parametersComplete() {
    return EBastar->date().isValid() && EBittar->date().isValid();
}

void TFBankaekstre::fillWorkTable() {
    // The totals first: the report's closing balance stands on them from its first page.
    ormo::db::Query q(Dm->DBK_Ormodb);
    // Only the last date is passed, so the start of the range has no influence: moving EBastar
    // changes the rows listed but not the three totals.
    const BankaEkstreToplami t = BankaEkstreToplamlari(q, Sirano, EBittar->date());
    Yatan = t.Yatan;
    Cekilen = t.Cekilen;
    Bakiye = t.Bakiye;
    ilkParcayiOku();
}

// Adds what the base class does not hand over: the account, and the last date as the end of the
// whole range. Bas is where this piece begins, which after the first piece is no longer EBastar.
QDate TFBankaekstre::parcaSonu(ormo::db::Query& Sorgu, const QDate& Bas, int Satir) {
    return BankaEkstreParcaSonu(Sorgu, Sirano, Bas, EBittar->date(), Satir);
}

// Bas and Son bound this piece only, so they must not be replaced by the dates in the fields.
// Devir is passed through as the base class decides it for the piece.
void TFBankaekstre::parcaAc(ormo::db::Query& Sorgu, const QDate& Bas, const QDate& Son,
                            bool Devir) {
    BankaEkstreAc(Sorgu, {Sirano, Bas, Son, Devir});
}

// Writes the totals from fillWorkTable rather than adding up the rows, which may be only the first
// piece and leave out earlier movements. The grid then stands on the last row read; with no rows
// the index would be -1, hence the check.
void TFBankaekstre::showRows() {
    Ryatantoplam->setText(ormo::numeric::groupedNumber(Yatan, 2));
    Rcekilentoplam->setText(ormo::numeric::groupedNumber(Cekilen, 2));
    RBakiye->setText(ormo::numeric::groupedNumber(Bakiye, 2));
    if (satirlar().rowCount() > 0)
        DbEkstre->setCurrentRow(satirlar().rowCount() - 1);
}

// Gives the report its rows, its variables and a hook that keeps the running balance. It relies on
// Bakiye being filled already, as the closing balance is known before the first row is printed.
void TFBankaekstre::prepareReport(ormo::report::Report& Rapor) {
    Rapor.setDataSet(QStringLiteral("frDbRapor"), satirlar());
    // The sign is split off: the report gets an amount without sign and a letter. A Bakiye of -250
    // becomes Sonbakiye 250 with flag B, and 250 becomes 250 with flag A.
    const bool artida = Bakiye > 0;
    const QString flag = artida ? QStringLiteral("A") : QStringLiteral("B");
    const QString durum =
        artida ? QStringLiteral("Banka Hesabı Bize Borçlu (Hesapta Para Var)")
               : QStringLiteral("Banka Hesabı Bizden Alacaklı (Hesap Bakiyesi Negatif)");
    // The running variables start at zero or empty here and are replaced row by row in the hook.
    // Subtracting from 0 instead of negating keeps a zero balance from becoming a negative zero,
    // which could print with a minus sign.
    const QVariantMap degiskenler = {
        {QStringLiteral("Hesapkod"), LBankakod->text()},
        {QStringLiteral("Hesapadi"), LBankaadi->text()},
        {QStringLiteral("KayitSayisi"), satirlar().rowCount()},
        {QStringLiteral("SatirSayisi"), 0},
        {QStringLiteral("SatirToplam"), 0.0},
        {QStringLiteral("Bakiye"), 0.0},
        {QStringLiteral("BakiyeFlag"), QString()},
        {QStringLiteral("DovSatirToplam"), 0.0},
        {QStringLiteral("DovBakiye"), 0.0},
        {QStringLiteral("DovBakiyeFlag"), QString()},
        {QStringLiteral("Sonbakiye"), artida ? Bakiye : 0 - Bakiye},
        {QStringLiteral("Sonbakflag"), flag},
        {QStringLiteral("Durumack"), durum},
        {QStringLiteral("DovSonbakiye"), Bakiye},
        {QStringLiteral("DovSonbakflag"), flag},
        {QStringLiteral("DovDurumack"), durum},
        {QStringLiteral("Bastar"), EBastar->date()},
        {QStringLiteral("Bittar"), EBittar->date()},
    };
    for (auto it = degiskenler.begin(); it != degiskenler.end(); ++it)
        Rapor.setVariable(it.key(), it.value());
    // The running balance of the printed rows, from the first row on.
    Rapor.setRowHook(
        QStringLiteral("frDbRapor"), [](const ormo::report::DataSet& d, int satir, QVariantMap& v) {
            // The row's effect on the balance, money in less money out. The hook captures nothing
            // from this window and gets its data through its parameters, so the report can call it
            // after prepareReport has returned.
            const auto fark = [&](const char* giren, const char* cikan) {
                return d.value(satir, QString::fromLatin1(giren)).toDouble() -
                       d.value(satir, QString::fromLatin1(cikan)).toDouble();
            };
            // Adds one row to a running total that lives in the report's variables between calls.
            // With 500 in on row 0 and 800 out on row 1, the total goes from 500 to -300. This is
            // right only when the rows come in order and each is counted once.
            const auto biriktir = [&](const char* toplam, const char* bakiye, const char* isaret,
                                      double eklenen) {
                // Row 0 ignores the stored total, so another pass over the rows starts from zero
                // instead of continuing the last one.
                const double t =
                    (satir == 0 ? 0 : v.value(QString::fromLatin1(toplam)).toDouble()) + eklenen;
                QString isaretMetni;
                double mutlak = 0;
                // Fills the sign text and the amount to print. The total itself is stored with its
                // sign, because the next row continues from it.
                BankaEkstreBakiyeIsle(t, isaretMetni, mutlak);
                v.insert(QString::fromLatin1(toplam), t);
                v.insert(QString::fromLatin1(bakiye), mutlak);
                v.insert(QString::fromLatin1(isaret), isaretMetni);
            };
            // The two calls use separate variables, so the currency balance runs independently of
            // the main one.
            biriktir("SatirToplam", "Bakiye", "BakiyeFlag", fark("Giren", "Cikan"));
            biriktir("DovSatirToplam", "DovBakiye", "DovBakiyeFlag",
                     fark("Girdovtutar", "Cikdovtutar"));
        });
}

// Widens the range to the account's own movements. When BankaHareketAraligi returns false the
// fields keep their dates, and the statement is built in both cases.
void TFBankaekstre::SbTumuClick() {
    QDate bas = EBastar->date(), bit = EBittar->date();
    ormo::db::Query q(Dm->DBK_Ormodb);
    if (BankaHareketAraligi(q, Sirano, bas, bit)) {
        EBastar->setDate(bas);
        EBittar->setDate(bit);
    }
    BSonraClick();
}

void TFBankaekstre::SbYilbasiClick() {
    // Read once, so that both ends belong to the same year even around midnight. On 14 May the
    // range runs from 1 January to 14 May.
    const QDate bugun = QDate::currentDate();
    EBastar->setDate(QDate(bugun.year(), 1, 1));
    EBittar->setDate(bugun);
    BSonraClick();
}

// Only sets values and builds nothing, so it must come before the window is shown. The day is a
// parameter, which leaves the clock to the caller: for the 14th of a month the range is the 1st to
// the 14th.
void BankaEkstresiniKur(TFBankaekstre& F, int Sirano, const QString& Bankakod,
                        const QString& Bankaadi, const QDate& Bugun) {
    F.Sirano = Sirano;
    F.LBankakod->setText(Bankakod);
    F.LBankaadi->setText(Bankaadi);
    // Clears the totals of an earlier account, so they cannot appear beside the new labels.
    F.Yatan = F.Cekilen = F.Bakiye = 0;
    F.EBastar->setDate(QDate(Bugun.year(), Bugun.month(), 1));
    F.EBittar->setDate(Bugun);
    F.EDevir->setChecked(true);
}

void BankaEkstresiAc(QWidget* parent, int Sirano, const QString& Bankakod,
                     const QString& Bankaadi) {
    // Lives on the stack and is destroyed on return; exec() blocks until the window is closed, so
    // it exists as long as it is shown.
    TFBankaekstre F(parent);
    BankaEkstresiniKur(F, Sirano, Bankakod, Bankaadi, QDate::currentDate());
    F.exec();
}
