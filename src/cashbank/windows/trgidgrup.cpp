/*
 * Builds the filter pages and the SQL of two report windows, one for expenses and one for incomes,
 * each listing single entries or sums per code. The constructors lay out the fields and the order
 * choices, firstShown fills the boxes from the database, and buildQuery turns the fields into
 * conditions with bound values. Small helpers at the top add those conditions, and a code or date
 * left empty adds none. The report type button is the state the methods share: it settles the
 * report kind, the columns and the grouping, and in the expense window also the orders offered and
 * the columns hidden.
 */
#include "cashbank/windows/trgidgrup.h"

#include "accounts/windows/secim_kutusu.h"

#include "cashbank/windows/rapor_filtreleri.h"
#include "cashbank/windows/tftursec.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"
#include "shell/ui/anahtar_kutusu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

namespace {

// Hands the two buttons back through the reference parameters. Both are children of the same group
// box, so Qt keeps them exclusive and ticking one clears the other.
QGroupBox* raporTipi(QWidget* parent, const char* ad, const QString& grupluBaslik,
                     QRadioButton*& satirlar, QRadioButton*& gruplu) {
    auto* g = new QGroupBox(QStringLiteral(" Rapor Tipi "), parent);
    g->setObjectName(QString::fromLatin1(ad));
    satirlar = new QRadioButton(QStringLiteral("Hareketleri Ayrı Ayrı Göster"), g);
    gruplu = new QRadioButton(grupluBaslik, g);
    auto* l = new QHBoxLayout(g);
    l->addWidget(satirlar);
    l->addWidget(gruplu);
    // Ticked before the caller can connect anything to the buttons, so no slot hears of this first
    // choice.
    satirlar->setChecked(true);
    return g;
}

// Adds the condition and the value of its placeholder together, so neither gets into the query
// without the other. The name is passed without the colon that the text carries.
void kosul(ormo::reporting::ReportWindow::QueryParts& q, const QString& metin, const QString& ad,
           const QVariant& deger) {
    q.conditions << metin;
    q.parameters.insert(ad, deger);
}

// Code ranges stay text ranges in the Turkish order.
void kodAraligi(ormo::reporting::ReportWindow::QueryParts& q, const QString& alan,
                const QString& bas, const QString& bit) {
    // An empty bound leaves its side of the range open. The comparison is by text, so an upper
    // bound of "12" takes in "12" but not "120", which sorts after it. The placeholder names are
    // fixed, so one query can hold only one code range.
    const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
    if (!bas.isEmpty())
        kosul(q,
              d.collateTurkish(alan) + QStringLiteral(" >= ") +
                  d.collateTurkish(QStringLiteral(":Kodbas")),
              QStringLiteral("Kodbas"), bas);
    if (!bit.isEmpty())
        kosul(q,
              d.collateTurkish(alan) + QStringLiteral(" <= ") +
                  d.collateTurkish(QStringLiteral(":Kodbit")),
              QStringLiteral("Kodbit"), bit);
}

// Either date may be invalid, which leaves that side open. The names Bastar and Bittar are fixed,
// so this too serves one range per query.
void tarihAraligi(ormo::reporting::ReportWindow::QueryParts& q, const QString& alan,
                  const QDate& bas, const QDate& bit) {
    if (bas.isValid())
        kosul(q, alan + QStringLiteral(" >= :Bastar"), QStringLiteral("Bastar"), bas);
    // The last day counts whole, whatever time of day a value carries: with 31 March chosen the
    // condition becomes earlier than 1 April, so an entry at 17:30 on the 31st is still in.
    if (bit.isValid())
        kosul(q, alan + QStringLiteral(" < :Bittar"), QStringLiteral("Bittar"), bit.addDays(1));
}

} // namespace

