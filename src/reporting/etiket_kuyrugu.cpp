/*
 * Fills and edits the label queue one row at a time and prints labels by sending filled-in
 * templates to a printer as raw text. For printing, the template is read into lines, the
 * placeholders are replaced from a queue row or an account card, and the lines go out as one print
 * job. Whole-queue printing repeats this for each row in turn and reports progress through a
 * callback. The number of copies is passed to the printer as text inside the template, not by
 * sending it several times.
 */
#include "reporting/etiket_kuyrugu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/printing/raw_printer.h"
#include "shell/util/numbers_text_dates.h"

#include <QFile>
#include <cmath>

namespace {

const QString kKuyruk = QStringLiteral("Dbarkodbas");

// The exact name is tried first because it is a direct lookup; the scan that follows accepts a
// name differing in case, as column names can come back from a database. A name not found gives an
// invalid QVariant, which the helpers below turn into an empty text or 0.
QVariant alan(const QVariantMap& Satir, const QString& Ad) {
    const auto it = Satir.constFind(Ad);
    if (it != Satir.constEnd())
        return it.value();
    for (auto i = Satir.constBegin(); i != Satir.constEnd(); ++i)
        if (i.key().compare(Ad, Qt::CaseInsensitive) == 0)
            return i.value();
    return {};
}

QString metin(const QVariantMap& Satir, const QString& Ad, int Uzunluk) {
    return alan(Satir, Ad).toString().left(Uzunluk);
}

double sayi(const QVariantMap& Satir, const QString& Ad) {
    return alan(Satir, Ad).toDouble();
}

// The template's lines, or false after the message when the file is missing.
bool sablonSatirlari(const QString& Kod, QStringList& Satirlar) {
    // The path is empty when the code is not a valid template name; the message then shows the
    // code itself.
    const QString yol = EtiketSablonYolu(Kod);
    QFile f(yol);
    if (yol.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        HataMesaj(QStringLiteral("Etiket Tanım Dosyası Bulunamadı. Dosya : ") +
                      (yol.isEmpty() ? Kod : yol),
                  10001);
        return false;
    }
    QString text = QString::fromUtf8(f.readAll());
    // Lines are held without their ends, because YaziciYazdir adds its own; a leftover carriage
    // return would go to the printer twice.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Satirlar = text.split(u'\n');
    // A last line end closes the last line; it starts none of its own.
    if (!Satirlar.isEmpty() && Satirlar.constLast().isEmpty())
        Satirlar.removeLast();
    return true;
}

QStringList doldur(const QStringList& Satirlar, const QList<QPair<QString, QString>>& Degerler) {
    QStringList out;
    out.reserve(Satirlar.size());
    for (const QString& s : Satirlar)
        out << EtiketAlanlariniDoldur(s, Degerler);
    return out;
}

} // namespace

