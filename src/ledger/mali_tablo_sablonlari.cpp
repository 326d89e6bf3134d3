/*
 * Supplies the built-in row templates for financial statements: a balance sheet and an income
 * statement in a summary and a detailed form. The texts are kept as constant tables of UTF-8
 * strings, and MaliTabloSablonu picks one by type and converts it into SablonSatiri records. The
 * detailed income statement is the summary one with indented account rows set after their parents,
 * so a change in the summary table shows in both. Row order matters in the income statement, since
 * its totals refer to the codes of rows above them.
 */
#include "ledger/mali_tablo_sablonlari.h"

#include <QStringList>

namespace {

struct KaynakAyrinti {
    // 1 takes one main account, 2 a group of accounts by prefix, 3 the value of another row, with
    // kod holding that row's code.
    int tip;
    const char* kod;
    // Balances are debit minus credit, so income accounts are subtracted to come out positive,
    // while expense accounts are added as they are. For a reference it subtracts the other row's
    // value.
    bool cikar;
    const char* aciklama;
};

struct KaynakSatir {
    // References are resolved by exact comparison with this code, so renaming it means changing
    // each type 3 detail that names it.
    const char* kod;
    const char* aciklama;
    std::vector<KaynakAyrinti> ayrintilar;
};

// Details keep their order. Sattip 1 marks the rows that come straight from a table; the indented
// rows of the detailed statement use 2.
SablonSatiri satir(const KaynakSatir& s, int Sattip = 1) {
    SablonSatiri r{QString::fromUtf8(s.kod), QString::fromUtf8(s.aciklama), Sattip, {}};
    for (const KaynakAyrinti& a : s.ayrintilar)
        r.Ayrintilar.push_back(
            {a.tip, QString::fromUtf8(a.kod), a.cikar, QString::fromUtf8(a.aciklama)});
    return r;
}

// Codes ending in T are totals made of references alone. Each one names only rows above it,
// because a reference takes a row's value as it stands at that moment; moving a total above its
// parts would make it miss them. As an example, gross sales 1000 and deductions 50 give 950 in 6
// 61T, and with a cost of sales of 600 the row 6 62T becomes 350.
const std::vector<KaynakSatir>& ozetGelirTablosu() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<KaynakSatir> satirlar = {
        {"6 60",
         "A - BÜRÜT SATIŞLAR",
         {{1, "600", true, "YURTİÇİ SATIŞLAR"},
          {1, "601", true, "YURTDIŞI SATIŞLAR"},
          {1, "602", true, "DİĞER GELİRLER"}}},
        {"6 61",
         "B - SATIŞ İNDİRİMLERİ (-)",
         {{1, "610", false, "SATIŞTAN İADELER(-)"},
          {1, "611", false, "SATIŞ İSKONTOLARI(-)"},
          {1, "612", false, "DİĞER İNDİRİMLER(-)"}}},
        {"6 61T",
         "C - NET SATIŞLAR",
         {{3, "6 60", false, "BÜRÜT SATIŞLAR"}, {3, "6 61", true, "SATIŞ İNDİRİMLERİ(-)"}}},
        {"6 62", "D - SATIŞLARIN MALİYETİ (-)", {{2, "62", false, "SATIŞLARIN MALİYETİ(-)"}}},
        {"6 62T",
         "BÜRÜT SATIŞ KAR VEYA ZARARI",
         {{3, "6 61T", false, "C - NET SATIŞLAR"},
          {3, "6 62", true, "D - SATIŞLARIN MALİYETİ(-)"}}},
        {"6 63",
         "E - FAALİYET GİDERLERİ",
         {{1, "630", false, "ARAŞTIRMA VE GELİŞTİRME GİDERLERİ (-)"},
          {1, "631", false, "PAZARLAMA, SATIŞ VE DAĞITIM GİDERLERİ (-)"},
          {1, "632", false, "GENEL YÖNETİM GİDERLERİ (-)"}}},
        {"6 63T",
         "FAALİYET KARI VEYA ZARARI",
         {{3, "6 62T", false, "BÜRÜT SATIŞ KAR VEYA ZARARI"},
          {3, "6 63", true, "FAALİYET GİDERLERİ"}}},
        {"6 64",
         "F - DİĞER FAAL.OLAĞAN GELİR VE KARLAR",
         {{2, "64", true, "DİĞER FAALİYET OLAĞAN GELİR VE KARLAR"}}},
        {"6 65",
         "G - DİĞER FAAL.OLAĞAN GİDER VE ZARAR",
         {{2, "65", false, "DİĞER FAAL.OLAĞAN GİDER VE ZARARLAR"}}},
        {"6 66", "H - FİNANSMAN GİDERLERİ", {{2, "66", false, "FİNANSMAN GİDELERİ (-)"}}},
        {"6 66T",
         "OLAĞAN KAR VEYA ZARAR",
         {{3, "6 63T", false, "FAALİYET KARI VEYA ZARARI"},
          {3, "6 64", false, "DİĞER FAAL.OLAĞAN GELİR VE KAR"},
          {3, "6 65", true, "DİĞER FAAL.OLAĞAN GİDER VE ZARAR"},
          {3, "6 66", true, "FİNANSMAN GİDERLERİ"}}},
        {"6 67", "I - OLAĞANDIŞI GELİR VE KARLAR", {{2, "67", true, "OLAĞANDIŞI GELİR VE KARLAR"}}},
        {"6 68",
         "J - OLAĞANDIŞI GİDER VE ZARARLAR",
         {{2, "68", false, "OLAĞANDIŞI GİDER VE ZARARLAR (-)"}}},
        {"6 68T",
         "DÖNEM KARI VEYA ZARARI",
         {{3, "6 66T", false, "OLAĞAN KAR VEYA ZARAR"},
          {3, "6 67", false, "OLAĞANDIŞI GELİR VE KARLAR"},
          {3, "6 68", true, "OLAĞANDIŞI GİDER VE ZARARLAR"}}},
        {"6 69", "DÖNEM NET KARI VEYA ZARARI", {{2, "69", true, "DÖNEM NET KARI (ZARARI)"}}},
        {"6 69T",
         "DÖNEM NET KARI VEYA ZARARI",
         {{3, "6 68T", false, "DÖNEM KARI VEYA ZARARI"},
          {3, "6 69", false, "DÖNEM NET KARI VEYA ZARARI"}}},
    };
    return satirlar;
}

