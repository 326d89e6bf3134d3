/*
 * Shows the stock cards in a window with a card page and a group page, and starts the dialogs and
 * maintenance runs that work on them. The constructor builds the pages, buttons, menu and signals;
 * prepare then reads the settings and sets the first query. A new filter, group or order is first
 * stored in Filtre, the Secili fields or SiralamaKodu, then sorguKur turns them into query, order
 * and title, and a refresh reads the rows. Mass updates build their restriction from the same
 * filter and group values. Dialogs return a card number, which the list uses to find its row
 * again.
 */
#include "stock/windows/tfstokkart.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/report_data/data_set.h"
#include "platform/report_data/export.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/birbilgial.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/shell_hooks.h"
#include "stock/stock_error.h"
#include "stock/stok_kart_kaydet.h"
#include "stock/stok_resim_bakimi.h"
#include "stock/stok_secim.h"
#include "stock/stok_toplu_guncelle.h"
#include "stock/stok_yeniden_hesap.h"
#include "stock/stokkart_record.h"
#include "stock/windows/stok_grup_sayfasi.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/tfdepogor.h"
#include "stock/windows/tfstfilitre.h"
#include "stock/windows/tfstgrupbildegisnew.h"
#include "stock/windows/tfstoknew.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

// The key field of the list: setQuery, moveTo, refreshAt and ListeDegerleri find a card by it, so
// it has to match the field name in the query and in kSutunlar.
const QString kStsirano = QStringLiteral("Stsirano");
const QString kBaslik = QStringLiteral("Stok Kartlar");
const QString kEkran = QStringLiteral("Stokkart");
const QString kYetki = QStringLiteral("Stok");

// The field names tie several places together: kartBicimi and paintCell compare them as exact
// text, and a title click hands them on as the order name. Renaming one here alone would lose its
// number format or its minimum/maximum drawing. Minseviye, Maxseviye, Aktif, Gruprenk and
// Altgruprenk are read from the rows as well, though they are no columns here.
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Stsirano", "Sıra No", ColumnKind::Integer, 50},
    {"Stokkod", "Stok Kod", ColumnKind::Text, 100},
    {"Stokadi", "Stok Adı", ColumnKind::Text, 240},
    {"Miktar", "", ColumnKind::Float, 80},
    {"Birim", "", ColumnKind::Text, 50},
    {"Barkod", "Barkod ", ColumnKind::Text, 110},
    {"Sipariskodu", "Sipariş Kodu", ColumnKind::Text, 90},
    {"Fiyat1", "Alış Fiyatı-1", ColumnKind::Float, 90},
    {"Fiyat4", "Satış Fiyatı-1", ColumnKind::Float, 90},
    {"Kdvor", "Kdv", ColumnKind::Integer, 40},
    {"Grupadi", "Grup", ColumnKind::Text, 110},
    {"Altgrupadi", "Alt Grup", ColumnKind::Text, 110},
    {"Siplimiktar", "Siparişli Net Miktar", ColumnKind::Float, 90},
    {"Alinansip", "Alınan Sipariş", ColumnKind::Float, 80},
    {"Verilensip", "Verilen Sipariş", ColumnKind::Float, 80},
    {"Ozkod1", "Özel Kod-1", ColumnKind::Text, 80},
    {"Ozkod2", "Özel Kod-2", ColumnKind::Text, 80},
    {"Ozkod3", "Özel Kod-3", ColumnKind::Text, 80},
    {"Stoknot", "Stok Notu", ColumnKind::Text, 120},
    {"MinimumaKalan", "Minimuma Kalan", ColumnKind::Float, 80},
    {"MaksimumaKalan", "Maksimuma Kalan", ColumnKind::Float, 80},
    {"Muhalkod", "Alış Muhasebe Kodu", ColumnKind::Text, 100},
    {"Muhsatkod", "Satış Muhasebe Kodu", ColumnKind::Text, 100},
    {"Fiyat2", "Alış Fiyatı-2", ColumnKind::Float, 90},
    {"Fiyat3", "Alış Fiyatı-3", ColumnKind::Float, 90},
    {"Fiyat5", "Satış Fiyatı-2", ColumnKind::Float, 90},
    {"Fiyat6", "Satış Fiyatı-3", ColumnKind::Float, 90},
    {"Alinan", "Alınan", ColumnKind::Float, 80},
    {"Satilan", "Satılan", ColumnKind::Float, 80},
    {"Minfiyat", "Min. Fiyat", ColumnKind::Float, 80},
    {"Maxfiyat", "Max. Fiyat", ColumnKind::Float, 80},
    {"Resimsayisi", "Resim Sayısı", ColumnKind::Integer, 60},
};

// The list's number formats: prices with two to seven decimals, quantities with as many as the
// stock decimals setting gives.
QString kartBicimi(const QString& alan, int StokVirgul) {
    static const QStringList fiyatlar{QStringLiteral("Fiyat1"), QStringLiteral("Fiyat2"),
                                      QStringLiteral("Fiyat3"), QStringLiteral("Fiyat4"),
                                      QStringLiteral("Fiyat5"), QStringLiteral("Fiyat6")};
    // Minseviye and Maxseviye are not among kSutunlar, but would get the quantity format if they
    // were shown.
    static const QStringList miktarlar{QStringLiteral("Miktar"),    QStringLiteral("Siplimiktar"),
                                       QStringLiteral("Minseviye"), QStringLiteral("Maxseviye"),
                                       QStringLiteral("Alinansip"), QStringLiteral("Verilensip")};
    if (fiyatlar.contains(alan))
        return QStringLiteral(",0.00#####");
    // One zero is appended for each decimal: StokVirgul 3 gives ",0.000" and 0 gives ",0.". qMax
    // keeps a negative setting from becoming a negative string length.
    if (miktarlar.contains(alan))
        return QStringLiteral(",0.") + QString(qMax(0, StokVirgul), u'0');
    // Other fields, such as Alinan or Minfiyat, get no format of their own from here.
    return {};
}

