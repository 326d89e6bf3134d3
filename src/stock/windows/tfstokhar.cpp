/*
 * Lists stock movements under a filter and a chosen order, and enters, copies, changes, inspects
 * and deletes them. StokHarListeSorgula sets the query from Filtre and the sort name, and
 * remembers the order for the key search and for the next filter change. Changing, copying and
 * inspecting read the stored movement again through hareketiOku, and what is entered is written by
 * kaydetVeBul. Movements that belong to a document are turned away from changing and copying, and
 * from deleting unless their document is gone. The type box only chooses the type of a new
 * movement; it does not narrow the list.
 */
#include "stock/windows/tfstokhar.h"

#include "invoicing/stok_hareketi_bagi.h"
#include "orders/irssatir_stok_bagi.h"
#include "orders/uretim_irsaliyesi.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/liste_satirlari.h"
#include "shell/ui/shell_hooks.h"
#include "stock/renk_beden_hareketi.h"
#include "stock/stock_error.h"
#include "stock/stock_movement_service.h"
#include "stock/stok_hareket_listesi.h"
#include "stock/windows/tfstharfilitre.h"
#include "stock/windows/tfstharnew.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

using ormo::db::Query;
using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

constexpr int kYardim = 10001;
constexpr int kPesinSatis = 7;
const QString kAnahtar = QStringLiteral("Stharkod");

const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Stharkod", "Hareket No", ColumnKind::Integer, 70},
    {"Stfisno", "Fiş No", ColumnKind::Text, 80},
    {"Stokkod", "Stok Kod", ColumnKind::Text, 100},
    {"Stokadi", "Stok", ColumnKind::Text, 180},
    {"Kisaadi", "Fiş Tipi", ColumnKind::Text, 80},
    {"Carikod", "Cari Hesap Kodu", ColumnKind::Text, 100},
    {"Unvan", "Ünvan", ColumnKind::Text, 180},
    {"Sttarih", "Tarih", ColumnKind::Date, 80},
    {"Stsaat", "Saat", ColumnKind::Text, 50},
    {"Stadet", "Miktar", ColumnKind::Float, 80},
    {"Stfiyat", "Fiyat", ColumnKind::Float, 90},
    {"Staciklama", "Açıklama", ColumnKind::Text, 200},
    {"Stbirim", "Birim", ColumnKind::Text, 60},
    {"Stdepono", "Depo", ColumnKind::Integer, 50},
};

} // namespace

TFStokhar::TFStokhar(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStokhar"));
    setWindowTitle(QStringLiteral("Stok Hareketler"));
    setPlacementSection(QStringLiteral("Stokhar"));
    setScreenName(QStringLiteral("Stokhar"));
    // Matched by the call with 2 in the destructor, which passes the window title again.
    PencereMenuGuncelle(1, windowTitle());
    StokHarFiltresiTemizle(Filtre);
    DbStokhar = grid();
    DbStokhar->setObjectName(QStringLiteral("DbStokhar"));
    GridFontAyarla(*DbStokhar);
    addColumns(kSutunlar);

    const ListeTipSatiri ust =
        ListeTipSatiriEkle(*this, QStringLiteral(" Hareket Tipi "), QStringLiteral("Sthartipsec"),
                           [this] { Yenile(); });
    Sthartipsec = ust.Tip;
    SBRefresh = ust.Yenile;

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { BKopyalaClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    BIncele = addAction(ListAction::Inspect, QStringLiteral("BIncele"), QStringLiteral("İncele-F4"),
                        [this] { BInceleClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);

    addButtonEntry(QStringLiteral("Yeni Hareket"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("İncele"), BIncele);
    addButtonEntry(QStringLiteral("Sil"), BSil);
    MFiltre = addPopupEntry(QStringLiteral("Filitre"), QKeySequence(Qt::CTRL | Qt::Key_F),
                            [this] { FiltreClick(); });
    MDepoOnar = addPopupEntry(QStringLiteral("Deposu Olmayanları Ana Depoya At"),
                              [this] { DepoOnarClick(); });
    MUretimIrsaliye =
        addPopupEntry(QStringLiteral("Beklemedeki Üretim Fişinin İrsaliyesini Oluştur"),
                      [this] { UretimIrsaliyesiClick(); });
    MKayitBilgisi =
        addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
            if (satirVar())
                KayitBilgisiGoster(11, currentKey().toInt(), this);
        });

    // A title click sorts by that column when the list can, and the search starts again.
    connect(DbStokhar->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        if (sutun < 0 || sutun >= rows().columnCount())
            return;
        StokHarSiralama s;
        const QString ad = rows().column(sutun).field.toUpper();
        if (!StokHarSiralamaBul(ad, s))
            return;
        guarded([&] {
            setSearchText(QString());
            StokHarListeSorgula(ad, true);
        });
    });
    connect(DbStokhar, &ormo::ui::GridView::keyReleased, this, &TFStokhar::aramaTusu);
    refreshOnReturn([this] { Yenile(); });

    setRightsField(QStringLiteral("Stok"));
    // Copying shares the right of entering, since a copy is saved as a new movement. The buttons
    // are tied to their rights before applyRights is called.
    setRight(7, {BYeni, BKopyala});
    setRight(8, {BDuzelt});
    setRight(9, {BIncele});
    setRight(10, {BSil});
    applyRights();
    resize(900, 520);
}

