/*
 * Runs the account picker: a modal list of cards with a second page of account groups, whose
 * current row reaches the caller through hidden fields. At each showing prepare resets group,
 * filter and page and lays the query with CariSecSorgu; the window's showing reads it and
 * showEvent fills the hidden fields. A later change of group or filter is stored in SeciliGrup or
 * Filtre first, then CariSecSirala and CariSecListeAc lay the query again from that state and read
 * it. One table of sort kinds serves title clicks, callers' keys and the search field. FCarisec is
 * usable only between CarisecOlustur and CarisecSil.
 */
#include "accounts/windows/tfcarisec.h"

#include "accounts/cari_filtre.h"
#include "accounts/carikart_kaydet.h"
#include "accounts/carikart_record.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/tfcfilitre.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/ui/picker_buttons.h"
#include "platform/ui/window_hooks.h"
#include "shell/data/tdm.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/shell_hooks.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

TFCarisec* FCarisec = nullptr;

namespace {

// Carikart's key column; CariSecSorgu names it as the row key, so currentKey() in the card actions
// is this number.
const QString kCrsirano = QStringLiteral("Crsirano");

struct Siralama {
    int Tur;
    const char* Anahtar; // as callers and titles name it
    const char* Alan;    // the column of the title and of the search; none for the balance
    const char* Sira;    // ORDER BY text; none for the balance, whose words are the engine's
};
// Tur is what callers put into SiralamaTuru, so the numbers must stay as they are; 5 and 6 match
// no row. The balance row does carry a column name, by which a title click and sortBy find it, so
// code that sets the search field has to test for kind 8.
const Siralama kSiralamalar[] = {
    {1, "CARIKOD", "Carikod", "Carikart.Carikod"},    {2, "UNVAN", "Unvan", "Carikart.Unvan"},
    {3, "CRSIRANO", "Crsirano", "Carikart.Crsirano"}, {4, "YETKILI", "Yetkili", "Carikart.Yetkili"},
    {7, "KURUMADI", "Kurumadi", "Carikart.Kurumadi"}, {8, "BAKIYE", "Bakiye", nullptr},
};

QString sirasi(const ormo::db::Dialect& d, const Siralama& s) {
    return s.Sira ? QString::fromLatin1(s.Sira) : CariBakiyeSirasi(d);
}

// Null for a kind outside the table, such as 5, so callers must test the result; prepare then
// orders by Carikart.Carikod.
const Siralama* turSiralamasi(int tur) {
    for (const Siralama& s : kSiralamalar)
        if (s.Tur == tur)
            return &s;
    return nullptr;
}

// Accepts the key or the column name in any case, so "CARIKOD" from a caller and "Carikod" from a
// grid title both give kind 1. Null for anything else, such as "Telefon1".
const Siralama* anahtarSiralamasi(const QString& anahtar) {
    for (const Siralama& s : kSiralamalar)
        if (anahtar.compare(QLatin1String(s.Anahtar), Qt::CaseInsensitive) == 0 ||
            anahtar.compare(QLatin1String(s.Alan), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

} // namespace

TFCarisec::TFCarisec(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCarisec"));
    setWindowTitle(QStringLiteral("Cari Hesap Seçimi ..."));
    setPlacementSection(QStringLiteral("Carisec"));
    Sayfalar = gridPages();
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    SCariler = Sayfalar->widget(0);
    SCariler->setObjectName(QStringLiteral("SCariler"));
    Gridgrup = gridBox();
    DbCarikart = grid();
    DbCarikart->setObjectName(QStringLiteral("DbCarikart"));

    SGruplar = addPage(QStringLiteral("SGruplar"),
                       QStringLiteral("Cari Kartlar (Gruplanmış Şekilde) - F10"));
    Grupgrup = new QGroupBox(SGruplar);
    Grupgrup->setObjectName(QStringLiteral("Grupgrup"));
    SGruplar->layout()->addWidget(Grupgrup);
    auto* grupCercevesi = new QVBoxLayout(Grupgrup);
    grupCercevesi->setContentsMargins(2, 2, 2, 2);
    // The field names must match the aliases in grupListesiniAc. Sirano and Renk get no column
    // here; grupSec and the row styler read them from the grid's model by name.
    Dbgrupsec = addGrid(
        Grupgrup, QStringLiteral("Dbgrupsec"),
        {{QStringLiteral("Grupadi"), QStringLiteral("Cari Grubu Adı"), ColumnKind::Text, 260},
         {QStringLiteral("Carisayisi"), QStringLiteral("Cari Sayısı"), ColumnKind::Integer, 90}});
    grupCercevesi->addWidget(Dbgrupsec);
    // Made only now because it takes references to the grid and its box, which must both exist.
    grupArama_.emplace(hooks(), *Dbgrupsec, *Grupgrup);
    grupArama_->setField(QStringLiteral("Grupadi"));

    // Each name must be a field of the query in CariSecSorgu: most come from Carikart.*, while
    // Bakiye is the alias of Borc minus Alacak. Title clicks look up their sort kind by the same
    // names.
    addColumn(QStringLiteral("Carikod"), QStringLiteral("Cari Kod"), ColumnKind::Text, 90);
    addColumn(QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 240);
    addColumn(QStringLiteral("Telefon1"), {}, ColumnKind::Text, 90);
    addColumn(QStringLiteral("Bakiye"), {}, ColumnKind::Float, 100);
    addColumn(QStringLiteral("Adres1"), QStringLiteral("Adres"), ColumnKind::Text, 160);
    addColumn(QStringLiteral("Sehir"), QStringLiteral("Şehir"), ColumnKind::Text, 90);
    addColumn(kCrsirano, QStringLiteral("Sırano"), ColumnKind::Integer, 60);
    addColumn(QStringLiteral("Yetkili"), {}, ColumnKind::Text, 120);
    addColumn(QStringLiteral("Kurumadi"), QStringLiteral("Kurum Adı"), ColumnKind::Text, 140);
    addColumn(QStringLiteral("Crozkod1"), QStringLiteral("Özel Kod-1"), ColumnKind::Text, 90);
    addColumn(QStringLiteral("Crozkod2"), QStringLiteral("Özel Kod-2"), ColumnKind::Text, 90);
    addColumn(QStringLiteral("Crozkod3"), QStringLiteral("Özel Kod-3"), ColumnKind::Text, 90);

    // The handlers run only on later clicks, when BYeni, BDuzelt, BKopyala and BIncele are set;
    // kartIslemi tells the actions apart by comparing the button with these members.
    const ormo::ui::PickerButtons dugmeler = ormo::ui::addPickerButtons(
        *this, [this] { secVeyaGrup(); }, [this](QPushButton* b, int Mod) { kartIslemi(b, Mod); },
        QStringLiteral("İncele - F4"));
    BSec = dugmeler.choose;
    BYeni = dugmeler.add;
    BDuzelt = dugmeler.edit;
    BKopyala = dugmeler.copy;
    BIncele = dugmeler.inspect;
    BCik = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCik"),
                     QStringLiteral("Çık - ESC"), {});
    // Here widgets are only tied to right numbers; CariSecYetkileri applies them at each showing.
    // Copying shares right 2 with adding, since both open the card dialog in mode 1.
    setRightsField(QStringLiteral("Cari"));
    setRight(2, {BYeni, BKopyala});
    setRight(3, {BDuzelt});
    setRight(4, {BIncele});

    // What callers read after a choice; they follow the current row.
    LSirano = new QLabel(this);
    LSirano->setObjectName(QStringLiteral("LSirano"));
    ECarikod = new QLineEdit(this);
    ECarikod->setObjectName(QStringLiteral("ECarikod"));
    EUnvan = new QLineEdit(this);
    EUnvan->setObjectName(QStringLiteral("EUnvan"));
    for (QWidget* w : {static_cast<QWidget*>(LSirano), static_cast<QWidget*>(ECarikod),
                       static_cast<QWidget*>(EUnvan)})
        w->hide();

    addPopupEntry(QStringLiteral("Yeni Kart"), {}, [this] { kartIslemi(BYeni, 1); });
    addPopupEntry(QStringLiteral("Düzelt"), {}, [this] { kartIslemi(BDuzelt, 2); });
    addPopupEntry(QStringLiteral("Kopyala"), {}, [this] { kartIslemi(BKopyala, 1); });
    addPopupEntry(QStringLiteral("İncele"), {}, [this] { kartIslemi(BIncele, 3); });
    addPopupEntry(QStringLiteral("Filitre"), QKeySequence(Qt::CTRL | Qt::Key_F),
                  [this] { filtre(); });
    MEkstre = addPopupEntry(QStringLiteral("Ekstre"), QKeySequence(Qt::CTRL | Qt::Key_E),
                            [this] { kartPenceresi(QStringLiteral("TFCariekstre")); });
    setRight(16, {MEkstre});
    addPopupEntry(QStringLiteral("Aylık Durum"), QKeySequence(Qt::CTRL | Qt::Key_A),
                  [this] { kartPenceresi(QStringLiteral("TFStaylikdur")); });
    addPopupEntry(QStringLiteral("Hesap Kapama"), QKeySequence(Qt::CTRL | Qt::Key_K),
                  [this] { kartPenceresi(QStringLiteral("TFHeskapat")); });
    addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (!isEmpty())
            KayitBilgisiGoster(3, currentKey().toInt(), this);
    });

