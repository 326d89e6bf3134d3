/*
 * Shows the bank accounts as a sortable, searchable list and starts the work on the current one:
 * card editing, deletion, balance rebuilding, statement and the other account windows. The
 * constructor wires columns, buttons, rights and menu entries to the list window it derives from.
 * The actions identify the account by its Sirano, read from the current row at the moment of the
 * click. Those that change data then refresh the list and place it on a chosen Sirano, so the user
 * does not lose the position.
 */
#include "cashbank/windows/tfbanhesap.h"

#include "cashbank/banka_bakiye.h"
#include "cashbank/banka_kart.h"
#include "cashbank/banka_listesi.h"
#include "cashbank/windows/banka_kart_islemi.h"
#include "cashbank/windows/banka_pencereleri.h"
#include "cashbank/windows/tfbankaekstre.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/shell_hooks.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

// Key of the list: currentKey() returns this field's value, and every refreshAt and moveTo here
// searches by it.
const QString kSirano = QStringLiteral("Sirano");
// Also the name under which the window enters the window menu and is taken out again, so both
// calls must use this one constant.
const QString kBaslik = QStringLiteral("Banka Hesapları");
// Ties the chosen columns to this screen: the dialog for choosing them and prepare() must use the
// same name, or the choice would not be found again.
const QString kEkran = QStringLiteral("Bankalar");

// Field, title, kind and width of each column. The constructor also offers every field here for
// sorting, so a new row must name a field that the list query returns.
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Bankakod", "Banka Kod", ColumnKind::Text, 100},
    {"Bankaadi", "Banka Adı", ColumnKind::Text, 220},
    {"Sube", "Şube", ColumnKind::Text, 120},
    {"Hesapno", "Hesap No", ColumnKind::Text, 140},
    {"Bakiye", "Bakiye", ColumnKind::Float, 110},
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Kkartbak", "K.Kartı Bloke", ColumnKind::Float, 110},
    {"Ozelkod", "Özel Kod", ColumnKind::Text, 70},
    {"Acan", "Açan", ColumnKind::Text, 70},
    {"Actarih", "Aç.Tarihi", ColumnKind::Date, 80},
    {"Acsaat", "Aç.Saat", ColumnKind::Text, 50},
    {"Degistiren", "Değiştiren", ColumnKind::Text, 70},
    {"Degtarih", "Değ.Tarihi", ColumnKind::Date, 80},
    {"Degsaat", "Değ.Saati", ColumnKind::Text, 50},
};

} // namespace

TFbanhesap::TFbanhesap(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Fbanhesap"));
    setWindowTitle(kBaslik);
    setPlacementSection(QStringLiteral("Banka"));
    setScreenName(kEkran);
    // The same kind number 12 is given to KayitBilgisiGoster below; the two belong together.
    setRecordInfoKind(12);
    DbBanka = grid();
    DbBanka->setObjectName(QStringLiteral("DbBanka"));
    addColumns(kSutunlar);
    setQuery(BankaListeSorgusu(), kSirano);
    // The kinds search their column; any other column only orders the list.
    for (const ormo::ui::ColumnSpec& s : kSutunlar)
        addSortColumn(QLatin1String(s.field), QLatin1String(s.field));
    // Opened in name order; later showings keep the order the user chose.
    setDefaultOrder(QStringLiteral("Bankaadi"));
    setSearchField(QStringLiteral("Bankaadi"));

    SBRefresh = addRefreshButton();

    // The second argument of kartIslemi is the card operation: 1 new, 2 edit, 3 copy.
    BYeni = addAction(ormo::ui::ListAction::New, QStringLiteral("BYeni"),
                      QStringLiteral("Yeni - F7"), [this] { kartIslemi(BYeni, 1); });
    BDuzelt = addAction(ormo::ui::ListAction::Edit, QStringLiteral("BDuzelt"),
                        QStringLiteral("Düzelt - F8"), [this] { kartIslemi(BDuzelt, 2); });
    BKopyala = addAction(ormo::ui::ListAction::Copy, QStringLiteral("BKopyala"),
                         QStringLiteral("Kopyala-F6"), [this] { kartIslemi(BKopyala, 3); });
    BSil = addAction(ormo::ui::ListAction::Delete, QStringLiteral("BSil"),
                     QStringLiteral("Sil - F3"), [this] { BSilClick(); });
    BEkstre = addButton(QStringLiteral("BEkstre"), QStringLiteral("Ekstre (Ctrl+E)"),
                        [this] { BEkstreClick(); });
    // The key is read when the button is pressed, not when it is built, and an empty list has no
    // account to open the window for.
    BKomisyon = addButton(QStringLiteral("BKomisyon"), QStringLiteral("Komisyon Oranları"), [this] {
        if (!isEmpty())
            BankaPenceresiAc(QStringLiteral("TFBankakomisyonoran"), this, currentKey().toInt());
    });
    BAylik = addButton(QStringLiteral("BAylik"), QStringLiteral("Aylık"), [this] {
        if (!isEmpty())
            BankaPenceresiAc(QStringLiteral("TFStaylikdur"), this, currentKey().toInt());
    });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);

    setRightsField(QStringLiteral("Banka"));
    // Right 2 covers creating, so copying falls under it too; 3 is editing and 5 deleting.
    // BankaBakiyeDuzelt checks the same 3 by itself, since its menu entries have no button here.
    setRight(2, {BYeni, BKopyala});
    setRight(3, {BDuzelt});
    setRight(5, {BSil});

    addButtonEntry(QStringLiteral("Yeni"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("Sil"), BSil);
    addButtonEntry(QStringLiteral("Ekstre"), BEkstre, QKeySequence(Qt::CTRL | Qt::Key_E));
    addPopupEntry(QStringLiteral("Bakiye Kontrol"), QKeySequence(Qt::CTRL | Qt::Key_K),
                  [this] { BankaBakiyeDuzelt(false); });
    addPopupEntry(QStringLiteral("Bakiye Kontrol (Tüm Bankalar İçin)"),
                  QKeySequence(Qt::CTRL | Qt::Key_T), [this] { BankaBakiyeDuzelt(true); });
    addPopupEntry(QStringLiteral("Ekranda Gösterilecek Alanlar"), {},
                  [this] { EkrandaGosterilecekAlanlar(*DbBanka, kEkran, this); });
    addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (!isEmpty())
            KayitBilgisiGoster(12, currentKey().toInt(), this);
    });

    // F5 empties the search text. The context limits it to the time when this window or one of its
    // children has the focus, so it does not take the key from other windows.
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] { setSearchText({}); });
    // After the list's own sorting by the clicked title: the kind and the search follow it,
    // and the list stands on its first row (of the new order, where it is read off the
    // window's thread).
    connect(DbBanka->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        // The index comes from the header and is used to address the columns directly, so it is
        // checked against their number first.
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        // Null for a column that has no sort kind. SiralamaTuru then becomes 0 and no search field
        // is set, so the list is ordered by that column but not searched in it.
        const BankaSiralamasi* s = BankaListeSiralamasi(rows().column(sutun).field);
        SiralamaTuru = s ? s->Tur : 0;
        setSearchField(s ? QLatin1String(s->Arama) : QLatin1String(""));
        setSearchText({});
        moveToRow(0);
    });
    refreshOnReturn();
    PencereMenuGuncelle(1, kBaslik);
    // Comes after the buttons exist and setRight has assigned their numbers, because it works on
    // those assignments.
    guarded([this] { applyRights(); });
    resize(860, 480);
}

