/*
 * Runs the account card list window: a page with the cards and a page with the card groups, with
 * actions to add, edit, inspect, copy, delete and export cards. listeyiKur turns the filter, the
 * user's level and the chosen group into a query and an order, and refresh reads the rows.
 * CariListeAc joins these two steps and updates the status line, and it serves sorting, filtering
 * and opening a group. prepare only sets the query up, because the base reads the rows itself.
 * Card actions work on the key of the current row and go back to a card by its key after a reload,
 * since row numbers do not survive one.
 */
#include "accounts/windows/tfcarikart.h"

#include "accounts/cari_bakiye.h"
#include "accounts/cari_filtre.h"
#include "accounts/cari_kart_listesi.h"
#include "accounts/carikart_kaydet.h"
#include "accounts/windows/tfcarinew.h"
#include "accounts/windows/tfcfilitre.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/report_data/data_set.h"
#include "platform/report_data/export.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/definitions/windows/tfkartgruptan.h"
#include "shell/mainform/window_registry.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/shell_hooks.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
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

const QString kCrsirano = QStringLiteral("Crsirano");
const QString kBaslik = QStringLiteral("Cari Kartlar");
// Names both the placement section of the window and the column choice that prepare applies to the
// grid.
const QString kEkran = QStringLiteral("Carikart");
// The group dialogs and the deletion must get the same kind, or they would work on different sets
// of groups.
constexpr int kCariGrupTipi = 2;

// The shared look, with the balance cell written out as debit or credit.
class KartListesiGorunumu : public ormo::ui::GridLook {
public:
    void setupGrid(ormo::ui::GridView& grid) const override { OrtakGridGorunumu().setupGrid(grid); }
    void styleCell(const ormo::ui::GridView& grid, const QModelIndex& cell, bool selected,
                   ormo::ui::CellStyle& style) const override {
        OrtakGridGorunumu().styleCell(grid, cell, selected, style);
    }
    void paintCell(QPainter& painter, const QRect& rect, const ormo::ui::GridView& grid,
                   const QModelIndex& index, const ormo::ui::CellStyle& style) const override {
        const ormo::ui::GridModel& m = grid.gridModel();
        // compare returns zero for equal names, so a nonzero result means some column other than
        // Bakiye. Those cells, and the cells of an empty list or with an invalid index, keep the
        // shared painting.
        if (m.isEmpty() || !index.isValid() ||
            m.column(index.column()).field.compare(QLatin1String("Bakiye"), Qt::CaseInsensitive)) {
            OrtakGridGorunumu().paintCell(painter, rect, grid, index, style);
            return;
        }
        // The text is worked out from the Borc and Alacak values of the same row, not from the
        // value of the Bakiye cell. The list query therefore has to deliver both fields, even when
        // the user hides their columns.
        const QString metin =
            CariBakiyeMetni(m.value(index.row(), QStringLiteral("Borc")).toDouble(),
                            m.value(index.row(), QStringLiteral("Alacak")).toDouble());
        SagaYasliYaz(painter, rect, style, metin, style.background);
    }
};

const KartListesiGorunumu& kartGorunumu() {
    // The grid is given the address of this object, so it has to outlive the windows; a function
    // static lives until the program ends.
    static const KartListesiGorunumu g;
    return g;
}

} // namespace

QString CariBakiyeMetni(double Borc, double Alacak) {
    // Rounding to two decimals comes before the sign is tested, so a remainder too small to show
    // gets no letter. With Borc 150 and Alacak 100.254 the difference is -49.746, which rounds to
    // -49.75 and is written as 49.75 with (B). With Borc 10 and Alacak 10.004 it rounds to zero
    // and gives 0.00. Positive results, where Alacak is larger, get (A).
    const double fark = std::round((Alacak - Borc) * 100) / 100;
    if (fark > 0)
        return ormo::numeric::groupedNumber(fark, 2) + QStringLiteral(" (A)");
    if (fark < 0)
        return ormo::numeric::groupedNumber(-fark, 2) + QStringLiteral(" (B)");
    return QStringLiteral("0.00");
}

