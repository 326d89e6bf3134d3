#include "orders/windows/siparis_raporlari.h"

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "accounts/windows/cari_rapor_penceresi.h"
#include "invoicing/windows/fatura_rapor_filtresi.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "reporting/windows/tur_listesi.h"
#include "shell/data/tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QString kSiparisSecimi = QStringLiteral(
    "SELECT Siparis.*, Siptip.Tipprompt, Siptip.Kisaadi, Carikart.Carikod, Carikart.Unvan, "
    "Carikart.Yetkili, Carikart.Borc, Carikart.Alacak");
const QString kSiparisKaynagi = QStringLiteral(
    "FROM Siparis LEFT JOIN Carikart ON Siparis.Crsirano = Carikart.Crsirano LEFT JOIN Siptip ON "
    "Siparis.Stur = Siptip.Siptip");

const QString kSipsatirSecimi = QStringLiteral(
    "SELECT Siparis.Crsirano, Carikart.Carikod, Carikart.Unvan, Carikart.Yetkili, "
    "Carikart.Sehir, Carikart.Telefon1, Carikart.Telefon2, Siparis.Sbelgeno, Siparis.Starih, "
    "Siparis.Svade, Siparis.Sdoviz, Siparis.Sdovkur, Sipsatir.*, Stokkart.Stokkod, "
    "Stokkart.Stokadi, Stokkart.Barkod, Stokkart.Alinan, Stokkart.Satilan, Siptip.Tipprompt, "
    "Siptip.Kisaadi");
const QString kSipsatirKaynagi = QStringLiteral(
    "FROM Sipsatir INNER JOIN Siparis ON Sipsatir.Ssipsirano = Siparis.Sirano INNER JOIN "
    "Carikart ON Siparis.Crsirano = Carikart.Crsirano LEFT JOIN Stokkart ON Stokkart.Stsirano = "
    "Sipsatir.Ssstsirano LEFT JOIN Siptip ON Siparis.Stur = Siptip.Siptip");

// The same rows with the lines driving, for an order of a line's own column (its quantity, its
// amount): read in that column's index from the first line on, each line's order and account
// looked up by their keys. Left to weigh the joins itself, the server starts from the accounts
// (the fewest rows) and sorts every line of the period for the first page, seconds at a million
// lines.
QString satirlardanKaynak(const ormo::db::Dialect& d, const QString& dizin) {
    return QStringLiteral("FROM Sipsatir") + d.overIndexOnServer(dizin) + u' ' +
           d.lookedUpJoin(QStringLiteral("Siparis"), QStringLiteral("Siparis_Sirano")) +
           QStringLiteral(" ON Sipsatir.Ssipsirano = Siparis.Sirano ") +
           d.lookedUpJoin(QStringLiteral("Carikart"), QStringLiteral("Carikart_Crsirano")) +
           QStringLiteral(" ON Siparis.Crsirano = Carikart.Crsirano LEFT JOIN Stokkart ON "
                          "Stokkart.Stsirano = Sipsatir.Ssstsirano LEFT JOIN Siptip ON "
                          "Siparis.Stur = Siptip.Siptip");
}

// One row per item; each of its single values from its first order line by the engine's
// smallest, the same on every engine.
const QString kGrupSecimi = QStringLiteral(
    "SELECT Sipsatir.Ssstsirano, MIN(Stokkart.Stokkod) AS Stokkod, MIN(Stokkart.Stokadi) AS "
    "Stokadi, MIN(Stokkart.Barkod) AS Barkod, MIN(Stokkart.Alinan) AS ToplamAlinan, "
    "MIN(Stokkart.Satilan) AS ToplamSatilan, SUM(Sipsatir.Ssmiktar) AS ToplamSipmiktar, "
    "SUM(Sipsatir.Ssaratutar) AS ToplamSiparatutar, SUM(Sipsatir.Sstutar) AS ToplamSiptutar, "
    "MIN(Siparis.Sbelgeno) AS Sbelgeno, MIN(Siparis.Starih) AS Starih, MIN(Carikart.Carikod) AS "
    "Carikod, MIN(Carikart.Unvan) AS Unvan, MIN(Stokkart.Alinan) - MIN(Stokkart.Satilan) - "
    "SUM(Sipsatir.Ssmiktar) AS Sipfark");
const QString kGrupKaynagi = QStringLiteral(
    "FROM Sipsatir INNER JOIN Siparis ON Sipsatir.Ssipsirano = Siparis.Sirano INNER JOIN "
    "Carikart ON Siparis.Crsirano = Carikart.Crsirano LEFT JOIN Stokkart ON Stokkart.Stsirano = "
    "Sipsatir.Ssstsirano");
