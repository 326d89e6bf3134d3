/*
 * Shows the order list and runs the commands that work on its current row. The constructor builds
 * the grid, buttons and menus, then prepare reads the settings and loads the first list.
 * FiltreTuru and hatalilar_ tell which list is on screen: SiparisListele turns the filter into
 * SQL, and HataliSiparisleriListele replaces that query with its own. Dialog commands go through
 * oku and ac, state commands call SiparisDurumServisi and hand its answer to sonuc. After a change
 * the list is read again and the cursor is put back on the order by its Sirano, so that key must
 * be taken before the refresh.
 */
#include "orders/windows/tfsiparis.h"

#include "invoicing/fatura_record.h"
#include "invoicing/windows/fatura_parametre.h"
#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/tffaturanew.h"
#include "orders/siparis_kaydet.h"
#include "orders/windows/tfsiparisnew.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/report/document_report.h"
#include "platform/report_data/report_error.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "reporting/formlar.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/form_belgesi.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/liste_satirlari.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/amounts_in_words.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using ormo::db::Query;
using ormo::ui::ColumnKind;
using ormo::ui::ListAction;
using Sonuc = SiparisDurumServisi::Sonuc;

namespace {

constexpr int kSipYardim = 10001;
const QString kSipAnahtar = QStringLiteral("Sirano");
const QString kSipEkran = QStringLiteral("Siparis");

// Commands also read SDurum, Stur and Onaydurum through currentValue. They have no column here, so
// the list's select has to deliver them even though the grid does not show them.
const ormo::ui::ColumnSpec kSipSutunlar[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Sbelgeno", "Belgeno", ColumnKind::Text, 80},
    {"Carikod", "Cari Kod", ColumnKind::Text, 90},
    {"Unvan", "Ünvan", ColumnKind::Text, 200},
    {"Kisaadi", "Tur", ColumnKind::Text, 70},
    {"Starih", "Tarih", ColumnKind::Date, 80},
    {"Ssaat", "Saat", ColumnKind::Text, 45},
    {"Saratoplam", "Ara Toplam", ColumnKind::Float, 90},
    {"Ssipgisktop", "İskonto", ColumnKind::Float, 80},
    {"Skdvtop", "Kdv", ColumnKind::Float, 80},
    {"Stutar", "Tutar", ColumnKind::Float, 90},
    {"Durumadi", "Durum", ColumnKind::Text, 110},
    {"Ssatirsay", "Satır Sayısı", ColumnKind::Integer, 60},
    {"Fbelgeno", "Fatura No", ColumnKind::Text, 80},
    {"Ftarih", "Fatura Tarihi", ColumnKind::Date, 80},
    {"Svade", "Teslim Tarihi", ColumnKind::Date, 80},
    {"Referansno", "Referans No", ColumnKind::Text, 80},
    {"Onayadi", "Onaylanmışmı", ColumnKind::Text, 60},
    {"Onaylayan", "Onaylayan", ColumnKind::Text, 70},
    {"Onaytarih", "Onay Tarih", ColumnKind::Date, 80},
    {"Onaysaat", "Onay Saat", ColumnKind::Text, 50},
};

// One sortable column: its field name, the ORDER BY text, the label shown to the user, and whether
// typed keys may search in it.
struct SipSiralama {
    const char* Alan;
    const char* Sira; // closed by the key, so that equal values keep one order
    const char* Ad;
    bool Aranir;
};

// Sira is put into SQL as it stands, so its tables must be joined in the list's select. With
// Unvan, two orders of one account come by Starih, and two of the same day by Sirano. Kisaadi can
// be sorted but not searched, and Referansno sorts with an empty label.
const SipSiralama kSipSiralamalar[] = {
    {"Sirano", "Siparis.Sirano", "Giriş Sırasına Göre", true},
    {"Starih", "Siparis.Starih, Siparis.Sirano", "Sipariş Tarihine Göre", true},
    {"Sbelgeno", "Siparis.Sbelgeno, Siparis.Sirano", "Belge Numarasına Göre", true},
    {"Carikod", "Carikart.Carikod, Siparis.Starih, Siparis.Sirano", "Cari Koda Göre", true},
    {"Unvan", "Carikart.Unvan, Siparis.Starih, Siparis.Sirano", "Ünvana Göre", true},
    {"Ftarih", "Fatura.Ftarih, Fatura.Fbelgeno, Siparis.Sirano", "Fatura Tarihine Göre", true},
    {"Fbelgeno", "Fatura.Fbelgeno, Fatura.Ftarih, Siparis.Sirano", "Fatura Numarasına Göre", true},
    {"Svade", "Siparis.Svade, Siparis.Sirano", "Vadeye Göre", true},
    {"Referansno", "Siparis.Referansno, Siparis.Sirano", "", true},
    {"Kisaadi", "Siptip.Kisaadi, Siparis.Sirano", "Sipariş Türüne Göre", false},
};

// Returns a pointer into the static table, which stays valid, or null for a column without a sort
// entry, such as Stutar. Callers use the null to ignore a header click or to blank the label.
const SipSiralama* sipSiralamaBul(const QString& Alan) {
    for (const SipSiralama& s : kSipSiralamalar)
        if (Alan.compare(QLatin1String(s.Alan), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// Yardim is the help number passed on with the message; some callers give 0 in place of the
// window's own number.
void sipUyar(const QString& m, int Yardim = kSipYardim) {
    UyariMesaj(m, Yardim);
}

void sipTamam(const QString& m) {
    BilgiKutusu(m);
}

// Only the answer 1 counts as consent, so "no" and "cancel" both stop the command.
bool sipEvet(const QString& m) {
    return EvetHayirIptalSor(m) == 1;
}

} // namespace

TFSiparis::TFSiparis(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FSiparis"));
    setWindowTitle(QStringLiteral("Siparişler"));
    setPlacementSection(kSipEkran);
    setScreenName(kSipEkran);
    setRecordInfoKind(9);
    // Must follow setWindowTitle, because the title is what identifies the window here. The
    // destructor makes the matching call with 2 and the same title, so the title should not change
    // in between.
    PencereMenuGuncelle(1, windowTitle());
    grid()->setObjectName(QStringLiteral("DbSiparis"));
    GridFontAyarla(*grid());
    addColumns(kSipSutunlar);
    // Each table entry is registered with the base class, so a new sortable column needs only a
    // new row in kSipSiralamalar.
    for (const SipSiralama& s : kSipSiralamalar)
        addSortColumn(QLatin1String(s.Alan), QLatin1String(s.Sira));

    const ListeTipSatiri ust =
        ListeTipSatiriEkle(*this, QStringLiteral(" Siparis Tipi "), QStringLiteral("Shartip"),
                           [this] { ListeyiYenile(); });
    Shartip = ust.Tip;
    SbRefresh = ust.Yenile;
    const ListeDurumSatiri durum = ListeDurumSatiriEkle(*this);
    LSiralama = durum.Siralama;
    LFilitre = durum.Filitre;
    LGossipsay = durum.Kayitsay;

    // Wraps a method so that it does nothing on an empty list, where there is no current key to
    // work on. BYeni and BYazdir are not wrapped: a new order needs no row, and Yazdir gives its
    // own message for an empty list.
    const auto satirda = [this](void (TFSiparis::*islem)()) {
        return [this, islem] {
            if (!isEmpty())
                (this->*islem)();
        };
    };
    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        satirda(&TFSiparis::BDuzeltClick));
    Bincele = addAction(ListAction::Inspect, QStringLiteral("Bincele"),
                        QStringLiteral("İncele - F4"), satirda(&TFSiparis::BinceleClick));
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     satirda(&TFSiparis::BSilClick));
    BYazdir = addAction(ListAction::Print, QStringLiteral("BYazdir"), QStringLiteral("Yazdır-F2"),
                        [this] { Yazdir(false); });
    Bislemler = addButton(QStringLiteral("Bislemler"), QStringLiteral("İşlemler"), [this] {
        popupMenu()->exec(Bislemler->mapToGlobal(QPoint(0, Bislemler->height())));
    });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
    // The menu entries take their buttons as arguments, so the menu can be built only once all the
    // buttons exist.
    menuKur();

    // Keeps the label and the search field in step with the clicked header. The range check comes
    // first because column() is then called with that index.
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        if (sutun < 0 || sutun >= rows().columnCount())
            return;
        const QString alan = rows().column(sutun).field;
        // The faulty-orders list has a fixed order of its own, so a header click must not change
        // the sort label while it is shown.
        if (!sipSiralamaBul(alan) || hatalilar_)
            return;
        // The text typed so far was meant for the previous sort field and would be searched in the
        // wrong column.
        setSearchText(QString());
        siralamaYazildi(alan);
    });
    connect(grid(), &ormo::ui::GridView::keyReleased, this, &TFSiparis::aramaTusu);
    resize(1000, 560);
}