// Tur 2 marks a colour/size row, which changes where Miktar comes from and whether the colour and
// size texts are kept; other values are treated as an item row. A field that Satir lacks is
// written as empty text or 0, so callers may pass rows with fewer columns.
void BarkodKuyrugaEkle(ormo::db::Connection& Baglanti, const QVariantMap& Satir, int Adet,
                       int Tur) {
    const bool renkBeden = Tur == 2;
    ormo::db::RowValues v{
        {QStringLiteral("Stsirano"), alan(Satir, QStringLiteral("Stsirano")).toInt()},
        {QStringLiteral("Stokkod"), metin(Satir, QStringLiteral("Stokkod"), 20)},
        {QStringLiteral("Barkod"), metin(Satir, QStringLiteral("Barkod"), 20)},
        {QStringLiteral("Stokadi"), metin(Satir, QStringLiteral("Stokadi"), 40)},
        {QStringLiteral("Birim"), metin(Satir, QStringLiteral("Birim"), 10)}};
    for (int n = 1; n <= 6; ++n) {
        const QString f = QStringLiteral("Fiyat") + QString::number(n);
        v.emplace_back(f, sayi(Satir, f));
    }
    v.emplace_back(QStringLiteral("Stoknot"), metin(Satir, QStringLiteral("Stoknot"), 40));
    v.emplace_back(QStringLiteral("Lokasyon"), metin(Satir, QStringLiteral("Lokasyon"), 10));
    v.emplace_back(QStringLiteral("Kisaismi"), metin(Satir, QStringLiteral("Kisaismi"), 15));
    for (int n = 1; n <= 3; ++n) {
        const QString f = QStringLiteral("Ozkod") + QString::number(n);
        v.emplace_back(f, metin(Satir, f, 10));
    }
    // The numbers are the longest text kept for each field; anything beyond is cut before the
    // insert.
    for (const auto& [ad, uzunluk] : {std::pair{"Serino", 20},
                                      {"Teslimyeri", 30},
                                      {"Carihesap", 30},
                                      {"Asorti", 50},
                                      {"AsortiDeger", 50},
                                      {"AsortiDegerKoli", 50}})
        v.emplace_back(QString::fromLatin1(ad), metin(Satir, QString::fromLatin1(ad), uzunluk));
    v.emplace_back(QStringLiteral("AsortiKoliToplam"),
                   sayi(Satir, QStringLiteral("AsortiKoliToplam")));
    // A colour/size row queues its Acilismik, the same choice RenkBedenListesiniKuyrugaEkle makes.
    v.emplace_back(QStringLiteral("Miktar"),
                   sayi(Satir, renkBeden ? QStringLiteral("Acilismik") : QStringLiteral("Miktar")));
    v.emplace_back(QStringLiteral("Basilacak"), Adet > 0 ? Adet : 1);
    v.emplace_back(QStringLiteral("Kdvor"), metin(Satir, QStringLiteral("Kdvor"), 3));
    v.emplace_back(QStringLiteral("Isemrino"), alan(Satir, QStringLiteral("Isemrino")).toInt());
    v.emplace_back(QStringLiteral("Renkaciklama"),
                   renkBeden ? metin(Satir, QStringLiteral("Renkaciklama"), 30) : QString());
    v.emplace_back(QStringLiteral("Bedenaciklama"),
                   renkBeden ? metin(Satir, QStringLiteral("Bedenaciklama"), 30) : QString());
    for (int n = 1; n <= 10; ++n) {
        const QString f = QStringLiteral("Not") + QString::number(n);
        v.emplace_back(f, metin(Satir, f, 30));
    }
    ormo::db::insertRow(Baglanti, Baglanti.work(kKuyruk), v);
}

// Printing does not remove rows, so the queue stays full until it is cleared here or row by row.
void BarkodKuyrugunuTemizle(ormo::db::Connection& Baglanti) {
    Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(kKuyruk));
}

void BarkodKuyrugundanSil(ormo::db::Connection& Baglanti, int Sirano) {
    ormo::db::deleteRows(Baglanti, Baglanti.work(kKuyruk), QStringLiteral("Sirano"), Sirano);
}

// Adet is stored as given, even 0 or less; the printing functions read such a value as 1.
void BarkodKuyrugundaAdetDegistir(ormo::db::Connection& Baglanti, int Sirano, int Adet) {
    ormo::db::updateRows(Baglanti, Baglanti.work(kKuyruk), {{QStringLiteral("Basilacak"), Adet}},
                         QStringLiteral("Sirano"), Sirano);
}

QString MetinDegistir(const QString& Metin, const QString& Alan, const QString& Deger) {
    return EtiketAlanlariniDoldur(Metin, {{Alan, Deger}});
}

// Walks the text once from left to right and, at each position, tries the names in list order, so
// the first that fits wins. A value put in is not searched again: an item named "~BIRIM~" prints
// as that text and is not replaced by the unit.
QString EtiketAlanlariniDoldur(const QString& Metin,
                               const QList<QPair<QString, QString>>& Degerler) {
    QString out;
    out.reserve(Metin.size());
    qsizetype i = 0;
    while (i < Metin.size()) {
        bool bulundu = false;
        for (const auto& [ad, deger] : Degerler) {
            // An empty name would match at any position without moving forward, and the loop would
            // never end.
            if (!ad.isEmpty() && QStringView(Metin).mid(i).startsWith(ad)) {
                out += deger;
                i += ad.size();
                bulundu = true;
                break;
            }
        }
        if (!bulundu)
            out += Metin.at(i++);
    }
    return out;
}