const QString kSipfark =
    QStringLiteral("MIN(Stokkart.Alinan) - MIN(Stokkart.Satilan) - SUM(Sipsatir.Ssmiktar)");

// The line orders (with the lines' index of an order of their own column) and, in the same
// places, the grouped ones.
const std::pair<const char*, const char*> kSipsatirSiralari[][2] = {
    {{"Tarih", "ORDER BY Siparis.Starih"}, {"", "MIN(Siparis.Starih)"}},
    {{"Cari Kod", "ORDER BY Carikart.Carikod"}, {"", "MIN(Carikart.Carikod)"}},
    {{"Ünvan", "ORDER BY Carikart.Unvan"}, {"", "MIN(Carikart.Unvan)"}},
    {{"Sıra Numarası (Giriş Sırası)", "ORDER BY Siparis.Crsirano"}, {"", "MIN(Siparis.Crsirano)"}},
    {{"Stok Kod", "ORDER BY Stokkart.Stokkod"}, {"", "MIN(Stokkart.Stokkod)"}},
    {{"Stok Adı", "ORDER BY Stokkart.Stokadi"}, {"", "MIN(Stokkart.Stokadi)"}},
    {{"Miktar", "ORDER BY Sipsatir.Ssmiktar"}, {"Sipsatir_SsmiktarSira", "SUM(Sipsatir.Ssmiktar)"}},
    {{"Tutar", "ORDER BY Sipsatir.Sstutar"}, {"Sipsatir_SstutarSira", "SUM(Sipsatir.Sstutar)"}},
};

} // namespace

SiparisRaporFiltresi::SiparisRaporFiltresi(QWidget* Sayfa, QFormLayout* Sol, QFormLayout* Sag,
                                           bool Satirlar) {
    const auto tarihler = [&](ormo::ui::DateEdit*& a, ormo::ui::DateEdit*& b, const char* ad1,
                              const char* ad2, const QString& baslik) {
        a = ormo::ui::dateField(Sayfa, QString::fromLatin1(ad1));
        b = ormo::ui::dateField(Sayfa, QString::fromLatin1(ad2));
        Sol->addRow(baslik, ormo::ui::sideBySide({a, b}, Sayfa));
    };
    tarihler(Tarbas, Tarbit, "Tarbas", "Tarbit", QStringLiteral(" Sipariş Tarih Aralığı "));
    tarihler(EVadebas, EVadebit, "EVadebas", "EVadebit",
             QStringLiteral(" Sipariş Teslim Tarih Aralığı "));
    Cari = std::make_unique<CariFiltreBlogu>(
        Sayfa, Sol, Satirlar ? CariFiltreBlogu::Kod : CariFiltreBlogu::Kod | CariFiltreBlogu::Ad);
    if (Satirlar) {
        Sol->addRow(QStringLiteral("Başlangıç Stok Kod"),
                    EStbas.olustur(Sayfa, QStringLiteral("EStbas"), false));
        Sol->addRow(QStringLiteral("Bitiş Stok Kod"),
                    EStbit.olustur(Sayfa, QStringLiteral("EStbit"), false));
        for (int i = 0; i < 3; ++i)
            Estozkod[i] = ormo::ui::textField(Sayfa, QStringLiteral("Estozkod%1").arg(i + 1), 10);
        Sol->addRow(QStringLiteral(" Stok Özel Kodları "),
                    ormo::ui::sideBySide({Estozkod[0], Estozkod[1], Estozkod[2]}, Sayfa));
    }
    CariOzkod = std::make_unique<CariFiltreBlogu>(Sayfa, Sol, CariFiltreBlogu::Ozkod);
    ESipozkod = ormo::ui::textField(Sayfa, QStringLiteral("ESipozkod"), Satirlar ? 10 : 0);
    Sol->addRow(QStringLiteral(" Sipariş Özel Kod"), ESipozkod);
    Personel = std::make_unique<PersonelSecimi>(Sayfa, Sag, QStringLiteral("Eperkod"),
                                                QStringLiteral("LPerSirano"));
    Teslim = std::make_unique<TeslimYeriSecimi>(Sayfa, Sag, true);
    EHartip = turListesiEkle(Sayfa, Sag, QStringLiteral(" Sipariş Tipleri "));
    RSiptipi = ormo::ui::comboField(Sayfa, QStringLiteral("RSiptipi"),
                                    {QStringLiteral("Tümü"), QStringLiteral("Faturalanmışlar"),
                                     QStringLiteral("Faturalanmamışlar")});
    Sag->addRow(QStringLiteral(" Sipariş Tipi "), RSiptipi);
}

