#include "warehouse/sayim.h"

#include "platform/db/connection.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"
#include "platform/db/turkish_text.h"
#include "shell/util/counters_keys_barcodes.h"
#include "stock/stock_movement_service.h"

#include <QHash>
#include <QStringDecoder>
#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const QString kSayim = QStringLiteral("Dsayim");
const QString kToplamlar = QStringLiteral("Dsayimtoplam");
// The widest barcode the sheet and the extra barcodes hold.
constexpr int kBarkodGenisligi = 25;
const QString kAciklama = QStringLiteral("SAYIM");
constexpr int kFazla = 18; // count surplus, in
constexpr int kEksik = 17; // count shortage, out

QString sayfa(ormo::db::Connection& c) {
    return c.work(kSayim);
}

// The per-card quantity of warehouse Depo: its movements in less its movements out, its
// transfers into it less those out of it, as one grouped source of (Stsirano, Miktar). The
// movements are summed first per direction and card as their warehouse's index holds them, in
// its order: a row per card and direction rather than per movement goes on to the last sums.
QString depoMiktarlari(ormo::db::Connection& c) {
    QString s = QStringLiteral(
        "SELECT Stsirano, SUM(Miktar) AS Miktar FROM (SELECT Stsirano, SUM(CASE WHEN Stislem "
        "= 1 THEN Stasilmik ELSE 0 - Stasilmik END) AS Miktar FROM Stokhar WHERE Stdepono = "
        ":Depo1 AND Stislem IN (1, 2) GROUP BY Stislem, Stsirano");
    if (c.tableExists(QStringLiteral("Depohar")))
        s += QStringLiteral(" UNION ALL SELECT Stsirano, 0 - AsilMik FROM Depohar WHERE Depo1 = "
                            ":Depo2 UNION ALL SELECT Stsirano, AsilMik FROM Depohar WHERE Depo2 "
                            "= :Depo3");
    return s + QStringLiteral(") h GROUP BY Stsirano");
}

void farklariYaz(ormo::db::Connection& c, const QString& kosul = {},
                 const QVariantMap& degerler = {}) {
    c.exec(QStringLiteral("UPDATE ") + sayfa(c) +
               QStringLiteral(" SET Fark = Sayilan - Mevcut, FarkTutar = Fiyat * (Sayilan - "
                              "Mevcut)") +
               kosul,
           degerler);
}

// A quantity text as a decimal integer between blanks; false when it is none.
bool miktarOku(QStringView metin, int& miktar) {
    const QStringView m = metin.trimmed();
    if (m.isEmpty())
        return false;
    for (int i = 0; i < m.size(); ++i)
        if (!m[i].isDigit() && !(i == 0 && (m[i] == u'-' || m[i] == u'+')))
            return false;
    bool ok = false;
    miktar = m.toInt(&ok);
    return ok;
}

// A file's barcode as the engines compare it with the sheet's: without its trailing blanks.
QString barkodAnahtari(QString barkod) {
    while (barkod.endsWith(u' '))
        barkod.chop(1);
    return barkod;
}

// A file line's barcode as the sheet and the extra barcodes are searched for it: none where it
// is blanks alone or longer than any they hold.
QString arananBarkod(const SayimOkunan& Satir) {
    const QString b = barkodAnahtari(Satir.Barkod);
    return b.size() <= kBarkodGenisligi ? b : QString();
}

// A line that is text: no control character besides the tab.
bool metinMi(const QString& satir) {
    for (QChar ch : satir) {
        // The ASCII controls are those below the blank and DEL; beyond ASCII the tables say.
        if (ch.unicode() < 0x80) {
            if ((ch.unicode() < 0x20 && ch != u'\t') || ch.unicode() == 0x7F)
                return false;
        } else if (ch.category() == QChar::Other_Control || ch == QChar::ReplacementCharacter) {
            return false;
        }
    }
    return true;
}

} // namespace