// Gives the placeholders of a queue row with their texts. The descriptive fields pass through
// TurkceHarfCevir, while the barcode and the VAT rate are taken as they are.
QList<QPair<QString, QString>> KuyrukEtiketDegerleri(const QVariantMap& Satir,
                                                     const BarkodEtiketKaydi& Tanim) {
    const auto duz = [&](const char* ad) {
        return TurkceHarfCevir(alan(Satir, QString::fromLatin1(ad)).toString());
    };
    QList<QPair<QString, QString>> d{
        {QStringLiteral("~BARKOD~"), alan(Satir, QStringLiteral("Barkod")).toString()},
        {QStringLiteral("~STOKADI~"), duz("Stokadi")},
        {QStringLiteral("~STOKKOD~"), duz("Stokkod")},
        {QStringLiteral("~BIRIM~"), duz("Birim")},
        {QStringLiteral("~NOT~"), duz("Stoknot")},
        {QStringLiteral("~KDVORANI~"), alan(Satir, QStringLiteral("Kdvor")).toString()},
        {QStringLiteral("~KISAISMI~"), duz("Kisaismi")},
        {QStringLiteral("~OZELKOD1~"), duz("Ozkod1")},
        {QStringLiteral("~OZELKOD2~"), duz("Ozkod2")},
        {QStringLiteral("~OZELKOD3~"), duz("Ozkod3")},
        {QStringLiteral("~LOKASYON~"), duz("Lokasyon")}};
    // The longer names first: "~FIYAT11~" is not "~FIYAT1~" followed by "1~".
    for (int n = 1; n <= 6; ++n)
        d.append({QStringLiteral("~FIYAT%1%1~").arg(n),
                  ormo::numeric::groupedNumber(
                      sayi(Satir, QStringLiteral("Fiyat") + QString::number(n)) * 1000000.0, 2)});
    // The plain price; the doubled names above carry it times 1,000,000. With Fiyat3 at 2.5,
    // "~FIYAT3~" stands for 2.5 and "~FIYAT33~" for 2500000, both written by groupedNumber with 2
    // decimals.
    for (int n = 1; n <= 6; ++n)
        d.append({QStringLiteral("~FIYAT%1~").arg(n),
                  ormo::numeric::groupedNumber(
                      sayi(Satir, QStringLiteral("Fiyat") + QString::number(n)), 2)});
    d.append({QStringLiteral("~MIKTAR~"),
              ormo::numeric::groupedNumber(sayi(Satir, QStringLiteral("Miktar")), 0)});
    const int adet = alan(Satir, QStringLiteral("Basilacak")).toInt();
    QString adetMetni = QString::number(adet > 0 ? adet : 1);
    // With Adethane 4, 12 copies are written "0012". A number already wider is not cut: 12345
    // stays as it is.
    if (Tanim.Adettamamla == 1)
        adetMetni = adetMetni.rightJustified(Tanim.Adethane, u'0');
    d.append({QStringLiteral("~ETIKETADET~"), adetMetni});
    return d;
}

// Sends the lines as a single job, each closed with a carriage return and line feed. Without lines
// it returns before the printer is opened, so no empty job is started.
void YaziciYazdir(const QString& Yazici, const QStringList& Satirlar) {
    if (Satirlar.isEmpty())
        return;
    namespace p = ormo::printing;
    p::YaziciAc(Yazici, QStringLiteral("DosyaYazdir.Ormo"), QString(), 1);
    try {
        for (const QString& s : Satirlar)
            p::HamYaz((s + QStringLiteral("\r\n")).toUtf8());
        p::YaziciKapat(false);
    } catch (...) {
        // A job begun has to be ended on failure too; it is cancelled, and the error goes on to
        // the caller.
        p::YaziciIptal();
        throw;
    }
}

