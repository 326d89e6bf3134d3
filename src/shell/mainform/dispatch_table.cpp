/*
 * Holds the main window's menus, tool band and quick menu as data: each row ties a title to the
 * class name of a window, the way it opens and the right it falls under. The tables are built
 * once, at the first call of their accessor, and are constant from then on, so references and
 * pointers into them stay valid while the program runs. Titles double as keys: MenuGirisi() finds
 * a row by its exact title, and the quick menu's rows repeat those titles. Buttons are tied to
 * their pictures in the same way, by object name.
 */
#include "shell/mainform/dispatch_table.h"

#include "shell/settings/user_settings.h"

namespace {

// Short names that keep the table rows readable. Mind the case: Alt is a way of opening, while
// alt() below builds a row inside a submenu.
constexpr TAcilis Alt = TAcilis::AltPencere;
constexpr TAcilis Modal = TAcilis::Modal;

// Builds a row that sits directly in its menu. Area and number together name the right, since the
// numbers start anew in each area: 1 under "Stok" is another right than 1 under "Cari". A row that
// leaves both out gets an empty area and 0 and so names no right.
TMenuGirisi giris(TMenu menu, const QString& baslik, const QString& sinif, TAcilis acilis,
                  const QString& alan = {}, int sira = 0) {
    // The values are assigned by position, so they must follow the order of the fields in
    // TMenuGirisi; the empty braces are the submenu. The "Stok Kartlar" row, for example, becomes
    // Stok, no submenu, "Stok Kartlar", "TFStokkart", AltPencere, "Stok", 1. Fields after the
    // number keep their defaults.
    return {menu, {}, baslik, sinif, acilis, alan, sira};
}

// Same as giris(), but with the submenu's title as second argument. Both that title and the row's
// own are plain strings, so swapping them compiles without complaint and puts the row under a
// wrong heading.
TMenuGirisi alt(TMenu menu, const QString& altMenu, const QString& baslik, const QString& sinif,
                TAcilis acilis, const QString& alan = {}, int sira = 0) {
    return {menu, altMenu, baslik, sinif, acilis, alan, sira};
}

// Marks a finished row as meant for the authorized user. It takes and returns the row by value, so
// it wraps giris() and alt() alike. The mark is separate from the area and number: "Sayım Girişi"
// carries both the mark and right 1 of "Genel", while "Toplu Fiyat Girişi" carries the mark alone.
TMenuGirisi yetkiliye(TMenuGirisi g) {
    g.YetkiliKullaniciya = true;
    return g;
}

// Builds the whole menu table. The rows are kept together by menu, and within a menu by submenu.
// To add a window, add a row in its group with a title that no other row has, because lookups by
// title stop at the first match.
std::vector<TMenuGirisi> tablo() {
    using enum TMenu;
    // The areas of the rights. They differ from the TMenu values only by the case of the first
    // letter: Stok is the menu, stok the area's text. The texts are keys, not captions, and are
    // therefore written without Turkish letters ("Irsaliye", "Siparis"); a changed spelling would
    // name another area.
    const QString stok = QStringLiteral("Stok");
    const QString cari = QStringLiteral("Cari");
    const QString fatura = QStringLiteral("Fatura");
    const QString irsaliye = QStringLiteral("Irsaliye");
    const QString siparis = QStringLiteral("Siparis");
    // Shorter than its menu: the rows of the CekSenet menu take their rights from the area "Cek".
    const QString cek = QStringLiteral("Cek");
    const QString banka = QStringLiteral("Banka");
    const QString personel = QStringLiteral("Personel");
    const QString kasa = QStringLiteral("Kasa");
    // This area does not belong to one menu. Rows of Stok, Analiz, Islemler and Tanimlamalar use
    // it, for example "Depo Fişi" in the Stok menu with right 1. A row's menu therefore does not
    // tell its area; look at the arguments.
    const QString genel = QStringLiteral("Genel");
    const QString degerleme = QStringLiteral("Degerleme");
    // From here on the texts are submenu titles, which do appear as captions and keep their
    // Turkish letters. Each is written once, so that all rows of a submenu carry exactly the same
    // text; a typing difference in one row would make it a different submenu.
    const QString cariKart = QStringLiteral("Cari Kart Raporları");
    const QString cariHar = QStringLiteral("Cari Hareket Raporları");
    const QString mali = QStringLiteral("Mali Tablolar");
    const QString plasiyer = QStringLiteral("Plasiyer İşlemleri");
    const QString seriNo = QStringLiteral("Seri No Takibi");
    const QString arac = QStringLiteral("Araç Takip");
    const QString aktar = QStringLiteral("Bilgi Aktar");

    // A right may be shared by several rows: both delivery note reports use 7 of "Irsaliye", and
    // four stock and depot reports use 23 of "Stok". Equal numbers are thus no sign of a copied
    // row, and changing one row's number detaches it from the others. The & in some titles marks
    // the shortcut letter and belongs to the title when it is looked up. The Muhasebe rows name no
    // right at all, in line with the 0 of that menu's button.
    std::vector<TMenuGirisi> t = {
        giris(Stok, QStringLiteral("Stok Kartlar"), QStringLiteral("TFStokkart"), Alt, stok, 1),
        giris(Stok, QStringLiteral("Stok Hareketler"), QStringLiteral("TFStokhar"), Alt, stok, 6),
        giris(Stok, QStringLiteral("Depo Fişi"), QStringLiteral("TFdepofis"), Alt, genel, 1),
        giris(Stok, QStringLiteral("Üretim Reçeteleri"), QStringLiteral("TFRecete"), Alt, stok, 11),
        giris(Stok, QStringLiteral("Üretim Emirleri"), QStringLiteral("TFUretemirleri"), Alt, stok,
              16),
        giris(Stok, QStringLiteral("Stok Kartlar Raporu"), QStringLiteral("TRStokkart"), Alt, stok,
              22),
        giris(Stok, QStringLiteral("Stok Hareketler Raporu"), QStringLiteral("TRStharrap"), Alt,
              stok, 23),
        giris(Stok, QStringLiteral("Stok Hareket Toplamları Raporu"),
              QStringLiteral("TRStokhartop"), Alt, stok, 23),
        giris(Stok, QStringLiteral("Depo Durumu Raporu"), QStringLiteral("TRDepodurum"), Alt, stok,
              23),
        giris(Stok, QStringLiteral("Depo Hareketleri Raporu"), QStringLiteral("TRDepofis"), Alt,
              stok, 23),
        // The work orders' report under the work orders' right.
        giris(Stok, QStringLiteral("Üretim Emirleri Raporu"), QStringLiteral("TRUremri"), Alt, stok,
              16),

        giris(Cari, QStringLiteral("Cari Kart"), QStringLiteral("TFCarikart"), Alt, cari, 1),
        giris(Cari, QStringLiteral("Cari Hareket"), QStringLiteral("TFCarihar"), Alt, cari, 6),
        giris(Cari, QStringLiteral("Virman"), QStringLiteral("TFcrvirman"), Alt, cari, 11),
        alt(Cari, cariKart, QStringLiteral("Cari Kartlar Raporu"), QStringLiteral("TRCarikart"),
            Alt, cari, 17),
        // Under the card report's right, as the other account balance report.
        alt(Cari, cariKart, QStringLiteral("İki Tarih Arası Cari Bakiye Raporu"),
            QStringLiteral("TRCarikarttarih"), Alt, cari, 17),
        alt(Cari, cariKart, QStringLiteral("Cari Hareket Toplamları Raporu"),
            QStringLiteral("TRCrhartop"), Alt, cari, 18),
        // Opened from here for every account (AcikfatCari = 0).
        alt(Cari, cariKart, QStringLiteral("Cari Hesap Açık Faturalar Raporu"),
            QStringLiteral("TRCariacikfatrap"), Modal, cari, 19),
        alt(Cari, cariKart, QStringLiteral("Tahsilat Listesi"), QStringLiteral("TRTahsilrapor"),
            Alt, cari, 20),
        alt(Cari, cariKart, QStringLiteral("Görüşme Raporları"), QStringLiteral("TRGorusmeler"),
            Alt, cari, 21),
        // A statement of an account, under the statement's right.
        alt(Cari, cariHar, QStringLiteral("Stoklu Cari Hesap Ekstresi"),
            QStringLiteral("TRCrstekstre"), Alt, cari, 16),
        alt(Cari, cariHar, QStringLiteral("Cari Hareketler Raporu"), QStringLiteral("TRCarihar"),
            Alt, cari, 18),
        alt(Cari, cariHar, QStringLiteral("Ayrıntılı Cari Hareket Raporu"),
            QStringLiteral("TRAyrchar"), Alt, cari, 19),

        giris(Fatura, QStringLiteral("Fatura"), QStringLiteral("TFFatura"), Alt, fatura, 1),
        giris(Fatura, QStringLiteral("Faturalar Raporu"), QStringLiteral("TRFatura"), Alt, fatura,
              6),
        giris(Fatura, QStringLiteral("Fatura Satırları Raporu"), QStringLiteral("TRFatsatir"), Alt,
              fatura, 7),
        giris(Fatura, QStringLiteral("Fatura Bazlı İş Takip Analizi"),
              QStringLiteral("TRFatisrapor"), Alt, fatura, 8),
        giris(Fatura, QStringLiteral("Açık Faturalar Raporu"), QStringLiteral("TRFatacik"), Alt,
              fatura, 8),
        giris(Irsaliye, QStringLiteral("İrsaliye"), QStringLiteral("TFirsaliye"), Alt, irsaliye, 1),
        giris(Irsaliye, QStringLiteral("İrsaliyeleri Toplu Faturalandır"),
              QStringLiteral("TFFattoplu"), Modal),
        giris(Irsaliye, QStringLiteral("İrsaliye Raporu"), QStringLiteral("TRIrsaliye"), Alt,
              irsaliye, 7),
        giris(Irsaliye, QStringLiteral("İrsaliye Satırları Raporu"), QStringLiteral("TRIrssatir"),
              Alt, irsaliye, 7),
        giris(Siparis, QStringLiteral("&Sipariş"), QStringLiteral("TFSiparis"), Alt, siparis, 1),
        giris(Siparis, QStringLiteral("Si&pariş Raporu"), QStringLiteral("TRSiparis"), Alt, siparis,
              7),
        giris(Siparis, QStringLiteral("Sipariş Sa&tırları Raporu"), QStringLiteral("TRSipsatir"),
              Alt, siparis, 7),

        giris(CekSenet, QStringLiteral("Çek Bordrosu"), QStringLiteral("TFCekbordro"), Alt, cek, 7),
        giris(CekSenet, QStringLiteral("Çek Girişleri"), QStringLiteral("TFcekler"), Alt, cek, 1),
        giris(CekSenet, QStringLiteral("Senet Girişleri"), QStringLiteral("TFSenetler"), Alt, cek,
              1),
        giris(CekSenet, QStringLiteral("Çek Raporları"), QStringLiteral("TRCekler"), Alt, cek, 12),
        giris(CekSenet, QStringLiteral("Senet Raporları"), QStringLiteral("TRSenetler"), Alt, cek,
              12),
        giris(CekSenet, QStringLiteral("Ay Bazlı Çek Raporu"), QStringLiteral("TRCekayrap"), Alt,
              cek, 12),
        giris(Banka, QStringLiteral("Banka Hesapları"), QStringLiteral("TFbanhesap"), Alt, banka,
              1),
        giris(Banka, QStringLiteral("Banka Hareketleri"), QStringLiteral("TFBankahar"), Alt, banka,
              6),
        giris(Banka, QStringLiteral("Bankalar Raporu"), QStringLiteral("TRBanka"), Alt, banka, 11),
        giris(Banka, QStringLiteral("Banka Hareketleri  Raporu"), QStringLiteral("TRBankahar"), Alt,
              banka, 12),
        giris(Personel, QStringLiteral("Personel Kartı"), QStringLiteral("TFPerkart"), Alt,
              personel, 1),
        giris(Personel, QStringLiteral("Personel Hareketi"), QStringLiteral("TFPerhar"), Alt,
              personel, 6),
        giris(Personel, QStringLiteral("Toplu Maaş Girişi"), QStringLiteral("TFPertopmaas"), Modal,
              personel, 13),
        giris(Personel, QStringLiteral("Personel Raporu"), QStringLiteral("TRPerkart"), Alt,
              personel, 12),
        giris(Personel, QStringLiteral("Personel Hareketleri Raporu"), QStringLiteral("TRPerhar"),
              Alt, personel, 13),

        giris(Kasa, QStringLiteral("Kasa İşlemleri"), QStringLiteral("TFKasa"), Alt, kasa, 1),
        giris(Kasa, QStringLiteral("Gider Fişleri"), QStringLiteral("TFGiderbas"), Alt),
        giris(Kasa, QStringLiteral("Para Hesabı"), QStringLiteral("TFParahesabi"), Alt),
        giris(Kasa, QStringLiteral("Kasa Hareketleri Raporu"), QStringLiteral("TRKasahar"), Alt,
              kasa, 16),
        giris(Kasa, QStringLiteral("Gün Gün Kasa Raporu"), QStringLiteral("TRKasaguntop"), Alt,
              kasa, 16),
        giris(Kasa, QStringLiteral("Gider Raporu"), QStringLiteral("TRGidGrup"), Alt, kasa, 17),
        giris(Kasa, QStringLiteral("Gelir Raporu"), QStringLiteral("TRGelgrup"), Alt),
        giris(Muhasebe, QStringLiteral("Hesap Planı Tanımı"), QStringLiteral("TFHesplan"), Alt),
        giris(Muhasebe, QStringLiteral("Muhasebe Fişleri"), QStringLiteral("TFMuhasebefis"), Alt),
        giris(Muhasebe, QStringLiteral("Toplu Muhasebeleştirme"),
              QStringLiteral("TFMuhasebelestir"), Modal),
        giris(Muhasebe, QStringLiteral("Mizan"), QStringLiteral("TRMuhmizan"), Modal),
        alt(Muhasebe, mali, QStringLiteral("Mali Tablo Dökümü"), QStringLiteral("TRMalitablo"),
            Alt),
        alt(Muhasebe, mali, QStringLiteral("Mali Tablo Tanımları"), QStringLiteral("TFTablotanim"),
            Alt),
        giris(Muhasebe, QStringLiteral("Otomatik Hesap Ata"), QStringLiteral("TFMuhotohesata"),
              Modal),
        giris(Muhasebe, QStringLiteral("Dışarıya Bilgi Ver"), QStringLiteral("TFMuhfisaktar"),
              Modal),

        // The dashboard and the best sellers show the whole trade: the general status's right.
        giris(Analiz, QStringLiteral("Yönetici Raporu"), QStringLiteral("TRYonetici"), Alt, genel,
              1),
        giris(Analiz, QStringLiteral("En ..."), QStringLiteral("TREnanalizleri"), Alt, genel, 1),
        giris(Analiz, QStringLiteral("Genel Durum Raporu"), QStringLiteral("TRGeneldur"), Alt,
              genel, 1),
        giris(Analiz, QStringLiteral("Cari Ciro Raporu"), QStringLiteral("TRCariayciro"), Alt,
              genel, 1),
        // Every cost and margin of the stock: the card-report right.
        giris(Analiz, QStringLiteral("Envanter Raporu"), QStringLiteral("TREnvanter"), Alt, stok,
              22),
        giris(Analiz, QStringLiteral("Stok Karlılık Raporu"), QStringLiteral("TRStkarrap"), Alt,
              stok, 22),
        giris(Analiz, QStringLiteral("Ba-Bs Formu Dökümü"), QStringLiteral("TRBsformu"), Alt, genel,
              1),
        giris(Degerleme, QStringLiteral("Değerleme Talep Girişi"), QStringLiteral("TFDegerteklif"),
              Alt, degerleme, 1),
        giris(Degerleme, QStringLiteral("Faturalama"), QStringLiteral("TFDegerfatura"), Modal,
              degerleme, 10),
        giris(Degerleme, QStringLiteral("Değerleme Analiz"), QStringLiteral("TRDegeranaliz"), Modal,
              degerleme, 12),

        giris(Islemler, QStringLiteral("Gelir İşlemleri"), QStringLiteral("TFGengelir"), Alt, genel,
              9),
        alt(Islemler, plasiyer, QStringLiteral("Plasiyer Yükleme"), QStringLiteral("TFPlasyukle"),
            Modal, genel, 1),
        alt(Islemler, plasiyer, QStringLiteral("Plasiyer Satış Girişi"),
            QStringLiteral("TFPlassatis"), Modal, genel, 1),
        alt(Islemler, plasiyer, QStringLiteral("Plasiyer Hesabı"), QStringLiteral("TFplashesap"),
            Alt, genel, 1),
        alt(Islemler, plasiyer, QStringLiteral("Plasiyer Raporu"), QStringLiteral("TRPlashesap"),
            Alt, genel, 1),
        alt(Islemler, plasiyer, QStringLiteral("Güzergah Tanımlama"), QStringLiteral("TFGuzergah"),
            Alt),
        alt(Islemler, seriNo, QStringLiteral("Seri Numaralar"), QStringLiteral("TFSerino"), Alt,
            genel, 1),
        alt(Islemler, seriNo, QStringLiteral("Seri No Raporu"), QStringLiteral("TRSerino"), Alt,
            genel, 1),
        alt(Islemler, arac, QStringLiteral("Araç Tanımları"), QStringLiteral("TFAractanim"), Alt),
        alt(Islemler, arac, QStringLiteral("Araç Hareketleri"), QStringLiteral("TFArachar"), Alt),
        alt(Islemler, arac, QStringLiteral("Araç Raporları"), QStringLiteral("TRAraclar"), Alt),
        giris(Islemler, QStringLiteral("Müşteri İşlemleri"), QStringLiteral("TFMusteriler"), Alt),
        yetkiliye(giris(Islemler, QStringLiteral("Kasiyer Satışlarını Al"),
                        QStringLiteral("TFPoskasaSatAl"), Modal)),
        yetkiliye(giris(Islemler, QStringLiteral("Toplu Fiyat Girişi"),
                        QStringLiteral("TFStfiydegis"), Modal)),
        yetkiliye(giris(Islemler, QStringLiteral("Stok Hareketleri Yeniden Fiyatlandır"),
                        QStringLiteral("TFStharfiyat"), Modal)),
        yetkiliye(giris(Islemler, QStringLiteral("Sayım Girişi"), QStringLiteral("TFSayimgirisi"),
                        Alt, genel, 1)),
        giris(Islemler, QStringLiteral("Barkod Basımı"), QStringLiteral("TFBarkodbas"), Alt),
        yetkiliye(giris(Islemler, QStringLiteral("Kart Birleştir"), QStringLiteral("TFBirlestir"),
                        Modal)),
        yetkiliye(giris(Islemler, QStringLiteral("Diğer Şirketden Bilgi Aktar"),
                        QStringLiteral("TFBilgikopyala"), Modal)),
        yetkiliye(alt(Islemler, aktar, QStringLiteral("Diğer Programlardan Bilgi Al"),
                      QStringLiteral("TFDigerprbilgial"), Modal)),
        yetkiliye(alt(Islemler, aktar, QStringLiteral("Excel'den Bilgi Al"),
                      QStringLiteral("TFExceldentumu"), Modal)),

        giris(Tanimlamalar, QStringLiteral("Parametreler"), QStringLiteral("TFparametreler"),
              Modal),
        giris(Tanimlamalar, QStringLiteral("Tanımlar"), QStringLiteral("TFTanimlar"), Modal, genel,
              9),
        giris(Tanimlamalar, QStringLiteral("Depo Tanımları"), QStringLiteral("TFDepolar"), Modal),
        // Opened from here to maintain the definitions (GiderPencereModu = 2).
        giris(Tanimlamalar, QStringLiteral("Gider Tanımları"), QStringLiteral("TFGidersec"), Modal),
        giris(Tanimlamalar, QStringLiteral("Kdv Tanımları"), QStringLiteral("TFKdvtanim"), Modal,
              genel, 1),
        giris(Tanimlamalar, QStringLiteral("Döviz Kurları"), QStringLiteral("TFDovkur"), Modal,
              genel, 9),
        giris(Tanimlamalar, QStringLiteral("Personel Pirim Grubu Tanımı"),
              QStringLiteral("TFpirimgr"), Modal, genel, 8),
        giris(Tanimlamalar, QStringLiteral("Barkod Yazıcı Etiketleri"),
              QStringLiteral("TFBarkodyazetiket"), Modal),
        giris(Tanimlamalar, QStringLiteral("Form Tanımlama"), QStringLiteral("TFFormtanim"), Alt),
        giris(Tanimlamalar, QStringLiteral("Yazıcı Tanımlama"), QStringLiteral("TFYazicitanim"),
              Alt),
        giris(Tanimlamalar, QStringLiteral("Şirket - Kullanıcı İzinleri"),
              QStringLiteral("TFKullaniciizin"), Modal, cek, 12),
    };
    // The row builders have no parameter for what follows a window, so the one row that needs it
    // is completed here: after the parameters window the settings are to be loaded again. The row
    // is found by class name, compared case-sensitively, so its title can change without losing
    // this step, but a renamed class must be changed here as well.
    for (TMenuGirisi& g : t)
        if (g.Sinif == QStringLiteral("TFparametreler"))
            g.Sonrasi = TSonrasi::AyarlariYukle;
    return t;
}

} // namespace