// The indented rows of the detailed statement, each after the summary row it belongs to: its
// account, the row text and the account's name.
struct Girinti {
    // Must equal the code of a summary row exactly; an entry whose parent is not found there is
    // never put into the statement.
    const char* ust;
    // A main account of three characters, since it is used in a type 1 detail that compares the
    // first three characters of the account code.
    const char* hesap;
    const char* aciklama;
    const char* hesapadi;
};

// Entries are picked by parent but come out in the order of this list, so the numbering inside the
// texts has to follow it.
const std::vector<Girinti>& girintiliSatirlar() {
    static const std::vector<Girinti> satirlar = {
        {"6 60", "600", "    1 - Yurt İçi Satışlar", "YURTİÇİ SATIŞLAR"},
        {"6 60", "601", "    2 - Yurt Dışı Satışlar", "YURTDIŞI SATIŞLAR"},
        {"6 60", "602", "    3 - Diğer Gelirler", "DİĞER GELİRLER"},
        {"6 62", "620", "    1 - Satılan Mamuller Maliyeti (-)", "SATILAN MAMÜLLERİN MALİYETİ (-)"},
        {"6 62", "621", "    2 - Satılan Ticari Mallar Maliyeti (-)",
         "SATILAN TİCARİ MALLAR MALİYETİ (-)"},
        {"6 62", "622", "    3 - Satılan Hizmet Maliyeti (-)", "SATILAN HİZMET MALİYETİ (-)"},
        {"6 62", "623", "    4 - Diğer Satışların Maliyeti (-)", "DİĞER SATIŞLARIN MALİYETİ (-)"},
        {"6 63", "630", "    1 - Araştırma ve Geliştirme Giderleri(-)",
         "ARAŞTIRMA VE GELİŞTİRME GİDERLERİ(-)"},
        {"6 63", "631", "    2 - Pazarlama, Satış ve Dağıtım Giderleri(-)",
         "PAZARLAMA,SATIŞ VE DAĞITIM GİDERLERİ(-)"},
        {"6 63", "632", "    3 - Genel Yönetim Giderleri(-)", "GENEL YÖNETİM GİDERLERİ(-)"},
        {"6 64", "640", "    1 - İştiraklerden Temettü Gelirleri",
         "İŞTİRAKLERDEN TEMETTÜ GELİRLERİ"},
        {"6 64", "641", "    2 - Bağlı Ortaklıklardan Temettü Gelirleri",
         "BAĞLI ORTALIKLARDAN TEMETTÜ GELİRLERİ"},
        {"6 64", "642", "    3 - Faiz Gelirleri", "FAİZ GELİRLERİ"},
        {"6 64", "643", "    4 - Komisyon Gelirleri", "KOMİSYON GELİRLERİ"},
        {"6 64", "644", "    5 - Konusu Kalmayan Karşılıklar", "KONUSU KALMAYAN KARŞILIKLAR"},
        {"6 64", "645", "    6 - Menkul Kıymet Satış Karları", "MENKUL KIYMET SATIŞ KARLARI"},
        {"6 64", "646", "    7 - Kambiyo Karları", "KAMBİYO KARLARI"},
        {"6 64", "647", "    8 - Reeskont Faiz Gelirleri", "REESKONT FAİZ GELİRLERİ"},
        {"6 64", "648", "    9 - Faaliyetle İlgili Diğer Gelir ve Karlar",
         "FAALİYETLE İLGİLİ DİĞER GELİR VE KARLAR"},
        {"6 64", "649", "    10 - Diğer Olağan Gelir ve Karlar", "DİĞER OLAĞAN GELİR VE KARLAR"},
        {"6 66", "660", "    1 - Kısa Vadeli Borçlanma Giderleri(-)",
         "KISA VADELİ BORÇLANMA GİDERLERİ(-)"},
        {"6 66", "661", "    2 - Uzun Vadeli Borçlanma Giderleri(-)",
         "UZUN VADELİ BORÇLANMA GİDERLERİ(-)"},
        {"6 68", "680", "    1 - Çalışmayan Kısım Gider ve Zararları(-)",
         "ÇALIŞMAYAN KISIM GİDER VE ZARARLARI(-)"},
        {"6 68", "681", "    2 - Önceki Dönem Gider ve Zararları(-)",
         "ÖNCEKİ DÖNEM GİDER VE ZARARLARI(-)"},
        {"6 68", "689", "    3 - Diğer Olağandışı Gider ve Zararlar(-)",
         "DİĞER OLAĞANDIŞI GİDER VE ZARARLAR(-)"},
    };
    return satirlar;
}

