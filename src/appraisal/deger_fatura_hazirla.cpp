/*
 * Turns the chosen appraisal files into an invoice, passing through two work tables on the way.
 * FaturaSatirlariHazirla writes draft lines to Degerfattmp, where they can be edited and totalled,
 * and DegerFaturaSatirlariniAktar copies them to the invoice lines in Dfatsatir. The header is
 * filled from the totals, so those have to be computed after the last edit. DegerFaturaKaydet then
 * saves the invoice, links the files to it and recomputes the balance as one unit. The choice in
 * Degerfatsectmp is read both for the draft and for the linking, so it must not change in between.
 */
#include "appraisal/deger_fatura_hazirla.h"

#include "accounts/cari_bakiye.h"
#include "invoicing/fatura_belge_no.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "invoicing/fatura_tipleri.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/save_retry.h"
#include "platform/db/transaction.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/util/counters_keys_barcodes.h"

#include <algorithm>
#include <utility>
#include <vector>

using ormo::db::Query;

namespace {

const QString kSatirlar = QStringLiteral("Degerfattmp");
constexpr int kSatirGenisligi = 50;
constexpr int kDegerFaturaTipi = 6;
constexpr int kDegerFaturasi = 4; // Fatura.Degistir of an appraisal invoice

// One chosen file as the invoice lines need it: texts at full length, and the fee as it stands in
// the selection table.
struct SecilenDosya {
    QString Raporno;
    QString Il;
    QString Ilce;
    double Bedel = 0;
};

// The chosen files with their own texts; the work table holds them cut short.
std::vector<SecilenDosya> secilenDosyalar(ormo::db::Connection& c) {
    // The file's own text wins, and the shortened copy stands in when the file is gone or its
    // column is null. Ordering by Raporsira keeps the lines in the order of the files.
    Query q(c, QStringLiteral("SELECT COALESCE(d.Raporno, s.Raporno) AS Raporno, "
                              "COALESCE(d.Gayil, s.Gayil) AS Gayil, COALESCE(d.Gayilce, "
                              "s.Gayilce) AS Gayilce, s.Hizbedel FROM ") +
                   c.work(QStringLiteral("Degerfatsectmp")) +
                   QStringLiteral(" s LEFT JOIN Degertalep d ON d.Sirano = s.Raporsira WHERE "
                                  "s.Durum = 1 ORDER BY s.Raporsira"));
    std::vector<SecilenDosya> dosyalar;
    for (q.open(); !q.eof(); q.next())
        dosyalar.push_back({q.asText(QStringLiteral("Raporno")), q.asText(QStringLiteral("Gayil")),
                            q.asText(QStringLiteral("Gayilce")),
                            q.asDouble(QStringLiteral("Hizbedel"))});
    return dosyalar;
}

// Looks at invoices of every type and account, so a number counts as taken whoever uses it.
bool belgeNoKullaniliyor(ormo::db::Connection& c, const QString& Belgeno) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Fbelgeno = :Belgeno"),
                    {{QStringLiteral("Belgeno"), Belgeno}})
               .toInt() > 0;
}

// Belgeno split into the text before its closing digits and those digits.
std::pair<QString, QString> onekVeSayi(const QString& Belgeno) {
    // Walks back from the end over the closing digits: "EK0099" gives "EK" and "0099", and a
    // number without closing digits gives an empty second part. The test for codes below 128 is
    // needed because isDigit also accepts digits of other scripts, which toLongLong does not read.
    qsizetype i = Belgeno.size();
    while (i > 0 && Belgeno.at(i - 1).isDigit() && Belgeno.at(i - 1).unicode() < 128)
        --i;
    return {Belgeno.left(i), Belgeno.mid(i)};
}

