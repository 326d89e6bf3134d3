/*
 * Lets the user pick an employee from a list over the Personel table and passes the key, code and
 * name of the chosen row to the caller. PersonelSec creates the shared window on first use, shows
 * it modally and reads the current row once the showing has ended with 1. While the window is
 * open, a change of current row is copied to three hidden fields, and the card buttons open the
 * card window and then bring the list to the saved record. PersecSil ends the shared window's
 * life, and a later PersonelSec builds a fresh one.
 */
#include "staff/windows/personel_secici.h"

#include "platform/ui/fields.h"
#include "platform/ui/picker_buttons.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "staff/windows/personel_pencereleri.h"

#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

using ormo::ui::ColumnKind;

TFPersec* FPersec = nullptr;

namespace {

const QString kSirano = QStringLiteral("Persirano");

} // namespace

TFPersec::TFPersec(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FPersec"));
    setWindowTitle(QStringLiteral("Personel Seçimi"));
    setPlacementSection(QStringLiteral("Persec"));
    grid()->setObjectName(QStringLiteral("DbPersonel"));
    addColumn(QStringLiteral("Perkod"), QStringLiteral("Personel Kod"), ColumnKind::Text, 110);
    addColumn(QStringLiteral("Perissoy"), QStringLiteral("Personel İsmi"), ColumnKind::Text, 240);
    addColumn(QStringLiteral("Perevtel"), QStringLiteral("Telefon"), ColumnKind::Text, 110);
    // Persirano has no column in the grid but must stay in the select: it is the key of the rows
    // and sonucuGoster reads it from the current one.
    setQuery(QStringLiteral("SELECT Persirano, Perkod, Perissoy, Perevtel FROM Personel"), kSirano);
    for (const char* alan : {"Perkod", "Perissoy"})
        addSortColumn(QLatin1String(alan), QLatin1String(alan));
    setDefaultOrder(QStringLiteral("Perkod"));
    setSearchField(QStringLiteral("Perkod"));

    const ormo::ui::PickerButtons dugmeler = ormo::ui::addPickerButtons(
        *this,
        [this] {
            // On an empty list the click does nothing, so the window stays open instead of ending
            // with 1 and no row behind it.
            if (!isEmpty())
                leave(1);
        },
        [this](QPushButton* b, int Mod) { kartIslemi(b, b == BKopyala ? 4 : Mod); },
        QStringLiteral("İncele - F4"));
    BSec = dugmeler.choose;
    BYeni = dugmeler.add;
    BDuzelt = dugmeler.edit;
    BKopyala = dugmeler.copy;
    BIncele = dugmeler.inspect;
    BEkstre = addButton(QStringLiteral("BEkstre"), QStringLiteral("Ekstre"), [this] { ekstre(); });
    BCik = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCik"),
                     QStringLiteral("Çık - ESC"), {});
    setRightsField(QStringLiteral("Personel"));
    setRight(2, {BYeni, BKopyala});
    setRight(3, {BDuzelt});
    setRight(4, {BIncele});
    setRight(11, {BEkstre});
    addButtonEntry(QStringLiteral("Seç"), BSec);
    addButtonEntry(QStringLiteral("Yeni Kart"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("İncele"), BIncele);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("Ekstre"), BEkstre, QKeySequence(Qt::CTRL | Qt::Key_E));

    // What callers read after a choice; they follow the current row.
    LSirano = ormo::ui::named(new QLabel(this), QStringLiteral("LSirano"));
    EPerkod = ormo::ui::named(new QLineEdit(this), QStringLiteral("EPerkod"));
    Eisim = ormo::ui::named(new QLineEdit(this), QStringLiteral("Eisim"));
    for (QWidget* w : std::initializer_list<QWidget*>{LSirano, EPerkod, Eisim})
        w->hide();

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] { setSearchText({}); });
    // The search follows the order chosen by a title click.
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        const QString alan = rows().column(sutun).field;
        // A click on the Perevtel title keeps the previous search field, as that column is not
        // among the sort columns; the typed text is cleared all the same.
        if (alan == QLatin1String("Perkod") || alan == QLatin1String("Perissoy"))
            setSearchField(alan);
        setSearchText({});
    });
    connect(grid()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { sonucuGoster(); });
    resize(520, 420);
}

TFPersec::~TFPersec() = default;

int TFPersec::Goster(QWidget* parent) {
    return showModalOver(parent);
}

void TFPersec::prepare() {
    applyRights();
}

void TFPersec::sonucuGoster() {
    // Without a current row all three fields are emptied, so the employee shown before cannot be
    // taken for the present choice.
    const bool bos = isEmpty() || grid()->currentRow() < 0;
    const auto deger = [&](const char* alan) {
        return bos ? QString() : currentValue(QString::fromLatin1(alan)).toString();
    };
    LSirano->setText(deger("Persirano"));
    EPerkod->setText(deger("Perkod"));
    Eisim->setText(deger("Perissoy"));
}

void TFPersec::kartIslemi(QPushButton* dugme, int Islem) {
    // Only operation 1, a new card, can run without a row. On an empty list 1 goes on with key 0,
    // while 4 returns here.
    if (!buttonActs(dugme) || (Islem != 1 && isEmpty()))
        return;
    int kaydedilen = 0;
    if (PersonelKartiAc(this, Islem, Islem == 1 ? 0 : currentKey().toInt(),
                        QStringLiteral("Personele Hesaba Ait Bilgiler Bulunamadı !.."), kaydedilen))
        refreshAt(kSirano, kaydedilen);
    // An edit can change the code or name while the same row stays current; currentChanged need
    // not fire then, so the fields are filled again here.
    sonucuGoster();
    grid()->setFocus();
}

void TFPersec::ekstre() {
    if (isEmpty())
        return;
    const QDate bugun = QDate::currentDate();
    // The statement starts on 1 January of the current year: opened on 15 August 2024, it is given
    // 1 January 2024.
    PersonelEkstresiAc(
        this, currentKey().toInt(), currentValue(QStringLiteral("Perkod")).toString(),
        currentValue(QStringLiteral("Perissoy")).toString(), QDate(bugun.year(), 1, 1));
}

void PersecOlustur() {
    if (!FPersec)
        FPersec = new TFPersec();
}

void PersecSil() {
    delete FPersec;
    FPersec = nullptr;
}

bool PersonelSec(QWidget* parent, int& Persirano, QString& Perkod, QString& Perissoy) {
    PersecOlustur();
    // On false the three output arguments are left as the caller passed them.
    if (FPersec->Goster(parent) != 1 || FPersec->isEmpty())
        return false;
    Persirano = FPersec->currentKey().toInt();
    Perkod = FPersec->currentValue(QStringLiteral("Perkod")).toString();
    Perissoy = FPersec->currentValue(QStringLiteral("Perissoy")).toString();
    return true;
}