TFSiparis::~TFSiparis() {
    PencereMenuGuncelle(2, windowTitle());
}

// Builds the popup menu, its shortcuts and the rights. Rights come last, since setRight needs the
// finished buttons and actions.
void TFSiparis::menuKur() {
    QAction* mYeni = addButtonEntry(QStringLiteral("Yeni Sipariş"), BYeni);
    QAction* mDuzelt = addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    QAction* mIncele = addButtonEntry(QStringLiteral("İncele"), Bincele);
    QAction* mKopyala = addPopupEntry(QStringLiteral("Kopyala"), [this] { BKopyalaClick(); });
    // Copying creates an order, so the entry follows the state of the "new" button; BKopyalaClick
    // asks the same button again before it acts.
    followButton(mKopyala, BYeni);
    QAction* mSil = addButtonEntry(QStringLiteral("Sil"), BSil);
    yazanlar_ = {mYeni, mDuzelt, mSil, mKopyala};

    // Adds an entry to a submenu. These are plain QMenu actions, so the call to guarded is made
    // here by hand.
    const auto altGiris = [this](QMenu* Menu, const QString& Baslik, std::function<void()> Islem,
                                 const QKeySequence& Tus = {}) {
        QAction* a = Menu->addAction(Baslik);
        connect(a, &QAction::triggered, this, [this, Islem] { guarded(Islem); });
        if (!Tus.isEmpty()) {
            a->setShortcut(Tus);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // The action is also added to the window itself, because its shortcut is bound to the
            // focus of the widget that owns it and its children. The qualified name is needed: the
            // window's own addAction, which makes buttons, hides the QWidget one.
            QWidget::addAction(a);
        }
        return a;
    };
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };
    QMenu* filtre = popupMenu()->addMenu(QStringLiteral("Filitre"));
    // The numbers are the filter kinds that SiparisFiltreKosulu and SiparisFiltreAdi receive
    // through FiltreTuru. They do not follow the menu order: 4 comes before 3 here.
    altGiris(filtre, QStringLiteral("Tüm Siparişleri Göster"), [this] { FiltreSec(1); });
    altGiris(filtre, QStringLiteral("Teslim Edilmemiş Siparişleri Göster"),
             [this] { FiltreSec(2); });
    altGiris(filtre, QStringLiteral("Kısmi Teslim Edilmiş Siparişleri Göster"),
             [this] { FiltreSec(4); });
    altGiris(filtre, QStringLiteral("Faturalanmış Siparişleri Göster "), [this] { FiltreSec(3); });
    altGiris(
        filtre, QStringLiteral("Alınan Siparişleri Göster"), [this] { FiltreSec(8); },
        ctrl(Qt::Key_G));
    altGiris(
        filtre, QStringLiteral("Verilen Siparişleri Göster"), [this] { FiltreSec(9); },
        ctrl(Qt::Key_V));
    // The planning filters are reached by their keys alone.
    for (const auto& [tus, tur] : {std::pair{Qt::Key_L, 5}, {Qt::Key_T, 6}, {Qt::Key_K, 7}}) {
        auto* a = new QAction(this);
        a->setShortcut(ctrl(tus));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The init capture copies the number into the lambda, so each key keeps its own: Ctrl+L
        // gives 5, Ctrl+T gives 6 and Ctrl+K gives 7.
        connect(a, &QAction::triggered, this,
                [this, tur = tur] { guarded([&] { FiltreSec(tur); }); });
        QWidget::addAction(a);
    }
    popupMenu()->addSeparator();
    // The same guard against an empty list as in the constructor, here for any callable instead of
    // a method pointer.
    const auto satirda = [this](std::function<void()> Islem) {
        return [this, Islem] {
            if (!isEmpty())
                Islem();
        };
    };
    QMenu* durum = popupMenu()->addMenu(QStringLiteral("Sipariş Durumunu Değiştir"));
    // Cancelling has its own method because it is allowed from one state only. The two entries
    // below write their state number directly, 12 for closed and 0 for normal.
    altGiris(durum, QStringLiteral("Siparişi İptal Et"), satirda([this] { IptalEt(); }));
    altGiris(durum, QStringLiteral("Sipariş Kapandı Durumuna Al"),
             satirda([this] { DurumYaz(12); }));
    altGiris(durum, QStringLiteral("Siparişi Normal Durumuna Geri Al"),
             satirda([this] { DurumYaz(0); }));
    addPopupEntry(QStringLiteral("Sipariş Numaralarını Yenile"), [this] { NumaralariYenile(); });
    addPopupEntry(QStringLiteral("Hatalı Siparişleri Seç"), [this] { HataliSiparisleriListele(); });
    addPopupEntry(QStringLiteral("Sipariş Fatura Bağlantısını Kontrol Et"),
                  satirda([this] { BaglantiKontrol(); }));
    addPopupEntry(QStringLiteral("Tüm Sipariş Fatura Bağlantılarını Kontrol Et"),
                  satirda([this] { TumBaglantilariKontrolEt(); }));
    popupMenu()->addSeparator();
    QAction* mOnayla =
        addPopupEntry(QStringLiteral("Siparişi Onayla"), satirda([this] { Onayla(); }));
    QAction* mOnayKaldir =
        addPopupEntry(QStringLiteral("Sipariş Onayını Kaldır"), satirda([this] { OnayKaldir(); }));
    addPopupEntry(QStringLiteral("Teklifi Siparişe Dönüştür"),
                  satirda([this] { TeklifiSipariseDonustur(); }));
    addPopupEntry(QStringLiteral("Siparişi Teklife Dönüştür"),
                  satirda([this] { SiparisiTeklifeDonustur(); }));
    QAction* mFaturala = addPopupEntry(QStringLiteral("Siparişi Faturala"), ctrl(Qt::Key_S),
                                       satirda([this] { SiparisiFaturala(); }));
    popupMenu()->addSeparator();
    addPopupEntry(QStringLiteral("Siparişi Yazdır"), [this] { Yazdir(false); });
    addPopupEntry(QStringLiteral("Sipariş Yazdırma Formu Tasarla"), [this] { Yazdir(true); });
    addPopupEntry(QStringLiteral("Siparişi Excel'e At"), satirda([this] { ExceleAt(); }));
    popupMenu()->addSeparator();
    addPopupEntry(QStringLiteral("Ekranda Gösterilecek Alanlar"),
                  [this] { EkrandaGosterilecekAlanlar(*grid(), kSipEkran, this); });
    addPopupEntry(QStringLiteral("Kayıt Bilgisi"), ctrl(Qt::Key_B),
                  satirda([this] { KayitBilgisiGoster(9, currentKey().toInt(), this); }));
    PopMenuAyarla(*popupMenu());
    // Filled anew by Yazdir with the print forms on offer; the window owns it as its parent.
    PopForms = new QMenu(this);
    PopForms->setObjectName(QStringLiteral("PopForms"));
    PopMenuAyarla(*PopForms);

    // The numbers are positions within the rights of "Siparis": 2 new, 3 edit, 4 inspect, 5
    // delete, 9 invoice, 10 approve. Several commands ask for 3 or 9 again through rightGranted
    // when they run.
    setRightsField(kSipEkran);
    setRight(2, {BYeni});
    setRight(3, {BDuzelt});
    setRight(4, {Bincele, mIncele});
    setRight(5, {BSil});
    setRight(9, {mFaturala});
    setRight(10, {mOnayla, mOnayKaldir});
    applyRights();
    // Right 11 lets the user invoice an order that is not approved. It disables no button, so it
    // is read once here and kept for SiparisiFaturala.
    OnaysizFaturala = hooks().holdsRight(kSipEkran, 11);
}

