/*
 * Shows bank movements in a list and runs the actions on them. The constructor wires buttons,
 * rights, popup entries and sorting; prepare then reads two switches and the movement types and
 * sets the query. Handlers work on the current row: yukle fills a TFBanharnew dialog's record,
 * kaydet stores it, and git rereads the list and returns to the movement. After a new or copied
 * movement, sonra may go on to accounting and account closing. Filtre and Siralama are the shared
 * state, so sorgula must run again after Filtre changes and etiketler after either one changes.
 */
#include "cashbank/windows/tfbankahar.h"

#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/komsu_bolumler.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "cashbank/windows/banka_fisi.h"
#include "cashbank/windows/tfbanharnew.h"
#include "cashbank/windows/tfbanhfilitre.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/numbers_text_dates.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// The key column of the list: the query is keyed by it, and git, Muhasebelestir and
// AyrintiliHesapKapama find their row through it.
const QString kSirano = QStringLiteral("Sirano");
const QString kBaslik = QStringLiteral("Banka Hareketleri");
// One name for window placement, screen name and the stored column choice. The popup entry that
// edits the columns and prepare, which applies them, must use the same text, or a choice would not
// be found again.
const QString kEkran = QStringLiteral("Bankahar");

// Shown columns only. The handlers also read Tur, Degis, Muhfisno and Crsirano from the current
// row, so the query has to deliver those fields although no column displays them.
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Bankaadi", "Banka", ColumnKind::Text, 140},
    {"Sube", "Şube", ColumnKind::Text, 90},
    {"Hesapno", "Hesap No", ColumnKind::Text, 100},
    {"Tipprompt", "Fiş Tipi", ColumnKind::Text, 120},
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Fisno", "Fiş No", ColumnKind::Text, 80},
    {"Tarih", "Tarih", ColumnKind::Date, 80},
    {"Saat", "Saat", ColumnKind::Text, 50},
    {"Miktar", "Miktar", ColumnKind::Float, 100},
    {"Aciklama", "Açıklama", ColumnKind::Text, 200},
    {"Carikod", "Kod", ColumnKind::Text, 90},
    {"Unvan", "Unvan / Karşı Hesap", ColumnKind::Text, 180},
    {"Muhasebe", "Muhasebe", ColumnKind::Text, 40},
    {"Yevmiyeno", "Yevmiye No", ColumnKind::Integer, 70},
    {"OdemeDurum", "Durumu", ColumnKind::Text, 70},
    {"Acan", "Açan", ColumnKind::Text, 60},
    {"Actarih", "Aç.Tarih", ColumnKind::Date, 80},
    {"Degistiren", "Değiştiren", ColumnKind::Text, 60},
    {"Degtarih", "Deg.Tarih", ColumnKind::Date, 80},
};

// Ties a clickable column to its ordering, so that the header click, the query choice and the
// footer text all work from one row of the table.
struct Siralamasi {
    // The value kept in Siralama; etiketler looks the label up by it.
    int Tur;
    // Field name as in kSutunlar; it is also the field searched while this order is active.
    const char* Alan;
    // The ordering text. It also serves as the key under which sorgula registers a different
    // query, so both uses must take it from here.
    const char* Sira;
    // Holds Turkish letters and is therefore read with fromUtf8, while the plain ASCII Alan and
    // Sira go through QLatin1String.
    const char* Etiket;
};

