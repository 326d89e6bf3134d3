/*
 * Builds the serial number report, which has two forms: the state of the serial numbers, or the
 * warehouse transfers they are joined to. The first radio pair selects the form. tipSecildi fits
 * the visible filter rows and the report kind to it, and buildQuery reads the same choice again to
 * pick its columns, joins and conditions. Filter values reach the query as named parameters, and a
 * filter left empty adds no condition. The stock code range is applied last because it serves both
 * forms.
 */
#include "stock/windows/trserino.h"

#include "platform/db/connection.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/anahtar_kutusu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The window opens with this kind; tipSecildi swaps it with the one below whenever the form
// changes.
constexpr int kDurum = 31;
constexpr int kDepoHareketleri = 42;
// Shared by setOrderings and buildQuery: the latter recognises the date ordering by comparing this
// whole text, so both must use the same constant.
const QString kTarihSirasi = QStringLiteral("ORDER BY Serino.Altarih");

// Both buttons are children of the new group box, so they exclude each other without touching the
// other pair in the window. The created buttons are handed back through the reference parameters.
QGroupBox* ikiSecenek(QWidget* parent, const QString& ad, const QString& baslik,
                      QRadioButton*& birinci, const QString& birinciAd, const QString& birinciMetin,
                      QRadioButton*& ikinci, const QString& ikinciAd, const QString& ikinciMetin) {
    auto* g = ormo::ui::named(new QGroupBox(baslik, parent), ad);
    auto* l = new QHBoxLayout(g);
    birinci = ormo::ui::named(new QRadioButton(birinciMetin, g), birinciAd);
    ikinci = ormo::ui::named(new QRadioButton(ikinciMetin, g), ikinciAd);
    l->addWidget(birinci);
    l->addWidget(ikinci);
    birinci->setChecked(true);
    return g;
}

// A warehouse lookup with its clear button.
QWidget* depoAlani(QWidget* parent, QComboBox*& kutu, const QString& ad) {
    kutu = ormo::ui::comboField(parent, ad);
    QToolButton* temizle =
        ormo::ui::toolButton(parent, QStringLiteral("Sb") + ad, QStringLiteral("X"));
    // The combo box is also the context of the connection, which therefore ends when the box is
    // destroyed. Index -1 leaves no entry selected.
    QComboBox* k = kutu;
    QObject::connect(temizle, &QToolButton::clicked, k, [k] { k->setCurrentIndex(-1); });
    return ormo::ui::sideBySide({kutu, temizle}, parent);
}

// Adds an equality condition only for a key above zero. The name is both placeholder and parameter
// key, so it must be unique within one query: field Serino.Buldepo, name Buldepo and key 3 give
// "Serino.Buldepo = :Buldepo" with 3 bound to it.
void esit(ormo::reporting::ReportWindow::QueryParts& q, const QString& alan, const QString& ad,
          const QComboBox* kutu) {
    if (const int d = anahtarKutusuSecili(kutu); d > 0) {
        q.conditions << alan + QStringLiteral(" = :") + ad;
        q.parameters.insert(ad, d);
    }
}

} // namespace