TFStokhar::~TFStokhar() {
    if (Dm)
        Dm->K_Shartip.close();
    PencereMenuGuncelle(2, windowTitle());
}

// Filtre.Songun has to be set before the first listing, because the condition is built from
// Filtre. Without a Params row the warehouse is not required and Songun is 0.
void TFStokhar::prepare() {
    ormo::db::Connection& c = hooks().database();
    Query p(c, QStringLiteral("SELECT Params.Stokharsgun, Params.Depokon FROM Params"));
    p.open();
    DepoKontrol = !p.eof() && p.asInt(QStringLiteral("Depokon")) == 1;
    Filtre.Songun = p.eof() ? 0 : p.asInt(QStringLiteral("Stokharsgun"));
    p.close();
    StokHarListeSorgula(QStringLiteral("STHARKOD"));
    tipKutusuDoldur();
    if (Dm && !Dm->K_Shartip.isOpen())
        Dm->K_Shartip.open();
    DbStokhar->setFocus();
}

// Each item carries its Sthartip as data, which BYeniClick hands to the dialog as the type to
// load. The drop-down is made as long as the list, with at least one line, and an empty list
// leaves nothing chosen (-1).
void TFStokhar::tipKutusuDoldur() {
    Query q(hooks().database(),
            QStringLiteral("SELECT Shartip.* FROM Shartip WHERE Stduz = 1 ORDER BY Sthartip"));
    Sthartipsec->clear();
    for (q.open(); !q.eof(); q.next())
        Sthartipsec->addItem(q.asText(QStringLiteral("Tipprompt")),
                             q.asInt(QStringLiteral("Sthartip")));
    Sthartipsec->setMaxVisibleItems(qMax(1, Sthartipsec->count()));
    Sthartipsec->setCurrentIndex(Sthartipsec->count() > 0 ? 0 : -1);
}

// An unknown sort name falls back to STHARKOD. YalnizSira is true when a title click changes the
// order alone, with the filter as it was.
void TFStokhar::StokHarListeSorgula(const QString& Sira, bool YalnizSira) {
    StokHarSiralama s;
    if (!StokHarSiralamaBul(Sira, s))
        StokHarSiralamaBul(QStringLiteral("STHARKOD"), s);
    const FiltreKosulu kosul = StokHarFiltreKosulu(Filtre, QDate::currentDate());
    // The condition is captured by value, because the binder is kept by the list and can run after
    // this method has returned, on a later refresh for instance.
    setQuery(StokHarListeSecimi() + kosul.Metin(), kAnahtar, [kosul](Query& q) { kosul.Bagla(q); });
    setDefaultOrder(s.Sira);
    refreshToLast(YalnizSira);
    // Remembered after the list has been read, so that if reading throws, the search field and the
    // sort code still belong to the former order.
    SiralamaKodu = s.Kod;
    aramaAlani_ = s.AramaAlani;
}

void TFStokhar::Yenile() {
    refresh();
}