TRGidGrup::TRGidGrup(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Gider Raporu"),
                         .kind = 27,
                         .placement = QStringLiteral("RGidgurrap")},
                   parent) {
    // Qt deletes the window once it is closed, so it has to be created with new and not used after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RGidGrup"));
    EKodbas = ormo::ui::textField(Sayfa1, QStringLiteral("EKodbas"), 15);
    EKodbit = ormo::ui::textField(Sayfa1, QStringLiteral("EKodbit"), 15);
    BKodbas = ormo::ui::toolButton(Sayfa1, QStringLiteral("BKodbas"), QStringLiteral("..."),
                                   QStringLiteral("Gider Kodu Seç"));
    BKodbit = ormo::ui::toolButton(Sayfa1, QStringLiteral("BKodbit"), QStringLiteral("..."),
                                   QStringLiteral("Gider Kodu Seç"));
    Tarbas = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbit"));
    EAylar = ayListesi(Sayfa1);
    EFisOzkod = ormo::ui::textField(Sayfa1, QStringLiteral("EFisOzkod"), 5);
    EPerkod = ormo::ui::comboField(Sayfa1, QStringLiteral("EPerkod"));
    Eiskodu = ormo::ui::comboField(Sayfa1, QStringLiteral("Eiskodu"));
    EKasakod = ormo::ui::comboField(Sayfa1, QStringLiteral("EKasakod"));
    Rgidraptur = raporTipi(Sayfa1, "Rgidraptur", QStringLiteral("Gider Kodlarına Göre Gruplandır"),
                           RSatirlar, RGruplu);
    filterForm()->addRow(QStringLiteral("Başlangıç Gider Kodu"),
                         ormo::ui::sideBySide({EKodbas, BKodbas}));
    filterForm()->addRow(QStringLiteral("Bitiş Gider Kodu"),
                         ormo::ui::sideBySide({EKodbit, BKodbit}));
    filterForm()->addRow(QStringLiteral(" Hareket Tarih Aralığı "),
                         ormo::ui::sideBySide({Tarbas, Tarbit, EAylar}));
    filterForm()->addRow(QStringLiteral(" Hareket Özel Kod"), EFisOzkod);
    filterForm()->addRow(QStringLiteral(" Personel "), EPerkod);
    filterForm()->addRow(QStringLiteral(" İş Kodu "), Eiskodu);
    filterForm()->addRow(QStringLiteral(" Kasa "), EKasakod);
    filterForm()->addRow(Rgidraptur);
    // Called by hand because the row type was ticked before the signal below is connected. It
    // gives the window its first list of orders before the filters are finished.
    raporTipiSecildi();
    dateColumns_ << QStringLiteral("Tarih") << QStringLiteral("Vade");
    finishFilters();

    // One connection is enough: the buttons are exclusive, so RGruplu toggles whichever of the two
    // the user ticks.
    connect(RGruplu, &QRadioButton::toggled, this, [this] { raporTipiSecildi(); });
    // activated comes only from a choice by the user, not from a change made in code, so filling
    // or resetting the box does not move the dates.
    connect(EAylar, &QComboBox::activated, this,
            [this](int ay) { aySecildi(ay, true, Tarbas, Tarbit, QDate::currentDate()); });
    connect(BKodbas, &QToolButton::clicked, this, [this] { pickFor(EKodbas); });
    connect(BKodbit, &QToolButton::clicked, this, [this] { pickFor(EKodbit); });
    // Only the columns of the chosen report type, whatever the query brings.
    connect(RxRapor->horizontalHeader(), &QHeaderView::sectionCountChanged, this,
            [this] { sutunlariGizle(); });
    resize(900, 620);
}

void TRGidGrup::firstShown() {
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    // The staff, who may be many, come off the window's thread: the box holds its empty entry
    // (every employee) until they are read.
    PersonelKutusuDoldur(EPerkod, c);
    ormo::db::Query isler(c,
                          QStringLiteral("SELECT Sirano, Aciklama FROM Istakip ORDER BY Aciklama"));
    anahtarKutusuTablodan(Eiskodu, isler, QStringLiteral("Istakip"), QStringLiteral("Sirano"),
                          QStringLiteral("Aciklama"));
    kasaKutusuDoldur(EKasakod);
    EKodbas->setFocus();
}