TRSerino::TRSerino(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Seri No Raporu"), .kind = kDurum}, parent) {
    // The window deletes itself on closing, so it has to be created with new and no pointer to it
    // may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RSerino"));
    QFormLayout* f = filterForm();
    f->addRow(ikiSecenek(Sayfa1, QStringLiteral("RRaportipi"), QStringLiteral(" Rapor Tipi "),
                         RDurum, QStringLiteral("RDurum"), QStringLiteral("Durum"),
                         RDepoHareketleri, QStringLiteral("RDepoHareketleri"),
                         QStringLiteral("Depo Hareketleri")));
    // The row's widget is kept because tipSecildi hides and shows the row through it.
    buldepoSatiri_ = depoAlani(Sayfa1, EBuldepo, QStringLiteral("EBuldepo"));
    f->addRow(QStringLiteral(" Bulunduğu Depo "), buldepoSatiri_);
    f->addRow(QStringLiteral(" Alındığı Depo "),
              depoAlani(Sayfa1, EAldepo, QStringLiteral("EAldepo")));
    f->addRow(QStringLiteral(" Verildiği Depo "),
              depoAlani(Sayfa1, EVerdepo, QStringLiteral("EVerdepo")));
    kayitTipi_ =
        ikiSecenek(Sayfa1, QStringLiteral("RKayittipi"), QStringLiteral(" Kayıt Tipi "), RHepsi,
                   QStringLiteral("RHepsi"), QStringLiteral("Hepsi"), RStoktaBekleyenler,
                   QStringLiteral("RStoktaBekleyenler"), QStringLiteral("Stokta Bekleyenler"));
    f->addRow(kayitTipi_);
    f->addRow(QStringLiteral("Başlangıç Stok Kodu"),
              Kodbas.olustur(Sayfa1, QStringLiteral("EKodbas"), false));
    f->addRow(QStringLiteral("Bitiş Stok Kodu"),
              Kodbit.olustur(Sayfa1, QStringLiteral("EKodbit"), false));
    Tarbas = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbit"));
    f->addRow(QStringLiteral("Baş.Tarihi"), Tarbas);
    f->addRow(QStringLiteral("Bit.Tarihi"), Tarbit);
    setOrderings({{QStringLiteral("Stok"), QStringLiteral("ORDER BY Stokkart.Stokkod")},
                  {QStringLiteral("Seri-1"), QStringLiteral("ORDER BY Serino.Seri1")},
                  {QStringLiteral("Tarih"), kTarihSirasi},
                  {QStringLiteral("Sıra No"), QStringLiteral("ORDER BY Serino.Sirano")}});
    // One list covers both forms: Tarih is a column of the transfer query, while Altarih belongs
    // to Serino and comes with the state query.
    dateColumns_ << QStringLiteral("Altarih") << QStringLiteral("Sattarih")
                 << QStringLiteral("Siadetarih") << QStringLiteral("Aiadetarih")
                 << QStringLiteral("Tarih");
    Gridgrup->setTitle(QStringLiteral(" Seri Numaralar "));
    // The pair is exclusive, so RDurum toggles on every change of form and one connection is
    // enough.
    connect(RDurum, &QRadioButton::toggled, this, [this] { tipSecildi(); });
    finishFilters();
    // RDurum was checked before the connection existed, so the first row layout has to be set by
    // this call.
    tipSecildi();
    resize(860, 600);
}

bool TRSerino::depoHareketleri() const {
    return RDepoHareketleri->isChecked();
}

// The two other warehouse rows stay visible because both forms filter by them, though on different
// columns. A hidden row keeps its value, but buildQuery reads only the filters of the chosen form.
void TRSerino::tipSecildi() {
    const bool hareket = depoHareketleri();
    QFormLayout* f = filterForm();
    f->setRowVisible(buldepoSatiri_, !hareket);
    f->setRowVisible(kayitTipi_, !hareket);
    f->setRowVisible(Tarbas, hareket);
    f->setRowVisible(Tarbit, hareket);
    setReportKind(hareket ? kDepoHareketleri : kDurum);
}

void TRSerino::firstShown() {
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    for (QComboBox* k : {EBuldepo, EAldepo, EVerdepo})
        DepoKutusuDoldur(c, k, QStringLiteral("Depokod"));
    clearFilters();
    RDurum->setFocus();
}

void TRSerino::clearFilters() {
    SiralamaIlki(RSiralama);
    EBuldepo->setCurrentIndex(-1);
    Kodbas.Alan->clear();
    Kodbit.Alan->clear();
}

// The transfer form joins Depofis and cannot run without that table. The state form does not read
// it and passes at once.
bool TRSerino::parametersComplete() {
    // The warehouse transfers are kept by the warehouse area, which this company may not hold.
    if (depoHareketleri() && !Dm->DBK_Ormodb.tableExists(QStringLiteral("Depofis"))) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return true;
}

