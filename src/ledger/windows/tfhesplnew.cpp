/*
 * Shows one account record in a form, checks its code against the stored rows and writes it
 * through HesplanKaydet. The opener loads Kayit first; prepareFields copies it to the controls,
 * and write gathers them into a copy that replaces Kayit once the save is accepted. Text, number
 * and date fields travel through the record binding, while the three combo boxes are moved by hand
 * in both methods. The first three characters of the account code decide which VAT rows are
 * visible and which VAT types can be picked.
 */
#include "ledger/windows/tfhesplnew.h"

#include "ledger/hesplan_kaydet.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/record_binding.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/ui/hesap_secici.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>

using ormo::db::Query;

namespace {

const QString kBaslik = QStringLiteral("Hesap Planı Tanımlama");

} // namespace

TFHesplnew::TFHesplnew(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent),
      alanlar_(std::make_unique<ormo::ui::RecordBinding<HesplanKaydi>>(HesplanAlanlari())) {
    setObjectName(QStringLiteral("FHesplnew"));
    setWindowTitle(kBaslik);
    ormo::ui::RecordBinding<HesplanKaydi>& a = *alanlar_;
    QWidget* g = body();
    ormo::ui::Form f(g);
    EHesapKod = a.text(g, QStringLiteral("EHesapKod"), "Hesapkod");
    f.row(QStringLiteral("Hesap Kodu"),
          {EHesapKod, new QLabel(QStringLiteral("Örnek 120.01 veya 120.01.001"), g)});
    EHesapadi = a.text(g, QStringLiteral("EHesapadi"), "Hesapadi");
    f.row(QStringLiteral("Hesap Adı"), {EHesapadi});
    EOzelkod1 = a.text(g, QStringLiteral("EOzelkod1"), "Ozelkod1");
    EOzelkod2 = a.text(g, QStringLiteral("EOzelkod2"), "Ozelkod2");
    EOzelkod3 = a.text(g, QStringLiteral("EOzelkod3"), "Ozelkod3");
    f.row(QStringLiteral(" Özel Kodlar "), {EOzelkod1, EOzelkod2, EOzelkod3});
    EBirim = a.text(g, QStringLiteral("EBirim"), "Birim");
    f.row(QStringLiteral(" Birim (Eğer Stok Tutulacaksa)"), {EBirim});
    // The index is the stored value, 0 for Hayır and 1 for Evet, so the order of these two texts
    // must not change.
    EHesaptur = ormo::ui::comboField(g, QStringLiteral("EHesaptur"),
                                     {QStringLiteral("Hayır"), QStringLiteral("Evet")});
    f.row(QStringLiteral(" Detay Hesapmı "), {EHesaptur});
    EKdvHesTip =
        ormo::ui::comboField(g, QStringLiteral("EKdvHesTip"),
                             {QStringLiteral("Hesap yapma"), QStringLiteral("Kdv'yi Otomatik ayır"),
                              QStringLiteral("KDV'yi Otomatik hesapla ve ata")});
    // Stays out of the form but keeps an index, because write reads it back into the record.
    EKdvHesTip->hide();
    EKdvoran = a.number(g, QStringLiteral("EKdvoran"), "Kdvoran", 0);
    oranSatiri_ = ormo::ui::sideBySide({new QLabel(QStringLiteral("K.D.V. Oranı"), g), EKdvoran});
    f.row(oranSatiri_);
    EKdvturu = ormo::ui::comboField(g, QStringLiteral("EKdvturu"));
    SbKdvturuTemizle =
        ormo::ui::toolButton(g, QStringLiteral("SbKdvturuTemizle"), QStringLiteral("X"));
    turSatiri_ = ormo::ui::sideBySide(
        {new QLabel(QStringLiteral("K.D.V. Türü"), g), EKdvturu, SbKdvturuTemizle});
    f.row(turSatiri_);
    EIlgiliKdvhesap = a.text(g, QStringLiteral("EIlgiliKdvhesap"), "IlgiliKdvhesap");
    SbIlgiliKdvhesap =
        ormo::ui::toolButton(g, QStringLiteral("SbIlgiliKdvhesap"), QStringLiteral("..."));
    ilgiliSatiri_ =
        ormo::ui::sideBySide({new QLabel(QStringLiteral("İlgili Kdv Hesap Kodu (Varsa)"), g),
                              EIlgiliKdvhesap, SbIlgiliKdvhesap});
    f.row(ilgiliSatiri_);
    EFisbastar = a.date(g, QStringLiteral("EFisbastar"), "Fisbastar");
    EFisbittar = a.date(g, QStringLiteral("EFisbittar"), "Fisbittar");
    f.row(QStringLiteral(" Fiş Tarih Aralığı "), {EFisbastar, EFisbittar});

    LKayittip = ormo::ui::named(new QLabel(this), QStringLiteral("LKayittip"));
    buttonRow()->addWidget(LKayittip);
    buttonRow()->addStretch();
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çık - ESC"));
    setFirstField(EHesapKod);
    setArrowKeysMoveFocus(true);
    setUnsavedQuestion(20000);

    // The code's checks in their order, against the stored rows; the first refusal is shown.
    addCheck(
        EHesapKod,
        [this] {
            Query q(hooks().database());
            // Kayit still holds the code as loaded, so the check gets both the typed code and the
            // one the record began with. hata_ keeps the refusal for the second callback, which
            // returns that text.
            hata_ = HesapKoduHatasi(q, EHesapKod->text(), Kayit.Hesapkod, Kayit.Mod);
            return hata_.isEmpty();
        },
        [this] { return hata_; });

    // textEdited reports typing but not setText, so loading a record leaves the title as it was.
    connect(EHesapadi, &QLineEdit::textEdited, this,
            [this](const QString& ad) { setWindowTitle(kBaslik + QStringLiteral(" - ") + ad); });
    connect(EHesapKod, &QLineEdit::editingFinished, this, [this] { KdvAlanlariniDuzenle(); });
    connect(SbKdvturuTemizle, &QToolButton::clicked, this, [this] {
        EKdvturu->setCurrentIndex(EKdvturu->findData(0));
        setChanged(true);
    });
    connect(SbIlgiliKdvhesap, &QToolButton::clicked, this, [this] {
        SecilenHesap h;
        if (MuhasebeHesabiSec(this, EIlgiliKdvhesap->text(), h)) {
            EIlgiliKdvhesap->setText(h.Hesapkod);
            setChanged(true);
        }
    });
    resize(560, 380);
}

