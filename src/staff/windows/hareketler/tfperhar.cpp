/*
 * Lists the staff movements and runs the commands on the current one. The constructor sets up
 * columns, query, orders, buttons and rights; prepare then fills the type box and, the first time,
 * moves to the last row. The commands that open the entry dialog fill its Kayit first, through the
 * movement service, and a successful save leads back to the list at the saved key. Posting to the
 * ledger and cancelling a voucher go through the accounts side's functions and then read the row
 * again.
 */
#include "staff/windows/hareketler/tfperhar.h"

#include "accounts/windows/komsu_bolumler.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/numbers_text_dates.h"
#include "staff/personel_hareket.h"
#include "staff/windows/tfperharnew.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// Both the key column of the list's query and the column by which the list finds its row again
// after a refresh.
const QString kKod = QStringLiteral("Perharkod");
const QString kBaslik = QStringLiteral("Personel Hareketleri");
const QString kMuhasebe = QStringLiteral("Muhasebe");
constexpr int kBelgeTipi = 11; // a staff movement's voucher
constexpr int kBankaTuru = 8;  // paid through a bank movement, changed only there

const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Perharkod", "Hareket No", ColumnKind::Integer, 70},
    {"Perkod", "Personel Kodu", ColumnKind::Text, 90},
    {"Perissoy", "İsim", ColumnKind::Text, 180},
    {"Phtarih", "Tarih", ColumnKind::Date, 80},
    {"Kisaadi", "Hareket", ColumnKind::Text, 90},
    {"Phmiktar", "Tutar", ColumnKind::Float, 100},
    {"Phaciklama", "Açıklama", ColumnKind::Text, 220},
    {"Muhasebe", "", ColumnKind::Text, 30},
    {"Yevmiyeno", "Yevmiye No", ColumnKind::Integer, 70},
};

// Each closed by the key, so that equal values keep one order between readings.
const ormo::ui::ListWindow::SortColumn kSiralamalar[] = {
    {"Phtarih", "Perhar.Phtarih, Perhar.Perharkod", true},
    {"Perharkod", "Perhar.Perharkod", true},
    {"Phmiktar", "Perhar.Phmiktar, Perhar.Perharkod", true},
    {"Perkod", "Personel.Perkod, Perhar.Perharkod", true},
    {"Perissoy", "Personel.Perissoy, Perhar.Perharkod", true},
    {"Kisaadi", "Phartip.Kisaadi, Perhar.Perharkod", false},
    {"Phaciklama", "Perhar.Phaciklama, Perhar.Perharkod", false},
    {"Muhasebe", "Perhar.Muhasebe, Perhar.Perharkod", false},
    {"Yevmiyeno", "Fishead.Yevmiyeno, Perhar.Perharkod", false},
};

} // namespace

