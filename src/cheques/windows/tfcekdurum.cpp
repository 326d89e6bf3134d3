/*
 * Lets the user choose a new status for one cheque or promissory note and packs the choice into a
 * request for the status change. The opener loads the document first, since prepareFields fills
 * the labels, the radio group and the cash box from what the loading left behind. From then on the
 * checked radio button decides: gorunurluk shows the group that status needs, sec fills it, and on
 * saving write copies the status to YeniDurum and has CekDurumKontrol check it. Istek reads the
 * same fields afterwards, while the dialog still exists.
 */
#include "cheques/windows/tfcekdurum.h"

#include "cashbank/windows/tfbansec.h"
#include "cheques/cek_durum.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using ormo::ui::named;

namespace {

// A button's id is its place in adlar, and that place is the status number itself: the fourth name
// gets id 3, and checkedId() then gives status 3. The order of the status lists is therefore part
// of the data. The group comes back through grup and belongs to the box g, so it goes when the box
// goes.
QGroupBox* radyoGrubu(QWidget* ust, const QString& ad, const QStringList& adlar,
                      QButtonGroup*& grup) {
    auto* g = named(new QGroupBox(QStringLiteral(" Yeni Durum "), ust), ad);
    auto* d = new QVBoxLayout(g);
    grup = new QButtonGroup(g);
    for (int i = 0; i < adlar.size(); ++i) {
        auto* r = new QRadioButton(adlar.at(i), g);
        r->setObjectName(ad + QString::number(i));
        grup->addButton(r, i);
        d->addWidget(r);
    }
    return g;
}

// Sql has to name its parameter :K and select a single value.
QString metin(ormo::db::Connection& c, const char* Sql, int Anahtar) {
    return c.scalar(QString::fromUtf8(Sql), {{QStringLiteral("K"), Anahtar}}).toString();
}

// Sql is to be a COUNT(*) with its parameter named :D. D is a QVariant so that one test takes a
// row number as well as a code.
bool var(ormo::db::Connection& c, const QString& Sql, const QVariant& D) {
    return c.scalar(Sql, {{QStringLiteral("D"), D}}).toInt() > 0;
}

} // namespace

