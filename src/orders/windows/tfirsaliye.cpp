/*
 * Lists delivery notes joined with their account, type, invoice and account group, and lets the
 * user enter, edit, copy, inspect, delete, print and renumber them. New, edit, copy and inspect
 * share one entry dialog, giris_: the click handler first fills its Baslik, then GirisiAcVeKaydet
 * runs the dialog and hands the result to IrsaliyeServisi. Settings from Params and Params2 are
 * read by ayarlariGonder, which must run before the dialog opens so that it works with current
 * values. After a save or a deletion the list is refreshed first and then positioned by key.
 */
#include "orders/windows/tfirsaliye.h"

#include "orders/irsaliye_basim.h"
#include "orders/irsaliye_kaydet.h"
#include "orders/irsaliye_numaralama.h"
#include "orders/irsaliye_satir_yukle.h"
#include "orders/windows/irsaliye_yazdir.h"
#include "orders/windows/tfirsaliyenew.h"
#include "orders/windows/tfirsoneksec.h"
#include "orders/windows/tfirssablon.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/window_hooks.h"
#include "reporting/formlar.h"
#include "reporting/windows/form_belgesi.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/liste_satirlari.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using ormo::db::Query;
using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

constexpr int kYardim = 10001;
// The key field of the list: setQuery gets it as the row key, and IrsaliyeBul looks rows up by it.
const QString kAnahtar = QStringLiteral("Sirano");
// One name serves as placement section, screen name, saved column layout and rights check, so
// changing it affects all four.
const QString kEkran = QStringLiteral("Irsaliye");
const QString kTipYok = QStringLiteral("İrsaliye Hareket Tipi Bulunamadı !..");

// The first name in each entry is a field of the select in listeSecimi. Fbelgeno and Carigrupadi
// come from joined tables, so a column added here also needs its field in that select.
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Ibelgeno", "Belgeno", ColumnKind::Text, 80},
    {"Carikod", "Cari Kod", ColumnKind::Text, 90},
    {"Unvan", "Ünvan", ColumnKind::Text, 200},
    {"Kisaadi", "Tur", ColumnKind::Text, 70},
    {"Itarih", "Tarih", ColumnKind::Date, 80},
    {"Isaat", "Saat", ColumnKind::Text, 45},
    {"Iaratoplam", "Ara Toplam", ColumnKind::Float, 90},
    {"Iirsgisktop", "İskonto", ColumnKind::Float, 80},
    {"Ikdvtop", "Kdv", ColumnKind::Float, 80},
    {"Itutar", "Tutar", ColumnKind::Float, 90},
    {"Fbelgeno", "Fatura No", ColumnKind::Text, 80},
    {"Iaciklama1", "Açıklama", ColumnKind::Text, 160},
    {"Kurumadi", "Kurum Adı", ColumnKind::Text, 140},
    {"Carigrupadi", "Cari Grubu", ColumnKind::Text, 120},
};

// Ties a grid column to the SQL order its title gives and to the field a typed search then uses.
struct Siralama {
    const char* Alan;
    const char* Sira;   // closed by the key, so that equal values keep one order
    const char* Aranan; // the search column; empty: no search
};

// The order terms carry their table names because Sirano is a column of Irsaliye, Fatura and
// Carigrup alike. A column without an entry here, such as Isaat or Itutar, gets no order of its
// own.
const Siralama kSiralamalar[] = {
    {"Sirano", "Irsaliye.Sirano", "Sirano"},
    {"Carikod", "Carikart.Carikod, Irsaliye.Itarih, Irsaliye.Sirano", "Carikod"},
    {"Unvan", "Carikart.Unvan, Irsaliye.Itarih, Irsaliye.Sirano", "Unvan"},
    {"Itarih", "Irsaliye.Itarih, Irsaliye.Ibelgeno, Irsaliye.Sirano", "Itarih"},
    {"Ibelgeno", "Irsaliye.Ibelgeno, Irsaliye.Sirano", "Ibelgeno"},
    {"Kurumadi", "Carikart.Kurumadi, Irsaliye.Sirano", "Kurumadi"},
    {"Carigrupadi", "Carigrup.Aciklama, Irsaliye.Ibelgeno, Irsaliye.Sirano", ""},
};

