/*
 * Describes the parameters window as data: one array of fields per page, and a list that ties each
 * array to a page name and title. The window walks these tables to build its controls, to load
 * them and to collect their values again. It finds a control by column name alone, so a name has
 * to be unique across all pages and both settings tables. Options are stored by position, counted
 * from 0, so reordering a list or inserting an item in the middle changes the meaning of values
 * already saved.
 */
#include "shell/settings/windows/parametre_sayfalari.h"

namespace {

using T = ParametreTuru;

// Item 0 is the positive wording: a stored 0 shows the records, 1 hides them.
constexpr const char* kGosterme = "Göster|Gösterme";
constexpr const char* kKaydetme = "Kaydet|Kaydetme";
constexpr const char* kYapma = "Yap|Yapma";
// The negative wording comes first here, unlike the lists above: 0 gives no warning, 1 gives one.
constexpr const char* kYapilsin = "Yapılmasın|Yapılsın";
// 0 uses the standard user-defined colours, 1 the group colours.
constexpr const char* kRenklendirme = "Standart Kullanıcı Tanımlı Renkler|Grup Renkleri";
// 0 writes no price, 1 the price without discount and VAT, 2 the price with both applied. The two
// literals join inside the last item, so the list has three items.
constexpr const char* kFiyatStoga = "Yazma|İskonto ve Kdv Hariç Fiyatı Yaz|İskontolu ve Kdvli "
                                    "Fiyatı Yaz";
constexpr const char* kBelgeNo = "Sıradan|Tanım Dosyasından";
// Items 0 to 2 are purchase prices 1 to 3 and items 3 to 5 are sale prices 1 to 3, so a stored 4
// means sale price 2. The break between the literals falls inside "Satış Fiyatı - 1", which stays
// one item.
constexpr const char* kPosFiyat = "Alış Fiyatı - 1|Alış Fiyatı - 2|Alış Fiyatı - 3|Satış Fiyatı - "
                                  "1|Satış Fiyatı - 2|Satış Fiyatı - 3";

// Members are set by position: table flag, column, caption, kind, options, decimals, length.
// Gcalsaat passes an empty option text just to reach its 2 decimals; Acalgun stops earlier and
// gets the default of 0, a whole number.
const ParametreAlani kGenel[] = {
    {false, "Gcalsaat", "Günde Çalışılan Saat", T::Sayi, "", 2},
    {false, "Acalgun", "Ayda Çalışılan Gün", T::Sayi},
    {false, "Defkasa", "Kasa Ön Değeri", T::Kasa},
    {false, "Kapatsoru", "Hesap Kapatma Ekranı", T::Secim, "Gelmesin|Hemen Gelsin"},
    {false, "Aktedrenk", "Aktif Alan Rengi", T::Renk},
    {false, "Resimdizin", "Resim Dizini", T::Dizin},
};

// The window's write() compares Depo with 0 and then reaches Depokon by name as a combo box. Both
// names, the kind Secim and "Yok" as the first item of Depo therefore have to stay. The polarity
// differs from row to row: 0 means no in Depo but yes in Kdvkon. The barcode prefixes pass 0
// decimals only to reach their length limit of 10.
const ParametreAlani kStok[] = {
    {false, "StokVirgul", "Stokda Virgülden Sonra", T::Sayi},
    {false, "Barkodbasi", "Otomatik Barkod - Barkodun Başı", T::Metin, "", 0, 10},
    {false, "Barkodsira", "Barkod Sıra No", T::Sayi},
    {false, "Barkod2basi", "Otomatik Barkod  - 2 - Barkodun Başı", T::Metin, "", 0, 10},
    {false, "Barkod2sira", "Barkod Sıra No", T::Sayi},
    {false, "Depo", "Depo", T::Secim, "Yok|Var"},
    {false, "Depokon", "Depo Olmadan Kayıt", T::Secim, kYapma},
    {false, "Stokgrup", "Grup Olmadan Kayıt", T::Secim, kYapma},
    {false, "Kdvkon", "Kdv Olmadan Kayıt", T::Secim, "Olsun|Olmasın"},
    {false, "Otvvaryok", "Ötv Uygulaması", T::Secim, "Yok|Var"},
    {false, "Otvkgfiyati", "Ötv - Kg.daki Tutar", T::Sayi, "", 5},
    {false, "Otvyuzdesi", "Tutardaki Oran", T::Sayi, "", 5},
    {false, "Defstyog", "Stok Yoğunluğu", T::Sayi, "", 5},
    {false, "Stokrenk", "Renklendirme Şekli", T::Secim, kRenklendirme},
    {false, "PasifStok", "Pasif Stokları", T::Secim, kGosterme},
    {false, "Pasifstsec", "Pasif Stokları (Seçim Ekranında)", T::Secim, kGosterme},
    {false, "Defdepo", "Depo Ön Değeri", T::Depo},
    {false, "Stfilicinde", "İçinde Geçen Filitresi", T::Secim,
     "İstenirse Görünsün (F12)|Sürekli Görünsün"},
    {false, "Stokharsgun", "Stok Hareket Girişte Son Kaç Gün Gösterilsin", T::Sayi},
};

// The window adds a default-colour button for Tahekrrenk and for Odeekrrenk and casts their
// controls to colour boxes, so both need to keep their name and the kind Renk. In Risklisatis 0
// issues the invoice to an account over its risk limit and 1 does not.
const ParametreAlani kCari[] = {
    {false, "Carigrup", "Grup Olmadan Kayıt", T::Secim, kYapma},
    {false, "Tahekrrenk", "Tahsilat Ekranı Rengi", T::Renk},
    {false, "Odeekrrenk", "Ödeme Ekranı Rengi", T::Renk},
    {false, "Carirenk", "Renklendirme Şekli", T::Secim, kRenklendirme},
    {false, "Risklisatis", "Riskini Aşan Cariye Fatura", T::Secim, "Kes|Kesme"},
    {false, "Riskcekdahil", "Risk Hesaplarken Ödenmemiş Çekleri ve Senetleri", T::Secim,
     "Hesaplama|Hesapla"},
    {false, "Pasifcari", "Pasif Carileri", T::Secim, kGosterme},
    {false, "Carivernokaydet", "Vergi Numarası Olmadan Cari", T::Secim, kKaydetme},
    {false, "Caricalistipkay", "Çalışma Tipine Alıcı veya Satıcı Seçilmeden", T::Secim, kKaydetme},
    {false, "Crvirmanfisayni", "Virmanda Fiş Numarası", T::Secim, "Aynı Olmasın|Aynı Olabilir"},
    {false, "Crvirmanhartip", "Virmanda Hareket Tipi Girilmeden", T::Secim,
     "Kayıt Olabilir|Kayıt Olmasın"},
    {false, "Pasifcrsec", "Pasif Carileri (Seçim Ekranında)", T::Secim, kGosterme},
    {false, "Cariharsgun", "Cari Hareket Girişte Son Kaç Gün Gösterilsin", T::Sayi},
};

// The leading true sends Cekeskidurum to Params2 while its neighbours on the page live in Params.
// With the wrong flag the window would look the column up, and save it, among the values of the
// other table.
const ParametreAlani kCekSenet[] = {
    {false, "Cekgoster", "Program Açılışda Çek - Senet Ekranını", T::Secim, kGosterme},
    {false, "Senpulsabit", "Senet Pul Değerleri - Sabit Ücret", T::Sayi, "", 2},
    {false, "Senpulorani", "Oran (Binde)", T::Sayi, "", 2},
    {true, "Cekeskidurum", "Çek-Senet Beklemeye Alınınca Eski Durumlar", T::Secim,
     "Dursun|Silinsin"},
};

// Fatekalan has five items although its text is split over two literals: 0 no extra fields, 1
// width, length and height, 2 width and length, 3 and 4 the same two sets without calculating the
// quantity. The page name SFatura, not this array, is what earns the page its help button.
const ParametreAlani kFatura[] = {
    {false, "Satfatasagi", "Satış Faturasında Otomatik Alta", T::Secim, "Geçme|Geç"},
    {false, "Alfatasagi", "Alış Faturasında Otomatik Alta", T::Secim, "Geçme|Geç"},
    {false, "Fatonizleme", "Fatura Basarken Ön İzleme", T::Secim, "Olsun|Olmasın"},
    {false, "Alfatfiyst", "Alış Faturasındaki Fiyatı Stok Karta", T::Secim, kFiyatStoga},
    {false, "Satfatfiyst", "Satış Faturasındaki Fiyatı Stok Karta", T::Secim, kFiyatStoga},
    {false, "Fatmikfiy", "Ara Tutar Yazıldığında Hangi Alan Ayarlansın", T::Secim, "Miktar|Fiyat"},
    {false, "Fatekalan", "Satış Faturasında Ek Alan Girişi", T::Secim,
     "Olmasın|En-Boy-Yükseklik Girişi Olsun|En-Boy Girişi Olsun|En-Boy-Yükseklik Girişi Olsun "
     "(Miktar Hesaplanmasın)|En-Boy Girişi Olsun (Miktar Hesaplanmasın)"},
    {false, "Fatekbolen", "Ek Alan Hesaplaması İçin - Ek Alan Böleni", T::Sayi, "", 2},
    {false, "Ekalanyuvhane", "Miktar Yuvarlama Hanesi", T::Sayi},
    {false, "Malfazlasi", "Mal Fazlası", T::Secim, "Yok|Var"},
    {false, "Sipfatsil", "Faturası Kesilmiş Siparişi", T::Secim, "Silemesin|Silebilsin"},
    {false, "Faturaper", "Personel Girilmemiş Faturayı", T::Secim, kKaydetme},
    {false, "Tekkrs", "Faturada Tek Kdv Varsa 1 Krş. Yuvarlama", T::Secim, "Olmasın|Olsun"},
    {false, "Fatnegstuayar", "Negatif Stok Uyarısı", T::Secim, kYapilsin},
    {false, "Fataynistuayar", "Aynı Stok Uyarısı", T::Secim, kYapilsin},
    {false, "Ilkmiktar", "İlk Miktar", T::Sayi, "", 2},
    {false, "Fatgosterim", "Fatura Ekranına Girince", T::Secim,
     "Tüm Kayıtlar Görünsün|Geçen Aydan Sonrakiler"},
    {false, "Fatsgun", "Girişte Son Kaç Gün Gösterilsin", T::Sayi},
    {true, "Fatbelno", "Belge No Sıra Bulma", T::Secim, kBelgeNo},
};

// Irssattop is stored as 0 to add up equal stock items and 1 to keep them apart. The delivery note
// and the order each have their own numbering choice, both with the items of kBelgeNo.
const ParametreAlani kSiparis[] = {
    {false, "Fatirstar", "İrsaliye Tarihlerini Numara İle", T::Secim, "Basma|Bas"},
    {false, "Irssattop", "İrsaliye Seçerken Aynı Stokları", T::Secim, "Topla|Toplama"},
    {false, "Sipsgun", "Girişte Son Kaç Gün Gösterilsin", T::Sayi},
    {true, "Irsbelno", "İrsaliye Belge No Sıra Bulma", T::Secim, kBelgeNo},
    {true, "Sipbelno", "Sipariş Belge No Sıra Bulma", T::Secim, kBelgeNo},
    {true, "Irssatlimit", "Toplu İrsaliyede İrsaliye Satır Limiti", T::Sayi},
};

// Here the user's own names are the values, each up to 30 characters, and the captions only say
// which field is being named. Fiy1adi to Fiy3adi name the purchase prices and Fiy4adi to Fiy6adi
// the sale prices, so Fiy5adi belongs to sale price 2.
const ParametreAlani kStokAlanlari[] = {
    {false, "Stekal1", "Alan-1", T::Metin, "", 0, 30},
    {false, "Stekal2", "Alan-2", T::Metin, "", 0, 30},
    {false, "Stekal3", "Alan-3", T::Metin, "", 0, 30},
    {false, "Stekal4", "Alan-4", T::Metin, "", 0, 30},
    {false, "Stekal5", "Alan-5", T::Metin, "", 0, 30},
    {false, "Stekal6", "Alan-6", T::Metin, "", 0, 30},
    {false, "Stekal7", "Alan-7", T::Metin, "", 0, 30},
    {false, "Stekal8", "Alan-8", T::Metin, "", 0, 30},
    {false, "Stekal9", "Alan-9", T::Metin, "", 0, 30},
    {false, "Stekal10", "Alan-10", T::Metin, "", 0, 30},
    {false, "Stekal11", "Alan-11", T::Metin, "", 0, 30},
    {false, "Stekal12", "Alan-12", T::Metin, "", 0, 30},
    {false, "Stekal13", "Alan-13", T::Metin, "", 0, 30},
    {false, "Stekal14", "Alan-14", T::Metin, "", 0, 30},
    {false, "Stekal15", "Alan-15", T::Metin, "", 0, 30},
    {false, "Fiy1adi", "Alış-1", T::Metin, "", 0, 30},
    {false, "Fiy2adi", "Alış-2", T::Metin, "", 0, 30},
    {false, "Fiy3adi", "Alış-3", T::Metin, "", 0, 30},
    {false, "Fiy4adi", "Satış-1", T::Metin, "", 0, 30},
    {false, "Fiy5adi", "Satış-2", T::Metin, "", 0, 30},
    {false, "Fiy6adi", "Satış-3", T::Metin, "", 0, 30},
    {false, "Ikincitakipadi", "İkinci Miktar Takip Adı", T::Metin, "", 0, 30},
};

// Otomuhhes, Muhmecbur and Muhstokmecbur share one order: 0 neither side, 1 sales, 2 purchases, 3
// both. A stored 2 in Muhmecbur thus demands a code for purchases only. Rows of kind Hesap hold
// the account code itself as text, not a record number.
const ParametreAlani kMuhasebe[] = {
    {false, "Otomuhasebe", "Muhasebeleştirme", T::Secim, "İsteyince|Hemen Sorsun"},
    {false, "Portcekhes", "Portföydeki Çekler Hesabı", T::Hesap},
    {false, "Fatiskmuhhes", "Fatura Sonu İskonto Hesabı (Satış)", T::Hesap},
    {false, "Portsenhes", "Portföydeki Senetler Hesabı", T::Hesap},
    {false, "Versenhes", "Verilen Senetler Hesabı", T::Hesap},
    {false, "Otomuhhes", "Otomatik Muhasebe Hesabı", T::Secim,
     "İşlem Yapma|Her Yeni Cari Açıldığında Satış İçin Kaydet|Her Yeni Cari Açıldığında Alış İçin "
     "Kaydet|Her Yeni Cari Açıldığında Satış ve Alış İçin Kaydet"},
    {false, "Muhmecbur", "Cari Kayıt Şartı", T::Secim,
     "Önemli Değil|Cari Hesapda Satışda Kod Olmadan Kaydetme|Cari Hesapda Alışta Kod Olmadan "
     "Kaydetme|Cari Hesapda Satışda ve Alışta Kod Olmadan Kaydetme"},
    {false, "Otvmuhhes", "ÖTV Hesabı", T::Hesap},
    {false, "Muhurgiren", "Üretime Giriş Hesabı", T::Hesap},
    {false, "Muhurcikan", "Üretimden Çıkış Hesabı", T::Hesap},
    {false, "Kdvtevmuhkod", "Kdv Tevkifatı Hesabı", T::Hesap},
    {false, "Muhalfatisk", "Fatura Sonu İskonto Hesabı (Alış)", T::Hesap},
    {false, "HesplBakGos", "Hesap Planında Bakiye", T::Secim, "Görülsün|Görülmesin"},
    {false, "Muhstokmecbur", "Stok Kayıt Şartı", T::Secim,
     "Önemli Değil|Stok Kartında Satışda Kod Olmadan Kaydetme|Stok Kartında Alışta Kod Olmadan "
     "Kaydetme|Stok Kartında Satışda ve Alışta Kod Olmadan Kaydetme"},
    {true, "Kkegiderlermuh", "Kanuni Kabul Edilmeyen Giderler", T::Hesap},
    {true, "Stopajmuh", "Stopaj Hesabı", T::Hesap},
};

// Geniusver is not in numeric order: 0 is 2.30, 1 is 2.37 and 2 is 2.27, so sorting the items
// would change the version a company has stored. Barport holds the port number less one, Com1
// being 0. The rows for card prices run 1, 3, 2, which affects only the layout, since values are
// found by column name. The window appends a printer list to this page that has no row here.
const ParametreAlani kPoskasa[] = {
    {false, "Pkotokay", "Poskasa'da Otomatik Kayıt", T::Secim, "Olmasın|Olsun"},
    {false, "Pkkaysn", "Poskasa Oto.Kayıt Süresi", T::Sayi},
    {false, "Posfiyat", "Peşinde Uygulanacak Fiyat", T::Secim, kPosFiyat},
    {false, "Posbfis", "Kayıtdan Sonra Fiş", T::Secim,
     "Yok|Windows Yazıcısı|Epson TM-U300PA|Star SP-500 Serisi"},
    {false, "Posbbas", "Pos Yazıcı Mesaj Başı", T::Metin, "", 0, 100},
    {false, "Posbson", "Pos Yazıcı Mesaj Sonu", T::Metin, "", 0, 100},
    {false, "Posyazici", "Pos Yazıcı", T::Metin, "", 0, 100},
    {false, "Barport", "Yazarkasa Portu", T::Secim, "Com1|Com2|Com3|Com4"},
    {false, "Yazkasadizin", "Yazarkasa Stok Dosyasının Atılacağı Dizin", T::Dizin},
    {false, "Poskkfiyat", "Kredi-1'de Uygulanacak Fiyat", T::Secim, kPosFiyat},
    {false, "Poskkfiyat3", "Kredi-3'de Uygulanacak Fiyat", T::Secim, kPosFiyat},
    {false, "Poskkfiyat2", "Kredi-2'de Uygulanacak Fiyat", T::Secim, kPosFiyat},
    {false, "Poskasaduz", "Kasiyer Satışlarını", T::Secim, "Düzeltemesin|Düzeltebilsin"},
    {false, "Poscari", "Peşin Satış Cari Hesabı", T::Cari},
    {false, "Geniusver", "Genius Sürümü", T::Secim, "2.30|2.37|2.27"},
};

// Degacikstok keeps the card's number while the screen shows its code; the two amounts below it
// come from Params2.
const ParametreAlani kDegerleme[] = {
    {false, "Degacikstok", "Açıklama Satırı Stok Kartı", T::Stok},
    {true, "Degtapuharci", "Tapu Harcı Bedeli", T::Sayi, "", 2},
    {true, "Degkdvoran", "Değerleme Faturası Kdv Oranı", T::Sayi, "", 2},
};

const ParametreAlani kBanka[] = {
    {false, "Banharsgun", "Banka Hareket Girişte Son Kaç Gün Gösterilsin", T::Sayi},
};

// The order here is the tab order, and the window opens on the first entry. The window compares
// the names SCari, SFatura, SStekalan and Sposkasa, case included, to add extra controls, so
// renaming one of them drops those controls without an error. Each array turns into a span that
// carries its own length, so a new row needs no count changed.
const ParametreSayfasi kSayfalar[] = {
    {"SGenel", "Genel", kGenel},
    {"SStokpar", "Stok", kStok},
    {"SCari", "Cari", kCari},
    {"Sceksenet", "Çek-Senet", kCekSenet},
    {"SFatura", "Fatura", kFatura},
    {"Ssiparis", "Sipariş-İrsaliye", kSiparis},
    {"SStekalan", "Stok Alanları", kStokAlanlari},
    {"SMuhpar", "Muhasebe", kMuhasebe},
    {"Sposkasa", "Poskasa-Yazarkasa", kPoskasa},
    {"SDegerleme", "Değerleme", kDegerleme},
    {"SBanka", "Banka", kBanka},
};

} // namespace

// The span points at static storage and stays valid for the whole run. Building, loading and
// saving all walk this same list, which is why each listed field has a control when its value is
// read.
std::span<const ParametreSayfasi> ParametreSayfalari() {
    return kSayfalar;
}