TFCarikart::TFCarikart(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCarikart"));
    setWindowTitle(kBaslik);
    setPlacementSection(kEkran);
    setRecordInfoKind(3);
    Sayfalar = gridPages();
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    SCarikart = Sayfalar->widget(0);
    SCarikart->setObjectName(QStringLiteral("SCarikart"));
    Sayfalar->setTabText(0, kBaslik);
    DbCarikart = grid();
    DbCarikart->setObjectName(QStringLiteral("DbCarikart"));
    DbCarikart->setLook(&kartGorunumu());

    // The status line of the card page.
    auto* durum = new QHBoxLayout;
    const auto etiket = [this, durum](const QString& baslik, const char* ad) {
        durum->addWidget(new QLabel(baslik, SCarikart));
        QLabel* l = ormo::ui::named(new QLabel(SCarikart), QString::fromLatin1(ad));
        durum->addWidget(l);
        durum->addSpacing(12);
        return l;
    };
    LSiralama = etiket(QStringLiteral("Sıralama"), "LSiralama");
    LFilitre = etiket(QStringLiteral("Filitre"), "LFilitre");
    LKayitsay = etiket(QStringLiteral("Gösterilen Kayıt Sayısı"), "LKayitsay");
    durum->addStretch();
    SBRefresh =
        ormo::ui::toolButton(SCarikart, QStringLiteral("SBRefresh"), QStringLiteral("Yenile"));
    durum->addWidget(SBRefresh);
    // The cast is unchecked: it relies on the base giving its page a vertical box layout. The
    // group page below is treated the same way.
    static_cast<QVBoxLayout*>(SCarikart->layout())->addLayout(durum);
    // The card's own windows, on a row of their own so that the page stays as narrow as before.
    auto* kartDugmeleri = new QHBoxLayout;
    const auto solDugme = [this, kartDugmeleri](const char* ad, const QString& yazi) {
        QPushButton* b = ormo::ui::button(SCarikart, QString::fromLatin1(ad), yazi);
        kartDugmeleri->addWidget(b);
        return b;
    };
    BEkstre = solDugme("BEkstre", QStringLiteral("Ekstre (Ctrl+E)"));
    BAylik = solDugme("BAylik", QStringLiteral("Aylık (Ctrl+A)"));
    BGrafik = solDugme("BGrafik", QStringLiteral("Grafik (Ctrl+G)"));
    kartDugmeleri->addStretch();
    static_cast<QVBoxLayout*>(SCarikart->layout())->addLayout(kartDugmeleri);

    SGruplar = addPage(QStringLiteral("SGruplar"),
                       QStringLiteral("Cari Kartlar (Gruplanmış Şekilde F10)"));
    auto* grupSayfasi = static_cast<QVBoxLayout*>(SGruplar->layout());
    Dbgrupsec = addGrid(
        SGruplar, QStringLiteral("Dbgrupsec"),
        {{QStringLiteral("Grupadi"), QStringLiteral("Cari Grubu Adı"), ColumnKind::Text, 358},
         {QStringLiteral("Carisayisi"), QStringLiteral("Cari Sayısı"), ColumnKind::Integer, 95}});
    grupSayfasi->addWidget(Dbgrupsec, 1);
    auto* grupDugmeleri = new QHBoxLayout;
    // Builds one button of the group page and ties it to a method given as a member pointer. The
    // call goes through guarded, so a database error in a group action is handled there.
    const auto grupDugmesi = [this, grupDugmeleri](const char* ad, const QString& yazi,
                                                   void (TFCarikart::*islem)()) {
        QPushButton* b = ormo::ui::button(SGruplar, QString::fromLatin1(ad), yazi);
        grupDugmeleri->addWidget(b);
        connect(b, &QPushButton::clicked, this,
                [this, islem] { guarded([this, islem] { (this->*islem)(); }); });
        return b;
    };
    BGrupyeni =
        grupDugmesi("BGrupyeni", QStringLiteral("Yeni Grup Tanımla"), &TFCarikart::grupYeni);
    BGrupdegis =
        grupDugmesi("BGrupdegis", QStringLiteral("Grup Adını Değiştir"), &TFCarikart::grupDegistir);
    BGrupsil = grupDugmesi("BGrupsil", QStringLiteral("Grubu Sil"), &TFCarikart::grupSil);
    grupDugmeleri->addStretch();
    BGrupcikis = new QPushButton(QStringLiteral("Çıkış"), SGruplar);
    BGrupcikis->setObjectName(QStringLiteral("BGrupcikis"));
    // Inside a dialog Qt lets Enter press an auto-default button, but on this page Enter opens the
    // current group.
    BGrupcikis->setAutoDefault(false);
    connect(BGrupcikis, &QPushButton::clicked, this, [this] { leave(-1); });
    grupDugmeleri->addWidget(BGrupcikis);
    grupSayfasi->addLayout(grupDugmeleri);

    // The field names do more than fetch values. Title sorting passes them on in upper case as the
    // sort key, the painter looks for Bakiye, Borc and Alacak, and CariKolonlariAyarla looks for
    // Dovbakiye and Dovkod. Renaming one here means changing those places as well.
    addColumn(QStringLiteral("Carikod"), QStringLiteral("Carikod"), ColumnKind::Text, 117);
    addColumn(QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 220);
    addColumn(QStringLiteral("Borc"), QStringLiteral("Bize Borç"), ColumnKind::Float, 132);
    addColumn(QStringLiteral("Alacak"), QStringLiteral("Bizden Alacak"), ColumnKind::Float, 124);
    addColumn(QStringLiteral("Bakiye"), QStringLiteral("Bakiye"), ColumnKind::Float, 129);
    addColumn(QStringLiteral("Telefon1"), QStringLiteral("Telefon"), ColumnKind::Text, 127);
    addColumn(kCrsirano, QStringLiteral("Sıra No"), ColumnKind::Integer, 50);
    addColumn(QStringLiteral("Dovbakiye"), QStringLiteral("Döviz Bakiye"), ColumnKind::Float, 76);
    addColumn(QStringLiteral("Dovkod"), QStringLiteral("Döviz"), ColumnKind::Text);
    addColumn(QStringLiteral("Yetkili"), QStringLiteral("Yetkili"), ColumnKind::Text, 153);
    addColumn(QStringLiteral("Telefon2"), QStringLiteral("Telefon-2"), ColumnKind::Text, 91);
    addColumn(QStringLiteral("Faxno"), QStringLiteral("Faks"), ColumnKind::Text, 115);
    addColumn(QStringLiteral("Personel"), QStringLiteral("Personel"), ColumnKind::Text, 107);
    addColumn(QStringLiteral("Sehir"), QStringLiteral("Şehir"), ColumnKind::Text, 102);
    addColumn(QStringLiteral("Kurumadi"), QStringLiteral("Kurum Adı"), ColumnKind::Text, 172);
    addColumn(QStringLiteral("Crozkod1"), QStringLiteral("Özel Kod"), ColumnKind::Text, 76);
    addColumn(QStringLiteral("Crozkod2"), QStringLiteral("Özel Kod-2"), ColumnKind::Text, 85);
    addColumn(QStringLiteral("Crozkod3"), QStringLiteral("Özel Kod-3"), ColumnKind::Text, 79);
    addColumn(QStringLiteral("Vergi_Da"), QStringLiteral("Vergi Dairesi"), ColumnKind::Text);
    addColumn(QStringLiteral("Vergi_No"), QStringLiteral("Vergi Numarası"), ColumnKind::Text);
    addColumn(QStringLiteral("Muhalkod"), QStringLiteral("Alış Muhasebe"), ColumnKind::Text, 101);
    addColumn(QStringLiteral("Muhsatkod"), QStringLiteral("Satış Muhasebe"), ColumnKind::Text, 109);
    addColumn(QStringLiteral("Grupadi"), QStringLiteral("Grup Adı"), ColumnKind::Text, 95);

    BYeni = addAction(ormo::ui::ListAction::New, QStringLiteral("BYeni"),
                      QStringLiteral("Yeni - F7"), [this] { BYeniClick(); });
    // Edit, inspect and copy share kartIslemi, which tells them apart by the button it is given.
    BDuzelt = addAction(ormo::ui::ListAction::Edit, QStringLiteral("BDuzelt"),
                        QStringLiteral("Düzelt - F8"), [this] { kartIslemi(BDuzelt); });
    BIncele = addAction(ormo::ui::ListAction::Inspect, QStringLiteral("BIncele"),
                        QStringLiteral("İncele-F4"), [this] { kartIslemi(BIncele); });
    BKopyala = addAction(ormo::ui::ListAction::Copy, QStringLiteral("BKopyala"),
                         QStringLiteral("Kopyala-F6"), [this] { kartIslemi(BKopyala); });
    BSil = addAction(ormo::ui::ListAction::Delete, QStringLiteral("BSil"),
                     QStringLiteral("Sil - F3"), [this] { BSilClick(); });
    BIslemler = addButton(QStringLiteral("BIslemler"), QStringLiteral("İşlemler"), {});
    BIslemler->setMenu(popupMenu());
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);

    setRightsField(QStringLiteral("Cari"));
    // Copying shares the right of adding, because a copy is also stored as a new card.
    setRight(2, {BYeni, BKopyala});
    setRight(3, {BDuzelt});
    setRight(4, {BIncele});
    setRight(5, {BSil});
    setRight(16, {BEkstre});

    MYeni = addButtonEntry(QStringLiteral("Yeni Kart"), BYeni);
    MDuzelt = addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    MKopyala = addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    MIncele = addButtonEntry(QStringLiteral("İncele"), BIncele);
    MSil = addButtonEntry(QStringLiteral("Sil"), BSil);
    CariMenuKur();

    connect(SBRefresh, &QToolButton::clicked, this,
            [this] { guarded([this] { SBRefreshClick(); }); });
    // Sorting by a title: no whitelist of the base, the list rebuilds itself for the column.
    connect(DbCarikart->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        // The section number is checked against the column list before it is used as an index.
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        guarded([this, sutun] {
            // The key is read before the list is rebuilt, because afterwards the current row may
            // be another card. The search text is cleared since the searched field follows the
            // sort order, and the old text would be applied to a different column.
            const int kart = currentKey().toInt();
            setSearchText({});
            CariListeAc(rows().column(sutun).field.toUpper());
            CariyeGit(kart);
        });
    });
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int) { sayfaDegisti(); });
    connect(Dbgrupsec, &ormo::ui::GridView::rowActivated, this,
            [this] { guarded([this] { GrupAc(); }); });
    // Return is the main key and Enter the one on the number pad; Qt treats them as two keys. The
    // widget context limits both to the moment when the group grid itself has the focus.
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(k), Dbgrupsec);
        enter->setContext(Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, [this] { guarded([this] { GrupAc(); }); });
    }
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f10, &QShortcut::activated, this, [this] {
        // F10 does nothing when the group page is already open or its tab is hidden.
        if (kartSayfasi() && Sayfalar->isTabVisible(Sayfalar->indexOf(SGruplar)))
            Sayfalar->setCurrentWidget(SGruplar);
    });
    // GrupRenkli is looked up each time a row is styled, so the value that prepare reads later
    // takes effect without setting the styler again. The card rows carry their colour in Gruprenk,
    // the group rows below in Renk.
    DbCarikart->setRowStyler([this](int satir, bool secili, ormo::ui::CellStyle& stil) {
        if (GrupRenkli)
            GrupSatirRengi(rows().value(satir, QStringLiteral("Gruprenk")).toUInt(), secili, false,
                           stil);
    });
    Dbgrupsec->setRowStyler([this](int satir, bool secili, ormo::ui::CellStyle& stil) {
        if (GrupRenkli)
            GrupSatirRengi(Dbgrupsec->gridModel().value(satir, QStringLiteral("Renk")).toUInt(),
                           secili, true, stil);
    });

    // Back from another window: what it changed shows.
    refreshOnReturn([this] { SBRefreshClick(); });

    // Paired with the destructor, which passes 2 and the same title; a title changed in one place
    // only would break the pair.
    PencereMenuGuncelle(1, kBaslik);
    CariFiltreTemizle(Filtre);
    guarded([this] { CariListeYetkileri(); });
    resize(980, 560);
}

