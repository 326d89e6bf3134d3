/*
 * Shows the staff cards in a list window and starts the work on the selected one. The constructor
 * declares the columns, query, orders, buttons, rights and menu entries, and ties the buttons to
 * the handlers below it. A handler that needs a selected card returns on an empty list, then takes
 * the key and hands it to a dialog or a service. When the data may have changed, the list is
 * reloaded at a chosen key, so the user's place in it is kept.
 */
#include "staff/windows/tfperkart.h"

#include "platform/db/connection.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/shell_hooks.h"
#include "staff/personel_kart.h"
#include "staff/windows/personel_pencereleri.h"

#include <QDate>
#include <QHeaderView>
#include <QPushButton>

using ormo::ui::ColumnKind;

namespace {

// Key column of the query and also the name bound to :Persirano in the delete check, so those
// texts have to change together with it.
const QString kSirano = QStringLiteral("Persirano");
const QString kBaslik = QStringLiteral("Personel Kartları");
const QString kEkran = QStringLiteral("Fperkart");
const QString kBulunamadi = QStringLiteral("Personel Hesabına Ait Bilgiler Bulunamadı !..");

// The first text of an entry must equal a result column of the query in the constructor; Calissube
// is the alias given there to the branch description.
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Perkod", "Personel Kod", ColumnKind::Text, 100},
    {"Perissoy", "İsim Soyisim", ColumnKind::Text, 200},
    {"Perevtel", "Ev Telefonu", ColumnKind::Text, 100},
    {"Perozel", "Özel Kod", ColumnKind::Text, 70},
    {"Peraldigi", "Aldığı", ColumnKind::Float, 100},
    {"Perverdigi", "Alacağı", ColumnKind::Float, 100},
    {"Pergorev", "Görevi", ColumnKind::Text, 120},
    {"Calissube", "Şube", ColumnKind::Text, 120},
    {"Yemekucreti", "Yemek Bedeli", ColumnKind::Float, 90},
    {"Otomasno", "Otomasyon No", ColumnKind::Text, 90},
};

// The three orders of the list, each with its search.
const char* const kSiralar[] = {"Perkod", "Perissoy", "Pergorev"};

} // namespace

TFPerkart::TFPerkart(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FPerkart"));
    setWindowTitle(kBaslik);
    setPlacementSection(QStringLiteral("Personel"));
    setScreenName(kEkran);
    setRecordInfoKind(17);
    grid()->setObjectName(QStringLiteral("DbPersonel"));
    addColumns(kSutunlar);
    // The LEFT JOIN keeps employees without a branch in the list; their Calissube is null.
    setQuery(QStringLiteral("SELECT Personel.Persirano, Personel.Perkod, Personel.Perissoy, "
                            "Personel.Perevtel, Personel.Perozel, Personel.Peraldigi, "
                            "Personel.Perverdigi, Personel.Pergorev, Persube.Aciklama AS "
                            "Calissube, Personel.Yemekucreti, Personel.Otomasno FROM Personel "
                            "LEFT JOIN Persube ON Personel.Persube = Persube.Sirano"),
             kSirano);
    // Perkod, for example, gets the sort expression Personel.Perkod. The table name keeps the
    // expression unambiguous beside the joined Persube.
    for (const char* s : kSiralar)
        addSortColumn(QLatin1String(s), QStringLiteral("Personel.") + QLatin1String(s));
    setDefaultOrder(QStringLiteral("Personel.Perkod"));
    setSearchField(QStringLiteral("Perkod"));

    BYeni = addAction(ormo::ui::ListAction::New, QStringLiteral("BYeni"),
                      QStringLiteral("Yeni - F7"), [this] { kartIslemi(BYeni, 1); });
    BDuzelt = addAction(ormo::ui::ListAction::Edit, QStringLiteral("BDuzelt"),
                        QStringLiteral("Düzelt - F8"), [this] { kartIslemi(BDuzelt, 2); });
    BIncele = addAction(ormo::ui::ListAction::Inspect, QStringLiteral("BIncele"),
                        QStringLiteral("İncele - F4"), [this] { kartIslemi(BIncele, 3); });
    BKopyala = addAction(ormo::ui::ListAction::Copy, QStringLiteral("BKopyala"),
                         QStringLiteral("Kopyala-F6"), [this] { kartIslemi(BKopyala, 4); });
    BSil = addAction(ormo::ui::ListAction::Delete, QStringLiteral("BSil"),
                     QStringLiteral("Sil - F3"), [this] { BSilClick(); });
    BEkstre =
        addButton(QStringLiteral("BEkstre"), QStringLiteral("Ekstre"), [this] { BEkstreClick(); });
    BOdeme =
        addButton(QStringLiteral("BOdeme"), QStringLiteral("Ödeme"), [this] { BOdemeClick(); });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);

    setRightsField(QStringLiteral("Personel"));
    setRight(2, {BYeni, BKopyala});
    setRight(3, {BDuzelt});
    setRight(4, {BIncele});
    setRight(5, {BSil});
    setRight(11, {BEkstre});

    addButtonEntry(QStringLiteral("Yeni Kart"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("İncele"), BIncele);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("Sil"), BSil);
    addButtonEntry(QStringLiteral("Ekstre"), BEkstre, QKeySequence(Qt::CTRL | Qt::Key_E));
    addPopupEntry(QStringLiteral("Bakiye Kontrol"), QKeySequence(Qt::CTRL | Qt::Key_K),
                  [this] { BakiyeKontrol(false); });
    addPopupEntry(QStringLiteral("Bakiye Kontrol (Tüm Kartlar İçin)"),
                  QKeySequence(Qt::CTRL | Qt::Key_T), [this] { BakiyeKontrol(true); });
    addButtonEntry(QStringLiteral("Ödeme"), BOdeme);
    addPopupEntry(QStringLiteral("Ekranda Gösterilecek Alanlar"), {},
                  [this] { EkrandaGosterilecekAlanlar(*grid(), kEkran, this); });
    addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (!isEmpty())
            KayitBilgisiGoster(17, currentKey().toInt(), this);
    });

    // A title click of an order empties the search, which then goes by that column.
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        const QString alan = rows().column(sutun).field;
        // A click on Pergorev, at index 2, gives SiralamaTuru 3. A column outside the three orders
        // leaves the search field as it was, but the search text is emptied all the same.
        for (int i = 0; i < 3; ++i)
            if (alan == QLatin1String(kSiralar[i])) {
                SiralamaTuru = i + 1;
                setSearchField(alan);
            }
        setSearchText({});
    });
    refreshOnReturn();
    PencereMenuGuncelle(1, kBaslik);
    // Comes after the buttons are made and the setRight calls are done, since the rights act on
    // what has been registered by then.
    guarded([this] { applyRights(); });
    resize(1000, 520);
}

