/*
 * Edits one cash slip of any of six kinds in a single form, where Tur and the own box's currency
 * decide the visible groups, the checks and the side the amount is booked on. prepareFields()
 * loads boxes and currencies, then KasaFisiGoster spreads Kayit over the fields; write() validates
 * and KasaFisiDoldur turns the fields back into Kayit, which the opener picks up. In between, the
 * exit handlers keep the amount equal to rate times currency amount. The map kasalar_ must be
 * loaded first, as the other box's label, the checks and the result read it.
 */
#include "cashbank/windows/tfkasaacilis.h"

#include "cashbank/kasa/kasa_fisi.h"
#include "cashbank/kayit_damgasi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::named;

namespace {

// What differs in appearance between the kinds: window title, label, and whether the groups for
// the other box and the currency are shown.
struct FisTuru {
    const char* Baslik;
    const char* Etiket;
    bool DigerKasa;
    bool DovizHep; // the currency group also without currency work
};

// The position is the kind: row Tur - 1 belongs to Tur, so the order must not change.
const FisTuru kTurler[] = {
    {"Kasa Açılış Hareketi", "Kasa Açılışı", false, false},
    {"Kasa Virman Hareketi", "Kasa Virman", true, false},
    {"Kasa Açığı", "Kasa Açığı", false, false},
    {"Kasa Fazlası", "Kasa Fazlası", false, false},
    {"Döviz Alış", "Döviz Alış", true, true},
    {"Döviz Satış", "Döviz Satış", true, true},
};

} // namespace

TFkasaAcilis::TFkasaAcilis(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FkasaAcilis"));
    setWindowTitle(QStringLiteral("Kasa Açılış Fişi"));
    QWidget* b = body();
    auto* dikey = new QVBoxLayout(b);
    GKasa = named(new QGroupBox(b), QStringLiteral("GKasa"));
    LKasakod = named(new QLabel(GKasa), QStringLiteral("LKasakod"));
    LKasaadi = named(new QLabel(GKasa), QStringLiteral("LKasaadi"));
    ormo::ui::Form(GKasa).row(QString(), {LKasakod, LKasaadi});
    dikey->addWidget(GKasa);
    LFistipi = named(new QLabel(b), QStringLiteral("LFistipi"));
    dikey->addWidget(LFistipi);

    auto* alanlar = new QWidget(b);
    ormo::ui::Form f(alanlar);
    EMiktar = ormo::ui::numberField(alanlar, QStringLiteral("EMiktar"), 2);
    f.row(QStringLiteral("Miktar"), {EMiktar});
    ETarih = ormo::ui::dateField(alanlar, QStringLiteral("ETarih"));
    f.row(QStringLiteral("Tarih"), {ETarih});
    ESaat = ormo::ui::textField(alanlar, QStringLiteral("ESaat"));
    ESaat->setInputMask(QStringLiteral("90:00;_"));
    f.row(QStringLiteral("Saat"), {ESaat});
    EAciklama = ormo::ui::textField(alanlar, QStringLiteral("EAciklama"), 40);
    f.row(QStringLiteral("Açıklama"), {EAciklama});
    EOzelkod = ormo::ui::textField(alanlar, QStringLiteral("EOzelkod"), 10);
    f.row(QStringLiteral("Özel Kod"), {EOzelkod});
    dikey->addWidget(alanlar);

    GDigerkasa = named(new QGroupBox(QStringLiteral(" Virman Edilen Kasa "), b),
                       QStringLiteral("GDigerkasa"));
    EDigerkasa = ormo::ui::comboField(GDigerkasa, QStringLiteral("EDigerkasa"));
    LDigkasa = named(new QLabel(GDigerkasa), QStringLiteral("LDigkasa"));
    ormo::ui::Form(GDigerkasa).row(QString(), {EDigerkasa, LDigkasa});
    dikey->addWidget(GDigerkasa);

    GDoviz = named(new QGroupBox(b), QStringLiteral("GDoviz"));
    ormo::ui::Form d(GDoviz);
    EDovcins = ormo::ui::comboField(GDoviz, QStringLiteral("EDovcins"));
    d.row(QStringLiteral("Döviz Cinsi"), {EDovcins});
    EKur = ormo::ui::numberField(GDoviz, QStringLiteral("EKur"), 6);
    d.row(QStringLiteral("Kur"), {EKur});
    EDoviz = ormo::ui::numberField(GDoviz, QStringLiteral("EDoviz"), 6);
    d.row(QStringLiteral("Döviz Tutarı"), {EDoviz});
    dikey->addWidget(GDoviz);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EMiktar);
    setArrowKeysMoveFocus(true);

    // Fires on changes made by code too, which keeps the box code label in step while a slip is
    // loaded.
    connect(EDigerkasa, &QComboBox::currentIndexChanged, this, [this] { EDigerkasaChange(); });
    // Unlike currentIndexChanged, activated fires only on a choice by the user. Loading a slip
    // therefore does not overwrite its stored rate with a looked-up one.
    connect(EDovcins, &QComboBox::activated, this, [this] { EDovcinsChange(); });
    connect(EMiktar, &QLineEdit::editingFinished, this, [this] { EMiktarExit(); });
    connect(EKur, &QLineEdit::editingFinished, this, [this] { EKurExit(); });
    connect(EDoviz, &QLineEdit::editingFinished, this, [this] { Dovizcik(); });
    resize(460, 420);
}

