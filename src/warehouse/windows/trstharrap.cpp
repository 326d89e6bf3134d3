#include "warehouse/windows/trstharrap.h"

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "accounts/windows/cari_rapor_penceresi.h"
#include "accounts/windows/cari_secimi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/report_data/data_set.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/result_grid.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "reporting/windows/tur_listesi.h"
#include "shell/data/tdm.h"
#include "stock/stokhar_record.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// The types whose price is set against the card's list price: sold above it (+), and taken
// back or bought in below it (-).
const QString kArtiTurler = QStringLiteral("2, 14, 31");
const QString kEksiTurler = QStringLiteral("15, 30");

// The movements of the cards, as the totals count them: ordered by a card's column, the list
// reads the cards in their order and each card's movements by theirs, a part at a time, where a
// movement that might lack its card had every card's movements counted first.
const QString kKaynak = QStringLiteral(
    "FROM Stokhar INNER JOIN Stokkart ON Stokhar.Stsirano = Stokkart.Stsirano LEFT JOIN Shartip "
    "ON Stokhar.Sttur = Shartip.Sthartip LEFT JOIN Carikart ON Carikart.Crsirano = "
    "Stokhar.Crsirano LEFT JOIN Kdvorans ON Stokkart.Kdvorani = Kdvorans.Kdvgrubu LEFT JOIN "
    "Personel ON Stokhar.Stsatici = Personel.Persirano");
// The movement's join to its card, and the same join through an expression of the movement's
// card key, which no index of the movements serves.
const QString kKartaBag = QStringLiteral("Stokhar.Stsirano = Stokkart.Stsirano");
const QString kKartaIfadeyle = QStringLiteral("Stokhar.Stsirano + 0 = Stokkart.Stsirano");

const QString kGirisSirasi = QStringLiteral("ORDER BY Stokhar.Stharkod");

} // namespace

