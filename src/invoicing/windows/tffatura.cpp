/*
 * Runs the invoice list: a grid of invoices with buttons, a popup menu and shortcut keys that act
 * on the current row. The constructor builds grid, top rows, buttons and menu in that order, since
 * the menu hangs entries on the buttons and shortcuts on the grid; prepare() then reads the
 * options and opens the list. Filter and sort order meet in FaturaListeAc, which sets the query.
 * New, edit, inspect, copy and special sale share one entry dialog, giris_: its record is filled,
 * the type chosen, KayitTipi set, and the dialog run. Except for inspect, a result of 1 saves the
 * invoice.
 */
#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/lbs_xml.h"

#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/komsu_bolumler.h"
#include "accounts/windows/trcariacikfatrap.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/windows/fatura_yazdir.h"
#include "invoicing/windows/tffatfilitre.h"
#include "invoicing/windows/tffatura_sorgu.h"
#include "invoicing/windows/tffaturanew.h"
#include "invoicing/windows/tfodemeplani.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/windows_colour.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/settings/renk_ayarlari.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/birbilgial.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/liste_satirlari.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/numbers_text_dates.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

using ormo::db::Query;
using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

// Points at the entry dialog of the list window built last. The destructor clears it only while it
// still holds that window's own dialog.
TFFaturanew* FFaturanew = nullptr;

namespace {

constexpr int kYardim = 10001;
// The type OzelSatisFaturasiClick puts both on the record and into the dialog's type choice; the
// two must agree.
constexpr int kOzelSatisTipi = 51;
// Key column handed to setQuery and searched by FaturaBul, so a row is found again by this value
// after the list is reopened.
const QString kAnahtar = QStringLiteral("Sirano");
const QString kTipYok = QStringLiteral("Fatura Hareket Tipi Bulunamadı !..");
const QString kFaturaYok = QStringLiteral("Faturaya Ait Bilgiler Bulunamadı !..");

// One grid column. gridKur converts alan as Latin-1, so field names stay plain ASCII, and baslik
// as UTF-8, which the Turkish titles need.
struct Sutun {
    const char* alan;
    const char* baslik;
    ColumnKind tur;
    int genislik;
};

// The order here is the order in which the columns are added. The code also reads Renk, Degistir,
// Ftur, Fcalistipi and Crsirano from the rows, which have no column here, so the list query has to
// deliver them as well.
const Sutun kSutunlar[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Fbelgeno", "Belgeno", ColumnKind::Text, 80},
    {"Carikod", "Cari Kod", ColumnKind::Text, 90},
    {"Unvan", "Ünvan", ColumnKind::Text, 200},
    {"Kisaadi", "Tur", ColumnKind::Text, 70},
    {"Ftarih", "Tarih", ColumnKind::Date, 80},
    {"Fsaat", "Saat", ColumnKind::Text, 45},
    {"Faratoplam", "Ara Toplam", ColumnKind::Float, 90},
    {"Ffatgisktop", "İskonto", ColumnKind::Float, 80},
    {"Fkdvtop", "Kdv", ColumnKind::Float, 80},
    {"Ftutar", "Tutar", ColumnKind::Float, 90},
    {"Faciklama1", "Açıklama", ColumnKind::Text, 160},
    {"Fsatirsay", "Satır Sayısı", ColumnKind::Integer, 60},
    {"Muhasebe", "Muhasebeleşmiş", ColumnKind::Text, 40},
    {"Yevmiyeno", "Yevmiye No", ColumnKind::Integer, 70},
    {"Fiskodu", "Proje", ColumnKind::Integer, 60},
    {"Kapanmis", "Kapalı", ColumnKind::Text, 40},
    {"Fvade", "Vade", ColumnKind::Date, 80},
    {"Iptal", "İptal", ColumnKind::Text, 40},
    {"Dovkod", "Döviz", ColumnKind::Text, 50},
    {"Fdovkur", "Kur", ColumnKind::Float, 70},
    {"Fdoviz", "Döviz Tutarı", ColumnKind::Float, 90},
    {"Ftevkiftut", "Tevkifat", ColumnKind::Float, 80},
    {"Fsonisktop", "Alt İskonto", ColumnKind::Float, 80},
    {"Fsatisktop", "Satır İskontosu", ColumnKind::Float, 80},
    {"FTopmiktar", "Miktar Toplamı", ColumnKind::Float, 80},
    {"Kapanan", "Kapanan Tutar", ColumnKind::Float, 90},
    {"Fozelkod", "Özel Kod", ColumnKind::Text, 60},
    {"Fdepo", "Depo", ColumnKind::Integer, 50},
    {"Kurumadi", "Kurum Adı", ColumnKind::Text, 140},
    {"Acan", "Açan", ColumnKind::Text, 60},
    {"Actarih", "Aç.Tarihi", ColumnKind::Date, 80},
    {"Acsaat", "Aç.Saati", ColumnKind::Text, 50},
    {"Degistiren", "Değiştiren", ColumnKind::Text, 60},
    {"Degtarih", "Değ.Tarih", ColumnKind::Date, 80},
    {"Degsaat", "Deg.Saat", ColumnKind::Text, 50},
};

void uyar(const QString& mesaj) {
    UyariMesaj(mesaj, kYardim);
}

// A read invoice made the start of a new one: not posted, not closed, and written here, so
// this window's to change.
void yeniFaturaOlarak(FaturaBilgi& f) {
    // The document number is left alone here: BKopyalaClick clears it itself, while
    // OzelSatisFaturasiClick keeps it.
    f.Muhasebe.clear();
    f.Kapanmis.clear();
    f.Kapanan = 0;
    f.Fkapatcrhar = 0;
    f.Degistir = 0;
}

// Compares the whole text and its case, so "m" does not count as "M"; a null field reads as empty
// text and does not match.
bool satirdaYaziVar(const TFFatura& l, const char* alan, const char* deger) {
    return l.currentValue(QString::fromLatin1(alan)).toString() == QLatin1String(deger);
}

} // namespace

