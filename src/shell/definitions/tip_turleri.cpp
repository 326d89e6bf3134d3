/*
 * Holds the fixed catalogue of lookup-list kinds and the installed checks that tell whether a code
 * is in use. TipTurleri builds the catalogue once on its first call, and TipTuruBul searches it by
 * kind number. The catalogue decides how TipKaydet numbers a row and whether it writes Durum, so
 * an entry steers the database writes as well as the captions. The usage checks are kept apart in
 * a replaceable list: KodKullanimiKur fills it, and KodKullaniliyor asks each check until one says
 * yes.
 */
#include "shell/definitions/tip_turleri.h"

namespace {

// Shared by several special-code kinds; kind 9 has its own text for the empty case but uses the
// common duplicate message. The catalogue copies these strings when it is built, so TipTurleri
// must not be called from another source file's static initialiser, which could run before they
// exist.
const QString kOzelKodBos = QStringLiteral("Özel Kodu Girmelisiniz !..");
const QString kOzelKodTekrar = QStringLiteral("Bu Özel Kodu Önceden Tanımlamışsınız !..");

// Returns the one list that installing and asking share, by reference so that KodKullanimiKur can
// replace it. As a static inside the function it is built at first use, whatever the order in
// which source files are initialised.
std::vector<KodKullanimi>& kodKullanimlari() {
    static std::vector<KodKullanimi> denetimler;
    return denetimler;
}

} // namespace