// Fatsirano of every chosen file, only where it is still 0: false as soon as one file is
// billed already or gone.
bool dosyalariBagla(ormo::db::Connection& c, int FatSirano) {
    // The numbers are collected before the first update, so the reading is over when the writing
    // starts. Their fixed order makes two saves over the same files reach the rows in the same
    // sequence.
    std::vector<int> dosyalar;
    Query s(c, QStringLiteral("SELECT Raporsira FROM ") + c.work(QStringLiteral("Degerfatsectmp")) +
                   QStringLiteral(" WHERE Durum = 1 ORDER BY Raporsira"));
    for (s.open(); !s.eof(); s.next())
        dosyalar.push_back(s.asInt(QStringLiteral("Raporsira")));
    Query u(c, QStringLiteral("UPDATE Degertalep SET Fatsirano = :Fatsirano WHERE Sirano = "
                              ":Sirano AND Fatsirano = 0"));
    for (int dosya : dosyalar) {
        u.bind(QStringLiteral("Fatsirano"), FatSirano).bind(QStringLiteral("Sirano"), dosya);
        u.execSql();
        // The WHERE clause is the check itself: a file billed meanwhile no longer has Fatsirano 0,
        // and no row is affected. Files handled earlier in the loop are already linked by then, so
        // the caller has to undo the transaction on false.
        if (u.rowsAffected() != 1)
            return false;
    }
    return true;
}

// Another user invoiced one of the chosen files first: the save is undone.
struct DosyaFaturalanmis {};

} // namespace

DegerFaturaAyarlari DegerFaturaAyarlariOku(ormo::db::Connection& c) {
    DegerFaturaAyarlari a;
    Query q(c, QStringLiteral("SELECT Degtapuharci, Degkdvoran FROM Params2"));
    q.open();
    if (!q.eof()) {
        a.Tapuharci = q.asDouble(QStringLiteral("Degtapuharci"));
        // A null rate leaves the default of the struct in place and does not turn into 0 percent.
        // The same default holds when Params2 has no row.
        if (!q.isNull(QStringLiteral("Degkdvoran")))
            a.Kdvorani = q.asDouble(QStringLiteral("Degkdvoran"));
    }
    a.Acikstok = c.scalar(QStringLiteral("SELECT Degacikstok FROM Params")).toInt();
    return a;
}

// Replaces the whole draft, edits included, with the lines of the chosen layout. SecilenToplam is
// taken as given and not summed again from the files, so it has to match the current choice.
void FaturaSatirlariHazirla(ormo::db::Connection& c, DegerFaturaDuzeni Duzen, double SecilenToplam,
                            double Tapuharci) {
    const QString tablo = c.work(kSatirlar);
    const std::vector<SecilenDosya> dosyalar = secilenDosyalar(c);
    ormo::db::Transaction t(c);
    c.exec(QStringLiteral("DELETE FROM ") + tablo);
    int no = 0;
    // Appends one line and numbers it from 1 in the order of the calls; that number later orders
    // the invoice. Lines with quantity, price and amount 0 carry text only and add nothing to the
    // totals.
    const auto satir = [&](const QString& Aciklama, double Miktar, double Fiyat, double Tutar) {
        ormo::db::insertRow(c, tablo,
                            {{QStringLiteral("Satirno"), ++no},
                             {QStringLiteral("Aciklama"), Aciklama.left(kSatirGenisligi)},
                             {QStringLiteral("Miktar"), Miktar},
                             {QStringLiteral("Fiyat"), Fiyat},
                             {QStringLiteral("Tutar"), Tutar}});
    };
    const auto yer = [](const SecilenDosya& d) -> QString {
        return d.Il + QStringLiteral(" / ") + d.Ilce;
    };
    switch (Duzen) {
    case DegerFaturaDuzeni::TekSatir:
        satir(QStringLiteral("Gayrimenkul Değerleme Hizmet Bedeli"), 1, SecilenToplam,
              SecilenToplam);
        break;
    case DegerFaturaDuzeni::DosyaNoSehir:
        for (const SecilenDosya& d : dosyalar) {
            satir(d.Raporno + QStringLiteral(" Nolu Rapor Hizmet Bedeli"), 1, d.Bedel, d.Bedel);
            satir(yer(d), 0, 0, 0);
        }
        break;
    case DegerFaturaDuzeni::MaktuTapuHarcli: {
        // With 4 files, a total of 1000 and a Tapuharci of 50, the first line is 4 x 250 = 1000
        // and the second 4 x 50 = 200. Two blank lines and one text line for each file follow, 8
        // lines in all.
        const double n = static_cast<double>(dosyalar.size());
        // Without a chosen file there is nothing to share the total out over.
        satir(QStringLiteral("Müşterilerinize Ait Ekspertiz Raporları"), n,
              dosyalar.empty() ? 0 : SecilenToplam / n, SecilenToplam);
        satir(QStringLiteral("Maktuen Tapu Harcı"), n, Tapuharci, n * Tapuharci);
        satir(QString(), 0, 0, 0);
        satir(QString(), 0, 0, 0);
        for (const SecilenDosya& d : dosyalar)
            satir(QStringLiteral("(Rapor No: ") + d.Raporno + QStringLiteral("-") + yer(d) +
                      QStringLiteral(")"),
                  0, 0, 0);
        break;
    }
    }
    t.commit();
}