TFCarikart::~TFCarikart() {
    PencereMenuGuncelle(2, kBaslik);
}

// Without the data module there is no user to ask about, so the rights and KullaniciSeviyesi stay
// as they are. The level later goes into the filter condition in listeyiKur.
void TFCarikart::CariListeYetkileri() {
    if (!Dm)
        return;
    applyRights();
    KullaniciSeviyesi = KullaniciYetkiSeviyesi(Dm->K_Users);
}

// The order counts here. The parameters are read first because PasifGoster is part of the
// condition built at the end. The user's column choice is applied before CariKolonlariAyarla, so
// that it cannot bring back the currency columns when they are switched off. Filter and group are
// reset as well, so a reopened window starts with the full list sorted by name.
void TFCarikart::prepare() {
    Sayfalar->setCurrentWidget(SCarikart);
    CariListeAyarlari();
    AlanlariUygula(*DbCarikart, kEkran);
    CariKolonlariAyarla();
    CariFiltreTemizle(Filtre);
    SeciliGrup = -1;
    SeciliGrupAdi.clear();
    // The base reads the rows right after.
    listeyiKur(QStringLiteral("UNVAN"));
}

void TFCarikart::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    if (event->spontaneous())
        return;
    CariListeBilgisi();
}

void TFCarikart::CariListeAyarlari() {
    ormo::db::Query p(hooks().database(), QStringLiteral("SELECT Carirenk, Pasifcari FROM Params"));
    p.open();
    // With no row in Params the colours are off and passive cards are shown. Otherwise only
    // Carirenk 1 turns the colours on, and only Pasifcari 1 sets PasifGoster to false.
    GrupRenkli = !p.eof() && p.asInt(QStringLiteral("Carirenk")) == 1;
    PasifGoster = p.eof() || p.asInt(QStringLiteral("Pasifcari")) != 1;
}