// Gathers the filter in one place, so that the list, the renumbering and the check of all invoice
// links work from the same conditions. The date is today's at the moment of the call.
SiparisListeFiltresi TFSiparis::filtre() const {
    return {FiltreTuru, SipGun, QDate::currentDate()};
}

// Resets the filter state, reads the settings, fills the type box and loads the list. The sort
// label is set before SiparisListele, which writes it out again.
void TFSiparis::prepare() {
    FiltreTuru = 0;
    hatalilar_ = false;
    ormo::db::Connection& c = hooks().database();
    Query p(c, QStringLiteral("Select Params.* From Params"));
    p.open();
    // Without a Params row both settings are 0, and with SipFatSil at 0 an order whose state is
    // not 0 cannot be deleted.
    SipFatSil = p.eof() ? 0 : p.asInt(QStringLiteral("Sipfatsil"));
    SipGun = p.eof() ? 0 : p.asInt(QStringLiteral("Sipsgun"));
    p.close();
    Shartip->clear();
    Query q(c, QStringLiteral("SELECT Siptip, Tipprompt FROM Siptip ORDER BY Siptip"));
    // The type number is stored as item data, and BYeniClick reads it from there as the type of a
    // new order.
    for (q.open(); !q.eof(); q.next())
        Shartip->addItem(q.asText(QStringLiteral("Tipprompt")), q.asInt(QStringLiteral("Siptip")));
    q.close();
    LFilitre->setText(QStringLiteral("Tümü"));
    setDefaultOrder(QStringLiteral("Siparis.Sirano"));
    siralamaYazildi(QStringLiteral("Sirano"));
    SiparisListele();
    AlanlariUygula(*grid(), kSipEkran);
    grid()->setFocus();
}

