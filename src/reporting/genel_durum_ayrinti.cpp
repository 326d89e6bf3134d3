#include "reporting/genel_durum_ayrinti.h"

#include "platform/db/connection.h"
#include "reporting/genel_durum.h"

const QString kAyrintiYok = QStringLiteral("Bu işleme ait bir ayrıntı yok.");

namespace {

const QString kDonem = QStringLiteral(" >= :Bas AND %1 < :Bitis");

QString donemde(const QString& alan) {
    return alan + kDonem.arg(alan);
}

QString cekler(const QString& kosul, const QString& sira = QStringLiteral(" ORDER BY Cek.Cvade")) {
    return QStringLiteral("SELECT Carikart.Carikod, Carikart.Unvan, Cek.Calvertar, Cek.Cvade, "
                          "Cek.Ccekno, Cek.Chesapno, Cek.Cbanka, Cek.Csube, Cek.Ctutar FROM Cek "
                          "LEFT JOIN Carikart ON Cek.Ccrsirano = Carikart.Crsirano WHERE ") +
           kosul + sira;
}

QString senetler(const QString& kosul) {
    return QStringLiteral("SELECT Carikart.Carikod, Carikart.Unvan, Senet.Salvertar, Senet.Svade, "
                          "Senet.Ssenetno, Senet.Stutar FROM Senet LEFT JOIN Carikart ON "
                          "Senet.Scrsirano = Carikart.Crsirano WHERE ") +
           kosul + QStringLiteral(" ORDER BY Senet.Svade");
}

QString faturalar(int tur) {
    return QStringLiteral("SELECT Fatura.Fbelgeno, Fatura.Ftarih, Carikart.Carikod, "
                          "Carikart.Unvan, Fatura.Fvade, Fatura.Ftutar FROM Fatura LEFT JOIN "
                          "Carikart ON Fatura.Crsirano = Carikart.Crsirano WHERE Fatura.Ftur = %1 "
                          "AND COALESCE(Fatura.Iptal, '') <> 'x' AND ")
               .arg(tur) +
           donemde(QStringLiteral("Fatura.Ftarih"));
}

QString bankaHareketleri(const QString& kosul) {
    return QStringLiteral("SELECT Bankalar.Bankakod, Bankalar.Bankaadi, Bankalar.Hesapno, "
                          "Bankahar.Tarih, Bankahar.Saat, Bankahar.Miktar FROM Bankahar LEFT JOIN "
                          "Bankalar ON Bankahar.Hesap = Bankalar.Sirano WHERE ") +
           kosul + QStringLiteral(" AND ") + donemde(QStringLiteral("Bankahar.Tarih"));
}

QString cariHareketleri(int tur) {
    return QStringLiteral("SELECT Carikart.Carikod, Carikart.Unvan, Carihar.Tarih, "
                          "Carihar.Miktar FROM Carihar LEFT JOIN Carikart ON Carihar.Crsirano = "
                          "Carikart.Crsirano WHERE Carihar.Tur = %1 AND ")
               .arg(tur) +
           donemde(QStringLiteral("Carihar.Tarih"));
}

QString stoklar(const QString& fiyat, const QString& ad) {
    return QStringLiteral("SELECT Stokkod, Stokadi, %1 AS %2, Alinan - Satilan AS Mevcut, %1 * "
                          "(Alinan - Satilan) AS Deger FROM Stokkart WHERE Alinan - Satilan <> 0")
        .arg(fiyat, ad);
}

const QString kYerelBanka = QStringLiteral("COALESCE(Dovcins, 0) = 0");

} // namespace