// Each closed by the key, so that equal values keep one order between readings.
const Siralamasi kSiralamalar[] = {
    {1, "Tarih", "Bankahar.Tarih, Bankahar.Sirano", "Tarihe Göre"},
    {2, "Sirano", "Bankahar.Sirano", "Giriş Sırasına Göre"},
    {3, "Aciklama", "Bankahar.Aciklama, Bankahar.Sirano", "Açıklamaya Göre"},
    {4, "Fisno", "Bankahar.Fisno, Bankahar.Sirano", "Fiş Numarasına Göre"},
    {5, "Miktar", "Bankahar.Miktar, Bankahar.Sirano", "Miktara Göre"},
    {6, "Saat", "Bankahar.Saat, Bankahar.Tarih, Bankahar.Sirano", "Saate Göre"},
    {7, "Unvan", "Unvan, Bankahar.Sirano", "Ünvana Göre"},
    {8, "Carikod", "Carikod, Bankahar.Sirano", "Cari Koda Göre"},
    {9, "Sube", "Bankalar.Sube, Bankahar.Sirano", "Şubeye Göre"},
    {10, "Hesapno", "Bankalar.Hesapno, Bankahar.Sirano", "Hesap Noya Göre"},
    {11, "Bankaadi", "Bankalar.Bankaadi, Bankahar.Sirano", "Banka Adına Göre"},
    {12, "Yevmiyeno", "Yevmiyeno, Bankahar.Sirano", "Yevmiye Noya Göre"},
};

// Finds the ordering of a column without regard to case, so "miktar" gives the row with Tur 5.
// Columns that have no ordering, such as Tipprompt or Acan, give null, which callers with a name
// from outside the table must test.
const Siralamasi* siralamasi(const QString& alan) {
    for (const Siralamasi& s : kSiralamalar)
        if (alan.compare(QLatin1String(s.Alan), Qt::CaseInsensitive) == 0)
            return &s;
    // Reached for a column that is shown but not listed in kSiralamalar.
    return nullptr;
}

// Returns void so that a handler can warn and leave in one statement, as in "return uyar(...)".
void uyar(ormo::ui::WindowHooks& h, const QString& metin) {
    h.warn(metin, 10001);
}

} // namespace

TFBankahar::TFBankahar(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FBankahar"));
    setWindowTitle(kBaslik);
    setPlacementSection(kEkran);
    setScreenName(kEkran);
    setRecordInfoKind(7);
    grid()->setObjectName(QStringLiteral("DbBankahar"));
    addColumns(kSutunlar);
    // Registers each ordering under its field name; the same Sira texts are used again in sorgula,
    // which swaps the query for two of them.
    for (const Siralamasi& s : kSiralamalar)
        addSortColumn(QLatin1String(s.Alan), QLatin1String(s.Sira));

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral(" Hareket Tipi "), this));
    Bhartip = ormo::ui::comboField(this, QStringLiteral("Bhartip"));
    ust->addWidget(Bhartip, 1);
    SBRefresh = ormo::ui::toolButton(this, QStringLiteral("SBRefresh"), QStringLiteral("Yenile"));
    ust->addWidget(SBRefresh);
    topLayout()->addLayout(ust);

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    Bincele = addAction(ListAction::Inspect, QStringLiteral("Bincele"),
                        QStringLiteral("İncele - F4"), [this] { BinceleClick(); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { BKopyalaClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BYazdir = addAction(ListAction::Print, QStringLiteral("BYazdir"), QStringLiteral("Yazdır - F2"),
                        [this] { fisYazdir(1); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    // Activating a row acts as the edit button, so it passes through the same refusals as
    // BDuzeltClick.
    setActivateButton(BDuzelt);

    setRightsField(QStringLiteral("Banka"));
    // Copying makes a new movement and so shares the right of BYeni. Right 8, given to editing
    // below, is also what Muhasebelestir and MuhasebeFisiIptal ask for, since those are popup
    // entries with no button to bind a right to.
    setRight(7, {BYeni, BKopyala});
    setRight(8, {BDuzelt});
    setRight(9, {Bincele});
    setRight(10, {BSil});

    addButtonEntry(QStringLiteral("Yeni Hareket"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("İncele"), Bincele);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("Sil"), BSil);
    addButtonEntry(QStringLiteral("Yazdır"), BYazdir);
    addPopupEntry(QStringLiteral("Yazdırma Formu Tasarla"), [this] { fisYazdir(2); });
    addPopupEntry(QStringLiteral("Filitre"), QKeySequence(Qt::CTRL | Qt::Key_F),
                  [this] { MsFilitreClick(); });
    // currentKey needs a current row, so the popup entries that use it do nothing on an empty
    // list.
    addPopupEntry(QStringLiteral("Muhasebeleştir"), QKeySequence(Qt::CTRL | Qt::Key_M), [this] {
        if (!isEmpty())
            Muhasebelestir(currentKey().toInt());
    });
    addPopupEntry(QStringLiteral("Muhasebe Fişi İptal"), [this] { MuhasebeFisiIptal(); });
    addPopupEntry(QStringLiteral("Ayrıntılı Hesap Kapama"), QKeySequence(Qt::CTRL | Qt::Key_K),
                  [this] {
                      if (!isEmpty())
                          AyrintiliHesapKapama(currentKey().toInt());
                  });
    addPopupEntry(QStringLiteral("Ekranda Gösterilecek Bilgiler"),
                  [this] { EkrandaGosterilecekAlanlar(*grid(), kEkran, this); });
    addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (!isEmpty())
            KayitBilgisiGoster(7, currentKey().toInt(), this);
    });

    LSiralama = addFooterLine(QStringLiteral("LSiralama"));
    LFiltre = addFooterLine(QStringLiteral("LFiltre"));
    LKayitSayisi = addFooterLine(QStringLiteral("LKayitSayisi"));

    connect(SBRefresh, &QToolButton::clicked, this,
            [this] { guarded([this] { BankaharListeAc(); }); });
    // After the list's own sorting by the clicked title: the kind, its search and the labels.
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        // The index comes from the header and is checked before it is used to look up a column.
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        // A column without an ordering leaves Siralama and the search field as they were. A click
        // on Miktar sets Siralama to 5 and makes Miktar the searched field.
        if (const Siralamasi* s = siralamasi(rows().column(sutun).field)) {
            Siralama = s->Tur;
            setSearchField(QLatin1String(s->Alan));
        }
        // The old text was typed for the previous column, so it is dropped even when the ordering
        // did not change.
        setSearchText({});
        etiketler();
    });
    // Puts the filter into its starting state before any query is built from it; the refresh
    // registered next reads the same member.
    BankaharFiltreTemizle(Filtre);
    refreshOnReturn([this] { BankaharListeAc(); });
    // Paired with the call in the destructor, which passes 2 and must use the same title.
    PencereMenuGuncelle(1, kBaslik);
    guarded([this] { applyRights(); });
    resize(900, 500);
}