TFFatura::TFFatura(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FFatura"));
    setWindowTitle(QStringLiteral("Faturalar"));
    setPlacementSection(QStringLiteral("Fatura"));
    PencereMenuGuncelle(1, windowTitle());
    gridKur();
    ustSatirlariKur();
    dugmeleriKur();
    menuKur();
    siralamaKur();
    // Made once and reused by each operation, so whatever the last invoice left in its record has
    // to be cleared before the next one is filled in.
    giris_ = new TFFaturanew(this);
    FFaturanew = giris_;
    FaturaGirisAcik = true;
    // The callback keeps a pointer to this window, so the destructor has to replace it. The search
    // text is emptied first, then the rows are read again and the given invoice is sought.
    FaturaListesiYenileyiciKur([this](int Sirano) {
        setSearchText(QString());
        FaturaListesiYenile();
        FaturaBul(Sirano);
    });
    // The filter lives outside the window and would otherwise carry over from an earlier one.
    // prepare() sets its Songun afterwards, from the options.
    FaturaFiltresiTemizle(FaturaListeFiltresi);
    setRightsField(QStringLiteral("Fatura"));
    // The numbers are rights on "Fatura": 2 covers new and copy, 3 edit, 4 inspect, 5 delete. The
    // writing menu entries ask for the same 3 as BDuzelt.
    setRight(2, {BYeni, BKopyala});
    setRight(3, {BDuzelt});
    setRight(4, {Bincele});
    setRight(5, {BSil});
    FaturaYetkileriOku();
    resize(980, 560);
}

void TFFatura::gridKur() {
    DbFatura = grid();
    DbFatura->setObjectName(QStringLiteral("DbFatura"));
    GridFontAyarla(*DbFatura);
    for (const Sutun& s : kSutunlar)
        addColumn(QString::fromLatin1(s.alan), QString::fromUtf8(s.baslik), s.tur, s.genislik);
    // Called while cells are drawn, so satirRengi works from the loaded rows and the options in
    // memory and runs no query.
    DbFatura->setRowStyler([this](int satir, bool secili, ormo::ui::CellStyle& stil) {
        satirRengi(satir, secili, stil);
    });
}

void TFFatura::ustSatirlariKur() {
    const ListeTipSatiri ust =
        ListeTipSatiriEkle(*this, QStringLiteral("Fatura Tipi - F12"), QStringLiteral("EFattip"),
                           [this] { FaturaListesiYenile(); });
    // The type chosen here is the one BYeniClick and BKopyalaClick give to the invoice;
    // FaturaListeAc does not read it, so it does not narrow the list.
    EFattip = ust.Tip;
    SBRefresh = ust.Yenile;

    const ListeDurumSatiri durum = ListeDurumSatiriEkle(*this);
    LSiralama = durum.Siralama;
    LFilitre = durum.Filitre;
    LKayitsay = durum.Kayitsay;
}

void TFFatura::dugmeleriKur() {
    // Every button but new acts only on a row.
    const auto satirda = [this](void (TFFatura::*islem)()) {
        // Wraps a method so that it runs only with a current row. The method pointer is captured
        // by value because the returned function outlives this call.
        return [this, islem] {
            if (satirVar())
                (this->*islem)();
        };
    };
    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        satirda(&TFFatura::BDuzeltClick));
    Bincele = addAction(ListAction::Inspect, QStringLiteral("Bincele"), QStringLiteral("İncele-F4"),
                        satirda(&TFFatura::BinceleClick));
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         satirda(&TFFatura::BKopyalaClick));
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     satirda(&TFFatura::BSilClick));
    BYaz =
        addAction(ListAction::Print, QStringLiteral("BYaz"), QStringLiteral("Yazdır-F2"), [this] {
            if (satirVar())
                YazdirClick(1);
        });
    BIslemler = addButton(QStringLiteral("BIslemler"), QStringLiteral("İşlemler"), [this] {
        // The point (0, height) is the button's lower left corner, so the menu drops open just
        // beneath it. BIslemler is read at the click, when it has long been assigned.
        popupMenu()->exec(BIslemler->mapToGlobal(QPoint(0, BIslemler->height())));
    });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
}

