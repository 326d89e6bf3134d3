/*
 * Runs the stock card picker: a single window that is kept and shown again for each request, and
 * whose answer is read from it after it closes. StoksecOlustur registers the function that serves
 * requests: it sets the sort order, search text and flags, shows the window, then copies the
 * current card out of the hidden fields. At each showing prepare() resets what must not carry over
 * and sets the query, and showEvent() places the cursor. The filter, group and sort state meet in
 * StokSecSorguKur, so a change to one of them takes effect only when the query is rebuilt there.
 */
#include "stock/windows/tfstoksec.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/turkish_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/picker_buttons.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/ui/birbilgial.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/stok_secici.h"
#include "stock/stok_kart_yetkileri.h"
#include "stock/stok_secim.h"
#include "stock/stokkart_record.h"
#include "stock/windows/stok_grup_sayfasi.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/tfdepogor.h"
#include "stock/windows/tfstokrenkbeden.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using ormo::ui::ColumnKind;

// Null until StoksecOlustur creates the window and again after StoksecSil.
TFStoksec* FStoksec = nullptr;

namespace {

const QString kStsirano = QStringLiteral("Stsirano");

// Prices with two to six decimals, the quantity with up to five.
const BicimliGridGorunumu& secimGorunumu() {
    // Static because the grid is given its address, so the object has to outlive the window.
    static const BicimliGridGorunumu gorunum([](const QString& alan) {
        if (alan == QLatin1String("Miktar"))
            return QStringLiteral(",0.#####");
        if (alan == QLatin1String("Fiyat1") || alan == QLatin1String("Fiyat4") ||
            alan == QLatin1String("Minfiyat") || alan == QLatin1String("Maxfiyat"))
            return QStringLiteral(",0.00####");
        return QString();
    });
    return gorunum;
}

} // namespace

