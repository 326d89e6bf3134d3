/*
 * Shows and prints the statement of the employee Persirano, reading the movements in parts by
 * date. fillWorkTable computes the totals of the whole period and then starts the first part;
 * parcaSonu tells where a part ends and parcaAc opens its rows. showRows puts the totals on the
 * screen, and prepareReport gives the rows to the report with a running balance. The opener must
 * have set the key, labels and dates before the window is shown, because firstShown reads at once.
 */
#include "staff/windows/tfperekstre.h"

#include "cashbank/banka_ekstre.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "shell/data/tdm.h"
#include "shell/ui/grid_look.h"
#include "staff/personel_ekstre.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

TFPerekstre::TFPerekstre(QWidget* parent)
    : ParcaliEkstre(Shape{.caption = QStringLiteral("Personel Ekstresi"),
                          .kind = 96,
                          .livePreview = true,
                          .previewCaption = QStringLiteral("Rapor"),
                          .placement = QStringLiteral("Perekstre")},
                    QStringLiteral("PhTarih"), QStringLiteral("RPerekstre"), parent) {
    setObjectName(QStringLiteral("FPerekstre"));
    BYazdir->setText(QStringLiteral("Rapor"));

    auto* kart = new QGroupBox(this);
    auto* kf = new QFormLayout(kart);
    LPerkod = ormo::ui::named(new QLabel(kart), QStringLiteral("LPerkod"));
    Lperisim = ormo::ui::named(new QLabel(kart), QStringLiteral("Lperisim"));
    kf->addRow(QStringLiteral("Personel Kodu"), LPerkod);
    kf->addRow(QStringLiteral("İsim"), Lperisim);
    auto* filtre = new QGroupBox(QStringLiteral(" Filitre "), this);
    EBastar = ormo::ui::dateField(filtre, QStringLiteral("EBastar"));
    EBittar = ormo::ui::dateField(filtre, QStringLiteral("EBittar"));
    EDevir = ormo::ui::checkField(filtre, QStringLiteral("EDevir"), QStringLiteral("Devri Göster"));
    EDevir->setToolTip(QStringLiteral("Devir Varsa Göster"));
    SbOpenEkstre =
        ormo::ui::toolButton(filtre, QStringLiteral("SbOpenEkstre"), QStringLiteral("Göster"),
                             QStringLiteral("İstenen Tarih Aralığı"));
    SbTumareket = ormo::ui::toolButton(filtre, QStringLiteral("SbTumareket"),
                                       QStringLiteral("Tümü"), QStringLiteral("Tümü"));
    auto* fl = new QFormLayout(filtre);
    fl->addRow(QStringLiteral("Başlangıç Tarihi"), EBastar);
    fl->addRow(QStringLiteral("Bitiş Tarihi"), EBittar);
    fl->addRow(ormo::ui::sideBySide({EDevir, SbOpenEkstre, SbTumareket}, filtre));
    parameterRow()->addWidget(kart, 1);
    parameterRow()->addWidget(filtre);

    // Created without a parent; addTab below gives it to the tab widget, which then owns it with
    // everything inside.
    SEkstre = new QWidget;
    SEkstre->setObjectName(QStringLiteral("SEkstre"));
    auto* hareketler = new QGroupBox(QStringLiteral(" Personel Hareketleri "), SEkstre);
    // The pointer is inherited, but the grid is created here, because its columns belong to this
    // statement.
    DbEkstre = new ormo::ui::GridView(hareketler);
    DbEkstre->setObjectName(QStringLiteral("DbEkstre"));
    DbEkstre->setLook(&OrtakGridGorunumu());
    // Giren is the employee's credit and Cikan what was given to the employee; the row hook in
    // prepareReport relies on this when it adds the one and subtracts the other.
    DbEkstre->gridModel().setColumns(
        {{QStringLiteral("Perharkod"), QStringLiteral("Sıra No"), ColumnKind::Integer, 70},
         {QStringLiteral("Phfisno"), QStringLiteral("Fiş No"), ColumnKind::Text, 90},
         {QStringLiteral("PhTarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
         {QStringLiteral("PhSaat"), QStringLiteral("Saat"), ColumnKind::Text, 50},
         {QStringLiteral("Kisaadi"), QStringLiteral("Tip"), ColumnKind::Text, 80},
         {QStringLiteral("Giren"), QStringLiteral("Alacağı"), ColumnKind::Float, 100},
         {QStringLiteral("Cikan"), QStringLiteral("Verdiğimiz"), ColumnKind::Float, 100},
         {QStringLiteral("PhAciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 260}});
    (new QVBoxLayout(hareketler))->addWidget(DbEkstre);
    // Takes the addresses of the label members so that it can set them; showRows writes to these
    // labels later.
    QHBoxLayout* toplamlar = toplamSatiri(SEkstre, {{"Borcu", "Rborctoplam", &Rborctoplam},
                                                    {"Alacağı", "RAlacaktoplam", &RAlacaktoplam},
                                                    {"Bakiye", "RBakiye", &RBakiye}});
    auto* el = new QVBoxLayout(SEkstre);
    el->addWidget(hareketler, 1);
    el->addLayout(toplamlar);
    Sayfalar->addTab(SEkstre, QStringLiteral("Ekstre"));
    resize(1000, 680);

    connect(SbOpenEkstre, &QToolButton::clicked, this, [this] { BSonraClick(); });
    connect(SbTumareket, &QToolButton::clicked, this, [this] { SbTumareketClick(); });
}

TFPerekstre::~TFPerekstre() = default;

void TFPerekstre::firstShown() {
    // The first reading uses the opener's values without a click. The page is selected afterwards,
    // so the window opens on the rows whichever page the reading left in front.
    BSonraClick();
    Sayfalar->setCurrentWidget(SEkstre);
    DbEkstre->setFocus();
}

// Both dates are needed, since the totals as well as the parts are limited by them.
bool TFPerekstre::parametersComplete() {
    return EBastar->date().isValid() && EBittar->date().isValid();
}

void TFPerekstre::fillWorkTable() {
    ormo::db::Query q(Dm->DBK_Ormodb);
    // Code and name stay empty, as only sums are wanted; parcaAc fills them from the labels. The
    // sums cover the full period, so they do not depend on how many parts have been read.
    const PersonelEkstreToplami t = PersonelEkstreToplamlari(
        q, {Persirano, {}, {}, EBastar->date(), EBittar->date(), EDevir->isChecked()});
    Borc = t.Borc;
    Alacak = t.Alacak;
    Bakiye = t.Bakiye;
    ilkParcayiOku();
}

// A part is a range of dates, not of rows: it starts at Bas, and the period's end date is passed
// along with the row count Satir.
QDate TFPerekstre::parcaSonu(ormo::db::Query& Sorgu, const QDate& Bas, int Satir) {
    return PersonelEkstreParcaSonu(Sorgu, Persirano, Bas, EBittar->date(), Satir);
}

// Devir comes from the caller and not from the EDevir box, so the carried-over balance can be
// asked for in one part and left out of the others.
void TFPerekstre::parcaAc(ormo::db::Query& Sorgu, const QDate& Bas, const QDate& Son, bool Devir) {
    PersonelEkstreAc(Sorgu, {Persirano, LPerkod->text(), Lperisim->text(), Bas, Son, Devir});
}

void TFPerekstre::showRows() {
    Rborctoplam->setText(ormo::numeric::groupedNumber(Borc, 2));
    RAlacaktoplam->setText(ormo::numeric::groupedNumber(Alacak, 2));
    RBakiye->setText(ormo::numeric::groupedNumber(Bakiye, 2));
    // A period without movements has no row to stand on; the totals are still shown.
    if (satirlar().rowCount() > 0)
        DbEkstre->setCurrentRow(0);
}

void TFPerekstre::prepareReport(ormo::report::Report& Rapor) {
    Rapor.setDataSet(QStringLiteral("frDbRapor"), satirlar());
    // Here a positive balance means the employee owes. 250 prints as 250 with "B", -250 as 250
    // with "A", and zero as 0 with "A". The expression 0 - Bakiye yields plain zero, where -Bakiye
    // would yield a negative zero.
    const bool borclu = Bakiye > 0;
    // Bakiye, SatirToplam and BakiyeFlag are only starting values; the row hook below replaces
    // them at each row.
    const QVariantMap degiskenler = {
        {QStringLiteral("Perkod"), LPerkod->text()},
        {QStringLiteral("Isim"), Lperisim->text()},
        {QStringLiteral("Bakiye"), 0.0},
        {QStringLiteral("SatirToplam"), 0.0},
        {QStringLiteral("SatirSayisi"), 0},
        {QStringLiteral("Sonbakiye"), borclu ? Bakiye : 0 - Bakiye},
        {QStringLiteral("Sonbakflag"), borclu ? QStringLiteral("B") : QStringLiteral("A")},
        {QStringLiteral("BakiyeFlag"), QString()},
        {QStringLiteral("Bastar"), EBastar->date()},
        {QStringLiteral("Bittar"), EBittar->date()},
    };
    for (auto it = degiskenler.begin(); it != degiskenler.end(); ++it)
        Rapor.setVariable(it.key(), it.value());
    // The running balance of the printed rows, from the first row on: "A" while the employee
    // is owed, "B" otherwise.
    Rapor.setRowHook(
        QStringLiteral("frDbRapor"), [](const ormo::report::DataSet& d, int satir, QVariantMap& v) {
            // The sign is the reverse of the closing balance: a positive sum is owed to the
            // employee. Giren 1000 gives 1000 and "A", then Cikan 300 gives 700, then Cikan 900
            // gives -200 and "B". Row 0 starts from zero, so a second pass over the rows does not
            // add to the first; the rows must come in order.
            const double t = (satir == 0 ? 0 : v.value(QStringLiteral("SatirToplam")).toDouble()) +
                             d.value(satir, QStringLiteral("Giren")).toDouble() -
                             d.value(satir, QStringLiteral("Cikan")).toDouble();
            QString flag;
            double mutlak = 0;
            BankaEkstreBakiyeIsle(t, flag, mutlak);
            // The signed sum is kept apart from the printed Bakiye, because the next row has to go
            // on from the sign as well.
            v.insert(QStringLiteral("SatirToplam"), t);
            v.insert(QStringLiteral("Bakiye"), mutlak);
            v.insert(QStringLiteral("BakiyeFlag"), flag);
        });
}

// The button's "Tümü" means the current year so far: on 15 March it sets 1 January to 15 March.
// The dates go into the fields first, as BSonraClick reads the period from there.
void TFPerekstre::SbTumareketClick() {
    // Taken once, so that both dates come from the same day even if midnight passes in between.
    const QDate bugun = QDate::currentDate();
    EBastar->setDate(QDate(bugun.year(), 1, 1));
    EBittar->setDate(bugun);
    BSonraClick();
}