void TFFatura::menuKur() {
    // Shortcuts work while the grid has the focus, also for items the menu does not show.
    const auto kisayol = [this](QAction* a, const QKeySequence& tus) {
        // With Qt::WidgetShortcut a key fires only while a widget holding the action has the
        // focus. That is why the action is also added to the grid; being in a menu would not be
        // enough.
        a->setShortcut(tus);
        a->setShortcutContext(Qt::WidgetShortcut);
        DbFatura->addAction(a);
    };
    const auto menu = [&](const QString& baslik, std::function<void()> islem,
                          const QKeySequence& tus = {}, QMenu* alt = nullptr) {
        // Calling an empty std::function throws std::bad_function_call, so an entry given no work
        // gets a body that does nothing.
        if (!islem)
            islem = [] {};
        QAction* a = nullptr;
        // A submenu entry is connected by hand and run through guarded; a top level entry goes to
        // addPopupEntry instead.
        if (alt) {
            a = alt->addAction(baslik);
            connect(a, &QAction::triggered, this,
                    [this, islem = std::move(islem)] { guarded(islem); });
        } else {
            a = addPopupEntry(baslik, std::move(islem));
        }
        if (!tus.isEmpty())
            kisayol(a, tus);
        return a;
    };
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };
    // Actions on the current row; those that write need the right to edit invoices.
    const auto satirIslemi = [this](std::function<void()> islem, bool Yazar = false) {
        // Row and right are tested when the entry is used, not when the menu is built, so the
        // answer fits the row current at that moment. Without either, nothing happens and no
        // message appears.
        return [this, islem = std::move(islem), Yazar] {
            if (satirVar() && (!Yazar || hooks().rightGranted(QStringLiteral("Fatura"), 3)))
                islem();
        };
    };
    const auto yazan = [&](void (TFFatura::*islem)()) {
        return satirIslemi([this, islem] { (this->*islem)(); }, true);
    };
    const auto okuyan = [&](void (TFFatura::*islem)()) {
        return satirIslemi([this, islem] { (this->*islem)(); });
    };
    // Binds two pairs of closing numbers and picks one by the row's Fcalistipi at the click. For
    // cash, kapat(1, 1, 1, 2, 2) calls FaturaKapatmaYap(1, 1, 1) when Fcalistipi is 2, and
    // FaturaKapatmaYap(1, 2, 2) otherwise.
    const auto kapat = [&](int Kanal, int Islem, int Tur, int AlisIslem, int AlisTur) {
        return satirIslemi(
            [=, this] {
                const bool satis = currentValue(QStringLiteral("Fcalistipi")).toInt() == 2;
                FaturaKapatmaYap(Kanal, satis ? Islem : AlisIslem, satis ? Tur : AlisTur);
            },
            true);
    };

    MYeni = addButtonEntry(QStringLiteral("Yeni Fatura"), BYeni);
    MDuzelt = addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    MKopyala = addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    MIncele = addButtonEntry(QStringLiteral("İncele"), Bincele);
    MSil = addButtonEntry(QStringLiteral("Sil"), BSil);
    MFiltre = menu(
        QStringLiteral("Filitre"), [this] { FiltreClick(); }, ctrl(Qt::Key_F));
    menu(QStringLiteral("Cari Hareket Kontrolü"), [this] { CariHareketKontrolClick(); });
    menu(QStringLiteral("Bu Serideki Fatura Numaralarını Kontrol Et"), {})->setEnabled(false);
    menu(QStringLiteral("Fatura Kontrolü"), [this] { FaturaKontrolClick(); });
    menu(QStringLiteral("Kapalı Fatura Durumlarını Kontrolt"),
         yazan(&TFFatura::KapaliFaturaDurumlariClick));
    menu(QStringLiteral("Proforma Fatura Bas"), [this] {
        if (satirVar())
            ProformaFaturaBas(this, currentKey().toInt());
    });
    menu(QStringLiteral("Proforma Fatura Tasarla"), [this] {
        if (satirVar())
            ProformaFaturaTasarla(this, currentKey().toInt());
    });
    MOzelSatis = menu(QStringLiteral("Cari Özel Satış Fat.Düzenle"), [this] {
        if (satirVar())
            OzelSatisFaturasiClick();
    });
    menu(QStringLiteral("Gümrük Bilgileri"), yazan(&TFFatura::GumrukBilgileriClick));
    menu(QStringLiteral("Bu Cari Hesaba Ait Ekstre "), satirIslemi([this] {
             CariPenceresiAc(QStringLiteral("TFCariekstre"), this,
                             currentValue(QStringLiteral("Crsirano")).toInt());
             // The shortcuts answer only while the grid has the focus, so it is given back once
             // the statement window call returns.
             DbFatura->setFocus();
         }),
         ctrl(Qt::Key_E));
    menu(QStringLiteral("Cari Hesap Açık Faturaları"), [this] {
        if (satirVar())
            CariAcikFaturalariAc(this, currentValue(QStringLiteral("Crsirano")).toInt(),
                                 currentValue(QStringLiteral("Fcalistipi")).toInt());
    });
    menu(QStringLiteral("Seri Numarası Girişi"), yazan(&TFFatura::SeriNumarasiClick),
         ctrl(Qt::Key_S));
    QMenu* kapatma = popupMenu()->addMenu(QStringLiteral("Kapatma İşlemleri"));
    menu(QStringLiteral("Toplu Kapatma"), yazan(&TFFatura::TopluKapatmaClick), ctrl(Qt::Key_T),
         kapatma);
    menu(QStringLiteral("Faturayı Nakit Kapat"), kapat(1, 1, 1, 2, 2), ctrl(Qt::Key_K), kapatma);
    menu(QStringLiteral("Faturayı Dekont İle Kapat"), kapat(1, 1, 5, 2, 6), ctrl(Qt::Key_D),
         kapatma);
    menu(QStringLiteral("Faturayı K.Kartı İle Kapat"), yazan(&TFFatura::KrediKartiIleKapat),
         ctrl(Qt::Key_V), kapatma);
    // Here both pairs have 0 as Islem, so only the last number differs: 4 when Fcalistipi is 2, 5
    // otherwise.
    menu(QStringLiteral("Faturayı Banka Havalesi İle Kapat"), kapat(2, 0, 4, 0, 5), ctrl(Qt::Key_N),
         kapatma);
    menu(
        QStringLiteral("Ayrıntılı Fatura Kapatma"),
        [this] {
            if (satirVar())
                AyrintiliKapatmaClick();
        },
        ctrl(Qt::Key_A), kapatma);
    menu(
        QStringLiteral("Kapalı Fatura Kontrolü Yap"),
        [this] {
            // Asks for the edit right but for no row, so it also runs on an empty list;
            // satirIslemi would demand a row and is not used for that reason.
            if (hooks().rightGranted(QStringLiteral("Fatura"), 3))
                KapaliFaturaKontroluClick();
        },
        {}, kapatma);
    // The payment plan and the 2D product codes are reached only by their keys.
    const auto gizli = [&](Qt::Key k, std::function<void()> islem) {
        // Owned by the window and added to the grid alone, so no menu shows it. No row test is
        // made here: the function passed in has to bring its own.
        auto* a = new QAction(this);
        connect(a, &QAction::triggered, this, [this, islem] { guarded(islem); });
        kisayol(a, ctrl(k));
    };
    gizli(Qt::Key_O, [this] {
        if (satirVar())
            OdemePlaniClick();
    });
    gizli(Qt::Key_B, yazan(&TFFatura::KarekodClick));
    menu(QStringLiteral("Faturayı İptal Et"), yazan(&TFFatura::FaturaIptalClick), ctrl(Qt::Key_I));
    QMenu* muhasebe = popupMenu()->addMenu(QStringLiteral("Muhasebe İşlemleri"));
    menu(QStringLiteral("Muhasebeleştir"), okuyan(&TFFatura::MuhasebelestirClick), ctrl(Qt::Key_M),
         muhasebe);
    menu(QStringLiteral("Fişi Yazdır"), okuyan(&TFFatura::FisYazdirClick), ctrl(Qt::Key_Y),
         muhasebe);
    menu(QStringLiteral("Muhasebe Fişi İptal"), okuyan(&TFFatura::MuhasebeFisiIptalClick),
         ctrl(Qt::Key_P), muhasebe);
    menu(QStringLiteral("Muhasebe Fişi Bağlantısını Kes"),
         okuyan(&TFFatura::MuhasebeBaglantisiKesClick), {}, muhasebe);
    menu(QStringLiteral("Kapatma Hareketini Muhasebeleştir"),
         okuyan(&TFFatura::KapatmaMuhasebelestirClick), ctrl(Qt::Key_H), muhasebe);
    menu(QStringLiteral("Kapatma Hareketinin Muhasebe Fişini İptal Et"),
         okuyan(&TFFatura::KapatmaFisiIptalClick), {}, muhasebe);
    menu(QStringLiteral("Kapatma Fişi Muhasebe Bağlantısını Kes"),
         okuyan(&TFFatura::KapatmaBaglantisiKesClick), {}, muhasebe);
    QMenu* aktar = popupMenu()->addMenu(QStringLiteral("Aktar"));
    menu(
        QStringLiteral("Lbs Xml Dosyası Oluştur"),
        [this] {
            if (satirVar())
                LbsXmlYaz(this, currentValue(kAnahtar).toInt());
        },
        {}, aktar);
    // Modes 1, 2 and 4 come from these entries and start from the current row. Mode 3 comes from
    // IkiNumaraArasiClick, which needs two numbers and no row.
    const auto yazdir = [this](int Mod) {
        return [this, Mod] {
            if (satirVar())
                YazdirClick(Mod);
        };
    };
    menu(QStringLiteral("Yaz"), yazdir(1));
    menu(QStringLiteral("Bu Tarihdeki Tüm Faturaları Yazdır"), yazdir(2));
    menu(QStringLiteral("İki Numara Arası Fatura Yazdır"), [this] { IkiNumaraArasiClick(); });
    menu(QStringLiteral("Bu Faturadan İtibaren Bu Tarihdeki Faturaları Duraksamadan Yazdır"),
         yazdir(4));
    menu(QStringLiteral("Fatura Tip Renkleri"), [this] {
        KayitliPencereyiAc(QStringLiteral("TFCekrenk"), this);
        // satirRengi looks at this option for each cell, so it is read again once the colour
        // window closes; the refresh then fetches the rows anew, and with them their Renk values.
        Secenekler.Fatrenk = RenkAnahtariAcik(hooks().database(), RenkAnahtari::Fatura);
        refresh();
    });
    menu(QStringLiteral("Ekranda Gösterilecek Alanlar"), [this] {
        EkrandaGosterilecekAlanlar(*DbFatura, QStringLiteral("Fatura"), this);
        // Run again after the choice of columns, so that the currency and depot settings still
        // have the last word on their columns.
        FaturaSutunlariAyarla();
    });
    menu(QStringLiteral("Kayıt Bilgisi"), [this] {
        if (satirVar())
            KayitBilgisiGoster(5, currentKey().toInt(), this);
    });
    PopMenuAyarla(*popupMenu());
    // Created empty and kept for the life of the window; YazdirClick hands it to FaturaFormSec at
    // each print.
    PFormlar = new QMenu(this);
    PFormlar->setObjectName(QStringLiteral("PFormlar"));
    PopMenuAyarla(*PFormlar);
}