void SayimTablolariTanimla(ormo::db::Schema& schema) {
    const QString sirano = QStringLiteral("Sirano");
    const QString keyvalue = QStringLiteral("Keyvalue");
    schema.table(QStringLiteral("Sayimbas"))
        .counter(sirano)
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 10)
        .text(QStringLiteral("Kaydeden"), 8)
        .real(QStringLiteral("Sayimdeger"))
        .real(QStringLiteral("Stokdeger"))
        .text(keyvalue, 20)
        .index(sirano, {sirano}, true)
        .index(keyvalue, {keyvalue});
    schema.table(QStringLiteral("Sayimsat"))
        .counter(sirano)
        .integer(QStringLiteral("Bassirano"))
        .text(keyvalue, 20)
        .integer(QStringLiteral("Stsirano"))
        .real(QStringLiteral("Fiyat"))
        .real(QStringLiteral("Mevcut"))
        .real(QStringLiteral("Sayilan"))
        .real(QStringLiteral("Tutar"))
        .real(QStringLiteral("Fark"))
        .real(QStringLiteral("Farktutar"))
        .index(sirano, {sirano}, true)
        .index(QStringLiteral("BassiranoSirano"), {QStringLiteral("Bassirano"), sirano});
}

int SayimDosyasiHazirla(ormo::db::Connection& Baglanti, const SayimSuzgeci& Suzgec) {
    QVariantMap d{{QStringLiteral("Depo"), Suzgec.Depo},
                  {QStringLiteral("Anahtar"), KeyvalueUret()}};
    QString mevcut;
    QString kaynak = QStringLiteral(" FROM Stokkart k");
    if (Suzgec.Depo == 0) {
        mevcut = QStringLiteral("(COALESCE(k.Alinan, 0) - COALESCE(k.Satilan, 0))");
    } else {
        mevcut = QStringLiteral("COALESCE(m.Miktar, 0)");
        kaynak += QStringLiteral(" LEFT JOIN (") + depoMiktarlari(Baglanti) +
                  QStringLiteral(") m ON m.Stsirano = k.Stsirano");
        for (const char* ad : {"Depo1", "Depo2", "Depo3"})
            d.insert(QLatin1String(ad), Suzgec.Depo);
    }
    QString kosul = QStringLiteral(" WHERE COALESCE(k.Renk, 0) = 0 AND COALESCE(k.Beden, 0) = 0");
    for (int i = 0; i < 3; ++i) {
        if (Suzgec.Ozkod[i].isEmpty())
            continue;
        const QString n = QString::number(i + 1);
        kosul += QStringLiteral(" AND k.Ozkod%1 = :Ozkod%1").arg(n);
        d.insert(QStringLiteral("Ozkod") + n, Suzgec.Ozkod[i]);
    }
    if (Suzgec.Grup > 0) {
        kosul += QStringLiteral(" AND k.Stokgrup = :Grup");
        d.insert(QStringLiteral("Grup"), Suzgec.Grup);
    }
    const QString fiyat = QStringLiteral("COALESCE(k.Fiyat1, 0)");
    const QString sql =
        QStringLiteral("INSERT INTO ") + sayfa(Baglanti) +
        QStringLiteral(" (Stsirano, Stokkod, Barkod, Stokadi, Fiyat, Mevcut, Sayilan, Tutar, "
                       "Fark, FarkTutar, Ozelkod, Depono, Keyvalue) SELECT k.Stsirano, "
                       "k.Stokkod, SUBSTR(k.Barkod, 1, 25), SUBSTR(k.Stokadi, 1, 40), ") +
        fiyat + QStringLiteral(", ") + mevcut + QStringLiteral(", 0, ") + fiyat +
        QStringLiteral(" * ") + mevcut + QStringLiteral(", 0 - ") + mevcut + QStringLiteral(", ") +
        fiyat + QStringLiteral(" * (0 - ") + mevcut +
        QStringLiteral("), SUBSTR(k.Ozkod1, 1, 10), :Depo, :Anahtar") + kaynak + kosul;
    // The sheet emptied at once before the company is read (inside a transaction it is emptied
    // row by row), so the fill loads its rows into an empty table: each index built once.
    Baglanti.exec(Baglanti.dialect().emptyTable(sayfa(Baglanti), Baglanti.transactionDepth() > 0));
    return ormo::db::inSave(Baglanti, [&] {
        ormo::db::Query q(Baglanti, Baglanti.dialect().fillingEmptyTable(sql, true));
        for (auto it = d.cbegin(); it != d.cend(); ++it)
            q.bind(it.key(), it.value());
        q.execSql();
        return q.rowsAffected();
    });
}

int SayimDeposu(ormo::db::Connection& Baglanti) {
    return Baglanti.scalar(QStringLiteral("SELECT MAX(Depono) FROM ") + sayfa(Baglanti)).toInt();
}