SiparisRaporFiltresi::~SiparisRaporFiltresi() = default;

void SiparisRaporFiltresi::Ac() {
    turListesiDoldur(EHartip,
                     QStringLiteral("SELECT Siptip, Tipprompt FROM Siptip ORDER BY Siptip"),
                     QStringLiteral("Siptip"), QStringLiteral("Tipprompt"));
}

void SiparisRaporFiltresi::Temizle() {
    for (ormo::ui::DateEdit* d : {Tarbas, Tarbit, EVadebas, EVadebit})
        d->setDate({});
    Cari->Temizle();
    CariOzkod->Temizle();
    for (QLineEdit* e :
         {EStbas.Alan, EStbit.Alan, Estozkod[0], Estozkod[1], Estozkod[2], ESipozkod})
        if (e)
            e->clear();
    Personel->Bosalt();
    Teslim->Bosalt();
    RSiptipi->setCurrentIndex(0);
    ormo::ui::tickAll(EHartip, true);
}

void SiparisRaporFiltresi::Kosullar(QStringList& k, QVariantMap& p) const {
    const KosulToplayici t{k, p};
    TarihAraligi(k, p, QStringLiteral("Siparis.Starih"), Tarbas, Tarbit, QStringLiteral("Tar"));
    TarihAraligi(k, p, QStringLiteral("Siparis.Svade"), EVadebas, EVadebit, QStringLiteral("Vade"));
    Cari->Kosullar(k, p);
    t.metin(EStbas.Alan, QStringLiteral("Stokkart.Stokkod >="), QStringLiteral("Stbas"));
    t.metin(EStbit.Alan, QStringLiteral("Stokkart.Stokkod <="), QStringLiteral("Stbit"));
    for (int i = 0; i < 3; ++i)
        t.metin(Estozkod[i], QStringLiteral("Stokkart.Ozkod%1 =").arg(i + 1),
                QStringLiteral("Stozkod%1").arg(i + 1));
    CariOzkod->Kosullar(k, p);
    t.metin(ESipozkod, QStringLiteral("Siparis.Sozelkod ="), QStringLiteral("Sozelkod"));
    if (const int per = Personel->Anahtar(); per != 0)
        t.ekle(QStringLiteral("Siparis.Ssatan ="), QStringLiteral("Ssatan"), per);
    if (const int tes = Teslim->Anahtar(); tes != 0)
        t.ekle(QStringLiteral("Siparis.Stescari ="), QStringLiteral("Stescari"), tes);
    const QList<int> disarida = disaridakiTurler(EHartip);
    for (int i = 0; i < disarida.size(); ++i)
        t.ekle(QStringLiteral("Siparis.Stur <>"), QStringLiteral("Tip%1").arg(i), disarida[i]);
    if (RSiptipi->currentIndex() == 1)
        k << QStringLiteral("Siparis.Sdurum = 1");
    else if (RSiptipi->currentIndex() == 2)
        k << QStringLiteral("Siparis.Sdurum = 0");
}

bool SiparisRaporFiltresi::Sec(QWidget* Alan, QWidget* parent) {
    if (Alan == Teslim->Alan) {
        Teslim->Secici(parent);
        return true;
    }
    return StokAlaniSec({&EStbas, &EStbit}, Alan, parent) || Cari->Sec(Alan, parent);
}

void SiparisRaporFiltresi::TarihDegiskenleri(ormo::report::Report& Rapor) const {
    Rapor.setVariable(QStringLiteral("Bastarih"), RaporTarihi(Tarbas, QString()));
    Rapor.setVariable(QStringLiteral("Bittarih"), RaporTarihi(Tarbit, QString()));
}