void TFFatura::siralamaKur() {
    // A title click sorts by that column and stays on the invoice; the search starts again.
    connect(DbFatura->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        if (sutun < 0 || sutun >= rows().columnCount())
            return;
        // A column without a sort key gives an empty text, and a click on its title then changes
        // nothing, not even the search text.
        const QString anahtar = FaturaSutunAnahtari(rows().column(sutun).field);
        if (anahtar.isEmpty())
            return;
        guarded([&] {
            // Read before the list is reopened, because the current row afterwards need not be the
            // same invoice. It is invalid when there was no row, and then nothing is sought.
            const QVariant sirano = currentKey();
            setSearchText(QString());
            FaturaSiralamaUygula(anahtar, true);
            if (sirano.isValid())
                FaturaBul(sirano.toInt());
        });
    });
    connect(DbFatura, &ormo::ui::GridView::keyReleased, this, &TFFatura::aramaTusu);
}

TFFatura::~TFFatura() {
    // The registered callback holds this window's pointer; an empty one takes its place before the
    // window goes.
    FaturaListesiYenileyiciKur({});
    // A list window opened later may have put its own dialog here; then the pointer and the flag
    // belong to that one and stay.
    if (FFaturanew == giris_) {
        FFaturanew = nullptr;
        FaturaGirisAcik = false;
    }
    // The dialog is also a child of this window, but a deleted QObject leaves its parent's child
    // list, so it is not deleted a second time.
    delete giris_;
    PencereMenuGuncelle(2, windowTitle());
}

