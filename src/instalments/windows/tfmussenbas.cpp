/*
 * Lists one customer's notes, lets the user mark the ones to print and sends those to a report
 * layout chosen by its description. MusteriAta must come before the first show, because showEvent
 * reads the list for the customer stored there. The marks are kept through the company database
 * and not in the grid: SecBirak changes one and reads the list again, and RaporHazirla queries the
 * notes to print for itself. Printing and designing share that preparation.
 */
#include "instalments/windows/tfmussenbas.h"

#include "instalments/senet_basimi.h"
#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/report_data/report_variables.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/window_placement.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/rapor_yukle.h"
#include "reporting/windows/tfkulrapors.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/lookups_rates.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using ormo::ui::named;

namespace {

// The key names a note throughout: the grid finds its rows by it, SecBirak toggles by it and the
// report prints it as Senetno. The queries have to deliver a column of this name.
const QString kSenetAnahtari = QStringLiteral("Borsatsira");
const QString kYerlesim = QStringLiteral("MusSenetbas");

// The connection is asked from the shell at each use and not kept in the dialog.
ormo::db::Connection& sirket() {
    return ormo::ui::shellHooks().database();
}

// The report variables the customer row gives, by the name the layouts read them.
const std::pair<const char*, const char*> kMusteriDegiskenleri[] = {
    {"Kod", "Kod"},
    {"Ad", "Ad"},
    {"SoyAd", "Soyad"},
    {"Adres1", "Adres1"},
    {"Adres2", "Adres2"},
    {"Adres3", "Adres3"},
    {"Semt", "Semt"},
    {"Sehir", "Sehir"},
    {"Telefon", "Telefon1"},
    {"Kefil1", "Kefil1"},
    {"Kefil1Tel", "Kefil1tel"},
    {"Kefil2", "Kefil2"},
    {"Kefil2Tel", "Kefil2tel"},
    {"Vergida", "Vergid"},
    {"Vergino", "Vergino"},
    {"Kefil1Tc", "Kefil1tc"},
    {"Kefil2Tc", "Kefil2tc"},
};

} // namespace

// Only builds the window. The layouts and the notes are read at the first show, when the customer
// is known.
TFMussenbas::TFMussenbas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FMussenbas"));
    setWindowTitle(QStringLiteral("Senet Basımı ..."));
    LKod = named(new QLabel(this), QStringLiteral("LKod"));
    LAd = named(new QLabel(this), QStringLiteral("LAd"));
    Lsirano = named(new QLabel(this), QStringLiteral("Lsirano"));
    Lsirano->hide();
    DbSenetler = new ormo::ui::GridView(this);
    DbSenetler->setObjectName(QStringLiteral("DbSenetler"));
    DbSenetler->setLook(ormo::ui::shellHooks().gridLook());
    // The key column is not among those shown, yet SecBirak reads it from the model by name.
    DbSenetler->gridModel().setColumns({
        {QStringLiteral("Cekno"), QStringLiteral("Basılsın/Basılmasın"), ormo::ui::ColumnKind::Text,
         120},
        {QStringLiteral("Satirno"), QStringLiteral("No"), ormo::ui::ColumnKind::Integer, 50},
        {QStringLiteral("Vade"), QStringLiteral("Vade"), ormo::ui::ColumnKind::Date, 90},
        {QStringLiteral("Tutar"), QStringLiteral("Tutar"), ormo::ui::ColumnKind::Float, 110, 0, 2},
    });
    // The grid has the focus from the first show on, so its keys are caught before it uses Space
    // or F2 itself.
    DbSenetler->installEventFilter(this);
    connect(DbSenetler, &ormo::ui::GridView::rowActivated, this, [this] { SecBirak(); });
    BSec = ormo::ui::button(this, QStringLiteral("BSec"), QStringLiteral("Seç/Bırak - Boşluk"));
    BYazdir = ormo::ui::button(this, QStringLiteral("BYazdir"), QStringLiteral("Yazdır - F2"));
    BCikis = ormo::ui::button(this, QStringLiteral("BCikis"), QStringLiteral("Çık"));
    connect(BSec, &QPushButton::clicked, this, [this] { SecBirak(); });
    connect(BYazdir, &QPushButton::clicked, this, [this] { Yazdir(false); });
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
    auto* rapor = new QGroupBox(QStringLiteral(" Rapor "), this);
    Rapcombo = new QComboBox(rapor);
    Rapcombo->setObjectName(QStringLiteral("Rapcombo"));
    Rapcombo->setMinimumWidth(220);
    Sbduzenle = ormo::ui::toolButton(rapor, QStringLiteral("Sbduzenle"), QStringLiteral("..."));
    Sbduzenle->setToolTip(QStringLiteral("Düzenle"));
    Sbtasarla = ormo::ui::toolButton(rapor, QStringLiteral("Sbtasarla"), QStringLiteral("T"));
    Sbtasarla->setToolTip(QStringLiteral("Tasarla"));
    connect(Sbduzenle, &QToolButton::clicked, this, [this] { Duzenle(); });
    connect(Sbtasarla, &QToolButton::clicked, this, [this] { Yazdir(true); });
    auto* r = new QHBoxLayout(rapor);
    r->addWidget(Rapcombo, 1);
    r->addWidget(Sbduzenle);
    r->addWidget(Sbtasarla);

    auto* ust = new QHBoxLayout;
    ust->addWidget(LKod);
    ust->addWidget(LAd, 1);
    auto* alt = new QHBoxLayout;
    alt->addWidget(rapor, 1);
    for (QPushButton* b : {BSec, BYazdir, BCikis})
        alt->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addWidget(DbSenetler, 1);
    l->addLayout(alt);
    resize(640, 420);
}

