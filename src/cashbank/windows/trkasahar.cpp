#include "cashbank/windows/trkasahar.h"

#include "cashbank/windows/rapor_filtreleri.h"
#include "platform/db/connection.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/ui/anahtar_kutusu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The rows of each later part where the rest is written on the window's thread (no second
// connection reaches the company), one a turn of its event loop. Each row is joined with its
// box and account as it is written, which on the server took a tenth of a second and more for
// the shared part of 2,000 rows: a smaller part keeps the window answering within that.
constexpr int kSonrakiParca = 600;

} // namespace

TRKasahar::TRKasahar(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Kasa Hareketleri Raporu"),
                         .kind = 15,
                         .placement = QStringLiteral("Rkasahrap")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RKasahar"));
    EKodbas = ormo::ui::comboField(Sayfa1, QStringLiteral("EKodbas"));
    Tarbas = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbit"));
    EAylar = ayListesi(Sayfa1);
    ESadeceseciliay = ormo::ui::checkField(Sayfa1, QStringLiteral("ESadeceseciliay"),
                                           QStringLiteral("Sadece Seçili Ay"));
    RDevir = new QGroupBox(QStringLiteral(" Önceki Günden Devri "), Sayfa1);
    RDevir->setObjectName(QStringLiteral("RDevir"));
    RDevirGoster = new QRadioButton(QStringLiteral("Göster"), RDevir);
    RDevirGosterme = new QRadioButton(QStringLiteral("Gösterme"), RDevir);
    auto* dl = new QHBoxLayout(RDevir);
    dl->addWidget(RDevirGoster);
    dl->addWidget(RDevirGosterme);
    filterForm()->addRow(QStringLiteral("Kasa Kodu"), EKodbas);
    filterForm()->addRow(QStringLiteral(" Hareket Tarih Aralığı "),
                         ormo::ui::sideBySide({Tarbas, Tarbit, EAylar, ESadeceseciliay}));
    filterForm()->addRow(RDevir);
    setOrderings({{QStringLiteral("Tarih"), KasaharRaporSiralama(0)},
                  {QStringLiteral("Giriş Numarası"), KasaharRaporSiralama(1)},
                  {QStringLiteral("Belge No"), KasaharRaporSiralama(2)},
                  {QStringLiteral("Fiş Tipine Göre"), KasaharRaporSiralama(3)}});
    dateColumns_ << QStringLiteral("Tarih");

    // The three lists side by side in tabs where the base window has its one grid.
    Sonuclar = new QTabWidget(Sayfa2);
    Sonuclar->setObjectName(QStringLiteral("Sonuclar"));
    replaceGridBox(Sonuclar);
    Sonuclar->addTab(Gridgrup, QStringLiteral("Hareketler"));
    DbGiren = ormo::ui::named(new QTableView, QStringLiteral("DbGiren"));
    DbCikan = ormo::ui::named(new QTableView, QStringLiteral("DbCikan"));
    Sonuclar->addTab(DbGiren, QStringLiteral("Giren Hareketler"));
    Sonuclar->addTab(DbCikan, QStringLiteral("Çıkan Hareketler"));
    finishFilters();

    connect(EKodbas, &QComboBox::currentIndexChanged, this, [this] { kasaSecildi(); });
    const auto ay = [this] {
        aySecildi(EAylar->currentIndex(), ESadeceseciliay->isChecked(), Tarbas, Tarbit,
                  QDate::currentDate());
    };
    connect(EAylar, &QComboBox::activated, this, ay);
    connect(ESadeceseciliay, &QCheckBox::clicked, this, ay);
    resize(980, 640);
}

void TRKasahar::firstShown() {
    const QSignalBlocker b(EKodbas);
    kasaKutusuDoldur(EKodbas);
    if (EKodbas->count() > 1)
        EKodbas->setCurrentIndex(1);
    kasaSecildi();
    Sonuclar->setCurrentIndex(0);
    EKodbas->setFocus();
}