    // Works one way only: on the group page F10 does nothing, and the way back is a tab click or
    // the choice of a group.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f10, &QShortcut::activated, this, [this] {
        if (Sayfalar->currentWidget() == SCariler)
            Sayfalar->setCurrentWidget(SGruplar);
    });
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] {
        setSearchText({});
        grupArama_->setText({});
    });

    // A search belongs to the page it was typed on, so both are emptied on a change. The groups
    // are read again at each entry, which brings their card counts up to date.
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int) {
        setSearchText({});
        grupArama_->setText({});
        if (Sayfalar->currentWidget() == SGruplar) {
            guarded([this] { grupListesiniAc(); });
            Dbgrupsec->setFocus();
        } else {
            DbCarikart->setFocus();
        }
    });
    // After the list's own sorting by the clicked title: the kind follows it, the search ends.
    connect(DbCarikart->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        // Titles without a sort kind, such as Adres1, leave SiralamaTuru and the running search as
        // they are.
        if (const Siralama* s = anahtarSiralamasi(rows().column(sutun).field)) {
            SiralamaTuru = s->Tur;
            setSearchField(QLatin1String(s->Tur == 8 ? "" : s->Alan));
            setSearchText({});
        }
    });
    // This binds to the selection model the grid has now. A Qt view gets a new one when another
    // model is set on it, and the connection would then have to be made again.
    connect(DbCarikart->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { sonucuGoster(); });
    connect(Dbgrupsec, &ormo::ui::GridView::rowActivated, this,
            [this] { guarded([this] { grupSec(); }); });
    connect(Dbgrupsec, &ormo::ui::GridView::keyReleased, this,
            [this](QKeyEvent* tus) { grupArama_->typeKey(*tus); });

    // GrupRenkli is tested each time a row is styled, so prepare can switch the colours without
    // installing the stylers again.
    DbCarikart->setRowStyler([this](int satir, bool secili, ormo::ui::CellStyle& stil) {
        if (GrupRenkli)
            GrupSatirRengi(rows().value(satir, QStringLiteral("Gruprenk")).toUInt(), secili, true,
                           stil);
    });
    Dbgrupsec->setRowStyler([this](int satir, bool secili, ormo::ui::CellStyle& stil) {
        if (GrupRenkli)
            GrupSatirRengi(Dbgrupsec->gridModel().value(satir, QStringLiteral("Renk")).toUInt(),
                           secili, true, stil);
    });
    resize(900, 520);
}