void TFkasaAcilis::prepareFields() {
    setMode(Mod == 2 ? ormo::ui::EntryMode::Edit : ormo::ui::EntryMode::New);
    // Clamped so that the index stays inside the table: Tur 0 would use the first row and Tur 9
    // the last.
    const FisTuru& t = kTurler[qBound(1, Tur, 6) - 1];
    setWindowTitle(QString::fromUtf8(t.Baslik));
    LFistipi->setText(QString::fromUtf8(t.Etiket));
    LKasakod->setText(Kasakod);
    LKasaadi->setText(Kasaadi);
    GDigerkasa->setVisible(t.DigerKasa);
    GDoviz->setVisible(t.DovizHep || DovizliCalisma);
    // In a currency purchase or sale one box holds home currency and the other foreign. The own
    // box's currency decides which title each group gets.
    if (Tur >= 5) {
        const bool ytl = KasaDovizi == 0;
        GKasa->setTitle(ytl ? QStringLiteral(" YTL Kasası ") : QStringLiteral(" Döviz Kasası "));
        GDigerkasa->setTitle(ytl ? QStringLiteral(" Döviz Kasası ")
                                 : QStringLiteral(" YTL Kasası "));
    }
    ormo::db::Connection& c = hooks().database();
    kasalar_.clear();
    EDigerkasa->clear();
    // The blank entry with key 0 means that no other box is chosen.
    EDigerkasa->addItem(QString(), 0);
    Query q(c, QStringLiteral("SELECT Sirano, Kasakod, Kasaadi, Dovsira FROM Kasa ORDER BY "
                              "Kasakod"));
    for (q.open(); !q.eof(); q.next()) {
        const int sira = q.asInt(QStringLiteral("Sirano"));
        // Kept beside the combo box because the checks need the currency and the result needs the
        // code, neither of which the list entry carries.
        kasalar_.insert(sira,
                        {q.asText(QStringLiteral("Kasakod")), q.asInt(QStringLiteral("Dovsira"))});
        EDigerkasa->addItem(q.asText(QStringLiteral("Kasaadi")), sira);
    }
    q.close();
    q.setSql(QStringLiteral("SELECT Sirano, Dovkod FROM Dovizler ORDER BY Dovkod"));
    anahtarKutusuTablodan(EDovcins, q, QStringLiteral("Dovizler"), QStringLiteral("Sirano"),
                          QStringLiteral("Dovkod"));
    // Comes after both combo boxes are filled, since it selects entries in them.
    KasaFisiGoster();
    EMiktar->setFocus();
}