// Swaps the whole list of orders with the report type. The grouped query has one line per code, so
// it can be sorted only by the code or by an aggregate such as MIN of the description; date and
// account name exist only in the row query.
void TRGidGrup::raporTipiSecildi() {
    if (RGruplu->isChecked())
        setOrderings(
            {{QStringLiteral("Gider Koduna Göre"), QStringLiteral("ORDER BY Gidertur.Gidkod")},
             {QStringLiteral("Gider Adına Göre"),
              QStringLiteral("ORDER BY ") + Dm->DBK_Ormodb.dialect().collateTurkish(
                                                QStringLiteral("MIN(Gidertur.Aciklama)"))}});
    else
        setOrderings(
            {{QStringLiteral("Gider Koda Göre"), QStringLiteral("ORDER BY Gidertur.Gidkod")},
             {QStringLiteral("Tarihe Göre"), QStringLiteral("ORDER BY Genelgid.Tarih")},
             {QStringLiteral("Cari Ünvana Göre"), QStringLiteral("ORDER BY Carikart.Unvan")}});
}

void TRGidGrup::clearFilters() {
    EKodbas->clear();
    EKodbit->clear();
    Tarbas->setDate(QDate::currentDate());
    Tarbit->setDate(QDate::currentDate());
    // Falls back to the first order of the current list. front() needs at least one button there,
    // so the orderings must be set before this runs.
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
    // Key 0 stands for every employee: buildQuery adds no staff condition for it.
    anahtarKutusuSec(EPerkod, 0);
}

void TRGidGrup::pickFor(QWidget* field) {
    auto* alan = qobject_cast<QLineEdit*>(field);
    // The cast gives null for a widget that is not a line edit, and null matches neither code
    // field, so such a call ends here too.
    if (alan != EKodbas && alan != EKodbit)
        return;
    TFGidersec F(this);
    F.Mod = 1;
    // Any result other than 1 leaves the code already in the field untouched.
    if (F.showModal() == 1)
        alan->setText(F.currentValue(QStringLiteral("Gidkod")).toString());
}

// Reads the fields afresh on every call. The same conditions are added for both report types, so
// they may name only tables that both FROM clauses join; Carikart is in the row query alone.
ormo::reporting::ReportWindow::QueryParts TRGidGrup::buildQuery() {
    const bool gruplu = RGruplu->isChecked();
    // Kind 25 goes with the sums and 27 with the rows. It is set only on a change, so running the
    // same type again leaves it alone.
    if (reportKind() != (gruplu ? 25 : 27))
        setReportKind(gruplu ? 25 : 27);
    QueryParts q;
    if (gruplu) {
        // Only the code is grouped on, so the description has to come through an aggregate; MIN
        // picks one text for each code.
        q.select = QStringLiteral("SELECT Gidertur.Gidkod, MIN(Gidertur.Aciklama) AS Aciklama, "
                                  "SUM(Genelgid.Miktar) AS Miktar");
        q.from = QStringLiteral("FROM Genelgid LEFT JOIN Gidertur ON Genelgid.Gidsirano = "
                                "Gidertur.Sirano LEFT JOIN Dovizler ON Genelgid.Dovsirano = "
                                "Dovizler.Sirano");
    } else {
        q.select =
            QStringLiteral("SELECT Gidertur.Gidkod, Gidertur.Aciklama AS Gidtur, Genelgid.*, "
                           "Dovizler.Dovkod, Carikart.Carikod, Carikart.Unvan");
        // The inner join lists only expenses that have a type, while the left joins keep those
        // without a currency or an account, with those columns null.
        q.from = QStringLiteral("FROM Genelgid INNER JOIN Gidertur ON Genelgid.Gidsirano = "
                                "Gidertur.Sirano LEFT JOIN Dovizler ON Genelgid.Dovsirano = "
                                "Dovizler.Sirano LEFT JOIN Carikart ON Genelgid.Crsirano = "
                                "Carikart.Crsirano");
    }
    kodAraligi(q, QStringLiteral("Gidertur.Gidkod"), EKodbas->text(), EKodbit->text());
    if (const int per = anahtarKutusuSecili(EPerkod))
        kosul(q, QStringLiteral("Genelgid.Persirano = :Persirano"), QStringLiteral("Persirano"),
              per);
    if (!EFisOzkod->text().isEmpty())
        kosul(q, QStringLiteral("Genelgid.Ozkod = :Ozkod"), QStringLiteral("Ozkod"),
              EFisOzkod->text());
    tarihAraligi(q, QStringLiteral("Genelgid.Tarih"), Tarbas->date(), Tarbit->date());
    // Only a positive key filters by job; the staff and cash box conditions take any key except 0.
    if (const int is = anahtarKutusuSecili(Eiskodu); is > 0)
        kosul(q, QStringLiteral("Genelgid.Iskodu = :Iskodu"), QStringLiteral("Iskodu"), is);
    if (const int kasa = anahtarKutusuSecili(EKasakod))
        kosul(q, QStringLiteral("Genelgid.Kasasira = :Kasa"), QStringLiteral("Kasa"), kasa);
    // The grouping travels in front of the order, because SQL wants GROUP BY after the conditions
    // and before ORDER BY. chosenOrder must then be one of the grouped orders set in
    // raporTipiSecildi.
    if (gruplu)
        q.orderBy = QStringLiteral("GROUP BY Gidertur.Gidkod ") + chosenOrder();
    return q;
}