// Sirano is the key of the draft row, not its Satirno. The amount is derived from quantity and
// price here, so it cannot be set on its own.
void DegerFaturaSatiriYaz(ormo::db::Connection& c, int Sirano, const QString& Aciklama,
                          double Miktar, double Fiyat) {
    c.exec(QStringLiteral("UPDATE ") + c.work(kSatirlar) +
               QStringLiteral(" SET Aciklama = :Aciklama, Miktar = :Miktar, Fiyat = :Fiyat, "
                              "Tutar = :Tutar WHERE Sirano = :Sirano"),
           {{QStringLiteral("Aciklama"), Aciklama.left(kSatirGenisligi)},
            {QStringLiteral("Miktar"), Miktar},
            {QStringLiteral("Fiyat"), Fiyat},
            {QStringLiteral("Tutar"), Miktar * Fiyat},
            {QStringLiteral("Sirano"), Sirano}});
}

// Recomputes the amount of every line before summing, so the total follows the quantities and
// prices as they stand, an empty one counting 0. Lines adding up to 1200 at a rate of 20 give Kdv
// 240 and GenelToplam 1440. Nothing is rounded here.
DegerFaturaToplami FaturaSatirlariHesapla(ormo::db::Connection& c, double Kdvorani) {
    const QString tablo = c.work(kSatirlar);
    c.exec(QStringLiteral("UPDATE ") + tablo +
           QStringLiteral(" SET Tutar = COALESCE(Miktar, 0) * COALESCE(Fiyat, 0)"));
    DegerFaturaToplami t;
    t.AraToplam = c.scalar(QStringLiteral("SELECT SUM(Tutar) FROM ") + tablo).toDouble();
    t.Kdv = t.AraToplam * Kdvorani / 100;
    t.GenelToplam = t.AraToplam + t.Kdv;
    return t;
}

// An unset card (0) and a card that is no longer in Stokkart both give the default-built value, so
// the caller gets no error to handle.
DegerAciklamaKarti DegerAciklamaKartiOku(ormo::db::Connection& c, int Acikstok) {
    DegerAciklamaKarti k;
    if (Acikstok == 0)
        return k;
    Query q(c, QStringLiteral("SELECT Stsirano, Stokkod, Stokadi FROM Stokkart WHERE Stsirano = "
                              ":Stsirano"));
    q.bind(QStringLiteral("Stsirano"), Acikstok);
    q.open();
    if (q.eof())
        return k;
    k.Stsirano = q.asInt(QStringLiteral("Stsirano"));
    k.Stokkod = q.asText(QStringLiteral("Stokkod"), 20);
    k.Stokadi = q.asText(QStringLiteral("Stokadi"), 40);
    return k;
}