TFStoksec::TFStoksec(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStoksec"));
    setWindowTitle(QStringLiteral("Stok Kart Seç"));
    setPlacementSection(QStringLiteral("Stoksec"));
    Sayfalar = gridPages();
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    // The cards page is the first tab of the list window's own pages; kartlarSayfasinda() compares
    // against this pointer.
    SKartlar = Sayfalar->widget(0);
    SKartlar->setObjectName(QStringLiteral("SKartlar"));
    Gridgrup = gridBox();
    DbStokkart = grid();
    DbStokkart->setObjectName(QStringLiteral("DbStokkart"));
    DbStokkart->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DbStokkart->setLook(&secimGorunumu());

    // The name box above the list.
    GAdicinde = new QGroupBox(QStringLiteral(" Stok Adı İçinde Geçen "), this);
    GAdicinde->setObjectName(QStringLiteral("GAdicinde"));
    auto* adSatiri = new QHBoxLayout(GAdicinde);
    EAdicinde = ormo::ui::textField(GAdicinde, QStringLiteral("EAdicinde"), 40);
    BAdicindeAra =
        ormo::ui::button(GAdicinde, QStringLiteral("BAdicindeAra"), QStringLiteral("Ara"));
    BAdicindeAra->setToolTip(QStringLiteral("Stok Adı İçinde Geçen (F9)"));
    BAdicindeTemizle =
        ormo::ui::button(GAdicinde, QStringLiteral("BAdicindeTemizle"), QStringLiteral("Temizle"));
    BAdicindeTemizle->setToolTip(QStringLiteral("Filitreyi temizle"));
    // A mouse click on these buttons does not take the focus, but Tab can reach them; sec()
    // decides by the focused widget what Enter does.
    for (QPushButton* b : {BAdicindeAra, BAdicindeTemizle})
        b->setFocusPolicy(Qt::TabFocus);
    adSatiri->addWidget(EAdicinde, 1);
    adSatiri->addWidget(BAdicindeAra);
    adSatiri->addWidget(BAdicindeTemizle);
    topLayout()->addWidget(GAdicinde);
    // Appears on F12, or from prepare() when the list is not to be filled at opening.
    GAdicinde->hide();
    connect(BAdicindeAra, &QPushButton::clicked, this,
            [this] { guarded([this] { adIcindeAra(); }); });
    connect(BAdicindeTemizle, &QPushButton::clicked, this,
            [this] { guarded([this] { adIcindeTemizle(); }); });

    // The groups page: groups beside the sub-groups of the current one, and their commands.
    GrupSayfasi = new StokGrupSayfasi(
        *this,
        [this](int Grup, const QString& GrupAdi, int AltGrup, const QString& AltGrupAdi) {
            // A choice on the groups page is stored first, because StokSecYenile builds its
            // condition and the tab title from these four fields. Only then does the window go
            // back to the cards.
            SeciliGrup = Grup;
            SeciliGrupAdi = GrupAdi;
            SeciliAltGrup = AltGrup;
            SeciliAltGrupAdi = AltGrupAdi;
            rows().clear();
            StokSecYenile();
            Sayfalar->setCurrentWidget(SKartlar);
        },
        [this] { return GrupRenkli; });
    // The page's widgets are also kept as members here, so that the rights and connections below
    // can name them directly.
    SGruplar = GrupSayfasi->Sayfa;
    Grupgrup = GrupSayfasi->Grupgrup;
    Dbgrupsec = GrupSayfasi->Dbgrupsec;
    Dbaltgrupsec = GrupSayfasi->Dbaltgrupsec;
    BYeniGrup = GrupSayfasi->BYeniGrup;
    BGrupDuzelt = GrupSayfasi->BGrupDuzelt;
    BGrupSil = GrupSayfasi->BGrupSil;
    BYeniAltGrup = GrupSayfasi->BYeniAltGrup;
    BAltGrupDuzelt = GrupSayfasi->BAltGrupDuzelt;
    // The current group's key is passed back in, so the reload can return to the same group.
    BSayfaYenile = GrupSayfasi->DugmeEkle("BSayfaYenile", QStringLiteral("Sayfayı Yenile"), [this] {
        GrupSayfasi->GrupListesiniAc(GrupSayfasi->GrupAnahtari());
    });
    GrupSayfasi->Dugmeler->addStretch(1);

    addColumn(QStringLiteral("Stokkod"), QStringLiteral("Stok Kod"), ColumnKind::Text, 100);
    addColumn(QStringLiteral("Stokadi"), QStringLiteral("Stok Adı"), ColumnKind::Text, 240);
    addColumn(QStringLiteral("Birim"), {}, ColumnKind::Text, 60);
    addColumn(QStringLiteral("Barkod"), {}, ColumnKind::Text, 110);
    addColumn(QStringLiteral("Miktar"), {}, ColumnKind::Float, 80);
    addColumn(QStringLiteral("Fiyat1"), QStringLiteral("Alış Fiyatı-1"), ColumnKind::Float, 90);
    addColumn(QStringLiteral("Fiyat4"), QStringLiteral("Satış Fiyatı-1"), ColumnKind::Float, 90);
    addColumn(kStsirano, QStringLiteral("Sıra No"), ColumnKind::Integer, 60);
    addColumn(QStringLiteral("Sipariskodu"), QStringLiteral("Sipariş Kodu"), ColumnKind::Text, 90);
    addColumn(QStringLiteral("Grupadi"), QStringLiteral("Grup"), ColumnKind::Text, 110);
    addColumn(QStringLiteral("Altgrupadi"), QStringLiteral("Alt Grup"), ColumnKind::Text, 110);
    addColumn(QStringLiteral("Kdvor"), QStringLiteral("Kdv Oranı"), ColumnKind::Integer, 60);
    addColumn(QStringLiteral("Ozkod1"), QStringLiteral("Özel Kod-1"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Ozkod2"), QStringLiteral("Özel Kod-2"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Ozkod3"), QStringLiteral("Özel Kod-3"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Minfiyat"), QStringLiteral("Min. Fiyat"), ColumnKind::Float, 80);
    addColumn(QStringLiteral("Maxfiyat"), QStringLiteral("Max. Fiyat"), ColumnKind::Float, 80);
    // The order expression depends on the database dialect, so it is asked for per field instead
    // of being written out here.
    for (const QString& alan : StokSiralanabilirAlanlar())
        addSortColumn(alan, StokListeSirasi(hooks().database().dialect(), alan));

    const ormo::ui::PickerButtons dugmeler = ormo::ui::addPickerButtons(
        *this, [this] { sec(); }, [this](QPushButton* b, int Mod) { kartIslemi(b, Mod); },
        QStringLiteral("İncele-F4"));
    BSec = dugmeler.choose;
    BYeni = dugmeler.add;
    BDuzelt = dugmeler.edit;
    BKopyala = dugmeler.copy;
    BIncele = dugmeler.inspect;
    BEkstre = addButton(QStringLiteral("BEkstre"), QStringLiteral("Ekstre"), [this] { ekstre(); });
    // Once a pick list has been started, leaving gives 2 rather than -1, so the caller can tell it
    // from a plain exit.
    BCik = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCik"),
                     QStringLiteral("Çık - ESC"), [this] { leave(CokluSecim ? 2 : -1); });
    // The rights take button pointers, so this has to stay below the creation of the buttons and
    // of the groups page.
    setRightsField(StokSeciciYetkisi::Alan);
    setRight(StokSeciciYetkisi::Yeni, {BYeni, BKopyala, BYeniGrup, BYeniAltGrup});
    setRight(StokSeciciYetkisi::Duzelt, {BDuzelt, BGrupDuzelt, BAltGrupDuzelt});
    setRight(StokSeciciYetkisi::Ekstre, {BEkstre, BGrupSil});

    // What callers read after a choice; they follow the current row.
    LSirano = new QLabel(this);
    LSirano->setObjectName(QStringLiteral("LSirano"));
    EStokkod = new QLineEdit(this);
    EStokkod->setObjectName(QStringLiteral("EStokkod"));
    EStokadi = new QLineEdit(this);
    EStokadi->setObjectName(QStringLiteral("EStokadi"));
    for (QWidget* w : {static_cast<QWidget*>(LSirano), static_cast<QWidget*>(EStokkod),
                       static_cast<QWidget*>(EStokadi)})
        w->hide();

    // The menu entries pass the matching button, so kartIslemi applies the same buttonActs test to
    // the menu as to the button. Copying uses mode 1, like a new card, and is told apart by the
    // button.
    addPopupEntry(QStringLiteral("Yeni Stok Kart"), {}, [this] { kartIslemi(BYeni, 1); });
    addPopupEntry(QStringLiteral("Stok Kart Bilgilerini Düzelt"), {},
                  [this] { kartIslemi(BDuzelt, 2); });
    addPopupEntry(QStringLiteral("Stok Kartı Kopyala"), {}, [this] { kartIslemi(BKopyala, 1); });
    addPopupEntry(QStringLiteral("Stok Kartı İncele"), {}, [this] { kartIslemi(BIncele, 3); });
    addPopupEntry(QStringLiteral("Ekstre"), QKeySequence(Qt::CTRL | Qt::Key_E),
                  [this] { ekstre(); });
    addPopupEntry(QStringLiteral("Stok Analiz"), QKeySequence(Qt::CTRL | Qt::Key_N),
                  [this] { kartPenceresi(QStringLiteral("TFStanaliz")); });
    addPopupEntry(QStringLiteral("Aylık Durumu"), QKeySequence(Qt::CTRL | Qt::Key_A),
                  [this] { kartPenceresi(QStringLiteral("TFStaylikdur")); });
    addPopupEntry(QStringLiteral("Depo Durumu"), QKeySequence(Qt::CTRL | Qt::Key_D),
                  [this] { depoDurumu(); });
    addPopupEntry(QStringLiteral("Renk Beden Tanımlamaları"), QKeySequence(Qt::CTRL | Qt::Key_R),
                  [this] { renkBeden(); });
    addPopupEntry(QStringLiteral("Ek Barkod"), {},
                  [this] { kartPenceresi(QStringLiteral("TFStekbarkod")); });
    addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (!isEmpty())
            KayitBilgisiGoster(10, currentKey().toInt(), this);
    });
    addPopupEntry(QStringLiteral("Faturaya Ekle"), {}, [this] { faturayaEkle(); });
    // With more than one row selected, a choice also returns the keys of the whole selection in
    // Secilenler.
    addPopupEntry(QStringLiteral("Tüm Stokları Seç"), {}, [this] { DbStokkart->selectAll(); });
    addPopupEntry(QStringLiteral("Filitre"), QKeySequence(Qt::CTRL | Qt::Key_F),
                  [this] { filtre(); });
    addPopupEntry(QStringLiteral("Adı İçinde Geçen Filitresi"), QKeySequence(Qt::Key_F12),
                  [this] { adIcindeAc(); });
    addPopupEntry(QStringLiteral("Aktif Kayıtları Göster"), QKeySequence(Qt::SHIFT | Qt::Key_F5),
                  [this] { durumGoster(0); });
    addPopupEntry(QStringLiteral("Pasif Kayıtları Göster"), QKeySequence(Qt::SHIFT | Qt::Key_F6),
                  [this] { durumGoster(1); });

    // Binds a key to an action, run through guarded(). The shortcut belongs to the window and is
    // deleted with it.
    auto kisayol = [this](const QKeySequence& tus, std::function<void()> islem) {
        auto* k = new QShortcut(tus, this);
        // The key acts only while the focus is in this window or one of its children.
        k->setContext(Qt::WidgetWithChildrenShortcut);
        connect(k, &QShortcut::activated, this,
                [this, islem = std::move(islem)] { guarded(islem); });
    };
    kisayol(QKeySequence(Qt::Key_F10), [this] {
        if (kartlarSayfasinda())
            Sayfalar->setCurrentWidget(SGruplar);
    });
    // On the cards page F5 adds to the pick list; on the groups page it empties the search.
    kisayol(QKeySequence(Qt::Key_F5), [this] {
        if (kartlarSayfasinda()) {
            faturayaEkle();
            return;
        }
        GrupSayfasi->AramaTemizle();
    });
    kisayol(QKeySequence(Qt::Key_F9), [this] {
        if (GAdicinde->isVisible())
            adIcindeAra();
    });

    // Changing the page empties the search on both pages, so a text typed for cards is not applied
    // to groups. prepare() saves and restores the caller's text around this.
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int) {
        setSearchText({});
        GrupSayfasi->AramaTemizle();
        if (Sayfalar->currentWidget() == SGruplar) {
            guarded([this] { GrupSayfasi->GrupListesiniAc(GrupSayfasi->GrupAnahtari()); });
            Dbgrupsec->setFocus();
        } else {
            DbStokkart->setFocus();
        }
    });
    // After the list's own sorting by the clicked title: the sort code follows it, the search
    // ends and the cursor goes to the first row (which the list reads without finding the row
    // the cursor was on).
    setTitleClickToFirstRow();
    connect(DbStokkart->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        // A section without a matching column would index past the end of the column list.
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        SiralamaKodu = StokSiralamaKodu(rows().column(sutun).field);
        setSearchField(StokAramaAlani(SiralamaKodu));
        setSearchText({});
        moveToRow(0);
    });
    // Code 3 is the order in which StokSecAra compares the Barkod column, so while typing there
    // the additional barcodes are looked up as well.
    connect(DbStokkart, &ormo::ui::GridView::keyReleased, this, [this](QKeyEvent*) {
        if (SiralamaKodu == 3 && !searchText().isEmpty())
            StokSecAra();
    });
    // Keeps the hidden result fields on the current row; StoksecOlustur reads the answer from
    // them.
    connect(DbStokkart->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { satiriGoster(); });
    connect(Dbgrupsec, &ormo::ui::GridView::rowActivated, this,
            [this] { guarded([this] { GrupSayfasi->GrupSec(true); }); });
    connect(Dbaltgrupsec, &ormo::ui::GridView::rowActivated, this,
            [this] { guarded([this] { GrupSayfasi->AltGrupSec(); }); });

    // A card in its sub-group's colour, or its group's when the sub-group has none.
    DbStokkart->setRowStyler([this](int satir, bool secili, ormo::ui::CellStyle& stil) {
        if (!GrupRenkli)
            return;
        const quint32 alt = rows().value(satir, QStringLiteral("Altgruprenk")).toUInt();
        GrupSatirRengi(alt != 0 ? alt : rows().value(satir, QStringLiteral("Gruprenk")).toUInt(),
                       secili, true, stil);
    });

    // The filter is put in its starting state once, here. prepare() does not touch it, so a filter
    // stays in force at the next showing.
    StokFiltreTemizle(Filtre);
    StokSecAyarlariOku();
    resize(960, 560);
}

