/*
 * Edits one row of a type table, with a description for every kind and extra groups for makers and
 * appraisal statuses. The opener fills TipNo, Islem, KayitNo and UreticiNo before running the
 * dialog. prepareFields() then shows the groups that fit the kind, registers the checks and, for a
 * change, has kaydiOku() load the row. write() collects the columns of that same kind and passes
 * them to TipKaydet(). The chosen account's number travels through the hidden LSirano label, from
 * the row or cariSec() to write().
 */
#include "shell/definitions/windows/tftiptanimlanew.h"

#include "platform/db/query.h"
#include "platform/ui/colour_box.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/definitions/tanim_kayitlari.h"
#include "shell/definitions/tip_turleri.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;

namespace {

// Field width in pixels for a maximum text length, for example 30 gives 250. A length outside the
// table gives 0, which the caller takes as "leave the width as it is".
int alanGenisligi(int uzunluk) {
    switch (uzunluk) {
    case 10:
        return 100;
    case 25:
        return 200;
    case 30:
        return 250;
    case 100:
        return 350;
    default:
        return 0;
    }
}

} // namespace

TFTiptanimlanew::TFTiptanimlanew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FTiptanimlanew"));
    setWindowTitle(QStringLiteral("Tip Tanımlama ..."));
    LAciklama = ormo::ui::named(new QLabel(body()), QStringLiteral("LAciklama"));
    EAciklama = ormo::ui::textField(body(), QStringLiteral("EAciklama"));
    LAciklama->setBuddy(EAciklama);

    Grwebbaglan = ormo::ui::named(new QGroupBox(body()), QStringLiteral("Grwebbaglan"));
    EWebkod = ormo::ui::textField(Grwebbaglan, QStringLiteral("EWebkod"), 10);
    EWebsifre = ormo::ui::textField(Grwebbaglan, QStringLiteral("EWebsifre"), 10);
    EWebsifre->setEchoMode(QLineEdit::Password);
    EUnvan = ormo::ui::textField(Grwebbaglan, QStringLiteral("EUnvan"));
    // The name can't be typed, because it has to match the account number in LSirano; cariSec()
    // sets both together.
    EUnvan->setReadOnly(true);
    // Unlike the small buttons beside other fields, this one is reached with Tab.
    BCarisec = ormo::ui::named(new QToolButton(Grwebbaglan), QStringLiteral("BCarisec"));
    BCarisec->setText(QStringLiteral("..."));
    connect(BCarisec, &QToolButton::clicked, this, &TFTiptanimlanew::cariSec);
    LSirano =
        ormo::ui::named(new QLabel(QStringLiteral("0"), Grwebbaglan), QStringLiteral("LSirano"));
    LSirano->hide();
    ormo::ui::Form(Grwebbaglan)
        .row(QStringLiteral("Web Kodu"), {EWebkod})
        .row(QStringLiteral("Web Şifre"), {EWebsifre})
        .row(QStringLiteral("Cari Hesabı"), {EUnvan, BCarisec});

    GrRenk = ormo::ui::named(new QGroupBox(body()), QStringLiteral("GrRenk"));
    ERenk = ormo::ui::named(new ormo::ui::ColourBox(GrRenk), QStringLiteral("ERenk"));
    EDeguyari = ormo::ui::checkField(
        GrRenk, QStringLiteral("EDeguyari"),
        QStringLiteral("Eğer Bu Durumdaki Bir Dosyada\r\nTaah.Tarihi Geçerse Kırmızı Uyarı Olsun"));
    ormo::ui::Form(GrRenk).row(QStringLiteral("Renk"), {ERenk}).row(EDeguyari);

    auto* satir = new QHBoxLayout;
    satir->addWidget(LAciklama);
    satir->addWidget(EAciklama, 1);
    auto* layout = new QVBoxLayout(body());
    layout->addLayout(satir);
    layout->addWidget(Grwebbaglan);
    layout->addWidget(GrRenk);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet-F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çık-ESC"));
    setFirstField(EAciklama);
}

