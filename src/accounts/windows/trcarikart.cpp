/*
 * Offers two reports on accounts in one window: the cards with their balances and last movement
 * dates, or stock turnover summed per account. The box RRaportip decides which; RaporTipiAyarla
 * switches the report kind and the visible fields to match, and buildQuery reads the same choice
 * again to pick one of two unrelated queries. The account filters and the staff choice serve both.
 * Several lists are matched by position alone, so the entries of the boxes and orderings must keep
 * step with the arrays in buildQuery.
 */
#include "accounts/windows/trcarikart.h"

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "accounts/windows/secim_kutusu.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "shell/data/tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace {

// The report kinds for setReportKind, one for each entry of RRaportip.
constexpr int kSonDurum = 12;
constexpr int kCiro = 57;

// The card columns the grid shows, with their captions.
const std::pair<const char*, const char*> kSutunlar[] = {
    {"Crsirano", "Sıra No"}, {"Carikod", "Cari Kod"},   {"Unvan", "Ünvan"},
    {"Yetkili", "Yetkili"},  {"Adres1", "Adres"},       {"Sehir", "Şehir"},
    {"Telefon1", "Telefon"}, {"Vergi_da", "V.Dairesi"}, {"Vergi_no", "Vergi No"},
    {"Borc", "Borç"},        {"Alacak", "Alacak"},
};

// The date of an account's last movement of the types, "last" being the one entered last.
QString sonTarih(const char* turler) {
    // The inner query finds the highest Cariharkod, the outer one reads that row's date, so entry
    // order wins over the calendar. If entry 7 is dated 10 May and entry 9 is dated 3 May, the
    // result is 3 May. An account without such movements gives NULL. The type list is pasted into
    // the SQL as it stands, so pass only fixed text.
    return QStringLiteral("(SELECT s.Tarih FROM Carihar s WHERE s.Cariharkod = (SELECT "
                          "MAX(x.Cariharkod) FROM Carihar x WHERE x.Crsirano = Carikart.Crsirano "
                          "AND x.Tur IN (%1)))")
        .arg(QLatin1String(turler));
}

} // namespace