void TRKasahar::kasaSecildi() {
    const bool kasa = anahtarKutusuSecili(EKodbas) != 0;
    RDevir->setEnabled(kasa);
    (kasa ? RDevirGoster : RDevirGosterme)->setChecked(true);
}

void TRKasahar::clearFilters() {
    anahtarKutusuSec(EKodbas, 0);
    Tarbas->setDate(QDate::currentDate());
    Tarbit->setDate(QDate::currentDate());
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
    RDevirGosterme->setChecked(true);
}

std::optional<ormo::reporting::ReportWindow::OffThreadBuild> TRKasahar::offThreadBuild() {
    // The filters are read here; the carry-over, summed over every movement of the box before
    // the range, and the first part are written on the build's connection.
    const KasaharRaporFiltresi f{.Kasa = anahtarKutusuSecili(EKodbas),
                                 .Bastar = Tarbas->date(),
                                 .Bittar = Tarbit->date(),
                                 .Devir = RDevirGoster->isChecked(),
                                 .Dovizli = DovizliCalisma};
    const int secim = chosenOrderIndex();
    OffThreadBuild b = firstPartOffThread(
        Dm->DBK_Ormodb.work(QStringLiteral("Kasaharrap")),
        [y = yazici_, f, secim](ormo::db::Connection& c, ormo::report::DataSet&) {
            y->basla(c, f, secim, ormo::db::OrderedParts::firstRows);
            return false;
        });
    // The work table emptied with the order's index alone, outside the part's transaction.
    b.before = [secim](ormo::db::Connection& c) { KasaharRaporYazici::tabloyuHazirla(c, secim); };
    return b;
}

void TRKasahar::moreRows() {
    yazici_->devam(Dm->DBK_Ormodb, kSonrakiParca);
}

ormo::reporting::ReportWindow::RestStep TRKasahar::restStep() {
    // Off the window's thread each part may be the shared size.
    return [y = yazici_](ormo::db::Connection& c, bool hepsi) {
        y->devam(c, hepsi ? 0 : ormo::db::OrderedParts::partRows);
        return y->bitti();
    };
}

void TRKasahar::restOfRows() {
    yazici_->devam(Dm->DBK_Ormodb, 0);
}

void TRKasahar::resultShown() {
    // The money in and out of the rows listed, each list where the user left it.
    for (QTableView* v : {DbGiren, DbCikan}) {
        const QModelIndex at = v->currentIndex();
        listInto(*v, satirlar(v == DbGiren ? QStringLiteral("R.Giren <> 0")
                                           : QStringLiteral("R.Cikan <> 0")));
        if (at.isValid())
            v->setCurrentIndex(v->model()->index(at.row(), at.column()));
    }
}

ormo::reporting::ReportWindow::QueryParts TRKasahar::satirlar(const QString& kosul) const {
    const KasaharRaporSatirlari& r = okuma_;
    QueryParts q;
    q.select = r.select;
    q.from = r.from;
    q.conditions << r.kosul;
    if (!kosul.isEmpty())
        q.conditions << kosul;
    // While the rest is written, the rows of the first part.
    if (const QString ilk = yazici_->ilkParca(q.parameters, QStringLiteral("R")); !ilk.isEmpty())
        q.conditions << ilk;
    // Counted without the named rows: the server took a tenth of a second and more for the
    // first 20,000 rows of each list.
    q.countSource =
        r.sayilan + QStringLiteral(" WHERE ") + q.conditions.join(QStringLiteral(" AND "));
    // The order's columns are the work table's, which the movements' share names with.
    q.orderBy = KasaharRaporSiralama(chosenOrderIndex(), QStringLiteral("R"));
    q.key = QStringLiteral("Sirano");
    return q;
}

std::optional<ormo::reporting::ReportWindow::QueryParts> TRKasahar::unbuiltRows() {
    // Print reads every row at once, where the rest, written and read back, took as long again
    // on the server.
    return dogrudan(nullptr);
}

