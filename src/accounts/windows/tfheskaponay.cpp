/*
 * Confirms and writes one closing, or the taking back of one, between two rows. Doldur puts the
 * rows, the amounts and the operation into the widgets, and these are the only store: write reads
 * them all back from there. prepareFields then fixes the amounts as limits, the checks compare the
 * user's changes with them, and write calls KapamaUygula or KapamaGeriAl. Doldur therefore has to
 * come before the dialog is shown.
 */
#include "accounts/windows/tfheskaponay.h"

#include "platform/db/connection.h"
#include "platform/ui/fields.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/numbers_text_dates.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using ormo::ui::named;

namespace {

QLabel* etiket(QWidget* parent, const char* ad) {
    return named(new QLabel(parent), QString::fromLatin1(ad));
}

} // namespace

TFheskaponay::TFheskaponay(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Fheskaponay"));
    setWindowTitle(QStringLiteral("Hesap Kapama Onayı..."));
    // Leaves a title bar without a close button, so the dialog is left through its own buttons and
    // keys.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QWidget* b = body();
    // Builds one side's group and stores the new widgets in the members passed by reference. The
    // names in adlar must come in the order serial number, type text, type, document serial,
    // amount.
    const auto grup = [&](const QString& baslik, QLabel*& sirano, QLabel*& tipprompt, QLabel*& tip,
                          QLabel*& belgesira, ormo::ui::NumberEdit*& miktar, const char* adlar[5]) {
        auto* g = new QGroupBox(baslik, b);
        sirano = etiket(g, adlar[0]);
        tipprompt = etiket(g, adlar[1]);
        tip = etiket(g, adlar[2]);
        belgesira = etiket(g, adlar[3]);
        miktar = ormo::ui::numberField(g, QString::fromLatin1(adlar[4]));
        auto* f = new QFormLayout(g);
        f->addRow(QStringLiteral("Sıra No"), sirano);
        f->addRow(QStringLiteral("Hareket Tipi"), tipprompt);
        f->addRow(QStringLiteral("Tip"), tip);
        f->addRow(QStringLiteral("Belge Sıra"), belgesira);
        f->addRow(QStringLiteral("Miktar"), miktar);
        return g;
    };
    const char* kapananAdlari[5] = {"LSirano", "LTipprompt", "LTip", "LBelgesira", "LKapanan"};
    const char* kapatanAdlari[5] = {"LKSirano", "LKTipPrompt", "LKtip", "LKBelgesira", "LKapatan"};
    GKapanan = grup(QStringLiteral(" Kapanan "), LSirano, LTipprompt, LTip, LBelgesira, LKapanan,
                    kapananAdlari);
    GKapatan = grup(QStringLiteral(" Kapatan "), LKSirano, LKTipPrompt, LKtip, LKBelgesira,
                    LKapatan, kapatanAdlari);
    // Never visible: this label only carries the operation number from Doldur to write.
    Lislem = etiket(b, "Lislem");
    Lislem->hide();
    auto* duzen = new QHBoxLayout(b);
    duzen->addWidget(GKapanan);
    duzen->addWidget(GKapatan);

    BKapat = addSaveButton(QStringLiteral("BKapat"), QStringLiteral("Kapat"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(LKapanan);

    // Both amounts are compared with their limits at 2 decimals.
    addCheck(
        LKapanan, [this] { return Yuvarla(2, LKapanan->value()) <= Yuvarla(2, kapananSiniri_); },
        [this] { return KapamaSiniriMesaji(true, Yuvarla(2, kapananSiniri_)); });
    // The limit is read when the check runs, as it is still 0 here. With a limit of 70, an entry
    // of 70.004 rounds to 70.00 and passes, while 70.01 is refused.
    addCheck(
        LKapatan, [this] { return Yuvarla(2, LKapatan->value()) <= Yuvarla(2, kapatanSiniri_); },
        [this] { return KapamaSiniriMesaji(false, Yuvarla(2, kapatanSiniri_)); });
}

// Only operation 2 means taking back; any other number closes, both for the button's text here and
// for the choice in write.
void TFheskaponay::Doldur(const KapamaSatiri& Kapanan, const KapamaSatiri& Kapatan,
                          double KapananMiktar, double KapatanMiktar, int Islem) {
    const auto yaz = [](const KapamaSatiri& s, QLabel* sirano, QLabel* tipprompt, QLabel* tip,
                        QLabel* belgesira) {
        sirano->setText(QString::number(s.Sirano));
        tipprompt->setText(s.Tipprompt);
        tip->setText(QString::number(s.Tip));
        belgesira->setText(QString::number(s.Belgesira));
    };
    yaz(Kapanan, LSirano, LTipprompt, LTip, LBelgesira);
    yaz(Kapatan, LKSirano, LKTipPrompt, LKtip, LKBelgesira);
    LKapanan->setValue(KapananMiktar);
    LKapatan->setValue(KapatanMiktar);
    Lislem->setText(QString::number(Islem));
    BKapat->setText(Islem == 2 ? QStringLiteral("Geri Al") : QStringLiteral("Kapat"));
}

// Takes the amounts as Doldur left them, before the user can change them. Filling the fields again
// afterwards would not move the limits.
void TFheskaponay::prepareFields() {
    kapananSiniri_ = LKapanan->value();
    kapatanSiniri_ = LKapatan->value();
}

// The reverse of the filling in Doldur: numbers are parsed back from the label texts, so changing
// how they are displayed would change what is written.
KapamaSatiri TFheskaponay::satir(bool KapananTaraf) const {
    KapamaSatiri s;
    s.Sirano = (KapananTaraf ? LSirano : LKSirano)->text().toInt();
    s.Tip = (KapananTaraf ? LTip : LKtip)->text().toInt();
    s.Tipprompt = (KapananTaraf ? LTipprompt : LKTipPrompt)->text();
    s.Belgesira = (KapananTaraf ? LBelgesira : LKBelgesira)->text().toInt();
    return s;
}

// The amounts are the ones now in the fields, possibly lowered by the user. The success of the
// database call is handed back as the dialog's own.
bool TFheskaponay::write() {
    HesapKapama k;
    k.Kapanan = satir(true);
    k.Kapatan = satir(false);
    k.KapananMiktar = LKapanan->value();
    k.KapatanMiktar = LKapatan->value();
    ormo::db::Connection& c = hooks().database();
    return Lislem->text() == QLatin1String("2") ? KapamaGeriAl(c, k) : KapamaUygula(c, k);
}