// Builds the query from the current filter, loads it and updates the row count and labels.
// Condition and bound values come from the same filter object, so the parameter names in the SQL
// match those being bound.
void TFSiparis::SiparisListele() {
    const SiparisListeFiltresi f = filtre();
    const QVariantMap degerler = SiparisFiltreDegerleri(f);
    // The values are captured by copy, so the binder does not depend on a local variable after
    // this method has returned.
    setQuery(SiparisListeSecimi() + SiparisFiltreKosulu(f), kSipAnahtar, [degerler](Query& q) {
        for (auto it = degerler.begin(); it != degerler.end(); ++it)
            q.bind(it.key(), it.value());
    });
    // Keeps the order the user has chosen when the filter changes; Siparis.Sirano is used only
    // when no order is set yet.
    setDefaultOrder(currentOrder().isEmpty() ? QStringLiteral("Siparis.Sirano") : currentOrder());
    refreshToLast();
    LGossipsay->setText(QString::number(rows().rowCount()));
    EtiketleriYaz();
}

// Records which field typed keys search in and how the order is named. After a sort by Kisaadi the
// search field is empty, so aramaTusu does not search, while the label still reads "Sipariş Türüne
// Göre".
void TFSiparis::siralamaYazildi(const QString& Alan) {
    const SipSiralama* s = sipSiralamaBul(Alan);
    aramaAlani_ = s && s->Aranir ? QLatin1String(s->Alan) : QString();
    siralamaAdi_ = s ? QString::fromUtf8(s->Ad) : QString();
    LSiralama->setText(siralamaAdi_);
}

void TFSiparis::EtiketleriYaz() {
    LSiralama->setText(siralamaAdi_);
    // Kind 0 is the state set by prepare, which has already written "Tümü" itself.
    if (FiltreTuru != 0)
        LFilitre->setText(SiparisFiltreAdi(FiltreTuru));
}

// Leaves the faulty-orders list as well, because it clears hatalilar_ and sets the filtered query
// again. The search text is dropped since it referred to rows of the former list.
void TFSiparis::FiltreSec(int Tur) {
    FiltreTuru = Tur;
    hatalilar_ = false;
    setSearchText(QString());
    SiparisListele();
}

void TFSiparis::ListeyiYenile() {
    refresh();
}

bool TFSiparis::SiparisBul(int Sirano) {
    return moveTo(kSipAnahtar, Sirano);
}

