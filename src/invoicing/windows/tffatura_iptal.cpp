// Cancelling, ledger links and checks of the invoice list (TFFatura, tffatura.h).

#include "accounts/carihar_muhasebe_baglantisi.h"
#include "accounts/carihar_record.h"
#include "accounts/windows/komsu_bolumler.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_muhasebe_isareti.h"
#include "invoicing/windows/tffatkarekod.h"
#include "invoicing/windows/tffatserial.h"
#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/tffatura_sorgu.h"
#include "invoicing/windows/tfgumbilgi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/messages/messages.h"
#include "platform/ui/window_hooks.h"

#include <QLabel>
#include <cmath>

namespace {

const QString kMuhasebeli = QStringLiteral("Bu Fatura Muhasebeleştirilmiş !..");
const QString kMuhasebesiz = QStringLiteral("Bu Fatura Muhasebeleştirilmemiş !..");
const QString kKapatmaMuhasebesiz = QStringLiteral("Kapatma Hareketi Muhasebeleştirilmemiş !..");
const QString kBaglantiKesildi = QStringLiteral(
    "Muhasebe Bağlantısı Kesildi. Muhasebe Fişini Ayrıca Elle Düzenlemeyi Unutmayın.");

// Only the answer 1 counts as consent, so both other ways of closing the question leave the
// caller's action undone. The text goes through fromUtf8 because the questions hold Turkish
// letters.
bool evet(const char* soru) {
    return EvetHayirIptalSor(QString::fromUtf8(soru)) == 1;
}

} // namespace

// One command for both directions: the current row's Iptal mark decides whether the invoice is
// cancelled or restored. The tests on the row only refuse early, with the right message; the
// result the service returns is what decides, because the row may be older than the database. A
// refusal or a declined question leaves at once, without reading the list again.
void TFFatura::FaturaIptalClick() {
    const int sirano = currentKey().toInt();
    FaturaKayitServisi servis(hooks().database());
    using Sonuc = FaturaKayitServisi::IptalSonucu;
    // Has no starting value on purpose: each path that reaches the tests below has assigned it
    // from the service, and the others have returned.
    Sonuc sonuc;
    if (currentValue(QStringLiteral("Iptal")).toString() == QLatin1String("x")) {
        if (!evet("Bu Fatura İptal Edilmiştir !.. Geri Almak İstiyor musunuz ?.."))
            return;
        sonuc = servis.FaturaIptalGeriAl(sirano);
        if (sonuc == Sonuc::Yapildi)
            BilgiKutusu(QStringLiteral("Fatura Geri Alındı."));
    } else {
        // Closing is tested before posting, so an invoice that is both closed and posted gets the
        // closing message. The user has to undo the closing first and meets the ledger refusal
        // afterwards.
        if (currentValue(QStringLiteral("Kapanmis")).toString() == QLatin1String("K")) {
            BilgiKutusu(QStringLiteral("Bu Fatura Kapatılmış !.. İptal Edemezsiniz !.."));
            return;
        }
        if (currentValue(QStringLiteral("Muhasebe")).toString() == QLatin1String("M")) {
            BilgiKutusu(kMuhasebeli);
            return;
        }
        if (!evet("Bu Faturayı İptal Etmek İstediğinize Emin misiniz ?.."))
            return;
        sonuc = servis.FaturaIptalEt(sirano);
        if (sonuc == Sonuc::Yapildi)
            BilgiKutusu(QStringLiteral("Fatura İptal Edildi."));
    }
    // Another user may have changed the invoice since the list read it.
    if (sonuc == Sonuc::Yok)
        UyariMesaj(QStringLiteral("Faturaya Ait Bilgiler Bulunamadı !.."), 10001);
    else if (sonuc == Sonuc::Kapali)
        BilgiKutusu(QStringLiteral("Bu Fatura Kapatılmış !.. İptal Edemezsiniz !.."));
    else if (sonuc == Sonuc::Muhasebeli)
        BilgiKutusu(kMuhasebeli);
    // Runs for every result of the service, refusals included, so a row that another user changed
    // shows its present state after the message.
    yenileVeBul(sirano);
}

// Tests the mark the list read and hands the key on; the posting itself is in muhasebelestir.
void TFFatura::MuhasebelestirClick() {
    if (currentValue(QStringLiteral("Muhasebe")).toString() == QLatin1String("M")) {
        BilgiKutusu(kMuhasebeli);
        return;
    }
    muhasebelestir(currentKey().toInt());
}

// Here a mark of any content lets the invoice through, whereas MuhasebelestirClick refuses just
// the exact mark "M". The voucher number comes from the row as the list last read it.
void TFFatura::FisYazdirClick() {
    if (currentValue(QStringLiteral("Muhasebe")).toString().isEmpty()) {
        UyariMesaj(kMuhasebesiz, 10001);
        return;
    }
    MuhasebeFisiBas(this, currentValue(QStringLiteral("Muhfisno")).toInt());
}

