/*
 * Reads stock cards from a file of fixed-length records. LinkAdimlari returns one import step when
 * the choice asks for cards and LinkSecimiDenetle finds no fault, and otherwise an empty list. The
 * step cuts the file into records of kLinkKartBoyu bytes and LinkStokKartiAl turns each into a
 * row.
 */
#include "exchange/link_kaynagi.h"

#include "exchange/dos_metni.h"
#include "exchange/kaynak_dosyasi.h"

namespace {
constexpr int kEnAzKartBoyu = 2501;
} // namespace

QString LinkStokDosyasi(const LinkSecimi& Secim) {
    return QStringLiteral("stk") + Secim.Sirket + QStringLiteral("001.cur");
}

QString LinkSecimiDenetle(const LinkSecimi& Secim) {
    // The company number names a file in the folder, never a path of its own.
    const bool yerinde = !Secim.Sirket.contains(u'/') && !Secim.Sirket.contains(u'\\') &&
                         !Secim.Sirket.contains(QStringLiteral(".."));
    // The name is checked before DosyaBul touches the folder. An empty result means no fault,
    // which is also the answer when cards were not chosen.
    if (Secim.StokKart && (!yerinde || DosyaBul(Secim.Klasor, LinkStokDosyasi(Secim)).isEmpty()))
        return QStringLiteral("Stok Dosyası Bulunamadı. Link Şirket Dizininin ve Şirket "
                              "Numarasının Doğru Olduğundan Emin Olun.");
    return {};
}

KaynakSatiri LinkStokKartiAl(int No, const QByteArray& Kayit) {
    KaynakSatiri s;
    s.Satirno = No;
    // The length check must come before the fixed offsets below are read. A file of 5,045 bytes
    // gives records of 2,520, 2,520 and 5 bytes, and the third becomes an error row; a short first
    // record returns without an error.
    if (Kayit.size() < kEnAzKartBoyu) {
        if (No > 1)
            s.Hata = QStringLiteral("Kayıt Boyu Hatalı !..");
        return s;
    }
    StokKartBilgi k;
    StokkartTemizle(k);
    // Offsets count from 0: the code fills bytes 2 to 21, after the two bytes tested for Alinir,
    // and the name bytes 22 to 61.
    k.Stokkod = DosAlani(Kayit, 2, 20);
    k.Stokadi = DosAlani(Kayit, 22, 40);
    k.Birim = DosAlani(Kayit, 76, 10);
    k.Barkod = DosAlani(Kayit, 700, 15);
    // The labels are copied from k before it is moved into the row.
    s.Etiketler = {k.Stokkod, k.Stokadi, k.Birim, k.Barkod, QString()};
    s.Alinir = Kayit.at(0) == ' ' && Kayit.at(1) == '0';
    s.Kayit = std::move(k);
    return s;
}

std::vector<std::unique_ptr<AktarimAdimi>> LinkAdimlari(const LinkSecimi& Secim) {
    std::vector<std::unique_ptr<AktarimAdimi>> adimlar;
    if (!Secim.StokKart || !LinkSecimiDenetle(Secim).isEmpty())
        return adimlar;
    adimlar.push_back(
        DosyaAdimi({AktarimAdimTuru::StokKart, QStringLiteral("Stok Kartlar Alınıyor ..."),
                    DosyaYolu(Secim.Klasor, LinkStokDosyasi(Secim)),
                    QStringLiteral("Link Stok Kart Dosyası Açılamadı !.."),
                    [](const QString& d, const SatirAlici& Al) {
                        return KayitlariOku(d, kLinkKartBoyu, [&](int No, const QByteArray& k) {
                            KaynakSatiri s = LinkStokKartiAl(No, k);
                            Al(s);
                        });
                    }}));
    return adimlar;
}