TFCekdurum::TFCekdurum(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCekdurum"));
    setWindowTitle(QStringLiteral("Durum Girişi..."));
    QWidget* b = body();
    auto* duzen = new QVBoxLayout(b);

    auto* simdiki = new QGroupBox(QStringLiteral(" Şu Anki Durum "), b);
    LEskidurum = named(new QLabel(simdiki), QStringLiteral("LEskidurum"));
    (new QVBoxLayout(simdiki))->addWidget(LEskidurum);
    duzen->addWidget(simdiki);
    auto* cari = new QGroupBox(QStringLiteral(" Cari Hesap Bilgileri "), b);
    LCekcari = named(new QLabel(cari), QStringLiteral("LCekcari"));
    LCekunvan = named(new QLabel(cari), QStringLiteral("LCekunvan"));
    (new QVBoxLayout(cari))->addWidget(ormo::ui::sideBySide({LCekcari, LCekunvan}, cari));
    duzen->addWidget(cari);

    // Both groups are built because the kind is known only once DurumYukle has run; prepareFields
    // then shows one and hides the other.
    RYenidurum = radyoGrubu(b, QStringLiteral("RYenidurum"), AlinanCekDurumlari(), Alinanlar);
    RYeniVerilen = radyoGrubu(b, QStringLiteral("RYeniVerilen"), VerilenCekDurumlari(), Verilenler);
    duzen->addWidget(RYenidurum);
    duzen->addWidget(RYeniVerilen);

    GCarihesap = named(new QGroupBox(b), QStringLiteral("GCarihesap"));
    ECarihesap = ormo::ui::textField(GCarihesap, QStringLiteral("ECarihesap"), 20);
    BCarihesap =
        ormo::ui::toolButton(GCarihesap, QStringLiteral("BCarihesap"), QStringLiteral("..."));
    // Holds the row number of the chosen account or bank as text, 0 while none is chosen.
    // CekDurumKontrol and Istek read it back with toInt().
    LSirano = named(new QLabel(QStringLiteral("0"), GCarihesap), QStringLiteral("LSirano"));
    LSirano->hide();
    LUnvan = named(new QLabel(GCarihesap), QStringLiteral("LUnvan"));
    LUnvan2 = named(new QLabel(GCarihesap), QStringLiteral("LUnvan2"));
    ormo::ui::Form(GCarihesap)
        .row(QStringLiteral("Kod"), {ECarihesap, BCarihesap})
        .row(QStringLiteral("Ünvan"), {LUnvan})
        .row(QString(), {LUnvan2});
    duzen->addWidget(GCarihesap);

    GrKasasec =
        named(new QGroupBox(QStringLiteral(" Kasa Hesabı "), b), QStringLiteral("GrKasasec"));
    EKasakod = ormo::ui::comboField(GrKasasec, QStringLiteral("EKasakod"));
    LKasakod = named(new QLabel(GrKasasec), QStringLiteral("LKasakod"));
    ormo::ui::Form(GrKasasec).row(QStringLiteral("Kasa"), {EKasakod, LKasakod});
    duzen->addWidget(GrKasasec);

    auto* alt = new QWidget(b);
    Eislemtarihi = ormo::ui::dateField(alt, QStringLiteral("Eislemtarihi"));
    EAciklama = ormo::ui::textField(alt, QStringLiteral("EAciklama"), 30);
    ormo::ui::Form(alt)
        .row(QStringLiteral(" İşlem Tarihi "), {Eislemtarihi})
        .row(QStringLiteral(" Açıklama "), {EAciklama});
    duzen->addWidget(alt);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setArrowKeysMoveFocus(true);

    // idClicked follows a click, not setChecked, which is why prepareFields has to call gorunurluk
    // itself after checking a button.
    connect(Alinanlar, &QButtonGroup::idClicked, this, [this] { gorunurluk(); });
    connect(Verilenler, &QButtonGroup::idClicked, this, [this] { gorunurluk(); });
    connect(BCarihesap, &QToolButton::clicked, this, [this] { sec(); });
    connect(EKasakod, &QComboBox::currentIndexChanged, this, [this] {
        // 0 means that no box is chosen; the label is then emptied without a query.
        const int kasa = anahtarKutusuSecili(EKasakod);
        LKasakod->setText(kasa == 0 ? QString()
                                    : metin(hooks().database(),
                                            "SELECT Kasakod FROM Kasa WHERE Sirano = :K", kasa));
    });
    ECarihesap->installEventFilter(this);
}

// Odd kinds are given documents, even ones received. Adding 4 for the notes keeps this so: given
// are 1 and 3 for cheques, 5 and 7 for notes.
bool TFCekdurum::verilen() const {
    return Tur % 2 == 1;
}

// QButtonGroup gives -1 when no button is checked; write turns that into 0.
int TFCekdurum::secilen() const {
    return verilen() ? Verilenler->checkedId() : Alinanlar->checkedId();
}

void TFCekdurum::CekDurumYukle(const CekKaydi& Kayit) {
    DurumYukle(CekDurumBelgesi(Kayit), Kayit.Ctur);
}

void TFCekdurum::DurumYukle(const DurumBelgesi& Belge, int BelgeTuru) {
    belge_ = Belge;
    Tur = BelgeTuru;
    Crsirano = Belge.Crsirano;
    // Kept as it came, while EskiDurum below is raised to at least 0 so that it can pick a button
    // and a name. A stored -1 thus shows as status 0, yet Istek still reports -1 as the status
    // seen.
    SakliDurum = Belge.Durum;
    LUnvan->clear();
    LUnvan2->clear();
    LSirano->setText(QStringLiteral("0"));
    EskiDurum = std::max(Belge.Durum, 0);
    YeniDurum = EskiDurum;
    EAciklama->clear();
    Eislemtarihi->setDate(Belge.Kasatar.isValid() ? Belge.Kasatar : QDate::currentDate());
    ormo::db::Connection& c = hooks().database();
    const bool senet = Tur > 4;
    // Status 6 refers to the endorsed account for cheques alone. A cheque of kind 4 in status 6
    // gets its Cirocari filled in here; a note of kind 8 in status 6 matches neither branch and
    // keeps the 0 set above.
    if (EskiDurum == 2 || (EskiDurum == 6 && !senet)) {
        LSirano->setText(QString::number(Belge.Cirocari));
        ECarihesap->setText(
            metin(c, "SELECT Carikod FROM Carikart WHERE Crsirano = :K", Belge.Cirocari));
        LUnvan->setText(metin(c, "SELECT Unvan FROM Carikart WHERE Crsirano = :K", Belge.Cirocari));
    } else if (EskiDurum == 3 || EskiDurum == 4 || EskiDurum == 7) {
        // In these statuses the same three fields hold a bank instead of an account.
        LSirano->setText(QString::number(Belge.Tahhesap));
        ECarihesap->setText(
            metin(c, "SELECT Bankakod FROM Bankalar WHERE Sirano = :K", Belge.Tahhesap));
        LUnvan->setText(
            metin(c, "SELECT Bankaadi FROM Bankalar WHERE Sirano = :K", Belge.Tahhesap));
    }
}

