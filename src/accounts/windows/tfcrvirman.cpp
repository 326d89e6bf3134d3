/*
 * Lists the transfers between two accounts and runs entry, copying, editing, viewing, deletion and
 * ledger posting from the list. The constructor builds columns, buttons, menu and rights; prepare
 * then reads the posting setting and sets the query. The handlers work on the current row: they
 * load its record afresh with yuklu, hand it to TFcrvirnew with a Mod (1 new, 2 edit, 3 view) and,
 * when the dialog ends with 1, let VirmanKaydetVeGoster write it. The dialog itself changes only
 * the record in memory. Posting and its cancellation also take the current row, so the cursor must
 * stand on the right transfer before they run.
 */
#include "accounts/windows/tfcrvirman.h"

#include "accounts/cari_virman.h"
#include "accounts/windows/komsu_bolumler.h"
#include "accounts/windows/tfcrvirnew.h"
#include "accounts/windows/tftopvirgir.h"
#include "platform/db/connection.h"
#include "platform/messages/messages.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/shell_hooks.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

constexpr int kYardim = 10001;
constexpr int kBelgeTipi = 3;  // the ledger's document kind of a transfer
constexpr int kKayitTuru = 13; // record information of a transfer
// Serves as column name, as key of the query and as the target of refreshAt and moveTo. Fishead
// has a Sirano too, but the query does not select it, so the name stays unique in the rows.
const QString kSirano = QStringLiteral("Sirano");
const QString kBulunamadi = QStringLiteral("Virmana Ait Bilgiler Bulunamadı !..");

// Column, its ORDER BY, whether it becomes the search column.
struct Siralama {
    // Must equal the field name given to addColumn, because the header click compares the two.
    const char* Alan;
    // Qualified with the table or alias: Unvan comes from both joins of Carikart, and a bare name
    // would be ambiguous in the ORDER BY.
    const char* Sira;
    bool Arama;
};
constexpr Siralama kSiralamalar[] = {
    {"Sirano", "Crvirman.Sirano", true},        {"Vtarih", "Crvirman.Vtarih", true},
    {"Alunvan", "Alinan.Unvan", true},          {"VerUnvan", "Verilen.Unvan", true},
    {"Vmiktar", "Crvirman.Vmiktar", true},      {"Valacik", "Crvirman.Valacik", false},
    {"VMuhasebe", "Crvirman.VMuhasebe", false},
};

// A null, empty or blank mark means not posted; whatever else stands there, "M" included, blocks
// editing and deletion.
bool muhasebeli(const QVariant& v) {
    return !v.toString().trimmed().isEmpty();
}

} // namespace

