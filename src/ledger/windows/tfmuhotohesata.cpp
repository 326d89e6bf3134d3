/*
 * Assigns one ledger account code to a chosen code field of many stock cards at once. The user
 * picks the account, the target field, whether filled fields may be overwritten, and a stock
 * group; write checks these and makes a single call to StokMuhasebeKoduAta. The group list arrives
 * separately: prepareFields starts the count and gruplariGoster fills the combo box when it is
 * done, so the window is usable before the groups are there.
 */
#include "ledger/windows/tfmuhotohesata.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/hesap_secici.h"
#include "shell/ui/shell_hooks.h"
#include "stock/stok_muhasebe_kodlari.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The items of " Atanacağı Kısım ", in the order of StokMuhasebeKoduAlanlari.
const char* const kKisimlar[] = {
    "Stok Kart - Alış Hesap Kodu",          "Stok Kart - Satış Hesap Kodu",
    "Stok Kart - Alış İade Hesap Kodu",     "Stok Kart - Satış İade Hesap Kodu",
    "Stok Kart - Üretime Giren Hesap Kodu", "Stok Kart - Üretimden Çıkan Hesap Kodu",
};

// Item data of the entry for all records. It is negative to stay apart from the group keys and
// from the 0 that write passes when no entry is selected.
constexpr int kTumKayitlar = -2;

} // namespace

// Every card counted, then each group's by name.
TFMuhotohesata::Gruplar TFMuhotohesata::gruplariSay(ormo::db::Connection& c) {
    Gruplar g;
    g.Tumu = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Stokkart")).toInt();
    // Counting in a subquery keeps groups without cards in the list, with 0. Cards that belong to
    // no group appear only in Tumu: of 10 cards with 6 in one group and 3 in another, the total
    // says 10 while the groups add up to 9.
    ormo::db::Query q(c, QStringLiteral("SELECT Stokgrup.Sirano, Stokgrup.Aciklama, (SELECT "
                                        "COUNT(*) FROM Stokkart WHERE Stokkart.Stokgrup = "
                                        "Stokgrup.Sirano) AS Sayi FROM Stokgrup ORDER BY "
                                        "Stokgrup.Aciklama"));
    for (q.open(); !q.eof(); q.next())
        g.Liste.push_back({q.asInt(QStringLiteral("Sirano")), q.asText(QStringLiteral("Aciklama")),
                           q.asInt(QStringLiteral("Sayi"))});
    q.close();
    return g;
}

// The account field is read-only, so a code can only come from the picker, together with its name.
// EKisim takes its items from kKisimlar in order, and write later uses the selected index as the
// position of the field.
TFMuhotohesata::TFMuhotohesata(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FMuhotohesata"));
    setWindowTitle(QStringLiteral("Otomatik Kod Atama..."));
    QWidget* g = body();
    ormo::ui::Form f(g);
    EHesapkodu = ormo::ui::textField(g, QStringLiteral("EHesapkodu"), 20);
    EHesapkodu->setReadOnly(true);
    SbHesapkodu = ormo::ui::toolButton(g, QStringLiteral("SbHesapkodu"), QStringLiteral("..."));
    LHesapadi = ormo::ui::named(new QLabel(g), QStringLiteral("LHesapadi"));
    f.row(QStringLiteral(" Hesap Kodu "), {EHesapkodu, SbHesapkodu, LHesapadi});
    QStringList kisimlar;
    for (const char* k : kKisimlar)
        kisimlar << QString::fromUtf8(k);
    EKisim = ormo::ui::comboField(g, QStringLiteral("EKisim"), kisimlar);
    f.row(QStringLiteral(" Atanacağı Kısım "), {EKisim});
    ESecim = ormo::ui::comboField(g, QStringLiteral("ESecim"),
                                  {QStringLiteral("Sadece Boş Olanlara Atama Yap"),
                                   QStringLiteral("Tüm Kayıtlara Atama Yap")});
    f.row(QString(), {ESecim});
    EStokgrup = ormo::ui::comboField(g, QStringLiteral("EStokgrup"));
    SbStokgrupTemizle =
        ormo::ui::toolButton(g, QStringLiteral("SbStokgrupTemizle"), QStringLiteral("X"));
    f.row(QStringLiteral(" Stok Grubu "), {EStokgrup, SbStokgrupTemizle});
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(EKisim);

    // The picker starts from the code already in the field. Leaving it without a choice keeps the
    // former code and name, so the two always change together.
    const auto sec = [this] {
        SecilenHesap h;
        if (MuhasebeHesabiSec(this, EHesapkodu->text(), h)) {
            EHesapkodu->setText(h.Hesapkod);
            LHesapadi->setText(h.Hesapadi);
        }
    };
    connect(SbHesapkodu, &QToolButton::clicked, this, sec);
    // Index -1 means no group selected, which is not the same as the entry for all records; write
    // passes 0 for the one and kTumKayitlar for the other.
    connect(SbStokgrupTemizle, &QToolButton::clicked, this,
            [this] { EStokgrup->setCurrentIndex(-1); });
    resize(520, 220);
}