void TFCekdurum::prepareFields() {
    ormo::db::Connection& c = hooks().database();
    ormo::db::Query kasalar(c);
    ormo::db::Query izinler(c);
    KasaListesiAc(kasalar, izinler);
    anahtarKutusuDoldur(EKasakod, kasalar, QStringLiteral("Sirano"), QStringLiteral("Kasaadi"));
    // The list has to be filled before the document's box can be selected in it.
    anahtarKutusuSec(EKasakod, belge_.Kasano);
    RYeniVerilen->setVisible(verilen());
    RYenidurum->setVisible(!verilen());
    GCarihesap->setVisible(!verilen());
    GrKasasec->setVisible(!verilen());
    QButtonGroup* g = verilen() ? Verilenler : Alinanlar;
    // button() gives null for a status without a name in the list; secilen then returns -1 until
    // the user picks one.
    if (QAbstractButton* r = g->button(YeniDurum))
        r->setChecked(true);
    setWindowTitle(Tur <= 4 ? QStringLiteral("Çek Durumu") : QStringLiteral("Senet Durumu"));
    LCekcari->setText(metin(c, "SELECT Carikod FROM Carikart WHERE Crsirano = :K", Crsirano));
    LCekunvan->setText(metin(c, "SELECT Unvan FROM Carikart WHERE Crsirano = :K", Crsirano));
    const QStringList& adlar = verilen() ? VerilenCekDurumlari() : AlinanCekDurumlari();
    // A status beyond the list leaves the label empty instead of reading past the end.
    LEskidurum->setText(EskiDurum >= 0 && EskiDurum < adlar.size() ? adlar.at(EskiDurum)
                                                                   : QString());
    GCarihesap->setTitle(QString());
    gorunurluk();
    (verilen() ? static_cast<QWidget*>(RYeniVerilen) : RYenidurum)->setFocus();
}

void TFCekdurum::gorunurluk() {
    const int i = secilen();
    if (verilen()) {
        // A given note paid in cash names its box.
        if (Tur == 5 || Tur == 7)
            GrKasasec->setVisible(i == 1);
        // The account group stays hidden as prepareFields left it. Given cheques, kinds 1 and 3,
        // keep the cash box hidden too, whatever the status.
        return;
    }
    // These statuses ask the user for no account or bank; for 6 Istek takes the account from the
    // document.
    if (i == 0 || i == 1 || i == 5 || i == 6) {
        GCarihesap->hide();
        GCarihesap->setTitle(QString());
    } else if (i == 2) {
        GCarihesap->show();
        GCarihesap->setTitle(QStringLiteral(" Ciro Edilen Cari Hesap "));
    } else if (i == 3 || i == 4 || i == 7) {
        GCarihesap->show();
        GCarihesap->setTitle(QStringLiteral(" Banka Hesabı "));
    }
    GrKasasec->setVisible(i == 1);
}

// The checked status decides what opens: the account list for 2, the bank list for 3, 4 and 7,
// nothing for the others. Leaving a list without a choice returns before a field is touched, so
// number, code and name change together.
void TFCekdurum::sec() {
    const int i = secilen();
    if (i == 2) {
        const CariSecimSonucu s = CariHesapSec(this, {1, ECarihesap->text(), true});
        if (!s.Secildi)
            return;
        LSirano->setText(QString::number(s.Crsirano));
        ECarihesap->setText(s.Carikod);
        LUnvan->setText(s.Unvan);
        // The second line is for a bank's branch; one left from an earlier choice must not stand
        // beside an account.
        LUnvan2->clear();
    } else if ((i == 3 || i == 4 || i == 7) && FBansec) {
        FBansec->setSearchText(ECarihesap->text());
        if (FBansec->Goster(this) != 1)
            return;
        LSirano->setText(FBansec->LSirano->text());
        ECarihesap->setText(FBansec->EBankakod->text());
        LUnvan->setText(FBansec->EBankaadi->text());
        LUnvan2->setText(FBansec->ESube->text());
    }
}