// Goes through the summary rows and sets the matching indented rows right after each: 6 60 is
// followed by its accounts 600, 601 and 602, then comes 6 61, which has none. The 16 summary rows
// and 25 indented ones make 41.
std::vector<SablonSatiri> ayrintiliGelirTablosu() {
    std::vector<SablonSatiri> sonuc;
    for (const KaynakSatir& s : ozetGelirTablosu()) {
        sonuc.push_back(satir(s));
        // Doubles as the key to the indented rows and as the middle part of their codes.
        const QString ust = QString::fromUtf8(s.kod);
        // Subtracted under the sales and the other incomes, added elsewhere.
        const bool cikar = ust == QStringLiteral("6 60") || ust == QStringLiteral("6 64");
        // The whole list is searched for each summary row, so entries of one parent need not stand
        // together.
        for (const Girinti& g : girintiliSatirlar()) {
            if (ust != QString::fromUtf8(g.ust))
                continue;
            const QString hesap = QString::fromUtf8(g.hesap);
            // The code gets two leading spaces and the account, as in "  6 60 600". It therefore
            // never equals a code named by a reference, and the accounts shown here are not
            // counted a second time in totals such as 6 61T.
            sonuc.push_back({QStringLiteral("  ") + ust + QLatin1Char(' ') + hesap,
                             QString::fromUtf8(g.aciklama),
                             2,
                             {{1, hesap, cikar, QString::fromUtf8(g.hesapadi)}}});
        }
    }
    return sonuc;
}

// The balance sheet: code, text and the detail's text; a code of one or two parts is summed as
// a group on its last part, one of three parts as the account of its last part. Assets (1, 2)
// add, liabilities and equity (3, 4, 5) subtract.
struct BilancoSatiri {
    // Parts are separated by single spaces, because the code is split at each space and the number
    // of parts decides how the row is summed. Its first character decides the sign.
    const char* kod;
    const char* aciklama;
    // Null for the blank row between current and fixed assets, which therefore gets no detail.
    const char* ayrinti;
};