void TFFatura::FaturaYetkileriOku() {
    applyRights();
}

void TFFatura::prepare() {
    // Set back to the defaults first, so that nothing from an earlier opening remains where the
    // reading sets no value.
    Secenekler = {};
    FaturaGirisAyarlariniOku(hooks().database(), &Secenekler);
    // Has to come after the options are read and before the sort below, which opens the list with
    // this filter.
    FaturaListeFiltresi.Songun = Secenekler.Fatsgun;
    SiralamaTuru = 1;
    FaturaSiralamaUygula(QStringLiteral("FATURA.SIRANO"));
    tipKutusuDoldur();
    FaturaSutunlariAyarla();
    DbFatura->setFocus();
}

void TFFatura::tipKutusuDoldur() {
    Query q(hooks().database(), QStringLiteral("Select Fattip.* From Fattip Where Progtip <= "
                                               ":Seviye Order By Fattip"));
    // Types whose Progtip lies above the product level are not offered. The type number travels as
    // the item's data, which is what new and copy read, not the position in the box.
    q.bind(QStringLiteral("Seviye"), UrunSeriSeviyesi);
    EFattip->clear();
    for (q.open(); !q.eof(); q.next())
        EFattip->addItem(q.asText(QStringLiteral("Tipprompt")), q.asInt(QStringLiteral("Fattip")));
    // The second type (the sales invoice) is the usual one.
    EFattip->setCurrentIndex(EFattip->count() > 1 ? 1 : EFattip->count() - 1);
}

void TFFatura::FaturaSutunlariAyarla() {
    // The saved choice of columns is applied first so that the settings below can override it.
    AlanlariUygula(*DbFatura, QStringLiteral("Fatura"));
    // These are only ever hidden here: with currency work on, they stay as the saved choice left
    // them. Fdepo below is different and is set both ways by the Depo setting.
    for (const char* alan : {"Fdoviz", "Dovkod", "Fdovkur"}) {
        const int sutun = rows().columnOf(QString::fromLatin1(alan));
        if (!DovizliCalisma)
            DbFatura->setColumnHidden(sutun, true);
    }
    DbFatura->setColumnHidden(rows().columnOf(QStringLiteral("Fdepo")), !ProgramAyarlari.Depo);
}

