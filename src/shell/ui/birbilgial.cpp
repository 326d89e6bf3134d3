/*
 * Asks the user for one small piece of information, such as a date, an amount or a range of codes,
 * in a dialog that holds a page for each kind of question. The constructor builds all fifteen
 * pages once; prepareFields then shows only the one that BilgiTuru names, fills its defaults and
 * registers its checks. BilgiTuru must therefore be set before prepareFields runs, and UstSinir,
 * the upper limit, before the checks of kinds 3 and 13 are made. The answer stays in the fields of
 * the visible page.
 */
#include "shell/ui/birbilgial.h"

#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/numbers_text_dates.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using ormo::ui::DateEdit;
using ormo::ui::dateField;
using ormo::ui::NumberEdit;
using ormo::ui::numberField;
using ormo::ui::textField;

TFBirbilgial::TFBirbilgial(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FBirbilgial"));
    setWindowTitle(QStringLiteral("Bilgi Al ..."));
    Sayfalar = addPages();

    // The fields are made without a parent and get their place only through the sayfa calls below,
    // so a new field needs a row there too.
    EBastar = dateField(nullptr, QStringLiteral("EBastar"));
    EVartarih = dateField(nullptr, QStringLiteral("EVartarih"));
    EVardiyano = numberField(nullptr, QStringLiteral("EVardiyano"), 0);
    ETutar = numberField(nullptr, QStringLiteral("ETutar"), 2);
    EBasno = textField(nullptr, QStringLiteral("EBasno"));
    EBitno = textField(nullptr, QStringLiteral("EBitno"));
    EAciklama = textField(nullptr, QStringLiteral("EAciklama"));
    EStbaskod = textField(nullptr, QStringLiteral("EStbaskod"), 20);
    EStbitkod = textField(nullptr, QStringLiteral("EStbitkod"), 20);
    EStadbas = textField(nullptr, QStringLiteral("EStadbas"), 40);
    EStadbit = textField(nullptr, QStringLiteral("EStadbit"), 40);
    EBarkod = textField(nullptr, QStringLiteral("EBarkod"));
    ETakmik = numberField(nullptr, QStringLiteral("ETakmik"), 2);
    ETaktar = dateField(nullptr, QStringLiteral("ETaktar"));
    ETakacik = textField(nullptr, QStringLiteral("ETakacik"), 50);
    Eikibastar = dateField(nullptr, QStringLiteral("Eikibastar"));
    Eikibittar = dateField(nullptr, QStringLiteral("Eikibittar"));
    EOzelkod = textField(nullptr, QStringLiteral("EOzelkod"), 10);
    Eartoran = numberField(nullptr, QStringLiteral("Eartoran"), -1);
    EMiktar = numberField(nullptr, QStringLiteral("EMiktar"), 0);
    ETopTutar = numberField(nullptr, QStringLiteral("ETopTutar"), 2);
    Eisemrino = numberField(nullptr, QStringLiteral("Eisemrino"), 0);

    // The order of these calls is fixed by the switch in prepareFields: the page added as number n
    // answers BilgiTuru n. A page inserted in the middle would shift every later kind; a new one
    // belongs at the end, with its own case.
    sayfa(QStringLiteral("Tarih Al"), {{QStringLiteral("Tarih"), EBastar}});
    sayfa(QStringLiteral("Tarih - Vardiya"),
          {{QStringLiteral("Tarih"), EVartarih}, {QStringLiteral("Vardiya"), EVardiyano}});
    sayfa(QStringLiteral("Tutar"), {{QStringLiteral("İskontolu Tutar"), ETutar}});
    sayfa(QStringLiteral("İki Belge No"),
          {{QStringLiteral("Başlangıç No"), EBasno}, {QStringLiteral("Bitiş No"), EBitno}});
    sayfa(QStringLiteral("Açıklama"), {{QStringLiteral("Açıklama"), EAciklama}});
    sayfa(QStringLiteral(" Stok Kod Sınırları"),
          {{QStringLiteral("Başlangıç Kod"), EStbaskod}, {QStringLiteral("Bitiş Kod"), EStbitkod}});
    sayfa(QStringLiteral("Stok Ad Sınırları"),
          {{QStringLiteral("Başlangıç "), EStadbas}, {QStringLiteral("Bitiş "), EStadbit}});
    sayfa(QStringLiteral("Barkod Arama"), {{QStringLiteral("Barkod"), EBarkod}});
    sayfa(QStringLiteral("Taksit Girişi"), {{QStringLiteral("Tutar"), ETakmik},
                                            {QStringLiteral("Tarih"), ETaktar},
                                            {QStringLiteral("Açıklama"), ETakacik}});
    sayfa(QStringLiteral("İki Tarih Al"), {{QStringLiteral("Başlangıç Tarihi"), Eikibastar},
                                           {QStringLiteral("Bitiş Tarihi"), Eikibittar}});
    sayfa(QStringLiteral("Özel Kod Al"), {{QStringLiteral("Özel Kod"), EOzelkod}});
    sayfa(QStringLiteral("Oran Al"), {{QStringLiteral("Artırılacak Oran"), Eartoran}});
    sayfa(QStringLiteral("Miktar Al"), {{QStringLiteral("Miktar"), EMiktar}});
    sayfa(QStringLiteral("Tutar Al"), {{QStringLiteral("Tutar"), ETopTutar}});
    sayfa(QStringLiteral("İş Emri No"), {{QStringLiteral("İşemri No"), Eisemrino}});

    BDevam = addSaveButton(QStringLiteral("BDevam"), QStringLiteral("Devam-F9"));
    Biptal = addLeaveButton(QStringLiteral("Biptal"), QStringLiteral("İptal"));
}