// Gives out the one shared table by reference. Callers can keep the reference, and the addresses
// of rows in it, since the vector is never changed after it is built.
const std::vector<TMenuGirisi>& MenuGirisleri() {
    // Initialized at the first call only; the language guarantees that this happens once even if
    // several threads arrive together.
    static const std::vector<TMenuGirisi> t = tablo();
    return t;
}

// Finds a row by its title, comparing the full text with its case, accents and & signs. "&Sipariş"
// finds the order window, whereas "Sipariş" finds nothing. The pointer leads into the shared
// table, so it must not be deleted and stays valid.
const TMenuGirisi* MenuGirisi(const QString& baslik) {
    for (const TMenuGirisi& g : MenuGirisleri())
        if (g.Baslik == baslik)
            return &g;
    // No row has this title. Callers have to check for null, above all after a title was changed
    // in the table but not where it is used as a key.
    return nullptr;
}

// The buttons of the tool band: object name, caption, what a click does, the menu it concerns and
// the general right. The object name is also the key for AracDugmesiResmi(), so a new or renamed
// button needs the same name in the picture table, or it gets an empty icon.
const std::vector<TAracDugmesi>& AracDugmeleri() {
    using enum TDugmeIsi;
    // Twelve of the buttons stand for a menu. Agenda, user change and exit have an action of their
    // own instead, so their menu is left at its default and means nothing. A 0 in the last place
    // names no general right, as for these three and for Muhasebe. The menus Islemler and
    // Tanimlamalar have no button here.
    static const std::vector<TAracDugmesi> t = {
        {QStringLiteral("SbDegerleme"), QStringLiteral("Değerleme"), Menu, TMenu::Degerleme,
         GenelYetki::Degerleme},
        {QStringLiteral("SBStok"), QStringLiteral("Stok"), Menu, TMenu::Stok, GenelYetki::Stok},
        {QStringLiteral("SBCari"), QStringLiteral("Cari"), Menu, TMenu::Cari, GenelYetki::Cari},
        {QStringLiteral("SbFatura"), QStringLiteral("Fatura"), Menu, TMenu::Fatura,
         GenelYetki::Fatura},
        {QStringLiteral("SBirsaliye"), QStringLiteral("İrsaliye"), Menu, TMenu::Irsaliye,
         GenelYetki::Irsaliye},
        {QStringLiteral("SBSiparis"), QStringLiteral("Sipariş"), Menu, TMenu::Siparis,
         GenelYetki::Siparis},
        {QStringLiteral("SBCekSenet"), QStringLiteral("Çek-Senet"), Menu, TMenu::CekSenet,
         GenelYetki::CekSenet},
        {QStringLiteral("SBBanka"), QStringLiteral("Banka"), Menu, TMenu::Banka, GenelYetki::Banka},
        {QStringLiteral("SBPersonel"), QStringLiteral("Personel"), Menu, TMenu::Personel,
         GenelYetki::Personel},
        {QStringLiteral("SBKasa"), QStringLiteral("Kasa"), Menu, TMenu::Kasa, GenelYetki::Kasa},
        {QStringLiteral("SbMuhasebe"), QStringLiteral("Muhasebe"), Menu, TMenu::Muhasebe, 0},
        {QStringLiteral("Sbrandevu"), QStringLiteral("Ajanda"), Ajanda, {}, 0},
        {QStringLiteral("SbAnaliz"), QStringLiteral("Analiz"), Menu, TMenu::Analiz,
         GenelYetki::Analiz},
        {QStringLiteral("SBKullanici"), QStringLiteral("Kullanıcı"), KullaniciSecimi, {}, 0},
        {QStringLiteral("SBCikis"), QStringLiteral("Çıkış"), Cikis, {}, 0},
    };
    return t;
}