std::optional<ormo::reporting::ReportWindow::QueryParts>
TRKasahar::dogrudan(const char* para) const {
    const std::optional<KasaharRaporDogrudan> d = yazici_->dogrudan(Dm->DBK_Ormodb, DovizliCalisma);
    if (!d)
        return std::nullopt;
    QueryParts q;
    q.select = d->select;
    q.from = d->from;
    q.conditions = d->kosullar;
    q.parameters = d->degerler;
    q.orderBy = d->siralama;
    q.key = QStringLiteral("Sirano");
    const QString para0 =
        para ? QStringLiteral(" AND R.%1 <> 0").arg(QLatin1String(para)) : QString();
    if (para)
        q.conditions << QStringLiteral("Kasahar.%1 <> 0").arg(QLatin1String(para));
    q.rowsBefore =
        okuma_.select + u' ' + okuma_.from + QStringLiteral(" WHERE R.Sirano = 0") + para0;
    return q;
}

ormo::report::DataSet TRKasahar::girenler() const {
    const std::optional<QueryParts> d = readUnbuilt() ? dogrudan("Giren") : std::nullopt;
    return d ? rowsOf(*d) : rowsOf(*DbGiren);
}

ormo::report::DataSet TRKasahar::cikanlar() const {
    const std::optional<QueryParts> d = readUnbuilt() ? dogrudan("Cikan") : std::nullopt;
    return d ? rowsOf(*d) : rowsOf(*DbCikan);
}

ormo::reporting::ReportWindow::QueryParts TRKasahar::buildQuery() {
    okuma_ = KasaharRaporOkuma(Dm->DBK_Ormodb, DovizliCalisma);
    return satirlar({});
}

QString TRKasahar::captionFor(const QString& field) const {
    static const QHash<QString, QString> basliklar = {
        {QStringLiteral("Sirano"), QStringLiteral("Sıra No")},
        {QStringLiteral("Kisaadi"), QStringLiteral("Hareket")},
        {QStringLiteral("Belgeno"), QStringLiteral("Belge No")},
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama")},
        {QStringLiteral("Cikan"), QStringLiteral("Çıkan")},
        {QStringLiteral("Ozelkod"), QStringLiteral("Özel Kod")},
        {QStringLiteral("Hesapadi"), QStringLiteral("Hesap Adı")},
        {QStringLiteral("Dovmik"), QStringLiteral("Döviz Miktarı")},
        {QStringLiteral("Dovkur"), QStringLiteral("Kur")},
    };
    return basliklar.value(field, field);
}

void TRKasahar::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("Bastar"), Tarbas->date());
    Rapor.setVariable(QStringLiteral("Bittar"), Tarbit->date());
    Rapor.setVariable(QStringLiteral("Kasakod"), anahtarKutusuSecili(EKodbas));
    Rapor.setVariable(QStringLiteral("Kasaadi"), EKodbas->currentText());
    Rapor.setVariable(QStringLiteral("SatirBakiye"), 0.0);
    Rapor.setVariable(QStringLiteral("SatirDovBakiye"), 0.0);
}

void TRKasahar::prepareReport(ormo::report::Report& Rapor) {
    Rapor.setDataSet(QStringLiteral("frDbGiren"), girenler());
    Rapor.setDataSet(QStringLiteral("frDbCikan"), cikanlar());
    // Each list keeps its own running balance over its own rows.
    const bool dovizli = DovizliCalisma;
    for (const char* ad : {"frDbRapor", "frDbGiren", "frDbCikan"})
        Rapor.setRowHook(QString::fromLatin1(ad),
                         [dovizli](const ormo::report::DataSet& d, int r, QVariantMap& v) {
                             yuruyenBakiye(d, r, v, dovizli);
                         });
}

void TRKasahar::BaktarClick() {
    // The visible list, as its grid shows it, under its heading.
    const int sekme = Sonuclar->currentIndex();
    const QTableView* grid = sekme == 1 ? DbGiren : sekme == 2 ? DbCikan : RxRapor;
    exportGrid(*grid, sekme == 1   ? QStringLiteral("Kasa Hareketleri (Girenler)")
                      : sekme == 2 ? QStringLiteral("Kasa Hareketleri (Çıkanlar)")
                                   : QStringLiteral("Kasa Hareketleri "));
}