// Hides the two currency columns when DovizliCalisma is off. It does not show them again when it
// is on, which leaves a user's own choice to hide them intact.
void TFCarikart::CariKolonlariAyarla() {
    for (const char* alan : {"Dovbakiye", "Dovkod"}) {
        const int sutun = rows().columnOf(QString::fromLatin1(alan));
        if (sutun >= 0 && !DbCarikart->isColumnHidden(sutun) && !DovizliCalisma)
            DbCarikart->setColumnHidden(sutun, true);
    }
}

// Prepares the query, order, tab title, filter label and search field for the given sort key, but
// reads no rows; the caller has to see to that. SeciliGrup -1 stands for no group. With a group
// called Toptan the tab reads Cari Kartlar (Toptan).
void TFCarikart::listeyiKur(const QString& Anahtar) {
    const FiltreKosulu kosul =
        CariFiltreKosulu(Filtre, {PasifGoster, KullaniciSeviyesi, SeciliGrup});
    // The condition is captured by value because the binder is kept with the query and may run
    // again at a later refresh, when the local variable is gone. Text and bound values thus come
    // from the same condition.
    setQuery(CariListeSorgusu(hooks().database(), kosul), kCrsirano,
             [kosul](ormo::db::Query& q) { kosul.Bagla(q); });
    setDefaultOrder(CariListeSirasi(hooks().database().dialect(), Anahtar));
    Sayfalar->setTabText(Sayfalar->indexOf(SCarikart),
                         SeciliGrup == -1 ? kBaslik
                                          : kBaslik + QStringLiteral(" (") + SeciliGrupAdi + u')');
    LFilitre->setText(CariFiltreEtiketi(Filtre, PasifGoster, SeciliGrup));
    SiralamaTuru = CariSiralamaTuru(Anahtar);
    setSearchField(CariAramaAlani(SiralamaTuru));
}