TFBankahar::~TFBankahar() {
    PencereMenuGuncelle(2, kBaslik);
}

// Runs before the list is read: applies the stored columns, reads the two switches, fills the type
// box and sets the query. The first opening also chooses date order; later ones keep the order in
// Siralama.
void TFBankahar::prepare() {
    AlanlariUygula(*grid(), kEkran);
    ormo::db::Connection& c = hooks().database();
    // The table test comes first, so a database without Params yields false instead of a failing
    // SELECT. Only the value 1 switches a setting on; 0, 2 or an empty result leaves it off. The
    // column name is joined into the SQL text, so pass fixed names only.
    const auto Otomatik = [&](const char* alan) {
        return c.tableExists(QStringLiteral("Params")) &&
               c.scalar(QStringLiteral("SELECT ") + QString::fromLatin1(alan) +
                        QStringLiteral(" FROM Params"))
                       .toInt() == 1;
    };
    Otomuhasebe = Otomatik("Otomuhasebe");
    Kapatsoru = Otomatik("Kapatsoru");
    ormo::db::Query q(c, QStringLiteral("SELECT Bhartip, Tipprompt FROM Bhartip WHERE Bankduz = "
                                        "1 AND Progtip <= 3 ORDER BY Bhartip"));
    q.open();
    anahtarKutusuDoldur(Bhartip, q, QStringLiteral("Bhartip"), QStringLiteral("Tipprompt"));
    Bhartip->removeItem(0); // the type box has no empty entry
    // With no types in the table the count is 0, and qMax keeps the limit at 1.
    Bhartip->setMaxVisibleItems(qMax(1, Bhartip->count()));
    Bhartip->setCurrentIndex(0);
    // Siralama is 0 only until this has run once. Without the test, each preparation would throw
    // away the order the user picked.
    if (Siralama == 0) {
        Siralama = 1;
        setDefaultOrder(QLatin1String(kSiralamalar[0].Sira));
        setSearchField(QStringLiteral("Tarih"));
    }
    sorgula();
}