// The query comes before the orders, since these name its joined tables; the buttons come before
// the rights and menu entries that refer to them.
TFPerhar::TFPerhar(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FPerhar"));
    setWindowTitle(kBaslik);
    setPlacementSection(QStringLiteral("Perhar"));
    setRecordInfoKind(18);
    grid()->setObjectName(QStringLiteral("DbPerhar"));
    // The query below also selects Phtur and Muhfisno, which have no column here: copying, posting
    // and the voucher cancel read them from the current row, so they must stay in it.
    addColumns(kSutunlar);
    // Every movement once, with its employee, type and voucher where they are.
    setQuery(QStringLiteral(
                 "SELECT Perhar.Perharkod, Personel.Perkod, Personel.Perissoy, Perhar.Phtarih, "
                 "Phartip.Kisaadi, Perhar.Phmiktar, Perhar.Phaciklama, Perhar.Muhasebe, "
                 "Fishead.Yevmiyeno, Perhar.Phtur, Perhar.Phdegis, Perhar.Muhfisno FROM Perhar "
                 "LEFT JOIN Personel ON Perhar.Persirano = Personel.Persirano "
                 "LEFT JOIN Phartip ON Perhar.Phtur = Phartip.Perhartip "
                 "LEFT JOIN Fishead ON Perhar.Muhfisno = Fishead.Sirano"),
             kKod);
    // The list seeks its own way: a date typed in part is completed to a day, an amount is
    // found at two decimals; in an order without a search the text is collected and the list
    // stays.
    addSortColumns(kSiralamalar, [this](const QString& alan) { aramaAlani_ = alan; });
    // The first order is by Phtarih, the same column aramaAlani_ starts with. If another entry is
    // put first, that starting value has to change with it, or typing would search a column the
    // list is not sorted by.
    setDefaultOrder(QLatin1String(kSiralamalar[0].orderBy));
    // Command keys, keys that type nothing and orders without a search column end here; what
    // remains seeks the collected text in the sorted column.
    connect(grid(), &ormo::ui::GridView::keyReleased, this, [this](QKeyEvent* Tus) {
        if (ListeKomutTusu(*Tus) || !typeSearchKey(*Tus) || aramaAlani_.isEmpty())
            return;
        ListeAnahtarAra(*this, aramaAlani_, searchText());
    });

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral(" Hareket Tipi "), this));
    EHareketTipi = ormo::ui::comboField(this, QStringLiteral("EHareketTipi"));
    ust->addWidget(EHareketTipi, 1);
    topLayout()->addLayout(ust);

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    BIncele = addAction(ListAction::Inspect, QStringLiteral("BIncele"),
                        QStringLiteral("İncele - F4"), [this] { BInceleClick(); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { BKopyalaClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);

    // Right 9, tied here to the edit button, is asked again inside posting and voucher cancelling,
    // which are menu entries without a button of their own. Inspecting is tied to no right.
    setRightsField(QStringLiteral("Personel"));
    setRight(7, {BYeni});
    setRight(8, {BKopyala});
    setRight(9, {BDuzelt});
    setRight(10, {BSil});

    addButtonEntry(QStringLiteral("Yeni Hareket"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("İncele"), BIncele);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("Sil"), BSil);
    addPopupEntry(QStringLiteral("Muhasebeleştir"), QKeySequence(Qt::CTRL | Qt::Key_M),
                  [this] { Muhasebelestir(); });
    addPopupEntry(QStringLiteral("Muhasebe Fişi İptal"), [this] { MuhasebeFisiIptal(); });
    // The kind 18 is the one given to setRecordInfoKind above; the two must stay equal. An empty
    // list has no key to show, hence the test.
    addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (!isEmpty())
            KayitBilgisiGoster(18, currentKey().toInt(), this);
    });

    refreshOnReturn();
    PencereMenuGuncelle(1, kBaslik);
    // The rights come last, when the buttons exist and have been tied to their numbers.
    guarded([this] { applyRights(); });
    resize(1000, 520);
}

// Counterpart of the constructor's call with 1: the same caption is passed, so the entry made
// there is the one meant here.
TFPerhar::~TFPerhar() {
    PencereMenuGuncelle(2, kBaslik);
}

// Fills the type box with the types that have Phargir 1 and Progtip up to 3, in key order. The box
// is filled afresh on each run, while the jump to the last row is made once, guarded by ilk_, so
// that a later run leaves the user's place alone.
void TFPerhar::prepare() {
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Perhartip, Tipprompt FROM Phartip WHERE Phargir = 1 "
                                     "AND Progtip <= 3 ORDER BY Perhartip"));
    q.open();
    anahtarKutusuDoldur(EHareketTipi, q, QStringLiteral("Perhartip"), QStringLiteral("Tipprompt"));
    EHareketTipi->removeItem(0); // the type box has no empty entry
    // The drop-down shows all types without scrolling: 6 types give 6 lines. With no types the
    // count is 0 and qMax keeps the limit at 1.
    EHareketTipi->setMaxVisibleItems(qMax(1, EHareketTipi->count()));
    EHareketTipi->setCurrentIndex(0);
    // The newest movements first in sight: the list opens on its last row.
    if (ilk_) {
        ilk_ = false;
        refreshToLast();
    }
}