// Passes kind 1 with the invoice's key and total; KapatmaFisiIptalClick calls the same function
// with kind 2 and the key of a Carihar movement. The kind and the key must therefore be changed
// together.
void TFFatura::MuhasebeFisiIptalClick() {
    if (currentValue(QStringLiteral("Muhasebe")).toString().isEmpty()) {
        UyariMesaj(kMuhasebesiz, 10001);
        return;
    }
    if (!evet("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?.."))
        return;
    // The key is taken before the voucher is cancelled, so that the reload at the end can return
    // to the same invoice.
    const int sirano = currentKey().toInt();
    MuhFisBaglantiKopar(1, currentValue(QStringLiteral("Muhfisno")).toInt(), sirano,
                        currentValue(QStringLiteral("Ftutar")).toDouble());
    yenileVeBul(sirano);
}

// Removes the invoice's ledger mark without touching the voucher, unlike MuhasebeFisiIptalClick,
// which goes through MuhFisBaglantiKopar. The closing message therefore reminds the user to
// correct the voucher by hand.
void TFFatura::MuhasebeBaglantisiKesClick() {
    if (!evet("Bu Faturanın Muhasebe Bağlantısını Koparmak İstediğinize Emin misiniz ?.."))
        return;
    const int sirano = currentKey().toInt();
    // The voucher stays, for the user to correct by hand.
    FaturaMuhasebeIsaretiKaldir(hooks().database(), sirano, 0);
    UyariMesaj(kBaglantiKesildi, 10001);
    yenileVeBul(sirano);
}

// Finds the movement through the row's Fkapatcrhar, where an empty value turns into key 0. The
// record is cleared before reading, so nothing from an earlier use stays in it, and Bulundu equal
// to 1 is the sign of success. On false the callers must not use the other fields.
bool TFFatura::kapatmaHareketi(CariHareket& Hareket) {
    CariharTemizle(Hareket);
    ormo::db::Query q(hooks().database());
    CariharOku(currentValue(QStringLiteral("Fkapatcrhar")).toInt(), q, Hareket);
    return Hareket.Bulundu == 1;
}

// Two different ledger marks are in play: the row's Muhasebe belongs to the invoice, while
// h.Muhasebe belongs to the movement that closed it. This action tests the second one, read from
// the database at the moment of the click. A posted invoice with an unposted closing therefore
// passes.
void TFFatura::KapatmaMuhasebelestirClick() {
    if (currentValue(QStringLiteral("Kapanmis")).toString() != QLatin1String("K")) {
        UyariMesaj(QStringLiteral("Bu Fatura Kapatılmamış !.. Muhasebeleştiremezsiniz !.."), 10001);
        return;
    }
    CariHareket h;
    if (!kapatmaHareketi(h))
        return;
    if (!h.Muhasebe.isEmpty()) {
        UyariMesaj(QStringLiteral("Önce Kapatılmış Hareketin Muhasebe Fişini İptal Edin !.."),
                   10001);
        return;
    }
    CariHareketMuhasebelestir(this, h.Cariharkod, h.Tur, h.Miktar);
}

// A movement that cannot be found and one that has no ledger mark are answered with the same
// message. The question comes after these tests, so the user is asked only when there is a voucher
// link to act on.
void TFFatura::KapatmaFisiIptalClick() {
    CariHareket h;
    const bool var = kapatmaHareketi(h);
    if (!var || h.Muhasebe.isEmpty()) {
        UyariMesaj(kKapatmaMuhasebesiz, 10001);
        return;
    }
    // The voucher number is queried from Carihar by the movement's key, and only after a yes. The
    // row's Muhfisno cannot stand in for it, as that is the voucher of the invoice.
    if (evet("Kapatma Hareketinin Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?.."))
        MuhFisBaglantiKopar(2,
                            hooks()
                                .database()
                                .scalar(QStringLiteral("SELECT Muhfisno FROM Carihar WHERE "
                                                       "Cariharkod = :Kod"),
                                        {{QStringLiteral("Kod"), h.Cariharkod}})
                                .toInt(),
                            h.Cariharkod, h.Miktar);
}

// Unlike KapatmaFisiIptalClick, this asks first and looks for the movement afterwards, so the user
// may confirm and still be told that the closing was not posted.
void TFFatura::KapatmaBaglantisiKesClick() {
    if (!evet("Kapatma Hareketinin Muhasebe Bağlantısını Koparmak İstediğinize Emin misiniz ?.."))
        return;
    CariHareket h;
    const bool var = kapatmaHareketi(h);
    if (!var || h.Muhasebe.isEmpty()) {
        UyariMesaj(kKapatmaMuhasebesiz, 10001);
        return;
    }
    CariharMuhasebeBaglantisiKes(hooks().database(), h.Cariharkod);
    UyariMesaj(kBaglantiKesildi, 10001);
    yenileVeBul(currentKey().toInt());
}