// Compares field names without regard to case and returns a pointer into the constant table, so
// the result stays valid. Callers must expect null for a column that has no entry.
const Siralama* siralamaBul(const QString& Alan) {
    for (const Siralama& s : kSiralamalar)
        if (Alan.compare(QLatin1String(s.Alan), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// Left joins keep a note in the list when its account, type, invoice or group has no matching row;
// those fields are then null. The group's Aciklama is renamed to Carigrupadi, the name the grid
// column and the order table use.
QString listeSecimi() {
    return QStringLiteral(
        "SELECT Irsaliye.*, Carikart.Carikod, Carikart.Unvan, Carikart.Kurumadi, "
        "Irstip.Kisaadi, Fatura.Fbelgeno, Carigrup.Aciklama AS Carigrupadi FROM Irsaliye "
        "LEFT JOIN Carikart ON Carikart.Crsirano = Irsaliye.Crsirano LEFT JOIN Irstip ON "
        "Irstip.Irstip = Irsaliye.Itur LEFT JOIN Fatura ON Fatura.Sirano = Irsaliye.Ifatno "
        "LEFT JOIN Carigrup ON Carigrup.Sirano = Carikart.Carigrup");
}

void uyar(const QString& m) {
    UyariMesaj(m, kYardim);
}

} // namespace

TFirsaliye::TFirsaliye(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Firsaliye"));
    setWindowTitle(QStringLiteral("İrsaliye"));
    setPlacementSection(kEkran);
    setScreenName(kEkran);
    setRecordInfoKind(6);
    PencereMenuGuncelle(1, windowTitle());
    grid()->setObjectName(QStringLiteral("Dbirsaliye"));
    GridFontAyarla(*grid());
    addColumns(kSutunlar);
    // Registers each order under its field name, so the table above is the one place to edit when
    // an order changes.
    for (const Siralama& s : kSiralamalar)
        addSortColumn(QLatin1String(s.Alan), QLatin1String(s.Sira));

    const ListeTipSatiri ust =
        ListeTipSatiriEkle(*this, QStringLiteral(" İrsaiye Tipi "), QStringLiteral("ihartip"),
                           [this] { refreshToLast(); });
    ihartip = ust.Tip;
    SBRefresh = ust.Yenile;

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { BKopyalaClick(); });
    Bincele = addAction(ListAction::Inspect, QStringLiteral("Bincele"),
                        QStringLiteral("İncele - F4"), [this] { BinceleClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BYazdir = addAction(ListAction::Print, QStringLiteral("BYazdir"), QStringLiteral("Yazdır-F2"),
                        [this] { Yazdir(1); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);

    QAction* mYeni = addButtonEntry(QStringLiteral("Yeni"), BYeni);
    QAction* mDuzelt = addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    QAction* mKopyala = addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("İ&ncele"), Bincele);
    QAction* mSil = addButtonEntry(QStringLiteral("Sil"), BSil);
    // Modes 2 to 5 tell Yazdir which batch is wanted; the print button passes 1.
    addPopupEntry(QStringLiteral("Bu Tarihdeki Tüm İrsaliyeleri Bas"),
                  QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { Yazdir(2); });
    addPopupEntry(QStringLiteral("Bu Tarihdeki Tüm İrsaliyeleri Ön Eke Göre Bas"),
                  QKeySequence(Qt::CTRL | Qt::Key_N), [this] { Yazdir(3); });
    addPopupEntry(QStringLiteral("Bu Tarihdeki Tüm İrsaliyeleri Onaylama Olmadan Bas"),
                  [this] { Yazdir(4); });
    addPopupEntry(QStringLiteral(
                      "Bu İrsaliyeden İtibaren Bu Tarihdeki Tüm İrsaliyeleri Onaylama Olmadan Bas"),
                  [this] { Yazdir(5); });
    addPopupEntry(QStringLiteral("İrsaliye Şablonları"), QKeySequence(Qt::CTRL | Qt::Key_S),
                  [this] {
                      TFIrssablon F(*this);
                      F.showModal();
                      refreshToLast();
                  });
    addPopupEntry(QStringLiteral("Bu Tarihde İrsaliye Numarası Olmayan Kayıtlara Cari Grubuna "
                                 "Göre Numara Ver"),
                  [this] { GrubaGoreNumaraVer(); });
    addPopupEntry(QStringLiteral("Ekranda Gösterilecek Alanlar"),
                  [this] { EkrandaGosterilecekAlanlar(*grid(), kEkran, this); });
    addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        // With no row there is no key to look up. The kind 6 is the same one given to
        // setRecordInfoKind above.
        if (!isEmpty())
            KayitBilgisiGoster(6, currentKey().toInt(), this);
    });
    PopMenuAyarla(*popupMenu());
    PopForms = new QMenu(this);
    PopForms->setObjectName(QStringLiteral("PopForms"));
    PopMenuAyarla(*PopForms);

    setRightsField(QStringLiteral("Irsaliye"));
    // A button and its menu entry are listed together so that both follow the same right: 2 for
    // new and copy, 3 for edit, 5 for delete. Inspect is not listed and checks right 3 when
    // clicked.
    setRight(2, {BYeni, mYeni, BKopyala, mKopyala});
    setRight(3, {BDuzelt, mDuzelt});
    setRight(5, {BSil, mSil});
    applyRights();

    // The list orders the rows by the title itself, off the window's thread, on the note it
    // stood on; the typed search seeks in the order's column.
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        // Guards the index before it is used on the row model's columns.
        if (sutun < 0 || sutun >= rows().columnCount())
            return;
        const Siralama* s = siralamaBul(rows().column(sutun).field);
        // A title without an entry leaves the search text and the search column as they were.
        if (!s)
            return;
        // The text typed so far was meant for the previous column, so the search starts over. For
        // Carigrupadi, Aranan is empty, which makes aramaTusu skip the search.
        setSearchText(QString());
        aramaAlani_ = QLatin1String(s->Aranan);
    });
    connect(grid(), &ormo::ui::GridView::keyReleased, this, &TFirsaliye::aramaTusu);

    // One dialog lives as long as the window and is reused in every mode, so Baslik still holds
    // the last note until a handler clears it.
    giris_ = new TFirsaliyenew(this);
    resize(980, 560);
}