TFStoksec::~TFStoksec() = default;

// Both defaults are set first, so that a missing connection, a missing row or a database error
// leaves the list uncoloured and with passive cards shown.
void TFStoksec::StokSecAyarlariOku() {
    GrupRenkli = false;
    PasifGoster = true;
    if (!hooks().database().connected())
        return;
    try {
        ormo::db::Query q(hooks().database(),
                          QStringLiteral("Select Stokrenk, Stfilicinde, Pasifstsec From Params"));
        q.open();
        if (!q.eof()) {
            GrupRenkli = q.asInt(QStringLiteral("Stokrenk")) == 1;
            // The parameter works in reverse: 1 hides the passive cards, any other value shows
            // them.
            PasifGoster = q.asInt(QStringLiteral("Pasifstsec")) != 1;
        }
    } catch (const ormo::db::DbError&) {
        // a company without its settings row keeps the defaults
    }
}

// Returns the code passed to leave(): 1 for a chosen card, 2 when a pick list was started, -1 when
// left without either.
int TFStoksec::Goster(QWidget* parent) {
    return showModalOver(parent);
}

bool TFStoksec::kartlarSayfasinda() const {
    return Sayfalar->currentWidget() == SKartlar;
}

// Read at every showing, so that after a user switch the new user's rights count.
void TFStoksec::StokSecYetkileriOku() {
    applyRights();
}