// Searches the whole Fatura table, whatever the list's filter shows. The left join leaves
// Cariharkod NULL where no movement matches both the account and the movement number: an invoice
// of account 7 pointing to movement 40 is reported if movement 40 belongs to account 9. MIN
// returns NULL when nothing is missing, otherwise the lowest such key.
void TFFatura::CariHareketKontrolClick() {
    const QVariant eksik = hooks().database().scalar(QStringLiteral(
        "SELECT MIN(Fatura.Sirano) FROM Fatura LEFT JOIN Carihar ON Fatura.Crsirano = "
        "Carihar.Crsirano AND Fatura.Fcrhar = Carihar.Cariharkod WHERE Carihar.Cariharkod IS "
        "NULL"));
    if (eksik.isNull()) {
        BilgiKutusu(QStringLiteral("Tüm Hareketler Tamam."));
        return;
    }
    // Stands on the first invoice found before the message appears. Further ones come up only when
    // the check is run again after this one is corrected.
    FaturaBul(eksik.toInt());
    BilgiKutusu(QStringLiteral("Tüm Hareketler Bulunamadı !.."));
}

// Compares each header total with the sum of its lines in two steps. The SQL drops pairs closer
// than 0.0001 and keeps invoices without lines; the loop then compares whole numbers. Totals of
// 100.40 and 100.45 pass the SQL but both round to 100, so they are not listed, while 100.40 and
// 100.60 become 100 and 101 and are.
void TFFatura::FaturaKontrolClick() {
    // Rounded half to even on both sides, as the lines' total is rounded when it is shown.
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Fatura.Sirano, Fatura.Faratoplam, S.Toplam FROM "
                                     "Fatura LEFT JOIN (SELECT Ffatsirano, SUM(Fsaratutar) AS "
                                     "Toplam FROM Fatsatir GROUP BY Ffatsirano) S ON "
                                     "S.Ffatsirano = Fatura.Sirano WHERE S.Toplam IS NULL OR "
                                     "ABS(Fatura.Faratoplam - S.Toplam) >= 0.0001"));
    QStringList siranolar;
    for (q.open(); !q.eof(); q.next()) {
        // An invoice without lines has a NULL sum and is listed whatever its header total is, so
        // the test comes before the rounding.
        const bool satirsiz = q.isNull(QStringLiteral("Toplam"));
        if (satirsiz || std::nearbyint(q.asDouble(QStringLiteral("Faratoplam"))) !=
                            std::nearbyint(q.asDouble(QStringLiteral("Toplam"))))
            siranolar << QString::number(q.asInt(QStringLiteral("Sirano")));
    }
    // The keys are the database's own whole numbers.
    const QString kosul = siranolar.isEmpty()
                              ? QStringLiteral(" WHERE 1 = 0")
                              : QStringLiteral(" WHERE Fatura.Sirano IN (") +
                                    siranolar.join(QLatin1Char(',')) + QLatin1Char(')');
    // FaturaListeSecimi ends without a WHERE, which is why the condition can simply be appended.
    // With no keys found it is 1 = 0, giving an empty list, because an IN with empty brackets is
    // not valid SQL. Sirano is qualified since the joined Fishead and Dovizler have a column of
    // that name too.
    setQuery(FaturaListeSecimi(hooks().database()) + kosul, QStringLiteral("Sirano"));
    FaturaListesiYenile();
}

// The window's fields are filled from the current row before exec, which blocks until it is left.
// Ftarih is held as a serial day number and has to be converted before it can be formatted.
void TFFatura::KarekodClick() {
    TFFatkarekod F(this);
    F.Faturasirano = currentKey().toInt();
    F.LUnvan->setText(currentValue(QStringLiteral("Unvan")).toString());
    F.Ltarih->setText(ormo::db::dateFromSerial(currentValue(QStringLiteral("Ftarih")).toDouble())
                          .toString(QStringLiteral("dd.MM.yyyy")));
    F.LBelgeno->setText(currentValue(QStringLiteral("Fbelgeno")).toString());
    F.exec();
    DbFatura->setFocus();
}

void TFFatura::GumrukBilgileriClick() {
    TFGumbilgi F(this);
    F.Faturasirano = currentKey().toInt();
    F.exec();
    DbFatura->setFocus();
}

// Types up to 4 and type 11 go on to the serial number window: type 5 is refused, type 11 is not.
// The type is passed along with the key, so the window knows which kind of document it was opened
// for.
void TFFatura::SeriNumarasiClick() {
    const int tur = currentValue(QStringLiteral("Ftur")).toInt();
    if (tur > 4 && tur != 11) {
        UyariMesaj(QStringLiteral("Burada Sadece Alış ve Satış Faturalarındaki Ürünlerin Seri "
                                  "Numaralarını Girebilirsiniz !.."),
                   10001);
        return;
    }
    TFFatserial F(this);
    F.Belgesirano = currentKey().toInt();
    F.Belgetipi = tur;
    F.LCarihesap->setText(currentValue(QStringLiteral("Unvan")).toString());
    F.LBelgeno->setText(currentValue(QStringLiteral("Fbelgeno")).toString());
    F.LTarih->setText(ormo::db::dateFromSerial(currentValue(QStringLiteral("Ftarih")).toDouble())
                          .toString(QStringLiteral("dd.MM.yyyy")));
    F.exec();
    DbFatura->setFocus();
}
