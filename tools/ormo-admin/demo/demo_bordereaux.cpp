/*
 * Writes two cheque bordereaux through BordroServisi: one receiving two cheques from a customer,
 * and one passing the first of them to the bank. The second is built from a line of the first, so
 * the order matters.
 */
#include "cheques/bordro_servisi.h"
#include "demo/demo_keys.h"
#include "platform/db/connection.h"

namespace ormo::admin {

namespace {

// Starts from a cleared record; Ortvade is a fixed 40 days after Tarih, the plain mean of the 30
// and 50 days of the received cheques.
BorbasKaydi bordro(int Btur, const QString& No, const QDate& Tarih) {
    BorbasKaydi b;
    BorbasTemizle(b);
    b.Btur = Btur;
    b.Bordrono = No;
    b.Tarih = Tarih;
    b.Saat = QStringLiteral("14:00");
    b.Ortvade = Tarih.addDays(40);
    return b;
}

} // namespace

// A customer hands over two cheques on one received-cheque bordereau; the first of them goes to
// the bank for collection on a bordereau of its own.
void DemoBordrolariYaz(db::Connection& c, const DemoAnahtarlari& k) {
    BordroServisi s(c);
    BorbasKaydi alinan = bordro(2, QStringLiteral("AB0001"), k.Bugun.addDays(-20));
    alinan.Crsirano = k.Musteriler[1];
    alinan.Aciklama = QStringLiteral("Ay sonu tahsilatı");
    const struct {
        const char* No;
        double Tutar;
        int Gun;
    } cekler[] = {{"AB7701", 6500, 30}, {"AB7702", 8200, 50}};
    std::vector<BordroSatiri> satirlar;
    for (const auto& d : cekler) {
        BordroSatiri l;
        // Counted before the push, so the lines are numbered 1 and 2.
        l.Satir.Satirno = static_cast<int>(satirlar.size()) + 1;
        l.Satir.Cekno = QString::fromLatin1(d.No);
        l.Satir.Tutar = d.Tutar;
        l.Satir.Vade = alinan.Tarih.addDays(d.Gun);
        l.Satir.Bankakod = QStringLiteral("Vakıfbank");
        l.Satir.Sube = QStringLiteral("Çarşı");
        // The header total grows with the lines: 6500 + 8200 = 14700.
        alinan.Tutar += d.Tutar;
        satirlar.push_back(l);
    }
    alinan.Ceksayisi = static_cast<int>(satirlar.size());
    s.BordroKaydet(1, alinan, satirlar);

    BorbasKaydi banka = bordro(3, QStringLiteral("BT0001"), k.Bugun.addDays(-5));
    // DemoCekleriYaz saves the bank card GAR, so it has to run earlier.
    banka.Bansirano =
        c.scalar(QStringLiteral("SELECT Sirano FROM Bankalar WHERE Bankakod = 'GAR'")).toInt();
    banka.Aciklama = QStringLiteral("Tahsile verilen çek");
    // A copy, so the changes below leave the received line as it was.
    std::vector<BordroSatiri> tahsil = {satirlar.front()};
    BordroSatiri& l = tahsil.front();
    l.Durum = 1;
    l.Satir.Sirano = 0;
    l.Satir.Cekciro = 1;
    l.Satir.Cektip = 2;
    l.Satir.Crsirano = alinan.Crsirano;
    // One line only, so the header total is that cheque's 6500.
    banka.Tutar = l.Satir.Tutar;
    banka.Ceksayisi = 1;
    s.BordroKaydet(1, banka, tahsil);
}

} // namespace ormo::admin