// Brings the reused window to its opening state. The request's settings must already be in place,
// because SadeceSecim, GrupSeciminiKoru, SiralamaKodu and the search text are read here.
void TFStoksec::prepare() {
    StokSecYetkileriOku();
    for (QPushButton* b : {BYeni, BDuzelt, BKopyala, BIncele})
        b->setVisible(SadeceSecim != 1);
    CokluSecim = false;
    // The group of the last showing is dropped unless the caller asked to keep it; -1 means no
    // group, and the old rows go with it.
    if (!GrupSeciminiKoru && SeciliGrup >= 0) {
        rows().clear();
        SeciliGrup = -1;
        SeciliGrupAdi.clear();
        SeciliAltGrup = -1;
        SeciliAltGrupAdi.clear();
    }
    // Rows still selected from the last showing would otherwise be returned in Secilenler.
    DbStokkart->clearSelection();
    const QString arama = searchText(); // the caller's text survives the page change
    Sayfalar->setCurrentWidget(SKartlar);
    setSearchText(arama);
    if (ProgramAyarlari.Stokliste) {
        StokSecSorguKur(StokSiralamaAdi(SiralamaKodu), false); // the showing reads the rows
    } else {
        // The list stays empty until the user searches by name.
        setQuery({}, kStsirano);
        sayfaBasligi();
        GAdicinde->show();
    }
}