TFPerkart::~TFPerkart() {
    PencereMenuGuncelle(2, kBaslik);
}

// Uses the same screen name as the column chooser in the popup menu, so both work on one set of
// columns.
void TFPerkart::prepare() {
    AlanlariUygula(*grid(), kEkran);
}

// Islem is 1 for new, 2 for edit, 3 for inspect and 4 for copy. A new card needs no selected row
// and passes key 0; the others return on an empty list. After a save the list is reloaded at
// kaydedilen, the key reported by the dialog, so that a new or copied card can be selected at
// once.
void TFPerkart::kartIslemi(QPushButton* dugme, int Islem) {
    if (!buttonActs(dugme) || (Islem != 1 && isEmpty()))
        return;
    int kaydedilen = 0;
    if (PersonelKartiAc(this, Islem, Islem == 1 ? 0 : currentKey().toInt(), kBulunamadi,
                        kaydedilen))
        refreshAt(kSirano, kaydedilen);
    grid()->setFocus();
}

// The movements are counted before the confirmation, so the user is not asked about a card that
// cannot be deleted. PersonelKartSil decides again afterwards, and a false result gives the same
// warning.
void TFPerkart::BSilClick() {
    if (isEmpty() || !buttonActs(BSil))
        return;
    const int sirano = currentKey().toInt();
    if (hooks()
            .database()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM Perhar WHERE Persirano = "
                                   ":Persirano"),
                    {{kSirano, sirano}})
            .toInt() > 0) {
        hooks().warn(HareketliKartSilinmezMesaji(), 10001);
        return;
    }
    if (!hooks().confirmDelete())
        return;
    // A movement written meanwhile keeps the card.
    if (!PersonelKartSil(hooks().database(), sirano))
        hooks().warn(HareketliKartSilinmezMesaji(), 10001);
    // neighbourKey is evaluated before the reload, while the list still holds the rows from before
    // the delete.
    refreshAt(kSirano, neighbourKey());
}

// The selected key is read before the repair and used for the reload, so the same card stays
// selected with its new totals.
void TFPerkart::BakiyeKontrol(bool Tumu) {
    if (isEmpty())
        return;
    const QVariant sirano = currentKey();
    // The list holds every card: "all" repairs them in one statement.
    if (Tumu)
        PersonelBakiyeleriKontrol(hooks().database());
    else
        PersonelBakiyeKontrol(hooks().database(), sirano.toInt());
    refreshAt(kSirano, sirano);
}

void TFPerkart::BOdemeClick() {
    if (isEmpty())
        return;
    const QVariant sirano = currentKey();
    // Reloads just when the payment dialog reports success, because a payment can change the
    // totals shown.
    if (PersonelOdemesiAc(this, sirano.toInt()))
        refreshAt(kSirano, sirano);
}

void TFPerkart::BEkstreClick() {
    if (isEmpty() || !buttonActs(BEkstre))
        return;
    // The statement starts on the first day of the current month: opened on 17 May, it begins on 1
    // May.
    const QDate bugun = QDate::currentDate();
    PersonelEkstresiAc(
        this, currentKey().toInt(), currentValue(QStringLiteral("Perkod")).toString(),
        currentValue(QStringLiteral("Perissoy")).toString(), QDate(bugun.year(), bugun.month(), 1));
}