// Handles a key released in the grid: command keys end the search, other keys extend the text and
// move to a matching row.
void TFSiparis::aramaTusu(QKeyEvent* Tus) {
    if (ListeKomutTusu(*Tus)) {
        setSearchText(QString());
        return;
    }
    // The order of the conditions matters: typeSearchKey takes the key in first, and only then is
    // there a text to look for. When nothing is found, the text is kept for ordinary columns and
    // cleared for a date column.
    if (typeSearchKey(*Tus) && !aramaAlani_.isEmpty() && !searchText().isEmpty() &&
        !ListeAnahtarAra(*this, aramaAlani_, searchText()) &&
        rows().column(rows().columnOf(aramaAlani_)).kind == ColumnKind::Date)
        setSearchText(QString()); // a text that reads as no date
    grid()->setFocus();
}

// --- The order dialog ----------------------------------------------------------------------

bool TFSiparis::oku(TFSiparisnew& F) {
    // The record is emptied first so that no field keeps an old value. The result is true only
    // when the order was read and the dialog could load its order types; the caller must not open
    // the dialog otherwise.
    SiparisTemizle(F.Siparis);
    SiparisServisi s(hooks().database());
    const bool var = s.SiparisGetir(currentKey().toInt(), F.Siparis);
    if (!F.SiparisTipYukle())
        return false;
    if (!var) {
        sipTamam(QStringLiteral("Siparişe Ait Bilgiler Bulunamadı !.."));
        return false;
    }
    return true;
}

// Runs the prepared dialog; Mod and Siparis must be set before. The list is read again only when
// the dialog closes with 1, and the cursor then goes to the order by the Sirano the dialog holds.
void TFSiparis::ac(TFSiparisnew& F) {
    if (F.exec() == 1) {
        // A new order (a copy too) shows in the list of every order.
        if (FiltreTuru != 1 && F.Mod == 1)
            FiltreSec(1);
        else
            ListeyiYenile();
        SiparisBul(F.Siparis.Sirano);
    }
    grid()->setFocus();
}

void TFSiparis::BYeniClick() {
    TFSiparisnew F(this);
    SiparisTemizle(F.Siparis);
    F.Mod = 1;
    // With no type selected the data converts to 0. The type is set before SiparisTipYukle, and if
    // that fails the dialog is not opened.
    F.Siparis.Stur = Shartip->currentData().toInt();
    if (F.SiparisTipYukle())
        ac(F);
}

void TFSiparis::BDuzeltClick() {
    const int durum = currentValue(QStringLiteral("SDurum")).toInt();
    // States 0 and 3 may be edited; any other, such as 12 for a closed order, is refused with the
    // same message.
    if (durum != 0 && durum != 3) {
        sipTamam(QStringLiteral("Faturalanmış Siparişi Düzeltemezsiniz !.."));
        return;
    }
    TFSiparisnew F(this);
    if (!oku(F))
        return;
    F.Mod = 2;
    ac(F);
}

void TFSiparis::BinceleClick() {
    TFSiparisnew F(this);
    if (!oku(F))
        return;
    F.Mod = 3;
    ac(F);
}

void TFSiparis::BKopyalaClick() {
    // The menu entry is not wrapped against an empty list, so both checks are made here.
    if (isEmpty() || !buttonActs(BYeni))
        return;
    TFSiparisnew F(this);
    if (!oku(F))
        return;
    F.Mod = 4;
    // The copy starts in the normal state, whatever the state of its source, and without the
    // source's record of who last changed it and when.
    F.Siparis.SDurum = 0;
    F.Siparis.Degistiren.clear();
    F.Siparis.Degtarih = QDate();
    F.Siparis.Degsaat.clear();
    ac(F);
}

// Deletes after a chain of checks: the order must still exist, its state must allow it, no work
// order may refer to it, and the user must confirm. The state is read from the database and not
// from the list, which may be out of date.
void TFSiparis::BSilClick() {
    ormo::db::Connection& c = hooks().database();
    const int sirano = currentKey().toInt();
    SiparisKaydi b;
    SiparisServisi s(c);
    if (!s.SiparisGetir(sirano, b)) {
        sipUyar(QStringLiteral("Sipariş Kaydına Ulaşılamadı !.."));
        return;
    }
    // A state other than 0 needs two things: the setting SipFatSil at 1 and an extra confirmation,
    // asked before the general one.
    if (b.SDurum != 0) {
        if (SipFatSil != 1) {
            sipTamam(QStringLiteral("Faturalanmış Siparişi Silemezsiniz !.. Eğer yinede silmek "
                                    "istiyorsanız parametelerde fatura parametrelerinde onayınızı "
                                    "verdikten sonra silmeyi tekrar deneyin."));
            return;
        }
        if (!sipEvet(
                QStringLiteral("Faturalanmış Bu Siparişi Silmek İstediğinize Emin misiniz ?..")))
            return;
    }
    // A production work order that points to this order blocks the deletion, and its number is
    // named so that the user can delete it first.
    const QVariant isemri =
        c.scalar(QStringLiteral("SELECT Isemrisira FROM Uretimisemrimod WHERE Siparisno = "
                                ":Siparisno"),
                 {{QStringLiteral("Siparisno"), sirano}});
    if (isemri.isValid() && !isemri.isNull()) {
        sipTamam(QStringLiteral("Bu sipariş için üretim modülünden iş emri açılmış. Önce ") +
                 isemri.toString() + QStringLiteral(" numaralı iş emrini silin."));
        return;
    }
    if (!hooks().confirmDelete())
        return;
    // Must be read before the deletion, while the row still has neighbours in the list. An invalid
    // value means there is no row to go back to.
    const QVariant onceki = neighbourKey();
    // The delete reads the order again inside its transaction and writes the change log.
    s.SiparisBelgesiSil(sirano);
    ListeyiYenile();
    if (onceki.isValid())
        SiparisBul(onceki.toInt());
    grid()->setFocus();
}