// The list's formats on the shared look; the cells left to the minimum and the maximum show
// " - " for a card without that level, and with group colours a level passed shows on red
// (minimum) or olive (maximum).
class KartListesiGorunumu : public BicimliGridGorunumu {
public:
    // Both settings are taken by reference, not copied: the look is built before ayarlariOku has
    // read them, and later values count from the next painting on. The referenced variables must
    // therefore outlive the look.
    KartListesiGorunumu(const bool& Renkli, const int& StokVirgul)
        : BicimliGridGorunumu(
              [&StokVirgul](const QString& alan) { return kartBicimi(alan, StokVirgul); }),
          renkli_(Renkli) {}
    // Cells other than MinimumaKalan and MaksimumaKalan go to the base class unchanged; those two
    // are decided here from the level stored in the same row.
    void paintCell(QPainter& painter, const QRect& rect, const ormo::ui::GridView& grid,
                   const QModelIndex& index, const ormo::ui::CellStyle& style) const override {
        const ormo::ui::GridModel& m = grid.gridModel();
        // Without rows or a valid index there is no field name to look up, so this test has to
        // come before m.column.
        if (m.isEmpty() || !index.isValid()) {
            BicimliGridGorunumu::paintCell(painter, rect, grid, index, style);
            return;
        }
        const QString& alan = m.column(index.column()).field;
        const bool min = alan == QLatin1String("MinimumaKalan");
        if (!min && alan != QLatin1String("MaksimumaKalan")) {
            BicimliGridGorunumu::paintCell(painter, rect, grid, index, style);
            return;
        }
        // The level itself is a separate field of the row, Minseviye or Maxseviye; the cell's own
        // field holds what remains up to it.
        const double seviye =
            m.value(index.row(), min ? QStringLiteral("Minseviye") : QStringLiteral("Maxseviye"))
                .toDouble();
        const double kalan = m.value(index.row(), alan).toDouble();
        QColor zemin = style.background;
        QString metin = index.data().toString();
        // A level of 0 means none was set, and an empty value also converts to 0. With colours on,
        // Minseviye 10 and MinimumaKalan -3 give a red ground, while Maxseviye 50 and
        // MaksimumaKalan -5 give olive; the number stays as the text in both.
        if (seviye == 0)
            metin = QStringLiteral(" - ");
        else if (renkli_ && kalan < 0)
            zemin = min ? QColor(255, 0, 0) : QColor(128, 128, 0);
        else
            return;
        if (!SagaYasliYaz(painter, rect, style, metin, zemin))
            painter.fillRect(rect, zemin); // too wide to write: the colour alone
    }

private:
    // Refers to the window's GrupRenkli, so a changed setting needs no new look.
    const bool& renkli_;
};

} // namespace

// The order of the building steps matters: the menu entries reuse the buttons of dugmeleriKur,
// setRight needs the controls of the group page, the button row and the menu, and baglantilariKur
// connects what the earlier steps created.
TFStokkart::TFStokkart(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStokkart"));
    setWindowTitle(kBaslik);
    setPlacementSection(kEkran);
    setScreenName(kEkran);
    setRecordInfoKind(10);
    Sayfalar = gridPages();
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    // Page 0 is the card page; kartlarSayfasinda compares the current page with this pointer, so
    // the tab's text may change freely.
    SKartlar = Sayfalar->widget(0);
    SKartlar->setObjectName(QStringLiteral("SKartlar"));
    Sayfalar->setTabText(0, kBaslik);
    DbStokkart = grid();
    DbStokkart->setObjectName(QStringLiteral("DbStokkart"));
    // The window owns the look and the grid receives a bare pointer, which the destructor takes
    // back.
    gorunum_ = std::make_unique<KartListesiGorunumu>(GrupRenkli, StokVirgul);
    DbStokkart->setLook(gorunum_.get());

    adKutusuKur();
    gruplarSayfasiKur();
    dugmeleriKur();
    menuKur();
    setRightsField(kYetki);
    // Copying shares right 2 with the New buttons, since a copy is also stored as a new card.
    setRight(2, {BYeni, MKopyala, Gruplar->BYeniGrup});
    setRight(3, {BDuzelt, Gruplar->BGrupDuzelt});
    setRight(4, {BIncele});
    setRight(5, {BSil, Gruplar->BGrupSil});
    setRight(21, {BEkstre});

    baglantilariKur();
    // A card in its sub-group's colour, or its group's when the sub-group has none.
    DbStokkart->setRowStyler([this](int satir, bool secili, ormo::ui::CellStyle& stil) {
        if (!GrupRenkli)
            return;
        // A colour of 0 counts as none, which is also what a missing value converts to:
        // Altgruprenk 0 with Gruprenk 255 colours the row with 255.
        const quint32 alt = rows().value(satir, QStringLiteral("Altgruprenk")).toUInt();
        GrupSatirRengi(alt != 0 ? alt : rows().value(satir, QStringLiteral("Gruprenk")).toUInt(),
                       secili, true, stil);
    });
    refreshOnReturn([this] { Yenile(); });

    // Code 1 here is paired with code 2 in the destructor, under the same title; the two calls
    // have to stay matched.
    PencereMenuGuncelle(1, kBaslik);
    StokFiltreTemizle(Filtre);
    // This has to follow the setRight calls, which name the controls belonging to each right. It
    // is left out while there is no Dm.
    if (Dm)
        guarded([this] { applyRights(); });
    resize(1020, 580);
}