bool SayimDosyasiDolu(ormo::db::Connection& Baglanti) {
    return Baglanti
               .scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT Stsirano FROM ") +
                       sayfa(Baglanti) + QStringLiteral(" LIMIT 1) s"))
               .toInt() > 0;
}

void SayimSatiriYaz(ormo::db::Connection& Baglanti, int Stsirano, double Fiyat, double Sayilan) {
    ormo::db::inSave(Baglanti, [&] {
        const QVariantMap anahtar{{QStringLiteral("Stsirano"), Stsirano}};
        Baglanti.exec(QStringLiteral("UPDATE ") + sayfa(Baglanti) +
                          QStringLiteral(" SET Fiyat = :Fiyat, Sayilan = :Sayilan WHERE Stsirano "
                                         "= :Stsirano"),
                      {{QStringLiteral("Fiyat"), Fiyat},
                       {QStringLiteral("Sayilan"), Sayilan},
                       {QStringLiteral("Stsirano"), Stsirano}});
        farklariYaz(Baglanti, QStringLiteral(" WHERE Stsirano = :Stsirano"), anahtar);
    });
}

void SayimFarklariniHesapla(ormo::db::Connection& Baglanti) {
    farklariYaz(Baglanti);
}

void SayimSifirla(ormo::db::Connection& Baglanti) {
    ormo::db::inSave(Baglanti, [&] {
        Baglanti.exec(QStringLiteral("UPDATE ") + sayfa(Baglanti) +
                      QStringLiteral(" SET Sayilan = 0"));
        farklariYaz(Baglanti);
    });
}

void SayimMiktarAta(ormo::db::Connection& Baglanti) {
    ormo::db::inSave(Baglanti, [&] {
        Baglanti.exec(QStringLiteral("UPDATE ") + sayfa(Baglanti) +
                      QStringLiteral(" SET Sayilan = Mevcut"));
        farklariYaz(Baglanti);
    });
}

SayimSonucu SayimKaydet(ormo::db::Connection& Baglanti, bool FiyatYaz, const QString& Kullanici,
                        const QDateTime& Zaman) {
    const QString tablo = sayfa(Baglanti);
    return ormo::db::inSave(Baglanti, [&] {
        SayimSonucu s;
        QString anahtar;
        int depo = 0;
        {
            ormo::db::Query q(Baglanti, QStringLiteral("SELECT MAX(Keyvalue) AS Keyvalue, "
                                                       "MAX(Depono) AS Depono FROM ") +
                                            tablo);
            q.open();
            if (!q.eof()) {
                anahtar = q.asText(QStringLiteral("Keyvalue"));
                depo = q.asInt(QStringLiteral("Depono"));
            }
        }
        if (anahtar.isEmpty())
            anahtar = KeyvalueUret();
        const QVariantMap bag{{QStringLiteral("Anahtar"), anahtar}};
        const QString baslik =
            QStringLiteral("SELECT Sirano FROM Sayimbas WHERE Keyvalue = :Anahtar");
        if (Baglanti.scalar(baslik, bag).isValid()) {
            // Stored by an earlier save whose sheet was not emptied: the sheet goes, nothing
            // is posted twice.
            Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo);
            return s;
        }
        if (FiyatYaz)
            Baglanti.exec(
                QStringLiteral("UPDATE Stokkart SET Fiyat1 = (SELECT MAX(d.Fiyat) FROM ") + tablo +
                QStringLiteral(" d WHERE d.Stsirano = Stokkart.Stsirano) WHERE "
                               "Stsirano IN (SELECT Stsirano FROM ") +
                tablo + QStringLiteral(")"));
        ormo::db::Query ekle(Baglanti, QStringLiteral("INSERT INTO Sayimbas (Tarih, Saat, "
                                                      "Kaydeden, Sayimdeger, Stokdeger, "
                                                      "Keyvalue) VALUES (:Tarih, :Saat, "
                                                      ":Kaydeden, 0, 0, :Anahtar)"));
        ekle.bindDate(QStringLiteral("Tarih"), Zaman.date())
            .bind(QStringLiteral("Saat"), Zaman.time().toString(QStringLiteral("hh:mm:ss")))
            .bind(QStringLiteral("Kaydeden"), Kullanici.left(8))
            .bind(QStringLiteral("Anahtar"), anahtar);
        ekle.execSql();
        s.Sirano = Baglanti.scalar(baslik, bag).toInt();
        Baglanti.exec(QStringLiteral("INSERT INTO Sayimsat (Bassirano, Keyvalue, Stsirano, "
                                     "Fiyat, Mevcut, Sayilan, Tutar, Fark, Farktutar) SELECT "
                                     ":Bas, :Anahtar, Stsirano, Fiyat, Mevcut, Sayilan, Tutar, "
                                     "Fark, FarkTutar FROM ") +
                          tablo + QStringLiteral(" ORDER BY Stsirano"),
                      {{QStringLiteral("Bas"), s.Sirano}, {QStringLiteral("Anahtar"), anahtar}});

        // The differences, read before any is posted.
        struct Fark {
            int Stsirano;
            double Miktar, Fiyat;
        };
        std::vector<Fark> farklar;
        {
            ormo::db::Query q(Baglanti, QStringLiteral("SELECT Stsirano, Fark, Fiyat FROM ") +
                                            tablo +
                                            QStringLiteral(" WHERE Fark <> 0 ORDER BY Stsirano"));
            q.setForwardOnly(true);
            for (q.open(); !q.eof(); q.next())
                farklar.push_back({q.asInt(QStringLiteral("Stsirano")),
                                   q.asDouble(QStringLiteral("Fark")),
                                   q.asDouble(QStringLiteral("Fiyat"))});
        }
        if (!farklar.empty()) {
            StokHareketServisi servis(Baglanti);
            servis.StokharSiralariAyir(static_cast<int>(farklar.size()));
            StokHarBilgi h;
            for (const Fark& f : farklar) {
                StokharTemizle(h);
                h.Stsirano = f.Stsirano;
                h.Sttarih = Zaman.date();
                h.Stsaat = Zaman.time().toString(QStringLiteral("hh:mm"));
                h.Stislem = f.Miktar > 0 ? 1 : 2;
                h.Sttur = f.Miktar > 0 ? kFazla : kEksik;
                h.Stadet = h.Stasilmik = std::abs(f.Miktar);
                h.Stfiyat = h.Stnetfiy = f.Fiyat;
                h.Staciklama = kAciklama;
                h.Stozelkod = kAciklama;
                h.Stdepono = depo;
                servis.StokHareketKaydet(h, 1, false);
                ++s.Hareket;
            }
            servis.AyrilanSiralariBirak();
        }
        Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo);
        s.Kaydedildi = true;
        return s;
    });
}