bool TFStokhar::satirVar() const {
    return !isEmpty() && DbStokhar->currentRow() >= 0;
}

void TFStokhar::uyar(const QString& mesaj) {
    hooks().warn(mesaj, kYardim);
}

// The keys of the list's actions and Escape end a search and start none. Other keys go to
// typeSearchKey unless Ctrl is held, and once it takes one, the list looks for the whole text
// typed so far in the field of the current order. An order without a search field does no lookup.
void TFStokhar::aramaTusu(QKeyEvent* tus) {
    switch (tus->key()) {
    case Qt::Key_F3:
    case Qt::Key_F4:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_Escape:
        setSearchText(QString());
        return;
    default:
        break;
    }
    if (tus->modifiers() & Qt::ControlModifier)
        return;
    if (!typeSearchKey(*tus) || aramaAlani_.isEmpty())
        return;
    ListeAnahtarAra(*this, aramaAlani_, searchText());
}

// Fills the dialog's record from the database and loads the type it names, in that order, since
// the type comes from the record's Sttur. On false the caller must not show the dialog.
// TipYoksaSoyle governs the message for a missing type only; a missing movement is told in either
// case.
bool TFStokhar::hareketiOku(TFStharnew& F, bool TipYoksaSoyle) {
    StokharTemizle(F.Hareket);
    StokHareketServisi(hooks().database()).StokHareketGetir(currentKey().toInt(), F.Hareket);
    // A movement deleted meanwhile has no type to load: it is told as missing.
    if (F.Hareket.Bulundu != 1) {
        uyar(QStringLiteral("Stok Hareketine Ait Bilgiler Bulunamadı !.."));
        return false;
    }
    if (!F.StokHareketTipiYukle(F.Hareket.Sttur)) {
        if (TipYoksaSoyle)
            uyar(QStringLiteral("Stok Hareket Tipi Bulunamadı !.."));
        return false;
    }
    return true;
}

// Judges the movement as stored, before anything typed in the dialog can alter its date. A type 7
// movement with a StKasasira other than 0 also needs KasaYetkiKontrol to pass for the user; with 0
// the date alone decides.
bool TFStokhar::sakliHareketDegisebilir(const StokHarBilgi& Hareket) {
    if (!TarihAraligiKontrol(true, Hareket.Sttarih))
        return false;
    if (Hareket.Sttur == kPesinSatis && Hareket.StKasasira != 0) {
        Query q(hooks().database());
        if (!KasaYetkiKontrol(q, Hareket.StKasasira, Kullanici, true))
            return false;
    }
    return true;
}

// Called after the dialog has closed with 1. When the service refuses the record, the message is
// shown and the list, its search text and its row stay as they were.
void TFStokhar::kaydetVeBul(TFStharnew& F) {
    try {
        StokHareketServisi(hooks().database())
            .ElleGirilenHareketiKaydet(F.Hareket, F.Hareket.Kayittipi);
    } catch (const StokKayitHatasi& h) {
        uyar(h.message());
        return;
    }
    setSearchText(QString());
    Yenile();
    moveTo(kAnahtar, F.Hareket.Stharkod);
    DbStokhar->setFocus();
}

void TFStokhar::BYeniClick() {
    TFStharnew F(this);
    F.DepoZorunlu = DepoKontrol;
    StokharTemizle(F.Hareket);
    // With an empty type box the current data is invalid and converts to 0, so that is the type
    // asked for. The dialog is shown only once a type is loaded.
    if (!F.StokHareketTipiYukle(Sthartipsec->currentData().toInt())) {
        uyar(QStringLiteral("Stok Hareket Tipi Bulunamadı !.."));
        return;
    }
    F.Hareket.Kayittipi = 1;
    if (F.exec() == 1)
        kaydetVeBul(F);
    DbStokhar->setFocus();
}

void TFStokhar::BDuzeltClick() {
    duzeltVeyaKopyala(2);
}

void TFStokhar::BKopyalaClick() {
    duzeltVeyaKopyala(1);
}