// Resets the dialog for the kind in TipNo before a row is loaded. The checks are cleared first
// because requireText() and requireUnique() below register them again on each run. With an unknown
// kind, saving is disabled and nothing further is set up.
void TFTiptanimlanew::prepareFields() {
    const TipTuru* tur = TipTuruBul(TipNo);
    clearChecks();
    Grwebbaglan->setVisible(TipNo == kUreticiTipi);
    GrRenk->setVisible(TipNo == kDegerlemeDurumTipi);
    // A new maker for which no account is chosen is therefore written with Crsirano 0.
    LSirano->setText(QStringLiteral("0"));
    EAciklama->clear();
    BKaydet->setEnabled(tur != nullptr);
    if (!tur)
        return;
    setWindowTitle(tur->DiyalogBasligi);
    LAciklama->setText(tur->Etiket);
    EAciklama->setMaxLength(tur->Uzunluk);
    if (const int genislik = alanGenisligi(tur->Uzunluk))
        EAciklama->setFixedWidth(genislik);

    requireText(EAciklama, tur->BosMesaj);
    const bool marka = TipNo == kMarkaTipi;
    // A description has to be unique within the kind's table, but a brand only among the brands of
    // its own maker, so two makers may each have a brand of the same name. The last function
    // supplies KayitNo for a change, identifying the row being edited, and an empty value for a
    // new entry.
    requireUnique(EAciklama, tur->TekrarMesaj,
                  {QStringLiteral("Select Sirano, Aciklama From ") + tur->Tablo +
                       (marka ? QStringLiteral(" Where Uretici = :Uretici") : QString()),
                   [this, marka](Query& q) {
                       // Only the brand query contains the :Uretici parameter, so the other kinds
                       // bind nothing.
                       if (marka)
                           q.bind(QStringLiteral("Uretici"), UreticiNo);
                   },
                   QStringLiteral("Aciklama"), QStringLiteral("Sirano"),
                   [this] { return Islem == 2 ? QVariant(KayitNo) : QVariant(); }});
    // Loading comes last, since the resets above would wipe the values read from the row.
    if (Islem == 2)
        kaydiOku();
}

// Needs a known kind; prepareFields() has already returned when there is none. If the row no
// longer exists, the description stays empty as prepareFields() left it.
void TFTiptanimlanew::kaydiOku() {
    const TipTuru& tur = *TipTuruBul(TipNo);
    Query q(hooks().database(), QStringLiteral("Select %1.* From %1 Where %2 = :KayitNo")
                                    .arg(tur.Tablo, TipAnahtarAlani(tur)));
    q.bind(QStringLiteral("KayitNo"), KayitNo);
    q.open();
    if (q.eof())
        return;
    EAciklama->setText(q.asText(QStringLiteral("Aciklama"), tur.Uzunluk));
    if (TipNo == kUreticiTipi) {
        EWebkod->setText(q.asText(QStringLiteral("Webkod"), 10));
        EWebsifre->setText(q.asText(QStringLiteral("Websifre"), 10));
        const int crsirano = q.asInt(QStringLiteral("Crsirano"));
        LSirano->setText(QString::number(crsirano));
        EUnvan->clear();
        // 0 stands for no account and needs no lookup. When the number has no row in Carikart, the
        // name stays empty but LSirano keeps the number, so saving writes the same link back.
        if (crsirano != 0) {
            Query cari(hooks().database(),
                       QStringLiteral("Select Unvan From Carikart Where Crsirano = :Crsirano"));
            cari.bind(QStringLiteral("Crsirano"), crsirano);
            cari.open();
            if (!cari.eof())
                EUnvan->setText(cari.asText(QStringLiteral("Unvan")));
        }
    } else if (TipNo == kDegerlemeDurumTipi) {
        // Read as 64 bits and then narrowed, matching the qint64 in write(). A colour such as
        // 0xFF0000FF is 4278190335, above the signed 32-bit limit of 2147483647.
        ERenk->setValue(static_cast<quint32>(q.asInt64(QStringLiteral("Degerrenk"))));
        EDeguyari->setChecked(q.asInt(QStringLiteral("Deguyari")) == 1);
    }
}

void TFTiptanimlanew::cariSec() {
    int crsirano = 0;
    QString unvan;
    // Leaving the picker without a choice keeps the previous account and does not mark the entry
    // as changed.
    if (!CariHesapSec(this, crsirano, unvan))
        return;
    LSirano->setText(QString::number(crsirano));
    EUnvan->setText(unvan);
    // Number and name are set by code here, not typed, so the dialog is told explicitly that there
    // is something to save.
    setChanged(true);
}

// Builds the column list for the current kind: the description, plus the columns of the group that
// prepareFields() made visible. A kind without a group of its own never gets columns its table may
// lack.
bool TFTiptanimlanew::write() {
    const TipTuru& tur = *TipTuruBul(TipNo);
    ormo::db::RowValues alanlar{{QStringLiteral("Aciklama"), EAciklama->text()}};
    if (TipNo == kUreticiTipi) {
        alanlar.push_back({QStringLiteral("Webkod"), EWebkod->text()});
        alanlar.push_back({QStringLiteral("Websifre"), EWebsifre->text()});
        alanlar.push_back({QStringLiteral("Crsirano"), LSirano->text().toInt()});
    } else if (TipNo == kMarkaTipi) {
        // Written on a change as well as for a new brand, so UreticiNo must hold the maker in both
        // cases.
        alanlar.push_back({QStringLiteral("Uretici"), UreticiNo});
    } else if (TipNo == kDegerlemeDurumTipi) {
        alanlar.push_back({QStringLiteral("Degerrenk"), static_cast<qint64>(ERenk->value())});
        alanlar.push_back({QStringLiteral("Deguyari"), EDeguyari->isChecked() ? 1 : 0});
    }
    // Islem and KayitNo tell TipKaydet() whether to add a row or change the one with that key.
    TipKaydet(hooks().database(), tur, Islem, KayitNo, std::move(alanlar));
    return true;
}