void TFStoksec::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored; the cursor must stay where the user left it.
    if (event->spontaneous())
        return;
    if (ProgramAyarlari.Stokliste) {
        // The cursor starts on the first row, then the caller's search text is applied from there.
        moveToRow(0);
        StokSecAra();
        DbStokkart->setFocus();
    } else {
        EAdicinde->setFocus();
    }
    satiriGoster();
}

// Sets query, order, search field and title together so that they agree. With Ac false nothing is
// read yet, which prepare() uses because the showing reads the rows itself.
void TFStoksec::StokSecSorguKur(const QString& Ad, bool Ac) {
    const StokListeSorgusu s = StokSecSorgusu(Filtre, PasifGoster, SeciliGrup, SeciliAltGrup);
    // The binder captures the query description by value, since it may run long after this method
    // has returned.
    setQuery(s.Metin, kStsirano, [s](ormo::db::Query& q) { s.Bagla(q); });
    setDefaultOrder(StokListeSirasi(hooks().database().dialect(), Ad));
    SiralamaKodu = StokSiralamaKodu(Ad);
    setSearchField(StokAramaAlani(SiralamaKodu));
    sayfaBasligi();
    if (!Ac)
        return;
    refresh();
    moveToRow(0);
    satiriGoster();
}

// When the list already has this order and holds rows, reading them again is enough. Code 0, a
// changed order or an empty list goes through the full rebuild.
void TFStoksec::StokSecSirala(const QString& Ad) {
    const int kod = StokSiralamaKodu(Ad);
    if (kod != 0 && kod == SiralamaKodu && !rows().isEmpty()) {
        refresh();
        moveToRow(0);
        satiriGoster();
    } else {
        StokSecSorguKur(Ad, true);
    }
}