// No target field is preselected, so the user has to choose one before write goes on, while the
// overwrite choice starts at the entry that touches only empty fields. The group box stays empty
// until the count returns.
void TFMuhotohesata::prepareFields() {
    EKisim->setCurrentIndex(-1);
    ESecim->setCurrentIndex(0);
    EStokgrup->clear();
    // The groups' cards are counted over every card (a million: a fifth of a second on the
    // server): the window answers meanwhile, and lists the groups once they are counted.
    sayan_.readThenShow(
        hooks().database(), gruplariSay, this, [this](const Gruplar& g) { gruplariGoster(g); },
        [this](const QString& hata) { hooks().showError(hata); });
}

// Each entry shows name and card count, such as "Boya (12)", and carries the group's key as item
// data. write reads that key, so the text can change freely.
void TFMuhotohesata::gruplariGoster(const Gruplar& g) {
    const auto metin = [](const QString& ad, int sayi) -> QString {
        return ad + QStringLiteral(" (") + QString::number(sayi) + u')';
    };
    EStokgrup->clear();
    EStokgrup->addItem(metin(QStringLiteral("___TÜM KAYITLAR___"), g.Tumu), kTumKayitlar);
    for (const Grup& grup : g.Liste)
        EStokgrup->addItem(metin(grup.Aciklama, grup.Sayi), grup.Sirano);
    // Qt selects the first item when items are added to an empty combo box. Without this reset the
    // entry for all records would be chosen without the user having picked it.
    EStokgrup->setCurrentIndex(-1);
}

// Nothing is written until all checks have passed: the rights, the confirmation for overwriting,
// the account and the target field. Each failed check returns false.
bool TFMuhotohesata::write() {
    // The cards' ledger codes are an edit of the stock cards and of the ledger's settings.
    if (!hooks().rightGranted(QStringLiteral("Muhasebe"), 3) ||
        !hooks().rightGranted(QStringLiteral("Stok"), 3))
        return false;
    // Index 1 is the second entry of ESecim, assignment to all records. The call below receives
    // the opposite, so true there means that only empty fields are filled.
    const bool tumu = ESecim->currentIndex() == 1;
    // Only the answer 1 goes on; No and Cancel both stop here. The question is left out when just
    // the empty fields are to be filled, as no existing code is lost then.
    if (tumu && EvetHayirIptalSor(QStringLiteral("Boş Olmayan Hesaplara Atama Yaparsanız Mevcut "
                                                 "Hesap Kodları Silinir. Emin misiniz ? !.."),
                                  10001) != 1)
        return false;
    if (EHesapkodu->text().isEmpty()) {
        hooks().warn(QStringLiteral("Hesap Kodunu Seçmemişsiniz !.."), 10001);
        return false;
    }
    const int kisim = EKisim->currentIndex();
    // With nothing selected the index is -1, which would read in front of the
    // StokMuhasebeKoduAlanlari array below.
    if (kisim < 0) {
        hooks().warn(QStringLiteral("Seçenekleri Gözden Geçiriniz !.."), 10001);
        return false;
    }
    // Three cases come out of this: 0 without a selection, -2 for the entry for all records,
    // otherwise the key of the group.
    const int grup = EStokgrup->currentIndex() < 0 ? 0 : EStokgrup->currentData().toInt();
    // The combo index picks the database field directly: the second entry, the sales account, has
    // index 1 and so takes element 1. Reordering kKisimlar alone would write the code into the
    // wrong field.
    StokMuhasebeKoduAta(hooks().database(), QLatin1String(StokMuhasebeKoduAlanlari[kisim]),
                        EHesapkodu->text(), !tumu, grup);
    hooks().warn(QStringLiteral("Hesap Atama Tamamlandı !.."), 10001);
    return true;
}