// --- Printing and export ---------------------------------------------------------------------

void TFSiparis::Yazdir(bool Tasarim) {
    if (isEmpty()) {
        sipUyar(Tasarim ? QStringLiteral("Tasarım İçin Bir Sipariş Girmelisiniz !..")
                        : QStringLiteral("Hehangi Bir Sipariş Girilmemiş !.."));
        return;
    }
    // The forms are kept in another database than the orders. Type 8 is used for this count and
    // again for filling the menu, so the two must stay the same.
    const QVariant adet =
        Dm->DBK_Zodozezel.scalar(QStringLiteral("SELECT COUNT(*) FROM Forms WHERE Formtip = 8"));
    if (adet.toInt() == 0) {
        sipUyar(QStringLiteral("Sipariş dosyası tanımlanmamış !.."), 0);
        return;
    }
    // Number and amount are copied into the lambda because the menu choice can come after this
    // method has returned. The order printed is the one that was current when the command was
    // given.
    const int sirano = currentKey().toInt();
    const double tutar = currentValue(QStringLiteral("Stutar")).toDouble();
    const auto bas = [this, sirano, tutar, Tasarim](const FormKaydi& Form) {
        guarded([&] {
            const QString dosya = RaporDosyaYolu(Form.Formkod, QStringLiteral(".rep"));
            if (dosya.isEmpty() || !QFile::exists(dosya)) {
                HataMesaj(dosya + QStringLiteral(" dosyası bulunamadı."), kSipYardim);
                return;
            }
            ormo::report::DocumentReport belge;
            if (!BelgeYukle(belge, Form))
                return;
            // Designing needs only the loaded form, so it ends before the order's parameters are
            // set.
            if (Tasarim) {
                belge.design(this);
                return;
            }
            belge.setPreview(true);
            belge.setParameter(QStringLiteral("SIPARISNO"), QString::number(sirano));
            belge.setParameter(QStringLiteral("YAZIYLA"), YaziyaCevir(QString(), QString(), tutar));
            // A report error is caught here to show its own message with this window's help
            // number.
            try {
                belge.run(this);
            } catch (const ormo::report::ReportError& e) {
                HataMesaj(e.message(), kSipYardim);
            }
        });
    };
    FormMenusuDoldur(*PopForms, 8, QStringLiteral("Sipariş Dökümü İçin Lütfen Bir Form Seçiniz."),
                     bas);
    // One form prints at once; several are offered in the menu.
    if (adet.toInt() == 1) {
        // Disabled entries and separators are passed over to reach the form itself. If no entry
        // qualifies, the menu is shown as in the case of several forms.
        for (QAction* a : PopForms->actions())
            if (a->isEnabled() && !a->isSeparator()) {
                a->trigger();
                return;
            }
    }
    PopForms->popup(mapToGlobal(QPoint(width() / 2 - 60, height() / 2 + 50)));
}

void TFSiparis::ExceleAt() {
    // This grid is not shown; it serves as a table with columns and rows that GridDisaAktar can
    // write out.
    ormo::ui::GridView satirlar;
    satirlar.gridModel().setColumns({
        {QStringLiteral("Ssatirno"), QStringLiteral("Satirno"), ColumnKind::Integer},
        {QStringLiteral("Stokkod"), QStringLiteral("Stokkod")},
        {QStringLiteral("Stokadi"), QStringLiteral("Stokadi")},
        {QStringLiteral("SsSatacik"), QStringLiteral("Açıklama")},
        {QStringLiteral("SsMiktar"), QStringLiteral("Miktar"), ColumnKind::Float},
        {QStringLiteral("SsBirim"), QStringLiteral("Birim")},
        {QStringLiteral("SsFiyat"), QStringLiteral("Fiyat"), ColumnKind::Float},
        {QStringLiteral("SsAratutar"), QStringLiteral("Ara Tutar"), ColumnKind::Float},
        {QStringLiteral("Ssisktop"), QStringLiteral("İskonto"), ColumnKind::Float},
        {QStringLiteral("SsKdvoran"), QStringLiteral("Kdv Oranı"), ColumnKind::Float},
        {QStringLiteral("SsKdvtutar"), QStringLiteral("Kdv Tutarı"), ColumnKind::Float},
        {QStringLiteral("SsTutar"), QStringLiteral("Tutar"), ColumnKind::Float},
        {QStringLiteral("SsTesmik"), QStringLiteral("Teslim Miktarı"), ColumnKind::Float},
    });
    // One order's lines, read whole.
    Query q(hooks().database(),
            QStringLiteral("SELECT Sipsatir.*, Stokkart.Stokkod, Stokkart.Stokadi FROM Sipsatir "
                           "INNER JOIN Stokkart ON Stokkart.Stsirano = Sipsatir.SsStsirano WHERE "
                           "Sipsatir.Ssipsirano = :Sipno ORDER BY Sipsatir.Ssipsirano, "
                           "Sipsatir.Ssatirno, Sipsatir.SsSirano"));
    q.bind(QStringLiteral("Sipno"), currentKey());
    q.open();
    satirlar.gridModel().load(q);
    TFdosyaaktar d(this);
    d.AktarimModu = 2;
    d.EDosyaadi->setText(QStringLiteral("Sipariş"));
    if (d.exec() != 1)
        return;
    // An Excel workbook whatever kind was picked.
    GridDisaAktar(satirlar, QStringLiteral("Sipariş"), 0, d.HedefYol());
}

