/*
 * Shows the vouchers of Fishead in a sortable list and starts the work on them: entry, copying,
 * deletion, printing and the consistency test. The constructor declares columns, orders, buttons
 * and menu; prepare then loads the voucher types and opens the list by date. SiralamaKodu ties
 * sorting to searching: a click on a column title or FisListesiAc sets it, and aramaTusu uses it
 * to pick the searched column. After a change the list is read again and placed on a voucher by
 * its Sirano.
 */
#include "ledger/windows/tfmuhasebefis.h"

#include "ledger/muhasebe_fisi.h"
#include "ledger/windows/tfmuhfisgirisi.h"
#include "ledger/windows/tfmuhhatalifis.h"
#include "ledger/windows/trmuhfisbasim.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/liste_satirlari.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

const QString kFisAnahtari = QStringLiteral("Sirano");
const QString kFisEkrani = QStringLiteral("Muhasebefis");
const QString kFisListesiBasligi = QStringLiteral("Muhasebe Fişleri ...");
// Sirano breaks ties, so vouchers of the same date keep a fixed order.
const QString kTarihSirasi = QStringLiteral("Fishead.Tarih, Fishead.Sirano");

// The header has no running number of its own: its key stands for it.
const ormo::ui::ColumnSpec kFisSutunlari[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Fisno", "Fiş Numarası", ColumnKind::Text, 90},
    {"Yevmiyeno", "Yevmiye Numarası", ColumnKind::Text, 90},
    {"Belgeno", "Belge Numarası", ColumnKind::Text, 90},
    {"Tarih", "Tarih", ColumnKind::Date, 80},
    {"Borc", "Borç", ColumnKind::Float, 100},
    {"Alacak", "Alacak", ColumnKind::Float, 100},
    {"Ozelkod", "Özel Kod", ColumnKind::Text, 70},
    {"Aciklama", "Açıklama", ColumnKind::Text, 220},
    {"Satirsay", "Satır Sayısı", ColumnKind::Integer, 60},
    {"Asilyevm", "Asıl Yevmiye", ColumnKind::Integer, 70},
};