void TFCarikart::CariListeAc(const QString& Anahtar) {
    listeyiKur(Anahtar);
    refresh();
    // Comes after refresh, because the label shows the number of rows now loaded.
    CariListeBilgisi();
}

void TFCarikart::CariListeBilgisi() {
    LSiralama->setText(CariSiralamaAdi(SiralamaTuru));
    LKayitsay->setText(QString::number(rows().rowCount()));
}

void TFCarikart::CariyeGit(int Crsirano) {
    moveTo(kCrsirano, Crsirano);
}

bool TFCarikart::kartSayfasi() const {
    return Sayfalar->currentWidget() == SCarikart;
}

// Reloads the page that is in front, so on the group page the cards are not read again. It also
// runs when the user returns from another window.
void TFCarikart::SBRefreshClick() {
    if (kartSayfasi()) {
        refresh();
        DbCarikart->setFocus();
    } else {
        grupListesiniAc();
    }
    CariListeBilgisi();
}

void TFCarikart::BFilitreClick() {
    CariFiltreDuzenle(this, Filtre, true);
    // Keeps the present order by turning SiralamaTuru back into its key. The list is rebuilt
    // whichever way the dialog was closed.
    CariListeAc(CariSiralamaAnahtari(SiralamaTuru));
}

void TFCarikart::BYeniClick() {
    if (!kartSayfasi() || !buttonActs(BYeni))
        return;
    TFCarinew F(this);
    CariKartTemizle(F.Kart);
    F.KayitTipi = 1;
    // A result of 1 means that the card was stored; F.Kart must then hold its key, as the list is
    // reloaded and placed on it.
    if (F.exec() == 1)
        refreshAt(kCrsirano, F.Kart.Crsirano);
    CariListeBilgisi();
    DbCarikart->setFocus();
}

