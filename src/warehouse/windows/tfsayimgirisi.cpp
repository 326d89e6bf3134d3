#include "warehouse/windows/tfsayimgirisi.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report/report.h"
#include "platform/report_data/data_set.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/number_cell.h"
#include "platform/ui/read_only_cells.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/rapor_yukle.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/messages/ui/message_windows.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/birbilgial.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"
#include "stock/stok_secim.h"
#include "stock/stok_yeniden_hesap.h"
#include "stock/windows/tfozelkodsec.h"
#include "warehouse/sayim.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

constexpr int kYardimKodu = 30001;
constexpr int kStokHareketYetkisi = 7; // posting movements
constexpr int kStokFiyatYetkisi = 3;   // changing a card
const QString kFiyat = QStringLiteral("Fiyat");
const QString kSayilan = QStringLiteral("Sayilan");

ormo::db::Connection& sirket() {
    return Dm->DBK_Ormodb;
}

} // namespace

TFSayimbilaktar::TFSayimbilaktar(int Format_, QWidget* parent) : QDialog(parent), Format(Format_) {
    setObjectName(QStringLiteral("FSayimbilaktar"));
    setWindowTitle(QStringLiteral("Sayım Bilgilerini Aktar ..."));
    auto* l = new QVBoxLayout(this);
    auto* dosya = new QGroupBox(QStringLiteral(" Dosya Adı "), this);
    EDosya = ormo::ui::textField(dosya, QStringLiteral("EDosya"));
    QToolButton* gozat =
        ormo::ui::toolButton(dosya, QStringLiteral("SbDosya"), QStringLiteral("..."));
    (new QHBoxLayout(dosya))->addWidget(ormo::ui::sideBySide({EDosya, gozat}, dosya));
    connect(gozat, &QToolButton::clicked, this, [this] {
        const QString yol =
            QFileDialog::getOpenFileName(this, QStringLiteral("Sayım Dosyası"), EDosya->text());
        if (!yol.isEmpty())
            EDosya->setText(yol);
    });
    l->addWidget(dosya);
    auto* sayac = new QFormLayout;
    for (auto [etiket, ad, baslik] :
         {std::tuple{&LAktarilan, "LAktarilan", "Aktarılan"},
          std::tuple{&LBulunan, "LBulunan", "Bulunan Kayıt"},
          std::tuple{&LBulunamayan, "LBulunamayan", "Bulunamayan Kayıt"}}) {
        *etiket = ormo::ui::named(new QLabel(QStringLiteral("0"), this), QLatin1String(ad));
        sayac->addRow(QString::fromUtf8(baslik), *etiket);
    }
    l->addLayout(sayac);
    LBulunamayanlar = ormo::ui::named(new QListWidget(this), QStringLiteral("LBulunamayanlar"));
    LBulunamayanlar->hide();
    l->addWidget(LBulunamayanlar, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    BAktar =
        ormo::ui::button(this, QStringLiteral("BAktar"), QStringLiteral("Sayım Bilgisini Aktar"));
    BCik = ormo::ui::button(this, QStringLiteral("BCik"), QStringLiteral("Çık"));
    dugmeler->addWidget(BAktar);
    dugmeler->addWidget(BCik);
    l->addLayout(dugmeler);
    connect(BAktar, &QPushButton::clicked, this, &TFSayimbilaktar::BAktarClick);
    connect(BCik, &QPushButton::clicked, this, [this] { done(-1); });
    resize(480, 360);
}

void TFSayimbilaktar::BAktarClick() {
    QFile f(EDosya->text());
    if (EDosya->text().isEmpty() || !f.exists()) {
        UyariMesaj(QStringLiteral("Sayım Dosyası Bulunamadı !.."), 10001);
        return;
    }
    LBulunamayanlar->clear();
    BAktar->setEnabled(false);
    if (!f.open(QIODevice::ReadOnly)) {
        HataMesaj(f.errorString(), 10001);
        return;
    }
    // The whole file first: a line that cannot be read adds nothing of the file.
    const SayimDosyasi okunan = SayimDosyasiOku(f.readAll(), Format);
    f.close();
    if (!okunan.Hatalar.empty()) {
        UyariMesaj(SayimDosyasiHataMesaji(okunan.Hatalar.front()), 10001);
        return;
    }
    SayimAktarimi a;
    try {
        a = SayimDosyasiAktar(sirket(), okunan.Satirlar);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.headline(), 10001);
        return;
    }
    LAktarilan->setText(QString::number(a.Aktarilan));
    LBulunan->setText(QString::number(a.Bulunan));
    LBulunamayan->setText(QString::number(a.Bulunamayan));
    LBulunamayanlar->addItems(a.Bulunamayanlar);
    LBulunamayanlar->setVisible(!a.Bulunamayanlar.isEmpty());
    BilgiKutusu(QStringLiteral("Bilgiler Aktarıldı !.."));
}