TFirsaliye::~TFirsaliye() {
    // Deleting a child widget removes it from its parent's list, so the base class does not delete
    // it a second time.
    delete giris_;
    // The counterpart of the call with 1 in the constructor, made with the window's title again.
    PencereMenuGuncelle(2, windowTitle());
}

// Fills the type box, sets the query and order, and applies settings and column layout. Each
// type's Irstip is kept as item data, which BYeniClick reads back. With three types index 1 is
// selected, with one type index 0, and with none -1.
void TFirsaliye::prepare() {
    secilenOnek_.clear();
    ormo::db::Connection& c = hooks().database();
    ihartip->clear();
    Query q(c, QStringLiteral("SELECT Irstip, Tipprompt FROM Irstip ORDER BY Irstip"));
    for (q.open(); !q.eof(); q.next())
        ihartip->addItem(q.asText(QStringLiteral("Tipprompt")), q.asInt(QStringLiteral("Irstip")));
    q.close();
    // The second type (the sales note) is the usual one.
    ihartip->setCurrentIndex(ihartip->count() > 1 ? 1 : ihartip->count() - 1);
    setQuery(listeSecimi(), kAnahtar);
    setDefaultOrder(QStringLiteral("Irsaliye.Sirano"));
    // Typed text searches the date until a title with an entry in kSiralamalar is clicked.
    aramaAlani_ = QStringLiteral("Itarih");
    ayarlariGonder();
    AlanlariUygula(*grid(), kEkran);
    grid()->setFocus();
}

// Runs from prepare and again before each opening of the dialog, so a changed setting takes effect
// at the next entry. Only the first Params row is used; if there is none, the values from that
// table stay as they were.
void TFirsaliye::ayarlariGonder() {
    ormo::db::Connection& c = hooks().database();
    Query p(c, QStringLiteral("Select Params.* From Params"));
    p.open();
    if (!p.eof()) {
        giris_->Fatmikfiy = p.asInt(QStringLiteral("Fatmikfiy"));
        giris_->LotSutunlari = p.asInt(QStringLiteral("Lottakip")) == 1;
        // The stored value is inverted: 0 turns the preview on, any other number turns it off.
        onizleme_ = p.asInt(QStringLiteral("Fatonizleme")) == 0;
        standartOnek_ = p.asText(QStringLiteral("Norirsbas"), 10);
    }
    p.close();
    // The table check comes first and short-circuits, so Params2 is not queried in a database that
    // lacks it.
    giris_->OnekliNumara = c.tableExists(QStringLiteral("Params2")) &&
                           c.scalar(QStringLiteral("Select Irsbelno From Params2")).toInt() == 1;
    giris_->FiyatHakki = hooks().holdsRight(kEkran, 6);
}

bool TFirsaliye::IrsaliyeBul(int Sirano) {
    return moveTo(kAnahtar, Sirano);
}