QString OncekiSayimlarSql() {
    return QStringLiteral(
        "SELECT Sayimbas.Sirano AS Sirano, SUM(Sayimsat.Tutar) AS ToplamTutar, "
        "SUM(Sayimsat.Farktutar) AS ToplamFark, MIN(Sayimbas.Kaydeden) AS Kaydeden, "
        "MIN(Sayimbas.Tarih) AS SayTarih, MIN(Sayimbas.Saat) AS SaySaat FROM Sayimbas LEFT JOIN "
        "Sayimsat ON Sayimsat.Bassirano = Sayimbas.Sirano GROUP BY Sayimbas.Sirano");
}

QString SayimSatirlariSql() {
    return QStringLiteral(
        "SELECT Sayimsat.Sirano, Stokkart.Stsirano, Stokkart.Stokkod, Stokkart.Stokadi, "
        "Stokkart.Barkod, Sayimsat.Fiyat, Sayimsat.Mevcut, Sayimsat.Tutar, Sayimsat.Sayilan, "
        "Sayimsat.Fark, Sayimsat.Farktutar FROM Sayimsat LEFT JOIN Stokkart ON Stokkart.Stsirano "
        "= Sayimsat.Stsirano WHERE Sayimsat.Bassirano = :Bassirano");
}

SayimDosyasi SayimDosyasiOku(const QByteArray& Icerik, int Format) {
    SayimDosyasi d;
    // Each line decoded by itself: a character cut at a line's end makes that line no text and
    // never joins the bytes of the next.
    auto cozucu = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QByteArrayView icerik(Icerik);
    int no = 0;
    for (qsizetype bas = 0; bas < icerik.size();) {
        qsizetype son = icerik.indexOf('\n', bas);
        if (son < 0)
            son = icerik.size();
        QByteArrayView ham = icerik.sliced(bas, son - bas);
        const bool sonParca = son == icerik.size();
        bas = son + 1;
        if (ham.endsWith('\r'))
            ham.chop(1);
        // The newline that ends the file opens no line.
        if (sonParca && ham.isEmpty())
            break;
        SayimOkunan o;
        o.Satir = ++no;
        QString metin = cozucu.decode(ham);
        if (cozucu.hasError()) {
            cozucu.resetState();
            o.Metin = QString::fromLatin1(ham);
            d.Hatalar.push_back(std::move(o));
            continue;
        }
        o.Metin = metin;
        if (!metinMi(metin)) {
            d.Hatalar.push_back(std::move(o));
            continue;
        }
        QStringView miktar;
        if (Format == 1) {
            o.Barkod = barkodAnahtari(metin.left(13));
            miktar = QStringView(metin).mid(14, 4);
        } else {
            const qsizetype virgul = metin.indexOf(u',');
            if (virgul >= 0) {
                o.Barkod = metin.left(virgul);
                miktar = QStringView(metin).mid(virgul + 1, 4);
            }
        }
        if (!o.Barkod.isEmpty() && !miktarOku(miktar, o.Miktar)) {
            d.Hatalar.push_back(std::move(o));
            continue;
        }
        d.Satirlar.push_back(std::move(o));
    }
    return d;
}

