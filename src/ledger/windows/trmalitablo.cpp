/*
 * Lets the user pick a statement and a date, computes the statement for that date and shows the
 * resulting rows. TRMalitablo only gathers the choice and hands it to TRMalitablogoster, which
 * runs the calculation in prepare before it sets its query. The results lie in the work table
 * DMalitabloRapor, which both the list and the export read. The calculation must therefore come
 * first, and on the same connection that is read afterwards.
 */
#include "ledger/windows/trmalitablo.h"

#include "ledger/mali_tablo_hesapla.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report_data/data_set.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/genel_hooks.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/shell_hooks.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// Passed to PencereMenuGuncelle on opening and on closing, so both calls have to use this one
// text.
const QString kMaliTabloBasligi = QStringLiteral("Mali Tablolar ...");

const ormo::ui::ColumnSpec kMaliTablolar[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Tabloadi", "Tablo Adı", ColumnKind::Text, 220},
    {"Aciklama", "Açıklama", ColumnKind::Text, 220},
    {"Tipadi", "Tablo Tipi", ColumnKind::Text, 160},
};

const ormo::ui::ColumnSpec kMaliTabloSatirlari[] = {
    {"Satirno", "Satır", ColumnKind::Integer, 60},
    {"Kod", "Kod", ColumnKind::Text, 110},
    {"Aciklama", "Açıklama", ColumnKind::Text, 360},
    {"Deger", "Değer", ColumnKind::Float, 130},
};

} // namespace

TRMalitablo::TRMalitablo(QWidget* parent) : ListWindow(genelVeritabaniHooks(), parent) {
    setObjectName(QStringLiteral("RMalitablo"));
    setWindowTitle(kMaliTabloBasligi);
    setPlacementSection(QStringLiteral("Malitablo"));
    grid()->setObjectName(QStringLiteral("DbTablolar"));
    gridBox()->setTitle(QStringLiteral(" Alınacak Mali Tabloyu Seçip Tabloyu Hesaplaya Basın "));
    ETarih = ormo::ui::dateField(this, QStringLiteral("ETarih"));
    topLayout()->addWidget(
        ormo::ui::framed(this, QStringLiteral("GTarih"),
                         QStringLiteral(" Tablo Değerlerinin Hesaplanacağı Tarih"), ETarih));
    ETarih->setDate(QDate::currentDate());
    addColumns(kMaliTablolar);
    // Tablobassira is selected without being shown: BHesaplaClick passes it on as the number of
    // the statement to compute. The Sirano in the first column is the key of the list and does not
    // replace it.
    setQuery(QStringLiteral("SELECT Tablobas.Sirano, Tablobas.Tablobassira, Tablobas.Tabloadi, "
                            "Tablobas.Aciklama, Tablotip.Tipadi FROM Tablobas INNER JOIN Tablotip "
                            "ON Tablobas.Tablotip = Tablotip.Tipsira"),
             QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Tablobas.Sirano"));
    BHesapla = addButton(QStringLiteral("BHesapla"), QStringLiteral("Tabloyu Hesapla"),
                         [this] { BHesaplaClick(); });
    BCikis = addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış"), {});
    setActivateButton(BHesapla);
    PencereMenuGuncelle(1, kMaliTabloBasligi);
    resize(760, 460);
}

// Passes 2 with the title that the constructor registered with 1.
TRMalitablo::~TRMalitablo() {
    PencereMenuGuncelle(2, kMaliTabloBasligi);
}

// The date is read at the moment of the click, so the result window works with a fixed date of its
// own.
void TRMalitablo::BHesaplaClick() {
    if (isEmpty())
        return;
    TRMalitablogoster F(currentValue(QStringLiteral("Tabloadi")).toString(),
                        currentValue(QStringLiteral("Tipadi")).toString(),
                        currentValue(QStringLiteral("Tablobassira")).toInt(), ETarih->date(), this);
    F.showModal();
}

// Sets up the columns but no query, because the work table is filled only in prepare.
TRMalitablogoster::TRMalitablogoster(const QString& Tabloadi, const QString& Tipadi,
                                     int Tablobassira, const QDate& Tarih, QWidget* parent)
    : ListWindow(ormo::ui::shellHooks(), parent), Tabloadi_(Tabloadi), Tablobassira_(Tablobassira),
      Tarih_(Tarih) {
    setObjectName(QStringLiteral("RMalitablogoster"));
    setWindowTitle(QStringLiteral("Mali Tablo Dökümü ..."));
    setPlacementSection(QStringLiteral("Malitablogoster"));
    grid()->setObjectName(QStringLiteral("DbRapor"));
    LTablo = new QLabel(Tabloadi + QStringLiteral(" (") + Tipadi + QLatin1Char(')'), this);
    LTablo->setObjectName(QStringLiteral("LTablo"));
    topLayout()->addWidget(LTablo);
    addColumns(kMaliTabloSatirlari);
    BAktar = addButton(QStringLiteral("BAktar"), QStringLiteral("Excel'e Aktar"),
                       [this] { BAktarClick(); });
    BCikis = addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış"), {});
    resize(760, 560);
}

// Computes once per window and then points the list at the result. A further call returns at once,
// so the rows are not computed again and the query set the first time stays in place.
void TRMalitablogoster::prepare() {
    if (hesaplandi_)
        return;
    // Set before the calculation starts, so a call arriving while it runs, or after it failed,
    // does not start a second one.
    hesaplandi_ = true;
    ormo::db::Connection& c = hooks().database();
    {
        // The inner block ends the wait window before the list is set up. The progress callback
        // holds a reference to it, so the calculation has to finish inside the block.
        WaitWindow bekle(QStringLiteral("Rapor Dosyası hazırlanıyor..."));
        MaliTabloHesapla(c, Dm->DBK_Zodozezel, Tablobassira_, Tarih_,
                         [&bekle](const QString& metin) { bekle.setText(metin); });
    }
    // The work table's name comes from the connection through work() and is not written out;
    // BAktarClick has to ask for it in the same way.
    setQuery(QStringLiteral("SELECT Sirano, Satirno, Kod, Aciklama, Deger FROM ") +
                 c.work(QStringLiteral("DMalitabloRapor")),
             QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Satirno, Kod, Sirano"));
}

// Reads the computed rows again from the work table instead of taking them from the grid. The file
// thus holds the four visible columns without the key, in the list's default order.
void TRMalitablogoster::BAktarClick() {
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(QStringLiteral("MaliTablo"));
    if (d.exec() != 1)
        return;
    ormo::db::Connection& c = hooks().database();
    // Sirano is used only for sorting: it settles the order of rows that share both Satirno and
    // Kod, just as in the list.
    ormo::db::Query q(c, QStringLiteral("SELECT Satirno, Kod, Aciklama, Deger FROM ") +
                             c.work(QStringLiteral("DMalitabloRapor")) +
                             QStringLiteral(" ORDER BY Satirno, Kod, Sirano"));
    q.open();
    TabloDisaAktar(ormo::report::DataSet::fromQuery(q), d.HedefYol(), d.EDosyatipi->currentRow(), 0,
                   Tabloadi_);
}