// Prints to Yazici, not to the printer named in Tanim. False means the template could not be read,
// after a message was shown; printer errors come as exceptions.
bool EtiketDosyasiBas(const QVariantMap& Satir, const BarkodEtiketKaydi& Tanim,
                      const QString& Yazici) {
    QStringList satirlar;
    if (!sablonSatirlari(Tanim.Dosyaadi, satirlar))
        return false;
    YaziciYazdir(Yazici, doldur(satirlar, KuyrukEtiketDegerleri(Satir, Tanim)));
    return true;
}

// Each queue row is a print job of its own, so when a later row fails, those sent before it are
// already with the printer. For two rows of one copy each, Ilerleme gets (0, 2, 1), (1, 2, 1) and
// at the end (2, 2, 0), where Adet 0 marks the finish.
bool BarkodKuyrugunuBas(ormo::db::Connection& Baglanti, const BarkodEtiketKaydi& Tanim,
                        const QString& Yazici,
                        const std::function<void(int Sira, int Toplam, int Adet)>& Ilerleme) {
    const QString tablo = Baglanti.work(kKuyruk);
    // Counted by a separate query because the callback needs the total before the first row is
    // printed.
    const int toplam = Baglanti.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablo).toInt();
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT * FROM ") + tablo +
                                    QStringLiteral(" ORDER BY Stokadi, Sirano"));
    q.open();
    int sira = 0;
    for (; !q.eof(); q.next()) {
        QVariantMap satir;
        for (int f = 0; f < q.fieldCount(); ++f)
            satir.insert(q.fieldName(f), q.value(f));
        const int adet = satir.value(QStringLiteral("Basilacak")).toInt();
        if (Ilerleme)
            Ilerleme(sira, toplam, adet > 0 ? adet : 1);
        if (!EtiketDosyasiBas(satir, Tanim, Yazici))
            return false;
        ++sira;
    }
    if (Ilerleme)
        Ilerleme(sira, toplam, 0);
    return true;
}

// Account labels have no definition record, so the copies count is the fixed text "0001". The
// telephone number is the one card field not passed through TurkceHarfCevir.
bool CariEtiketBas(const CariEtiketBilgisi& Kart, const QString& Yazici,
                   const QString& SablonKodu) {
    QStringList satirlar;
    if (!sablonSatirlari(SablonKodu, satirlar))
        return false;
    const QList<QPair<QString, QString>> d{
        {QStringLiteral("~CARIKOD~"), TurkceHarfCevir(Kart.Carikod)},
        {QStringLiteral("~UNVAN~"), TurkceHarfCevir(Kart.Unvan)},
        {QStringLiteral("~ADRES1~"), TurkceHarfCevir(Kart.Adres1)},
        {QStringLiteral("~ADRES2~"), TurkceHarfCevir(Kart.Adres2)},
        {QStringLiteral("~ADRES3~"), TurkceHarfCevir(Kart.Adres3)},
        {QStringLiteral("~SEHIR~"), TurkceHarfCevir(Kart.Sehir)},
        {QStringLiteral("~TELEFON1~"), Kart.Telefon1},
        {QStringLiteral("~ETIKETADET~"), QStringLiteral("0001")}};
    YaziciYazdir(Yazici, doldur(satirlar, d));
    return true;
}

bool CariEtiketBilgisiOku(ormo::db::Connection& Baglanti, int Crsirano, CariEtiketBilgisi& Kart) {
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT Carikod, Unvan, Adres1, Adres2, Adres3, "
                                               "Sehir, Telefon1 FROM Carikart WHERE Crsirano = "
                                               ":Crsirano"));
    q.bind(QStringLiteral("Crsirano"), Crsirano);
    q.open();
    if (q.eof())
        return false;
    // The values are assigned by position, so their order must follow the order in which the
    // members of CariEtiketBilgisi are declared.
    Kart = {q.asText(QStringLiteral("Carikod")), q.asText(QStringLiteral("Unvan")),
            q.asText(QStringLiteral("Adres1")),  q.asText(QStringLiteral("Adres2")),
            q.asText(QStringLiteral("Adres3")),  q.asText(QStringLiteral("Sehir")),
            q.asText(QStringLiteral("Telefon1"))};
    return true;
}