void TFStokkart::adKutusuKur() {
    // The name box above the list.
    GAdicinde = new QGroupBox(QStringLiteral(" Stok Adı İçinde Geçen "), this);
    GAdicinde->setObjectName(QStringLiteral("GAdicinde"));
    auto* adSatiri = new QHBoxLayout(GAdicinde);
    EAdicinde = ormo::ui::textField(GAdicinde, QStringLiteral("EAdicinde"), 40);
    SbAdicindeAra =
        ormo::ui::toolButton(GAdicinde, QStringLiteral("SbAdicindeAra"), QStringLiteral("Ara"),
                             QStringLiteral("Stok Adı İçinde Geçen Filitrele"));
    SbAdicindeTemizle =
        ormo::ui::toolButton(GAdicinde, QStringLiteral("SbAdicindeTemizle"), QStringLiteral("X"),
                             QStringLiteral("Filitreyi temizle"));
    adSatiri->addWidget(EAdicinde, 1);
    adSatiri->addWidget(SbAdicindeAra);
    adSatiri->addWidget(SbAdicindeTemizle);
    topLayout()->addWidget(GAdicinde);
    // The box starts hidden; ayarlariOku shows it if the settings ask for it, and F12 shows it on
    // demand.
    GAdicinde->hide();
    connect(EAdicinde, &QLineEdit::returnPressed, this,
            [this] { guarded([this] { adIcindeAra(EAdicinde->text()); }); });
    connect(SbAdicindeAra, &QToolButton::clicked, this,
            [this] { guarded([this] { adIcindeAra(EAdicinde->text()); }); });
    // Searching for an empty text takes the name out of the filter and reads the list again; the
    // other filter values stay.
    connect(SbAdicindeTemizle, &QToolButton::clicked, this, [this] {
        EAdicinde->clear();
        guarded([this] { adIcindeAra({}); });
    });
}

// The group page knows nothing of the card list: it reports a choice through the first function,
// which ends in grupSecildi, and asks for the colour setting through the second each time it needs
// it.
void TFStokkart::gruplarSayfasiKur() {
    Gruplar = new StokGrupSayfasi(
        *this,
        [this](int Grup, const QString& GrupAdi, int AltGrup, const QString& AltGrupAdi) {
            grupSecildi(Grup, GrupAdi, AltGrup, AltGrupAdi);
        },
        [this] { return GrupRenkli; });
    BTumKartlar = Gruplar->DugmeEkle("BTumKartlar", QStringLiteral("Ana Grupdaki Tüm Kartları Seç"),
                                     [this] { Gruplar->GrupSec(true); });
    BAltGrupSil = Gruplar->DugmeEkle("BAltGrupSil", QStringLiteral("Alt Grubu Sil"),
                                     [this] { Gruplar->AltGrubuSil(); });
    // The stretch takes up the free space, so the exit button added after it sits at the far end
    // of the row.
    Gruplar->Dugmeler->addStretch(1);
    QPushButton* grupCikis =
        ormo::ui::button(Gruplar->Sayfa, QStringLiteral("BGrupCikis"), QStringLiteral("Çıkış"));
    Gruplar->Dugmeler->addWidget(grupCikis);
    connect(grupCikis, &QPushButton::clicked, this, [this] { leave(-1); });
}

void TFStokkart::dugmeleriKur() {
    addColumns(kSutunlar);
    // Each sortable field is registered with its order clause in the dialect of the connected
    // database, from the same StokListeSirasi that sorguKur uses for the default order.
    for (const QString& alan : StokSiralanabilirAlanlar())
        addSortColumn(alan, StokListeSirasi(hooks().database().dialect(), alan));

    BYeni = addAction(ormo::ui::ListAction::New, QStringLiteral("BYeni"),
                      QStringLiteral("Yeni - F7"), [this] { YeniKart(); });
    BDuzelt = addAction(ormo::ui::ListAction::Edit, QStringLiteral("BDuzelt"),
                        QStringLiteral("Düzelt - F8"), [this] { KartIslemi(2, false); });
    BIncele = addAction(ormo::ui::ListAction::Inspect, QStringLiteral("BIncele"),
                        QStringLiteral("İncele - F4"), [this] { KartIslemi(3, false); });
    BSil = addAction(ormo::ui::ListAction::Delete, QStringLiteral("BSil"),
                     QStringLiteral("Sil - F3"), [this] { KartSil(); });
    // The card meant is the current row of the card list, which is out of sight while the group
    // page is open; hence the page test here and for the chart button.
    BEkstre = addButton(QStringLiteral("BEkstre"), QStringLiteral("Ekstre"), [this] {
        if (kartlarSayfasinda())
            kartPenceresi(QStringLiteral("TFstokekstre"));
    });
    BGrafik = addButton(QStringLiteral("BGrafik"), QStringLiteral("Grafik"), [this] {
        if (kartlarSayfasinda())
            kartPenceresi(QStringLiteral("TRGrafik"));
    });
    SBRefresh = ormo::ui::toolButton(this, QStringLiteral("SBRefresh"), QStringLiteral("Yenile"));
    buttonRow()->addWidget(SBRefresh);
    // It has no click function, because its work is to open the popup menu that menuKur fills
    // afterwards.
    BIslemler = addButton(QStringLiteral("BIslemler"), QStringLiteral("İşlemler"), {});
    BIslemler->setMenu(popupMenu());
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
}