TRSiparis::TRSiparis(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Sipariş Raporu"),
                         .kind = 29,
                         .placement = QStringLiteral("RSiparis")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RSiparis"));
    QWidget* sayfa = filterForm()->parentWidget();
    const FiltreSutunlari s = FiltreSutunlariEkle(sayfa, filterForm());
    Filtre = std::make_unique<SiparisRaporFiltresi>(sayfa, s.Sol, s.Sag, false);
    setOrderings({{QStringLiteral("Tarih"), QStringLiteral("ORDER BY Siparis.Starih")},
                  {QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikart.Carikod")},
                  {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Carikart.Unvan")},
                  // The account's key, as the entry order of the accounts.
                  {QStringLiteral("Sıra Numarası (Giriş Sırası)"),
                   QStringLiteral("ORDER BY Siparis.Crsirano")}});
    dateColumns_ << QStringLiteral("Starih") << QStringLiteral("Svade") << QStringLiteral("Actarih")
                 << QStringLiteral("Degtarih") << QStringLiteral("Onaytarih");
    finishFilters();
    resize(1180, 720);
}

void TRSiparis::firstShown() {
    Filtre->Ac();
    Filtre->Cari->EKodbas->setFocus();
}

void TRSiparis::clearFilters() {
    Filtre->Temizle();
    SiralamaIlki(RSiralama);
}

void TRSiparis::pickFor(QWidget* field) {
    Filtre->Sec(field, this);
}

ormo::reporting::ReportWindow::QueryParts TRSiparis::buildQuery() {
    QueryParts q;
    q.select = kSiparisSecimi;
    q.from = kSiparisKaynagi;
    Filtre->Kosullar(q.conditions, q.parameters);
    q.key = QStringLiteral("Sirano");
    return q;
}

void TRSiparis::setVariables(ormo::report::Report& Rapor) {
    Filtre->TarihDegiskenleri(Rapor);
}

TRSipsatir::TRSipsatir(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Sipariş Satırları Raporu"),
                         .kind = 40,
                         .placement = QStringLiteral("RFatsatir")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RSipsatir"));
    QWidget* sayfa = filterForm()->parentWidget();
    const FiltreSutunlari s = FiltreSutunlariEkle(sayfa, filterForm());
    Filtre = std::make_unique<SiparisRaporFiltresi>(sayfa, s.Sol, s.Sag, true);
    RSipdurum = ormo::ui::comboField(
        sayfa, QStringLiteral("RSipdurum"),
        {QStringLiteral("Tümü"), QStringLiteral("Kısmi Teslim Edilmişler"),
         QStringLiteral("Tümü Teslim Edilmişler"), QStringLiteral("Teslim Edilmemişler")});
    s.Sag->addRow(QStringLiteral(" Sipariş Durumu "), RSipdurum);
    RUrun = ormo::ui::comboField(sayfa, QStringLiteral("RUrun"),
                                 {QStringLiteral("Gruplama"), QStringLiteral("Grupla")});
    s.Sag->addRow(QStringLiteral(" Ürüne Göre "), RUrun);
    RDurum =
        ormo::ui::comboField(sayfa, QStringLiteral("RDurum"),
                             {QStringLiteral("Hepsi"), QStringLiteral("Sipariş Karşılamayanlar"),
                              QStringLiteral("Sipariş Fazlası")});
    LDurum = ormo::ui::sideBySide({RDurum}, sayfa);
    s.Sag->addRow(QStringLiteral(" Durumu "), LDurum);
    s.Sag->setRowVisible(LDurum, false);
    sag_ = s.Sag;
    connect(RUrun, &QComboBox::currentIndexChanged, this, [this] { urunSecildi(); });
    std::vector<Ordering> siralar;
    for (const auto& sira : kSipsatirSiralari)
        siralar.push_back({QString::fromUtf8(sira[0].first), QString::fromLatin1(sira[0].second)});
    setOrderings(siralar);
    dateColumns_ << QStringLiteral("Starih") << QStringLiteral("Svade")
                 << QStringLiteral("Sslottar");
    finishFilters();
    resize(1180, 720);
}

bool TRSipsatir::gruplu() const {
    return RUrun->currentIndex() == 1;
}

void TRSipsatir::urunSecildi() {
    setReportKind(gruplu() ? 41 : 40);
    sag_->setRowVisible(LDurum, gruplu());
}

void TRSipsatir::firstShown() {
    Filtre->Ac();
    Filtre->EStbas.Alan->setFocus();
}

void TRSipsatir::clearFilters() {
    // The grouping, the stock state and the order state keep their choice.
    Filtre->Temizle();
    SiralamaIlki(RSiralama);
}

void TRSipsatir::pickFor(QWidget* field) {
    Filtre->Sec(field, this);
}

void TRSipsatir::kosullar(QStringList& k, QVariantMap& p) const {
    Filtre->Kosullar(k, p);
    const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
    // The rest still to deliver, rounded to a whole number.
    const QString kalan =
        d.roundHalfEven(QStringLiteral("Sipsatir.Ssmiktar - COALESCE(Sipsatir.Sstesmik, 0)"), 0);
    switch (RSipdurum->currentIndex()) {
    case 1:
        k << QStringLiteral("(") + kalan +
                 QStringLiteral(" > 0 AND COALESCE(Sipsatir.Sstesmik, 0) <> 0)");
        break;
    case 2:
        k << QStringLiteral("COALESCE(Sipsatir.Sstesmik, 0) >= Sipsatir.Ssmiktar");
        break;
    case 3:
        k << kalan + QStringLiteral(" > 0");
        break;
    default:
        break;
    }
}

ormo::reporting::ReportWindow::QueryParts TRSipsatir::buildQuery() {
    QueryParts q;
    kosullar(q.conditions, q.parameters);
    const QString secilen = chosenOrder();
    if (!gruplu()) {
        q.select = kSipsatirSecimi;
        q.from = kSipsatirKaynagi;
        for (const auto& s : kSipsatirSiralari)
            if (secilen == QLatin1String(s[0].second) && *s[1].first) {
                q.from =
                    satirlardanKaynak(Dm->DBK_Ormodb.dialect(), QString::fromLatin1(s[1].first));
                const QString ayniSatirlar = q.conditions.isEmpty()
                                                 ? kSipsatirKaynagi
                                                 : kSipsatirKaynagi + QStringLiteral(" WHERE ") +
                                                       q.conditions.join(QStringLiteral(" AND "));
                // The grid names its fields from a row of the period found over the order's
                // date: in the order of their keys the period's lines may be the last ones.
                if (!q.conditions.isEmpty())
                    q.anyRowSource = ayniSatirlar;
                // And counts the rows over the joins the engine weighs itself: lines are entered
                // in date order, so over the column's index the count of a recent period would
                // walk every older line of each quantity first (seconds at a million lines).
                q.countSource = ayniSatirlar;
                // A quantity is shared by many lines, older ones first; an amount by few, and
                // the period's first lines of it are met at once.
                if (QLatin1String(s[1].first) == QLatin1String("Sipsatir_SsmiktarSira"))
                    donemSiparisleri(q);
            }
        q.key = QStringLiteral("SsSirano");
        return q;
    }
    // One row per item: as many as the items ordered, read whole.
    q.select = kGrupSecimi;
    q.from = kGrupKaynagi;
    QString son = QStringLiteral("GROUP BY Sipsatir.Ssstsirano");
    if (RDurum->currentIndex() == 1)
        son += QStringLiteral(" HAVING ") + kSipfark + QStringLiteral(" < 0");
    else if (RDurum->currentIndex() == 2)
        son += QStringLiteral(" HAVING ") + kSipfark + QStringLiteral(" > 0");
    for (const auto& s : kSipsatirSiralari)
        if (secilen == QLatin1String(s[0].second))
            son += QStringLiteral(" ORDER BY ") + QString::fromLatin1(s[1].second) +
                   QStringLiteral(", Sipsatir.Ssstsirano");
    q.orderBy = son;
    return q;
}

void TRSipsatir::donemSiparisleri(QueryParts& q) const {
    QStringList tarih;
    QVariantMap deger;
    TarihAraligi(tarih, deger, QStringLiteral("Starih"), Filtre->Tarbas, Filtre->Tarbit,
                 QStringLiteral("Donem"));
    if (!Filtre->Tarbas->date().isValid())
        return;
    // The lines of a period's orders carry an order key from the period's least on: the lines
    // of older orders, which lead each quantity, are passed within the order's index, where
    // each was looked up in its order for the date (a recent period's first page walked some
    // 67,000 older lines of a million). No order in the period: no line passes.
    q.conditions << QStringLiteral("Sipsatir.Ssipsirano >= :Donemilksiparis");
    // A server checks it within the index only over a range of it: that of every line.
    const QString everyLine =
        Dm->DBK_Ormodb.dialect().rangeOfEveryRow(QStringLiteral("Sipsatir.Ssmiktar"));
    if (!everyLine.isEmpty())
        q.conditions << everyLine;
    // Read over the period's range of the date's index, which holds the key.
    q.readValues = [tarih, deger](ormo::db::Connection& c, QVariantMap& p) {
        p.insert(QStringLiteral("Donemilksiparis"),
                 c.scalar(QStringLiteral("SELECT MIN(Sirano) FROM Siparis") +
                              c.dialect().lookUpOverIndex(QStringLiteral("Siparis_StarihSira")) +
                              QStringLiteral(" WHERE ") + tarih.join(QStringLiteral(" AND ")),
                          deger));
    };
}

void TRSipsatir::setVariables(ormo::report::Report& Rapor) {
    Filtre->TarihDegiskenleri(Rapor);
}
