/*
 * Lets the user pick a bank account from a list and hands the choice back through hidden fields.
 * One shared window is created by BansecOlustur and freed by BansecSil; in between, callers show
 * it with Goster. prepare resets rights and order at a showing, and sonucuGoster copies the
 * current row into the result fields whenever the current row changes or a card was handled. Those
 * fields keep their values after the window closes, so a caller should read them only after a
 * result of 1.
 */
#include "cashbank/windows/tfbansec.h"

#include "cashbank/banka_listesi.h"
#include "cashbank/windows/banka_kart_islemi.h"
#include "cashbank/windows/tfbankaekstre.h"
#include "platform/ui/fields.h"
#include "platform/ui/picker_buttons.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

using ormo::ui::ColumnKind;

// Null before BansecOlustur and after BansecSil; use it only between the two.
TFBansec* FBansec = nullptr;

TFBansec::TFBansec(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FBansec"));
    setWindowTitle(QStringLiteral("Banka Seçim ..."));
    setPlacementSection(QStringLiteral("Bankasec"));
    Gridgrup = gridBox();
    DbBanka = grid();
    DbBanka->setObjectName(QStringLiteral("DbBanka"));
    addColumn(QStringLiteral("Bankakod"), QStringLiteral("Banka Kod"), ColumnKind::Text, 100);
    addColumn(QStringLiteral("Bankaadi"), QStringLiteral("Banka Adı"), ColumnKind::Text, 220);
    addColumn(QStringLiteral("Sube"), QStringLiteral("Şube"), ColumnKind::Text, 120);
    addColumn(QStringLiteral("Hesapno"), QStringLiteral("Hesap No"), ColumnKind::Text, 140);
    addColumn(QStringLiteral("Bakiye"), {}, ColumnKind::Float, 110);
    addColumn(QStringLiteral("Kkartbak"), QStringLiteral("K.Kartı Bakiyesi"), ColumnKind::Float,
              110);
    setQuery(BankaListeSorgusu(), QStringLiteral("Sirano"));
    for (const BankaSiralamasi& s : BankaSecSiralamalari())
        addSortColumn(QLatin1String(s.Alan), QLatin1String(s.Sira));

    const ormo::ui::PickerButtons dugmeler = ormo::ui::addPickerButtons(
        *this,
        [this] {
            // An empty list cannot end in a choice, so result 1 implies that a row was current.
            if (!isEmpty())
                leave(1);
        },
        [this](QPushButton* b, int Mod) { kartIslemi(b, b == BKopyala ? 3 : Mod); }, {});
    BSec = dugmeler.choose;
    BYeni = dugmeler.add;
    BDuzelt = dugmeler.edit;
    BKopyala = dugmeler.copy;
    dugmeler.inspect->hide();
    BEkstre =
        addButton(QStringLiteral("BEkstre"), QStringLiteral("Ekstre"), [this] { BEkstreClick(); });
    BCik = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCik"),
                     QStringLiteral("Çık - ESC"), {});
    setRightsField(QStringLiteral("Banka"));
    setRight(2, {BYeni, BKopyala});
    setRight(3, {BDuzelt});
    addButtonEntry(QStringLiteral("Yeni Banka"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("Ekstre"), BEkstre);

    // What callers read after a choice; they follow the current row.
    LSirano = ormo::ui::named(new QLabel(this), QStringLiteral("LSirano"));
    EBankakod = ormo::ui::named(new QLineEdit(this), QStringLiteral("EBankakod"));
    EBankaadi = ormo::ui::named(new QLineEdit(this), QStringLiteral("EBankaadi"));
    ESube = ormo::ui::named(new QLineEdit(this), QStringLiteral("ESube"));
    EHesapno = ormo::ui::named(new QLineEdit(this), QStringLiteral("EHesapno"));
    for (QLineEdit* e : {EBankakod, EBankaadi, ESube, EHesapno}) {
        e->setReadOnly(true);
        e->hide();
    }
    LSirano->hide();

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // F5 works while the focus is in this window or one of its children, and not elsewhere in the
    // program.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] { setSearchText({}); });
    // After the list's own sorting by the clicked title: the kind and the search follow it.
    connect(DbBanka->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        // A column without an ordering sets the kind to 0 and leaves no search field, so an old
        // one is not searched by mistake.
        const BankaSiralamasi* s = BankaSecSiralamasi(rows().column(sutun).field);
        SiralamaTuru = s ? s->Tur : 0;
        setSearchField(s ? QLatin1String(s->Arama) : QLatin1String(""));
        setSearchText({});
    });
    // A Qt view gets a new selection model when its model is replaced, so this connection holds
    // only as long as the grid keeps its present one.
    connect(DbBanka->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { sonucuGoster(); });
    resize(760, 460);
}

TFBansec::~TFBansec() = default;

int TFBansec::Goster(QWidget* parent) {
    return showModalOver(parent);
}

void TFBansec::prepare() {
    applyRights();
    // Every showing starts in code order; the caller's search text stays.
    SiralamaTuru = 1;
    // Code order is expected as the first entry of the list, matching the 1 set above; the list
    // must not be empty.
    const BankaSiralamasi& s = BankaSecSiralamalari().front();
    setDefaultOrder(QLatin1String(s.Sira));
    setSearchField(QLatin1String(s.Arama));
}

// Copies the current row into the result fields. With no rows or no current row they are all
// cleared, so that a caller cannot read an earlier account.
void TFBansec::sonucuGoster() {
    const bool bos = isEmpty() || DbBanka->currentRow() < 0;
    const auto deger = [&](const char* alan) {
        return bos ? QString() : currentValue(QString::fromLatin1(alan)).toString();
    };
    LSirano->setText(deger("Sirano"));
    EBankakod->setText(deger("Bankakod"));
    EBankaadi->setText(deger("Bankaadi"));
    ESube->setText(deger("Sube"));
    EHesapno->setText(deger("Hesapno"));
}

// Opens the account card. Islem 1 creates a card and works on an empty list with key 0; other
// operations need a current row.
void TFBansec::kartIslemi(QPushButton* dugme, int Islem) {
    if (!buttonActs(dugme) || (Islem != 1 && isEmpty()))
        return;
    int kaydedilen = 0;
    // Only a saved card causes a reread, which then looks for the key the card handed back, such
    // as that of a new account.
    if (BankaKartiAc(this, Islem, Islem == 1 ? 0 : currentKey().toInt(), 10001, kaydedilen))
        refreshAt(QStringLiteral("Sirano"), kaydedilen);
    // Called directly because an edited card can change the values while the current row stays the
    // same, and then no currentChanged signal comes.
    sonucuGoster();
    DbBanka->setFocus();
}

void TFBansec::BEkstreClick() {
    if (isEmpty())
        return;
    BankaEkstresiAc(this, currentKey().toInt(), currentValue(QStringLiteral("Bankakod")).toString(),
                    currentValue(QStringLiteral("Bankaadi")).toString());
}

// Repeated calls keep the existing window. It has no parent, so no Qt owner deletes it and
// BansecSil must.
void BansecOlustur() {
    if (!FBansec)
        FBansec = new TFBansec();
}

void BansecSil() {
    delete FBansec;
    // Cleared so that a second call deletes nothing and BansecOlustur could make a new window.
    FBansec = nullptr;
}
