/*
 * Writes the demo company's customers, suppliers and external experts as account cards and
 * collects their record numbers in DemoAnahtarlari. DemoCarileriYaz walks three constant tables in
 * turn; cariEkle turns a row into a CariKart, saves it and hands back its number. Later writers
 * such as DemoDegerlemeleriYaz and DemoBordrolariYaz pick accounts by their position in those
 * vectors, so this step has to run before them and the order of the rows is part of the data.
 */
#include "accounts/carikart_kaydet.h"
#include "accounts/carikart_record.h"
#include "demo/demo_keys.h"
#include "shell/settings/ayar_yaz.h"

namespace ormo::admin {

namespace {

// Rows are filled by position, so a field inserted in the middle shifts the texts of every
// existing row. The texts are read as UTF-8.
struct DemoCari {
    const char* unvan;
    const char* yetkili;
    const char* adres;
    const char* semt;
    const char* sehir;
    const char* vergiDairesi;
    const char* telefon;
    const char* otomasyon; // banks: the beginning of their report numbers
};

// Banks order most appraisals; the rest buy the office's services and goods.
const DemoCari kMusteriler[] = {
    {"Türkiye Garanti Bankası A.Ş.", "Serkan Aksoy", "Nispetiye Mah. Aytar Cad. No: 2", "Beşiktaş",
     "İstanbul", "Büyük Mükellefler", "0212 318 18 18", "GRN"},
    {"Yapı ve Kredi Bankası A.Ş.", "Derya Koç", "Yapı Kredi Plaza D Blok Levent", "Beşiktaş",
     "İstanbul", "Büyük Mükellefler", "0212 339 70 00", "YKB"},
    {"Akbank T.A.Ş.", "Murat Erdem", "Sabancı Center 4. Levent", "Beşiktaş", "İstanbul",
     "Büyük Mükellefler", "0212 385 55 55", "AKB"},
    {"Türkiye İş Bankası A.Ş.", "Nur Ateş", "İş Kuleleri Levent", "Beşiktaş", "İstanbul",
     "Büyük Mükellefler", "0212 316 00 00", "ISB"},
    {"T.C. Ziraat Bankası A.Ş.", "Okan Güler", "Hacı Bayram Mah. Atatürk Bulvarı No: 8", "Altındağ",
     "Ankara", "Ankara Kurumlar", "0312 584 20 00", "ZRT"},
    {"Türkiye Vakıflar Bankası T.A.O.", "Sibel Uçar", "Finanskent Mah. Finans Cad. No: 40",
     "Ümraniye", "İstanbul", "Büyük Mükellefler", "0216 724 10 00", "VKF"},
    {"Türkiye Halk Bankası A.Ş.", "Cem Özdemir", "Finanskent Mah. Finans Cad. No: 42", "Ümraniye",
     "İstanbul", "Büyük Mükellefler", "0216 503 70 70", "HLK"},
    {"Özkan İnşaat Taahhüt Ltd. Şti.", "İsmail Özkan", "Kızılırmak Mah. 1443. Cad. No: 25",
     "Çankaya", "Ankara", "Kavaklıdere", "0312 219 44 10", ""},
    {"Çağlar Gayrimenkul Yatırım A.Ş.", "Gönül Çağlar", "Alsancak Mah. Kıbrıs Şehitleri Cad. 61",
     "Konak", "İzmir", "Kordon", "0232 463 12 12", ""},
    {"Güneş Emlak Danışmanlık Ltd. Şti.", "Tuncay Güneş", "Bağdat Cad. No: 312/4", "Kadıköy",
     "İstanbul", "Göztepe", "0216 358 90 90", ""},
    {"Ahmet Yılmaz", "", "Mimar Sinan Mah. Gül Sok. No: 7 D: 3", "Osmangazi", "Bursa", "Çekirge",
     "0532 411 22 33", ""},
    {"Ayşe Demir", "", "Yenişehir Mah. Lale Sok. No: 14", "Pendik", "İstanbul", "Pendik",
     "0533 714 55 66", ""},
};

// The position gives the code: the first row becomes 320.001, the sixth 320.006. DemoCekleriYaz
// takes the first three by index, and one more row here moves the experts' codes up by one.
const DemoCari kTedarikciler[] = {
    {"Kırtasiye Dünyası Ltd. Şti.", "Hülya Başaran", "Cağaloğlu Yokuşu No: 19", "Fatih", "İstanbul",
     "Sultanahmet", "0212 512 33 44", ""},
    {"Öz Bilgisayar San. ve Tic. Ltd. Şti.", "Kemal Öz", "Perpa Ticaret Merkezi A Blok K: 8",
     "Şişli", "İstanbul", "Şişli", "0212 320 11 22", ""},
    {"Ege Ofis Mobilyaları A.Ş.", "Levent Ege", "Atatürk Organize San. Bölgesi 10007 Sok.", "Çiğli",
     "İzmir", "Çiğli", "0232 376 40 40", ""},
    {"Şimşek Harita Mühendislik Ltd. Şti.", "Yasin Şimşek", "Kazım Karabekir Cad. No: 64",
     "Yenimahalle", "Ankara", "Yenimahalle", "0312 315 62 62", ""},
    {"Anadolu Matbaacılık A.Ş.", "Fatma Tekin", "Topkapı Matbaacılar Sitesi No: 3", "Zeytinburnu",
     "İstanbul", "Merter", "0212 567 89 00", ""},
    {"Doğan Ölçüm Aletleri Ltd. Şti.", "Orhan Doğan", "Ostim Mah. 1203. Cad. No: 11", "Yenimahalle",
     "Ankara", "Ostim", "0312 354 70 80", ""},
};

// External experts bill the office through their own account cards.
const DemoCari kEksperler[] = {
    {"Ercan Aydın (Serbest Eksper)", "", "Fevzi Çakmak Cad. No: 33", "Karşıyaka", "İzmir",
     "Karşıyaka", "0535 612 40 40", ""},
    {"Selin Koç (Serbest Eksper)", "", "Nilüfer Mah. Çiçek Sok. No: 2", "Nilüfer", "Bursa",
     "Nilüfer", "0536 220 18 18", ""},
};

// Saves one card and returns its Crsirano, read from kart after CariKartKaydet. kod must begin
// with the three digits of the main account, because they become the ledger codes too; sira must
// differ from card to card, because the tax number is built from it.
int cariEkle(db::Connection& c, const QString& kod, const DemoCari& d, const QDate& tarih,
             int sira) {
    CariKart kart;
    CariKartTemizle(kart);
    kart.Carikod = kod;
    kart.Unvan = QString::fromUtf8(d.unvan);
    kart.Yetkili = QString::fromUtf8(d.yetkili);
    kart.Adres1 = QString::fromUtf8(d.adres);
    kart.Adres2 = QString::fromUtf8(d.semt);
    kart.Sehir = QString::fromUtf8(d.sehir);
    kart.Semt = kart.Adres2;
    kart.Vergi_da = QString::fromUtf8(d.vergiDairesi);
    // Ten digits and different for each sira: 1 gives 1000007919, 20 gives 1000158380.
    kart.Vergi_no = QString::number(1000000000LL + 7919LL * sira);
    kart.Telefon1 = QString::fromUtf8(d.telefon);
    // DemoDegerlemeleriYaz asks for this code again through CariOtomasyonKodu when it makes a
    // report number.
    kart.Otomasyon = QString::fromUtf8(d.otomasyon);
    kart.Kayittarihi = tarih;
    // Posted on the main account of its kind (120 buyers, 320 sellers).
    kart.Muhalkod = kod.left(3);
    // A customer 120.004 gets 120 in both fields, an expert 320.007 gets 320.
    kart.Muhsatkod = kart.Muhalkod;
    CariKartKaydet(c, kart, 1);
    return kart.Crsirano;
}

} // namespace

void DemoCarileriYaz(db::Connection& c, DemoAnahtarlari& k) {
    // Six months back is earlier than the oldest appraisal file, 160 days back, so the cards are
    // older than the files that use them.
    const QDate acilis = k.Bugun.addMonths(-6);
    // Runs on through all three loops: customers get 1 to 12, suppliers 13 to 18, experts 19 and
    // 20.
    int sira = 0;
    for (const DemoCari& d : kMusteriler)
        k.Musteriler.push_back(cariEkle(
            c, QStringLiteral("120.%1").arg(k.Musteriler.size() + 1, 3, 10, QLatin1Char('0')), d,
            acilis, ++sira));
    // The vector's size before the push gives the next number, padded to three digits.
    for (const DemoCari& d : kTedarikciler)
        k.Tedarikciler.push_back(cariEkle(
            c, QStringLiteral("320.%1").arg(k.Tedarikciler.size() + 1, 3, 10, QLatin1Char('0')), d,
            acilis, ++sira));
    // Experts share the 320 series with the suppliers, so both sizes count: after six suppliers
    // the first expert is 320.007.
    for (const DemoCari& d : kEksperler)
        k.Eksperler.push_back(
            cariEkle(c,
                     QStringLiteral("320.%1").arg(k.Tedarikciler.size() + k.Eksperler.size() + 1, 3,
                                                  10, QLatin1Char('0')),
                     d, acilis, ++sira));
    // The shop's cash sales go to the first customer's account.
    ParametreleriYaz(c, QStringLiteral("Params"),
                     {{QStringLiteral("Poscari"), k.Musteriler.front()}});
}

} // namespace ormo::admin
