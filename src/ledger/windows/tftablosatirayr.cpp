/*
 * Edits one statement row together with its detail lines, and offers a picker for account groups.
 * The details live in a draft work table while the dialog is open: prepareFields fills it, the two
 * add buttons append to it, and ayrintilariOku shows its content in the grid. Nothing reaches the
 * stored row until write copies the fields into Satir and saves them along with the whole draft.
 * The draft is reached through hooks().database(), the stored rows through Dm->DBK_Zodozezel, so
 * the two connections must not be swapped.
 */
#include "ledger/windows/tftablosatirayr.h"

#include "ledger/mali_tablo_taslak.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/data/tdm.h"
#include "shell/ui/hesap_secici.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

TFTablosatirayr::TFTablosatirayr(int Mod, MaliTabloSatiri Satir_, QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent), Satir(std::move(Satir_)), Mod_(Mod) {
    setObjectName(QStringLiteral("FTablosatirayr"));
    setWindowTitle(QStringLiteral("Tablo Satır Ayrıntısı ..."));
    EKod = ormo::ui::textField(body(), QStringLiteral("EKod"), 20);
    EAciklama = ormo::ui::textField(body(), QStringLiteral("EAciklama"), 50);
    EOndeger = ormo::ui::numberField(body(), QStringLiteral("EOndeger"));
    ECarideger = ormo::ui::numberField(body(), QStringLiteral("ECarideger"));
    // The order of these entries is part of the stored data: Hesaplama is the index plus one, so 1
    // adds, 2 subtracts and 3 has no effect. Inserting or reordering entries would change the
    // meaning of saved rows.
    EHesaplama = ormo::ui::comboField(
        body(), QStringLiteral("EHesaplama"),
        {QStringLiteral("Ekle (+)"), QStringLiteral("Çıkar (-)"), QStringLiteral("Etkisiz")});
    DbAyrinti = ormo::ui::named(new ormo::ui::GridView(body()), QStringLiteral("DbAyrinti"));
    DbAyrinti->gridModel().setColumns(
        {{QStringLiteral("Satirno"), QStringLiteral("Sıra"), ColumnKind::Integer, 50},
         {QStringLiteral("Kod"), QStringLiteral("Kod"), ColumnKind::Text, 110},
         {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 300}});
    DbAyrinti->setLook(hooks().gridLook());
    auto* dugmeler = new QWidget(body());
    auto* satir = new QHBoxLayout(dugmeler);
    satir->setContentsMargins(0, 0, 0, 0);
    BHesapEkle = addButtonIn(satir, QStringLiteral("BHesapEkle"), QStringLiteral("Hesap Ekle"),
                             [this] { BHesapEkleClick(); });
    BGrupEkle = addButtonIn(satir, QStringLiteral("BGrupEkle"), QStringLiteral("Grup Ekle"),
                            [this] { BGrupEkleClick(); });
    // Details are not removed and rows not added here.
    BSil = addButtonIn(satir, QStringLiteral("BSil"), QStringLiteral("Sil"), {});
    BSil->setEnabled(false);
    BSatirEkle =
        addButtonIn(satir, QStringLiteral("BSatirEkle"), QStringLiteral("Tablo Satırı Ekle"), {});
    BSatirEkle->setEnabled(false);
    ormo::ui::Form(body())
        .row(QStringLiteral("Satır Kod"), {EKod})
        .row(QStringLiteral("Açıklama"), {EAciklama})
        .row(QStringLiteral(" Önceki Dönem "), {EOndeger})
        .row(QStringLiteral(" Cari Dönem "), {ECarideger})
        .row(QStringLiteral(" Hesaplama Şekli "), {EHesaplama})
        .row(DbAyrinti)
        .row(dugmeler);
    requireText(EKod, QStringLiteral("Satır Kodunu Girmelisiniz !.."));
    requireText(EAciklama, QStringLiteral("Satır Açıklamasını Girmelisiniz !.."));
    addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EKod);
    resize(620, 520);
}

