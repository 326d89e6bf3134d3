/*
 * Shows the chart of accounts and starts what can be done with an account: entry, viewing,
 * deletion, sub-ledger and monthly state. The constructor sets up columns, buttons, rights and
 * menu; prepare then reads the balance setting, builds the query and arranges the columns. Actions
 * work on the current row and put the list back on a fitting row afterwards. Two longer tasks, the
 * check of main accounts and the loading of the standard plan, run under a wait window that is
 * closed before the list is used again.
 */
#include "ledger/windows/tfhesplan.h"

#include "ledger/hesplan_kaydet.h"
#include "ledger/hesplan_liste.h"
#include "ledger/hesplan_record.h"
#include "ledger/standart_hesap_plani.h"
#include "ledger/windows/tfmuhhesaylik.h"
#include "ledger/windows/trmuavin.h"
#include "platform/db/connection.h"
#include "platform/ui/window_hooks.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/alan_secimi.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QPushButton>

using ormo::ui::ColumnKind;

namespace {

// The same text is the base caption and the name under which the window is added to and removed
// from the window menu, so both menu calls must use it.
const QString kBaslik = QStringLiteral("Hesap Planı");
const QString kEkran = QStringLiteral("Hesplan");

const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Hesapkod", "Hesap Kodu", ColumnKind::Text, 120},
    {"Hesapadi", "Hesap Adı", ColumnKind::Text, 280},
    {"Borc", "Borç", ColumnKind::Float, 110},
    {"Alacak", "Alacak", ColumnKind::Float, 110},
    {"Birim", "Birim", ColumnKind::Text, 60},
    {"Ozelkod1", "Özel Kod-1", ColumnKind::Text, 70},
    {"Ozelkod2", "Özel Kod-2", ColumnKind::Text, 70},
    {"Ozelkod3", "Özel Kod-3", ColumnKind::Text, 70},
};

} // namespace

TFHesplan::TFHesplan(QWidget* parent) : HesapListesi(kBaslik, parent) {
    setObjectName(QStringLiteral("FHesplan"));
    setPlacementSection(QStringLiteral("Hesplan"));
    setScreenName(kEkran);
    setRecordInfoKind(24);
    grid()->setObjectName(QStringLiteral("DbHesplan"));
    addColumns(kSutunlar);

    // After a save the list stands on the saved account.
    GirisDugmeleriniKur([this](int, const HesplanKaydi& k) {
        refreshAt(QStringLiteral("Hesapkod"), k.Hesapkod);
        grid()->setFocus();
    });
    BIncele = addAction(ormo::ui::ListAction::Inspect, QStringLiteral("BIncele"),
                        QStringLiteral("İncele - F4"), [this] {
                            // The entry method requires a record to fill, but viewing has no use
                            // for it, so it is dropped.
                            HesplanKaydi k;
                            if (buttonActs(BIncele))
                                HesapGirisi(4, k);
                        });
    BSil = addAction(ormo::ui::ListAction::Delete, QStringLiteral("BSil"),
                     QStringLiteral("Sil - F3"), [this] { BSilClick(); });
    // The sub-ledger and the monthly state of the current account.
    BMuavin = addButton(QStringLiteral("BMuavin"), QStringLiteral("Muavin"), [this] {
        if (!isEmpty())
            MuavinAc(this, currentValue(QStringLiteral("Hesapkod")).toString(),
                     currentValue(QStringLiteral("Hesapadi")).toString(), currentKey().toInt());
    });
    BAylik = addButton(QStringLiteral("BAylik"), QStringLiteral("Aylık"), [this] {
        if (!isEmpty())
            HesapAylikDurumuAc(this, currentKey().toInt(),
                               currentValue(QStringLiteral("Hesapkod")).toString(),
                               currentValue(QStringLiteral("Hesapadi")).toString());
    });
    BIslemler = addButton(QStringLiteral("BIslemler"), QStringLiteral("İşlemler"),
                          [this] { popupMenu()->exec(QCursor::pos()); });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış - ESC"), {});
    // BDuzelt is created by GirisDugmeleriniKur, so that call has to come first; before it the
    // pointer is null.
    setActivateButton(BDuzelt);

    // Rights can be tied only to buttons that already exist, and all of them must be tied before
    // applyRights runs further down.
    setRight(4, {BIncele});
    setRight(5, {BSil});

    addButtonEntry(QStringLiteral("Muavin (Ekstre)"), BMuavin, QKeySequence(Qt::CTRL | Qt::Key_E));
    addPopupEntry(QStringLiteral("Ana Hesapda Hareket Varmı Kontrolü"), {},
                  [this] { AnaHesapHareketKontrolu(); });
    addPopupEntry(QStringLiteral("Standart Tek Düzen Hesap Planını Aç"), {},
                  [this] { StandartHesapPlaniniAc(); });
    addPopupEntry(QStringLiteral("Ekranda Gösterilecek Alanlar"), {},
                  [this] { EkrandaGosterilecekAlanlar(*grid(), kEkran, this); });
    FiltreVeKayitBilgisiKur();
    refreshOnReturn();
    PencereMenuGuncelle(1, kBaslik);
    guarded([this] { applyRights(); });
    resize(900, 520);
}