// Stores the customer and fills the labels without reading the database. Calling it on a window
// already shown does not renew the list.
void TFMussenbas::MusteriAta(int Sirano, const QString& Kod, const QString& Ad) {
    musteri_ = Sirano;
    Lsirano->setText(QString::number(Sirano));
    LKod->setText(Kod);
    LAd->setText(Ad);
}

// Selects the first layout, or none when there are none; Yazdir then passes an empty description
// on.
void TFMussenbas::raporlariDoldur() {
    Rapcombo->clear();
    Rapcombo->addItems(RaporAciklamalari(Dm->DBK_Zodozezel, kSenetRaporu));
    Rapcombo->setCurrentIndex(Rapcombo->count() > 0 ? 0 : -1);
}

// Opens the list anew each time. Anahtar is the key of the note to stand on, empty on the first
// read.
void TFMussenbas::satirlariOku(const QVariant& Anahtar) {
    // A customer's notes may run to many thousands: read as the grid shows them.
    DbSenetler->open(std::make_unique<ormo::db::ListQuery>(
                         sirket(), SenetBasimiSorgusu(sirket()), SenetBasimiSirasi(),
                         kSenetAnahtari,
                         [Musteri = musteri_](ormo::db::Query& q) {
                             // The customer is copied into the lambda, so the binding does not
                             // reach back into the dialog whenever the list runs its query.
                             q.bind(QStringLiteral("Musteri"), Musteri);
                             q.bind(QStringLiteral("Basilsin"), SenetBasilsinMetni());
                         }),
                     kSenetAnahtari, Anahtar, 0);
}

// Everything after the check runs once per dialog. A restored window gets a show event too, and
// without yerlesti_ that would start the marking again and reload the list.
void TFMussenbas::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (yerlesti_)
        return;
    yerlesti_ = true;
    ormo::ui::restorePlacement(this, ormo::ui::shellHooks().placementFile(), kYerlesim);
    raporlariDoldur();
    // Comes before the first read, so that the list opens on what this call has set up.
    SenetBasimiBaslat(sirket());
    satirlariOku({});
    DbSenetler->setFocus();
}

void TFMussenbas::hideEvent(QHideEvent* event) {
    // A spontaneous hide comes from the window system, as when the window is minimised. The
    // placement is stored only when the program itself hides the dialog.
    if (!event->spontaneous())
        ormo::ui::savePlacement(this, ormo::ui::shellHooks().placementFile(), kYerlesim);
    QDialog::hideEvent(event);
}