void TFPerhar::uyar(const QString& Mesaj) {
    hooks().warn(Mesaj, 10001);
}

// True, after showing Mesaj, when the current row carries the mark M. The caller words the refusal
// for its own command and stops on true; the row must exist, so callers test for an empty list
// beforehand.
bool TFPerhar::muhasebelesmis(const QString& Mesaj) {
    // A posted movement keeps its voucher: it is changed or deleted after the cancel only.
    if (currentValue(kMuhasebe).toString() != QLatin1String("M"))
        return false;
    uyar(Mesaj);
    return true;
}

// Reads the movement afresh by the current key instead of taking the list's values, so a row
// deleted meanwhile is noticed here through Bulundu.
bool TFPerhar::yukle(TFPerharnew& F, int Kayittip) {
    PersonelHareketServisi s(hooks().database());
    s.PersonelHareketGetir(currentKey().toInt(), F.Kayit);
    if (F.Kayit.Bulundu != 1) {
        uyar(PersonelHareketBulunamadiMesaji());
        return false;
    }
    // The type goes into Perhartip before PerharTipYukle runs, as for a new movement, where the
    // type box supplies it.
    F.Kayit.Perhartip = F.Kayit.Phtur;
    s.PerharTipYukle(F.Kayit);
    // Set after the load, so that the caller's mode stands: 1 enters a new movement, 2 edits, 3
    // inspects. Copying passes 1 with the old movement's values loaded.
    F.Kayit.Kayittip = Kayittip;
    return true;
}

// Relies on the dialog leaving the saved movement's key in Kayit, which for a new or copied
// movement differs from the row the list stood on.
void TFPerhar::kaydedildi(TFPerharnew& F) {
    refreshAt(kKod, F.Kayit.Perharkod);
    grid()->setFocus();
}

// With no type chosen the key is 0 and nothing opens. The record is cleared before mode, type and
// default cash box are set, since clearing afterwards would wipe them.
void TFPerhar::BYeniClick() {
    const int tip = anahtarKutusuSecili(EHareketTipi);
    if (tip == 0)
        return;
    TFPerharnew F(this);
    PerharTemizle(F.Kayit);
    F.Kayit.Kayittip = 1;
    F.Kayit.Perhartip = tip;
    F.Kayit.Kasasira = ProgramAyarlari.Defkasa;
    PersonelHareketServisi(hooks().database()).PerharTipYukle(F.Kayit);
    if (F.exec() == 1)
        kaydedildi(F);
}

// Refusals come in two stages: the posted mark is read from the list's row before a dialog is
// built, the cash and bank tests from the freshly loaded record.
void TFPerhar::BDuzeltClick() {
    if (isEmpty() ||
        muhasebelesmis(QStringLiteral("Bu Hareket Muhasebeleştirilmiş. Düzeltemezsiniz !..")))
        return;
    TFPerharnew F(this);
    if (!yukle(F, 2))
        return;
    // The value 2 in Phdegis marks a movement whose changes belong to the cash part, so the dialog
    // is not shown.
    if (F.Kayit.Phdegis == 2)
        return uyar(QStringLiteral("Bu Hareketi Kasa Kısmından Düzeltebilirsiniz !.."));
    if (F.Kayit.Phtur == kBankaTuru)
        return uyar(QStringLiteral("Bu Hareketi Banka Hareketlerinden Düzeltmelisiniz !.."));
    if (F.exec() == 1)
        kaydedildi(F);
}

// Opens for posted, cash and bank movements too, as nothing is changed; for the same reason the
// dialog's result is ignored and the list is not refreshed.
void TFPerhar::BInceleClick() {
    if (isEmpty())
        return;
    TFPerharnew F(this);
    if (yukle(F, 3))
        F.exec();
}