// The agenda has no row in MenuGirisleri(), so MenuGirisi() cannot find it; its window class is
// given here for the button whose action is Ajanda.
QString AjandaSinifi() {
    return QStringLiteral("TFTimesheet");
}

// The quick menu's rows: the caption shown, the title of the menu row it stands for, a flag and
// the general right. The flag is false for the first seven rows, which are documents and
// transactions, and true for the last four, which are cards and accounts.
const std::vector<THizliMenuGirisi>& HizliMenuGirisleri() {
    using namespace GenelYetki;
    // The second text must equal a title in MenuGirisleri() to the letter, while the caption is
    // free: "Si&pariş" is shown, but "&Sipariş" is the key, and "&Cari Kartlar" leads to "Cari
    // Kart". Whoever renames a title in the menu table has to rename it here too. The names in the
    // last column, such as Fatura and Kasa, are GenelYetki values here, not the TMenu values of
    // the same name used in tablo().
    static const std::vector<THizliMenuGirisi> t = {
        {QStringLiteral("&Fatura"), QStringLiteral("Fatura"), false, Fatura},
        {QStringLiteral("&Kasa"), QStringLiteral("Kasa İşlemleri"), false, Kasa},
        {QStringLiteral("&Cari Hareket"), QStringLiteral("Cari Hareket"), false, Cari},
        {QStringLiteral("&Çek Girişleri"), QStringLiteral("Çek Girişleri"), false, CekSenet},
        {QStringLiteral("&Senet Girişleri"), QStringLiteral("Senet Girişleri"), false, CekSenet},
        {QStringLiteral("&İrsaliye"), QStringLiteral("İrsaliye"), false, Irsaliye},
        {QStringLiteral("Si&pariş"), QStringLiteral("&Sipariş"), false, Siparis},
        {QStringLiteral("&Cari Kartlar"), QStringLiteral("Cari Kart"), true, Cari},
        {QStringLiteral("&Stok Kartlar"), QStringLiteral("Stok Kartlar"), true, Stok},
        {QStringLiteral("&Personel Kartları"), QStringLiteral("Personel Kartı"), true, Personel},
        {QStringLiteral("&Banka Hesapları"), QStringLiteral("Banka Hesapları"), true, Banka},
    };
    return t;
}