// Opens the list for a sort key under the current filter. It does not record the sort itself;
// FaturaSiralamaUygula does that once this has succeeded.
void TFFatura::FaturaListeAc(const QString& Anahtar, bool YalnizSira) {
    const FaturaSiralama s = FaturaSiralamaBul(Anahtar);
    const FiltreKosulu kosul = FaturaFiltreKosulu(FaturaListeFiltresi, QDate::currentDate());
    // The condition's text joins the select while its values are bound through the callback. The
    // callback owns a copy of the condition, as the local one is gone once this method returns.
    setQuery(FaturaListeSecimi(hooks().database()) + kosul.Metin(), kAnahtar,
             [kosul](Query& q) { kosul.Bagla(q); });
    // An unknown key has Tur 0; the order of the sort applied last is used then.
    setDefaultOrder(s.Tur != 0 ? s.SiraMetni : FaturaSiralamaBul(anahtar_).SiraMetni);
    refreshToLast(YalnizSira);
    LFilitre->setText(kosul.Bos() ? QStringLiteral("Tümü") : QStringLiteral("Filitreli"));
}

// An unknown key leaves list, labels and search field untouched. The members change only after the
// list has opened, so if the opening throws they still describe the earlier sort.
void TFFatura::FaturaSiralamaUygula(const QString& Anahtar, bool YalnizSira) {
    const FaturaSiralama s = FaturaSiralamaBul(Anahtar);
    if (s.Tur == 0)
        return;
    FaturaListeAc(Anahtar, YalnizSira);
    anahtar_ = Anahtar;
    SiralamaTuru = s.Tur;
    // FaturaAra searches in this field, so it has to change together with the sort.
    aramaAlani_ = s.AramaAlani;
    LSiralama->setText(s.Baslik);
    LKayitsay->setText(QString::number(rows().rowCount()));
}

bool TFFatura::FaturaBul(int Sirano) {
    return moveTo(kAnahtar, Sirano);
}

void TFFatura::FaturaListesiYenile() {
    refresh();
    LKayitsay->setText(QString::number(rows().rowCount()));
}

// Both tests matter: a list with rows can still have no current one, and the grid then reports -1.
bool TFFatura::satirVar() const {
    return !isEmpty() && DbFatura->currentRow() >= 0;
}

// Handles keys released in the grid. F5 clears the search and F12 goes to the type box; the other
// function keys listed and Escape belong to the buttons and must not reach the search.
void TFFatura::aramaTusu(QKeyEvent* tus) {
    switch (tus->key()) {
    case Qt::Key_F5:
        setSearchText(QString());
        return;
    case Qt::Key_F12:
        EFattip->setFocus();
        return;
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_Escape:
        return;
    default:
        break;
    }
    // A letter released with Ctrl held is part of a shortcut such as Ctrl+K, not search text.
    if (tus->modifiers() & Qt::ControlModifier)
        return;
    if (typeSearchKey(*tus))
        FaturaAra(searchText());
}

void TFFatura::FaturaAra(const QString& Metin) {
    // A sort may have no field to search in, and an emptied search text leaves the current row
    // where it is.
    if (!aramaAlani_.isEmpty() && !Metin.isEmpty())
        ListeAnahtarAra(*this, aramaAlani_, Metin); // a text that is no date finds nothing
}

void TFFatura::ayarlariGonder() {
    // The returned options replace the window's own copy, which printing, row colours and the
    // steps after a new invoice read. New and read invoices both pass here first, so they use the
    // options as they now stand.
    Secenekler = FaturaParametreOku(*giris_, 1);
}

bool TFFatura::tipSec(int Tip) {
    // The types are opened before one is chosen among them. On false the user has already been
    // told, so callers just return without running the dialog.
    giris_->FaturaTipleriniAc();
    if (giris_->FaturaTipiSec(Tip))
        return true;
    uyar(kTipYok);
    return false;
}

bool TFFatura::faturaOku(int Sirano) {
    ayarlariGonder();
    // The record still holds the invoice of the last operation; clearing it keeps old values from
    // mixing with the ones read now.
    FaturaTemizle(giris_->Fatura);
    Query q(hooks().database());
    FaturaOku(Sirano, q, giris_->Fatura);
    if (giris_->Fatura.Bulundu != 1) {
        uyar(kFaturaYok);
        return false;
    }
    return true;
}

// For edit and inspect, which keep the invoice's own type. Copy and special sale call faturaOku
// directly because they choose another. The type is looked up only after a successful read, since
// Ftur means nothing before it.
bool TFFatura::faturaYukle(int Sirano) {
    // An invoice deleted meanwhile has no type to load: it is told as missing.
    return faturaOku(Sirano) && tipSec(giris_->Fatura.Ftur);
}

void TFFatura::BYeniClick() {
    ayarlariGonder();
    FaturaTemizle(giris_->Fatura);
    // Set after the clearing, which would otherwise wipe out the default depot again.
    giris_->Fatura.Fdepo = giris_->Ayarlar.Defdepo;
    if (!tipSec(EFattip->currentData().toInt()))
        return;
    // KayitTipi tells the dialog what it is opened for: 1 new, 2 edit, 3 copy, 4 inspect, 5
    // special sale. It has to be set before exec().
    giris_->KayitTipi = 1;
    // The follow-up steps run only when the dialog returned 1 and the saving succeeded; Sirano is
    // read after the save.
    if (giris_->exec() == 1 && FaturaKaydet(*giris_, true))
        yeniSonrasi(giris_->Fatura.Sirano, true);
    DbFatura->setFocus();
}