// Rebuilds with the present order, turning the stored code back into the name StokSecSorguKur
// expects.
void TFStoksec::StokSecYenile() {
    StokSecSorguKur(StokSiralamaAdi(SiralamaKodu), true);
}

void TFStoksec::StokSecAra() {
    const QString aranan = searchText();
    setSearchText(aranan);
    // The extra lookup is made only when the row reached does not match. With "869" typed, a
    // current barcode "8690001" begins with it and no query is run; otherwise EkBarkodluKart may
    // name a card, and 0 leaves the cursor where it is. Both sides are upper-cased by the same
    // Turkish rules.
    if (SiralamaKodu == 3 && !aranan.isEmpty() &&
        !ormo::db::trUpper(currentValue(QStringLiteral("Barkod")).toString())
             .startsWith(ormo::db::trUpper(aranan))) {
        if (const int kart = EkBarkodluKart(hooks().database(), aranan))
            moveTo(kStsirano, kart);
    }
    satiriGoster();
}

QList<int> TFStoksec::SecilenKartlar() const {
    QList<int> anahtarlar;
    QModelIndexList secili = DbStokkart->selectionModel()->selectedRows();
    // Qt does not promise an order for selected rows. Sorting by row number gives the keys as they
    // stand on screen: rows 5 and 2 selected in that order return row 2 first.
    std::sort(secili.begin(), secili.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& i : secili)
        anahtarlar << rows().value(i.row(), kStsirano).toInt();
    return anahtarlar;
}

