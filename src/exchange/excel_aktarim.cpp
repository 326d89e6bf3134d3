/*
 * Checks an Excel sheet of movements, invoices and cards and writes it into the company. Denetle
 * reads the head of the sheet and every row, and keeps its result in denetim_; Al works from that
 * result and converts the cells without asking again. Al goes over the sheet once for each kind of
 * record, gathers Birim records into batches and has partiYaz write each batch in a transaction of
 * its own. Every movement and invoice carries a mark made of the serial and its row number, so an
 * import that broke off can be run again without writing them twice.
 */
#include "exchange/excel_aktarim.h"

#include "accounts/carihar_record.h"
#include "accounts/carikart_record.h"
#include "cashbank/bankahar_record.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "invoicing/fatura_belge_no.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "invoicing/fatura_tipleri.h"
#include "platform/db/connection.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/save_retry.h"
#include "platform/sheet/workbook.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stokkart_record.h"

#include <QCryptographicHash>
#include <cmath>
#include <optional>
#include <variant>

using ormo::sheet::Cell;

namespace {

// Columns by their letters.
enum Sutun { A = 0, C = 2, D, E, F, G, H, I, J, K, L, M, N, O, P };

// Day 0 of the sheet's date numbers: 45000 is 15.03.2023.
const QDate kSeriTabani(1899, 12, 30);
// Past this size the caches take no new entries; further values are asked from the database each
// time, with the same answers.
constexpr int kEnCokOnbellek = 200000;

bool bos(const Cell& h) {
    return h.kind == Cell::Kind::Empty ||
           (h.kind == Cell::Kind::Text && h.text.trimmed().isEmpty());
}

// Fifteen significant digits let a code typed as a number come back as its digits: 1200 gives
// "1200", with no decimals added.
QString metin(const Cell& h) {
    if (h.kind == Cell::Kind::Number)
        return QString::number(h.number, 'g', 15);
    return h.kind == Cell::Kind::Text ? h.text.trimmed() : QString();
}

// A number typed as text: "1250,5", "1.250,50" or "1250.5".
std::optional<double> metinSayi(QString t) {
    t = t.trimmed();
    // Dots count as thousands separators only when there is a comma: "1.250,50" becomes 1250.50,
    // while "1.250" is read as 1.25.
    if (t.contains(u','))
        t = t.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

// An amount, a price or a rate; an empty cell is 0.
std::optional<double> sayi(const Cell& h) {
    if (bos(h))
        return 0.0;
    if (h.kind == Cell::Kind::Number)
        return h.number;
    return metinSayi(h.text);
}

// A whole number; an empty cell is none unless Bos0.
std::optional<int> tamsayi(const Cell& h, bool Bos0 = false) {
    if (bos(h))
        return Bos0 ? std::optional<int>(0) : std::nullopt;
    const std::optional<double> n = h.kind == Cell::Kind::Number ? h.number : metinSayi(h.text);
    // The bound of 2e9 lies below the largest int, so the cast at the end cannot overflow. The
    // small tolerance lets through whole numbers that came out of a formula slightly off.
    if (!n || std::fabs(*n - std::round(*n)) > 1e-9 || std::fabs(*n) > 2e9)
        return std::nullopt;
    return static_cast<int>(std::lround(*n));
}

// A VAT rate of a line or card: a whole number, a fraction rounded half up.
std::optional<int> oran(const Cell& h) {
    const std::optional<double> n = sayi(h);
    if (!n || std::fabs(*n) > 1e6)
        return std::nullopt;
    return static_cast<int>(Yuvarla(0, *n));
}

// Takes a date cell as a day number or as text in one of four forms; an empty cell is no date.
std::optional<QDate> tarih(const Cell& h) {
    if (h.kind == Cell::Kind::Number) {
        if (h.number < 1 || h.number > 2958465)
            return std::nullopt;
        // The fraction is the time of day and is dropped: 45000.75 is the same day as 45000. The
        // upper bound above is 31.12.9999.
        return kSeriTabani.addDays(static_cast<qint64>(std::floor(h.number)));
    }
    if (h.kind != Cell::Kind::Text)
        return std::nullopt;
    const QString t = h.text.trimmed();
    for (const char* bicim : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(bicim));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

const QString kHareketTipiYok = QStringLiteral(
    "Hareket Tipi Bulunamadı. İlk Kolonda Hareket Tipi Bulunmalıdır. 1-Cari Hareket, 2-Fatura "
    "Başlık, 3-Fatura Satır !..");
const QString kTanimsizTip =
    QStringLiteral("Tanımsız Hareket Tipi !.. 1-Cari Hareket, 2-Fatura Başlık, 3-Fatura Satır !..");
const QString kSatirSayisiHatali = QStringLiteral("Fatura Satır Sayısı Hatalı !..");

} // namespace

// One row handed out by satirlariOku. Hucreler points at the reader's own cells, so a Satir is
// meant to be used within the callback and not kept. The operator checks no bounds: the row must
// have cells up to column P, index 15.
struct ExcelAktarimi::Satir {
    int No = 0;
    int Tip = -1; // -1 when column A holds no row type
    const std::vector<Cell>* Hucreler = nullptr;
    const Cell& operator[](int Sutun) const { return (*Hucreler)[Sutun]; }
};

// A record of the sheet ready to write: a movement, a card or an invoice with its lines; Satirlar
// is the sheet rows it takes.
struct ExcelFaturasi {
    FaturaBilgi Baslik;
    FaturaKayit Kayit;
};
struct ExcelAktarimi::Birim {
    // An invoice takes its header and its lines, so one with three lines counts 4.
    int Satirlar = 1;
    std::variant<CariHareket, BankaHareket, ExcelFaturasi, CariKart, StokKartBilgi> Kayit;
};

QString ExcelAktarimMesaji(const ExcelSayilari& s) {
    return QStringLiteral("%1 Adet Stok Kart, %2 Adet Cari Kart, %3 Adet Cari Hareket, %4 Adet "
                          "Banka Hareketi,%5 Adet Fatura Oluşturuldu.")
        .arg(s.StokKart)
        .arg(s.CariKart)
        .arg(s.CariHareket)
        .arg(s.BankaHareketi)
        .arg(s.Fatura);
}

ExcelAktarimi::ExcelAktarimi(ormo::db::Connection& Baglanti, ormo::sheet::Workbook& Kitap,
                             int Sayfa, QString Dosya)
    : baglanti_(Baglanti), kitap_(Kitap), sayfa_(Sayfa), dosya_(std::move(Dosya)) {
    // Every query names its parameter Deger, which lets var and anahtarBul bind any of them. The
    // two code queries also call their key Anahtar, the name anahtarBul reads.
    const auto sorgu = [this](const char* Sql) {
        return std::make_unique<ormo::db::Query>(baglanti_, QString::fromLatin1(Sql));
    };
    cariSorgu_ = sorgu("SELECT Crsirano AS Anahtar FROM Carikart WHERE Carikod = :Deger");
    stokSorgu_ = sorgu("SELECT Stsirano AS Anahtar FROM Stokkart WHERE Stokkod = :Deger");
    bankaSorgu_ = sorgu("SELECT Sirano FROM Bankalar WHERE Sirano = :Deger");
    kdvSorgu_ = sorgu("SELECT Kdvgrubu FROM Kdvorans WHERE Kdvorani = :Deger");
    chartipSorgu_ = sorgu("SELECT Carhartip FROM Chartip WHERE Carhartip = :Deger");
    fattipSorgu_ = sorgu("SELECT Fattip FROM Fattip WHERE Fattip = :Deger");
    kasaSorgu_ = sorgu("SELECT Sirano FROM Kasa WHERE Sirano = :Deger");
}

ExcelAktarimi::~ExcelAktarimi() = default;

// Tells whether the query finds a row for the value. The cache key holds the query's text as well,
// so that till 1 and bank 1 are kept apart. Both answers are remembered, until Denetle empties the
// cache.
bool ExcelAktarimi::var(ormo::db::Query& Sorgu, const QVariant& Deger) {
    // The types, boxes, banks and rates a sheet names are few: each is asked once a check.
    const QString anahtar = Sorgu.sql() + u'\n' + Deger.toString();
    if (const auto it = bilinenler_.constFind(anahtar); it != bilinenler_.cend())
        return *it;
    Sorgu.close();
    Sorgu.bind(QStringLiteral("Deger"), Deger);
    Sorgu.open();
    const bool bulundu = !Sorgu.eof();
    Sorgu.close();
    if (bilinenler_.size() < kEnCokOnbellek)
        bilinenler_.insert(anahtar, bulundu);
    return bulundu;
}

int ExcelAktarimi::anahtarBul(ormo::db::Query& Sorgu, QHash<QString, int>& Bilinen,
                              const QString& Kod) {
    if (const auto it = Bilinen.constFind(Kod); it != Bilinen.cend())
        return *it;
    Sorgu.close();
    Sorgu.bind(QStringLiteral("Deger"), Kod);
    Sorgu.open();
    const int anahtar = Sorgu.eof() ? 0 : Sorgu.asInt(QStringLiteral("Anahtar"));
    Sorgu.close();
    // Only codes that were found are remembered. A missing one is asked again, so a card saved in
    // the meantime is seen.
    if (anahtar != 0 && Bilinen.size() < kEnCokOnbellek)
        Bilinen.insert(Kod, anahtar);
    return anahtar;
}

int ExcelAktarimi::cariBul(const QString& Kod) {
    return anahtarBul(*cariSorgu_, cariler_, Kod);
}

int ExcelAktarimi::stokBul(const QString& Kod) {
    return anahtarBul(*stokSorgu_, stoklar_, Kod);
}

// Hands out the rows from the fourth on, because the first three are the sheet's head, and passes
// over blank ones. No stays the row's number in the sheet, blank rows included, since errors and
// marks refer to it. Returns what the reader returns.
bool ExcelAktarimi::satirlariOku(const std::function<void(const Satir&)>& Al) {
    return kitap_.readRows(sayfa_, [&](int No, const std::vector<Cell>& Hucreler) {
        if (No < 4 || std::all_of(Hucreler.begin(), Hucreler.end(), bos))
            return true;
        Satir s;
        s.No = No;
        s.Hucreler = &Hucreler;
        const std::optional<int> tip = tamsayi(Hucreler[A]);
        s.Tip = tip ? *tip : -1;
        Al(s);
        return true;
    });
}

// Collects every fault of one row rather than stopping at the first. Al dereferences the same
// conversions of the same columns unasked, so a column that a pass of Al reads with tarih, sayi,
// tamsayi or oran has to be tested here with the same function and the same Bos0.
void ExcelAktarimi::satiriDenetle(const Satir& s, std::vector<QString>& Hatalar) {
    const auto hata = [&](const QString& Metin) { Hatalar.push_back(Metin); };
    const auto cari = [&] {
        if (bos(s[C]))
            hata(QStringLiteral("Cari Kodda Hata Var !.."));
        else if (cariBul(metin(s[C])) == 0)
            hata(QStringLiteral("Tanımsız Cari Kod !.."));
    };
    const auto sayiMi = [&](int Sutun, const char* Mesaj) {
        if (!sayi(s[Sutun]))
            hata(QString::fromUtf8(Mesaj));
    };
    const auto tarihMi = [&] {
        if (!tarih(s[D]))
            hata(QStringLiteral("Tarih Çevirilemedi."));
    };
    switch (s.Tip) {
    case 1: {
        cari();
        tarihMi();
        sayiMi(E, "Miktar Çevirilemedi.");
        const std::optional<int> islem = tamsayi(s[G]);
        if (!islem || (*islem != 1 && *islem != 2))
            hata(QStringLiteral("Hatalı İşlem. 1-Alacak, 2-Borç Olmalıdır !.."));
        const std::optional<int> tur = tamsayi(s[H]);
        if (!tur || !var(*chartipSorgu_, *tur))
            hata(QStringLiteral("Tanımsız Cari Hareket Türü !.."));
        // An empty till cell means 0, no till, and is not looked up.
        const std::optional<int> kasa = tamsayi(s[I], true);
        if (!kasa || (*kasa != 0 && !var(*kasaSorgu_, *kasa)))
            hata(QStringLiteral("Tanımsız Kasa !.."));
        // The bank of an account movement may be empty and need only be a whole number here; a
        // bank movement, type 4, has to name a stored bank.
        if (!tamsayi(s[J], true))
            hata(QStringLiteral("Banka Kodda Hata Var !.."));
        break;
    }
    case 2: {
        cari();
        tarihMi();
        const std::optional<int> satir = tamsayi(s[E]);
        if (!satir || *satir < 0)
            hata(QStringLiteral("Satır Numarası Çevirilemedi."));
        const std::optional<int> tip = tamsayi(s[H]);
        if (!tip || !var(*fattipSorgu_, *tip))
            hata(QStringLiteral("Tanımsız Fatura Tipi !.."));
        sayiMi(J, "Ara Toplam Çevirilemedi.");
        sayiMi(L, "Kdv Toplamı Çevirilemedi.");
        break;
    }
    case 3:
        if (bos(s[C]))
            hata(QStringLiteral("Stok Kodda Hata Var !.."));
        else if (stokBul(metin(s[C])) == 0)
            hata(QStringLiteral("Tanımsız Stok Kod !.."));
        sayiMi(G, "Miktar Çevirilemedi.");
        sayiMi(H, "Fiyat Çevirilemedi.");
        sayiMi(I, "Tutar Çevirilemedi.");
        sayiMi(J, "Aratutar Çevirilemedi.");
        if (!oran(s[K]))
            hata(QStringLiteral("Kdv Oranı Çevirilemedi."));
        sayiMi(L, "Kdv Tutarı Çevirilemedi.");
        sayiMi(M, "İskonto Oranı Çevirilemedi.");
        sayiMi(N, "İskonto Tutarı Çevirilemedi.");
        break;
    case 4: {
        cari();
        const std::optional<int> banka = tamsayi(s[J]);
        if (!banka)
            hata(QStringLiteral("Banka Kodda Hata Var !.."));
        else if (!var(*bankaSorgu_, *banka))
            hata(QStringLiteral("Tanımsız Banka !.."));
        tarihMi();
        sayiMi(E, "Miktar Çevirilemedi.");
        break;
    }
    case 6: {
        sayiMi(F, "Alış Fiyatı Çevirilemedi.");
        sayiMi(G, "Satış Fiyatı-1 Çevirilemedi.");
        sayiMi(H, "Satış Fiyatı-2 Çevirilemedi.");
        sayiMi(I, "Satış Fiyatı-3 Çevirilemedi.");
        // The rate must belong to a group, because Al stores the group and not the rate on the
        // card.
        const std::optional<int> kdv = oran(s[J]);
        if (!kdv)
            hata(QStringLiteral("Kdv oranı Çevirilemedi. Stokkod : ") + metin(s[C]));
        else if (!var(*kdvSorgu_, *kdv))
            hata(QStringLiteral("Tanımsız Kdv Oranı : ") + QString::number(*kdv));
        break;
    }
    // Account cards hold nothing but text, so there is nothing to convert. Rows of type 0 are
    // counted, but no pass of Al reads them.
    case 0:
    case 5:
        break;
    default:
        hata(s.Tip < 0 ? kHareketTipiYok : kTanimsizTip);
    }
}

ExcelDenetimi ExcelAktarimi::Denetle() {
    bilinenler_.clear();
    ExcelDenetimi d;
    std::optional<int> dosyaTipi;
    bool seriVar = false;
    // Reads the head alone: the file type in A2 and the serial in A3. Returning false at row 3
    // stops the reader.
    kitap_.readRows(sayfa_, [&](int No, const std::vector<Cell>& Hucreler) {
        if (No == 2)
            dosyaTipi = tamsayi(Hucreler[A]);
        if (No == 3) {
            seriVar = !bos(Hucreler[A]);
            d.Serino = metin(Hucreler[A]);
        }
        return No < 3;
    });
    if (!dosyaTipi)
        d.Red = QStringLiteral("Dosya Tipi Bulunamadı. İkinci Satırda Dosya Tipi Olmalıdır.");
    else if (!seriVar)
        d.Red = QStringLiteral(
            "Aktarım Numarası Bulunamadı. Üçüncü Satırda Aktarım Numarası Olmalıdır.");
    else if (baglanti_
                 .scalar(QStringLiteral("SELECT Sirano FROM Excaktar WHERE Serino = :Serino"),
                         {{QStringLiteral("Serino"), d.Serino}})
                 .isValid())
        d.Red = d.Serino + QStringLiteral(" Seri Numaralı Aktarım Yapılmıştır.");
    else if (*dosyaTipi != 1)
        d.Red = QStringLiteral("Hatalı Dosya Tipi.");
    if (!d.Red.isEmpty())
        return d;

    // An invoice header's lines are the rows that follow it, each of type 3.
    int bekleyen = 0;
    int baslik = 0;
    std::vector<QString> hatalar;
    const auto ekle = [&](int No, const QString& Metin) {
        // Past the limit further faults are dropped, but the rows are still read to the end so
        // that the type counts are complete.
        if (d.Hatalar.size() < static_cast<size_t>(AktarimMotoru::kEnCokHata))
            d.Hatalar.push_back({dosya_, No, Metin});
    };
    satirlariOku([&](const Satir& s) {
        // A header that announces three lines and is followed by two and then a type 1 row is
        // reported under the header's own row number. The count is then dropped, so one short
        // invoice gives one such error; if the interrupting row is a header itself, it starts its
        // own count below.
        if (bekleyen > 0 && s.Tip != 3) {
            ekle(baslik, kSatirSayisiHatali);
            bekleyen = 0;
        } else if (bekleyen > 0) {
            --bekleyen;
        }
        hatalar.clear();
        satiriDenetle(s, hatalar);
        for (const QString& h : hatalar)
            ekle(s.No, h);
        if (s.Tip >= 0 && s.Tip <= 6)
            ++d.Tipler[s.Tip];
        if (s.Tip == 2) {
            baslik = s.No;
            // An unreadable line count was reported by satiriDenetle already; taking it as 0
            // avoids a second error about missing lines.
            bekleyen = tamsayi(s[E]).value_or(0);
        }
    });
    // The sheet ended while lines were still expected.
    if (bekleyen > 0)
        ekle(baslik, kSatirSayisiHatali);
    // Al depends on this copy: the type counts decide which passes run, and the serial goes into
    // the marks and the record of the transfer.
    denetim_ = d;
    denetlendi_ = true;
    return d;
}

// The mark has 20 characters whatever the length of the serial: "XL", ten hex digits of its SHA-1
// and the row number in eight digits, as 00000057 for row 57. The same serial and row give the
// same mark in every run, so rows must not move in the sheet between two attempts at one import.
QString ExcelAktarimi::isaret(int SatirNo) const {
    const QByteArray ozet =
        QCryptographicHash::hash(denetim_.Serino.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("XL") + QString::fromLatin1(ozet.left(10)) +
           QStringLiteral("%1").arg(SatirNo, 8, 10, QLatin1Char('0'));
}

// Writes one record and returns whether it counts as part of this import. partiBasla must have run
// in the same transaction, since the marks found stored are taken from yazilanIsaretler_ instead
// of being looked up one by one.
bool ExcelAktarimi::birimYaz(Birim& b) {
    if (auto* h = std::get_if<CariHareket>(&b.Kayit)) {
        yazici_->CariharAktarYaz(*h);
        return true; // a movement marked already is of this import too
    }
    // A bank movement or invoice whose mark is stored or taken is of this import too; the mark
    // is taken before the write, so that of two users importing one serial at once one writes.
    if (auto* h = std::get_if<BankaHareket>(&b.Kayit)) {
        if (AktarimIsaretiAl(baglanti_, QStringLiteral("Bankahar"), QStringLiteral("Sirano"),
                             h->Keyvalue, &yazilanIsaretler_))
            banka_->BankaHareketKaydet(*h);
        return true;
    }
    if (auto* f = std::get_if<ExcelFaturasi>(&b.Kayit)) {
        if (!AktarimIsaretiAl(baglanti_, QStringLiteral("Fatura"), QStringLiteral("Sirano"),
                              f->Baslik.Keyvalue, &yazilanIsaretler_))
            return true;
        // The number drawn inside the save: the next of the type, the one after it when another
        // user saves it meanwhile.
        f->Baslik.Fbelgeno = FaturaBelgeNoVer(baglanti_, QString(), f->Baslik.Ftur).left(10);
        f->Baslik.BelgenoOnerildi = true;
        fatura_->FaturaKaydet(f->Baslik, f->Kayit);
        return true;
    }
    // Cards carry no mark, so here the writer's answer decides: a card that was there already is
    // not counted.
    if (auto* k = std::get_if<CariKart>(&b.Kayit))
        return yazici_->CariKartAktarYaz(*k);
    return yazici_->StokkartAktarYaz(std::get<StokKartBilgi>(b.Kayit));
}

// Tells the writer how many keys the batch will need and which movements it holds, then reads the
// stored marks of its bank movements and invoices.
void ExcelAktarimi::partiBasla(const std::vector<Birim>& Parti) {
    AktarimYazici::PartiIcerigi icerik;
    QStringList bankaIsaretleri, faturaIsaretleri;
    bool kaynakCariAnahtari = false, kaynakStokAnahtari = false;
    for (const Birim& b : Parti) {
        if (const auto* h = std::get_if<CariHareket>(&b.Kayit)) {
            icerik.CariHareketler.push_back(h);
        } else if (const auto* bh = std::get_if<BankaHareket>(&b.Kayit)) {
            ++icerik.BankaHareketleri;
            bankaIsaretleri << bh->Keyvalue;
        } else if (const auto* f = std::get_if<ExcelFaturasi>(&b.Kayit)) {
            // An invoice makes one account movement when its type has Crtur, and one stock
            // movement for each line when it has Sttur: with both set and three lines it adds 1
            // and 3.
            if (f->Baslik.Crtur != 0)
                ++icerik.DigerCariHareketler;
            if (f->Baslik.Sttur != 0)
                icerik.StokHareketleri += static_cast<int>(f->Kayit.Satirlar.size());
            faturaIsaretleri << f->Baslik.Keyvalue;
        } else if (const auto* k = std::get_if<CariKart>(&b.Kayit)) {
            (k->Crsirano == 0 ? ++icerik.CariKartlar : kaynakCariAnahtari = true);
        } else if (const auto* sk = std::get_if<StokKartBilgi>(&b.Kayit)) {
            (sk->Stsirano == 0 ? ++icerik.StokKartlar : kaynakStokAnahtari = true);
        }
    }
    if (kaynakCariAnahtari)
        icerik.CariKartlar = 0;
    if (kaynakStokAnahtari)
        icerik.StokKartlar = 0;
    yazici_->PartiBasla(icerik);
    // Which of the batch's bank movements and invoices an earlier run wrote, one read each.
    yazilanIsaretler_.clear();
    const auto oku = [this](const QString& Tablo, const QStringList& Isaretler) {
        // An empty list would make "IN ()", which is not valid SQL.
        if (Isaretler.isEmpty())
            return;
        QStringList yerler;
        ormo::db::Query q(baglanti_);
        // Each mark gets a parameter of its own, :k0, :k1 and so on, and the loop below binds them
        // by the same numbers.
        for (int i = 0; i < Isaretler.size(); ++i)
            yerler << QStringLiteral(":k%1").arg(i);
        q.setSql(QStringLiteral("SELECT Keyvalue FROM ") + Tablo +
                 QStringLiteral(" WHERE Keyvalue IN (") + yerler.join(QStringLiteral(", ")) + u')');
        for (int i = 0; i < Isaretler.size(); ++i)
            q.bind(QStringLiteral("k%1").arg(i), Isaretler[i]);
        // Trimmed so that trailing blanks of the column do not keep a stored mark from matching.
        for (q.open(); !q.eof(); q.next())
            yazilanIsaretler_.insert(q.asText(QStringLiteral("Keyvalue")).trimmed());
    };
    oku(QStringLiteral("Bankahar"), bankaIsaretleri);
    oku(QStringLiteral("Fatura"), faturaIsaretleri);
}

// Writes one batch in one transaction and adds its counts to Sayilar. With Son the record of the
// transfer goes into the same transaction, so a serial is stored only together with the last rows.
// An import that stopped earlier has no such record, and Denetle lets it run again.
void ExcelAktarimi::partiYaz(std::vector<Birim>& Parti, bool Son, ExcelSayilari& Sayilar) {
    const ExcelSayilari yazilan = ormo::db::inSave(baglanti_, [&] {
        // Ends the batch however the attempt is left, an exception included, so a retry does not
        // start with the marks and keys of a failed one. It is declared before partiBasla so that
        // a failure in there is covered too.
        struct PartiSonu {
            AktarimYazici& Y;
            ~PartiSonu() { Y.PartiBitti(); }
        } son{*yazici_};
        partiBasla(Parti);
        ExcelSayilari n;
        for (const Birim& kaynak : Parti) {
            Birim b = kaynak; // each attempt starts from the rows as read
            if (!birimYaz(b))
                continue;
            // A movement or invoice marked by an earlier attempt counts here as well, so a
            // repeated import reports the whole of it and not just the remainder.
            if (std::holds_alternative<CariHareket>(b.Kayit))
                ++n.CariHareket;
            else if (std::holds_alternative<BankaHareket>(b.Kayit))
                ++n.BankaHareketi;
            else if (std::holds_alternative<ExcelFaturasi>(b.Kayit))
                ++n.Fatura;
            else if (std::holds_alternative<CariKart>(b.Kayit))
                ++n.CariKart;
            else
                ++n.StokKart;
        }
        // The serial is taken as a number: of two users importing it at once, one records it.
        if (Son && ormo::db::takeNumber(baglanti_,
                                        {QStringLiteral("excel-serino"), QStringLiteral("Excaktar"),
                                         QStringLiteral("Serino"), 50, QStringLiteral("Sirano")},
                                        denetim_.Serino.left(50)))
            ormo::db::insertRow(baglanti_, QStringLiteral("Excaktar"),
                                {{QStringLiteral("Tarih"), damga_.Tarih},
                                 {QStringLiteral("Saat"), damga_.Saat},
                                 {QStringLiteral("Serino"), denetim_.Serino.left(50)},
                                 {QStringLiteral("Carihar"), Sayilar.CariHareket + n.CariHareket},
                                 {QStringLiteral("Fatura"), Sayilar.Fatura + n.Fatura},
                                 {QStringLiteral("Acan"), damga_.Acan},
                                 {QStringLiteral("Actarih"), damga_.Tarih},
                                 {QStringLiteral("Acsaat"), damga_.Saat},
                                 {QStringLiteral("Degistiren"), QString()},
                                 {QStringLiteral("Degsaat"), QString()},
                                 {QStringLiteral("Degtarih"), QDate()}});
        return n;
    });
    // Added after inSave has returned, so attempts that were rolled back do not count. The record
    // of the transfer therefore had to add n to Sayilar itself.
    Sayilar.CariHareket += yazilan.CariHareket;
    Sayilar.BankaHareketi += yazilan.BankaHareketi;
    Sayilar.Fatura += yazilan.Fatura;
    Sayilar.CariKart += yazilan.CariKart;
    Sayilar.StokKart += yazilan.StokKart;
    Parti.clear();
}

// Runs the check if none has been made and throws when it did not pass. Cards are written last,
// and the check wants the codes of movements and invoices to be stored beforehand, so a movement
// cannot refer to a card that only this sheet brings.
ExcelSayilari ExcelAktarimi::Al(const AktarimDamgasi& Damga, const IlerlemeBildir& Ilerleme) {
    if (!denetlendi_)
        Denetle();
    if (!denetim_.Gecti())
        throw std::runtime_error("the sheet did not pass its check");
    damga_ = Damga;
    // A new writer for each run, because it holds the stamp of the run; the bank and invoice
    // services do not take the stamp and are kept.
    yazici_ = std::make_unique<AktarimYazici>(baglanti_, Damga);
    if (!banka_)
        banka_ = std::make_unique<BankaHareketServisi>(baglanti_);
    if (!fatura_)
        fatura_ = std::make_unique<FaturaKayitServisi>(baglanti_);

    const std::array<qint64, 7>& t = denetim_.Tipler;
    // Type 0 rows are left out, as no pass takes them and the progress would otherwise not reach
    // the total.
    const qint64 toplam = t[1] + t[2] + t[3] + t[4] + t[5] + t[6];
    qint64 yapilan = 0;
    ExcelSayilari sayilar;
    std::vector<Birim> parti;
    // Counted in sheet rows, not records, so that an invoice weighs as much as its lines.
    int partiSatiri = 0;
    int partiNo = 0;
    const auto yaz = [&](bool Son) {
        if (ArayaGir)
            ArayaGir(++partiNo);
        partiYaz(parti, Son, sayilar);
        yapilan += partiSatiri;
        partiSatiri = 0;
        if (Ilerleme)
            Ilerleme(yapilan, toplam);
    };
    // A record waits in the batch; the batch is written when the next record would take it past
    // its size, so that the last batch is still at hand for the record of the transfer.
    const auto ekle = [&](Birim b) {
        // The test for an empty batch lets an invoice larger than the batch size through; it then
        // has a batch to itself.
        if (!parti.empty() && partiSatiri + b.Satirlar > kPartiBoyu)
            yaz(false);
        partiSatiri += b.Satirlar;
        parti.push_back(std::move(b));
    };

    // Pass 1: account movements.
    if (t[1] > 0)
        satirlariOku([&](const Satir& s) {
            if (s.Tip != 1)
                return;
            CariHareket h;
            CariharTemizle(h);
            h.Crsirano = cariBul(metin(s[C]));
            h.Aciklama = metin(s[F]).left(50);
            h.Tarih = QDateTime(*tarih(s[D]), QTime());
            h.Saat = Damga.Saat;
            h.Miktar = *sayi(s[E]);
            h.Islem = *tamsayi(s[G]);
            h.Tur = *tamsayi(s[H]);
            // Bos0 has to be given as in the check: without it an empty cell would yield no value
            // to dereference.
            h.Kasasira = *tamsayi(s[I], true);
            h.Kkbanka = *tamsayi(s[J], true);
            h.Keyvalue = isaret(s.No);
            ekle({1, std::move(h)});
        });
    // Pass 2: bank movements, incoming transfers from the account of column C.
    if (t[4] > 0)
        satirlariOku([&](const Satir& s) {
            if (s.Tip != 4)
                return;
            BankaHareket h;
            BankaharTemizle(h);
            h.Hesap = *tamsayi(s[J]);
            h.Aciklama = metin(s[F]).left(50);
            h.Crsirano = cariBul(metin(s[C]));
            h.Tarih = *tarih(s[D]);
            h.Saat = Damga.Saat;
            h.Miktar = *sayi(s[E]);
            h.Calismatip = 1;
            h.Tur = 4;
            h.Keyvalue = isaret(s.No);
            h.Acan = Damga.Acan;
            h.Actarih = Damga.Tarih;
            h.Acsaat = Damga.Saat;
            h.Kayitmodu = 1;
            ekle({1, std::move(h)});
        });
    // Pass 3: invoices, each header with the lines that follow it.
    if (t[2] > 0) {
        // Holds the invoice being put together between the calls for its rows; bekleyen is the
        // number of its lines still to come.
        std::optional<Birim> fatura;
        int bekleyen = 0;
        satirlariOku([&](const Satir& s) {
            // The next bekleyen rows are taken as lines without a look at their type, which the
            // check has established.
            if (bekleyen > 0) {
                auto& f = std::get<ExcelFaturasi>(fatura->Kayit);
                DfatsatirSatiri d;
                // Line numbers start at 1 in the order of the sheet.
                d.Dfsatirno = static_cast<int>(f.Kayit.Satirlar.size()) + 1;
                d.Dfstsirano = stokBul(metin(s[C]));
                d.Dfmiktar = d.Dfasilmik = *sayi(s[G]);
                d.Dffiyat = *sayi(s[H]);
                d.Dfaratutar = *sayi(s[J]);
                d.Dfkdvoran = *oran(s[K]);
                d.Dfkdvtutar = *sayi(s[L]);
                d.Dfiskoran = *sayi(s[M]);
                d.Dfisktutar = *sayi(s[N]);
                d.Dftutar = *sayi(s[I]);
                f.Kayit.Satirlar.push_back(d);
                ++fatura->Satirlar;
                // The invoice joins the batch only with its last line, so its row count is
                // complete when ekle weighs it.
                if (--bekleyen == 0)
                    ekle(std::move(*fatura));
                return;
            }
            if (s.Tip != 2)
                return;
            ExcelFaturasi f;
            FaturaBilgi& b = f.Baslik;
            FaturaTemizle(b);
            {
                ormo::db::Query q(baglanti_,
                                  QStringLiteral("SELECT * FROM Fattip WHERE Fattip = :Tur"));
                q.bind(QStringLiteral("Tur"), *tamsayi(s[H]));
                q.open();
                // The type's settings are loaded before the fields from the sheet, so that the
                // sheet's values stand where both set one.
                FaturaTipYukle(q, b);
            }
            b.Crsirano = cariBul(metin(s[C]));
            b.Keyvalue = isaret(s.No);
            b.Ftarih = QDateTime(*tarih(s[D]), QTime());
            b.Fsaat = Damga.Saat;
            b.Faciklama1 = metin(s[F]).left(40);
            b.Faciklama2 = metin(s[O]).left(40);
            b.Fozelkod = QStringLiteral("Excel");
            b.Fsatirsay = *tamsayi(s[E]);
            b.Faratoplam = *sayi(s[J]);
            b.Fkdvtop = *sayi(s[L]);
            // The header's rate is worked out from its totals: a subtotal of 1000 with 180 tax
            // gives 18. A subtotal of 0 gives 0 and avoids the division.
            b.Fkdvoran = b.Faratoplam != 0 ? Yuvarla(0, b.Fkdvtop / b.Faratoplam * 100) : 0;
            b.Fkdvor1 = b.Fkdvoran;
            b.Fkdvmik1 = b.Fkdvtop;
            // The total is not read from the sheet but is the sum of the two amounts, 1180 in that
            // example.
            b.Ftutar = b.Faratoplam + b.Fkdvtop;
            b.Acan = Damga.Acan;
            b.Actarih = Damga.Tarih;
            b.Acsaat = Damga.Saat;
            f.Kayit.KayitTipi = 1;
            fatura = Birim{1, std::move(f)};
            bekleyen = b.Fsatirsay;
            // An invoice without lines is handed over at once, as no later row would do it.
            if (bekleyen == 0)
                ekle(std::move(*fatura));
        });
    }
    // Pass 4: account cards whose code is not there yet.
    if (t[5] > 0)
        satirlariOku([&](const Satir& s) {
            if (s.Tip != 5)
                return;
            CariKart k;
            CariKartTemizle(k);
            k.Carikod = metin(s[C]).left(20);
            k.Unvan = metin(s[D]).left(50);
            k.Yetkili = metin(s[E]).left(30);
            k.Adres1 = metin(s[F]).left(50);
            k.Adres2 = metin(s[G]).left(50);
            k.Adres3 = metin(s[H]).left(50);
            k.Sehir = metin(s[I]).left(20);
            k.Telefon1 = metin(s[J]).left(15);
            k.Telefon2 = metin(s[K]).left(15);
            k.Telefon3 = metin(s[L]).left(15);
            k.Telefon4 = metin(s[M]).left(15);
            k.Faxno = metin(s[N]).left(15);
            k.Vergi_da = metin(s[O]).left(20);
            k.Vergi_no = metin(s[P]).left(20);
            ekle({1, std::move(k)});
        });
    // Pass 5: stock cards whose code and barcode are not there yet.
    if (t[6] > 0)
        satirlariOku([&](const Satir& s) {
            if (s.Tip != 6)
                return;
            StokKartBilgi k;
            StokkartTemizle(k);
            k.Stokkod = metin(s[C]).left(20);
            k.Stokadi = metin(s[D]).left(50);
            k.Birim = metin(s[E]).left(10);
            k.Fiyat1 = *sayi(s[F]);
            k.Fiyat4 = *sayi(s[G]);
            k.Fiyat5 = *sayi(s[H]);
            k.Fiyat6 = *sayi(s[I]);
            k.Kdvorani = KdvOraninGrubu(baglanti_, *oran(s[J])).left(2);
            k.Barkod = metin(s[K]).left(25);
            k.Acsaat = Damga.Saat;
            ekle({1, std::move(k)});
        });
    // Called even when the batch is empty, because this call also stores the serial of the
    // transfer.
    yaz(true);
    return sayilar;
}