// Entries added with addButtonEntry share an existing button, so dugmeleriKur must have run before
// this.
void TFStokkart::menuKur() {
    addButtonEntry(QStringLiteral("Yeni Kart"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    // KartIslemi skips its button test for a copy, so the entry's own state, which follows right
    // 2, is tested here; the F6 key passes through the same test.
    MKopyala = addPopupEntry(QStringLiteral("Kopyala"), QKeySequence(Qt::Key_F6), [this] {
        if (MKopyala->isEnabled() && MKopyala->isVisible())
            KartIslemi(1, true);
    });
    addButtonEntry(QStringLiteral("İncele"), BIncele);
    addButtonEntry(QStringLiteral("Sil"), BSil);
    addButtonEntry(QStringLiteral("Ekstre"), BEkstre, QKeySequence(Qt::CTRL | Qt::Key_E));
    addPopupEntry(QStringLiteral("Stok Analiz"), QKeySequence(Qt::CTRL | Qt::Key_N),
                  [this] { kartPenceresi(QStringLiteral("TFStanaliz")); });
    addPopupEntry(QStringLiteral("Aylık Durumu"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
        if (kartlarSayfasinda())
            kartPenceresi(QStringLiteral("TFStaylikdur"));
    });
    addPopupEntry(QStringLiteral("Depo Durumu"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
        if (isEmpty())
            return;
        TFdepogor F(this);
        F.StokNo = currentKey().toInt();
        F.exec();
    });
    // The list is read again when the window closes, whatever was done in it.
    addPopupEntry(QStringLiteral("İnternet Tanımları"), QKeySequence(Qt::CTRL | Qt::Key_I), [this] {
        kartPenceresi(QStringLiteral("TFStokwebayar"));
        Yenile();
    });
    addButtonEntry(QStringLiteral("Grafik"), BGrafik, QKeySequence(Qt::CTRL | Qt::Key_G));
    addPopupEntry(QStringLiteral("Filitre"), QKeySequence(Qt::CTRL | Qt::Key_F),
                  [this] { Filitre(); });
    QMenu* diger = popupMenu()->addMenu(QStringLiteral("Diğer Filitreler"));
    // Adds an entry to a submenu with the same treatment as the window's own entries: its key
    // works while the menu is closed, and its work runs inside guarded.
    const auto altMenu = [this](QMenu* menu, const QString& baslik, const QKeySequence& tus,
                                std::function<void()> islem) {
        QAction* a = menu->addAction(baslik);
        a->setShortcut(tus);
        // The key answers while the focus is in this window or one of its children, so other open
        // windows can use the same keys.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // A shortcut needs its action on a widget that can hold the focus, not just in a closed
        // menu. The QWidget:: prefix is needed because the window's own addAction, which creates
        // list buttons, hides the Qt one.
        QWidget::addAction(a);
        connect(a, &QAction::triggered, this, [this, islem = std::move(islem)] { guarded(islem); });
        return a;
    };
    altMenu(diger, QStringLiteral("Adı İçinde Geçen Filitresi"), QKeySequence(Qt::Key_F12),
            [this] { adIcindeAc(); });
    altMenu(diger, QStringLiteral("Aktif / Pasif Olarak İşaretle"),
            QKeySequence(Qt::SHIFT | Qt::Key_F4), [this] { AktifPasif(); });
    // The numbers are the stored values of the Aktif field, in which 0 is active and 1 is passive;
    // see AktifPasif.
    altMenu(diger, QStringLiteral("Aktif Kayıtları Göster"), QKeySequence(Qt::SHIFT | Qt::Key_F5),
            [this] { durumGoster(0); });
    altMenu(diger, QStringLiteral("Pasif Kayıtları Göster"), QKeySequence(Qt::SHIFT | Qt::Key_F6),
            [this] { durumGoster(1); });
    addPopupEntry(QStringLiteral("Ek Alan Girişi"), QKeySequence(Qt::CTRL | Qt::Key_K),
                  [this] { kartPenceresi(QStringLiteral("TFStokekalan")); });
    QMenu* barkod = popupMenu()->addMenu(QStringLiteral("Barkod İşlemleri"));
    altMenu(barkod, QStringLiteral("Barkod Yazıcıya Gönder"), QKeySequence(Qt::CTRL | Qt::Key_B),
            [this] { kartPenceresi(QStringLiteral("TFBarkodyazetisec")); });
    altMenu(barkod, QStringLiteral("Ek Barkod"), {},
            [this] { kartPenceresi(QStringLiteral("TFStekbarkod")); });
    altMenu(barkod, QStringLiteral("Barkod Ara"), QKeySequence(Qt::CTRL | Qt::Key_O),
            [this] { BarkodAra(); });
    addPopupEntry(QStringLiteral("Alış Fiyatları"), {},
                  [this] { kartPenceresi(QStringLiteral("TFStokfiyat1")); });
    addPopupEntry(QStringLiteral("Satış Fiyatları"), QKeySequence(Qt::CTRL | Qt::Key_S),
                  [this] { kartPenceresi(QStringLiteral("TFStokfiyat2")); });
    addPopupEntry(QStringLiteral("Eski Fiyat Bilgileri"), {},
                  [this] { kartPenceresi(QStringLiteral("TFStokfiydeg")); });
    // The maintenance entries remain clickable without the right; each asks bakimYetkisi when it
    // runs, before it touches data.
    MBakim = popupMenu()->addMenu(QStringLiteral("Bakım"));
    altMenu(MBakim, QStringLiteral("Miktar Kontrol"), QKeySequence(Qt::CTRL | Qt::Key_M),
            [this] { MiktarKontrol(); });
    altMenu(MBakim, QStringLiteral("Miktar Kontrol (Tüm Stoklar İçin)"),
            QKeySequence(Qt::CTRL | Qt::Key_T), [this] { TumMiktarKontrol(); });
    altMenu(MBakim, QStringLiteral("Analizleri Yeniden Hesapla"), {},
            [this] { AnalizleriHesapla(); });
    altMenu(MBakim, QStringLiteral("Son Alış Fiyatlarını Stok Karta Ata (Kdv Dahil Fiyatı)"), {},
            [this] { SonAlisFiyatlariniYaz(1); });
    altMenu(MBakim, QStringLiteral("Son Alış Fiyatlarını Stok Karta Ata (Kdv Hariç Net Fiyatı)"),
            {}, [this] { SonAlisFiyatlariniYaz(2); });
    altMenu(MBakim, QStringLiteral("Stok Kart Eksik Bilgi Kontrolü"), {},
            [this] { EksikBilgiKontrol(); });
    altMenu(MBakim, QStringLiteral("Web Resimlerini Kontrol Et"), {}, [this] {
        if (!bakimYetkisi())
            return;
        // A refused write is reported here with its own message; other errors pass on to guarded.
        try {
            WebResimleriniDuzelt(hooks().database());
        } catch (const StokKayitHatasi& h) {
            hooks().warn(h.message(), 0);
        }
    });
    altMenu(MBakim, QStringLiteral("Resim Sayılarını Yeniden Hesapla"), {}, [this] {
        if (!bakimYetkisi())
            return;
        // The list carries Resimsayisi as a column, so it is read again after the count to show
        // the new numbers.
        StokResimSayilariniHesapla(hooks().database());
        Yenile();
    });
    addPopupEntry(QStringLiteral("Toplu Bilgi Güncelle"), QKeySequence(Qt::CTRL | Qt::Key_L),
                  [this] { TopluBilgiGuncelle(); });
    QMenu* dosya = popupMenu()->addMenu(QStringLiteral("Dosyaya Aktar"));
    // This one works without a current card, so it goes past kartPenceresi and its test for an
    // empty list.
    altMenu(dosya, QStringLiteral("Terazi İçin Dosya Hazırla"), {},
            [this] { KayitliPencereyiAc(QStringLiteral("TFTerazigonder"), this); });
    addPopupEntry(QStringLiteral("Dışarıya Bilgi Aktar"), {}, [this] { disariAktar(); });
}

void TFStokkart::baglantilariKur() {
    connect(SBRefresh, &QToolButton::clicked, this, [this] { guarded([this] { Yenile(); }); });
    // A title sorts by its column, which also becomes the search column.
    connect(DbStokkart->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        // The header's section number is used as an index into the columns, so it is checked
        // against their count first.
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        // The typed search text belongs to the old search column and is cleared before sorguKur
        // sets the new one.
        guarded([this, sutun] {
            setSearchText({});
            // Only the order changes: the rows are counted as they were, the card stays current.
            StokListeSirala(rows().column(sutun).field.toUpper(), true);
        });
    });
    // Runs for a click on a tab and also when code changes the page, as F10 and grupSecildi do.
    // Search texts are dropped on both pages, and the groups are read each time their page opens.
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int) {
        setSearchText({});
        Gruplar->AramaTemizle();
        if (!kartlarSayfasinda()) {
            guarded([this] { Gruplar->GrupListesiniAc(-1); });
            Gruplar->Dbgrupsec->setFocus();
        } else {
            DbStokkart->setFocus();
        }
    });
    // Activating a main group takes all of its cards, as the BTumKartlar button does; activating a
    // sub-group narrows the list to that one.
    connect(Gruplar->Dbgrupsec, &ormo::ui::GridView::rowActivated, this,
            [this] { guarded([this] { Gruplar->GrupSec(true); }); });
    connect(Gruplar->Dbaltgrupsec, &ormo::ui::GridView::rowActivated, this,
            [this] { guarded([this] { Gruplar->AltGrupSec(); }); });
    // For keys without a menu entry; the context keeps them to this window and its children.
    const auto kisayol = [this](const QKeySequence& tus, std::function<void()> islem) {
        auto* k = new QShortcut(tus, this);
        k->setContext(Qt::WidgetWithChildrenShortcut);
        connect(k, &QShortcut::activated, this,
                [this, islem = std::move(islem)] { guarded(islem); });
    };
    // F10 leads from the cards to the groups; on the group page it just clears the window's search
    // text. The page change itself triggers the currentChanged work above.
    kisayol(QKeySequence(Qt::Key_F10), [this] {
        setSearchText({});
        if (kartlarSayfasinda())
            Sayfalar->setCurrentWidget(Gruplar->Sayfa);
    });
    kisayol(QKeySequence(Qt::Key_F5), [this] {
        setSearchText({});
        Gruplar->AramaTemizle();
    });
    // Qt tells the main Return key from the keypad's Enter, so both are bound. The shortcut
    // belongs to the grid alone and fires while that grid has the focus, leaving Enter in the name
    // box to its own search.
    for (Qt::Key tus : {Qt::Key_Return, Qt::Key_Enter})
        for (ormo::ui::GridView* g : {Gruplar->Dbgrupsec, Gruplar->Dbaltgrupsec}) {
            auto* k = new QShortcut(QKeySequence(tus), g);
            k->setContext(Qt::WidgetShortcut);
            connect(k, &QShortcut::activated, this,
                    [this] { guarded([this] { Gruplar->GrupSec(false); }); });
        }
}