// Counterpart of the call with 1 in the constructor; without it the menu would keep an entry for a
// window that is gone.
TFbanhesap::~TFbanhesap() {
    PencereMenuGuncelle(2, kBaslik);
}

void TFbanhesap::prepare() {
    AlanlariUygula(*DbBanka, kEkran);
}

void TFbanhesap::BankaGit(int Sirano) {
    moveTo(kSirano, Sirano);
}

// Runs one card operation and follows its result. Only a new card (1) may start from an empty
// list, and it passes 0 as the account; edit and copy pass the current key. The list is refreshed
// only when BankaKartiAc reports success, and then stands on the card in kaydedilen, which for a
// new or copied card is not the row it started from. The grid gets the focus back in either case.
void TFbanhesap::kartIslemi(QPushButton* dugme, int Islem) {
    if (!buttonActs(dugme) || (Islem != 1 && isEmpty()))
        return;
    int kaydedilen = 0;
    if (BankaKartiAc(this, Islem, Islem == 1 ? 0 : currentKey().toInt(), 40001, kaydedilen))
        refreshAt(kSirano, kaydedilen);
    DbBanka->setFocus();
}

void TFbanhesap::BSilClick() {
    if (isEmpty() || !buttonActs(BSil))
        return;
    // Taken once, before any message appears, so that the check and the deletion concern the same
    // account.
    const int sirano = currentKey().toInt();
    ormo::db::Query q(hooks().database());
    // The result serves twice: any value but 0 refuses the deletion, and that value is passed on
    // with the warning. The check comes before the question, so the user is not asked to confirm
    // something that will be refused.
    if (const int yardim = BankaKartSilinemez(q, sirano)) {
        hooks().warn(QStringLiteral("Hareketi Olan Kartı Silemezsiniz !.."), yardim);
        return;
    }
    if (!hooks().confirmDelete())
        return;
    BankaKartSil(hooks().database(), sirano);
    // neighbourKey() is evaluated before refreshAt starts, while the list still has its old rows
    // around the deleted one.
    refreshAt(kSirano, neighbourKey());
}

// Collects the account numbers and hands them to the global function of the same name. The leading
// :: is needed there, because inside the class the plain name finds this member first.
void TFbanhesap::BankaBakiyeDuzelt(bool Tumu) {
    // Rewriting totals is an edit of the cards.
    if (isEmpty() || !hooks().rightGranted(QStringLiteral("Banka"), 3))
        return;
    // Remembered before the rebuild, so the list returns to the same account even when all of them
    // were processed.
    const QVariant sirano = currentKey();
    QList<int> bankalar;
    if (Tumu)
        for (const QVariant& k : ListeDegerleri(*this, kSirano))
            bankalar << k.toInt();
    else
        bankalar << sirano.toInt();
    ::BankaBakiyeDuzelt(hooks().database(), bankalar);
    refreshAt(kSirano, sirano);
}

// Code and name are taken from the current row and passed along as label texts; the statement
// itself works by the key.
void TFbanhesap::BEkstreClick() {
    if (isEmpty())
        return;
    BankaEkstresiAc(this, currentKey().toInt(), currentValue(QStringLiteral("Bankakod")).toString(),
                    currentValue(QStringLiteral("Bankaadi")).toString());
}