QString SayimDosyasiHataMesaji(const SayimOkunan& Hata) {
    return QString::number(Hata.Satir) + QStringLiteral(". ") + Hata.Metin +
           QStringLiteral(" Satırından Miktar Bilgisi Okunurken Hata Oluştu !..");
}

namespace {

// A file's sums, one per barcode, with the sum each line adds to (none for a line without a
// barcode to search for).
struct Toplamlar {
    std::vector<std::pair<QString, qint64>> Barkodlar;
    std::vector<qsizetype> SatirinToplami; // per line its sum's place, -1 for none
};

// Per barcode of the file its sum, the barcode without its trailing blanks (the engines compare
// texts without them): the lines sorted by barcode and the lines of one barcode summed. Turkish:
// sorted and joined as the file engine's texts compare (TRCI), so that barcodes it takes as one
// make one sum, in the order of its indexes; else by their characters.
Toplamlar toplamlariAl(const std::vector<SayimOkunan>& Satirlar, bool Turkce) {
    std::vector<std::pair<QString, qsizetype>> satirlar;
    satirlar.reserve(Satirlar.size());
    for (qsizetype i = 0; i < static_cast<qsizetype>(Satirlar.size()); ++i)
        if (QString b = arananBarkod(Satirlar[i]); !b.isEmpty())
            satirlar.emplace_back(std::move(b), i);
    const auto karsilastir = [Turkce](const QString& a, const QString& b) {
        return Turkce ? ormo::db::trCompare(a, b) : QString::compare(a, b);
    };
    std::stable_sort(satirlar.begin(), satirlar.end(), [&](const auto& a, const auto& b) {
        return karsilastir(a.first, b.first) < 0;
    });
    Toplamlar t;
    t.SatirinToplami.assign(Satirlar.size(), -1);
    for (auto& [barkod, satir] : satirlar) {
        if (t.Barkodlar.empty() || karsilastir(t.Barkodlar.back().first, barkod) != 0)
            t.Barkodlar.emplace_back(std::move(barkod), 0);
        t.Barkodlar.back().second += Satirlar[static_cast<std::size_t>(satir)].Miktar;
        t.SatirinToplami[static_cast<std::size_t>(satir)] =
            static_cast<qsizetype>(t.Barkodlar.size()) - 1;
    }
    return t;
}

// The sums of barcodes found on no sheet row, tried as cards' extra barcodes: each added by a
// prepared update over the sheet's barcode index to the rows of its card's own barcode, the
// differences written from the count before the sum (both engines read a column's old value in
// an assignment that comes before the column's own). Bulunan marks each sum that found rows.
void ekBarkodlaraEkle(ormo::db::Connection& Baglanti, const Toplamlar& t,
                      std::vector<bool>& Bulunan) {
    if (!Baglanti.tableExists(QStringLiteral("Stekbar")))
        return;
    ormo::db::Query ana(Baglanti, QStringLiteral("SELECT MIN(k.Barkod) AS Barkod FROM Stekbar e "
                                                 "INNER JOIN Stokkart k ON k.Stsirano = "
                                                 "e.Stsirano WHERE e.Barkod = :Barkod"));
    ormo::db::Query ekle(
        Baglanti, QStringLiteral("UPDATE ") + sayfa(Baglanti) +
                      QStringLiteral(" SET Fark = Sayilan + :Miktar - Mevcut, FarkTutar = Fiyat "
                                     "* (Sayilan + :Miktar - Mevcut), Sayilan = Sayilan + :Miktar "
                                     "WHERE Barkod = :Barkod AND Barkod <> ''"));
    for (std::size_t i = 0; i < t.Barkodlar.size(); ++i) {
        if (Bulunan[i])
            continue;
        ana.bind(QStringLiteral("Barkod"), t.Barkodlar[i].first);
        ana.open();
        const QString hedef = ana.eof() ? QString() : ana.asText(QStringLiteral("Barkod"));
        ana.close();
        if (hedef.isEmpty())
            continue;
        ekle.bind(QStringLiteral("Miktar"), static_cast<double>(t.Barkodlar[i].second))
            .bind(QStringLiteral("Barkod"), hedef);
        ekle.execSql();
        Bulunan[i] = ekle.rowsAffected() > 0;
    }
}

// The sums in one statement a part.
constexpr int kKisim = 200;

// The file engine: which sums meet sheet rows is read in one walk of the sheet's barcode index
// beside the sums in the same order; those sums reach their rows kKisim at a time, each part one
// prepared update joined to the part's barcodes and sums, where a statement for each barcode
// cost more in its own start and end than in the row it wrote. The part's unused places are
// NULL and meet no row. Sums whose barcode is on no row are tried as extra barcodes.
std::vector<bool> kisimKisimEkle(ormo::db::Connection& Baglanti, const Toplamlar& t) {
    const auto& barkodlar = t.Barkodlar;
    std::vector<bool> bulunan(barkodlar.size(), false);
    {
        ormo::db::Query q(Baglanti, QStringLiteral("SELECT Barkod FROM ") + sayfa(Baglanti) +
                                        QStringLiteral(" WHERE Barkod <> '' ORDER BY Barkod"));
        q.setForwardOnly(true);
        std::size_t i = 0;
        for (q.open(); !q.eof() && i < barkodlar.size(); q.next()) {
            const QString b = q.value(0).toString();
            int c = -1;
            while (i < barkodlar.size() && (c = ormo::db::trCompare(barkodlar[i].first, b)) < 0)
                ++i;
            if (c == 0)
                bulunan[i] = true;
        }
    }
    QStringList kisim, barkodAdi, miktarAdi;
    for (int j = 0; j < kKisim; ++j) {
        barkodAdi << QStringLiteral("B%1").arg(j);
        miktarAdi << QStringLiteral("M%1").arg(j);
        kisim << QStringLiteral("SELECT :B%1 AS Barkod, :M%1 AS Miktar").arg(j);
    }
    ormo::db::Query ekle(
        Baglanti, Baglanti.dialect().joinedUpdate(
                      sayfa(Baglanti), u'(' + kisim.join(QStringLiteral(" UNION ALL ")) + u')',
                      QStringLiteral("t.Barkod = s.Barkod"),
                      {QStringLiteral("Fark = t.Sayilan + s.Miktar - t.Mevcut"),
                       QStringLiteral("FarkTutar = t.Fiyat * (t.Sayilan + s.Miktar - t.Mevcut)"),
                       QStringLiteral("Sayilan = t.Sayilan + s.Miktar")}));
    int j = 0;
    for (std::size_t i = 0; i < barkodlar.size(); ++i) {
        if (!bulunan[i])
            continue;
        ekle.bind(barkodAdi[j], barkodlar[i].first)
            .bind(miktarAdi[j], static_cast<double>(barkodlar[i].second));
        if (++j == kKisim) {
            ekle.execSql();
            j = 0;
        }
    }
    if (j > 0) {
        for (; j < kKisim; ++j)
            ekle.bindNull(barkodAdi[j]).bindNull(miktarAdi[j]);
        ekle.execSql();
    }
    ekBarkodlaraEkle(Baglanti, t, bulunan);
    return bulunan;
}

// A server: the sums loaded into the seat's work table Dsayimtoplam, each given the sheet
// barcode it adds to, and added to the sheet in one joined update. Marks each sum that found
// rows.
std::vector<bool> tablodanEkle(ormo::db::Connection& Baglanti, const Toplamlar& t) {
    const QString tablo = sayfa(Baglanti);
    const QString toplamlar = Baglanti.work(kToplamlar);
    std::vector<QVariantList> satirlar;
    satirlar.reserve(t.Barkodlar.size());
    for (const auto& [barkod, miktar] : t.Barkodlar)
        satirlar.push_back({barkod, static_cast<double>(miktar), barkod});
    ormo::db::emptyForFill(Baglanti, toplamlar);
    ormo::db::insertRows(
        Baglanti, toplamlar,
        {QStringLiteral("Barkod"), QStringLiteral("Miktar"), QStringLiteral("Hedef")}, satirlar,
        true);
    const QString sayfadaki = QStringLiteral("SELECT 1 FROM ") + tablo +
                              QStringLiteral(" s WHERE s.Barkod <> '' AND s.Barkod = ");
    Baglanti.exec(QStringLiteral("UPDATE ") + toplamlar +
                  QStringLiteral(" AS t SET Hedef = NULL WHERE NOT EXISTS (") + sayfadaki +
                  QStringLiteral("t.Barkod)"));
    if (Baglanti.tableExists(QStringLiteral("Stekbar"))) {
        const QString ana = QStringLiteral(
            "(SELECT MIN(k.Barkod) FROM Stekbar e INNER JOIN Stokkart k ON k.Stsirano = "
            "e.Stsirano WHERE e.Barkod = t.Barkod)");
        Baglanti.exec(QStringLiteral("UPDATE ") + toplamlar + QStringLiteral(" AS t SET Hedef = ") +
                      ana + QStringLiteral(" WHERE Hedef IS NULL AND EXISTS (") + sayfadaki + ana +
                      u')');
    }
    // The sums are distinct by their characters: each not found is known by its barcode.
    std::vector<bool> bulunan(t.Barkodlar.size(), true);
    {
        QHash<QString, std::size_t> yeri;
        for (std::size_t i = 0; i < t.Barkodlar.size(); ++i)
            yeri.insert(t.Barkodlar[i].first, i);
        ormo::db::Query q(Baglanti, QStringLiteral("SELECT Barkod FROM ") + toplamlar +
                                        QStringLiteral(" WHERE Hedef IS NULL"));
        q.setForwardOnly(true);
        for (q.open(); !q.eof(); q.next())
            if (const auto it = yeri.constFind(q.asText(QStringLiteral("Barkod")));
                it != yeri.cend())
                bulunan[it.value()] = false;
    }
    // The sums of one sheet barcode grouped first: a row takes each of them once.
    Baglanti.exec(Baglanti.dialect().joinedUpdate(
        tablo,
        QStringLiteral("(SELECT Hedef, SUM(Miktar) AS Miktar FROM ") + toplamlar +
            QStringLiteral(" WHERE Hedef IS NOT NULL GROUP BY Hedef)"),
        QStringLiteral("s.Hedef = t.Barkod AND t.Barkod <> ''"),
        {QStringLiteral("Sayilan = t.Sayilan + s.Miktar")}));
    farklariYaz(Baglanti);
    return bulunan;
}

} // namespace