void TFCarikart::kartIslemi(QPushButton* dugme) {
    if (!kartSayfasi() || isEmpty() || !buttonActs(dugme))
        return;
    // Cards of type 1 are kept through the traveller definition, so all three actions turn them
    // away here, inspecting included. BSilClick has the same rule for deleting.
    if (currentValue(QStringLiteral("Caritipi")).toInt() == 1) {
        hooks().warn(QStringLiteral("Bu kartı yolcu tanımından düzeltiniz !.."), 0);
        return;
    }
    TFCarinew F(this);
    try {
        CariKartGetir(hooks().database(), currentKey().toInt(), F.Kart);
    } catch (const ormo::db::DbError&) {
        hooks().warn(QStringLiteral("Kayıt Okunurken Bir Hata Oluştu !.."), 10001);
    }
    if (dugme == BDuzelt) {
        if (F.Kart.Bulundu == -1) {
            hooks().warn(QStringLiteral("Cari Hesaba Ait Bilgiler Bulunamadı !.."), 10001);
            return;
        }
        F.KayitTipi = 2;
    } else if (dugme == BKopyala) {
        // The loaded card is made ready as a copy and then handled as a new one, hence type 1 as
        // in BYeniClick. After saving, the cursor goes to the copy and not to the card it was made
        // from.
        CariKartKopyaHazirla(F.Kart);
        F.KayitTipi = 1;
    } else {
        F.KayitTipi = 3;
    }
    const bool kaydedildi = F.exec() == 1;
    // Inspecting does not change the card, so the list needs no reload.
    if (dugme == BIncele)
        return;
    if (kaydedildi)
        refreshAt(kCrsirano, F.Kart.Crsirano);
    CariListeBilgisi();
    DbCarikart->setFocus();
}

// The checks run from the card to the user: whether it may be deleted, whether it belongs to the
// traveller definition, and last the confirmation, so nobody is asked about a card that would be
// refused anyway. The whole record is then read, because CariKartSilVeKaydet takes the card and
// not just its key.
void TFCarikart::BSilClick() {
    if (!kartSayfasi() || isEmpty() || !buttonActs(BSil))
        return;
    const int kart = currentKey().toInt();
    if (!CariSilinebilirmi(Dm->QK_Temp, kart, true))
        return;
    if (currentValue(QStringLiteral("Caritipi")).toInt() == 1) {
        hooks().warn(QStringLiteral("Bu kartı yolcu tanımından siliniz !.."), 0);
        return;
    }
    if (!hooks().confirmDelete())
        return;
    CariKart kayit;
    CariKartTemizle(kayit);
    CariKartGetir(hooks().database(), kart, kayit);
    CariKartSilVeKaydet(hooks().database(), kayit);
    // neighbourKey is evaluated before refreshAt starts, while the deleted row is still in the
    // loaded list. After the reload there would be no row left to find a neighbour for.
    refreshAt(kCrsirano, neighbourKey());
    CariListeBilgisi();
}

void TFCarikart::BakiyeKontrolet() {
    if (isEmpty())
        return;
    // Taken before the reload, which may leave the cursor on another row; CariyeGit uses it to
    // return.
    const int kart = currentKey().toInt();
    CariBakiyeHesapla(Dm->QK_Temp, kart);
    refresh();
    CariyeGit(kart);
}