void TFirsaliye::aramaTusu(QKeyEvent* Tus) {
    switch (Tus->key()) {
    case Qt::Key_F5:
        setSearchText(QString());
        return;
    // These keys belong to the window's commands, so they end a running search instead of adding
    // to it.
    case Qt::Key_F2:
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
    // Control combinations are menu shortcuts; without this return, the N of Ctrl+N could be taken
    // as search text.
    if (Tus->modifiers() & Qt::ControlModifier)
        return;
    // The key is handed over first, and searchText is read only afterwards. An empty column or an
    // empty text then means there is nothing to seek.
    if (typeSearchKey(*Tus) && !aramaAlani_.isEmpty() && !searchText().isEmpty())
        ListeAnahtarAra(*this, aramaAlani_, searchText());
}

// Loads the current note's header into the dialog for edit, copy or inspect. On false the user has
// already been told why, and the dialog must not be opened.
bool TFirsaliye::yukle(int Mod) {
    // Cleared first so that nothing from the note last shown remains in the reused header.
    IrsaliyeTemizle(giris_->Baslik);
    IrsaliyeServisi s(hooks().database());
    const bool var = s.IrsaliyeGetir(currentKey().toInt(), giris_->Baslik);
    if (var && !giris_->IrsTipAl(giris_->Baslik.Itur)) {
        uyar(kTipYok);
        return false;
    }
    if (!var) {
        uyar(QStringLiteral("İrsaliyeye Ait Bilgiler Bulunamadı !.."));
        return false;
    }
    if (Mod == 3) {
        // The copy starts as an open note of its own.
        giris_->Baslik.Iirsdurum = 0;
        // A copy that kept the invoice key would count as invoiced, and BDuzeltClick and BSilClick
        // would refuse it.
        giris_->Baslik.Ifatno = 0;
    }
    return true;
}

// Mod is 1 for new, 2 for edit, 3 for copy and 4 for inspect. Baslik must be filled beforehand.
// Returns whether the dialog was accepted; in mode 4 nothing is saved even then.
bool TFirsaliye::GirisiAcVeKaydet(int Mod) {
    giris_->Mod = Mod;
    ayarlariGonder();
    const bool onaylandi = giris_->exec() == 1;
    if (onaylandi && Mod != 4) {
        IrsaliyeKaydi& b = giris_->Baslik;
        std::vector<IrssatirKaydi> satirlar = giris_->IrsSatirlari();
        IrsaliyeServisi s(hooks().database());
        // Only an edit is saved as 2; new and copy both go in as 1, so a copy with mode 3 is
        // stored like a new note. The mode is read from the dialog after it closes, not from the
        // parameter.
        s.IrsaliyeKaydet(b, satirlar, giris_->Mod == 2 ? 2 : 1,
                         IrsRenkBedenleriniOku(hooks().database()));
        setSearchText(QString());
        // The refresh comes before the lookup, so that a newly saved note is in the list when it
        // is searched for by key.
        refreshToLast();
        IrsaliyeBul(b.Sirano);
    }
    // Also done after a cancel, so that typed keys reach the grid's search again.
    grid()->setFocus();
    return onaylandi;
}

void TFirsaliye::BYeniClick() {
    IrsaliyeTemizle(giris_->Baslik);
    // The type comes from the box above the list. With no type selected, currentData is invalid
    // and toInt gives 0.
    if (!giris_->IrsTipAl(ihartip->currentData().toInt())) {
        uyar(kTipYok);
        return;
    }
    GirisiAcVeKaydet(1);
}

void TFirsaliye::BDuzeltClick() {
    if (isEmpty())
        return;
    // A non-zero Ifatno means the note is tied to an invoice. Copy and inspect have no such limit.
    if (currentValue(QStringLiteral("Ifatno")).toInt() != 0) {
        uyar(QStringLiteral("Faturalanmış İrsaliyeyi Düzeltemezsiniz !.."));
        return;
    }
    if (yukle(2))
        GirisiAcVeKaydet(2);
}

void TFirsaliye::BKopyalaClick() {
    // A copy needs the right to edit as well.
    if (isEmpty() || !hooks().rightGranted(kEkran, 3))
        return;
    if (yukle(3))
        GirisiAcVeKaydet(3);
}

void TFirsaliye::BinceleClick() {
    // Inspecting asks for the edit right too, although mode 4 does not save.
    if (isEmpty() || !hooks().rightGranted(kEkran, 3))
        return;
    if (yukle(4))
        GirisiAcVeKaydet(4);
}

void TFirsaliye::BSilClick() {
    if (isEmpty())
        return;
    if (currentValue(QStringLiteral("Ifatno")).toInt() != 0) {
        uyar(QStringLiteral("Faturalanmış İrsaliyeyi Silemezsiniz !.."));
        return;
    }
    if (!hooks().confirmDelete())
        return;
    // Taken before the deletion, while the current row still has a place among its neighbours. If
    // it is invalid, as when no other row is left, the position after the refresh stands.
    const QVariant sonraki = neighbourKey();
    IrsaliyeServisi s(hooks().database());
    s.IrsaliyeTamamenSil(currentKey().toInt());
    refreshToLast();
    if (sonraki.isValid())
        IrsaliyeBul(sonraki.toInt());
    grid()->setFocus();
}

// Collects what to print and then shows a menu of forms; printing starts only when a form is
// picked there. The current note supplies the key in every mode.
void TFirsaliye::Yazdir(int Mod) {
    if (isEmpty())
        return;
    IrsaliyeBasimSecimi secim;
    secim.Mod = Mod;
    secim.Sirano = currentKey().toInt();
    // Mode 2 uses the prefix from Params, mode 3 asks for one below, and the others leave it
    // empty.
    secim.Onek = Mod == 2 ? standartOnek_ : QString();
    if (Mod == 3) {
        TFIrsoneksec F(this);
        // Suggests the first three characters of the note's number, so ABC000123 offers ABC; the
        // user may change it.
        F.EOnek->setText(currentValue(QStringLiteral("Ibelgeno")).toString().left(3));
        if (F.exec() != 1)
            return;
        secilenOnek_ = F.EOnek->text();
        secim.Onek = secilenOnek_;
    }
    // Counts the same form types, 2 and 6, that the menu is filled with below. Keep the two lists
    // alike, or the menu could open empty or stay closed although forms exist.
    Query q(Dm->DBK_Zodozezel,
            QStringLiteral("SELECT COUNT(*) AS Adet FROM Forms WHERE Formtip = 2 OR "
                           "Formtip = 6"));
    q.open();
    const bool formVar = !q.eof() && q.asInt(QStringLiteral("Adet")) > 0;
    q.close();
    if (!formVar) {
        uyar(QStringLiteral("Tanımlı Form Bulunamadı !.."));
        return;
    }
    const bool onizleme = onizleme_;
    // popup returns at once, so the choice and the preview flag are captured by value; references
    // to these locals would be dead by the time a form is picked.
    FormMenusuDoldur(*PopForms, QList<int>{2, 6},
                     QStringLiteral("Basım İçin Lütfen Bir Form Seçiniz."),
                     [this, secim, onizleme](const FormKaydi& Form) {
                         guarded([&] { IrsaliyeFormaBas(this, Form, secim, onizleme); });
                     });
    // Opens near the window's middle: at the initial size of 980 by 560 the point is 430, 330
    // within the window.
    PopForms->popup(mapToGlobal(QPoint(width() / 2 - 60, height() / 2 + 50)));
}

// Numbers the notes of one day, the day of the selected note. It stops without writing if the
// right, a starting number, the user's consent or the note itself is lacking.
void TFirsaliye::GrubaGoreNumaraVer() {
    // Numbers are written into saved notes: the right to edit them.
    if (!hooks().rightGranted(kEkran, 3))
        return;
    ormo::db::Connection& c = hooks().database();
    const QString ilk = IrsaliyeGrupBaslangicNo(c);
    if (ilk.isEmpty()) {
        UyariMesaj(QStringLiteral("İrsaliye belge no tanımı yapılmamış. S grubu tanımlayıp "
                                  "deneyin. !.."),
                   0);
        return;
    }
    // Only the answer 1 goes on; any other reply ends here with the numbers untouched.
    if (EvetHayirIptalSor(QStringLiteral("İrsaliye numaraları yenilenecek. Başlangıç Numarası : ") +
                          ilk + QStringLiteral(". Devam etmek istiyor musunuz ?..")) != 1)
        return;
    if (isEmpty())
        return;
    // The date is read from the table by key, not from the list row. If the note is no longer
    // there, the method leaves without a message.
    Query t(c, QStringLiteral("SELECT Itarih FROM Irsaliye WHERE Sirano = :Sirano"));
    t.bind(QStringLiteral("Sirano"), currentKey());
    t.open();
    if (t.eof())
        return;
    const QVariant tarih = t.value(QStringLiteral("Itarih"));
    t.close();
    IrsaliyeleriGrubaGoreNumarala(c, tarih);
    BilgiKutusu(QStringLiteral("İrsaliye Numaraları Yenilendi."));
    // Shows the new numbers, which the rows already loaded do not have.
    refreshToLast();
}