// Kayittipi 2 changes the stored movement and 1 saves a copy as a new one. The checks made under 2
// alone protect the stored movement, which a copy leaves untouched.
void TFStokhar::duzeltVeyaKopyala(int Kayittipi) {
    if (!satirVar())
        return;
    // A document's movement is changed in its area; a copy would be one the document does not
    // know of.
    if (currentValue(QStringLiteral("Stduz")).toInt() == 2) {
        uyar(QStringLiteral("Bu Hareketi ") + currentValue(QStringLiteral("Orijin")).toString() +
             QStringLiteral(" Kısmından Düzeltebilirsiniz !.."));
        return;
    }
    if (Kayittipi == 2 &&
        TaksitliSatisHareketi(hooks().database(), currentValue(QStringLiteral("Sttur")).toInt(),
                              currentKey().toInt())) {
        uyar(QStringLiteral("Bu Hareketi Müşteri İşlemleri Kısmından Düzeltebilirsiniz !.."));
        return;
    }
    TFStharnew F(this);
    F.DepoZorunlu = DepoKontrol;
    if (!hareketiOku(F, true))
        return;
    if (Kayittipi == 2 && !sakliHareketDegisebilir(F.Hareket))
        return;
    // The mode is set after hareketiOku, because that clears and refills the whole record.
    F.Hareket.Kayittipi = Kayittipi;
    if (F.exec() == 1)
        kaydetVeBul(F);
    DbStokhar->setFocus();
}

// Mode 3 shows the movement, and the dialog's result is ignored, so nothing is saved from here.
// That is why a document's movement can be inspected without the Stduz check.
void TFStokhar::BInceleClick() {
    if (!satirVar())
        return;
    TFStharnew F(this);
    if (!hareketiOku(F, true))
        return;
    F.Hareket.Kayittipi = 3;
    F.exec();
    DbStokhar->setFocus();
}

void TFStokhar::BSilClick() {
    if (!satirVar())
        return;
    ormo::db::Connection& c = hooks().database();
    const int kod = currentKey().toInt();
    const int tur = currentValue(QStringLiteral("Sttur")).toInt();
    const int belge = currentValue(QStringLiteral("Karsievr")).toInt();
    // Becomes true only when the movement's document is not found and the user agrees to cut the
    // link; it later decides whether the document's lines are deleted too.
    bool bagKoptu = false;
    // A document's movement is normally refused. Types 13 to 16, 30, 31, 70 and 71 have a question
    // of their own, asked only when StokHareketBelgesiVar finds no document. A type 14 movement
    // whose document is gone is thus asked about, while one with its document, or a movement of
    // type 50, goes straight to the refusal.
    if (currentValue(QStringLiteral("Stduz")).toInt() == 2) {
        const QString soruSonu =
            QStringLiteral(" Bağlantıyı Koparıp Hareketi Silmek İstediğinize Emin misiniz ?..");
        QString soru;
        if (tur >= 13 && tur <= 16)
            soru = QStringLiteral("Fatura Bağlantısı Bulunamadı !..") + soruSonu;
        else if (tur == 30 || tur == 31)
            soru = QStringLiteral("İrsaliye Bağlantısı Bulunamadı !..") + soruSonu;
        else if (tur == 70 || tur == 71)
            soru = QStringLiteral("Üretim Fişi Bağlantısı Bulunamadı !..") + soruSonu;
        if (!soru.isEmpty() && !StokHareketBelgesiVar(c, tur, belge, kod))
            bagKoptu = EvetHayirIptalSor(soru, kYardim) == 1;
        if (!bagKoptu) {
            uyar(QStringLiteral("Bu Hareketi ") +
                 currentValue(QStringLiteral("Orijin")).toString() +
                 QStringLiteral(" Kısmından Silebilirsiniz !.."));
            return;
        }
    }
    if (TaksitliSatisHareketi(c, tur, kod)) {
        uyar(QStringLiteral("Bu Hareketi Müşteri İşlemleri Kısmından Silebilirsiniz !.."));
        return;
    }
    // The movement is read afresh: the date check needs its stored values, the colour/size rows
    // are found by its Keyvalue, and one deleted meanwhile is told as missing.
    StokHarBilgi h;
    StokharTemizle(h);
    StokHareketServisi s(c);
    s.StokHareketGetir(kod, h);
    if (h.Bulundu != 1) {
        uyar(QStringLiteral("Stok Harekete Ait Bilgiler Bulunamadı !.."));
        return;
    }
    // The usual delete question comes even after the user has agreed to cut the link, so such a
    // movement is confirmed twice.
    if (!sakliHareketDegisebilir(h) || !hooks().confirmDelete())
        return;
    // Taken before the delete, while the row still has its place in the list; it is invalid when
    // there is no row to move to.
    const QVariant kalan = neighbourKey();
    // The callback removes what hangs on the movement as part of the service's delete. Lines left
    // by a lost document go only when the link was cut: invoice lines for types 13 to 16, delivery
    // note lines for 30 and 31. Types 70 and 71 have no such step. The colour/size rows go in
    // every case.
    s.StokHareketBaglantilariylaSil(kod, [&] {
        if (bagKoptu && tur >= 13 && tur <= 16)
            FaturaSatirlariniStokHareketiyleSil(c, kod, belge);
        else if (bagKoptu && (tur == 30 || tur == 31))
            IrsaliyeSatirlariniStokHareketiyleSil(c, kod, belge);
        StokrenkSatirlariniSil(c, h.Keyvalue);
    });
    Yenile();
    if (kalan.isValid())
        moveTo(kAnahtar, kalan);
    DbStokhar->setFocus();
}