void TFSiparis::NumaralariYenile() {
    // Both questions must be answered with yes, and the right to edit is checked last. The service
    // gets the current filter, so the renumbering is given the same conditions as the list.
    if (sipEvet(QStringLiteral("Tüm Siparişlerin Belge Numaraları Yenilenecektir !.. Bu İşlem "
                               "Sonucunda Belge Numaraları Geri Dönmeyecek Şekilde Değişecektir. "
                               "Devam Etmek İstediğinize Emin misiniz ?..")) &&
        sipEvet(QStringLiteral("Sipariş Numaraları Daha Sonra Geri Alınamayacak !.. Devam Etmek "
                               "İstediğinize Emin misiniz ?..")) &&
        hooks().rightGranted(kSipEkran, 3)) {
        // The faulty-orders list is no filter: nothing of it is renumbered.
        if (!hatalilar_)
            SiparisDurumServisi(hooks().database()).NumaralariYenile(filtre());
    }
    ListeyiYenile();
}

// Shows a list that does not come from the filter. FiltreTuru keeps its former value, so code that
// passes on filtre() has to look at hatalilar_ first, as NumaralariYenile does.
void TFSiparis::HataliSiparisleriListele() {
    hatalilar_ = true;
    for (QPushButton* b : {BYeni, BDuzelt, BSil})
        b->setVisible(false);
    setQuery(HataliSiparislerSecimi(hooks().database()), kSipAnahtar);
    setDefaultOrder(QStringLiteral("Siparis.Sirano"));
    refreshToLast();
}

// --- State commands --------------------------------------------------------------------------

void TFSiparis::sonuc(Sonuc Durum, const QString& Tamam) {
    // The key is taken before the refresh below, which can move the current row.
    const int sirano = currentKey().toInt();
    switch (Durum) {
    case Sonuc::Yapildi:
        break;
    case Sonuc::Yok:
        sipUyar(QStringLiteral("Sipariş Kaydına Ulaşılamadı !.."));
        break;
    case Sonuc::OnceOnaylanmis:
        sipUyar(QStringLiteral("Bu Sipariş Önceden Onaylanmış !.."));
        break;
    case Sonuc::Onaylanmamis:
        sipUyar(QStringLiteral("Bu Sipariş Daha Onaylanmamış !.."));
        break;
    case Sonuc::BeklemedeDegil:
        sipUyar(QStringLiteral("Sadece beklemedeki siparişi iptal edebilirsiniz."), 0);
        break;
    case Sonuc::TeklifDegil:
        sipUyar(QStringLiteral("Bu İşlemi Bir Teklif Üzerinde Yapmalısınız."));
        break;
    case Sonuc::SiparisDegil:
        sipUyar(QStringLiteral("Bu İşlemi Bir Sipariş Üzerinde Yapmalısınız."));
        break;
    // A skipped order is no error, so it ends without a message or a refresh.
    case Sonuc::Atlandi:
        break;
    }
    // Any other result leaves the list as it is. On success the message comes last, when the
    // changed row is already on screen.
    if (Durum != Sonuc::Yapildi)
        return;
    ListeyiYenile();
    SiparisBul(sirano);
    if (!Tamam.isEmpty())
        sipUyar(Tamam);
}

// The commands below want the right to change orders: they write into them.
void TFSiparis::Onayla() {
    // A quick answer from the list row. The row may be out of date, so the service's own result is
    // still evaluated by sonuc.
    if (currentValue(QStringLiteral("Onaydurum")).toInt() == 1) {
        sipUyar(QStringLiteral("Bu Sipariş Önceden Onaylanmış !.."));
        return;
    }
    sonuc(SiparisDurumServisi(hooks().database())
              .Onayla(currentKey().toInt(), Kullanici, QDateTime::currentDateTime()),
          QStringLiteral("Sipariş Onaylandı. Faturalaştırabilirsiniz."));
}

void TFSiparis::OnayKaldir() {
    if (currentValue(QStringLiteral("Onaydurum")).toInt() != 1) {
        sipUyar(QStringLiteral("Bu Sipariş Daha Onaylanmamış !.."));
        return;
    }
    sonuc(SiparisDurumServisi(hooks().database()).OnayiKaldir(currentKey().toInt()),
          QStringLiteral("Sipariş Onayı Kaldırıldı."));
}

// Only state 0 can be cancelled. The state is tested before the right, so a user is not asked for
// a right the command could not use.
void TFSiparis::IptalEt() {
    if (currentValue(QStringLiteral("SDurum")).toInt() != 0) {
        sipUyar(QStringLiteral("Sadece beklemedeki siparişi iptal edebilirsiniz."), 0);
        return;
    }
    if (!hooks().rightGranted(kSipEkran, 3))
        return;
    sonuc(SiparisDurumServisi(hooks().database()).IptalEt(currentKey().toInt()), QString());
}