// Builds the SQL text from the present Filtre, while its values are bound later, when the query is
// run, from the same member. Text and values must agree, so call this after a filter change and
// before the next reading, as BankaharListeAc and git do.
void TFBankahar::sorgula() {
    ormo::db::Connection& c = hooks().database();
    const BankaharSecimi secim = BankaharSecimleri(c, Filtre);
    setQuery(secim.Liste, kSirano, [this](ormo::db::Query& s) { BankaharFiltreBagla(s, Filtre); });
    // The counterparty is a bank account's or a current account's by the kind: in its code's
    // or title's order the movements are read as those two halves.
    for (const char* alan : {"Carikod", "Unvan"})
        setQueryFor(QLatin1String(siralamasi(QLatin1String(alan))->Sira), secim.KarsiHesap);
}

// The labels follow the base class's handling, so that the row count is taken from the list as
// that leaves it.
void TFBankahar::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    etiketler();
}

// Rewrites the three footer labels from Siralama, Filtre and the loaded rows. It must follow a
// refresh, or the count would be that of the earlier reading. While Siralama is 0 no entry matches
// and the order label stays unchanged.
void TFBankahar::etiketler() {
    for (const Siralamasi& s : kSiralamalar)
        if (s.Tur == Siralama)
            LSiralama->setText(QStringLiteral("Sıralama : ") + QString::fromUtf8(s.Etiket));
    LFiltre->setText(QStringLiteral("Filitre : ") + (BankaharFiltreli(Filtre)
                                                         ? QStringLiteral("Filitreli")
                                                         : QStringLiteral("Tümü")));
    LKayitSayisi->setText(QStringLiteral("Gösterilen Kayıt Sayısı : ") +
                          QString::number(rows().rowCount()));
}

void TFBankahar::BankaharListeAc() {
    sorgula();
    refresh();
    etiketler();
}

// Rereads the list with the present filter and looks for the given movement. Saving, deleting and
// both accounting actions end here, so their changes show at once.
void TFBankahar::git(int Sirano) {
    sorgula();
    refreshAt(kSirano, Sirano);
    etiketler();
    grid()->setFocus();
}

// Mod 1 prints the current movement and needs a row. Mod 2 opens the form design, which also works
// on an empty list and then passes 0 for both key and amount.
void TFBankahar::fisYazdir(int Mod) {
    if (Mod == 1 && isEmpty())
        return;
    BankaFisYazdir(this, Mod, isEmpty() ? 0 : currentKey().toInt(),
                   isEmpty() ? 0 : currentValue(QStringLiteral("Miktar")).toDouble());
}

void TFBankahar::MsFilitreClick() {
    // The list is reread only when the filter dialog answers 1; focus goes back to the grid either
    // way.
    if (BankaharFiltreDuzenle(this, Filtre) == 1)
        BankaharListeAc();
    grid()->setFocus();
}

// Loads the current movement into the dialog's record and returns false, after a warning, when the
// row has no record any more, for example because another user deleted it. The caller must have
// checked that the list is not empty. Kayitmodu is 1 for a new movement, 2 for a change and 3 for
// viewing.
bool TFBankahar::yukle(TFBanharnew& F, int Kayitmodu) {
    BankaHareketServisi(hooks().database()).BankaHareketGetir(currentKey().toInt(), F.Kayit);
    if (F.Kayit.Bulundu == 255) {
        uyar(hooks(), BankaHareketiBulunamadiMesaji());
        return false;
    }
    // The dialog's chosen type starts as the stored one; the mode is set after loading, so the
    // load cannot overwrite it.
    F.Kayit.Hartip = F.Kayit.Tur;
    F.Kayit.Kayitmodu = Kayitmodu;
    return true;
}

