// The closing actions of the invoice list (TFFatura, tffatura.h).

#include "accounts/posting_service.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/tfcariharnew.h"
#include "cashbank/bankahar_record.h"
#include "cashbank/windows/tfbanharnew.h"
#include "invoicing/fatura_kapatma.h"
#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/tffaturakapat.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/messages/ui/tfbeklemesaj.h"

#include <QTime>

namespace {

// The Fcalistipi value of a sales invoice; card closing and TopluKapatmaClick refuse any other
// value.
constexpr int kSatis = 2;

QString simdi() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

} // namespace

// The order matters: the reload stands on the invoice that was current, and only then can the
// search move to Sirano among the new rows. The search result is not looked at, so an invoice that
// has left the list raises no message here.
void TFFatura::yenileVeBul(int Sirano) {
    DbFatura->setFocus();
    FaturaListesiYenile();
    FaturaBul(Sirano);
}

// Opens a movement window prefilled from the invoice and closes the invoice with the record that
// comes back. Cancelled invoices are refused, closed ones lead to the undo question, and the rest
// are read again from the database, so amount and dates do not depend on the age of the list.
void TFFatura::FaturaKapatmaYap(int Kanal, int Islem, int Tur) {
    const int sirano = currentKey().toInt();
    if (currentValue(QStringLiteral("Iptal")).toString() == QLatin1String("x")) {
        BilgiKutusu(QStringLiteral("Bu Fatura İptal Edilmiştir !.. Kapatamazsınız !.."));
        return;
    }
    if (currentValue(QStringLiteral("Kapanmis")).toString() == QLatin1String("K")) {
        // The list is read again after either answer. The undo needs the closing movement's key,
        // which the row holds in Fkapatcrhar.
        if (EvetHayirIptalSor(
                QStringLiteral("Bu Fatura kapatılmıştır !.. Geri Almak İstiyor musunuz ?..")) == 1)
            FaturaKapatmaGeriAl(currentValue(QStringLiteral("Fkapatcrhar")).toInt());
        yenileVeBul(sirano);
        return;
    }
    FaturaBilgi f;
    FaturaTemizle(f);
    ormo::db::Query q(hooks().database());
    FaturaOku(sirano, q, f);
    if (f.Bulundu != 1) {
        UyariMesaj(QStringLiteral("Faturaya Ait Bilgiler Bulunamadı !.."), 10001);
        return;
    }
    if (Kanal == 1) {
        TFCariharnew F(this);
        // A reference into the window, so the values set here are what the user sees, and F.Kayit
        // after exec holds the user's changes.
        CariHareket& k = F.Kayit;
        CariharTemizle(k);
        // Both document fields take the first 10 characters: ABC2024000000123 is stored as
        // ABC2024000.
        k.Carifisno = f.Fbelgeno.left(10);
        k.Karsievrak = f.Fbelgeno.left(10);
        k.Crsirano = f.Crsirano;
        k.Miktar = f.Ftutar;
        k.Islem = Islem;
        k.Tur = Tur;
        k.Tarih = f.Ftarih;
        k.Valor = f.Fvade;
        // The invoice key here, Degis 3 and the account are what TFFaturakapat selects payments
        // by. Changing one of them would drop this closing from its list and its open amount.
        k.Karsievrno = sirano;
        k.Degis = 3;
        k.Kasasira = ProgramAyarlari.Defkasa;
        k.Acan = Kullanici;
        k.Actarih = QDate::currentDate();
        k.Acsaat = simdi();
        k.Aciklama =
            QString(currentValue(QStringLiteral("Unvan")).toString() + QStringLiteral(",") +
                    f.Fbelgeno + QStringLiteral(" Nolu Fat.Kapanışı"))
                .left(50);
        F.Islem = 1;
        // The movement type has to load before the window opens; if it fails, or the window is
        // left without 1, nothing is saved and the invoice stays open.
        if (F.CariharTipYukle(Tur) && F.exec() == 1) {
            FaturaCariHareketiyleKapat(hooks().database(), sirano, F.Kayit);
            BilgiKutusu(QStringLiteral("Fatura Kapatıldı !.."));
        }
    } else {
        // The bank branch does not use Islem, and Tur fills both type fields. The invoice key is
        // not put in the record but handed to the closing function.
        TFBanharnew F(this);
        BankaHareket& b = F.Kayit;
        BankaharTemizle(b);
        b.Hartip = Tur;
        b.Tur = Tur;
        b.Kayitmodu = 1;
        b.Crsirano = f.Crsirano;
        b.Kasasira = ProgramAyarlari.Defkasa;
        b.Miktar = f.Ftutar;
        b.Aciklama = QString(f.Fbelgeno + QStringLiteral(" Nolu Fat. Kapaması")).left(50);
        b.Acan = Kullanici;
        b.Actarih = QDate::currentDate();
        b.Acsaat = simdi();
        if (F.exec() == 1) {
            FaturaBankaHareketiyleKapat(hooks().database(), sirano, F.Kayit);
            BilgiKutusu(QStringLiteral("Fatura Kapatıldı !.."));
        }
    }
    yenileVeBul(sirano);
}