TRStharrap::TRStharrap(QWidget* parent)
    : StokRaporPenceresi(*StokRaporAyarlari(QStringLiteral("TRStharrap")), parent) {
    setObjectName(QStringLiteral("RStharrap"));
    QWidget* sayfa = filterForm()->parentWidget();
    QFormLayout* form = filterForm();
    Tarbas = ormo::ui::dateField(sayfa, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(sayfa, QStringLiteral("Tarbit"));
    form->addRow(QStringLiteral(" Hareket Tarih Aralığı "),
                 ormo::ui::sideBySide({Tarbas, Tarbit}, sayfa));
    Filtre = std::make_unique<StokFiltreBlogu>(
        sayfa, form, StokFiltreBlogu::Kod | StokFiltreBlogu::Ad | StokFiltreBlogu::Grup);
    ECarbas = ormo::ui::textField(sayfa, QStringLiteral("ECarbas"), 20);
    ECarbit = ormo::ui::textField(sayfa, QStringLiteral("ECarbit"), 20);
    form->addRow(QStringLiteral("Başlangıç Cari Kodu"), ECarbas);
    form->addRow(QStringLiteral("Bitiş Cari Kodu"), ECarbit);
    CariGrup = std::make_unique<CariFiltreBlogu>(sayfa, form, CariFiltreBlogu::Grup);
    EFisOzkod = ormo::ui::textField(sayfa, QStringLiteral("EFisOzkod"), 10);
    form->addRow(QStringLiteral(" Hareket Özel Kod"), EFisOzkod);
    EStokaltgrubu = ormo::ui::comboField(sayfa, QStringLiteral("EStokaltgrubu"));
    SbAltgrupTemizle = ormo::ui::toolButton(sayfa, QStringLiteral("SbAltgrupTemizle"),
                                            QStringLiteral("X"), QStringLiteral("Temizle"));
    form->addRow(QStringLiteral(" Stok Alt Grubu "),
                 ormo::ui::sideBySide({EStokaltgrubu, SbAltgrupTemizle}, sayfa));
    EHartip = turListesiEkle(sayfa, form);
    setOrderings(
        {{QStringLiteral("Stok Kod"), QStringLiteral("ORDER BY Stokkart.Stokkod, Stokhar.Sttarih")},
         {QStringLiteral("Stok Adı"), QStringLiteral("ORDER BY Stokkart.Stokadi, Stokhar.Sttarih")},
         {QStringLiteral("Tarih"), QStringLiteral("ORDER BY Stokhar.Sttarih")},
         {QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikart.Carikod, Stokhar.Sttarih")},
         {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Carikart.Unvan, Stokhar.Sttarih")},
         {QStringLiteral("Sıra Numarası (Giriş Sırası)"), kGirisSirasi}});
    setShownColumns({{"Stharkod", "StokHareketNo"},
                     {"Sttarih", "Tarih"},
                     {"Stsaat", "Saat"},
                     {"Stsirano", "Stok Sıra"},
                     {"Stokkod", "Stok Kod"},
                     {"Stokadi", "Stok Adı"},
                     {"Carikod", "Cari Kod"},
                     {"Unvan", "Ünvan"},
                     {"Tipprompt", "Hareket Tipi"},
                     {"Stbirim", "Birim"},
                     {"Stfiyat", "Fiyat"},
                     {"Stadet", "Miktar"},
                     {"Stasilmik", "Asıl Miktar"},
                     {"Tutar", "Tutar"},
                     {"Stfisno", "Fiş No"},
                     {"Stnetfiy", "Net Fiyat"},
                     {"Staciklama", "Açıklama"},
                     {"GirenMiktar", "Giren Miktar"},
                     {"CikanMiktar", "Çıkan Miktar"},
                     {"GirenAsilMiktar", "Giren Asıl Miktar"},
                     {"CikanAsilMiktar", "Çıkan Asıl Miktar"}});
    dateColumns_ << QStringLiteral("Sttarih");
    // A subgroup list follows the stock group; both clear buttons take the group back to none.
    connect(Filtre->EStokgrubu, &QComboBox::currentIndexChanged, this, [this] { altGruplariAc(); });
    connect(SbAltgrupTemizle, &QToolButton::clicked, this,
            [this] { Filtre->EStokgrubu->setCurrentIndex(-1); });
    finishFilters();
    resize(1000, 720);
}

TRStharrap::~TRStharrap() = default;

void TRStharrap::firstShown() {
    // The movement types this product offers, every one ticked.
    QStringList tipler;
    ormo::db::Query t(Dm->DBK_Ormodb, QStringLiteral("SELECT Sthartip, Tipprompt FROM Shartip "
                                                     "ORDER BY Sthartip"));
    for (t.open(); !t.eof(); t.next())
        if (StokHareketTuruGecerli(t.asInt(QStringLiteral("Sthartip"))))
            tipler << QString::number(t.asInt(QStringLiteral("Sthartip"))) + u'-' +
                          t.asText(QStringLiteral("Tipprompt"));
    ormo::ui::fillTickList(EHartip, tipler);
    Filtre->GruplariAc(Dm->DBK_Ormodb);
    CariGrup->GruplariAc(Dm->DBK_Ormodb);
    altGruplariAc();
    Tarbas->setFocus();
}

void TRStharrap::altGruplariAc() {
    EStokaltgrubu->clear();
    const int grup =
        Filtre->EStokgrubu->currentIndex() >= 0 ? Filtre->EStokgrubu->currentData().toInt() : 0;
    if (grup == 0)
        return;
    EStokaltgrubu->addItem(QString(), 0);
    ormo::db::Query q(Dm->DBK_Ormodb, QStringLiteral("SELECT Sirano, Aciklama FROM Stokaltgr "
                                                     "WHERE Grupsira = :Grup ORDER BY Aciklama"));
    q.bind(QStringLiteral("Grup"), grup);
    for (q.open(); !q.eof(); q.next())
        EStokaltgrubu->addItem(q.asText(QStringLiteral("Aciklama")),
                               q.asInt(QStringLiteral("Sirano")));
}

void TRStharrap::clearFilters() {
    // The groups, the subgroup and the type ticks stay as they are.
    Tarbas->setDate({});
    Tarbit->setDate({});
    for (QLineEdit* e : {Filtre->Kodbas.Alan, Filtre->Kodbit.Alan, Filtre->Adbas.Alan,
                         Filtre->Adbit.Alan, ECarbas, ECarbit, EFisOzkod})
        e->clear();
    SiralamaIlki(RSiralama);
}

void TRStharrap::pickFor(QWidget* field) {
    if (field != ECarbas && field != ECarbit) {
        Filtre->Sec(field, this);
        return;
    }
    CariSecimIstegi istek;
    istek.SiralamaTuru = 1;
    istek.SadeceSecim = true;
    if (const CariSecimSonucu s = CariSecKodlu(this, istek); s.Secildi)
        static_cast<QLineEdit*>(field)->setText(s.Carikod);
}

void TRStharrap::kosullar(QStringList& k, QVariantMap& p) const {
    TarihAraligi(k, p, QStringLiteral("Stokhar.Sttarih"), Tarbas, Tarbit, QStringLiteral("Tar"));
    Filtre->Kosullar(k, p);
    const KosulToplayici t{k, p};
    t.metin(ECarbas, QStringLiteral("Carikart.Carikod >="), QStringLiteral("Carbas"));
    t.metin(ECarbit, QStringLiteral("Carikart.Carikod <="), QStringLiteral("Carbit"));
    CariGrup->Kosullar(k, p);
    t.metin(EFisOzkod, QStringLiteral("Stokhar.Stozelkod ="), QStringLiteral("Fisozkod"));
    if (EStokaltgrubu->currentIndex() >= 0) {
        if (const int alt = EStokaltgrubu->currentData().toInt(); alt > 0)
            t.ekle(QStringLiteral("Stokkart.StokAltgr ="), QStringLiteral("Altgrup"), alt);
    }
    const QList<int> disarida = disaridakiTurler(EHartip);
    if (!disarida.isEmpty()) {
        QStringList adlar;
        for (int i = 0; i < disarida.size(); ++i) {
            adlar << QStringLiteral(":Tip%1").arg(i);
            p.insert(QStringLiteral("Tip%1").arg(i), disarida[i]);
        }
        k << QStringLiteral("Stokhar.Sttur NOT IN (") + adlar.join(QStringLiteral(", ")) + u')';
    }
}

ormo::reporting::ReportWindow::QueryParts TRStharrap::buildQuery() {
    const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
    const auto yuvarla = [&](const QString& ifade, const QString& ad) -> QString {
        return d.roundHalfEven(ifade, 2) + QStringLiteral(" AS ") + ad;
    };
    const auto yonlu = [&](int islem, const QString& alan, const QString& ad) {
        return QStringLiteral("CASE WHEN Stokhar.Stislem = %1 THEN %2 ELSE 0 END AS %3")
            .arg(QString::number(islem), d.roundHalfEven(alan, 2), ad);
    };
    QueryParts q;
    // The in and out halves as one select: the split columns follow the direction.
    q.select =
        QStringLiteral("SELECT Stokhar.Stharkod, Stokhar.Sttarih, Stokhar.Stsaat, ") +
        QStringList{
            yuvarla(QStringLiteral("Stokhar.Stadet"), QStringLiteral("Stadet")),
            yuvarla(QStringLiteral("Stokhar.Stasilmik"), QStringLiteral("Stasilmik")),
            QStringLiteral("Stokhar.Stbirim"),
            yuvarla(QStringLiteral("Stokhar.Stfiyat"), QStringLiteral("Stfiyat")),
            QStringLiteral("Stokhar.Stadet2 AS Stmiktar2"),
            yuvarla(QStringLiteral("Stokhar.Stfiyat * Stokhar.Stadet"), QStringLiteral("Tutar")),
            QStringLiteral("Stokhar.Stsirano, Stokhar.Stfisno, Stokhar.Stislem, "
                           "Stokhar.Sttur, Stokhar.Stozelkod, Stokhar.Staciklama"),
            yuvarla(QStringLiteral("Stokhar.Stnetfiy"), QStringLiteral("Stnetfiy")),
            // A real divisor: a whole-number division would drop the rate's fraction.
            QStringLiteral("Shartip.Tipprompt, Stokhar.Stfiyat / ((100 + "
                           "Kdvorans.Kdvorani) / 100.0) AS Kdvharfiy, Kdvorans.Kdvorani "
                           "AS Kdvor"),
            yonlu(1, QStringLiteral("Stokhar.Stadet"), QStringLiteral("GirenMiktar")),
            yonlu(2, QStringLiteral("Stokhar.Stadet"), QStringLiteral("CikanMiktar")),
            yonlu(1, QStringLiteral("Stokhar.Stasilmik"), QStringLiteral("GirenAsilMiktar")),
            yonlu(2, QStringLiteral("Stokhar.Stasilmik"), QStringLiteral("CikanAsilMiktar")),
            QStringLiteral("Stokkart.Stokkod, Stokkart.Stokadi, Stokkart.Barkod, "
                           "Stokkart.Fiyat1, Stokkart.Sonalfiy, Carikart.Carikod, "
                           "Carikart.Unvan, Carikart.Yetkili, Personel.Perkod, "
                           "Personel.Perissoy")}
            .join(QStringLiteral(", "));
    q.from = kKaynak;
    q.conditions << QStringLiteral("Stokhar.Stislem IN (1, 2)");
    kosullar(q.conditions, q.parameters);
    // The conditions the rows are chosen by, before a bound read for the order's walk.
    const QString kosul = q.conditions.join(QStringLiteral(" AND "));
    donemSinirlari(q);
    q.key = QStringLiteral("Stharkod");
    // The server counts the period's movements over an index led by the card key, past every
    // movement before the period: the first rows come before the count.
    q.countAfterFirstRows = true;
    // The grid names its fields from a row of the period found over the date's index. Joined
    // by the card key's own index, the server read the movements in their cards' order up to
    // the period's first one (a second at a million movements, the period's first card
    // 400,000 cards on). A condition on the card keeps the join as it is: its cards are then
    // the fewer rows to start from.
    if (kosul.contains(QLatin1String("Stokhar.Sttarih")) &&
        !kosul.contains(QLatin1String("Stokkart.")))
        q.anyRowSource =
            QString(kKaynak).replace(kKartaBag, kKartaIfadeyle) + QStringLiteral(" WHERE ") + kosul;
    return q;
}

void TRStharrap::donemSinirlari(QueryParts& q) const {
    const bool giris = chosenOrder() == kGirisSirasi;
    if (!giris && !chosenOrder().startsWith(QLatin1String("ORDER BY Stokkart.")))
        return;
    QStringList tarih;
    QVariantMap deger;
    TarihAraligi(tarih, deger, QStringLiteral("Sttarih"), Tarbas, Tarbit, QStringLiteral("Tar"));
    if (tarih.isEmpty())
        return;
    const QString donem = tarih.join(QStringLiteral(" AND "));
    if (giris) {
        q.conditions << QStringLiteral("Stokhar.Stharkod >= :Girisilk")
                     << QStringLiteral("Stokhar.Stharkod <= :Girisson");
        q.readValues = [donem, deger](ormo::db::Connection& c, QVariantMap& p) {
            // Both numbers in one pass over the period's range of the date's index, which holds
            // them.
            ormo::db::Query s(
                c,
                QStringLiteral("SELECT MIN(Stharkod), MAX(Stharkod) FROM Stokhar WHERE ") + donem);
            ormo::reporting::bindValues(deger, s);
            s.open();
            p.insert(QStringLiteral("Girisilk"), s.value(0));
            p.insert(QStringLiteral("Girisson"), s.value(1));
        };
        return;
    }
    // Written as an expression of the key, so that neither engine takes the bounds for a range
    // of the card key's index and sorts the cards it holds.
    q.conditions << QStringLiteral("Stokkart.Stsirano + 0 >= :Kartilk")
                 << QStringLiteral("Stokkart.Stsirano + 0 <= :Kartson");
    const QString kaynak =
        QStringLiteral("SELECT Stsirano FROM Stokhar") +
        Dm->DBK_Ormodb.dialect().lookUpOverIndex(QStringLiteral("Stokhar_StsiranoSira")) +
        QStringLiteral(" WHERE ") + donem + QStringLiteral(" ORDER BY Stsirano");
    q.readValues = [kaynak, deger](ormo::db::Connection& c, QVariantMap& p) {
        // Each end of the index walked to its first movement of the period, from the index
        // alone.
        for (const auto& [ad, yon] : {std::pair{"Kartilk", ""}, std::pair{"Kartson", " DESC"}}) {
            ormo::db::Query s(c, kaynak + QLatin1String(yon) + QStringLiteral(" LIMIT 1"));
            ormo::reporting::bindValues(deger, s);
            s.open();
            p.insert(QLatin1String(ad), s.eof() ? QVariant() : s.value(0));
        }
    };
}

void TRStharrap::setVariables(ormo::report::Report& Rapor) {
    const QDate sifir(1899, 12, 30); // the zero date of a blank field
    Rapor.setVariable(QStringLiteral("Tarbas"), RaporTarihi(Tarbas, sifir));
    Rapor.setVariable(QStringLiteral("Tarbit"), RaporTarihi(Tarbit, sifir));
    QStringList k;
    QVariantMap p;
    kosullar(k, p);
    const QString nerede =
        k.isEmpty() ? QString() : QStringLiteral(" WHERE ") + k.join(QStringLiteral(" AND "));
    const auto ac = [&](ormo::db::Query& t) {
        for (auto it = p.begin(); it != p.end(); ++it)
            t.bind(it.key(), it.value());
        t.open();
    };
    // The quantities in and out of every movement listed, with an account or without.
    ormo::db::Query t(
        Dm->DBK_Ormodb,
        QStringLiteral("SELECT SUM(CASE WHEN Stokhar.Stislem = 1 THEN Stokhar.Stasilmik END) AS "
                       "Altop, SUM(CASE WHEN Stokhar.Stislem = 1 THEN Stokhar.Stadet END) AS "
                       "Almik, SUM(CASE WHEN Stokhar.Stislem = 2 THEN Stokhar.Stasilmik END) AS "
                       "Sattop, SUM(CASE WHEN Stokhar.Stislem = 2 THEN Stokhar.Stadet END) AS "
                       "Satmik FROM Stokhar INNER JOIN Stokkart ON Stokhar.Stsirano = "
                       "Stokkart.Stsirano LEFT JOIN Carikart ON Stokhar.Crsirano = "
                       "Carikart.Crsirano") +
            nerede);
    ac(t);
    for (const char* ad : {"Altop", "Almik", "Sattop", "Satmik"})
        Rapor.setVariable(QLatin1String(ad), t.asDouble(QLatin1String(ad)));
    Rapor.setVariable(QStringLiteral("AlAsilmik"), t.asDouble(QStringLiteral("Altop")));
    Rapor.setVariable(QStringLiteral("SatAsilmik"), t.asDouble(QStringLiteral("Sattop")));
    // The price difference counts only movements with an account.
    ormo::db::Query f(
        Dm->DBK_Ormodb,
        QStringLiteral("SELECT SUM(CASE WHEN Stokhar.Sttur IN (%1) THEN (Stokhar.Stfiyat - "
                       "Stokkart.Fiyat1) * Stokhar.Stadet WHEN Stokhar.Sttur IN (%2) THEN "
                       "(Stokkart.Fiyat1 - Stokhar.Stfiyat) * Stokhar.Stadet END) AS Topl FROM "
                       "Stokhar INNER JOIN Stokkart ON Stokhar.Stsirano = Stokkart.Stsirano "
                       "INNER JOIN Carikart ON Stokhar.Crsirano = Carikart.Crsirano")
                .arg(kArtiTurler, kEksiTurler) +
            nerede);
    ac(f);
    Rapor.setVariable(QStringLiteral("TopArtieksi"), f.asDouble(QStringLiteral("Topl")));
    Rapor.setVariable(QStringLiteral("Arekisaret"), QString());
    Rapor.setVariable(QStringLiteral("Artieksi"), 0.0);
}

void TRStharrap::prepareReport(ormo::report::Report& Rapor) {
    // Each row's price against the card's list price; other types show no difference.
    Rapor.setRowHook(QStringLiteral("frDbRapor"),
                     [](const ormo::report::DataSet& d, int satir, QVariantMap& v) {
                         const int tur = d.value(satir, QStringLiteral("Sttur")).toInt();
                         const double fark = (d.value(satir, QStringLiteral("Stfiyat")).toDouble() -
                                              d.value(satir, QStringLiteral("Fiyat1")).toDouble()) *
                                             d.value(satir, QStringLiteral("Stadet")).toDouble();
                         QString isaret;
                         double artieksi = 0;
                         if (tur == 2 || tur == 14 || tur == 31) {
                             isaret = QStringLiteral("+");
                             artieksi = fark;
                         } else if (tur == 15 || tur == 30) {
                             isaret = QStringLiteral("-");
                             artieksi = -fark;
                         }
                         v.insert(QStringLiteral("Arekisaret"), isaret);
                         v.insert(QStringLiteral("Artieksi"), artieksi);
                     });
}

void TRStharrap::BaktarClick() {
    // The four Excel kinds write the one workbook, HTML a page; the rest write nothing and are
    // not offered.
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(exportName());
    for (int i = 5; i < d.EDosyatipi->count(); ++i)
        d.EDosyatipi->item(i)->setHidden(true);
    if (d.exec() != 1)
        return;
    if (d.EDosyatipi->currentRow() > 4)
        return;
    // The columns the grid shows, as it shows them.
    std::vector<int> gorunen;
    for (int c = 0; c < RxRapor->model()->columnCount(); ++c)
        if (!RxRapor->isColumnHidden(c))
            gorunen.push_back(c);
    SorguyuDisaAktar(d, ormo::report::DataSet::fromModel(*RxRapor->model(), gorunen));
}