void TFCarikart::MTumbakkontrolClick() {
    if (isEmpty())
        return;
    const QVariant kart = currentKey();
    // The keys are collected once before the loop starts, and the list is reloaded a single time
    // after it instead of once for each card. Only the cards in the present list are recalculated,
    // so a filter or an open group narrows the work.
    for (const QVariant& k : ListeDegerleri(*this, kCrsirano)) {
        CariBakiyeHesapla(Dm->QK_Temp, k.toInt());
        // The window keeps painting; a click or a key waits for the end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    refreshAt(kCrsirano, kart);
    CariListeBilgisi();
}

void TFCarikart::CariKartEksikBilgiKontrol1Click() {
    CariKartEksikBilgiTamamla(hooks().database());
}

void TFCarikart::ZiderBilgiAktar1Click() {
    TFdosyaaktar D(this);
    D.AktarimModu = 1;
    // The proposed file name is the title of the current card, cleaned for use as a file name. A
    // fixed name steps in when the list is empty or nothing is left after cleaning.
    QString ad =
        isEmpty()
            ? QString()
            : ormo::report::sanitizedFileName(currentValue(QStringLiteral("Unvan")).toString());
    D.EDosyaadi->setText(ad.isEmpty() ? QStringLiteral("OrmoCariKart") : ad);
    if (D.exec() != 1)
        return;
    // The export follows the screen: hidden columns are left out. If only columns 0, 1 and 4 are
    // visible, gorunen holds 0, 1, 4, and the data set is built from those. The target file is
    // opened only when writing it succeeded.
    std::vector<int> gorunen;
    for (int c = 0; c < rows().columnCount(); ++c)
        if (!DbCarikart->isColumnHidden(c))
            gorunen.push_back(c);
    const ormo::report::DataSet veri = ormo::report::DataSet::fromModel(rows(), gorunen);
    if (SorguyuDisaAktar(D, veri))
        QDesktopServices::openUrl(QUrl::fromLocalFile(D.HedefDosya()));
}

// Groups are loaded on entering their page and dropped on leaving it, so the page shows fresh
// counts each time. Code that switches to the card page must therefore take what it needs from the
// group grid first.
void TFCarikart::sayfaDegisti() {
    setSearchText({});
    if (Sayfalar->currentWidget() == SGruplar) {
        guarded([this] { grupListesiniAc(); });
        Dbgrupsec->setFocus();
    } else {
        Dbgrupsec->gridModel().clear();
        DbCarikart->setFocus();
    }
}

void TFCarikart::grupListesiniAc() {
    ormo::db::Connection& c = hooks().database();
    ormo::db::Query q(c, CariGrupSorgusu(c));
    q.open();
    Dbgrupsec->load(q, {}, {}, Dbgrupsec->currentRow());
}

void TFCarikart::GrupAc() {
    const int satir = Dbgrupsec->currentRow();
    if (satir < 0)
        return;
    // g refers to the live model, which sayfaDegisti empties as soon as the page changes. Number
    // and name are therefore copied first and the page is switched last, when the cards of the
    // group are already loaded.
    const ormo::ui::GridModel& g = Dbgrupsec->gridModel();
    SeciliGrup = g.value(satir, QStringLiteral("Sirano")).toInt();
    SeciliGrupAdi = g.value(satir, QStringLiteral("Grupadi")).toString();
    rows().clear();
    CariListeAc(QStringLiteral("UNVAN"));
    Sayfalar->setCurrentWidget(SCarikart);
}

void TFCarikart::grupYeni() {
    TFKartgruptan F(this);
    F.GrupTipi = kCariGrupTipi;
    F.Islem = 1;
    F.exec();
    Dbgrupsec->setFocus();
    // Reloaded whatever the dialog returned, as its result is not looked at.
    grupListesiniAc();
}

void TFCarikart::grupDegistir() {
    const int satir = Dbgrupsec->currentRow();
    // Having no current row is treated like group number 0, so the check below refuses both. Only
    // groups with a positive Sirano can be renamed.
    const int grup =
        satir < 0 ? 0 : Dbgrupsec->gridModel().value(satir, QStringLiteral("Sirano")).toInt();
    if (grup <= 0) {
        hooks().warn(QStringLiteral("Bu Grubu Düzeltemezsiniz !.."), 10001);
        return;
    }
    TFKartgruptan F(this);
    F.GrupTipi = kCariGrupTipi;
    F.Islem = 2;
    F.GrupNo = grup;
    F.exec();
    grupListesiniAc();
    // A new name may move the group within the list, so its row is searched again by number
    // instead of reusing the old position.
    const int yeri = Dbgrupsec->gridModel().findRow(QStringLiteral("Sirano"), grup);
    if (yeri >= 0)
        Dbgrupsec->setCurrentRow(yeri);
    Dbgrupsec->setFocus();
}

void TFCarikart::grupSil() {
    if (Dbgrupsec->gridModel().isEmpty())
        return;
    const int satir = Dbgrupsec->currentRow();
    // GrupSil is a separate function that differs from this method only in the case of its first
    // letter. The list is read again only when it reports success.
    if (satir >= 0 && GrupSil(Dbgrupsec->gridModel().value(satir, QStringLiteral("Sirano")).toInt(),
                              kCariGrupTipi))
        grupListesiniAc();
    Dbgrupsec->setFocus();
}