TFStokkart::~TFStokkart() {
    // gorunum_ is destroyed with the window's members, before the base class deletes the grid;
    // without this the grid would keep a pointer to a deleted look.
    DbStokkart->setLook(nullptr);
    PencereMenuGuncelle(2, kBaslik);
}

bool TFStokkart::kartlarSayfasinda() const {
    return Sayfalar->currentWidget() == SKartlar;
}

// Reads the list's settings from Params. Without a row there the list has no group colours, shows
// passive cards and uses 2 decimals for quantities.
void TFStokkart::ayarlariOku() {
    ormo::db::Query p(hooks().database(),
                      QStringLiteral("SELECT StokVirgul, Stokrenk, PasifStok, Stfilicinde FROM "
                                     "Params"));
    p.open();
    const bool var = !p.eof();
    // The name box is also shown when Stokliste is off, because the list then opens empty and the
    // search is the way to fill it.
    AdIcindeKutusu =
        (var && p.asInt(QStringLiteral("Stfilicinde")) == 1) || !ProgramAyarlari.Stokliste;
    GrupRenkli = var && p.asInt(QStringLiteral("Stokrenk")) == 1;
    // Passive cards are left out just when PasifStok is 1; another value, or no settings row,
    // shows them.
    PasifGoster = !var || p.asInt(QStringLiteral("PasifStok")) != 1;
    StokVirgul = var ? p.asInt(QStringLiteral("StokVirgul")) : 2;
    GAdicinde->setVisible(AdIcindeKutusu);
}