// The row query selects Genelgid.* and so brings far more than the grid should show; columns
// outside this list, such as Dovkod and Carikod, are hidden. The grouped report shows all of its
// columns.
void TRGidGrup::sutunlariGizle() {
    static const QStringList satir = {
        QStringLiteral("Gidkod"), QStringLiteral("Gidtur"), QStringLiteral("Tarih"),
        QStringLiteral("Saat"),   QStringLiteral("Vade"),   QStringLiteral("Fisno"),
        QStringLiteral("Unvan"),  QStringLiteral("Miktar"), QStringLiteral("Kdvtutari")};
    const QStringList sutunlar = resultColumns();
    // Sets every column both ways, so one hidden for the row report comes back for the grouped
    // one. Position i must mean the same column in resultColumns and in the grid.
    for (int i = 0; i < sutunlar.size(); ++i)
        RxRapor->setColumnHidden(i, !RGruplu->isChecked() && !satir.contains(sutunlar[i]));
}

// Gidtur and Aciklama share a caption because the row and grouped queries name the description
// differently. A field not in the table keeps its own name, so Tarih stays Tarih.
QString TRGidGrup::captionFor(const QString& field) const {
    static const QHash<QString, QString> b = {
        {QStringLiteral("Gidkod"), QStringLiteral("Kod")},
        {QStringLiteral("Gidtur"), QStringLiteral("Gider Türü")},
        {QStringLiteral("Aciklama"), QStringLiteral("Gider Türü")},
        {QStringLiteral("Unvan"), QStringLiteral("Cari Hesap")},
        {QStringLiteral("Miktar"), QStringLiteral("Tutar")},
        {QStringLiteral("Kdvtutari"), QStringLiteral("Kdv Tutarı")},
    };
    return b.value(field, field);
}

// The layout gets the last day as entered, not the following day that the query compares with. The
// staff name is sent only when an employee is chosen, otherwise an empty text.
void TRGidGrup::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("Bastar"), Tarbas->date());
    Rapor.setVariable(QStringLiteral("Bittar"), Tarbit->date());
    Rapor.setVariable(QStringLiteral("Personel"),
                      anahtarKutusuSecili(EPerkod) ? EPerkod->currentText() : QString());
    Rapor.setVariable(QStringLiteral("Basgidkod"), EKodbas->text());
    Rapor.setVariable(QStringLiteral("Bitgidkod"), EKodbit->text());
}