TFSayimgirisi::TFSayimgirisi(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FSayimgirisi"));
    setWindowTitle(QStringLiteral("Sayım Girişi"));
    setPlacementSection(QStringLiteral("Stoksayim"));
    grid()->setObjectName(QStringLiteral("DbSayim"));
    addColumns(std::initializer_list<ormo::ui::ColumnSpec>{
        {"Stsirano", "Stok Sıra", ColumnKind::Integer, 60},
        {"Stokkod", "Kod", ColumnKind::Text, 100},
        {"Barkod", "Barkod", ColumnKind::Text, 110},
        {"Stokadi", "Stok Adı", ColumnKind::Text, 200},
        {"Fiyat", "Fiyat", ColumnKind::Float, 80},
        {"Mevcut", "Mevcut", ColumnKind::Float, 70},
        {"Tutar", "Mevcut Mal Tutarı", ColumnKind::Float, 100},
        {"Sayilan", "Sayılan Miktar", ColumnKind::Float, 90},
        {"Fark", "Fark", ColumnKind::Float, 70},
        {"FarkTutar", "Fark Tutarı", ColumnKind::Float, 90},
        {"Ozelkod", "Stok Özelkod", ColumnKind::Text, 80}});
    setQuery(QStringLiteral("SELECT * FROM ") + sirket().work(QStringLiteral("Dsayim")),
             QStringLiteral("Stsirano"));
    setDefaultOrder(QStringLiteral("Stokkod, Stsirano"));
    static const SortColumn siralar[] = {
        {"Stokkod", "Stokkod, Stsirano", true},
        {"Stokadi", "Stokadi, Stsirano", true},
        {"Barkod", "Barkod, Stsirano", true},
        {"Stsirano", "Stsirano", false},
    };
    addSortColumns(siralar);
    setSearchField(QStringLiteral("Stokkod"));

    ormo::ui::GridView* g = grid();
    g->gridModel().setEditable(true);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    auto* salt = new ormo::ui::ReadOnlyCells(g);
    for (int i = 0; i < g->gridModel().columnCount(); ++i)
        g->setItemDelegateForColumn(i, salt);
    for (const QString& alan : {kFiyat, kSayilan}) {
        auto* hucre = new ormo::ui::NumberCell(
            [this, alan](int satir, double deger) { satirYaz(satir, alan, deger); },
            alan == kFiyat ? 5 : 3, QStringLiteral("E") + alan, g);
        hucre->setKeyFilter(this);
        g->setItemDelegateForColumn(g->gridModel().columnOf(alan), hucre);
    }
    g->installEventFilter(this);

    auto* ust = new QHBoxLayout;
    GDepo = new QGroupBox(QStringLiteral(" Depo "), this);
    LDepo = ormo::ui::named(new QLabel(GDepo), QStringLiteral("LDepo"));
    (new QHBoxLayout(GDepo))->addWidget(LDepo);
    ust->addWidget(GDepo, 1);
    RFiyat = new QGroupBox(QStringLiteral(" Fiyatları Stok Kart Fiyat-1 Alanına "), this);
    RYaz =
        ormo::ui::named(new QRadioButton(QStringLiteral("Yaz "), RFiyat), QStringLiteral("RYaz"));
    RYazma = ormo::ui::named(new QRadioButton(QStringLiteral("Yazma"), RFiyat),
                             QStringLiteral("RYazma"));
    auto* fl = new QHBoxLayout(RFiyat);
    fl->addWidget(RYaz);
    fl->addWidget(RYazma);
    RYaz->setChecked(true);
    ust->addWidget(RFiyat);
    topLayout()->addLayout(ust);

    BYenile = addButton(
        QStringLiteral("BYenile"), QStringLiteral("Yenile - F7"), [this] { YenileClick(); },
        QKeySequence(Qt::Key_F7));
    BKaydet = addButton(
        QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"), [this] { KaydetClick(); },
        QKeySequence(Qt::Key_F9));
    BSifirla = addButton(
        QStringLiteral("BSifirla"), QStringLiteral("Sıfırla - F3"), [this] { SifirlaClick(); },
        QKeySequence(Qt::Key_F3));
    BRapor = addButton(
        QStringLiteral("BRapor"), QStringLiteral("Rapor - F2"), [this] { RaporClick(false); },
        QKeySequence(Qt::Key_F2));
    BRapor->installEventFilter(this); // the right button opens the designer
    BMiktarAta = addButton(QStringLiteral("BMiktarAta"), QStringLiteral("Miktar Ata"),
                           [this] { MiktarAtaClick(); });
    BBilgiAl = ormo::ui::button(this, QStringLiteral("BBilgiAl"), QStringLiteral("Bilgi Al"));
    auto* menu = new QMenu(BBilgiAl);
    BilgiAlFormat1 =
        menu->addAction(QStringLiteral("Sabit Barkod, Miktar Formatında Bilgi Al (Formula 7400)"));
    BilgiAlFormat2 = menu->addAction(
        QStringLiteral("Değişken Barkod, Miktar Formatında Bilgi Al (Argox PT-10, PT-12)"));
    menu->addAction(QStringLiteral("Bilgi Alınacak Dosyayı Tipini Seçin ..."))->setEnabled(false);
    BBilgiAl->setMenu(menu);
    buttonRow()->addWidget(BBilgiAl);
    connect(BilgiAlFormat1, &QAction::triggered, this,
            [this] { guarded([this] { BilgiAlClick(1); }); });
    connect(BilgiAlFormat2, &QAction::triggered, this,
            [this] { guarded([this] { BilgiAlClick(2); }); });
    BYardim = addButton(QStringLiteral("BYardim"), QStringLiteral("?"),
                        [] { HataKoduGoster(Dm->K_TGTemp, kYardimKodu); });
    BYardim->setToolTip(
        QStringLiteral("Yardım (Görüntülemek için internet bağlantınız olması gerekir)"));
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış - ESC"), {});
    BarkodAra = addPopupEntry(QStringLiteral("Barkod Ara"), QKeySequence(Qt::CTRL | Qt::Key_O),
                              [this] { BarkodAraClick(); });
    // Posting needs the movement right; writing the prices also the card right (KaydetClick).
    setRightsField(QStringLiteral("Stok"));
    setRight(BKaydet, kStokHareketYetkisi);

    // The counts saved before, and the lines of the one chosen.
    gridPages()->setTabText(0, QStringLiteral("Sayım Girişi"));
    QWidget* onceki =
        addPage(QStringLiteral("Onceki"), QStringLiteral("Önceki Sayımlar ( +  Fazla ,  -  Açık)"));
    OncekiSayfalar = new QTabWidget(onceki);
    OncekiSayfalar->setObjectName(QStringLiteral("OncekiSayfalar"));
    onceki->layout()->addWidget(OncekiSayfalar);
    const auto sayfa = [this](const QString& baslik, ormo::ui::GridView*& grid, const char* ad,
                              std::vector<ormo::ui::GridColumn> sutunlar, QPushButton*& aktar) {
        auto* s = new QWidget(OncekiSayfalar);
        auto* l = new QVBoxLayout(s);
        grid = addGrid(s, QLatin1String(ad), std::move(sutunlar));
        l->addWidget(grid, 1);
        auto* d = new QHBoxLayout;
        d->addStretch();
        aktar = ormo::ui::button(s, QStringLiteral("BAktar"), QStringLiteral("Excel'e Aktar"));
        QPushButton* cik = ormo::ui::button(s, QStringLiteral("BCik"), QStringLiteral("Çıkış"));
        d->addWidget(aktar);
        d->addWidget(cik);
        l->addLayout(d);
        connect(aktar, &QPushButton::clicked, this,
                [this] { guarded([this] { ExceleAktarClick(); }); });
        connect(cik, &QPushButton::clicked, this, [this] { BCikis->click(); });
        OncekiSayfalar->addTab(s, baslik);
    };
    sayfa(QStringLiteral("Önceden Yapılmış Ve Kaydedilmiş Tüm Sayımlar "), DbSayimlar, "DbSayimlar",
          {{QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60},
           {QStringLiteral("SayTarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
           {QStringLiteral("SaySaat"), QStringLiteral("Saat"), ColumnKind::Text, 70},
           {QStringLiteral("Kaydeden"), QStringLiteral("Kayıt Eden"), ColumnKind::Text, 80},
           {QStringLiteral("ToplamTutar"), QStringLiteral("Sayım Anındaki Toplam Tutar"),
            ColumnKind::Float, 160, 0, 2},
           {QStringLiteral("ToplamFark"), QStringLiteral("Sayım Sonucu Toplam Fark"),
            ColumnKind::Float, 160, 0, 2}},
          BAktar1);
    sayfa(QStringLiteral("Sayım Anındaki Stok Bilgileri"), DbSayimsat, "DbSayimsat",
          {{QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60},
           {QStringLiteral("Stsirano"), QStringLiteral("Stok Sıra"), ColumnKind::Integer, 60},
           {QStringLiteral("Stokkod"), QStringLiteral("Stok Kod"), ColumnKind::Text, 100},
           {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı"), ColumnKind::Text, 180},
           {QStringLiteral("Barkod"), QStringLiteral("Barkod"), ColumnKind::Text, 100},
           {QStringLiteral("Fiyat"), QStringLiteral("Fiyat"), ColumnKind::Float, 70},
           {QStringLiteral("Mevcut"), QStringLiteral("Mevcut"), ColumnKind::Float, 70},
           {QStringLiteral("Tutar"), QStringLiteral("Tutar"), ColumnKind::Float, 80},
           {QStringLiteral("Sayilan"), QStringLiteral("Sayılan"), ColumnKind::Float, 70},
           {QStringLiteral("Fark"), QStringLiteral("Fark"), ColumnKind::Float, 70},
           {QStringLiteral("Farktutar"), QStringLiteral("Fark Tutar"), ColumnKind::Float, 80}},
          BAktar2);
    connect(DbSayimlar, &ormo::ui::GridView::rowActivated, this, [this] {
        guarded([this] {
            SayimSatirlariniAc();
            OncekiSayfalar->setCurrentIndex(1);
        });
    });
    connect(OncekiSayfalar, &QTabWidget::currentChanged, this,
            [this] { guarded([this] { SayimSatirlariniAc(); }); });
    resize(1200, 660);
}

void TFSayimgirisi::prepare() {
    if (acildi_)
        return;
    acildi_ = true;
    depoGoster(SayimDeposu(sirket()));
    OncekiSayimlariAc();
    if (SayimDosyasiDolu(sirket()))
        QMetaObject::invokeMethod(
            this,
            [] {
                UyariMesaj(
                    QStringLiteral("Önceden Kalmış Sayım Bilgileri Mevcut. Bunları Silip Sayım "
                                   "Dosyanızı Yenilemenizi Öneririz. Bunun İçin Yenile Düğmesine "
                                   "Basmalısınız. (Eğer Son Girdiğiniz Sayıma Devam Ediyorsanız Bu "
                                   "Uyarıyı Dikkate Almayın)."),
                    10001);
            },
            Qt::QueuedConnection);
}

void TFSayimgirisi::depoGoster(int Depo) {
    LDepo->setText(Depo == 0 ? QString()
                             : sirket()
                                   .scalar(QStringLiteral("SELECT Depoadi FROM Depolar WHERE "
                                                          "Sirano = :Sirano"),
                                           {{QStringLiteral("Sirano"), Depo}})
                                   .toString());
}

void TFSayimgirisi::OncekiSayimlariAc() {
    DbSayimlar->open(std::make_unique<ormo::db::ListQuery>(sirket(), OncekiSayimlarSql(),
                                                           QStringLiteral("Sirano"),
                                                           QStringLiteral("Sirano")),
                     QString(), QVariant(), 0);
}

void TFSayimgirisi::SayimSatirlariniAc() {
    const int satir = DbSayimlar->currentRow();
    const int sayim =
        satir < 0 ? 0 : DbSayimlar->gridModel().value(satir, QStringLiteral("Sirano")).toInt();
    DbSayimsat->open(
        std::make_unique<ormo::db::ListQuery>(
            sirket(), SayimSatirlariSql(), QStringLiteral("Sayimsat.Bassirano, Sayimsat.Sirano"),
            QStringLiteral("Sirano"),
            [sayim](ormo::db::Query& q) { q.bind(QStringLiteral("Bassirano"), sayim); }),
        QString(), QVariant(), 0);
}

void TFSayimgirisi::ExceleAktarClick() {
    const int satir = DbSayimlar->currentRow();
    if (satir < 0)
        return;
    const int sayim = DbSayimlar->gridModel().value(satir, QStringLiteral("Sirano")).toInt();
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(QStringLiteral("RSayim"));
    if (d.exec() != 1)
        return;
    TabloDisaAktar(
        ormo::report::DataSet::fromList(std::make_unique<ormo::db::ListQuery>(
            sirket(), SayimSatirlariSql(), QStringLiteral("Sayimsat.Bassirano, Sayimsat.Sirano"),
            QStringLiteral("Sirano"),
            [sayim](ormo::db::Query& q) { q.bind(QStringLiteral("Bassirano"), sayim); })),
        d.HedefYol(), d.EDosyatipi->currentRow(), 0, QStringLiteral("Sayım Bilgileri"));
}

void TFSayimgirisi::satirYaz(int Satir, const QString& Alan, double Deger) {
    const int stsirano = rows().value(Satir, QStringLiteral("Stsirano")).toInt();
    const double fiyat = Alan == kFiyat ? Deger : rows().value(Satir, kFiyat).toDouble();
    const double sayilan = Alan == kSayilan ? Deger : rows().value(Satir, kSayilan).toDouble();
    guarded([&] { SayimSatiriYaz(sirket(), stsirano, fiyat, sayilan); });
    // The sheet is read again once the editor has closed, and Enter moves on from there.
    const int sutun = bekleyenSutun_;
    bekleyenSutun_ = -1;
    QMetaObject::invokeMethod(
        this,
        [this, Satir, sutun] {
            refresh(true);
            if (sutun >= 0)
                ilerle(Satir, sutun);
        },
        Qt::QueuedConnection);
}

void TFSayimgirisi::ilerle(int satir, int Sutun) {
    ormo::ui::GridView* g = grid();
    if (satir < 0 || rows().rowCount() == 0)
        return;
    const int son = rows().rowCount() - 1;
    if (Sutun == rows().columnOf(kSayilan)) {
        g->setCurrentIndex(rows().index(std::min(satir + 1, son), Sutun));
        return;
    }
    if (Sutun + 1 < rows().columnCount())
        g->setCurrentIndex(rows().index(satir, Sutun + 1));
    else
        g->setCurrentIndex(rows().index(std::min(satir + 1, son), 0));
}

bool TFSayimgirisi::eventFilter(QObject* watched, QEvent* event) {
    if (watched == BRapor && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        guarded([this] { RaporClick(true); });
        return true;
    }
    if (event->type() == QEvent::KeyRelease && watched == grid()) {
        // A digit typed into the price or count column opened its editor: data, not search.
        const int sutun = grid()->currentIndex().column();
        const QString metin = static_cast<QKeyEvent*>(event)->text();
        if ((sutun == rows().columnOf(kFiyat) || sutun == rows().columnOf(kSayilan)) &&
            !metin.isEmpty() && metin.front().isDigit())
            return true;
    }
    if (event->type() != QEvent::KeyPress)
        return ListWindow::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    ormo::ui::GridView* g = grid();
    const int sutun = g->currentIndex().column();
    if (watched != g) {
        // An editor of the sheet: Enter writes the cell, and the cursor moves on afterwards.
        if (enter)
            bekleyenSutun_ = sutun;
        return ListWindow::eventFilter(watched, event);
    }
    if (enter) {
        if (bekleyenSutun_ >= 0) {
            // The editor's Enter on its way up: the write moves on. A text that was no number
            // wrote nothing, and the next Enter moves again.
            QMetaObject::invokeMethod(
                this, [this] { bekleyenSutun_ = -1; }, Qt::QueuedConnection);
            return true;
        }
        ilerle(g->currentRow(), sutun);
        return true;
    }
    // In the price and count columns digits are data; any other text is the search's (its
    // key release reaches the list).
    const bool duzenlenir = sutun == rows().columnOf(kFiyat) || sutun == rows().columnOf(kSayilan);
    const QString metin = k->text();
    if (duzenlenir && !metin.isEmpty() && metin.front().isPrint()) {
        const QChar c = metin.front();
        if (!(c.isDigit() || c == u',' || c == u'.' || c == u'-'))
            return true;
    } else if (!metin.isEmpty() && metin.front().isPrint()) {
        return true; // no editor outside those columns: the key is the search's
    }
    return ListWindow::eventFilter(watched, event);
}

void TFSayimgirisi::YenileClick() {
    TFOzelKodSec F(this);
    if (F.exec() != 1)
        return;
    if (EvetHayirSor(QStringLiteral("Bu Sayım Ekranındaki Geçici Bilgileri Silip Stok "
                                    "Bilgilerinden Kartların Son Durumlarını Okumak İstediğinize "
                                    "Eminmisiniz ?..")) != 1)
        return;
    if (EvetHayirSor(QStringLiteral("Stok Miktarlarının Yeniden Hesaplanması Gerekiyor. Bu İşlemi "
                                    "Şimdi Yapmak İster misiniz ?..")) != 1)
        return;
    SayimSuzgeci s;
    s.Depo = F.Depo();
    s.Ozkod[0] = F.Eozekod1->text();
    s.Ozkod[1] = F.Eozekod2->text();
    s.Ozkod[2] = F.Eozekod3->text();
    s.Grup = F.Grup();
    {
        WaitWindow bekle(QStringLiteral("Stok miktarları hesaplanıyor..."));
        TumStokMiktarlariniHesapla(sirket(), StokListeSorgusu{}, StokHesapKaynaklariOku(sirket()));
        bekle.setText(QStringLiteral("Sayım dosyası hazırlanıyor..."));
        SayimDosyasiHazirla(sirket(), s);
    }
    depoGoster(s.Depo);
    sortBy(QStringLiteral("Stokkod"));
    refresh();
    BilgiKutusu(QStringLiteral("Dosya Yenilendi. Sayım Bilgilerinizi Girebilirsiniz."));
}

void TFSayimgirisi::KaydetClick() {
    grid()->postPending();
    const bool fiyatYaz = RYaz->isChecked();
    if (fiyatYaz && !YetkiKontrol(QStringLiteral("Stok"), kStokFiyatYetkisi, true, Dm->K_Users))
        return;
    if (!TarihAraligiKontrol(true, QDate::currentDate()))
        return;
    if (EvetHayirSor(
            QStringLiteral("Sayım Sonuçlarını Kayıt Etmek İstediğinize Emin misiniz ?..")) != 1)
        return;
    try {
        WaitWindow bekle(QStringLiteral("Sayım kayıt ediliyor..."));
        SayimKaydet(sirket(), fiyatYaz, Kullanici, QDateTime::currentDateTime());
    } catch (const ormo::db::DbError&) {
        UyariMesaj(QStringLiteral("Sayım Bilgileri Kayıt Edilirken Bir Sorun Oluştu. Yeniden "
                                  "Deneyin."),
                   10001);
        refresh();
        return;
    }
    BilgiKutusu(QStringLiteral("Sayım Kaydedildi !.."));
    OncekiSayimlariAc();
    refresh();
}

void TFSayimgirisi::SifirlaClick() {
    SayimSifirla(sirket());
    sortBy(QStringLiteral("Stokkod"));
    refresh();
}

void TFSayimgirisi::MiktarAtaClick() {
    SayimMiktarAta(sirket());
    sortBy(QStringLiteral("Stokkod"));
    refresh();
}

void TFSayimgirisi::BarkodAraClick() {
    TFBirbilgial F(this);
    F.BilgiTuru = 8;
    if (F.exec() != 1)
        return;
    const QString barkod = F.EBarkod->text();
    QVariant kart;
    guarded([&] {
        kart = sirket().scalar(QStringLiteral("SELECT MIN(Stsirano) FROM Stokkart WHERE Barkod "
                                              "= :Barkod"),
                               {{QStringLiteral("Barkod"), barkod}});
        if (kart.isNull() && sirket().tableExists(QStringLiteral("Stekbar")))
            kart = sirket().scalar(
                QStringLiteral("SELECT MIN(Stsirano) FROM Stekbar WHERE Barkod = :Barkod"),
                {{QStringLiteral("Barkod"), barkod}});
    });
    if (kart.isNull() || !moveTo(QStringLiteral("Stsirano"), kart))
        UyariMesaj(QStringLiteral("Aradığınız Barkod Bulunamadı !.."), 10001);
}

void TFSayimgirisi::BilgiAlClick(int Format) {
    BilgiKutusu(QStringLiteral("Aktarımdan Önce Stoklara Bakım Yapmanızı Öneririz."));
    BilgiKutusu(QStringLiteral("Sayım Ekranında Stok Miktarlarını Sıfırlamanızı Öneririz."));
    TFSayimbilaktar F(Format, this);
    F.exec();
    SayimFarklariniHesapla(sirket());
    refresh();
}

bool TFSayimgirisi::RaporHazirla(ormo::report::Report& Rapor) {
    if (!RaporYukle(Rapor, QStringLiteral("Sayım Raporu")))
        return false;
    RaporDegiskenAta();
    ormo::db::Query q(sirket(),
                      QStringLiteral("SELECT SUM(CASE WHEN Fark < 0 THEN 1 ELSE 0 END) AS "
                                     "Eksikler, SUM(CASE WHEN Fark = 0 THEN 1 ELSE 0 END) AS "
                                     "Aynilar, SUM(CASE WHEN Fark > 0 THEN 1 ELSE 0 END) AS "
                                     "Fazlalar, SUM(CASE WHEN Fark > 0 THEN Fark ELSE 0 END) AS "
                                     "FazlaMalTop, SUM(CASE WHEN Fark < 0 THEN Fark ELSE 0 END) "
                                     "AS AzMalTop FROM ") +
                          sirket().work(QStringLiteral("Dsayim")));
    q.open();
    for (const char* ad : {"Eksikler", "Aynilar", "Fazlalar"})
        Rapor.setVariable(QLatin1String(ad), q.asInt(QLatin1String(ad)));
    for (const char* ad : {"FazlaMalTop", "AzMalTop"})
        Rapor.setVariable(QLatin1String(ad), q.asDouble(QLatin1String(ad)));
    q.close();
    // The differences in the sheet's order (by key, unordered in the old program's terms).
    Rapor.setDataSet(
        QStringLiteral("frDbRapor"),
        ormo::report::DataSet::fromList(std::make_unique<ormo::db::ListQuery>(
            sirket(),
            QStringLiteral("SELECT * FROM ") + sirket().work(QStringLiteral("Dsayim")) +
                QStringLiteral(" WHERE Fark <> 0"),
            currentOrder(), QStringLiteral("Stsirano"))));
    return true;
}

void TFSayimgirisi::RaporClick(bool Tasarla) {
    ormo::report::Report rapor;
    if (RaporHazirla(rapor))
        RaporuAc(rapor, Tasarla, this);
}