// Space and F2 do the work of the two buttons. Returning true keeps the grid from handling the
// same key again.
bool TFMussenbas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DbSenetler && event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        if (tus == Qt::Key_Space) {
            SecBirak();
            return true;
        }
        if (tus == Qt::Key_F2) {
            Yazdir(false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFMussenbas::SecBirak() {
    // The row is negative when the grid has no current one, as in an empty list, and there is then
    // nothing to toggle.
    const int satir = DbSenetler->currentRow();
    if (satir < 0)
        return;
    const QVariant anahtar = DbSenetler->gridModel().value(satir, kSenetAnahtari);
    SenetBasimiSecBirak(sirket(), anahtar);
    // Reading again brings the new mark into the grid, and the key puts the user back on the same
    // note.
    satirlariOku(anahtar);
}

// Loads the layout first and stops if that fails. Then it fills the global report variables with
// the customer's data and attaches the notes as the data set "frSenets", the name under which the
// layout has to look for them.
bool TFMussenbas::RaporHazirla(ormo::report::Report& Rapor, const QString& Aciklama) {
    if (!RaporYukle(Rapor, Aciklama))
        return false;
    ormo::db::Connection& c = sirket();
    RaporDegiskenAta();
    QVariantMap& v = ormo::report::globalVariables();
    ormo::db::Query m(c, QStringLiteral("SELECT Musteri.* FROM Musteri WHERE Sirano = :S"));
    m.bind(QStringLiteral("S"), musteri_);
    m.open();
    // These variables are global and outlive this report. With no customer row each name is still
    // written, as empty text, so that values of an earlier customer cannot show up on the notes.
    for (const auto& [degisken, alan] : kMusteriDegiskenleri)
        v.insert(QLatin1String(degisken), m.eof() ? QString() : m.asText(QLatin1String(alan)));
    // The amount in words goes to the notes whole: the work table's description would cut it.
    ormo::report::DataSet senetler({QStringLiteral("Senetno"), QStringLiteral("Senetsira"),
                                    QStringLiteral("Vade"), QStringLiteral("Tutar"),
                                    QStringLiteral("Yaziyla")});
    senetler.setKind(QStringLiteral("Vade"), ormo::report::ColumnKind::Date);
    senetler.setKind(QStringLiteral("Tutar"), ormo::report::ColumnKind::Number);
    ormo::db::Query q(c, BasilacakSenetlerSorgusu(c));
    q.bind(QStringLiteral("Musteri"), musteri_);
    // The rows are walked once and copied into the data set, so the query need not be able to go
    // back.
    q.setForwardOnly(true);
    q.open();
    for (; !q.eof(); q.next()) {
        const double tutar = q.asDouble(QStringLiteral("Tutar"));
        // The values follow the order of the column names given to the data set: the key goes to
        // Senetno, Satirno to Senetsira. Changing one order means changing the other.
        senetler.addRow({q.asInt(kSenetAnahtari), q.asInt(QStringLiteral("Satirno")),
                         q.asDate(QStringLiteral("Vade")), tutar,
                         YaziyaCevir(QString(), QString(), tutar)});
    }
    // Counts the rows just added, so a query that returns 3 notes gives 3, however many the grid
    // lists.
    v.insert(QStringLiteral("TaksitSayisi"), senetler.rowCount());
    Rapor.setDataSet(QStringLiteral("frSenets"), senetler);
    return true;
}

// The design button takes this path too, so the designer opens on the layout with the customer and
// the notes already filled in.
void TFMussenbas::Yazdir(bool Tasarla) {
    ormo::report::Report rapor;
    if (!RaporHazirla(rapor, Rapcombo->currentText()))
        return;
    RaporuAc(rapor, Tasarla, this);
}

void TFMussenbas::Duzenle() {
    TFkulrapors K(this);
    K.RaporTipi = kSenetRaporu;
    K.exec();
    // The user may have changed the layouts in that window, so the box is filled again once it
    // closes. The choice goes back to the first layout.
    raporlariDoldur();
}