// The settings come first, since sorguKur needs PasifGoster for its restriction. With Stokliste
// on, the list starts with all cards the settings allow, by name; otherwise it gets an empty query
// and stays without rows until a search, filter or group sets one.
void TFStokkart::prepare() {
    ayarlariOku();
    StokFiltreTemizle(Filtre);
    Sayfalar->setCurrentWidget(SKartlar);
    if (ProgramAyarlari.Stokliste) {
        SiralamaKodu = 2;
        sorguKur(QStringLiteral("STOKADI")); // the showing reads the rows
    } else {
        setQuery({}, kStsirano);
    }
}

void TFStokkart::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored; the focus then stays where the user left it.
    if (event->spontaneous())
        return;
    if (ProgramAyarlari.Stokliste)
        DbStokkart->setFocus();
    else
        EAdicinde->setFocus();
}

// Prepares query, order, search column and title from the current state but reads nothing; the
// caller has to refresh, or leave the reading to the first showing as prepare does.
void TFStokkart::sorguKur(const QString& Ad) {
    const StokListeSorgusu s = StokSecSorgusu(Filtre, PasifGoster, SeciliGrup, SeciliAltGrup);
    // The query object is captured by value, so text and parameters stay a matching pair even if
    // Filtre changes before the next read.
    setQuery(s.Metin, kStsirano, [s](ormo::db::Query& q) { s.Bagla(q); });
    setDefaultOrder(StokListeSirasi(hooks().database().dialect(), Ad));
    // The code is derived from the name, and the search column from the code, so the three agree
    // and the code is enough to restore the order later.
    SiralamaKodu = StokSiralamaKodu(Ad);
    setSearchField(StokAramaAlani(SiralamaKodu));
    QString baslik = kBaslik;
    // -1 stands for no group. Group "Boya" with sub-group "Tiner" and a filter text gives "Stok
    // Kartlar (Boya - Tiner) - Filitreli".
    if (SeciliGrup != -1) {
        baslik += QStringLiteral(" (") + SeciliGrupAdi;
        if (SeciliAltGrup != -1)
            baslik += QStringLiteral(" - ") + SeciliAltGrupAdi;
        baslik += u')';
    }
    if (StokFiltreMetniVar(Filtre))
        baslik += QStringLiteral(" - Filitreli");
    Sayfalar->setTabText(Sayfalar->indexOf(SKartlar), baslik);
}

// The common way to show a changed state: rebuild the query, then read it. AyniKayitlar may be
// true just when the order alone changed, since it tells refresh that the set of rows is the same.
void TFStokkart::StokListeSirala(const QString& Ad, bool AyniKayitlar) {
    sorguKur(Ad);
    refresh(AyniKayitlar);
}

// Turns the stored code back into its name, so the list is read with the new restriction in the
// order it already had.
void TFStokkart::StokListeTazele() {
    StokListeSirala(StokSiralamaAdi(SiralamaKodu));
}

void TFStokkart::StokListeAc() {
    StokListeSirala(QStringLiteral("STOKADI"));
}

// If the card is not in the list, for example because the filter leaves it out, the first row
// becomes current.
void TFStokkart::StokKartaGit(int Stsirano) {
    if (!moveTo(kStsirano, Stsirano))
        DbStokkart->setCurrentRow(0);
}

void TFStokkart::Yenile() {
    if (kartlarSayfasinda()) {
        refresh();
        DbStokkart->setFocus();
    } else {
        Gruplar->Yenile();
    }
}

// Reads the list again with the saved card as the current one, then gives the focus back to the
// page the user was on, as a new card can also be started from the group page.
void TFStokkart::kartKaydedildi(int Stsirano) {
    refreshAt(kStsirano, Stsirano);
    if (kartlarSayfasinda())
        DbStokkart->setFocus();
    else
        Gruplar->Dbgrupsec->setFocus();
}