void TFkasaAcilis::KasaFisiGoster() {
    const KasaHareket& k = Kayit;
    ETarih->setDate(k.Tarih);
    ESaat->setText(k.Saat);
    // Kinds 2 and 4 are booked as Cikan, the others start from Giren. The record's own Tur may
    // override this below.
    double miktar = (Tur == 2 || Tur == 4) ? k.Cikan : k.Giren;
    double doviz = k.Dovmik;
    switch (k.Tur) {
    case 84:
        miktar = k.Cikan;
        break;
    // Undoes the swap KasaFisiDoldur makes for a currency box, where Giren or Cikan holds the
    // currency amount and Dovmik the home amount. With Giren 100 and Dovmik 3500, EMiktar shows
    // 3500 and EDoviz 100. Case 87 does the same with Cikan.
    case 85:
        miktar = k.Dovmik, doviz = k.Giren;
        break;
    case 86:
        miktar = k.Giren;
        break;
    case 87:
        miktar = k.Dovmik, doviz = k.Cikan;
        break;
    default:
        break;
    }
    EMiktar->setValue(miktar);
    EDoviz->setValue(doviz);
    EKur->setValue(k.Dovkur);
    anahtarKutusuSec(EDovcins, k.Dovsirano);
    // The prefix is the save's: the user sees and changes the text alone.
    EAciklama->setText(KasaFisiAciklamasi(k.Aciklama));
    EOzelkod->setText(k.Ozelkod);
    // findData gives -1 for a box that is not in the list; the blank entry is selected then.
    const int diger = EDigerkasa->findData(k.Digerkasa);
    EDigerkasa->setCurrentIndex(diger < 0 ? 0 : diger);
    // Called directly because no signal comes when the index was already the right one.
    EDigerkasaChange();
}

void TFkasaAcilis::EDigerkasaChange() {
    const int diger = anahtarKutusuSecili(EDigerkasa);
    LDigkasa->setText(diger == 0 ? QString() : kasalar_.value(diger).Kod);
}

// Fetches the rate for the date in the form, not for today. The amounts stay as they are until one
// of the number fields is left.
void TFkasaAcilis::EDovcinsChange() {
    const int doviz = anahtarKutusuSecili(EDovcins);
    if (doviz == 0)
        return;
    Query q(hooks().database());
    EKur->setValue(DovizKuruGetir(q, QString::number(doviz), 1, ETarih->date()));
}

// The amount leads and the currency amount follows: 3500 at a rate of 35 gives 100. A zero rate is
// skipped to avoid dividing by it.
void TFkasaAcilis::EMiktarExit() {
    if (EKur->value() != 0)
        EDoviz->setValue(EMiktar->value() / EKur->value());
}

// Runs on leaving the currency amount. With no amount yet, it is computed: 100 at 35 gives 3500.
// If an amount is present it is kept and the rate is adjusted instead, so 3600 for 100 makes the
// rate 36.
void TFkasaAcilis::Dovizcik() {
    if (EMiktar->value() == 0)
        EMiktar->setValue(EKur->value() * EDoviz->value());
    else if (EDoviz->value() != 0)
        EKur->setValue(EMiktar->value() / EDoviz->value());
}

// A new rate recomputes the currency amount if there is an amount, otherwise the amount from the
// currency amount.
void TFkasaAcilis::EKurExit() {
    if (EKur->value() == 0)
        return;
    if (EMiktar->value() != 0)
        EDoviz->setValue(EMiktar->value() / EKur->value());
    else
        EMiktar->setValue(EDoviz->value() * EKur->value());
}

// Returns false in every case, so a check can warn, move the focus and fail in one return
// statement.
bool TFkasaAcilis::uyar(QWidget* Alan, const QString& Mesaj) {
    hooks().warn(Mesaj, 10001);
    Alan->setFocus();
    return false;
}