// Shows Satir in the fields and loads the draft. A new row also goes through the fill, with an
// empty list, because write saves whatever the draft holds.
void TFTablosatirayr::prepareFields() {
    EKod->setText(Satir.Kod);
    EAciklama->setText(Satir.Aciklama);
    EOndeger->setValue(Satir.Ondeger);
    ECarideger->setValue(Satir.Carideger);
    // Stored values start at 1 and the list at 0: 3 gives index 2, "Etkisiz". A value of 0 would
    // give -1 and is held at 0, so it shows as "Ekle (+)" and is saved as 1.
    EHesaplama->setCurrentIndex(qBound(0, Satir.Hesaplama - 1, 2));
    MaliTabloTaslagiDoldur(
        hooks().database(),
        Mod_ == 2 ? MaliTabloAyrintilariGetir(Dm->DBK_Zodozezel, Satir.Satirno, Satir.Keyvalue)
                  : std::vector<MaliTabloAyrintisi>{});
    ayrintilariOku();
}

// Reloads the grid from the draft and moves to the line with the given code. The loop does not
// stop at a match, so if a code was added twice the cursor ends on the one with the highest
// Satirno, which comes last in this order.
void TFTablosatirayr::ayrintilariOku(const QString& Kod) {
    ormo::db::Query q(hooks().database(), MaliTabloTaslakSecimi(hooks().database()) +
                                              QStringLiteral(" ORDER BY Satirno"));
    q.open();
    DbAyrinti->gridModel().load(q);
    for (int r = 0; r < DbAyrinti->gridModel().rowCount(); ++r)
        if (DbAyrinti->gridModel().value(r, QStringLiteral("Kod")).toString() == Kod)
            DbAyrinti->setCurrentRow(r);
}

void TFTablosatirayr::BHesapEkleClick() {
    SecilenHesap h;
    if (!MuhasebeHesabiSec(this, {}, h))
        return;
    // The last argument tells the kinds of detail apart: 1 for a single account here, 2 for a
    // group in BGrupEkleClick.
    MaliTabloTaslaginaEkle(hooks().database(), h.Hesapkod, h.Hesapadi, 1);
    ayrintilariOku(h.Hesapkod);
}

void TFTablosatirayr::BGrupEkleClick() {
    TFTablosatgrupsec F(this);
    // An empty list has no current row to read a code from, so it counts as a cancelled choice
    // even when the result is 1.
    if (F.showModal() != 1 || F.isEmpty())
        return;
    const QString kod = F.currentValue(QStringLiteral("Hesapkod")).toString();
    MaliTabloTaslaginaEkle(hooks().database(), kod,
                           F.currentValue(QStringLiteral("Hesapadi")).toString(), 2);
    ayrintilariOku(kod);
}

// Satir is updated before the save because the save takes its values from there, and because the
// opener reads Satir.Kod after the dialog closes to find the row again.
bool TFTablosatirayr::write() {
    Satir.Kod = EKod->text();
    Satir.Aciklama = EAciklama->text();
    Satir.Ondeger = EOndeger->value();
    Satir.Carideger = ECarideger->value();
    Satir.Hesaplama = EHesaplama->currentIndex() + 1;
    MaliTabloSatiriKaydet(Dm->DBK_Zodozezel, Mod_, Satir, MaliTabloTaslagi(hooks().database()));
    return true;
}

// Lists the short account codes to choose from. Choosing closes the window with 1, the result
// BGrupEkleClick tests before it reads the current row; that row can still be read because the
// window object outlives showModal.
TFTablosatgrupsec::TFTablosatgrupsec(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FTablosatgrupsec"));
    setWindowTitle(QStringLiteral("Mali Tabloya Değer Seçimi ..."));
    grid()->setObjectName(QStringLiteral("DbGruplar"));
    addColumn(QStringLiteral("Hesapkod"), QStringLiteral("Kod"), ColumnKind::Text, 90);
    addColumn(QStringLiteral("Hesapadi"), QStringLiteral("Açıklama"), ColumnKind::Text, 320);
    // Codes of at most two characters: what LIKE '___%' (three or more) does not match.
    setQuery(QStringLiteral("SELECT Sirano, Hesapkod, Hesapadi FROM Hesplan WHERE Hesapkod NOT "
                            "LIKE '___%'"),
             QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Hesapkod"));
    QPushButton* sec = addAction(ListAction::Choose, QStringLiteral("BSec"),
                                 QStringLiteral("Seç - Enter"), [this] { leave(1); });
    addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(sec);
    resize(480, 460);
}