void TFStokkart::YeniKart() {
    if (!buttonActs(BYeni))
        return;
    TFStoknew F(this);
    // The record is emptied before the dialog opens; Kayittipi 1 stores it as a new card, and the
    // number is read from F.Kart after the dialog has returned 1.
    StokkartTemizle(F.Kart);
    F.Kayittipi = 1;
    if (F.exec() == 1)
        kartKaydedildi(F.Kart.Stsirano);
}

// Mod is 1 for a copy, 2 to edit and 3 to view. The card is read from the database again instead
// of being taken from the row, so the dialog works on its stored state.
void TFStokkart::KartIslemi(int Mod, bool Kopya) {
    if (!kartlarSayfasinda() || isEmpty())
        return;
    if (!Kopya && !buttonActs(Mod == 2 ? BDuzelt : BIncele))
        return;
    // Kept apart from F.Kart, because the colour source of a copy is set after the record has been
    // turned into that copy.
    const int kaynak = currentKey().toInt();
    TFStoknew F(this);
    try {
        StokKartGetir(hooks().database(), kaynak, F.Kart);
    } catch (const ormo::db::DbError&) {
        hooks().warn(QStringLiteral("Kayıt Okunurken Bir Hata Oluştu !.."), 10001);
        return;
    }
    // The card may have been deleted since the list was read.
    if (F.Kart.Bulundu != 1) {
        hooks().warn(QStringLiteral("Stok Hesaba Ait Bilgiler Bulunamadı !.."), 10001);
        return;
    }
    if (Kopya) {
        StokKartKopyaHazirla(F.Kart);
        F.RenkKaynagi = kaynak;
    }
    // For a copy this is 1, the same as for a new card.
    F.Kayittipi = Mod;
    // Viewing ends here even if the dialog returns 1, so the list is not read again for it.
    if (F.exec() != 1 || Mod == 3)
        return;
    kartKaydedildi(F.Kart.Stsirano);
    // The analysis needs the copy's own card number, which is taken from F.Kart after saving.
    if (Kopya)
        StokFiyatAnaliziHesapla(hooks().database(), F.Kart.Stsirano);
}

void TFStokkart::KartSil() {
    if (!kartlarSayfasinda() || isEmpty() || !buttonActs(BSil))
        return;
    const int kart = currentKey().toInt();
    // An empty text means nothing stands in the way. The obstacle is looked for before the
    // question, so the user does not confirm a deletion that is then refused.
    const QString engel = StokKartSilmeEngeli(hooks().database(), kart);
    if (!engel.isEmpty()) {
        hooks().warn(engel, 10001);
        DbStokkart->setFocus();
        return;
    }
    if (!hooks().confirmDelete())
        return;
    // The neighbour has to be noted while the card is still in the list; afterwards there is no
    // row to start from.
    const QVariant sonraki = neighbourKey();
    try {
        StokKartiSil(hooks().database(), kart);
    } catch (const StokKayitHatasi& h) {
        hooks().warn(h.message(), 10001);
    }
    // Also runs after a refused deletion, so the list shows what is really stored.
    refreshAt(kStsirano, sonraki);
    DbStokkart->setFocus();
}

void TFStokkart::BarkodAra() {
    TFBirbilgial F(this);
    F.BilgiTuru = 8;
    if (F.exec() != 1)
        return;
    // The barcode is looked up in the database rather than in the loaded rows; 0 means no card has
    // it.
    const int kart = BarkodluKartBul(hooks().database(), F.EBarkod->text());
    if (kart == 0) {
        hooks().warn(QStringLiteral("Aradığınız Barkod Bulunamadı !.."), 10001);
        return;
    }
    moveTo(kStsirano, kart);
}

void TFStokkart::AktifPasif() {
    if (isEmpty())
        return;
    // The field reads the other way round from its name: 1 marks a passive card. A card with 1 is
    // offered for activation and gets 0, one with 0 is offered as passive and gets 1. Answers
    // other than 1 write nothing.
    const bool pasif = currentValue(QStringLiteral("Aktif")).toInt() == 1;
    if (EvetHayirIptalSor(
            pasif ? QStringLiteral("Bu kaydı aktif duruma getirmek istiyormusunuz ?..")
                  : QStringLiteral("Bu kaydı pasif duruma getirmek istiyormusunuz ?..")) != 1)
        return;
    StokKartAktifligiDegistir(hooks().database(), currentKey().toInt(), pasif ? 0 : 1);
    Yenile();
}

void TFStokkart::Filitre() {
    // The dialog works on the window's own Filtre. After it is accepted an order code of 0 becomes
    // 2, while another code, say 5, stays. The list is read again even when the dialog was
    // cancelled.
    if (StokFiltreDiyaloguAc(this, Filtre))
        SiralamaKodu = SiralamaKodu == 0 ? 2 : SiralamaKodu;
    StokListeTazele();
    DbStokkart->setFocus();
}

// Changes the state part of the filter alone; name search, group and order stay in force.
void TFStokkart::durumGoster(int Durum) {
    Filtre.Durum = Durum;
    StokListeTazele();
    DbStokkart->setFocus();
}

void TFStokkart::adIcindeAc() {
    GAdicinde->show();
    EAdicinde->setFocus();
    EAdicinde->selectAll();
}

// Joins the name search to the current filter and group. An empty text lifts it, and a text longer
// than 40 characters is cut to its first 40.
void TFStokkart::adIcindeAra(const QString& Metin) {
    SiralamaKodu = 0;
    Filtre.Adicinde = Metin.left(40);
    StokListeTazele();
    // A box opened with F12 disappears again after the search, unless the settings keep it on
    // screen.
    GAdicinde->setVisible(AdIcindeKutusu);
    DbStokkart->setFocus();
}