void TFFatura::BDuzeltClick() {
    // These refusals look at the list row, not at a fresh read of the invoice. Posted, cancelled
    // and closed invoices are turned away, as are those with Degistir 2 or more; 0 and 1 may be
    // edited.
    if (satirdaYaziVar(*this, "Muhasebe", "M")) {
        uyar(QStringLiteral("Bu Fatura Muhasebeleştirilmiş. Düzeltemezsiniz !.."));
        return;
    }
    if (satirdaYaziVar(*this, "Iptal", "x")) {
        uyar(QStringLiteral("Bu Fatura İptal Edilmiştir !.. Düzeltemezsiniz !.."));
        return;
    }
    if (currentValue(QStringLiteral("Degistir")).toInt() >= 2) {
        uyar(QStringLiteral("Bu Faturayı Buradan Düzeltemezsiniz !.."));
        return;
    }
    if (satirdaYaziVar(*this, "Kapanmis", "K")) {
        uyar(QStringLiteral("Bu Fatura Kapatılmış !.. Düzeltemezsiniz !.."));
        return;
    }
    if (!faturaYukle(currentKey().toInt()))
        return;
    giris_->KayitTipi = 2;
    if (giris_->exec() == 1)
        FaturaKaydet(*giris_, true);
    DbFatura->setFocus();
}

// Has none of the refusals of BDuzeltClick because the result of exec() is ignored and nothing is
// saved.
void TFFatura::BinceleClick() {
    if (!faturaYukle(currentKey().toInt()))
        return;
    giris_->KayitTipi = 4;
    giris_->exec();
    DbFatura->setFocus();
}

void TFFatura::BKopyalaClick() {
    if (!faturaOku(currentKey().toInt()))
        return;
    FaturaBilgi& f = giris_->Fatura;
    // The copy takes the type in the box, not that of its source. With a source of type 2 and type
    // 3 in the box the question appears, and any answer but 1 ends the copy before the dialog is
    // shown.
    const int tip = EFattip->currentData().toInt();
    if (tip != f.Ftur &&
        EvetHayirIptalSor(QStringLiteral("Dikkat !.. Kopyalamak İstediğiniz Fatura Tipi Farklı. "
                                         "Devam Etmek İstiyor musunuz ?.."),
                          kYardim) != 1)
        return;
    if (!tipSec(tip))
        return;
    yeniFaturaOlarak(f);
    // Number and descriptions belong to the source document, so the copy starts without them; the
    // rest of the record read stays.
    f.Fbelgeno.clear();
    for (QString* a : {&f.Faciklama1, &f.Faciklama2, &f.Faciklama3, &f.Faciklama4, &f.Faciklama5})
        a->clear();
    giris_->KayitTipi = 3;
    if (giris_->exec() == 1 && FaturaKaydet(*giris_, true))
        yeniSonrasi(giris_->Fatura.Sirano, false);
    DbFatura->setFocus();
}

void TFFatura::OzelSatisFaturasiClick() {
    if (!faturaOku(currentKey().toInt()))
        return;
    FaturaBilgi& f = giris_->Fatura;
    if (f.Ftur != 2) {
        BilgiKutusu(QStringLiteral("Bu İşlemi Sadece Satış Faturaları İçin Yapabilirsiniz !.."));
        return;
    }
    // Changed before the type is chosen, so record and dialog agree on it. A failure below leaves
    // only the dialog's record changed, which the next operation clears.
    f.Ftur = kOzelSatisTipi;
    if (!tipSec(kOzelSatisTipi))
        return;
    yeniFaturaOlarak(f);
    giris_->KayitTipi = 5;
    if (giris_->exec() == 1)
        FaturaKaydet(*giris_, true);
    DbFatura->setFocus();
}

void TFFatura::BSilClick() {
    if (satirdaYaziVar(*this, "Muhasebe", "M")) {
        BilgiKutusu(QStringLiteral("Bu Fatura Muhasebeleştirilmiş. Silemezsiniz !.."));
        return;
    }
    if (satirdaYaziVar(*this, "Iptal", "x")) {
        BilgiKutusu(QStringLiteral("Bu Fatura İptal Edilmiştir !.. Silemezsiniz !.."));
        return;
    }
    if (satirdaYaziVar(*this, "Kapanmis", "K")) {
        BilgiKutusu(QStringLiteral("Bu Fatura Kapatılmış !.. Silemezsiniz !.."));
        return;
    }
    if (currentValue(QStringLiteral("Degistir")).toInt() >= 2) {
        uyar(QStringLiteral("Bu Faturayı Buradan Silemezsiniz !.."));
        return;
    }
    if (!hooks().confirmDelete())
        return;
    // The neighbour must be asked for while the deleted row is still in the list. It is invalid
    // when no other row remains, and then nothing is sought.
    const QVariant kalan = neighbourKey();
    // A false result is told as a missing invoice, and the list is still refreshed below so that
    // it shows the present state.
    if (!FaturaBelgesiSil(hooks().database(), currentKey().toInt()))
        uyar(kFaturaYok);
    FaturaListesiYenile();
    if (kalan.isValid())
        FaturaBul(kalan.toInt());
}