QWidget* TFBirbilgial::sayfa(const QString& baslik,
                             const QList<QPair<QString, QWidget*>>& alanlar) {
    // The number is taken before the page is added, so the first becomes Sayfa1 and the last
    // Sayfa15, in step with the values of BilgiTuru.
    ormo::ui::Form page = ormo::ui::Form::page(
        Sayfalar, QStringLiteral("Sayfa%1").arg(Sayfalar->count() + 1), baslik);
    for (const auto& [etiket, widget] : alanlar)
        page.row(etiket, {widget});
    return page.widget();
}

// Refuses an empty date. The field pointer is captured by value because the check runs after this
// method has returned.
void TFBirbilgial::tarihGerekli(DateEdit* alan, const QString& mesaj) {
    addCheck(
        alan, [alan] { return !alan->isEmpty(); }, mesaj);
}

// Treats zero as not entered. The sign is not looked at, so a negative number meets this check.
void TFBirbilgial::sayiGerekli(NumberEdit* alan, const QString& mesaj) {
    addCheck(
        alan, [alan] { return alan->value() != 0; }, mesaj);
}

void TFBirbilgial::prepareFields() {
    // Brings a value out of range to the nearest page: 0 becomes 1 and 99 becomes 15. The switch
    // below thus always meets a kind that has a page.
    const int tur = qBound(1, BilgiTuru, Sayfalar->count());
    // Kinds count from 1 and tabs from 0, so kind 10 shows the tab at index 9 and hides the
    // others.
    for (int i = 0; i < Sayfalar->count(); ++i)
        Sayfalar->setTabVisible(i, i == tur - 1);
    Sayfalar->setCurrentIndex(tur - 1);

    const QDate bugun = QDate::currentDate();
    // Drops the checks of an earlier run; otherwise a dialog prepared again for another kind would
    // still test fields on pages that are now hidden.
    clearChecks();
    QWidget* ilk = nullptr;
    // Each case sets defaults, checks and the first field for its own page. A field that gets no
    // default here, such as ETutar or EAciklama, keeps what it already held.
    switch (tur) {
    case 1:
        EBastar->setDate(bugun);
        tarihGerekli(EBastar, QStringLiteral("Tarihi Girmelisiniz !.."));
        ilk = EBastar;
        break;
    case 2:
        EVartarih->setDate(bugun);
        EVardiyano->setValue(1);
        tarihGerekli(EVartarih, QStringLiteral("Tarihi Girmelisiniz !.."));
        sayiGerekli(EVardiyano, QStringLiteral("Vardiyayı Girmelisiniz !.."));
        // The date is already filled with today, so typing starts at the shift, which is the
        // likelier one to change.
        ilk = EVardiyano;
        break;
    case 3:
        // The limit itself is accepted: with UstSinir 250, an entry of 250 passes and 251 is
        // refused. Both sides go through the same Yuvarla call, so they are compared at the same
        // precision. Zero is not refused here, unlike in the other amount pages.
        addCheck(
            ETutar, [this] { return Yuvarla(2, ETutar->value()) <= Yuvarla(2, UstSinir); },
            [this]() -> QString {
                // Given as a function and not as a finished text, so the message is built from
                // UstSinir as it stands when the function is called.
                return ormo::numeric::groupedNumber(UstSinir, 2) +
                       QStringLiteral(" Değerinden Küçük Bir Değer Girmelisiniz !..");
            });
        ilk = ETutar;
        break;
    case 4:
        // Each end of the range is required by itself, so the user is told which of the two is
        // lacking. Kinds 6 and 7 work the same way.
        requireText(EBasno, QStringLiteral("Başlangıç Numarasını Girmelisiniz !.."));
        requireText(EBitno, QStringLiteral("Bitiş Numarasını Girmelisiniz !.."));
        ilk = EBasno;
        break;
    case 5:
        requireText(EAciklama, QStringLiteral("Açıklamayı Girmelisiniz !.."));
        ilk = EAciklama;
        break;
    case 6:
        requireText(EStbaskod, QStringLiteral("Başlangıç Kodunu Girmelisiniz !.."));
        requireText(EStbitkod, QStringLiteral("Bitiş Kodunu Girmelisiniz !.."));
        ilk = EStbaskod;
        break;
    case 7:
        requireText(EStadbas, QStringLiteral("Başlangıç Stok Adını Girmelisiniz !.."));
        requireText(EStadbit, QStringLiteral("Bitiş Stok Adını Girmelisiniz !.."));
        ilk = EStadbas;
        break;
    case 8:
        requireText(EBarkod, QStringLiteral("Barkodu Girmelisiniz !.."));
        ilk = EBarkod;
        break;
    case 9:
        ETaktar->setDate(bugun);
        sayiGerekli(ETakmik, QStringLiteral("Taksit Tutarını Girmelisiniz !.."));
        tarihGerekli(ETaktar, QStringLiteral("Taksi Tarihini Girmelisiniz !.."));
        // The first field is the date, although the amount stands above it on the page; the amount
        // has no default, and its check refuses zero.
        ilk = ETaktar;
        break;
    case 10:
        // Both ends start at today, so confirming at once gives a range of a single day.
        Eikibastar->setDate(bugun);
        Eikibittar->setDate(bugun);
        tarihGerekli(Eikibastar, QStringLiteral("Başangıç Tarihini Girmelisiniz !.."));
        tarihGerekli(Eikibittar, QStringLiteral("Bitiş Tarihini Girmelisiniz !.."));
        ilk = Eikibastar;
        break;
    case 11:
        requireText(EOzelkod, QStringLiteral("Özel Kodu Girmelisiniz !.."));
        ilk = EOzelkod;
        break;
    case 12:
        sayiGerekli(Eartoran, QStringLiteral("Oranı Girmelisiniz !.."));
        ilk = Eartoran;
        break;
    case 13:
        // Two checks share this field. With UstSinir 50, an entry of 0 is refused by the first and
        // 51 by the second, while 50 passes both. With a limit of 0, no positive quantity would
        // pass.
        sayiGerekli(EMiktar, QStringLiteral("Miktarı Girmelisiniz !.."));
        addCheck(
            EMiktar, [this] { return Yuvarla(2, EMiktar->value()) <= Yuvarla(2, UstSinir); },
            [this]() -> QString {
                return QStringLiteral("Girebileceğiniz En Büyük Miktar : ") +
                       ormo::numeric::plainNumber(UstSinir);
            });
        ilk = EMiktar;
        break;
    case 14:
        sayiGerekli(ETopTutar, QStringLiteral("Tutarı Girmelisiniz !.."));
        ilk = ETopTutar;
        break;
    case 15:
        sayiGerekli(Eisemrino, QStringLiteral("İşemri Numarasını Girmelisiniz !.."));
        ilk = Eisemrino;
        break;
    }
    // Every kind from 1 to 15 sets ilk. A further page without its own case would arrive here with
    // a null pointer and no checks.
    setFirstField(ilk);
}