// Called by the group page with the chosen group and sub-group, where -1 means none. The choice is
// stored before the list is opened, because sorguKur reads it for the restriction and the title.
void TFStokkart::grupSecildi(int Grup, const QString& GrupAdi, int AltGrup,
                             const QString& AltGrupAdi) {
    SeciliGrup = Grup;
    SeciliGrupAdi = GrupAdi;
    SeciliAltGrup = AltGrup;
    SeciliAltGrupAdi = AltGrupAdi;
    // Emptied before the page changes, so the cards of the former choice are not seen while the
    // new ones are read.
    rows().clear();
    Sayfalar->setCurrentWidget(SKartlar);
    StokListeAc();
}

// Opens a window by its class name for the current card. An empty list has no card to hand over,
// so nothing opens.
void TFStokkart::kartPenceresi(const QString& sinif) {
    if (isEmpty())
        return;
    StokPenceresiAc(sinif, this, currentKey().toInt());
    DbStokkart->setFocus();
}

// Maintenance hangs on right 3 of the stock rights, the number that also governs the edit buttons.
bool TFStokkart::bakimYetkisi() {
    return hooks().rightGranted(kYetki, 3);
}

// Runs Islem on the listed cards one by one. The card numbers are collected once before the loop,
// so the work may change the cards without disturbing it. An exception from Islem ends the run
// before the refresh, and the cards already handled keep their new values.
void TFStokkart::tumKartlar(const std::function<void(int Stsirano)>& Islem) {
    const QVariant kart = currentKey();
    for (const QVariant& k : ListeDegerleri(*this, kStsirano)) {
        Islem(k.toInt());
        // The window keeps painting; a click or a key waits for the end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    refreshAt(kStsirano, kart);
}

void TFStokkart::MiktarKontrol() {
    if (!bakimYetkisi())
        return;
    const int kart = currentKey().toInt();
    // With an empty list there is no card to recalculate, but the list is still read again.
    if (!isEmpty())
        StokMiktarHesapla(hooks().database(), kart);
    refresh();
    StokKartaGit(kart);
}

void TFStokkart::TumMiktarKontrol() {
    if (!bakimYetkisi() || isEmpty())
        return;
    const QVariant kart = currentKey();
    // One call covers the cards, using the restriction the list itself is built from, so filter,
    // passive setting and group limit which quantities are recalculated.
    TumStokMiktarlariniHesapla(hooks().database(),
                               StokListeKosulu(Filtre, PasifGoster, SeciliGrup, SeciliAltGrup),
                               StokHesapKaynaklariOku(hooks().database()));
    refreshAt(kStsirano, kart);
}

void TFStokkart::AnalizleriHesapla() {
    if (!bakimYetkisi() || isEmpty())
        return;
    tumKartlar([this](int k) { StokFiyatAnaliziHesapla(hooks().database(), k); });
}

// Tur follows the menu entries: 1 writes the last purchase price with VAT, 2 the net price without
// it.
void TFStokkart::SonAlisFiyatlariniYaz(int Tur) {
    if (!bakimYetkisi())
        return;
    if (EvetHayirIptalSor(QStringLiteral("Tüm Fiyatları Yeniden Hesaplamak ve Stok Karta Yazmak "
                                         "İstiyomusunuz ?..")) != 1 ||
        isEmpty())
        return;
    tumKartlar([this, Tur](int k) { SonAlisFiyatiniKartaYaz(hooks().database(), Tur, k); });
}

void TFStokkart::EksikBilgiKontrol() {
    if (!bakimYetkisi() || isEmpty())
        return;
    // The completion gets just the database and no restriction from the list, whereas the analysis
    // after it covers the listed cards. It comes first so that the analysis works on the completed
    // cards.
    StokKartEksikBilgiTamamla(hooks().database());
    tumKartlar([this](int k) { StokFiyatAnaliziHesapla(hooks().database(), k); });
}

// A mass write of the listed cards: held to the maintenance right, one statement over the
// list's own restriction. The list shows the new values at its next refresh.
void TFStokkart::TopluBilgiGuncelle() {
    if (!bakimYetkisi())
        return;
    TFStgrupbildegisnew D(this);
    // The values are taken from the dialog after it was accepted; leaving it any other way writes
    // nothing.
    if (D.exec() != 1)
        return;
    StokKartlariniTopluGuncelle(hooks().database(),
                                StokListeKosulu(Filtre, PasifGoster, SeciliGrup, SeciliAltGrup),
                                D.Degerler());
}

void TFStokkart::disariAktar() {
    TFdosyaaktar D(this);
    D.AktarimModu = 1;
    D.EDosyaadi->setText(QStringLiteral("OrmoStokKartlar"));
    if (D.exec() != 1)
        return;
    // Collects the model indexes of the visible columns, so a column hidden in the grid is missing
    // from the file too. With column 1 of 0 to 3 hidden, the list is 0, 2, 3.
    std::vector<int> gorunen;
    for (int c = 0; c < rows().columnCount(); ++c)
        if (!DbStokkart->isColumnHidden(c))
            gorunen.push_back(c);
    // The data comes from the loaded rows without a new query, so the file matches the list on
    // screen.
    const ormo::report::DataSet veri = ormo::report::DataSet::fromModel(rows(), gorunen);
    // The file is opened in the program the system assigns to it, and just when the export reports
    // success.
    if (SorguyuDisaAktar(D, veri))
        QDesktopServices::openUrl(QUrl::fromLocalFile(D.HedefDosya()));
}