TRCarikart::TRCarikart(QWidget* parent)
    : CariRaporPenceresi(*CariRaporAyarlari(QStringLiteral("TRCarikart")), parent) {
    setObjectName(QStringLiteral("RCarikart"));
    QWidget* sayfa = filterForm()->parentWidget();
    RRaportip = ormo::ui::comboField(
        sayfa, QStringLiteral("RRaportip"),
        {QStringLiteral("Son Durum"), QStringLiteral("Stok Grup Ciro Raporu")});
    filterForm()->addRow(QStringLiteral(" Rapor Tipi "), RRaportip);
    Filtre = std::make_unique<CariFiltreBlogu>(
        sayfa, filterForm(),
        CariFiltreBlogu::Kod | CariFiltreBlogu::Ad | CariFiltreBlogu::Ozkod |
            CariFiltreBlogu::FarkliOzkod | CariFiltreBlogu::Calistip | CariFiltreBlogu::Durum |
            CariFiltreBlogu::Grup);
    EDurum = BakiyeDurumuKutusu(sayfa);
    filterForm()->addRow(QStringLiteral(" Durumu "), EDurum);
    // Fields that depend on the report type sit in group boxes, so hiding the box takes its title
    // and fields away together.
    GBakkucuk = new QGroupBox(QStringLiteral(" Bakiyesi Bundan Küçükleri Gösterme "), sayfa);
    EBakkucuk = ormo::ui::numberField(GBakkucuk, QStringLiteral("EBakkucuk"), 6);
    (new QHBoxLayout(GBakkucuk))->addWidget(EBakkucuk);
    filterForm()->addRow(GBakkucuk);
    RPersonel = ormo::ui::comboField(sayfa, QStringLiteral("RPersonel"));
    filterForm()->addRow(QStringLiteral(" Personel "), RPersonel);
    GStozkod = new QGroupBox(QStringLiteral(" Stok Özel Kodu "), sayfa);
    Estozkod1 = ormo::ui::textField(GStozkod, QStringLiteral("Estozkod1"), 10);
    Estozkod2 = ormo::ui::textField(GStozkod, QStringLiteral("Estozkod2"), 10);
    Estozkod3 = ormo::ui::textField(GStozkod, QStringLiteral("Estozkod3"), 10);
    auto* s = new QHBoxLayout(GStozkod);
    for (QLineEdit* e : {Estozkod1, Estozkod2, Estozkod3})
        s->addWidget(e);
    filterForm()->addRow(GStozkod);
    GTarih = new QGroupBox(QStringLiteral(" Hareket Tarih Aralığı "), sayfa);
    Tarbas = ormo::ui::dateField(GTarih, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(GTarih, QStringLiteral("Tarbit"));
    auto* t = new QHBoxLayout(GTarih);
    t->addWidget(Tarbas);
    t->addWidget(Tarbit);
    filterForm()->addRow(GTarih);
    // The position of each entry is also its index in `siralar` in buildQuery. Adding or moving an
    // ordering here means changing that array as well, or the turnover would sort by the wrong
    // column or read past the array's end.
    setOrderings({{QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikart.Carikod")},
                  {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Carikart.Unvan")},
                  {QStringLiteral("Sıra Numarası (Giriş Sırası)"),
                   QStringLiteral("ORDER BY Carikart.Crsirano")},
                  {QStringLiteral("Bakiyeye Göre"),
                   QStringLiteral("ORDER BY Carikart.Borc-Carikart.Alacak")}});
    dateColumns_ << QStringLiteral("EnSonSatis") << QStringLiteral("EnSonTahsil")
                 << QStringLiteral("Actarih") << QStringLiteral("Degtarih");
    finishFilters();
    connect(RRaportip, &QComboBox::currentIndexChanged, this, &TRCarikart::RaporTipiAyarla);
    // The first selection was made before the signal was connected, so the kind and the visible
    // fields are set once by hand. The three group boxes must exist by now.
    RaporTipiAyarla();
    resize(900, 700);
}

bool TRCarikart::ciro() const {
    // Index 1 is the second text given to RRaportip in the constructor; reordering those texts
    // would swap the reports.
    return RRaportip->currentIndex() == 1;
}

int TRCarikart::siralama() const {
    // findChildren lists the buttons in child order, which has to be the order of setOrderings for
    // the index to be right. With nothing checked the first ordering counts.
    const auto dugmeler = RSiralama->findChildren<QRadioButton*>();
    for (int i = 0; i < dugmeler.size(); ++i)
        if (dugmeler[i]->isChecked())
            return i;
    return 0;
}

void TRCarikart::RaporTipiAyarla() {
    // Hiding leaves the values in the fields. They do no harm to the other report, because each
    // branch of buildQuery reads only the group boxes shown for its type.
    setReportKind(ciro() ? kCiro : kSonDurum);
    GStozkod->setVisible(ciro());
    GTarih->setVisible(ciro());
    GBakkucuk->setVisible(!ciro());
}

void TRCarikart::firstShown() {
    PersonelKutusuDoldur(RPersonel, Dm->DBK_Ormodb);
    Filtre->GruplariAc(Dm->DBK_Ormodb);
    Filtre->EKodbas->setFocus();
}

void TRCarikart::clearFilters() {
    Filtre->Temizle();
    for (QLineEdit* e : {Estozkod1, Estozkod2, Estozkod3})
        e->clear();
    // Index 0 meets the null entry of `durumlar`, so no balance condition is added.
    EDurum->setCurrentIndex(0);
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
    // Key 0 means no staff member, as buildQuery filters only on keys above 0.
    KutuSec(RPersonel, 0);
}

void TRCarikart::pickFor(QWidget* field) {
    Filtre->Sec(field, this);
}

ormo::reporting::ReportWindow::QueryParts TRCarikart::buildQuery() {
    QueryParts p;
    // These conditions go into both queries, so both FROM clauses have to include Carikart.
    Filtre->Kosullar(p.conditions, p.parameters);
    const int personel = KutuSecili(RPersonel);
    if (ciro()) {
        // Rows are grouped by account, so the card's columns need an aggregate; within a group
        // they come from one card and MIN just returns their value. Sales of 2 at 10 and 3 at 20
        // give TopMiktar 5 and TopTutar 2 x 10 + 3 x 20 = 80.
        p.select =
            QStringLiteral("SELECT Stokhar.Crsirano AS Crsirano, MIN(Carikart.Carikod) AS Carikod, "
                           "MIN(Carikart.Unvan) AS Unvan, MIN(Carikart.Vergi_da) AS Verdaire, "
                           "MIN(Carikart.Vergi_no) AS Verno, SUM(Stokhar.Stasilmik) AS TopMiktar, "
                           "SUM(Stokhar.Stasilmik * Stokhar.Stfiyat) AS TopTutar");
        p.from = QStringLiteral("FROM Stokhar INNER JOIN Carikart ON Stokhar.Crsirano = "
                                "Carikart.Crsirano INNER JOIN Stokkart ON Stokhar.Stsirano = "
                                "Stokkart.Stsirano");
        p.conditions << QStringLiteral("Stokhar.Stislem = 2");
        // The counter moves on before an empty field is skipped, so the number stays that of the
        // field: with only the third filled, the condition is "Stokkart.Ozkod3 = :Stozkod3".
        int n = 0;
        for (const QLineEdit* e : {Estozkod1, Estozkod2, Estozkod3}) {
            const QString ad = QStringLiteral("Stozkod") + QString::number(++n);
            if (e->text().isEmpty())
                continue;
            p.conditions << QStringLiteral("Stokkart.Ozkod") + QString::number(n) +
                                QStringLiteral(" = :") + ad;
            p.parameters.insert(ad, e->text());
        }
        TarihAraligi(p.conditions, p.parameters, QStringLiteral("Stokhar.Sttarih"), Tarbas, Tarbit,
                     QStringLiteral("Tar"));
        if (personel > 0) {
            p.conditions << QStringLiteral("Stokhar.Stsatici = :Personel");
            p.parameters.insert(QStringLiteral("Personel"), personel);
        }
        // The grouping stands after the condition, before the order; "Bakiyeye Göre" gives
        // the turnover no order.
        static const char* const siralar[] = {" ORDER BY MIN(Carikart.Carikod)",
                                              " ORDER BY MIN(Carikart.Unvan)",
                                              " ORDER BY Stokhar.Crsirano", ""};
        // orderBy carries the grouping too, since it is the part that follows the conditions.
        // Ordering 1 gives "GROUP BY Stokhar.Crsirano ORDER BY MIN(Carikart.Unvan)".
        p.orderBy =
            QStringLiteral("GROUP BY Stokhar.Crsirano") + QString::fromLatin1(siralar[siralama()]);
        return p;
    }
    // The two dates are looked up per card by subqueries, and the left join below keeps cards
    // without a staff member.
    p.select = QStringLiteral("SELECT Carikart.*, ") + sonTarih("14") +
               QStringLiteral(" AS EnSonSatis, ") + sonTarih("1, 17, 20") +
               QStringLiteral(" AS EnSonTahsil, Personel.Perkod, Personel.Perissoy");
    p.from =
        QStringLiteral("FROM Carikart LEFT JOIN Personel ON Carikart.Csatici = Personel.Persirano");
    // Indexed by the position in EDurum, whose entries must follow this order and not outnumber
    // it. Position 1 keeps accounts with more debit than credit. With nothing selected the index
    // is -1, which std::max turns into 0, no condition.
    static const char* const durumlar[] = {nullptr,
                                           "Carikart.Borc > Carikart.Alacak",
                                           "Carikart.Borc < Carikart.Alacak",
                                           "Carikart.Borc - Carikart.Alacak <> 0",
                                           "Carikart.Borc - Carikart.Alacak = 0",
                                           "Carikart.Borc + Carikart.Alacak = 0",
                                           "Carikart.Borc + Carikart.Alacak <> 0"};
    if (const char* d = durumlar[std::max(EDurum->currentIndex(), 0)])
        p.conditions << QString::fromLatin1(d);
    // 0 switches the limit off. The comparison is strict and ignores the sign: with 100, balances
    // of 100 and -100 are hidden and -100.01 is shown.
    if (EBakkucuk->value() != 0) {
        p.conditions << QStringLiteral("ABS(Carikart.Borc - Carikart.Alacak) > :Bakkucuk");
        p.parameters.insert(QStringLiteral("Bakkucuk"), EBakkucuk->value());
    }
    if (personel > 0) {
        p.conditions << QStringLiteral("Carikart.Csatici = :Personel");
        p.parameters.insert(QStringLiteral("Personel"), personel);
    }
    p.key = QStringLiteral("Crsirano");
    return p;
}

void TRCarikart::resultShown() {
    CariRaporPenceresi::resultShown();
    // The fixed card columns; the turnover fills only the first three of them.
    const QStringList sutunlar = resultColumns();
    // Columns are matched by name, since the two queries return different sets. Both states are
    // set, not just hidden, so a column hidden for one report can show again when the other fills
    // the same position.
    for (int i = 0; i < sutunlar.size(); ++i) {
        bool gosterilir = false;
        for (const auto& s : kSutunlar)
            gosterilir =
                gosterilir || sutunlar[i].compare(QLatin1String(s.first), Qt::CaseInsensitive) == 0;
        RxRapor->setColumnHidden(i, !gosterilir);
    }
}

QString TRCarikart::captionFor(const QString& field) const {
    // Uses the list that decides visibility, so a column added to kSutunlar becomes visible and
    // gets its caption in one step.
    for (const auto& s : kSutunlar)
        if (field.compare(QLatin1String(s.first), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(s.second);
    return field;
}

void TRCarikart::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("Sattop"), 0);
    // The dates are passed for both report types, though only the turnover query filters by them.
    Rapor.setVariable(QStringLiteral("Bastar"), RaporTarihi(Tarbas, 0));
    Rapor.setVariable(QStringLiteral("Bittar"), RaporTarihi(Tarbit, 0));
}