// Members are destroyed before the QWidget base deletes its children, so grupArama_ goes while the
// grid and box it refers to still exist.
TFCarisec::~TFCarisec() = default;

int TFCarisec::Goster(QWidget* parent) {
    return showModalOver(parent);
}

// The order matters: the authority level, SeciliGrup, Filtre and PasifGoster all enter the
// condition built by CariSecSorgu, so they are settled before it is called.
void TFCarisec::prepare() {
    CariSecYetkileri();
    for (QPushButton* b : {BYeni, BDuzelt, BKopyala, BIncele})
        b->setVisible(SadeceSecim != 1);
    // Group 0 counts as narrowed too, as it means the cards without a group; the test must come
    // before SeciliGrup is reset.
    if (SeciliGrup >= 0)
        rows().clear();
    SeciliGrup = -1;
    SeciliGrupAdi.clear();
    grupListesiniAc();
    CariFiltreTemizle(Filtre);
    const QString arama = searchText(); // the caller's text survives the page change
    Sayfalar->setCurrentWidget(SCariler);
    setSearchText(arama);
    ormo::db::Query ayar(hooks().database(),
                         QStringLiteral("Select Carirenk, Pasifcrsec From Params"));
    ayar.open();
    // Without a row in Params the colours are off and passive cards are shown. Pasifcrsec works in
    // reverse: 1 hides them, any other value shows them.
    GrupRenkli = !ayar.eof() && ayar.asInt(QStringLiteral("Carirenk")) == 1;
    PasifGoster = ayar.eof() || ayar.asInt(QStringLiteral("Pasifcrsec")) != 1;
    ayar.close();
    // The list itself is read by the window's showing right after.
    CariSecSorgu();
    // SiralamaTuru may have been set by the caller just before Goster. With 2, for example, the
    // list is ordered by Carikart.Unvan and the search runs on Unvan.
    const Siralama* s = turSiralamasi(SiralamaTuru);
    setDefaultOrder(s ? sirasi(hooks().database().dialect(), *s)
                      : QStringLiteral("Carikart.Carikod"));
    setSearchField(QLatin1String(!s || s->Tur == 8 ? "" : s->Alan));
}