// git takes Sirano from the record after the save, so the service call has to come first.
void TFBankahar::kaydet(TFBanharnew& F) {
    BankaHareketServisi(hooks().database()).BankaharGirisKaydet(F.Kayit);
    git(F.Kayit.Sirano);
}

// Follow-up steps of a new or copied movement. Each needs both the caller's flag and the switch
// read in prepare. Posting goes first and rereads the list; the closing step then finds the row
// again by itself.
void TFBankahar::sonra(int Sirano, bool Muhasebe, bool Kapama) {
    if (Muhasebe && Otomuhasebe)
        Muhasebelestir(Sirano);
    if (Kapama && Kapatsoru)
        AyrintiliHesapKapama(Sirano);
}

void TFBankahar::BYeniClick() {
    TFBanharnew F(this);
    BankaharTemizle(F.Kayit);
    F.Kayit.Hartip = anahtarKutusuSecili(Bhartip);
    F.Kayit.Tur = F.Kayit.Hartip;
    F.Kayit.Kayitmodu = 1;
    F.Kayit.Kasasira = ProgramAyarlari.Defkasa;
    // Without a selected type the dialog is never opened, because the left side of the test
    // already decides.
    if (F.Kayit.Hartip == 0 || F.exec() != 1) {
        grid()->setFocus();
        return;
    }
    kaydet(F);
    const int t = F.Kayit.Hartip;
    sonra(F.Kayit.Sirano, t == 1 || t == 2 || t == 4 || t == 5 || t == 6 || t == 7, true);
}

void TFBankahar::BKopyalaClick() {
    if (isEmpty())
        return;
    TFBanharnew F(this);
    if (!yukle(F, 1))
        return;
    // The copy starts unposted: with the "M" mark kept, it would be refused by editing, deleting
    // and posting.
    F.Kayit.Muhasebe.clear();
    F.Kayit.Muhfisno = 0;
    // A new movement: its own shared key for its linked rows and its own creation stamp.
    F.Kayit.Keyvalue.clear();
    F.Kayit.Acan.clear();
    if (F.exec() != 1)
        return;
    kaydet(F);
    sonra(F.Kayit.Sirano, true, true);
}

// Cheap refusals come from the list row first; the rest are tested on the freshly loaded record,
// before the dialog is shown.
void TFBankahar::BDuzeltClick() {
    if (isEmpty())
        return;
    if (currentValue(QStringLiteral("Muhasebe")).toString() == QStringLiteral("M"))
        return uyar(hooks(), QStringLiteral("Bu Hareket Muhasebeleştirilmiş. Düzeltemezsiniz !.."));
    if (currentValue(QStringLiteral("Degis")).toInt() == 2)
        return uyar(hooks(),
                    QStringLiteral("Bu Hareketi Girdiğiniz Kısımdan Düzeltebilirsiniz !.."));
    TFBanharnew F(this);
    if (!yukle(F, 2))
        return;
    if (F.Kayit.Degis == 3)
        return uyar(hooks(),
                    QStringLiteral("Bu Hareketi Taksit Tahsilinden Düzeltebilirsiniz !.."));
    // A cheque's movement follows the cheque: changed from its status only.
    if (F.Kayit.Degis == 4)
        return uyar(hooks(), QStringLiteral("Bu Hareketi Çek Durumundan Düzeltebilirsiniz !.."));
    if (F.exec() == 1)
        kaydet(F);
}

void TFBankahar::BinceleClick() {
    if (isEmpty())
        return;
    TFBanharnew F(this);
    if (yukle(F, 3))
        F.exec();
}