// No row refers to another, so the order here matters for display only. A heading such as 1 sums
// its whole class by itself, and the rows under it are a breakdown: account 119 is contained in 1
// 11 and shown again in 1 11 119.
const std::vector<BilancoSatiri>& bilanco() {
    static const std::vector<BilancoSatiri> satirlar = {
        {"1", "I - DÖNEN VARLIKLAR", "DÖNEN VARLIKLAR"},
        {"1 10", "  A - HAZIR DEĞERLER", "HAZIR DEĞERLER"},
        {"1 11", "  B - MENKUL KIYMETLER", "MENKUL KIYMETLER"},
        {"1 11 119", "    1 - MENKUL KIYMETLER DEĞ.DÜŞ.KARŞ.",
         "ÖZEL KESİM TAHVİL, SENET VE BONOLARI"},
        {"1 12", "  C - TİCARİ ALACAKLAR", "ALICILAR"},
        {"1 12 122", "    1 - ALACAK SENETLERİ REESKONTU(-)", "ALACAK SENETLERİ REESKONTU(-)"},
        {"1 12 129", "    2 - ŞÜPHELİ TİCARİ ALACAKLAR KARŞILIĞI (-)",
         "ŞÜPHELİ TİCARİ ALACAKLAR KARŞILIĞI(-)"},
        {"1 13", "  D - DİĞER ALACAKLAR", "DİĞER ALACAKLAR"},
        {"1 13 137", "    1 - ALACAK SENETLERİ REESKONTU(-)", "ALACAK SENETLERİ REESKONTU(-)"},
        {"1 13 139", "    2 - ŞÜPHELİ TİCARİ ALACAKLAR KARŞILIĞI (-)",
         "ŞÜPHELİ TİCARİ ALACAKLAR KARŞILIĞI(-)"},
        {"1 15", "  E - STOKLAR", "STOKLAR"},
        {"1 15 158", "    1 - STOK DEĞER DÜŞÜKLÜĞÜ KARŞILIĞI(-)",
         "STOK DEĞER DÜŞÜKLÜĞÜ KARŞILIĞI(-)"},
        {"1 15 159", "    2 - VERİLEN SİPARİŞ AVANSLARI", "VERİLEN SİPARİŞ AVANSLARI"},
        {"1 17", "  F - YILLARA YAYGIN İNŞAAT VE ONARIM MALİYET",
         "YILLARA YAYGIN İNŞAAT VE ONARIM MALİYET"},
        {"1 18", "  G - GEL. AYLARA AİT GİDERLER VE GEL. TAH.",
         "GEL. AYLARA AİT GİDERLER VE GEL. TAH"},
        {"1 19", "  H - DİĞER DÖNEN VARLIKLAR", "DİĞER DÖNEN VARLIKLAR"},
        {" ", "  ", nullptr},
        {"2", "II - DURAN VARLIKLAR", "DURAN VARLIKLAR"},
        {"2 22", "  A - TİCARİ ALACAKLAR", "TİCARİ ALACAKLAR"},
        {"2 23", "  B - DİĞER ALACAKLAR", "DİĞER ALACAKLAR"},
        {"2 24", "  C - MALİ DURAN VARLIKLAR", "MALİ DURAN VARLIKLAR"},
        {"2 25", "  D - MADDİ DURAN VARLIKLAR", "MADDİ DURAN VARLIKLAR"},
        {"2 26", "  E - MADDİ OLMAYAN DURAN VARLIKLAR (BRÜT)",
         "MADDİ OLMAYAN DURAN VARLIKLAR (BRÜT)"},
        {"2 27", "  F - ÖZEL TÜKENMEYE TABİ VARLIKLAR", "ÖZEL TÜKENMEYE TABİ VARLIKLAR"},
        {"2 28", "  G - GELECEK YILLARA AİT GİD.VE GEL.TAHK.",
         "GELECEK YILLARA AİT GİD.VE GEL.TAHK."},
        {"2 29", "  H - DİĞER DURAN VARLIKLAR", "DİĞER DURAN VARLIKLAR"},
        {"3", "I - KISA VADELİ YABANCI KAYNAKLAR", "KISA VADELİ YABANCI KAYNAKLAR"},
        {"3 30", "  A - MALİ BORÇLAR", "MALİ BORÇLAR"},
        {"3 32", "  B - TİCARİ BORÇLAR", "TİCARİ BORÇLAR"},
        {"3 33", "  C - DİĞER BORÇLAR", "DİĞER BORÇLAR"},
        {"3 34", "  D - ALINAN AVANSLAR", "ALINAN AVANSLAR"},
        {"3 35", "  E - YILLARA YAYGIN İNŞ. VE ONR. HAK.BED.",
         "YILLARA YAYGIN İNŞ. VE ONR. HAK.BED."},
        {"3 36", "  F - ÖDENECEK VERGİ  DİĞER YÜKÜMLÜLÜKLER",
         "ÖDENECEK VERGİ  DİĞER YÜKÜMLÜLÜKLER"},
        {"3 37", "  G - BORÇ VE GİDER KARŞILIKLARI", "BORÇ VE GİDER KARŞILIKLARI"},
        {"3 38", "  H - GEL.AY.AİT GELİRLER VE GİD.TAHK.", "GEL.AY.AİT GELİRLER VE GİD.TAHK."},
        {"3 39", "  I - DİĞER KISA VADELİ YABANCI KAYNALAR", "DİĞER KISA VADELİ YABANCI KAYNALAR"},
        {"4", "II - UZUN VADELİ YABANCI KAYNAKLAR", "UZUN VADELİ YABANCI KAYNAKLAR"},
        {"4 40", "  A - MALİ BORÇLAR", "MALİ BORÇLAR"},
        {"4 42", "  B - TİCARİ BORÇLAR", "TİCARİ BORÇLAR"},
        {"4 43", "  C - DİĞER BORÇLAR", "DİĞER BORÇLAR"},
        {"4 44", "  D - ALINAN AVANSLAR", "ALINAN AVANSLAR"},
        {"4 47", "  E - BORÇ VE GİDER KARŞILIKLARI", "BORÇ VE GİDER KARŞILIKLARI"},
        {"4 48", "  F - GEL.AYL.AİT GELİRLER VE GİDER TAHK.",
         "GEL.AYL.AİT GELİRLER VE GİDER TAHK."},
        {"4 49", "  G - DİĞER UZUN VADELİ YABANCI KAYNAKLAR",
         "DİĞER UZUN VADELİ YABANCI KAYNAKLAR"},
        {"5", "III - ÖZKAYNAKLAR", "ÖZKAYNAKLAR"},
        {"5 50", "  A - ÖDENMİŞ SERMAYE", "ÖDENMİŞ SERMAYE"},
        {"5 52", "  B - SERMAYE YEDEKLERİ", "SERMAYE YEDEKLERİ"},
        {"5 54", "  C - KAR YEDEKLERİ", "KAR YEDEKLERİ"},
        {"5 57", "  D - GEÇMİŞ YIL KARLARI", "GEÇMİŞ YIL KARLARI"},
        {"5 58", "  E - GEÇMİŞ YIL ZARARLARI (-)", "GEÇMİŞ YIL ZARARLARI"},
        {"5 59", "  F - DÖNEM NET KARI (ZARARI)", "DÖNEM NET KARI (ZARARI)"},
    };
    return satirlar;
}