// Group "A" with sub-group "B" and a text filter gives "Stok Kartlar (A - B) - Filitreli". The
// sub-group is named only inside a group.
void TFStoksec::sayfaBasligi() {
    QString baslik = QStringLiteral("Stok Kartlar");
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

// Without a current row the fields are emptied, so that the key of an earlier card cannot be
// returned; the empty text then reads as 0.
void TFStoksec::satiriGoster() {
    const bool bos = isEmpty() || DbStokkart->currentRow() < 0;
    LSirano->setText(bos ? QString() : currentValue(kStsirano).toString());
    EStokkod->setText(bos ? QString() : currentValue(QStringLiteral("Stokkod")).toString());
    EStokadi->setText(bos ? QString() : currentValue(QStringLiteral("Stokadi")).toString());
}

// Enter: in the name box it searches, on the groups page it chooses the group, else the card.
void TFStoksec::sec() {
    QWidget* odak = focusWidget();
    if (odak == EAdicinde || odak == BAdicindeAra) {
        adIcindeAra();
        return;
    }
    if (odak == BAdicindeTemizle) {
        adIcindeTemizle();
        return;
    }
    if (!kartlarSayfasinda()) {
        GrupSayfasi->GrupSec(false);
        return;
    }
    // On an empty list Enter does nothing and the window stays open.
    if (!isEmpty())
        leave(CokluSecim ? 2 : 1);
}

// Opens the card dialog for the pressed button. A new card starts from the cleared record, the
// other buttons load the current row first and stop with a warning if the card is no longer found.
void TFStoksec::kartIslemi(QPushButton* dugme, int Mod) {
    if (!buttonActs(dugme))
        return;
    StokKartBilgi kart;
    StokkartTemizle(kart);
    if (dugme != BYeni) {
        if (isEmpty() || !kartlarSayfasinda())
            return;
        ormo::db::Query q(hooks().database());
        StokkartOku(currentKey().toInt(), q, kart);
        if (kart.Bulundu != 1) {
            hooks().warn(QStringLiteral("Stok Hesaba Ait Bilgiler Bulunamadı !.."), 10001);
            DbStokkart->setFocus();
            return;
        }
        // Key 0 marks the copy as a card of its own, and it starts without the source's Alinan and
        // Satilan values.
        if (dugme == BKopyala) {
            kart.Stsirano = 0;
            kart.Alinan = 0;
            kart.Satilan = 0;
        }
    }
    const bool kaydedildi = StokKartDiyaloguAc(this, kart, Mod);
    if (dugme == BKopyala)
        DbStokkart->clearSelection();
    // The list is read again only after a save, then the cursor is put on the card by its code as
    // it stands after the dialog, which may be new or changed.
    if (kaydedildi && dugme != BIncele) {
        StokSecYenile();
        refreshAt(QStringLiteral("Stokkod"), kart.Stokkod);
        satiriGoster();
    }
    DbStokkart->setFocus();
}

void TFStoksec::ekstre() {
    // This also covers Ctrl+E and the menu. In a choose-only showing prepare() hides BDuzelt, so
    // the statement is closed there too.
    if (!BEkstre->isEnabled() || !BDuzelt->isEnabled() || !BDuzelt->isVisibleTo(this))
        return;
    if (isEmpty() || !kartlarSayfasinda())
        return;
    kartPenceresi(QStringLiteral("TFstokekstre"));
}

// Opens the window of the named class for the current card. The class is given as text, so this
// file does not need that window's header.
void TFStoksec::kartPenceresi(const QString& sinif) {
    if (isEmpty())
        return;
    StokPenceresiAc(sinif, this, currentKey().toInt());
    DbStokkart->setFocus();
}

void TFStoksec::depoDurumu() {
    if (isEmpty())
        return;
    TFdepogor F(this);
    F.StokNo = currentKey().toInt();
    F.exec();
    DbStokkart->setFocus();
}

void TFStoksec::renkBeden() {
    if (isEmpty())
        return;
    TFStokrenkbeden F(this);
    // Must be set before exec(), because the dialog loads the card's colours and size set by it.
    F.StokNo = currentKey().toInt();
    // The dialog does not read code and name itself; they are taken from the current row.
    F.LStokkod->setText(currentValue(QStringLiteral("Stokkod")).toString());
    F.LStokadi->setText(currentValue(QStringLiteral("Stokadi")).toString());
    F.exec();
    DbStokkart->setFocus();
}

void TFStoksec::faturayaEkle() {
    if (isEmpty())
        return;
    ormo::db::Connection& c = hooks().database();
    // The first addition of a showing starts the pick list. From then on the window leaves with 2,
    // and later additions go to the same list.
    if (!CokluSecim) {
        SecimListesiniBaslat(c);
        CokluSecim = true;
    }
    TFBirbilgial F(this);
    F.BilgiTuru = 13;
    F.UstSinir = 9999;
    const int ilk = currentValue(QStringLiteral("Stilkdeger")).toInt();
    // The card's own starting quantity is proposed, or 1 when it is zero or missing: 0 gives 1, 12
    // gives 12.
    F.EMiktar->setValue(ilk == 0 ? 1 : ilk);
    // A cancelled question or a quantity of zero or less adds nothing.
    if (F.exec() == 1 && F.EMiktar->value() > 0)
        SecimListesineEkle(c, currentKey().toInt(),
                           currentValue(QStringLiteral("Stokkod")).toString(),
                           currentValue(QStringLiteral("Stokadi")).toString(), F.EMiktar->value());
    DbStokkart->setFocus();
}

void TFStoksec::filtre() {
    // The dialog's result is not looked at: the list is rebuilt from Filtre either way.
    StokFiltreDiyaloguAc(this, Filtre);
    rows().clear();
    StokSecYenile();
    DbStokkart->setFocus();
}

// The menu passes 0 for active and 1 for passive cards. The choice stays in Filtre for later
// rebuilds.
void TFStoksec::durumGoster(int Durum) {
    Filtre.Durum = Durum;
    StokSecYenile();
    DbStokkart->setFocus();
}

void TFStoksec::adIcindeAc() {
    GAdicinde->show();
    EAdicinde->setFocus();
    EAdicinde->selectAll();
}

void TFStoksec::adIcindeAra() {
    // Cut to 40 characters, the same limit the input field was created with.
    Filtre.Adicinde = EAdicinde->text().left(40);
    StokSecYenile();
    DbStokkart->setFocus();
}

void TFStoksec::adIcindeTemizle() {
    EAdicinde->clear();
    Filtre.Adicinde.clear();
    StokSecYenile();
    DbStokkart->setFocus();
}

// Creates the window and registers it as the picker. A second call does nothing while the window
// exists.
void StoksecOlustur() {
    if (FStoksec)
        return;
    FStoksec = new TFStoksec();
    StokSeciciKur([](QWidget* parent, const StokSecimIstegi& Istek) {
        StokSecimSonucu s;
        if (!FStoksec)
            return s;
        // A request without an order keeps the one the user last had.
        if (!Istek.Siralama.isEmpty())
            FStoksec->SiralamaKodu = StokSiralamaKodu(Istek.Siralama);
        // These have to be set before Goster(), since prepare() reads them while the window is
        // being shown.
        FStoksec->setSearchText(Istek.Aranan);
        FStoksec->GrupSeciminiKoru = Istek.GrupSeciminiKoru;
        FStoksec->SadeceSecim = Istek.SadeceSecim ? 1 : 0;
        s.Sonuc = FStoksec->Goster(parent);
        // Reset so that a showing not started by a request offers the card buttons again.
        FStoksec->SadeceSecim = 0;
        // Card data is filled in only for a direct choice. For 2 the cards are already in the pick
        // list, and the caller gets just the code.
        if (s.Sonuc == 1) {
            s.Stsirano = FStoksec->LSirano->text().toInt();
            s.Stokkod = FStoksec->EStokkod->text();
            s.Stokadi = FStoksec->EStokadi->text();
            const QList<int> secilen = FStoksec->SecilenKartlar();
            // A single selected row is already described by Stsirano, so Secilenler stays empty
            // for it.
            if (secilen.size() > 1)
                s.Secilenler = secilen;
        }
        return s;
    });
}

void StoksecSil() {
    // The picker is unregistered before the window is deleted, so no request can reach a deleted
    // window. The null pointer lets StoksecOlustur build a new one.
    StokSeciciKur({});
    delete FStoksec;
    FStoksec = nullptr;
}