// Sets only the fields named here; whatever else f holds, its Sirano included, stays as the caller
// left it. Date and time come from the same Simdi: Ftarih gets the day at midnight and Fsaat the
// hour and minute.
void DegerFaturaBasligiDoldur(FaturaBilgi& f, int Crsirano, const DegerFaturaToplami& Toplam,
                              double Kdvorani, const QString& Belgeno, const QDateTime& Simdi) {
    f.Fbelgeno = Belgeno.left(10);
    f.Crsirano = Crsirano;
    f.Ftarih = QDateTime(Simdi.date(), QTime(0, 0));
    f.Fsaat = Simdi.time().toString(QStringLiteral("hh:mm"));
    f.Ftur = kDegerFaturaTipi;
    f.Fcalistipi = 2;
    f.Firsno.clear();
    f.Faciklama1 = QStringLiteral("Verilen Hizmet Faturası");
    f.Fozelkod = QStringLiteral("Eksp");
    f.Fsatirsay = 0;
    f.Faratoplam = Toplam.AraToplam;
    f.Fkdvoran = Kdvorani;
    f.Fkdvtop = Toplam.Kdv;
    f.Fkdvor1 = f.Fkdvor2 = f.Fkdvor3 = 0;
    f.Fkdvmik1 = f.Fkdvmik2 = f.Fkdvmik3 = 0;
    f.Ftutar = Toplam.GenelToplam;
    f.Fcrhar = 0;
    f.Fkapatcrhar = 0;
    f.Kapanmis.clear();
    f.Keyvalue = KeyvalueUret();
    f.Degistir = kDegerFaturasi;
}

// Rebuilds the invoice lines from the draft, in Satirno order and with the same card and rate on
// each line. It reads the stored Tutar, so FaturaSatirlariHesapla should have run after any direct
// change of a quantity or price.
void DegerFaturaSatirlariniAktar(ormo::db::Connection& c, const DegerAciklamaKarti& Kart,
                                 double Kdvorani) {
    const QString hedef = c.work(QStringLiteral("Dfatsatir"));
    ormo::db::Transaction t(c);
    c.exec(QStringLiteral("DELETE FROM ") + hedef);
    c.exec(QStringLiteral("DELETE FROM ") + c.work(QStringLiteral("Dfatasil")));
    // Colour/size cells belong to lines that are gone now.
    c.exec(QStringLiteral("DELETE FROM ") + c.work(QStringLiteral("Drenksatir")));
    Query q(c, QStringLiteral("SELECT Satirno, Aciklama, Miktar, Fiyat, Tutar FROM ") +
                   c.work(kSatirlar) + QStringLiteral(" ORDER BY Satirno"));
    for (q.open(); !q.eof(); q.next()) {
        const double miktar = q.asDouble(QStringLiteral("Miktar"));
        const double tutar = q.asDouble(QStringLiteral("Tutar"));
        // A Tutar of 1000 at a rate of 20 gives 1200, which goes to Dftutar, and the difference of
        // 200 goes to Dfkdvtutar.
        const double toplam = tutar + tutar * Kdvorani / 100;
        // Text lines have quantity 0; without this case the unit price below would be a division
        // by zero.
        const bool bos = miktar == 0;
        ormo::db::insertRow(
            c, hedef,
            {{QStringLiteral("Dfsirano"), 0},
             {QStringLiteral("Dfsatirno"), q.asInt(QStringLiteral("Satirno"))},
             {QStringLiteral("Dfstsirano"), Kart.Stsirano},
             {QStringLiteral("Dfstokkod"), Kart.Stokkod},
             {QStringLiteral("Dfstokadi"), Kart.Stokadi},
             {QStringLiteral("Dfaciklama"), q.asText(QStringLiteral("Aciklama"), 50)},
             {QStringLiteral("Dfmiktar"), miktar},
             {QStringLiteral("Dfasilmik"), miktar},
             {QStringLiteral("Dffiyat"), bos ? 0.0 : tutar / miktar},
             {QStringLiteral("Dfkdvoran"), Kdvorani},
             {QStringLiteral("Dfaratutar"), tutar},
             {QStringLiteral("Dfkdvtutar"), bos ? 0.0 : toplam - tutar},
             {QStringLiteral("Dftutar"), toplam},
             {QStringLiteral("Dfmalfazlasi"), 0},
             {QStringLiteral("Dfotvtut"), 0},
             {QStringLiteral("Dfisktutar"), 0}});
    }
    t.commit();
}