// The sort code of a column and the column its search looks in.
int fisSiralamaKodu(const QString& Alan) {
    // The position plus one is the code, so "Belgeno", matched at i = 3 whatever its case, gives
    // 4. The first four must stay in step with the array in aramaTusu.
    static const char* kodlar[] = {"TARIH", "FISNO", "YEVMIYENO", "BELGENO", "SIRANO"};
    for (int i = 0; i < 5; ++i)
        if (Alan.compare(QLatin1String(kodlar[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    // A column such as Borc gets 0, which turns the search off.
    return 0;
}

} // namespace

TFMuhasebefis::TFMuhasebefis(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FMuhasebefis"));
    setWindowTitle(kFisListesiBasligi);
    setPlacementSection(QStringLiteral("Muhfis"));
    setScreenName(kFisEkrani);
    grid()->setObjectName(QStringLiteral("DbMuhfis"));
    GridFontAyarla(*grid());
    addColumns(kFisSutunlari);
    setQuery(QStringLiteral("SELECT Fishead.* FROM Fishead"), kFisAnahtari);
    setDefaultOrder(kTarihSirasi);
    addSortColumn(kFisAnahtari, QStringLiteral("Fishead.Sirano"));
    for (const ormo::ui::ColumnSpec& s : kFisSutunlari) {
        const QString alan = QString::fromLatin1(s.field);
        // The key sorts by itself; the other columns have it appended as a tie-breaker, as in
        // "Fishead.Fisno, Fishead.Sirano".
        if (alan != kFisAnahtari)
            addSortColumn(alan,
                          QStringLiteral("Fishead.") + alan + QStringLiteral(", Fishead.Sirano"));
    }

    const ListeTipSatiri ust = ListeTipSatiriEkle(*this, QStringLiteral(" Fiş Tipi "),
                                                  QStringLiteral("Efistip"), [this] { refresh(); });
    Efistip = ust.Tip;
    SBRefresh = ust.Yenile;

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { ac(BYeni, 1); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { ac(BDuzelt, 2); });
    Bincele = addAction(ListAction::Inspect, QStringLiteral("Bincele"),
                        QStringLiteral("İncele - F4"), [this] { ac(Bincele, 3); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BYazdir = addAction(ListAction::Print, QStringLiteral("BYazdir"), QStringLiteral("Yazdır - F2"),
                        [this] { BYazdirClick(); });
    BIslemler = addButton(QStringLiteral("BIslemler"), QStringLiteral("İşlemler"), [this] {
        popupMenu()->exec(BIslemler->mapToGlobal(QPoint(0, BIslemler->height())));
    });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);

    addButtonEntry(QStringLiteral("Yeni Fiş"), BYeni);
    addButtonEntry(QStringLiteral("Girilmiş Fişi Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("İncele"), Bincele);
    addPopupEntry(QStringLiteral("Kopyala"), QKeySequence(Qt::Key_F6), [this] { Kopyala1Click(); });
    addButtonEntry(QStringLiteral("Fişi Sil"), BSil);
    popupMenu()->addSeparator();
    addPopupEntry(QStringLiteral("Hatalı Fişleri Bul"), [this] { MsFisKontrolClick(); });
    addPopupEntry(QStringLiteral("Ekranda Gösterilecek Alanlar"),
                  [this] { EkrandaGosterilecekAlanlar(*grid(), kFisEkrani, this); });
    // The voucher has no record-information window.
    addPopupEntry(QStringLiteral("Kayıt Bilgisi"), [] {})->setEnabled(false);
    PopMenuAyarla(*popupMenu());

    // After the list's own sorting: the sort code of the column, a fresh search, the last row.
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        if (sutun < 0 || sutun >= rows().columnCount())
            return;
        SiralamaKodu = fisSiralamaKodu(rows().column(sutun).field);
        setSearchText(QString());
        guarded([this] { moveToLast(); });
    });
    connect(grid(), &ormo::ui::GridView::keyReleased, this, &TFMuhasebefis::aramaTusu);
    PencereMenuGuncelle(1, kFisListesiBasligi);
    resize(980, 560);
}

// Pairs with the call at the end of the constructor: 1 there, 2 here, with the same title.
TFMuhasebefis::~TFMuhasebefis() {
    PencereMenuGuncelle(2, kFisListesiBasligi);
}

void TFMuhasebefis::prepare() {
    Efistip->clear();
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Fistip, Tipprompt FROM Muhfistip ORDER BY Fistip"));
    for (q.open(); !q.eof(); q.next())
        Efistip->addItem(q.asText(QStringLiteral("Tipprompt")), q.asInt(QStringLiteral("Fistip")));
    q.close();
    // With no types in the table nothing is selected, and ac then falls back to type 1.
    Efistip->setCurrentIndex(Efistip->count() > 0 ? 0 : -1);
    AlanlariUygula(*grid(), kFisEkrani);
    FisListesiAc(QStringLiteral("TARIH"));
    grid()->setFocus();
}

// Opens the list sorted by the given column and goes to its last row. "FISNO" gives code 2 and is
// sorted through sortBy; the date, or a column sortBy refuses, takes the default order with code
// 1, so the search matches the order shown.
void TFMuhasebefis::FisListesiAc(const QString& Alan) {
    SiralamaKodu = fisSiralamaKodu(Alan);
    if (SiralamaKodu != 1 && sortBy(Alan)) {
        moveToLast();
        return;
    }
    SiralamaKodu = 1;
    setDefaultOrder(kTarihSirasi);
    refreshToLast();
}

void TFMuhasebefis::aramaTusu(QKeyEvent* Tus) {
    // Command keys are handled first so that they do not end up in the search text.
    if (ListeKomutTusu(*Tus))
        return;
    if (!typeSearchKey(*Tus) || searchText().isEmpty() || SiralamaKodu == 0)
        return;
    static const char* alanlar[] = {"Tarih", "Fisno", "Yevmiyeno", "Belgeno"};
    // A search that finds nothing, fails or reads no date leaves the list as it is, silently.
    try {
        // Code 5 has to be dealt with before the array is used, which has just four entries for
        // codes 1 to 4. The key is searched as a number, so text such as "12a" moves nothing.
        if (SiralamaKodu == 5) {
            bool sayi = false;
            const int n = searchText().toInt(&sayi);
            if (sayi)
                moveTo(kFisAnahtari, n);
            return;
        }
        ListeAnahtarAra(*this, QString::fromLatin1(alanlar[SiralamaKodu - 1]), searchText());
    } catch (const ormo::db::DbError&) {
    }
}

// Mod is 1 for new, 2 for edit, 3 for inspect and 4 for copy. Copying has no button of its own and
// passes null, which skips the button test. Everything but a new voucher needs a row in the list.
void TFMuhasebefis::ac(QPushButton* Dugme, int Mod) {
    if (Dugme && !buttonActs(Dugme))
        return;
    if (Mod != 1 && isEmpty())
        return;
    const int sirano = Mod == 1 ? 0 : currentKey().toInt();
    const int tip = Efistip->currentIndex() >= 0 ? Efistip->currentData().toInt() : 1;
    const int kayitli = MuhasebeFisiGirisiAc(this, Mod, sirano, tip);
    // A result other than 0 is the key of the row to return to. After inspecting, the list is not
    // read again.
    if (kayitli != 0 && Mod != 3)
        guarded([&] { refreshAt(kFisAnahtari, kayitli); });
    grid()->setFocus();
}

void TFMuhasebefis::Kopyala1Click() {
    ac(nullptr, 4);
}

void TFMuhasebefis::BSilClick() {
    if (isEmpty() || !buttonActs(BSil))
        return;
    if (!hooks().confirmDelete())
        return;
    const int sirano = currentKey().toInt();
    // Must be read before the deletion, while the current row still has neighbours to ask for.
    const QVariant sonraki = neighbourKey();
    MuhFisServisi(hooks().database()).FisSil(sirano);
    // An invalid key means there was no neighbour, as when the list held a single voucher.
    if (sonraki.isValid())
        refreshAt(kFisAnahtari, sonraki);
    else
        refreshToLast();
    grid()->setFocus();
}

void TFMuhasebefis::BYazdirClick() {
    // Without a voucher there is no key to print, so the user is told and nothing else happens.
    if (isEmpty()) {
        HataMesaj(QStringLiteral("Yazdırmak İçin Önce Bir Fişin Girin."), 10001);
        return;
    }
    MuhasebeFisiYazdir(this, currentKey().toInt());
    grid()->setFocus();
}

void TFMuhasebefis::MsFisKontrolClick() {
    // The test window is modal and lives in this block, so the focus returns to the list after it
    // is gone.
    guarded([this] {
        TFMuhhatalifis F(this);
        F.showModal();
    });
    grid()->setFocus();
}
