/*
 * Two report windows, one over delivery notes and one over their lines, built on a shared block of
 * filters. Each window's constructor places the filter fields and names the sort orders;
 * buildQuery then joins a fixed column list and source with the conditions and parameters the
 * filter block reads from its fields at that moment. When a result arrives, a caption table
 * decides both the headings and which columns the grid shows. The flag Satirlar, given once at
 * construction, settles which fields the filter block has.
 */
#include "orders/windows/irsaliye_raporlari.h"

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "accounts/windows/cari_rapor_penceresi.h"
#include "invoicing/windows/fatura_rapor_filtresi.h"
#include "platform/db/connection.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <span>

namespace {

// Irsaliye.* brings in far more columns than the grid shows; those without a caption in
// kIrsaliyeBasliklari are hidden once the result is there.
const QString kIrsaliyeSecimi = QStringLiteral(
    "SELECT Irsaliye.*, Irstip.Tipprompt, Irstip.Kisaadi, Carikart.Carikod, Carikart.Unvan, "
    "Carikart.Yetkili, Carikart.Kurumadi, Carikart.Borc, Carikart.Alacak, Personel.Perkod, "
    "Personel.Perissoy");
// Left joins throughout, so a note whose account, type or salesperson is not found still has its
// row, with nulls in the joined columns.
const QString kIrsaliyeKaynagi = QStringLiteral(
    "FROM Irsaliye LEFT JOIN Carikart ON Irsaliye.Crsirano = Carikart.Crsirano LEFT JOIN Irstip "
    "ON Irsaliye.Itur = Irstip.Irstip LEFT JOIN Personel ON Irsaliye.Isatan = "
    "Personel.Persirano");

// Only the lines of notes whose account exists.
const QString kIrssatirKaynagi = QStringLiteral(
    "FROM Irssatir INNER JOIN Irsaliye ON Irssatir.Irsaliyeno = Irsaliye.Sirano INNER JOIN "
    "Carikart ON Irsaliye.Crsirano = Carikart.Crsirano LEFT JOIN Stokkart ON "
    "Irssatir.Irsstsirano = Stokkart.Stsirano");

using Baslik = std::pair<const char*, const char*>;

// Adding a pair here does two things: it gives the column its heading and makes it visible in the
// grid. The position of a column follows the result, not this table.
const Baslik kIrsaliyeBasliklari[] = {
    {"Sirano", "Sıra No"},
    {"Ibelgeno", "İrsaliye No"},
    {"Itarih", "Tarih"},
    {"Isaat", "Saat"},
    {"Kisaadi", "Tür"},
    {"Carikod", "Cari Kod"},
    {"Unvan", "Ünvan"},
    {"Iaratoplam", "Ara Toplam"},
    {"Iirsgisktop", "İskonto"},
    {"Ikdvtop", "Kdv Toplam"},
    {"Itutar", "Tutar"},
    {"Isatirsay", "Satır Sayısı"},
    {"Itopmiktar", "Miktar Toplamı"},
};

// The names come from the line, its note, the account and the stock card alike. A selected column
// without a pair, such as Barkod, stays in the result but out of the grid.
const Baslik kIrssatirBasliklari[] = {
    {"Ibelgeno", "İrsaliye No"},
    {"Itarih", "Tarih"},
    {"Carikod", "Cari Kod"},
    {"Unvan", "Ünvan"},
    {"Stokkod", "Stok Kod"},
    {"Stokadi", "Stok Adı"},
    {"Irsbirim", "Birim"},
    {"Irsmiktar", "Miktar"},
    {"Irsfiyat", "Fiyat"},
    {"Irsiskor", "İsk.Oranı"},
    {"Irsisktop", "İskonto Toplamı"},
    {"Irskdvoran", "Kdv Oranı"},
    {"Irskdvtutar", "Kdv Tutarı"},
    {"Irstutar", "Tutar"},
    {"Irssatacik", "Açıklama"},
};

// A field without a caption comes back as its own name, and basliklariGoster takes that equality
// as the sign to hide the column. A caption spelled exactly like its column would therefore hide
// it. Case is ignored in the search, so "ITUTAR" also finds "Tutar".
QString basligi(std::span<const Baslik> Basliklar, const QString& Alan) {
    for (const auto& [ad, baslik] : Basliklar)
        if (Alan.compare(QLatin1String(ad), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(baslik);
    return Alan;
}

// The grid shows the columns with a caption, in the result's order.
void basliklariGoster(QTableView* Grid, const QStringList& Sutunlar,
                      std::span<const Baslik> Basliklar) {
    // Set for every column on each result, so one hidden for an earlier result is shown again if a
    // captioned column now stands in its place.
    for (int i = 0; i < Sutunlar.size(); ++i)
        Grid->setColumnHidden(i, basligi(Basliklar, Sutunlar[i]) == Sutunlar[i]);
}

} // namespace

// Builds the fields in the order they appear on the page. With Satirlar false the stock code
// fields are not created, so code that touches EStbas.Alan or EStbit.Alan directly has to allow
// for that, as Temizle does.
IrsaliyeRaporFiltresi::IrsaliyeRaporFiltresi(QWidget* Sayfa, QFormLayout* Sol, QFormLayout* Sag,
                                             bool Satirlar) {
    Tarbas = ormo::ui::dateField(Sayfa, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(Sayfa, QStringLiteral("Tarbit"));
    Sol->addRow(QStringLiteral(" İrsaliye Tarih Aralığı "),
                ormo::ui::sideBySide({Tarbas, Tarbit}, Sayfa));
    Ebelbas = ormo::ui::textField(Sayfa, QStringLiteral("Ebelbas"), 20);
    Ebelbit = ormo::ui::textField(Sayfa, QStringLiteral("Ebelbit"), 20);
    Sol->addRow(QStringLiteral(" Belge No "), ormo::ui::sideBySide({Ebelbas, Ebelbit}, Sayfa));
    Cari = std::make_unique<CariFiltreBlogu>(Sayfa, Sol,
                                             CariFiltreBlogu::Kod | CariFiltreBlogu::Ozkod |
                                                 (Satirlar ? 0 : CariFiltreBlogu::Ad));
    if (Satirlar) {
        Sol->addRow(QStringLiteral("Başlangıç Stok Kod"),
                    EStbas.olustur(Sayfa, QStringLiteral("EStbas"), false));
        Sol->addRow(QStringLiteral("Bitiş Stok Kod"),
                    EStbit.olustur(Sayfa, QStringLiteral("EStbit"), false));
    }
    EIrsozkod = ormo::ui::textField(Sayfa, QStringLiteral("EIrsozkod"), 5);
    Sag->addRow(QStringLiteral(" İrsaliye Özel Kod"), EIrsozkod);
    // The position is the meaning: entry i stands for note type i + 1, and Kosullar derives the
    // excluded type from the same index. Reordering the texts would make the boxes filter the
    // wrong types.
    const char* turler[] = {"Alış İrsaliyeleri", "Satış İrsaliyeleri",
                            "Alınan Malın İade Ediş İrsaliyesi",
                            "Satılan Malın İade Alış İrsaliyesi"};
    auto* kutu = new QWidget(Sayfa);
    auto* l = new QVBoxLayout(kutu);
    l->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < (Satirlar ? 2 : 4); ++i) {
        ETurler.push_back(ormo::ui::checkField(Sayfa, QStringLiteral("ETur%1").arg(i + 1),
                                               QString::fromUtf8(turler[i])));
        l->addWidget(ETurler.back());
    }
    Sag->addRow(QStringLiteral(" İrsaliye Türleri "), kutu);
    // Kosullar goes by the index, not the text: 0 has to remain the choice that leaves invoiced
    // notes out.
    RFaturali = ormo::ui::comboField(Sayfa, QStringLiteral("RFaturali"),
                                     {QStringLiteral("Gösterme"), QStringLiteral("Göster")});
    Sag->addRow(QStringLiteral(" Faturalanmışları "), RFaturali);
}

// Defined here, where CariFiltreBlogu is a complete type; the header only declares it, and the
// unique_ptr member could not be destroyed there.
IrsaliyeRaporFiltresi::~IrsaliyeRaporFiltresi() = default;

void IrsaliyeRaporFiltresi::Temizle() {
    // " Faturalanmışları " keeps its choice.
    Tarbas->setDate({});
    Tarbit->setDate({});
    // The null test covers the stock code fields, which the note report does not have.
    for (QLineEdit* e : {Ebelbas, Ebelbit, EStbas.Alan, EStbit.Alan, EIrsozkod})
        if (e)
            e->clear();
    Cari->Temizle();
    // All boxes ticked is the unfiltered state: Kosullar adds a condition for unticked ones alone.
    for (QCheckBox* c : ETurler)
        c->setChecked(true);
}

// Appends to the caller's list and map without emptying them, so a window may add conditions of
// its own. Each parameter name has to be unique within the whole query, since all of them share
// the one map.
void IrsaliyeRaporFiltresi::Kosullar(QStringList& k, QVariantMap& p) const {
    const KosulToplayici t{k, p};
    TarihAraligi(k, p, QStringLiteral("Irsaliye.Itarih"), Tarbas, Tarbit, QStringLiteral("Tar"));
    // Document numbers are compared as text, not by value: "UR10000" sorts before "UR9999", so a
    // range that crosses a change of width can leave numbers out.
    t.metin(Ebelbas, QStringLiteral("Irsaliye.Ibelgeno >="), QStringLiteral("Belbas"));
    t.metin(Ebelbit, QStringLiteral("Irsaliye.Ibelgeno <="), QStringLiteral("Belbit"));
    Cari->Kosullar(k, p);
    t.metin(EStbas.Alan, QStringLiteral("Stokkart.Stokkod >="), QStringLiteral("Stbas"));
    t.metin(EStbit.Alan, QStringLiteral("Stokkart.Stokkod <="), QStringLiteral("Stbit"));
    t.metin(EIrsozkod, QStringLiteral("Irsaliye.Iozelkod ="), QStringLiteral("Iozelkod"));
    // Types are excluded rather than listed. Unticking the second box adds the condition on
    // "Irsaliye.Itur <>" with Tur2 = 2. A note with a null type passes while all boxes are ticked,
    // and drops out as soon as one is not, because a comparison with null is not true.
    for (size_t i = 0; i < ETurler.size(); ++i)
        if (!ETurler[i]->isChecked())
            t.ekle(QStringLiteral("Irsaliye.Itur <>"), QStringLiteral("Tur%1").arg(i + 1),
                   static_cast<int>(i + 1));
    // A null state counts as 0, so such notes stay in the report.
    if (RFaturali->currentIndex() == 0)
        k << QStringLiteral("COALESCE(Irsaliye.Iirsdurum, 0) = 0");
}

// The account block is asked only if the stock code fields did not take the request; the result
// tells whether either did.
bool IrsaliyeRaporFiltresi::Sec(QWidget* Alan, QWidget* parent) {
    return StokAlaniSec({&EStbas, &EStbit}, Alan, parent) || Cari->Sec(Alan, parent);
}

TRIrsaliye::TRIrsaliye(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("İrsaliye Raporu"),
                         .kind = 32,
                         .placement = QStringLiteral("RIrsaliye")},
                   parent) {
    // The window deletes itself when closed, so it has to be created with new and not kept by a
    // plain pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RIrsaliye"));
    QWidget* sayfa = filterForm()->parentWidget();
    const FiltreSutunlari s = FiltreSutunlariEkle(sayfa, filterForm());
    Filtre = std::make_unique<IrsaliyeRaporFiltresi>(sayfa, s.Sol, s.Sag, false);
    // The date order keeps a day's notes in number order, as the note list's index has them.
    setOrderings(
        {{QStringLiteral("Tarih"), QStringLiteral("ORDER BY Irsaliye.Itarih, Irsaliye.Ibelgeno")},
         {QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikart.Carikod")},
         {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Carikart.Unvan")},
         {QStringLiteral("Sıra Numarası (Giriş Sırası)"),
          QStringLiteral("ORDER BY Irsaliye.Sirano")},
         {QStringLiteral("Belge Numarası"), QStringLiteral("ORDER BY Irsaliye.Ibelgeno")}});
    dateColumns_ << QStringLiteral("Itarih") << QStringLiteral("Ivade") << QStringLiteral("Actarih")
                 << QStringLiteral("Degtarih");
    finishFilters();
    resize(1180, 720);
}

void TRIrsaliye::firstShown() {
    Filtre->Cari->EKodbas->setFocus();
}

// The sort order is not part of the filter block, so it is put back separately.
void TRIrsaliye::clearFilters() {
    Filtre->Temizle();
    SiralamaIlki(RSiralama);
}

void TRIrsaliye::pickFor(QWidget* field) {
    Filtre->Sec(field, this);
}

// No sort order is set here; the orders were handed over in the constructor. The key is the note's
// own, as the select yields one row per note.
ormo::reporting::ReportWindow::QueryParts TRIrsaliye::buildQuery() {
    QueryParts q;
    q.select = kIrsaliyeSecimi;
    q.from = kIrsaliyeKaynagi;
    Filtre->Kosullar(q.conditions, q.parameters);
    q.key = QStringLiteral("Sirano");
    return q;
}

void TRIrsaliye::resultShown() {
    basliklariGoster(RxRapor, resultColumns(), kIrsaliyeBasliklari);
}

// Uses the same table as resultShown, so headings and visible columns cannot drift apart.
QString TRIrsaliye::captionFor(const QString& field) const {
    return basligi(kIrsaliyeBasliklari, field);
}

TRIrssatir::TRIrssatir(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("İrsaliye Satırları Raporu ..."),
                         .kind = 37,
                         .placement = QStringLiteral("Rirssat")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RIrssatir"));
    QWidget* sayfa = filterForm()->parentWidget();
    const FiltreSutunlari s = FiltreSutunlariEkle(sayfa, filterForm());
    Filtre = std::make_unique<IrsaliyeRaporFiltresi>(sayfa, s.Sol, s.Sag, true);
    // The date order keeps a day's notes in number order, as the note list's index has them: the
    // notes of the period are walked in it for their lines.
    setOrderings(
        {{QStringLiteral("Tarih"), QStringLiteral("ORDER BY Irsaliye.Itarih, Irsaliye.Ibelgeno")},
         {QStringLiteral("Belge Numarası"), QStringLiteral("ORDER BY Irsaliye.Ibelgeno")},
         {QStringLiteral("Cari Koda"), QStringLiteral("ORDER BY Carikart.Carikod")},
         {QStringLiteral("Ünvana"), QStringLiteral("ORDER BY Carikart.Unvan")},
         {QStringLiteral("Stok Koda"), QStringLiteral("ORDER BY Stokkart.Stokkod")},
         {QStringLiteral("Stok Adına"), QStringLiteral("ORDER BY Stokkart.Stokadi")}});
    dateColumns_ << QStringLiteral("Itarih") << QStringLiteral("Irslottar");
    finishFilters();
    resize(1180, 720);
}

// This field exists because the constructor passed true for Satirlar.
void TRIrssatir::firstShown() {
    Filtre->EStbas.Alan->setFocus();
}

void TRIrssatir::clearFilters() {
    Filtre->Temizle();
    SiralamaIlki(RSiralama);
}

void TRIrssatir::pickFor(QWidget* field) {
    Filtre->Sec(field, this);
}

ormo::reporting::ReportWindow::QueryParts TRIrssatir::buildQuery() {
    // The last purchase price of the line's item: its incoming movement with the highest key
    // in the report's dates, read per row shown over the card's movements by direction and
    // key. The bounds are dates of the window's own fields, written for the engine.
    const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
    // A subquery tied to the outer row through Irssatir.Irsstsirano. It gives null for an item
    // without an incoming movement in the period, and the line keeps its row.
    QString fiyat = QStringLiteral(
        "(SELECT h.Stfiyat FROM Stokhar h WHERE h.Stsirano = Irssatir.Irsstsirano AND "
        "h.Stislem = 1");
    if (Filtre->Tarbas->date().isValid())
        fiyat += QStringLiteral(" AND h.Sttarih >= ") + d.dateLiteral(Filtre->Tarbas->date());
    // The upper bound is the day after, exclusive, so movements with a time on the last day count
    // too. For an end date of 31 March the condition reads "before 1 April".
    if (Filtre->Tarbit->date().isValid())
        fiyat +=
            QStringLiteral(" AND h.Sttarih < ") + d.dateLiteral(Filtre->Tarbit->date().addDays(1));
    // The highest key wins, not the latest date: a purchase entered late under an older date still
    // supplies the price. The limit keeps the subquery to a single value.
    fiyat += QStringLiteral(" ORDER BY h.Stharkod DESC LIMIT 1)");
    QueryParts q;
    q.select =
        QStringLiteral("SELECT Irssatir.*, Stokkart.Stokkod, Stokkart.Stokadi, Stokkart.Barkod, "
                       "Stokkart.Fiyat1, Stokkart.Fiyat2, Stokkart.Fiyat3, Stokkart.Fiyat4, "
                       "Stokkart.Fiyat5, Stokkart.Fiyat6, ") +
        fiyat +
        QStringLiteral(" AS SonAlfiyat, Irsaliye.Ibelgeno, Irsaliye.Crsirano, "
                       "Irsaliye.Itarih, Carikart.Carikod, Carikart.Unvan");
    q.from = kIrssatirKaynagi;
    // The note dates are filtered here by the same two fields that bound the price above.
    Filtre->Kosullar(q.conditions, q.parameters);
    // The line's key, since a note's key repeats over its lines.
    q.key = QStringLiteral("Irssirano");
    return q;
}

void TRIrssatir::resultShown() {
    basliklariGoster(RxRapor, resultColumns(), kIrssatirBasliklari);
}

QString TRIrssatir::captionFor(const QString& field) const {
    return basligi(kIrssatirBasliklari, field);
}

// Hands the number of result rows to the printed report, as the count of lines.
void TRIrssatir::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("SatirSayisi"), resultRowCount());
}