TRGelgrup::TRGelgrup(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Gelir Raporu"),
                         .kind = 65,
                         .placement = QStringLiteral("RGidgurrap")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RGelgrup"));
    EKodbas = ormo::ui::comboField(Sayfa1, QStringLiteral("EKodbas"));
    EKodbit = ormo::ui::comboField(Sayfa1, QStringLiteral("EKodbit"));
    Tarbas = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbit"));
    EFisOzkod = ormo::ui::textField(Sayfa1, QStringLiteral("EFisOzkod"), 5);
    Rgelraptur = raporTipi(Sayfa1, "Rgelraptur", QStringLiteral("Gelir Kodlarına Göre Gruplandır"),
                           RSatirlar, RGruplu);
    filterForm()->addRow(QStringLiteral("Başlangıç Gelir Kodu"), EKodbas);
    filterForm()->addRow(QStringLiteral("Bitiş Gelir Kodu"), EKodbit);
    filterForm()->addRow(QStringLiteral(" Hareket Tarih Aralığı "),
                         ormo::ui::sideBySide({Tarbas, Tarbit}));
    filterForm()->addRow(QStringLiteral(" Hareket Özel Kod"), EFisOzkod);
    filterForm()->addRow(Rgelraptur);
    // Set once for both report types, since the grouped query here has a fixed order and does not
    // use the ticked one.
    setOrderings({{QStringLiteral("Gelir Kod"), QStringLiteral("ORDER BY Gelirtur.Gelkod")},
                  {QStringLiteral("Tarih"), QStringLiteral("ORDER BY Genelgel.Tarih")}});
    dateColumns_ << QStringLiteral("Tarih");
    finishFilters();
    resize(860, 600);
}

void TRGelgrup::firstShown() {
    // Both boxes get the same codes, each from its own run of the query, so either end of the
    // range can be any code.
    for (QComboBox* k : {EKodbas, EKodbit}) {
        ormo::db::Query q(Dm->DBK_Ormodb,
                          QStringLiteral("SELECT Sirano, Gelkod FROM Gelirtur ORDER BY Gelkod"));
        q.setReadWhole(true);
        q.open();
        anahtarKutusuDoldur(k, q, QStringLiteral("Sirano"), QStringLiteral("Gelkod"));
    }
    EKodbas->setFocus();
}

void TRGelgrup::clearFilters() {
    anahtarKutusuSec(EKodbas, 0);
    anahtarKutusuSec(EKodbit, 0);
    // Empty dates put no condition on the query, so after clearing, the report covers all dates,
    // unlike the expense window, which goes back to today.
    Tarbas->setDate({});
    Tarbit->setDate({});
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
}

ormo::reporting::ReportWindow::QueryParts TRGelgrup::buildQuery() {
    const bool gruplu = RGruplu->isChecked();
    if (reportKind() != (gruplu ? 66 : 65))
        setReportKind(gruplu ? 66 : 65);
    QueryParts q;
    if (gruplu) {
        q.select = QStringLiteral("SELECT Gelirtur.Gelkod, MIN(Gelirtur.Aciklama) AS Aciklama, "
                                  "SUM(Genelgel.Miktar) AS Miktar");
        q.from = QStringLiteral("FROM Genelgel LEFT JOIN Gelirtur ON Genelgel.Gelsirano = "
                                "Gelirtur.Sirano");
    } else {
        q.select =
            QStringLiteral("SELECT Gelirtur.Gelkod, Gelirtur.Aciklama AS Geltur, Genelgel.*");
        q.from = QStringLiteral("FROM Genelgel INNER JOIN Gelirtur ON Genelgel.Gelsirano = "
                                "Gelirtur.Sirano");
    }
    // The range compares code texts, so the shown text is passed and not the key. Key 0 means
    // nothing is chosen and gives an empty text, which leaves that side open.
    const auto kod = [](const QComboBox* k) {
        return anahtarKutusuSecili(k) ? k->currentText() : QString();
    };
    kodAraligi(q, QStringLiteral("Gelirtur.Gelkod"), kod(EKodbas), kod(EKodbit));
    if (!EFisOzkod->text().isEmpty())
        kosul(q, QStringLiteral("Genelgel.Ozkod = :Ozkod"), QStringLiteral("Ozkod"),
              EFisOzkod->text());
    tarihAraligi(q, QStringLiteral("Genelgel.Tarih"), Tarbas->date(), Tarbit->date());
    // The sums come by code whichever order is ticked.
    if (gruplu)
        q.orderBy = QStringLiteral("GROUP BY Gelirtur.Gelkod ORDER BY Gelirtur.Gelkod");
    return q;
}

void TRGelgrup::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("Bastar"), Tarbas->date());
    Rapor.setVariable(QStringLiteral("Bittar"), Tarbit->date());
}