// The base goes first because the list is read during its showing, and the search and the hidden
// fields need rows. Spontaneous events come from the window system, for instance when a minimised
// window is restored, and must not move the user's row.
void TFCarisec::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    if (!event->spontaneous()) {
        setSearchText(searchText());
        sonucuGoster();
    }
}

// Read at every showing, so that after a user switch the new user's rights count.
void TFCarisec::CariSecYetkileri() {
    applyRights();
    // Without Dm the level is 0.
    KullaniciSeviyesi = Dm ? KullaniciYetkiSeviyesi(Dm->K_Users) : 0;
}

// Lays the query, its sort columns and the page title from the current state but reads no rows;
// the caller must follow with sortBy, refresh or refreshAt, or leave the reading to the showing.
void TFCarisec::CariSecSorgu() {
    ormo::db::Connection& c = hooks().database();
    // The currency and staff tables belong to areas that may be absent from a database; their
    // columns are then empty.
    QString alanlar = QStringLiteral("Select Carikart.*, Carikart.Borc-Carikart.Alacak As Bakiye, "
                                     "Carigrup.Aciklama As Grupadi, Carigrup.Renk As Gruprenk");
    QString kaynak =
        QStringLiteral("Carikart LEFT JOIN Carigrup ON Carikart.Carigrup = Carigrup.Sirano");
    // Each further join puts what is built so far in parentheses, giving ((Carikart JOIN Carigrup)
    // JOIN Dovizler) JOIN Personel when both tables exist. Left joins keep cards that have no
    // group, currency or staff member.
    if (c.tableExists(QStringLiteral("Dovizler"))) {
        alanlar += QStringLiteral(", Dovizler.Dovkod");
        kaynak = u'(' + kaynak +
                 QStringLiteral(") LEFT JOIN Dovizler ON Carikart.Dovcins = Dovizler.Sirano");
    } else {
        alanlar += QStringLiteral(", NULL As Dovkod");
    }
    if (c.tableExists(QStringLiteral("Personel"))) {
        alanlar +=
            QStringLiteral(", Personel.Persirano, Personel.Perkod, Personel.Perissoy As Personel");
        kaynak = u'(' + kaynak +
                 QStringLiteral(") LEFT JOIN Personel ON Carikart.Csatici = Personel.Persirano");
    } else {
        alanlar += QStringLiteral(", NULL As Persirano, NULL As Perkod, NULL As Personel");
    }
    // Text and bound values come from the same object, so they agree. The lambda holds its own
    // copy because this local is gone once the method returns.
    const FiltreKosulu kosul =
        CariFiltreKosulu(Filtre, {PasifGoster, KullaniciSeviyesi, SeciliGrup});
    for (const Siralama& s : kSiralamalar)
        addSortColumn(QLatin1String(s.Alan), sirasi(c.dialect(), s));
    setQuery(alanlar + QStringLiteral(" FROM ") + kaynak + kosul.Metin(), kCrsirano,
             [kosul](ormo::db::Query& q) { kosul.Bagla(q); });
    sayfaBasligi();
}