bool TFkasaAcilis::KasaFisiDenetle() {
    if (EMiktar->value() == 0)
        return uyar(EMiktar, QStringLiteral("Miktarı Girmelisiniz !.."));
    if (ETarih->isEmpty())
        return uyar(ETarih, QStringLiteral("Tarihi Girmelisiniz !.."));
    const int diger = anahtarKutusuSecili(EDigerkasa);
    // With no box chosen the lookup yields a default entry, whose currency is 0.
    const int digerDoviz = kasalar_.value(diger).Doviz;
    // A transfer needs another box, different from the own one and in the same currency, as a
    // single amount is booked.
    if (Tur == 2) {
        if (diger == 0)
            return uyar(EDigerkasa, QStringLiteral("Kasayı Seçmelisiniz  !.."));
        if (diger == Kasasira)
            return uyar(EDigerkasa, QStringLiteral("Farklı Bir Kasa Seçmelisiniz  !.."));
        if (digerDoviz != KasaDovizi)
            return uyar(EDigerkasa,
                        QStringLiteral("Virman İçin İki Kasanın Döviz Cinsi Aynı Olmalıdır. !.."));
    }
    if (Tur == 5 || Tur == 6) {
        const QString farkli =
            QStringLiteral("Döviz Kasası İle Seçtiğiniz Döviz Tipi Aynı Değil. !..");
        const int secilen = anahtarKutusuSecili(EDovcins);
        // From a home currency box the other must be a foreign one whose currency is the selected
        // one: box currency 3 passes with 3 selected and fails with 2. An unchosen box has
        // currency 0 and is stopped here as well.
        if (KasaDovizi == 0) {
            if (digerDoviz == 0)
                return uyar(EDigerkasa, QStringLiteral("Döviz Kasasını Doğru Seçin. !.."));
            if (digerDoviz != secilen)
                return uyar(EDovcins, farkli);
        }
        if (diger == 0)
            return uyar(EDigerkasa, QStringLiteral("Diğer Kasayı Seçmelisiniz !.."));
        // The reverse case: the other box must be in home currency, and the selected currency must
        // be that of the own box.
        if (KasaDovizi != 0) {
            if (digerDoviz != 0)
                return uyar(EDigerkasa, QStringLiteral("YTL Kasasını Doğru Seçin. !.."));
            if (KasaDovizi != secilen)
                return uyar(EDovcins, farkli);
        }
    }
    return true;
}

// Overwrites the form's part of Kayit and leaves its other fields as the opener gave them. Texts
// are cut to the lengths shown.
void TFkasaAcilis::KasaFisiDoldur() {
    KasaHareket& k = Kayit;
    const double a = EMiktar->value();
    k.Kasasira = Kasasira;
    k.Kasakod = Kasakod.left(10);
    k.Tarih = ETarih->date();
    k.Saat = ESaat->text().left(5);
    k.Dovsirano = anahtarKutusuSecili(EDovcins);
    k.Dovmik = EDoviz->value();
    k.Dovkur = EKur->value();
    k.Aciklama = EAciklama->text().left(40);
    k.Ozelkod = EOzelkod->text().left(10);
    const int diger = anahtarKutusuSecili(EDigerkasa);
    // With no box chosen k.Digerkasa keeps its earlier value, and Digerkasakod below is looked up
    // from whichever value results.
    if (diger != 0)
        k.Digerkasa = diger;
    Digerkasakod = kasalar_.value(k.Digerkasa).Kod;
    // Decides the side: a purchase brings money into a currency box but takes it out of a home
    // currency box, and a sale does the opposite.
    const bool giren =
        Tur == 1 || Tur == 3 || (Tur == 6 && KasaDovizi == 0) || (Tur == 5 && KasaDovizi != 0);
    double tutar = a;
    // A currency box counts the currency amount; the home amount goes to Dovmik.
    if (Tur >= 5 && KasaDovizi != 0) {
        // A purchase of 100 for 3500 seen from the currency box gives Giren 100, Cikan 0 and
        // Dovmik 3500.
        tutar = EDoviz->value();
        k.Dovmik = a;
    }
    // One side gets the amount and the other is set to 0, so an edited slip keeps no old figure
    // there.
    k.Giren = giren ? tutar : 0;
    k.Cikan = giren ? 0 : tutar;
    KayitDamgala(k, Mod, k.Keyvalue, Kullanici.left(8));
}

// Kayit is filled only after the checks pass; a refused save leaves it unchanged.
bool TFkasaAcilis::write() {
    if (!KasaFisiDenetle())
        return false;
    KasaFisiDoldur();
    return true;
}