// KapatmaHareketiniSil shows its own messages for a refusal or a missing movement, so only the
// confirmation is added here.
void TFFatura::FaturaKapatmaGeriAl(int Cariharkod) {
    if (KapatmaHareketiniSil(hooks().database(), Cariharkod))
        BilgiKutusu(QStringLiteral("Fatura Kapatma Geri Alındı."));
}

// Sends side 1 and type 85, the same pair TFFaturakapat writes for a card payment.
void TFFatura::KrediKartiIleKapat() {
    if (currentValue(QStringLiteral("Fcalistipi")).toInt() != kSatis) {
        UyariMesaj(QStringLiteral("Alış faturalarını kredi kartıyla kapatamazsınız !.."), 0);
        return;
    }
    FaturaKapatmaYap(1, 1, 85);
}

void TFFatura::TopluKapatmaClick() {
    if (currentValue(QStringLiteral("Fcalistipi")).toInt() != kSatis) {
        UyariMesaj(QStringLiteral("Bu işlemi satış faturaları için yapabilirsiniz."), 0);
        return;
    }
    const int sirano = currentKey().toInt();
    // FaturaAc must come before exec, because the window shows the values it stores.
    TFFaturakapat F(this);
    F.FaturaAc(sirano);
    F.exec();
    yenileVeBul(sirano);
}

void TFFatura::AyrintiliKapatmaClick() {
    const int sirano = currentKey().toInt();
    CariPenceresiAc(QStringLiteral("TFHeskapat"), this,
                    currentValue(QStringLiteral("Crsirano")).toInt());
    yenileVeBul(sirano);
}

void TFFatura::KapaliFaturaKontroluClick() {
    {
        // The inner block destroys the wait window before the list is read again.
        WaitWindow bekle(QStringLiteral("Fatura Kapamalar Kontrol Ediliyor..."));
        KapaliFaturalariHesapla(hooks().database());
    }
    FaturaListesiYenile();
}

// Recalculates the invoices now in the list, whereas KapaliFaturaKontroluClick passes no keys at
// all. The keys are gathered first because the reload replaces the rows.
void TFFatura::KapaliFaturaDurumlariClick() {
    QList<int> siranolar;
    for (int r = 0; r < rows().rowCount(); ++r)
        siranolar << rows().value(r, QStringLiteral("Sirano")).toInt();
    KapaliFaturaDurumlariniHesapla(hooks().database(), siranolar);
    FaturaListesiYenile();
    // Stands on the last row, index 24 of 25. The test keeps an empty list from asking for row -1.
    if (rows().rowCount() > 0)
        DbFatura->setCurrentRow(rows().rowCount() - 1);
}