TFHesplan::~TFHesplan() {
    // Takes back the menu entry made in the constructor; without it the menu would keep naming a
    // closed window.
    PencereMenuGuncelle(2, kBaslik);
}

void TFHesplan::prepare() {
    // Balances only when the settings say "Görülsün" (0); an empty setting hides them.
    const QVariant ayar =
        hooks().database().scalar(QStringLiteral("SELECT HesplBakGos FROM Params"));
    // The null and empty checks are needed because both convert to the number 0, which is the
    // value for showing. So "0" shows the balances, "1" hides them, and an empty text hides them
    // although toInt gives 0.
    bakiyeli_ = !ayar.isNull() && ayar.toString() != QString() && ayar.toInt() == 0;
    Filtre.Temizle();
    // Needs bakiyeli_ and the cleared filter from the lines above, since the query asks Bakiyeli()
    // whether to include the balances.
    ListeyiKur();
    AlanlariUygula(*grid(), kEkran);
    // Runs after the chosen column layout has been applied, so a layout that includes Borc or
    // Alacak cannot bring them back when balances are off. With balances on, the layout is left as
    // it is.
    for (const char* alan : {"Borc", "Alacak"})
        for (int i = 0; i < static_cast<int>(rows().columns().size()); ++i)
            if (rows().column(i).field == QLatin1String(alan) && !bakiyeli_)
                grid()->setColumnHidden(i, true);
}

void TFHesplan::BSilClick() {
    if (isEmpty() || !buttonActs(BSil))
        return;
    // Key and code are taken once, before the question to the user, so the check and the delete
    // concern the same account.
    const int sirano = currentKey().toInt();
    const QString kod = currentValue(QStringLiteral("Hesapkod")).toString();
    {
        // The block ends the query before the confirmation and the delete. Checking here spares
        // the user a question about an account that cannot go.
        ormo::db::Query q(hooks().database());
        if (HesabaHareketVar(q, sirano)) {
            hooks().warn(QStringLiteral("Bu hesaba hareket girilmiş. Silemezsiniz."), 10001);
            return;
        }
    }
    if (!hooks().confirmDelete())
        return;
    // The neighbour has to be asked for while the row is still in the list; after the delete there
    // would be no current row to start from.
    const QVariant komsu = neighbourKey();
    // Lines posted meanwhile by another user are found again inside the delete.
    const QString red = HesplanSil(hooks().database(), sirano, kod);
    // The delete reports a refusal as text; then the list is left alone and the selection stays.
    if (!red.isEmpty()) {
        hooks().warn(red, 10001);
        return;
    }
    refreshAt(QStringLiteral("Sirano"), komsu);
}

void TFHesplan::AnaHesapHareketKontrolu() {
    QString kod;
    {
        // The block closes the wait window before a message appears, so the two do not stand on
        // the screen together.
        WaitWindow bekle(QStringLiteral("Hesap Kodları Bulunuyor ..."));
        kod = AltHesabiOlanHareketliHesap(hooks().database());
    }
    if (kod.isEmpty()) {
        hooks().warn(
            QStringLiteral("Alt Hesabı Varken Ana Hesaba Girilmiş Bir Hesap Bulunamadı !.."),
            10001);
        return;
    }
    hooks().warn(QStringLiteral("Alt Hesabı Varken Ana Hesaba Hareket Girilmiş Bir Hesap : ") + kod,
                 10001);
    // Only one account is reported per run; the list goes to it so that it can be dealt with, and
    // the check is then started again for the next.
    moveTo(QStringLiteral("Hesapkod"), kod);
}

void TFHesplan::StandartHesapPlaniniAc() {
    {
        WaitWindow bekle(QStringLiteral("Ana Hesaplar Açılıyor ..."), true);
        int tablo = 0;
        StandartHesapPlaniAc(
            hooks().database(), Dm->DBK_Zodozezel, [&](int Tablo, int Satir, int Toplam) {
                // The caption changes only when the table number does, not for each row. It starts
                // at 0, so the first call with another number already replaces the opening text.
                if (Tablo != tablo) {
                    tablo = Tablo;
                    bekle.setText(QStringLiteral("Standart Hesap Planı Açılıyor ..."));
                }
                // Adds 1 so that the bar ends full: with 200 rows, row 0 shows 1 of 200 and row
                // 199 shows 200 of 200.
                bekle.setProgress(Satir + 1, Toplam);
            });
    }
    // Read again after the wait window has gone, so that the loaded accounts appear.
    refresh();
}