const std::vector<TipTuru>& TipTurleri() {
    // The values are matched to the members of TipTuru by position, so a member added or moved
    // there must be added or moved in each entry here. Several neighbours are QStrings, and
    // swapping two of them would still compile. The third value sets the numbering: "Sirano" for
    // kinds 1 to 11, a separate column for 15 to 17, empty for 18. The boolean is true for kinds 1
    // to 5, whose tables therefore need a Durum column.
    static const std::vector<TipTuru> turler = {
        {1, QStringLiteral("Uruntipi"), QStringLiteral("Sirano"),
         QStringLiteral("Ürün Tipi Tanımlama ..."), QStringLiteral("Ürün Tipleri"),
         QStringLiteral("Ürün Tipi Tanımlama ..."), QStringLiteral("Ürün Tipi"), 40, true,
         QStringLiteral("Ürün Tipini Girmelisiniz !.."),
         QStringLiteral("Bu Ürün Tipini Önceden Tanımlamışsınız !..")},
        {2, QStringLiteral("Ureticiler"), QStringLiteral("Sirano"),
         QStringLiteral("Üretici Tanımlama ..."), QStringLiteral("Üreticiler"),
         QStringLiteral("Üretici Tanımlama ..."), QStringLiteral("Üretici"), 40, true,
         QStringLiteral("Üreticiyi Girmelisiniz !.."),
         QStringLiteral("Bu Üreticiyi Önceden Tanımlamışsınız !..")},
        {3, QStringLiteral("Cinsiyet"), QStringLiteral("Sirano"),
         QStringLiteral("Cinsiyet Tanımlama ..."), QStringLiteral("Cinsiyetler"),
         QStringLiteral("Cinsiyet Tanımlama ..."), QStringLiteral("Cinsiyet"), 40, true,
         QStringLiteral("Cinsiyeti Girmelisiniz !.."),
         QStringLiteral("Bu Cinsiyeti Önceden Tanımlamışsınız !..")},
        {4, QStringLiteral("Sezonlar"), QStringLiteral("Sirano"),
         QStringLiteral("Sezon Tanımlama ..."), QStringLiteral("Sezonlar"),
         QStringLiteral("Sezon Tanımlama ..."), QStringLiteral("Sezon"), 40, true,
         QStringLiteral("Sezonu Girmelisiniz !.."),
         QStringLiteral("Bu Sezonu Önceden Tanımlamışsınız !..")},
        {5, QStringLiteral("Markalar"), QStringLiteral("Sirano"),
         QStringLiteral("Üretici Tanımlama ..."), QStringLiteral("Markalar"),
         QStringLiteral("Marka Tanımlama ..."), QStringLiteral("Marka"), 40, true,
         QStringLiteral("Markayı Girmelisiniz !.."),
         QStringLiteral("Bu Markayı Önceden Tanımlamışsınız !..")},
        {6, QStringLiteral("Cariozkod"), QStringLiteral("Sirano"),
         QStringLiteral("Özel Kod Tanımlama ..."), QStringLiteral("Özel Kodlar"),
         QStringLiteral("Cari ÖzelKod Tanımlama ..."), QStringLiteral("Özel Kod"), 25, false,
         kOzelKodBos, kOzelKodTekrar},
        {7, QStringLiteral("Stokozkod"), QStringLiteral("Sirano"),
         QStringLiteral("Özel Kod Tanımlama ..."), QStringLiteral("Özel Kodlar"),
         QStringLiteral("Stok ÖzelKod Tanımlama ..."), QStringLiteral("Özel Kod"), 25, false,
         kOzelKodBos, kOzelKodTekrar},
        {8, QStringLiteral("Virfistipi"), QStringLiteral("Sirano"),
         QStringLiteral("Fiş Tipi Tanımlama ..."), QStringLiteral("Fiş Tipleri"),
         QStringLiteral("Fiş Tipi Tanımlama ..."), QStringLiteral("Fiş Tipi"), 10, false,
         QStringLiteral("Fiş Tipini Girmelisiniz !.."),
         QStringLiteral("Bu Fiş Tipini Önceden Tanımlamışsınız !..")},
        {9, QStringLiteral("Virozelkod"), QStringLiteral("Sirano"),
         QStringLiteral("Virman Özel Kod Tanımlama ..."), QStringLiteral("Özel Kodlar"),
         QStringLiteral("Virman Özel Kod Tanımlama ..."), QStringLiteral("Özel Kod"), 10, false,
         QStringLiteral("Virman Özel Kodunu Girmelisiniz !.."), kOzelKodTekrar},
        {10, QStringLiteral("Virhartipi"), QStringLiteral("Sirano"),
         QStringLiteral("Virman Hareket Tipi Tanımlama ..."), QStringLiteral("Hareket Tipi"),
         QStringLiteral("Virman Hareket Tipi Tanımlama ..."), QStringLiteral("Hareket Tipi"), 10,
         false, QStringLiteral("Virman Hareket Tipini Girmelisiniz !.."),
         QStringLiteral("Bu Hareket Tipini Önceden Tanımlamışsınız !..")},
        {11, QStringLiteral("Virozelkod2"), QStringLiteral("Sirano"),
         QStringLiteral("Virman Özel Kod-2 Tanımlama ..."), QStringLiteral("Özel Kodlar"),
         QStringLiteral("Özel Kod-2 Tanımlama ..."), QStringLiteral("Özel Kod-2"), 10, false,
         kOzelKodBos, kOzelKodTekrar},
        {15, QStringLiteral("Degertip"), QStringLiteral("Degtipsira"),
         QStringLiteral("Değerleme Durum Tanımlama ..."),
         QStringLiteral("Değerleme Durum Tanımlama"),
         QStringLiteral("Değerleme Tipi Tanımlama ..."), QStringLiteral("Tip"), 25, false,
         QStringLiteral("Değerleme tipini girmelisiniz !.."),
         QStringLiteral("Bu değerleme tipini önceden tanımlamışsınız !..")},
        {16, QStringLiteral("Degernitelik"), QStringLiteral("Nitsira"),
         QStringLiteral("Değerleme Nitelik Tanımlama ..."),
         QStringLiteral("Değerleme Nitelik Tanımlama"),
         QStringLiteral("Değerleme Nitelik Tanımlama ..."), QStringLiteral("Nitelik"), 30, false,
         QStringLiteral("Değerleme niteliğini girmelisiniz !.."),
         QStringLiteral("Bu değerleme niteliğini önceden tanımlamışsınız !..")},
        {17, QStringLiteral("Degerrapor"), QStringLiteral("Rapsira"),
         QStringLiteral("Değerleme Rapor Tipi Tanımlama ..."),
         QStringLiteral("Değerleme Rapor Tipi Tanımlama"),
         QStringLiteral("Değerleme Rapor Formatı Tanımlama ..."), QStringLiteral("Rapor"), 30,
         false, QStringLiteral("Değerleme rapor formatını girmelisiniz !.."),
         QStringLiteral("Bu rapor tipini önceden tanımlamışsınız !..")},
        {18, QStringLiteral("Mesajtan"), QString(), QStringLiteral("Mesaj Tanımlama ..."),
         QStringLiteral("Mesaj Tanımlama"), QStringLiteral("Mesaj Tanımlama ..."),
         QStringLiteral("Rapor"), 100, false, QStringLiteral("Mesajı girmelisiniz !.."),
         QStringLiteral("Bu mesajı önceden tanımlamışsınız !..")},
    };
    return turler;
}

// Compares the stored number, not the position: the numbers jump from 11 to 15, so kind 15 is the
// twelfth entry, and 12 gives nullptr. A found pointer stays valid while the program runs, because
// the catalogue is static and const.
const TipTuru* TipTuruBul(int TipNo) {
    for (const TipTuru& t : TipTurleri())
        if (t.TipNo == TipNo)
            return &t;
    return nullptr;
}

// Replaces the whole list instead of adding to it. The checks of all areas must therefore come in
// one call; a second call drops those of the first.
void KodKullanimiKur(std::vector<KodKullanimi> Denetimler) {
    kodKullanimlari() = std::move(Denetimler);
}

// Asks in the order of installation and stops at the first check that returns true, so later ones
// may not run. With no checks installed the answer is false, the same as for an unused code; the
// checks must be in place before a deletion relies on it. Entries are called without a null test,
// so the installed list must not hold a null pointer.
bool KodKullaniliyor(ormo::db::Connection& c, int TipNo, int Kod) {
    for (KodKullanimi kullaniliyor : kodKullanimlari())
        if (kullaniliyor(c, TipNo, Kod))
            return true;
    return false;
}