// The filter is edited in place, and the query must then be built anew because its condition was
// captured when it was last set. The remembered code is turned back into a sort name, so the order
// survives the change.
void TFStokhar::FiltreClick() {
    StokHarFiltreDuzenle(this, Filtre);
    if (SiralamaKodu >= 1 && SiralamaKodu <= 7)
        StokHarListeSorgula(StokHarSiralamaAdi(SiralamaKodu));
}

// Needs right 8, the one for changing a movement, since it rewrites stored rows. The callback
// gives the colour/size rows their warehouse in the same operation as the movements, so the two
// keep agreeing. Any answer but 1 leaves everything as it is.
void TFStokhar::DepoOnarClick() {
    if (!hooks().rightGranted(QStringLiteral("Stok"), 8))
        return;
    if (EvetHayirSor(QStringLiteral("Deposu Olmayan Kayıtlar 1 Sıra Numaralı Depoya Atanacak. "
                                    "Devam Etmek İstiyormusunuz ?.."),
                     kYardim) != 1)
        return;
    ormo::db::Connection& c = hooks().database();
    DeposuzHareketleriAnaDepoyaAt(c, [&] { DeposuzStokrenkleriAnaDepoyaAt(c); });
    uyar(QStringLiteral("Deposu Olmayan Kayıtlar 1 Sıra Numaralı Depoya Atandı. Stok Kartlar "
                        "Ekranından Tüm Kayıtlar İçin Miktar Kontrol ve Depo Kontrolü "
                        "Çalıştırın."));
}

void TFStokhar::UretimIrsaliyesiClick() {
    if (!satirVar())
        return;
    // The note is a delivery note of the account: it takes the delivery notes' right to enter.
    if (!hooks().rightGranted(QStringLiteral("Irsaliye"), 2))
        return;
    // Only type 131 counts as waiting production. This is checked before the account is asked for,
    // so the user does not choose one in vain.
    if (currentValue(QStringLiteral("Sttur")).toInt() != 131) {
        hooks().warn(BekleyenUretimDegilMesaji(), 0);
        return;
    }
    int crsirano = 0;
    QString unvan;
    if (!CariHesapSec(this, crsirano, unvan))
        return;
    const int kod = currentKey().toInt();
    try {
        QString belgeno;
        BekleyenUretimIrsaliyesiOlustur(hooks().database(), kod, crsirano, belgeno);
    } catch (const ormo::db::DbError& e) {
        // Two refusals arrive as database errors and are known by their exact text; they are shown
        // as warnings, any other as an error. Changing those texts in one place only would break
        // the match.
        if (e.message() == BekleyenUretimDegilMesaji() || e.message() == BelgeNoHarfMesaji())
            hooks().warn(e.message(), 0);
        else
            hooks().showError(e.message());
    }
    // Reached after a failure as well, so the list shows the stored state either way and returns
    // to the same movement.
    Yenile();
    moveTo(kAnahtar, kod);
    DbStokhar->setFocus();
}