SayimAktarimi SayimDosyasiAktar(ormo::db::Connection& Baglanti,
                                const std::vector<SayimOkunan>& Satirlar) {
    // In the file engine the sums reach the sheet from memory a part at a time; on a server they
    // go through a work table. There the last import's sums go before the save's transaction,
    // which then loads the emptied table in bulk (it empties it again only where it holds a row).
    const bool bellekten = Baglanti.dialect().statementsRunInProcess();
    const Toplamlar toplamlar = toplamlariAl(Satirlar, bellekten);
    if (!bellekten)
        ormo::db::emptyForFill(Baglanti, Baglanti.work(kToplamlar));
    return ormo::db::inSave(Baglanti, [&] {
        const std::vector<bool> bulunan =
            bellekten ? kisimKisimEkle(Baglanti, toplamlar) : tablodanEkle(Baglanti, toplamlar);
        SayimAktarimi a;
        for (std::size_t i = 0; i < Satirlar.size(); ++i) {
            ++a.Aktarilan;
            const qsizetype yeri = toplamlar.SatirinToplami[i];
            if (yeri < 0 || !bulunan[static_cast<std::size_t>(yeri)]) {
                ++a.Bulunamayan;
                a.Bulunamayanlar << Satirlar[i].Metin;
            } else {
                ++a.Bulunan;
            }
        }
        return a;
    });
}