// With group 0 and a filter the title becomes "Cari Kartlar (__GRUP SEÇİLMEMİŞ__) - Filitreli". At
// -1 the stored group name is ignored.
void TFCarisec::sayfaBasligi() {
    QString baslik = SeciliGrup == -1 ? QStringLiteral("Cari Kartlar")
                                      : QStringLiteral("Cari Kartlar (") + SeciliGrupAdi + u')';
    if (CariFiltreMetniVar(Filtre))
        baslik += QStringLiteral(" - Filitreli");
    Sayfalar->setTabText(Sayfalar->indexOf(SCariler), baslik);
}

// The query is laid first so that sortBy or refresh reads with the current group and filter.
// Unlike a title click, this keeps the search text.
void TFCarisec::CariSecListeAc(const QString& Anahtar) {
    CariSecSorgu();
    const Siralama* s = anahtarSiralamasi(Anahtar);
    if (s) {
        SiralamaTuru = s->Tur;
        setSearchField(QLatin1String(s->Tur == 8 ? "" : s->Alan));
        sortBy(QLatin1String(s->Alan));
    } else {
        refresh();
    }
    sonucuGoster();
}

void TFCarisec::CariSecSirala() {
    const Siralama* s = turSiralamasi(SiralamaTuru);
    CariSecListeAc(QLatin1String(s ? s->Anahtar : ""));
}

// The first two rows are made up: their Sirano values -1 and 0 are the ones SeciliGrup uses, so
// grupSec can store any row's Sirano unchanged. Sira 0, 1, 2 keeps them above the real groups,
// which follow by name in Turkish order. Count skips nulls, so a group without cards shows 0
// through the left join. The counts take in the whole table, whatever the filter or level.
void TFCarisec::grupListesiniAc() {
    ormo::db::Connection& c = hooks().database();
    ormo::db::Query q(
        c, QStringLiteral(
               "SELECT -1 As Sirano, 0 As Renk, '___TÜM KAYITLAR___' As Grupadi, "
               "Count(Crsirano) As Carisayisi, 0 As Sira From Carikart "
               "UNION ALL SELECT 0, 0, '__GRUP SEÇİLMEMİŞ__', Count(Crsirano), 1 From Carikart "
               "Where Carigrup = 0 "
               "UNION ALL SELECT Carigrup.Sirano, Carigrup.Renk, Carigrup.Aciklama, "
               "Count(Carikart.Crsirano), 2 FROM Carigrup LEFT JOIN Carikart ON Carigrup.Sirano "
               "= Carikart.Carigrup GROUP BY Carigrup.Sirano, Carigrup.Renk, Carigrup.Aciklama "
               "ORDER BY Sira, ") +
               c.dialect().collateTurkish(QStringLiteral("Grupadi")));
    q.open();
    Dbgrupsec->load(q, {}, {}, Dbgrupsec->currentRow());
}

// On the group page choosing only narrows the list; the picker closes with 1 from the card page
// alone, and only with a row to give.
void TFCarisec::secVeyaGrup() {
    if (Sayfalar->currentWidget() == SGruplar)
        grupSec();
    else if (!isEmpty())
        leave(1);
}

// Stores the group before CariSecSirala, which reads it through CariSecSorgu. The page changes
// last, and that clears both searches and moves the focus to the cards. Choosing the first row
// stores -1 and so brings back the full list.
void TFCarisec::grupSec() {
    const int satir = Dbgrupsec->currentRow();
    if (satir < 0)
        return;
    const ormo::ui::GridModel& g = Dbgrupsec->gridModel();
    SeciliGrup = g.value(satir, QStringLiteral("Sirano")).toInt();
    SeciliGrupAdi = g.value(satir, QStringLiteral("Grupadi")).toString();
    rows().clear();
    CariSecSirala();
    Sayfalar->setCurrentWidget(SCariler);
}