// The filter is edited in place. Applying the current sort again reopens the list, which builds
// the condition anew; a plain refresh would not go through that step.
void TFFatura::FiltreClick() {
    FaturaFiltreDuzenle(this, FaturaListeFiltresi);
    FaturaSiralamaUygula(FaturaSiralamaTuru(SiralamaTuru).Anahtar);
}

void TFFatura::YazdirClick(int Mod) {
    BasimModu = Mod;
    FaturaBasimIstegi istek;
    istek.Secim.Mod = Mod;
    // 0 stands for no row. The menu entries and the button ask for one beforehand, but printing
    // between two numbers does not.
    istek.Secim.Sirano = satirVar() ? currentKey().toInt() : 0;
    istek.Secim.Basno = Basno;
    istek.Secim.Bitno = Bitno;
    istek.Onizleme = Secenekler.Onizleme;
    istek.Fatirstar = Secenekler.Fatirstar;
    FaturaFormSec(this, *PFormlar, istek);
}

void TFFatura::IkiNumaraArasiClick() {
    TFBirbilgial F(this);
    F.BilgiTuru = 4;
    if (F.exec() != 1)
        return;
    // Kept in members because YazdirClick copies them into its request; they have to be stored
    // before it is called.
    Basno = F.EBasno->text();
    Bitno = F.EBitno->text();
    YazdirClick(3);
}

void TFFatura::OdemePlaniClick() {
    TFOdemeplani F(this);
    F.Sirano = currentKey().toInt();
    F.Hedef = currentValue(QStringLiteral("Ftutar")).toDouble();
    F.Belgeno = currentValue(QStringLiteral("Fbelgeno")).toString();
    // The list holds the date as a serial number, so it is converted before the plan window gets
    // it.
    F.Tarih = ormo::db::dateFromSerial(currentValue(QStringLiteral("Ftarih")).toDouble());
    F.Unvan = currentValue(QStringLiteral("Unvan")).toString();
    F.exec();
    DbFatura->setFocus();
}

// Both steps work on the current row, and the active filter may hide the new invoice, so each runs
// only if FaturaBul reaches it. Posting comes first and refreshes the list, hence the second
// search. A copy passes false and is not asked about closing.
void TFFatura::yeniSonrasi(int Sirano, bool KapatmaSor) {
    if (Secenekler.Otomuhasebe && FaturaBul(Sirano))
        muhasebelestir(Sirano);
    if (KapatmaSor && Secenekler.Kapatsoru && FaturaBul(Sirano))
        AyrintiliKapatmaClick();
}

// The voucher's expected total comes in two parts: the invoice total, and the end discount
// with the withholding, which the voucher carries on lines of their own.
void TFFatura::muhasebelestir(int Sirano) {
    MuhasebeFisiIstegi istek;
    istek.IslemTipi = 1;
    istek.BelgeSirano = Sirano;
    istek.AltTip = currentValue(QStringLiteral("Ftur")).toInt();
    istek.OlmasiGerekenTutar = Yuvarla(2, currentValue(QStringLiteral("Ftutar")).toDouble());
    // With an end discount of 5 and a withholding of 3.5 this part is 8.5. The values come from
    // the current row, so the caller must have moved to the invoice first.
    istek.OlmasiGerekenEk = currentValue(QStringLiteral("Fsonisktop")).toDouble() +
                            currentValue(QStringLiteral("Ftevkiftut")).toDouble();
    int Muhfisno = 0;
    if (!MuhasebeFisiKes(this, istek, Muhfisno))
        return;
    // The list is read again so that the row carries its new posting mark, which the edit and
    // delete checks look at; then the same invoice is made current.
    FaturaListesiYenile();
    FaturaBul(Sirano);
}

void TFFatura::satirRengi(int Satir, bool Secili, ormo::ui::CellStyle& Stil) const {
    if (!Secenekler.Fatrenk)
        return;
    // Tested first, and it returns, so a cancelled invoice stays grey whatever its type colour and
    // even when selected.
    if (rows().value(Satir, QStringLiteral("Iptal")).toString() == QLatin1String("x")) {
        Stil.text = ormo::ui::colourFromWindows(0xC0C0C0);
        Stil.font.setBold(false);
        Stil.background = ormo::ui::colourFromWindows(0x808080);
        return;
    }
    // Windows colours keep red in the lowest byte, so 255 is pure red. 0 counts as no colour and
    // gives white, which means a type cannot be given black.
    const quint32 renk =
        static_cast<quint32>(rows().value(Satir, QStringLiteral("Renk")).toLongLong());
    Stil.background = renk == 0 ? QColor(Qt::white) : ormo::ui::colourFromWindows(renk);
    if (!Secili)
        return;
    Stil.text = ormo::ui::colourFromWindows(KullaniciAyarlari.Gridhcol);
    Stil.font.setBold(true);
    // A highlight colour of 0 means none is set; the selected row then keeps its type colour and
    // stands out by bold text and text colour alone.
    if (KullaniciAyarlari.GridhBackcol != 0)
        Stil.background = ormo::ui::colourFromWindows(KullaniciAyarlari.GridhBackcol);
}