// Deletes the current movement after a chain of refusals, most of them tested on the record just
// read and not on the list row, which may be older. The question is asked last, so nobody confirms
// a deletion that is then refused.
void TFBankahar::BSilClick() {
    if (isEmpty())
        return;
    if (currentValue(QStringLiteral("Muhasebe")).toString() == QStringLiteral("M"))
        return uyar(hooks(), BankaHareketiSilinemezMesaji());
    BankaHareketServisi s(hooks().database());
    BankaHareket k;
    s.BankaHareketGetir(currentKey().toInt(), k);
    // Hartip takes the stored type before the type's details are loaded into the same record.
    k.Hartip = k.Tur;
    BankaharTipYukle(s.QK_Temp, k);
    if (k.Bulundu == 255)
        return uyar(hooks(), BankaHareketiBulunamadiMesaji());
    // A cash movement with Kasasira 0 is refused and the user sent to the cash desk; with Nakit 1
    // and Kasasira 3 the checks go on.
    if (k.Nakit == 1 && k.Kasasira == 0)
        return uyar(hooks(), QStringLiteral("Bu Hareketi Kasadan Silebilirsiniz !.."));
    if (k.Degis == 2)
        return uyar(hooks(), QStringLiteral("Bu Hareketi Girdiğiniz Kısımdan Silebilirsiniz !.."));
    if (k.Degis == 3)
        return uyar(hooks(),
                    QStringLiteral("Bu Hareketi Taksit Takibi Kısmından Silebilirsiniz !.."));
    if (k.Degis == 4)
        return uyar(hooks(), QStringLiteral("Bu Hareketi Çek Durumundan Düzeltebilirsiniz !.."));
    if (!hooks().confirmDelete())
        return;
    // Taken before the deletion, while the row still has neighbours; git then moves there.
    const QVariant sonraki = neighbourKey();
    s.BankaHareketiBaglantilariylaSil(k.Sirano);
    git(sonraki.toInt());
}

// Posts one movement to accounting. It checks the right itself because sonra and the popup entry
// call it without a button that would have done so.
void TFBankahar::Muhasebelestir(int Sirano) {
    if (!hooks().rightGranted(QStringLiteral("Banka"), 8))
        return;
    // The checks below read the current row, so the list must stand on Sirano first.
    moveTo(kSirano, Sirano);
    if (currentValue(QStringLiteral("Muhasebe")).toString() == QStringLiteral("M"))
        return uyar(hooks(), QStringLiteral("Bu Hareket Muhasebeleştirilmiş !.."));
    const int tur = currentValue(QStringLiteral("Tur")).toInt();
    if (!QList<int>{1, 2, 4, 5, 6, 17, 9}.contains(tur))
        return uyar(hooks(),
                    QStringLiteral("Dikkat !.. Buradan Yalnızca Yatan, Çekilen, Virman, Havale, "
                                   "Gider ve Gelir Hareketlerini Muhasebeleştirebilirsiniz !.."));
    // The posting's save marks the movement.
    int Muhfisno = 0;
    // The amount goes over rounded to two decimals, so 1234.567 becomes 1234.57. On a false result
    // nothing is reread.
    if (!MuhasebeFisiKes(this, 4, Sirano, tur,
                         Yuvarla(2, currentValue(QStringLiteral("Miktar")).toDouble()), Muhfisno))
        return;
    git(Sirano);
}

void TFBankahar::MuhasebeFisiIptal() {
    if (isEmpty() || !hooks().rightGranted(QStringLiteral("Banka"), 8))
        return;
    if (EvetHayirIptalSor(
            QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?..")) != 1)
        return;
    // The key is kept before the link is cut, then used both for the call and for returning to the
    // row.
    const int sirano = currentKey().toInt();
    MuhFisBaglantiKopar(4, currentValue(QStringLiteral("Muhfisno")).toInt(), sirano,
                        currentValue(QStringLiteral("Miktar")).toDouble());
    git(sirano);
}

void TFBankahar::AyrintiliHesapKapama(int Sirano) {
    moveTo(kSirano, Sirano);
    const int tur = currentValue(QStringLiteral("Tur")).toInt();
    // Other types leave without a message, which is why sonra can be called with Kapama true
    // whatever the type of the movement.
    if (tur != 4 && tur != 5)
        return;
    CariPenceresiAc(QStringLiteral("TFHeskapat"), this,
                    currentValue(QStringLiteral("Crsirano")).toInt());
}