TFcrvirman::TFcrvirman(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Fcrvirman"));
    setWindowTitle(QStringLiteral("Cari Virman"));
    setPlacementSection(QStringLiteral("Carivirman"));
    setRecordInfoKind(kKayitTuru);
    // The destructor makes the matching call with 2 and reads windowTitle() again, so the title
    // has to be set before this line and stay the same while the window lives.
    PencereMenuGuncelle(1, windowTitle());
    DBVirman = grid();
    DBVirman->setObjectName(QStringLiteral("DBVirman"));
    GridFontAyarla(*DBVirman);

    addColumn(kSirano, QStringLiteral("Sıra No"), ColumnKind::Integer, 60);
    addColumn(QStringLiteral("Vtarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80);
    addColumn(QStringLiteral("Alunvan"), QStringLiteral("Alacaklı"), ColumnKind::Text, 200);
    addColumn(QStringLiteral("VerUnvan"), QStringLiteral("Borçlu"), ColumnKind::Text, 200);
    addColumn(QStringLiteral("Vmiktar"), QStringLiteral("Miktar"), ColumnKind::Float, 100);
    addColumn(QStringLiteral("Valacik"), QStringLiteral("Açıklama"), ColumnKind::Text, 200);
    addColumn(QStringLiteral("VMuhasebe"), QStringLiteral("Muhasebe"), ColumnKind::Text, 60);
    addColumn(QStringLiteral("Yevmiyeno"), QStringLiteral("Yevmiye No"), ColumnKind::Integer, 70);
    for (const Siralama& s : kSiralamalar)
        addSortColumn(QString::fromLatin1(s.Alan), QString::fromLatin1(s.Sira));

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { BKopyalaClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    BIncele = addAction(ListAction::Inspect, QStringLiteral("BIncele"),
                        QStringLiteral("İncele - F4"), [this] { BInceleClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BToplu =
        addButton(QStringLiteral("BToplu"), QStringLiteral("Toplu"), [this] { BTopluClick(); });
    SBYenile = new QToolButton(this);
    SBYenile->setObjectName(QStringLiteral("SBYenile"));
    SBYenile->setText(QStringLiteral("Yenile"));
    // BToplu must already be in the row, since its index decides where the refresh button goes.
    buttonRow()->insertWidget(buttonRow()->indexOf(BToplu) + 1, SBYenile);
    connect(SBYenile, &QToolButton::clicked, this, [this] { guarded([this] { refresh(); }); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);

    addButtonEntry(QStringLiteral("Yeni"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("Sil"), BSil);
    MToplu = addButtonEntry(QStringLiteral("Toplu Virman Girişi"), BToplu);
    MMuhasebelestir =
        addPopupEntry(QStringLiteral("Muhasebeleştir"), QKeySequence(Qt::CTRL | Qt::Key_M),
                      [this] { guarded([this] { Muhasebelestir(); }); });
    MMuhasebeIptal = addPopupEntry(QStringLiteral("Muhasebe Fişini İptal Et"),
                                   [this] { guarded([this] { MuhasebeFisiIptal(); }); });
    MKayitBilgisi =
        addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
            // An empty list has no current key to show information for.
            if (!isEmpty())
                KayitBilgisiGoster(kKayitTuru, currentKey().toInt(), this);
        });

    // The sorted column becomes the search column where it is one of the searchable ones.
    connect(DBVirman->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        setSearchText(QString());
        // sectionClicked passes the logical index, so the lookup still finds the right column
        // after the user has moved columns about.
        const QString alan = rows().column(sutun).field;
        // Cleared first, so a column without the search flag leaves no search column: a click on
        // "Tarih" ends with Vtarih, one on "Açıklama" with an empty name.
        setSearchField(QString());
        for (const Siralama& s : kSiralamalar)
            if (s.Arama && alan == QLatin1String(s.Alan))
                setSearchField(alan);
    });
    setSearchField(kSirano);

    // The bulk entry writes new transfers as "Yeni" does: it needs the same right.
    setRightsField(QStringLiteral("Cari"));
    // The handlers of Edit and bulk entry test isEnabled() of their button, so the button's state
    // also carries the right for calls that do not come from a click on it.
    setRight(12, {BYeni, BKopyala, BToplu});
    setRight(13, {BDuzelt});
    setRight(14, {BIncele});
    setRight(15, {BSil});
    applyRights();
    refreshOnReturn();
    resize(900, 520);
}

TFcrvirman::~TFcrvirman() {
    PencereMenuGuncelle(2, windowTitle());
}

void TFcrvirman::prepare() {
    // Kept for the window's later use by BYeniClick, whereas FisNoTekil is read again at the save
    // of each new transfer.
    otomuhasebe_ = VirmanParametreleriOku(hooks().database()).Otomuhasebe;
    VirmanListesiAc();
}

void TFcrvirman::VirmanListesiAc() {
    // Without the ledger table the join is left out and Yevmiyeno is selected as NULL, so the grid
    // column keeps its field and merely stays empty.
    const bool fisler = hooks().database().tableExists(QStringLiteral("Fishead"));
    // Carikart is joined twice, once for each side of the transfer. The joins are LEFT so that a
    // transfer whose account card or ledger slip is missing still appears in the list.
    setQuery(
        QStringLiteral("SELECT Crvirman.*, Alinan.Carikod AS AlCarikod, Alinan.Unvan AS "
                       "Alunvan, Verilen.Carikod AS VerCarikod, Verilen.Unvan AS VerUnvan, ") +
            (fisler ? QStringLiteral("Fishead.Yevmiyeno") : QStringLiteral("NULL AS Yevmiyeno")) +
            QStringLiteral(" FROM Crvirman LEFT JOIN Carikart Alinan ON Crvirman.Valinan = "
                           "Alinan.Crsirano LEFT JOIN Carikart Verilen ON Crvirman.Vverilen "
                           "= Verilen.Crsirano") +
            (fisler ? QStringLiteral(" LEFT JOIN Fishead ON Crvirman.Vmuhfisno = "
                                     "Fishead.Sirano")
                    : QString()),
        kSirano);
    setDefaultOrder(QStringLiteral("Crvirman.Sirano"));
}

// Reads the record from the database instead of trusting the row, which may be out of date:
// another user can have changed or deleted the transfer since the list was filled. Warns and
// returns false when it is gone.
bool TFcrvirman::yuklu(int Sirano, CariVirman& Kayit) {
    CrvirmanGetir(hooks().database(), Sirano, Kayit);
    if (Kayit.Bulundu == 1)
        return true;
    UyariMesaj(kBulunamadi, kYardim);
    return false;
}

bool TFcrvirman::tarihIzinli(const CariVirman& Kayit) {
    // A transfer dated outside the user's range is not changed either.
    return TarihAraligiKontrol(true, Kayit.Vtarih.date());
}

void TFcrvirman::VirmanKaydetVeGoster(TFcrvirnew& F) {
    // The duplicate check is asked for only with a new record; on an edit the && also spares
    // reading the parameters. A false result is reported as a taken document number, and the list
    // is left as it was.
    if (!CrvirmanYaz(hooks().database(), F.Kayit, F.Mod,
                     F.Mod == 1 && VirmanParametreleriOku(hooks().database()).FisNoTekil)) {
        UyariMesaj(QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !.."), kYardim);
        return;
    }
    setSearchText(QString());
    // For a new transfer this relies on CrvirmanYaz having put the number of the stored row into
    // F.Kayit.
    refreshAt(kSirano, F.Kayit.Sirano);
}

void TFcrvirman::BYeniClick() {
    TFcrvirnew F(this);
    CrvirmanTemizle(F.Kayit);
    F.Mod = 1;
    if (F.exec() != 1)
        return;
    VirmanKaydetVeGoster(F);
    // Muhasebelestir posts whatever row is current. It runs only if moveTo has found the new
    // transfer, otherwise a different one would be posted.
    if (otomuhasebe_ && moveTo(kSirano, F.Kayit.Sirano))
        Muhasebelestir();
}

void TFcrvirman::BDuzeltClick() {
    if (isEmpty() || !BDuzelt->isEnabled())
        return;
    // The row's own mark gives a quick refusal before anything is loaded; the same test is
    // repeated below on the fresh record.
    if (muhasebeli(currentValue(QStringLiteral("VMuhasebe")))) {
        UyariMesaj(QStringLiteral("Bu Hareket Muhasebeleşmiş. Düzeltemezsiniz !.."), kYardim);
        return;
    }
    TFcrvirnew F(this);
    // The order matters: tarihIzinli needs the date that yuklu has just loaded.
    if (!yuklu(currentKey().toInt(), F.Kayit) || !tarihIzinli(F.Kayit))
        return;
    if (muhasebeli(F.Kayit.VMuhasebe)) { // posted meanwhile
        UyariMesaj(QStringLiteral("Bu Hareket Muhasebeleşmiş. Düzeltemezsiniz !.."), kYardim);
        return;
    }
    F.Mod = 2;
    if (F.exec() == 1)
        VirmanKaydetVeGoster(F);
}

void TFcrvirman::BInceleClick() {
    if (isEmpty())
        return;
    TFcrvirnew F(this);
    // Neither the posted mark nor the date range is tested here, since nothing is written back
    // after viewing.
    if (!yuklu(currentKey().toInt(), F.Kayit))
        return;
    F.Mod = 3;
    F.exec();
    DBVirman->setFocus();
}

void TFcrvirman::BKopyalaClick() {
    if (isEmpty())
        return;
    TFcrvirnew F(this);
    if (!yuklu(currentKey().toInt(), F.Kayit))
        return;
    // The copy starts unposted. With the mark it could be neither edited nor deleted, and with
    // Vmuhfisno it would show the journal number of the source's slip. Virmanno is kept, so where
    // numbers must be unique the dialog refuses the copy until the number is changed or emptied.
    F.Kayit.VMuhasebe.clear();
    F.Kayit.Vmuhfisno = 0;
    F.Kayit.Alagac.clear();
    F.Kayit.VerAgac.clear();
    F.Kayit.Viskodu = 0;
    F.Mod = 1;
    if (F.exec() == 1)
        VirmanKaydetVeGoster(F);
}

void TFcrvirman::BSilClick() {
    if (isEmpty())
        return;
    if (muhasebeli(currentValue(QStringLiteral("VMuhasebe")))) {
        UyariMesaj(QStringLiteral("Bu Hareket Muhasebeleşmiş. Silemezsiniz !.."), kYardim);
        return;
    }
    CariVirman k;
    if (!yuklu(currentKey().toInt(), k) || !tarihIzinli(k))
        return;
    if (muhasebeli(k.VMuhasebe)) {
        UyariMesaj(QStringLiteral("Bu Hareket Muhasebeleşmiş. Silemezsiniz !.."), kYardim);
        return;
    }
    if (!hooks().confirmDelete())
        return;
    // Taken before the deletion, while the row and its neighbours are still in the list;
    // afterwards the cursor goes to that key.
    const QVariant sonraki = neighbourKey();
    CrvirmanSil(hooks().database(), k);
    refreshAt(kSirano, sonraki);
    DBVirman->setFocus();
}

void TFcrvirman::BTopluClick() {
    if (!BToplu->isEnabled())
        return;
    TFTopvirgir F(this);
    F.exec();
    // The list is read again whatever the bulk dialog returned.
    refresh();
}

void TFcrvirman::Muhasebelestir() {
    if (isEmpty())
        return;
    if (currentValue(QStringLiteral("VMuhasebe")).toString() == QLatin1String("M")) {
        UyariMesaj(QStringLiteral("Bu Hareket Muhasebeleştirilmiş !.."), kYardim);
        return;
    }
    // Remembered before posting, because the refresh afterwards has to find the same transfer
    // again.
    const int sirano = currentKey().toInt();
    // The posting's save marks the transfer.
    int fisno = 0;
    if (!MuhasebeFisiKes(this, kBelgeTipi, sirano, 0,
                         currentValue(QStringLiteral("Vmiktar")).toDouble(), fisno))
        return;
    refreshAt(kSirano, sirano);
}

void TFcrvirman::MuhasebeFisiIptal() {
    if (isEmpty())
        return;
    // Only the answer 1 goes on; any other result leaves the posting as it is.
    if (EvetHayirIptalSor(
            QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?.."), kYardim) !=
        1)
        return;
    const int sirano = currentKey().toInt();
    // The slip is named by the row's Vmuhfisno and the transfer by its key. On success the refresh
    // brings the changed mark back into the row, which Edit and Delete look at first.
    if (!MuhFisBaglantiKopar(kBelgeTipi, currentValue(QStringLiteral("Vmuhfisno")).toInt(), sirano,
                             currentValue(QStringLiteral("Vmiktar")).toDouble()))
        return;
    refreshAt(kSirano, sirano);
}