// A posted movement can be copied: the M mark is not tested here, unlike in editing and deleting.
// Bank movements are refused from the list's row, before the record is loaded.
void TFPerhar::BKopyalaClick() {
    if (isEmpty())
        return;
    if (currentValue(QStringLiteral("Phtur")).toInt() == kBankaTuru)
        return uyar(QStringLiteral("Bu Hareketi Buradan Kopyalayamazsınız !.."));
    TFPerharnew F(this);
    if (!yukle(F, 1))
        return;
    // A new movement: its own shared key and cash row (the dialog and the save give both) and
    // its own creation stamp.
    F.Kayit.Keyvalue.clear();
    F.Kayit.Acan.clear();
    if (F.exec() == 1)
        kaydedildi(F);
}

// The tests run in a fixed order: gone, posted, belonging to the cash window, belonging to the
// bank window. The confirmation follows them, so the user is not asked about a deletion that would
// then be refused.
void TFPerhar::BSilClick() {
    if (isEmpty())
        return;
    PersonelHareketServisi s(hooks().database());
    PerHareket k;
    s.PersonelHareketGetir(currentKey().toInt(), k);
    if (k.Bulundu != 1)
        return uyar(PersonelHareketBulunamadiMesaji());
    if (muhasebelesmis(QStringLiteral("Bu Hareket Muhasebeleştirilmiş. Silemezsiniz !..")))
        return;
    k.Perhartip = k.Phtur;
    s.PerharTipYukle(k);
    // A cash movement without a cash row number of its own is left to the cash window; one that
    // has a number is deleted here. The type data is loaded before this test.
    if (k.Nakit == 1 && k.Kasaharno == 0)
        return uyar(QStringLiteral("Bu Hareketi Kasadan Silmelisiniz !.."));
    if (k.Phtur == kBankaTuru)
        return uyar(QStringLiteral("Bu Hareketi Banka Hareketlerinden Silmelisiniz !.."));
    if (!hooks().confirmDelete())
        return;
    // Taken before the delete, while the current row still has neighbours; afterwards the list
    // returns to that row.
    const QVariant sonraki = neighbourKey();
    // The movement, its cash row and its amount on the card, in one save.
    s.PersonelHareketSil(k.Perharkod);
    refreshAt(kKod, sonraki);
}

void TFPerhar::Muhasebelestir() {
    // Posting writes on the movement as an edit does: it needs the edit right.
    if (isEmpty() || !hooks().rightGranted(QStringLiteral("Personel"), 9))
        return;
    if (currentValue(kMuhasebe).toString() == QLatin1String("M"))
        return uyar(QStringLiteral("Bu Hareket Muhasebeleştirilmiş !.."));
    // Types 1, 2 and 3 are salary, payment and money received; any other type is refused with the
    // message.
    const int tur = currentValue(QStringLiteral("Phtur")).toInt();
    if (tur != 1 && tur != 2 && tur != 3)
        return uyar(QStringLiteral("Dikkat !.. Buradan Yalnızca Maaş, Ödeme ve Para Alış "
                                   "Hareketlerini Muhasebeleştirebilirsiniz !.."));
    const int kod = currentKey().toInt();
    // The posting's save marks the movement with its voucher.
    int Muhfisno = 0;
    // The amount goes through Yuvarla before it reaches the voucher. The list is refreshed on
    // success, which brings in the M mark and the voucher's journal number; Muhfisno itself is not
    // used further here.
    if (MuhasebeFisiKes(this, kBelgeTipi, kod, tur,
                        Yuvarla(11, currentValue(QStringLiteral("Phmiktar")).toDouble()), Muhfisno))
        refreshAt(kKod, kod);
}

// Needs the edit right, as posting does, and a confirmed question. The link is cut by voucher
// number, movement key and amount, all from the current row, and the refresh then shows the
// movement as it stands after the cancel.
void TFPerhar::MuhasebeFisiIptal() {
    if (isEmpty() || !hooks().rightGranted(QStringLiteral("Personel"), 9))
        return;
    if (EvetHayirIptalSor(
            QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?..")) != 1)
        return;
    const int kod = currentKey().toInt();
    if (MuhFisBaglantiKopar(kBelgeTipi, currentValue(QStringLiteral("Muhfisno")).toInt(), kod,
                            currentValue(QStringLiteral("Phmiktar")).toDouble()))
        refreshAt(kKod, kod);
}