// Derives the single detail of each row from its code, so the table needs no separate column for
// account, kind or sign. "1 11 119" gives account 119, added; "1 10" gives group 10, added; "3"
// gives group 3, subtracted.
std::vector<SablonSatiri> bilancoSablonu() {
    std::vector<SablonSatiri> sonuc;
    for (const BilancoSatiri& b : bilanco()) {
        const QString kod = QString::fromUtf8(b.kod);
        SablonSatiri s{kod, QString::fromUtf8(b.aciklama), 1, {}};
        // The blank row's code is a single space and would split into empty parts; an empty group
        // code would match every account, so the row must stay without a detail.
        if (b.ayrinti) {
            const QStringList parcalar = kod.split(QLatin1Char(' '));
            // Compares characters, not numbers: codes starting with 3, 4 or 5 are subtracted. A
            // loan of 800 on the credit side is a balance of -800 and is shown as 800.
            const bool cikar = kod.front() >= QLatin1Char('3');
            // Three parts mean a single account and one or two parts mean a group; either way the
            // last part is the code to sum.
            s.Ayrintilar.push_back({parcalar.size() == 3 ? 1 : 2, parcalar.last(), cikar,
                                    QString::fromUtf8(b.ayrinti)});
        }
        sonuc.push_back(std::move(s));
    }
    return sonuc;
}

} // namespace

// Type 1 is the balance sheet, 3 the summary income statement and 4 the detailed one. The result
// is a fresh list that belongs to the caller.
std::vector<SablonSatiri> MaliTabloSablonu(int Tablotip) {
    switch (Tablotip) {
    case 1:
        return bilancoSablonu();
    case 3: {
        std::vector<SablonSatiri> sonuc;
        // Uses the summary rows unchanged, with the default Sattip of 1.
        for (const KaynakSatir& s : ozetGelirTablosu())
            sonuc.push_back(satir(s));
        return sonuc;
    }
    case 4:
        return ayrintiliGelirTablosu();
    // An unknown type gives an empty list, which MaliTabloSablonuYaz reports as SablonYok if the
    // statement has no rows yet.
    default:
        return {};
    }
}