bool TFCekdurum::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ECarihesap && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        sec();
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

// Gives back false so that a check can warn and fail in one return statement.
bool TFCekdurum::uyar(const QString& Mesaj) {
    hooks().warn(Mesaj, 10001);
    return false;
}

bool TFCekdurum::kasaKontrol() {
    const int kasa = anahtarKutusuSecili(EKasakod);
    if (kasa == 0)
        return uyar(QStringLiteral("Bir Kasa Hesabı Seçmelisiniz !.."));
    ormo::db::Query q(hooks().database());
    if (!KasaYetkiKontrol(q, kasa, Kullanici, true))
        return false;
    if (!var(hooks().database(), QStringLiteral("SELECT COUNT(*) FROM Kasa WHERE Sirano = :D"),
             kasa))
        return uyar(QStringLiteral("Tanımsız Kasa Hesabı !.."));
    return true;
}

// Judges YeniDurum and not the radio buttons, so write has to set it first. The first failure ends
// the check.
bool TFCekdurum::CekDurumKontrol() {
    ormo::db::Connection& c = hooks().database();
    if (!Eislemtarihi->date().isValid())
        return uyar(QStringLiteral("İşlem Tarihini Girmelisiniz !.."));
    const int i = YeniDurum;
    const int anahtar = LSirano->text().toInt();
    if (!verilen()) {
        if (i == 1 && !kasaKontrol())
            return false;
        if (i == 2) {
            if (ECarihesap->text().isEmpty())
                return uyar(QStringLiteral("Bir Cari Hesap Seçmelisiniz !.."));
            // Both the hidden number and the code in the field have to be found; Istek passes on
            // the number alone.
            if (!var(c, QStringLiteral("SELECT COUNT(*) FROM Carikart WHERE Crsirano = :D"),
                     anahtar) ||
                !var(c, QStringLiteral("SELECT COUNT(*) FROM Carikart WHERE Carikod = :D"),
                     ECarihesap->text()))
                return uyar(QStringLiteral("Tanımsız Cari Hesap !.."));
        }
        if (i == 3 || i == 4 || i == 7) {
            if (ECarihesap->text().isEmpty())
                return uyar(QStringLiteral("Bir Banka Hesabı Seçmelisiniz !.."));
            if (!var(c, QStringLiteral("SELECT COUNT(*) FROM Bankalar WHERE Sirano = :D"),
                     anahtar) ||
                !var(c, QStringLiteral("SELECT COUNT(*) FROM Bankalar WHERE Bankakod = :D"),
                     ECarihesap->text()))
                return uyar(QStringLiteral("Tanımsız Banka Hesabı !.."));
        }
        // Status 6 takes a received cheque back from the account it was endorsed to: from 2 to 6
        // passes, from 0 or 3 to 6 is refused. Notes, kinds 6 and 8, are not held to this.
        if ((Tur == 2 || Tur == 4) && i == 6 && EskiDurum != 2)
            return uyar(QStringLiteral("Ciro Edilmiş Bir Çeki İade Alabilirsiniz !.."));
    } else if ((Tur == 5 || Tur == 7) && i == 1 && !kasaKontrol()) {
        return false;
    }
    return true;
}

bool TFCekdurum::write() {
    YeniDurum = std::max(secilen(), 0);
    return CekDurumKontrol();
}

// Kasa and Hesap are filled whatever the status is, so the receiver has to go by Yeni to know
// whether they count. Gorulen is the stored status, not the one raised to 0 for display.
DurumIstegi TFCekdurum::Istek() const {
    DurumIstegi i;
    i.Belgesira = belge_.Sirano;
    i.Gorulen = SakliDurum;
    i.Yeni = YeniDurum;
    i.Tarih = Eislemtarihi->date();
    i.Aciklama = EAciklama->text();
    i.Kasa = anahtarKutusuSecili(EKasakod);
    i.Hesap = LSirano->text().toInt();
    // Status 6 takes back the endorsement the cheque holds.
    if (!verilen() && i.Yeni == 6)
        i.Hesap = belge_.Cirocari;
    return i;
}