// Returns the proposed number when it is free or empty. Otherwise it goes on from the highest
// number in use with the same leading text: if "EK0007" is taken and "EK0012" is the highest, the
// result is "EK0013".
QString DegerFaturaBelgeNoVer(ormo::db::Connection& c) {
    constexpr int kGenislik = 10; // Fatura.Fbelgeno
    const QString oneri = FaturaBelgeNoVer(c, QString(), kDegerFaturaTipi).left(kGenislik);
    if (oneri.isEmpty() || !belgeNoKullaniliyor(c, oneri))
        return oneri;
    const auto [onek, sayi] = onekVeSayi(oneri);
    qint64 enBuyuk = sayi.toLongLong();
    Query q(c, QStringLiteral("SELECT Fbelgeno FROM Fatura WHERE SUBSTR(Fbelgeno, 1, :Uzunluk) = "
                              ":Onek"));
    q.bind(QStringLiteral("Uzunluk"), onek.size()).bind(QStringLiteral("Onek"), onek);
    for (q.open(); !q.eof(); q.next()) {
        const auto [o, s] = onekVeSayi(q.asText(QStringLiteral("Fbelgeno")));
        // The query matches the first characters only, so for "EK" it also returns "EKX12". Its
        // leading text is "EKX", and the comparison keeps it out of the maximum.
        if (o == onek && !s.isEmpty())
            enBuyuk = std::max(enBuyuk, s.toLongLong());
    }
    q.close();
    // Keeps the width of the proposal, so leading zeros survive. A proposal without closing digits
    // has width 1 and counts from 0: a taken "EK" leads to "EK1" if no numbered one exists.
    const int hane = static_cast<int>(std::max<qsizetype>(sayi.size(), 1));
    QString no;
    // Counting up comes before each test, so every round tries a new number, the first being one
    // above the highest found.
    do
        no = onek + QStringLiteral("%1").arg(++enBuyuk, hane, 10, QLatin1Char('0'));
    while (belgeNoKullaniliyor(c, no));
    return no;
}

QString DegerDosyaFaturaliMesaji() {
    return QStringLiteral("Seçilen raporlardan biri bu arada başka bir kullanıcı tarafından "
                          "faturalandırılmış !.. Fatura kaydedilmedi.");
}

bool DegerFaturaKaydet(ormo::db::Connection& c, FaturaBilgi& Fatura, const FaturaKayit& Kayit) {
    // An appraisal invoice is closed by no payment of its own: it writes no closing row.
    FaturaKayit girdi = Kayit;
    girdi.KapatmaKaydi = false;
    try {
        // Fatura is assigned only once the save has succeeded, so after a failure the window still
        // holds the values it gave.
        Fatura = ormo::db::inSave(
            c,
            [&] {
                FaturaBilgi f = Fatura; // each attempt starts from the values the window gave
                FaturaKayitServisi(c).FaturaKaydet(f, girdi);
                // The links need the Sirano that saving gives the invoice, so they come second.
                // Throwing, and not returning, is what makes the save undo the invoice and the
                // links already set.
                if (!dosyalariBagla(c, f.Sirano))
                    throw DosyaFaturalanmis{};
                Query q(c);
                CariBakiyeHesapla(q, f.Crsirano);
                return f;
            },
            FaturaKilitMesaji());
    } catch (const DosyaFaturalanmis&) {
        // The message comes after the save has been left, so no transaction stays open while the
        // user reads it. Only this case is handled here; any other exception goes on to the
        // caller.
        UyariMesaj(DegerDosyaFaturaliMesaji(), 10001);
        return false;
    }
    return true;
}