void TFSiparis::DurumYaz(int Durum) {
    if (!hooks().rightGranted(kSipEkran, 3))
        return;
    sonuc(SiparisDurumServisi(hooks().database()).DurumYaz(currentKey().toInt(), Durum), QString());
}

void TFSiparis::TeklifiSipariseDonustur() {
    const int tur = currentValue(QStringLiteral("Stur")).toInt();
    // Types 3 and 4 are quotes, 1 and 2 are orders; the opposite command tests for 1 and 2. An
    // order of type 1 is therefore turned away here before any question is asked.
    if (tur != 3 && tur != 4) {
        sipUyar(QStringLiteral("Bu İşlemi Bir Teklif Üzerinde Yapmalısınız."));
        return;
    }
    if (!sipEvet(QStringLiteral("Teklifi Siparişe Dönüştürmek İstiyormusunuz ?..")) ||
        !hooks().rightGranted(kSipEkran, 3))
        return;
    sonuc(SiparisDurumServisi(hooks().database()).TeklifiSipariseDonustur(currentKey().toInt()),
          QStringLiteral("Teklif Siparişe Dönüştürüldü."));
}

void TFSiparis::SiparisiTeklifeDonustur() {
    const int tur = currentValue(QStringLiteral("Stur")).toInt();
    if (tur != 1 && tur != 2) {
        sipUyar(QStringLiteral("Bu İşlemi Bir Sipariş Üzerinde Yapmalısınız."));
        return;
    }
    if (!sipEvet(QStringLiteral("Siparişi Teklife Dönüştürmek İstiyormusunuz ?..")) ||
        !hooks().rightGranted(kSipEkran, 3))
        return;
    sonuc(SiparisDurumServisi(hooks().database()).SiparisiTeklifeDonustur(currentKey().toInt()),
          QStringLiteral("Sipariş Teklife Dönüştürüldü."));
}

void TFSiparis::BaglantiKontrol() {
    // States above 10, such as 12 for closed, are set by hand and not by an invoice link, so the
    // command ends without a message.
    if (currentValue(QStringLiteral("SDurum")).toInt() > 10 || !hooks().rightGranted(kSipEkran, 3))
        return;
    sonuc(SiparisDurumServisi(hooks().database()).BaglantiKontrol(currentKey().toInt()), QString());
}

void TFSiparis::TumBaglantilariKontrolEt() {
    if (!hooks().rightGranted(kSipEkran, 3))
        return;
    const QVariant sirano = currentKey();
    {
        // The block ends the wait window's life before the list is read again. The callback holds
        // it by reference, which is valid because the service call finishes inside the block.
        WaitWindow bekle(QStringLiteral("Sipariş Fatura Bağlantıları Kontrol Ediliyor..."), true);
        SiparisDurumServisi(hooks().database())
            .TumBaglantilariKontrolEt(filtre(), [&bekle](int Yapilan, int Toplam) {
                bekle.setProgress(Yapilan, Toplam);
            });
    }
    ListeyiYenile();
    SiparisBul(sirano.toInt());
}

void TFSiparis::SiparisiFaturala() {
    if (!hooks().rightGranted(kSipEkran, 9))
        return;
    // An unapproved order passes only with right 11, which was stored in OnaysizFaturala when the
    // menu was built.
    if (currentValue(QStringLiteral("Onaydurum")).toInt() != 1 && !OnaysizFaturala) {
        sipUyar(QStringLiteral("Bu Sipariş Onaylanmamış. Önce Onaylattırın !.."));
        return;
    }
    const int sirano = currentKey().toInt();
    SiparisKaydi siparis;
    if (!SiparisServisi(hooks().database()).SiparisGetir(sirano, siparis)) {
        sipUyar(QStringLiteral("Sipariş Kaydına Ulaşılamadı !.."));
        return;
    }
    // The invoice list's dialog while it is open, else one of this call's own.
    std::unique_ptr<TFFaturanew> kendi;
    TFFaturanew* F = FaturaGirisAcik ? FFaturanew : nullptr;
    if (!F) {
        // The pointer is declared outside this block so that the dialog lives until the invoice
        // has been saved. A dialog borrowed from the invoice list is not deleted here.
        kendi = std::make_unique<TFFaturanew>(this);
        F = kendi.get();
    }
    FaturaParametreOku(*F, 2);
    F->FaturaTipleriniAc();
    // The record must be cleared before the account is filled in, or the account would be lost.
    // SiparisNo ties the invoice dialog to this order.
    FaturaTemizle(F->Fatura);
    F->Fatura.Crsirano = siparis.Crsirano;
    F->SiparisNo = sirano;
    F->KayitTipi = 6;
    if (!F->FaturaTipiSec(2)) {
        sipTamam(QStringLiteral("Fatura Hareket Tipi Bulunamadı !.."));
        return;
    }
    // The invoice is saved whole, as every invoice is.
    if (F->exec() == 1)
        FaturaKaydet(*F, false);
    grid()->setFocus();
    // Runs after a cancelled dialog too; the cursor then returns to the order through the key
    // taken earlier.
    ListeyiYenile();
    SiparisBul(sirano);
}