ormo::reporting::ReportWindow::QueryParts TRSerino::buildQuery() {
    QueryParts q;
    // Both forms deliver Serino.Sirano under this name.
    q.key = QStringLiteral("Sirano");
    const bool hareket = depoHareketleri();
    if (hareket) {
        // Aldepo and Verdepo are warehouse names here, whereas in Serino the column Aldepo holds a
        // warehouse key.
        q.select = QStringLiteral(
            "SELECT Serino.Sirano, Serino.Seri1, Serino.Seri2, Serino.Stsirano, Stokkart.Stokkod, "
            "Stokkart.Stokadi, Depofis.Fisno, Depofis.Tarih, Depofis.Saat, Cikis.Depoadi AS "
            "Aldepo, Giris.Depoadi AS Verdepo");
        // The inner join drops serial numbers without a transfer; the left joins keep a row whose
        // card or warehouse record is missing. Depolar is joined twice, once for each end of the
        // transfer.
        q.from = QStringLiteral(
            "FROM Serino INNER JOIN Depofis ON Depofis.Sirano = Serino.Depofisno LEFT JOIN "
            "Stokkart ON Stokkart.Stsirano = Serino.Stsirano LEFT JOIN Depolar Cikis ON "
            "Cikis.Sirano = Depofis.Depo1 LEFT JOIN Depolar Giris ON Giris.Sirano = Depofis.Depo2");
        esit(q, QStringLiteral("Depofis.Depo1"), QStringLiteral("Aldepo"), EAldepo);
        esit(q, QStringLiteral("Depofis.Depo2"), QStringLiteral("Verdepo"), EVerdepo);
        if (Tarbas->date().isValid()) {
            q.conditions << QStringLiteral("Depofis.Tarih >= :Bastar");
            q.parameters.insert(QStringLiteral("Bastar"), Tarbas->date());
        }
        // The end day is included whole, whatever time a value carries: if the 10th is chosen the
        // bound is before the 11th, so 14:30 on the 10th still matches.
        if (Tarbit->date().isValid()) {
            q.conditions << QStringLiteral("Depofis.Tarih < :Bitis");
            q.parameters.insert(QStringLiteral("Bitis"), Tarbit->date().addDays(1));
        }
        // By date the transfers go in the order of their own date.
        if (chosenOrder() == kTarihSirasi)
            q.orderBy = QStringLiteral("ORDER BY Depofis.Tarih");
    } else {
        q.select =
            QStringLiteral("SELECT Serino.*, Stokkart.Stokkod, Stokkart.Stokadi, Depolar.Depokod, "
                           "Depolar.Depoadi, Alcari.Carikod AS Alcarikod, Alcari.Unvan AS Alunvan, "
                           "Satcari.Carikod AS Satcarikod, Satcari.Unvan AS Satunvan");
        // Carikart is joined once for the purchase account and once for the sales account. Left
        // joins keep serial numbers that have no sales account yet.
        q.from = QStringLiteral(
            "FROM Serino LEFT JOIN Stokkart ON Stokkart.Stsirano = Serino.Stsirano LEFT JOIN "
            "Depolar ON Depolar.Sirano = Serino.Buldepo LEFT JOIN Carikart Alcari ON "
            "Alcari.Crsirano = Serino.Alcrsira LEFT JOIN Carikart Satcari ON Satcari.Crsirano = "
            "Serino.Satcrsira");
        esit(q, QStringLiteral("Serino.Buldepo"), QStringLiteral("Buldepo"), EBuldepo);
        esit(q, QStringLiteral("Serino.Aldepo"), QStringLiteral("Aldepo"), EAldepo);
        // The same box that filters Depofis.Depo2 in the transfer form filters Satdepo here.
        esit(q, QStringLiteral("Serino.Satdepo"), QStringLiteral("Satdepo"), EVerdepo);
        if (RStoktaBekleyenler->isChecked())
            q.conditions << QStringLiteral("Serino.Satcrsira = 0");
    }
    // Both ends are inclusive and either may be left open. Codes compare as text, so "10" comes
    // before "9". Once a bound is set, rows without a stock card drop out, since a comparison with
    // null is not true.
    if (!Kodbas.Alan->text().isEmpty()) {
        q.conditions << QStringLiteral("Stokkart.Stokkod >= :Kodbas");
        q.parameters.insert(QStringLiteral("Kodbas"), Kodbas.Alan->text());
    }
    if (!Kodbit.Alan->text().isEmpty()) {
        q.conditions << QStringLiteral("Stokkart.Stokkod <= :Kodbit");
        q.parameters.insert(QStringLiteral("Kodbit"), Kodbit.Alan->text());
    }
    return q;
}

void TRSerino::pickFor(QWidget* field) {
    for (const StokRaporAlani* a : {&Kodbas, &Kodbit})
        if (field == a->Alan)
            a->sec(this);
}

// The table is built on the first call and serves both forms. A field not listed, such as Fisno or
// Saat, is shown under its own name.
QString TRSerino::captionFor(const QString& field) const {
    static const QHash<QString, QString> basliklar = {
        {QStringLiteral("Sirano"), QStringLiteral("Sıra No")},
        {QStringLiteral("Seri1"), QStringLiteral("Seri-1")},
        {QStringLiteral("Seri2"), QStringLiteral("Seri-2")},
        {QStringLiteral("Stokkod"), QStringLiteral("Stok Kod")},
        {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı")},
        {QStringLiteral("Altarih"), QStringLiteral("Alış Tarihi")},
        {QStringLiteral("Sattarih"), QStringLiteral("Satış Tarihi")},
        {QStringLiteral("Alunvan"), QStringLiteral("Alınan Cari Hesap")},
        {QStringLiteral("Satunvan"), QStringLiteral("Satılan Cari")},
        {QStringLiteral("Depokod"), QStringLiteral("Depo Kodu")},
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama")},
        {QStringLiteral("Aldepo"), QStringLiteral("Alındığı Depo")},
        {QStringLiteral("Verdepo"), QStringLiteral("Verildiği Depo")},
    };
    return basliklar.value(field, field);
}