TFHesplnew::~TFHesplnew() = default;

bool TFHesplnew::HesapOku(const QString& Hesapkod) {
    Query q(hooks().database());
    // Cleared first so that a 1 left from an earlier read cannot pass for a hit when the code is
    // not found.
    Kayit.Bulundu = 0;
    HesplanOku(Hesapkod, q, Kayit);
    return Kayit.Bulundu == 1;
}

// A Mod other than 4 and 2 counts as a new record, so a copy, which comes with 1, appears as Yeni
// Kayıt.
void TFHesplnew::prepareFields() {
    setMode(Kayit.Mod == 4   ? ormo::ui::EntryMode::Inspect
            : Kayit.Mod == 2 ? ormo::ui::EntryMode::Edit
                             : ormo::ui::EntryMode::New);
    LKayittip->setText(Kayit.Mod == 4   ? QStringLiteral("İncele")
                       : Kayit.Mod == 2 ? QStringLiteral("Düzeltme")
                                        : QStringLiteral("Yeni Kayıt"));
    alanlar_->show(Kayit);
    EHesaptur->setCurrentIndex(Kayit.Hesaptur == 1 ? 1 : 0);
    // A stored value outside 0 to 2 has no entry; it is clamped, so 5 shows as 2 and is also saved
    // as 2.
    EKdvHesTip->setCurrentIndex(qBound(0, Kayit.KdvHesTip, 2));
    // Needs the account code that show has just placed in EHesapKod, and must run before the VAT
    // type is chosen because it rebuilds that list.
    KdvAlanlariniDuzenle();
    EKdvturu->setCurrentIndex(qMax(0, EKdvturu->findData(Kayit.Kdvturu)));
    EHesapKod->setFocus();
}

// Fits the VAT rows to the main account. With "191.01.001" M is "191", so rate and type are shown
// and the related account is hidden; "190.01" shows the type alone; "120.01" shows just the
// related account. Hiding a row does not clear its field.
void TFHesplnew::KdvAlanlariniDuzenle() {
    const QString M = EHesapKod->text().trimmed().left(3);
    const bool kdvHesabi = M == QStringLiteral("191") || M == QStringLiteral("391");
    oranSatiri_->setVisible(kdvHesabi);
    turSatiri_->setVisible(kdvHesabi || M == QStringLiteral("190"));
    ilgiliSatiri_->setVisible(!kdvHesabi && M != QStringLiteral("190"));
    // The VAT types of this main account; the empty choice is 0.
    const QVariant secili = EKdvturu->currentData();
    EKdvturu->clear();
    EKdvturu->addItem(QString(), 0);
    Query q(hooks().database(), QStringLiteral("SELECT Tursira, Turaciklama FROM Kdvturu WHERE "
                                               "Anahesap = :M ORDER BY Tursira"));
    q.bind(QStringLiteral("M"), M);
    for (q.open(); !q.eof(); q.next())
        EKdvturu->addItem(q.asText(QStringLiteral("Turaciklama")),
                          q.asInt(QStringLiteral("Tursira")));
    q.close();
    // A type the new main account does not have gives -1 here and falls back to the empty entry.
    EKdvturu->setCurrentIndex(qMax(0, EKdvturu->findData(secili)));
}

bool TFHesplnew::write() {
    const QString eskiKod = Kayit.Hesapkod;
    // Works on a copy so that a refused save leaves Kayit, and with it the old code, as loaded.
    HesplanKaydi k = Kayit;
    alanlar_->take(k);
    k.Hesaptur = EHesaptur->currentIndex();
    k.KdvHesTip = EKdvHesTip->currentIndex();
    k.Kdvturu = EKdvturu->currentData().toInt();
    const QDate bugun = QDate::currentDate();
    const QString saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    // A new record gets the opening stamp; the other modes get the change stamp and leave the
    // opening one as loaded. The user value is cut to 8 characters.
    if (k.Mod == 1) {
        k.Acan = Kullanici.left(8);
        k.Actarih = bugun;
        k.AcSaat = saat;
    } else {
        k.Degistiren = Kullanici.left(8);
        k.Degtarih = bugun;
        k.DegSaat = saat;
    }
    // The old code goes along because k may carry a different one after an edit. An empty result
    // means the save was accepted.
    const QString red = HesplanKaydet(hooks().database(), eskiKod, k);
    if (!red.isEmpty()) {
        hooks().warn(red, 10001);
        EHesapKod->setFocus();
        return false;
    }
    Kayit = k;
    return true;
}