std::optional<GenelDurumAyrintisi> GenelDurumAyrintiSecimi(const ormo::db::Connection& c, int Taraf,
                                                           int Kod) {
    using A = GenelDurumAyrintisi;
    if (Taraf == 1) {
        switch (Kod) {
        case 1:
            return A{
                QStringLiteral("Kasa"),
                QStringLiteral("SELECT Kasa.Sirano, Kasa.Kasakod, Kasa.Kasaadi, Kasa.Aciklama, "
                               "SUM(Kasahar.Giren) AS ToplamGiren, SUM(Kasahar.Cikan) AS "
                               "ToplamCikan, SUM(Kasahar.Giren - Kasahar.Cikan) AS KasaBakiye "
                               "FROM Kasa JOIN Kasahar ON Kasahar.Kasasira = Kasa.Sirano GROUP "
                               "BY Kasa.Sirano, Kasa.Kasakod, Kasa.Kasaadi, Kasa.Aciklama")};
        case 2:
            return A{QStringLiteral("Borçlu Cariler"),
                     QStringLiteral("SELECT Carikod, Unvan, Borc - Alacak AS Altop FROM Carikart "
                                    "WHERE Alacak < Borc")};
        case 3:
            return A{QStringLiteral("Alım Faturaları"), faturalar(1)};
        case 5:
            return A{QStringLiteral("Bankalar"),
                     QStringLiteral("SELECT Bankakod, Hesapno, Bankaadi, Yatan - Cekilen AS Bakiye "
                                    "FROM Bankalar WHERE ") +
                         kYerelBanka};
        case 6:
            return A{QStringLiteral("Pos Bloke"),
                     QStringLiteral("SELECT Bankakod, Hesapno, Bankaadi, Kkartbak AS Karttop FROM "
                                    "Bankalar WHERE Kkartbak <> 0 AND ") +
                         kYerelBanka};
        case 7:
            return A{
                QStringLiteral("Banka Döviz Bakiye"),
                QStringLiteral("SELECT Bankalar.Bankakod, Bankalar.Hesapno, Bankalar.Bankaadi, "
                               "Bankalar.Yatan - Bankalar.Cekilen AS BanTop, "
                               "Bankalar.Dovcins, Dovizler.Dovkod, Dovizler.Dovacik FROM "
                               "Bankalar JOIN Dovizler ON Bankalar.Dovcins = Dovizler.Sirano "
                               "WHERE Bankalar.Dovcins <> 0")};
        case 8:
            return A{QStringLiteral("Tahsil Edilecek Çekler"),
                     cekler(QStringLiteral("Cek.Ctur IN (2, 4) AND Cek.Cdurum = 0"))};
        case 9:
            return A{QStringLiteral("Bankada Tahsildeki Çekler"),
                     cekler(QStringLiteral("Cek.Ctur IN (2, 4) AND Cek.Cdurum = 3"))};
        case 10:
            return A{QStringLiteral("Tahsil Edilecek Senetler"),
                     senetler(QStringLiteral("Senet.Stur IN (2, 4) AND Senet.Sdurum = 0"))};
        case 11:
            return A{QStringLiteral("Bankada Tahsildeki Senetler"),
                     senetler(QStringLiteral("Senet.Stur IN (2, 4) AND Senet.Sdurum = 3"))};
        case 12:
            return A{QStringLiteral("Stoklar"),
                     stoklar(QStringLiteral("Fiyat1"), QStringLiteral("AlisFiyati"))};
        case 14:
            return A{QStringLiteral("Tahsilatlar"), cariHareketleri(1)};
        case 15:
            return A{QStringLiteral("Alınan Çekler"),
                     cekler(QStringLiteral("Cek.Ctur IN (2, 4) AND ") +
                            donemde(QStringLiteral("Cek.Calvertar")))};
        case 16:
            return A{QStringLiteral("Stok Değeri"),
                     QStringLiteral("SELECT Stsirano, Stokkod, Stokadi, Birim, Miktar, SonStFiyat, "
                                    "Tutar FROM ") +
                         c.work(QStringLiteral("OpenRecMaliyetTmp")) +
                         QStringLiteral(" ORDER BY Stokkod")};
        case 17:
            return A{QStringLiteral("Üretim "),
                     QStringLiteral("SELECT Stokkart.Stsirano, Stokkart.Stokkod, Stokkart.Stokadi, "
                                    "SUM(Stokhar.Stasilmik) AS ToplamUretim FROM Stokhar JOIN "
                                    "Stokkart ON Stokhar.Stsirano = Stokkart.Stsirano WHERE "
                                    "Stokhar.Sttur = 70 AND ") +
                         donemde(QStringLiteral("Stokhar.Sttarih")) +
                         QStringLiteral(" GROUP BY Stokkart.Stsirano, Stokkart.Stokkod, "
                                        "Stokkart.Stokadi ORDER BY Stokkart.Stokkod")};
        case 18:
            return A{QStringLiteral("Stoklar"),
                     stoklar(QStringLiteral("Fiyat4"), QStringLiteral("SatisFiyati"))};
        case kEnvanterKodu:
            return A{QStringLiteral("Stok Değeri"),
                     QStringLiteral("SELECT Stokkod, Stokadi, Mevcut, Fiyat, Deger FROM ") +
                         c.work(QStringLiteral("Envstoks")) + QStringLiteral(" ORDER BY Stokkod")};
        case 21:
            return A{
                QStringLiteral("Gelen Havale"),
                bankaHareketleri(QStringLiteral("Bankahar.Tur = 4 AND Bankahar.Calismatip = 1"))};
        case kBankayaYatanKodu:
            return A{QStringLiteral("Bankaya Yatan"),
                     bankaHareketleri(QStringLiteral("Bankahar.Tur = 1"))};
        default:
            return std::nullopt;
        }
    }
    if (Taraf != 2)
        return std::nullopt;
    switch (Kod) {
    case 1:
        return A{QStringLiteral("Alacaklı Cariler"),
                 QStringLiteral("SELECT Carikod, Unvan, Alacak - Borc AS Borctop FROM Carikart "
                                "WHERE Alacak > Borc")};
    case 3:
        return A{QStringLiteral("Ödenecek Çekler"),
                 cekler(QStringLiteral("Cek.Ctur IN (1, 3) AND Cek.Cdurum = 0"))};
    case 4:
        return A{QStringLiteral("Ödenecek Senetler"),
                 senetler(QStringLiteral("Senet.Stur IN (1, 3) AND Senet.Sdurum = 0"))};
    case 5:
        return A{QStringLiteral("Satış Faturaları"), faturalar(2)};
    case 6:
        return A{QStringLiteral("Giderler"),
                 QStringLiteral("SELECT Gidertur.Gidkod, Gidertur.Aciklama, Genelgid.Tarih, "
                                "Genelgid.Fisno, Genelgid.Miktar FROM Genelgid JOIN Gidertur ON "
                                "Genelgid.Gidsirano = Gidertur.Sirano WHERE ") +
                     donemde(QStringLiteral("Genelgid.Tarih"))};
    case 7:
        return A{
            QStringLiteral("Personel Giderleri"),
            QStringLiteral("SELECT Personel.Perkod, Personel.Perissoy, Perhar.Phtarih, "
                           "Perhar.Phfisno, Perhar.Phmiktar FROM Perhar LEFT JOIN Personel ON "
                           "Perhar.Persirano = Personel.Persirano WHERE Perhar.Phtur = 2 AND ") +
                donemde(QStringLiteral("Perhar.Phtarih"))};
    case 8:
        return A{QStringLiteral("Ödemeler"), cariHareketleri(2)};
    case 9:
        return A{QStringLiteral("Verilen Çekler"),
                 cekler(QStringLiteral("Cek.Ctur IN (1, 3) AND ") +
                            donemde(QStringLiteral("Cek.Calvertar")),
                        {})};
    case 10:
        return A{QStringLiteral("Cirolu Çekler"),
                 cekler(QStringLiteral("Cek.Ctur IN (2, 4) AND Cek.Cdurum = 2 AND ") +
                            donemde(QStringLiteral("Cek.Calvertar")),
                        {})};
    case 11:
        return A{QStringLiteral("Stok Toplamları"), QStringLiteral("SELECT * FROM ") +
                                                        c.work(QStringLiteral("Dgendurstok")) +
                                                        QStringLiteral(" ORDER BY Stokkod")};
    case 12:
        return A{QStringLiteral("Bankadan Çekilen"),
                 bankaHareketleri(QStringLiteral("Bankahar.Tur = 2"))};
    case 13:
        return A{QStringLiteral("Personel Giderleri"),
                 QStringLiteral("SELECT Perissoy, Perverdigi - Peraldigi AS Bakiye FROM Personel "
                                "WHERE Perverdigi - Peraldigi <> 0")};
    default:
        return std::nullopt;
    }
}