// Empties the fields when there is no current row, so no earlier account is left for a caller to
// read. A reset of a Qt model drops the current row without a currentChanged signal, so methods
// that reload the list call this themselves.
void TFCarisec::sonucuGoster() {
    const bool bos = isEmpty() || DbCarikart->currentRow() < 0;
    LSirano->setText(bos ? QString() : currentValue(kCrsirano).toString());
    ECarikod->setText(bos ? QString() : currentValue(QStringLiteral("Carikod")).toString());
    EUnvan->setText(bos ? QString() : currentValue(QStringLiteral("Unvan")).toString());
}

// Buttons and popup entries share this path, so buttonActs guards both. Mod is 1 for new and copy,
// 2 for edit and 3 for inspect; as new and copy share a mode, the button decides which it is.
void TFCarisec::kartIslemi(QPushButton* dugme, int Mod) {
    if (!buttonActs(dugme))
        return;
    CariKart kart;
    CariKartTemizle(kart);
    if (dugme != BYeni) {
        if (isEmpty())
            return;
        ormo::db::Query q(hooks().database());
        CariKartOku(currentKey().toInt(), q, kart);
        // The card is read afresh by key, and it may have been deleted by another user since the
        // list was read.
        if (kart.Bulundu != 1) {
            hooks().warn(QStringLiteral("Cari Hesaba Ait Bilgiler Bulunamadı !.."), 10001);
            DbCarikart->setFocus();
            return;
        }
        if (dugme == BKopyala)
            CariKartKopyaHazirla(kart);
    }
    // The key for listeyiYenile is taken from kart after the dialog, not from the current row,
    // which for a new card or a copy is another account.
    const bool kaydedildi = CariKartDiyaloguAc(this, kart, Mod);
    if (kaydedildi && dugme != BIncele)
        listeyiYenile(kart.Crsirano);
    DbCarikart->setFocus();
}

// The group list comes first because a saved card can change group and with it the counts. The
// cards are then read again around the given key.
void TFCarisec::listeyiYenile(int Crsirano) {
    grupListesiniAc();
    CariSecSorgu();
    refreshAt(kCrsirano, Crsirano);
    sonucuGoster();
}

void TFCarisec::kartPenceresi(const QString& sinif) {
    if (!isEmpty())
        CariPenceresiAc(sinif, this, currentKey().toInt());
}

// The result is not needed: on anything but 1 Filtre is unchanged and the same list is read again.
void TFCarisec::filtre() {
    CariFiltreDuzenle(this, Filtre, false);
    CariSecSirala();
}

// A second call changes nothing. The window has no parent, so CarisecSil must free it. The
// installed function looks at the global at each call and holds no pointer of its own.
void CarisecOlustur() {
    if (FCarisec)
        return;
    FCarisec = new TFCarisec();
    CariSeciciKur([](QWidget* parent, const CariSecimIstegi& Istek) {
        CariSecimSonucu s;
        if (!FCarisec)
            return s;
        // A caller asking from its own field sorts and searches by it; a plain call keeps the
        // picker as it stands.
        if (Istek.SiralamaTuru != 0) {
            FCarisec->SiralamaTuru = Istek.SiralamaTuru;
            FCarisec->setSearchText(Istek.Aranan);
        }
        // SadeceSecim must be set before Goster, as prepare reads it to show or hide the card
        // buttons. It is put back afterwards so that one selection-only request does not affect
        // the next caller.
        const int oncekiSecim = FCarisec->SadeceSecim;
        if (Istek.SadeceSecim)
            FCarisec->SadeceSecim = 1;
        const int sonuc = FCarisec->Goster(parent);
        FCarisec->SadeceSecim = oncekiSecim;
        if (sonuc != 1)
            return s;
        s.Secildi = true;
        s.Crsirano = FCarisec->LSirano->text().toInt();
        s.Carikod = FCarisec->ECarikod->text();
        s.Unvan = FCarisec->EUnvan->text();
        return s;
    });
}

// The function is taken out before the window is deleted, so no request can reach a half-destroyed
// picker. The null pointer lets CarisecOlustur build a new one.
void CarisecSil() {
    CariSeciciKur({});
    delete FCarisec;
    FCarisec = nullptr;
}
