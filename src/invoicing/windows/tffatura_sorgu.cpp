/*
 * Builds the texts the invoice list is opened with: a select with its joins, an ORDER BY chosen
 * from a fixed table of sorts, and the conditions of the filter. The select carries no WHERE or
 * ORDER BY, so the caller joins the three parts. A title click is first turned into a sort key,
 * and that key is then looked up in the table. The type functions share the filter's paired slots,
 * where one array holds type numbers and the other says whether the type is shown. Nothing is kept
 * between calls apart from constant tables.
 */
#include "invoicing/windows/tffatura_sorgu.h"

#include "invoicing/fatura_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "shell/core/process_values.h"

#include <algorithm>

namespace {

struct Siralama {
    int tur;
    const char* anahtar;
    const char* baslik;
    const char* sira; // canonical spelling: table names are case-sensitive on some engines
    const char* alan;
};

// Each ORDER BY ends with the invoice key, so rows equal in the other fields keep a fixed order:
// two invoices with the same date and document number follow their Sirano. That key is written
// with its table because joined tables have a Sirano too. The keys are in capitals to match what
// FaturaSutunAnahtari returns.
const Siralama kSiralamalar[] = {
    {1, "FTARIH", "Tarihe Göre", "Ftarih, Fbelgeno, Fatura.Sirano", "Ftarih"},
    {2, "FBELGENO", "Belge Noya Göre", "Fbelgeno, Ftarih, Fatura.Sirano", "Fbelgeno"},
    {3, "CARIKOD", "Cari Koda Göre", "Carikod, Ftarih, Fatura.Sirano", "Carikod"},
    {4, "UNVAN", "Ünvana Göre", "Unvan, Ftarih, Fatura.Sirano", "Unvan"},
    {5, "FATURA.SIRANO", "Giriş Sırasına Göre", "Fatura.Sirano", "Sirano"},
    {6, "YEVMIYENO", "Yevmiye Numarasına Göre", "Yevmiyeno, Fatura.Sirano", "Yevmiyeno"},
    {7, "FTUTAR", "Tutara Göre", "Ftutar, Fatura.Sirano", ""},
};

// The caption is read as UTF-8 because it has Turkish letters; the other texts are plain ASCII.
FaturaSiralama donustur(const Siralama& s) {
    return {s.tur, QString::fromLatin1(s.anahtar), QString::fromUtf8(s.baslik),
            QString::fromLatin1(s.sira), QString::fromLatin1(s.alan)};
}

} // namespace

// The comparison is case-sensitive, so "ftarih" finds nothing and returns the empty sort of kind
// 0.
FaturaSiralama FaturaSiralamaBul(const QString& Anahtar) {
    for (const Siralama& s : kSiralamalar)
        if (Anahtar == QLatin1String(s.anahtar))
            return donustur(s);
    return {};
}

FaturaSiralama FaturaSiralamaTuru(int Tur) {
    for (const Siralama& s : kSiralamalar)
        if (s.tur == Tur)
            return donustur(s);
    return {};
}

QString FaturaSutunAnahtari(const QString& Alan) {
    const QString alan = Alan.toUpper();
    if (alan == QLatin1String("SIRANO"))
        return QStringLiteral("FATURA.SIRANO");
    static const QStringList sirali = {QStringLiteral("UNVAN"),    QStringLiteral("CARIKOD"),
                                       QStringLiteral("FTARIH"),   QStringLiteral("FTUTAR"),
                                       QStringLiteral("FBELGENO"), QStringLiteral("YEVMIYENO")};
    return sirali.contains(alan) ? alan : QString();
}

// Left joins keep an invoice in the list even when its account, type, voucher or currency is not
// found. Where a table does not exist, NULL columns take the same names, so sorting by Yevmiyeno
// and reading Dovkod still work. Each flag steers both a column and its join; the two must stay in
// step, or the select names a table it never joined.
QString FaturaListeSecimi(ormo::db::Connection& Baglanti) {
    const bool fisler = Baglanti.tableExists(QStringLiteral("Fishead"));
    const bool dovizler = Baglanti.tableExists(QStringLiteral("Dovizler"));
    return QStringLiteral("SELECT Fatura.*, Fattip.Kisaadi, Fattip.Renk, Carikart.Carikod, "
                          "Carikart.Unvan, Carikart.Kurumadi, ") +
           (fisler ? QStringLiteral("Fishead.Fisno, Fishead.Yevmiyeno, ")
                   : QStringLiteral("NULL AS Fisno, NULL AS Yevmiyeno, ")) +
           (dovizler ? QStringLiteral("Dovizler.Dovkod") : QStringLiteral("NULL AS Dovkod")) +
           QStringLiteral(" FROM Fatura LEFT JOIN Carikart ON Carikart.Crsirano = "
                          "Fatura.Crsirano LEFT JOIN Fattip ON Fatura.Ftur = Fattip.Fattip") +
           (fisler ? QStringLiteral(" LEFT JOIN Fishead ON Fatura.Muhfisno = Fishead.Sirano")
                   : QString()) +
           (dovizler ? QStringLiteral(" LEFT JOIN Dovizler ON Fatura.Fdovsira = Dovizler.Sirano")
                     : QString());
}

// Fields left at 0 add no condition. With Songun 7 on 10 March, invoices dated from 3 March on are
// kept. Iptal 1 leaves cancelled invoices out, 2 keeps just those, and other values show both.
FiltreKosulu FaturaFiltreKosulu(const FaturaFiltre& Filtre, const QDate& Bugun) {
    using ormo::db::toSerial;
    FiltreKosulu k;
    if (Filtre.Songun != 0)
        k.Ekle(QStringLiteral("Fatura.Ftarih >= :Songun"), QStringLiteral("Songun"),
               toSerial(Bugun.addDays(-Filtre.Songun)));
    k.MetinAraligi(QStringLiteral("Carikart.Carikod"), QStringLiteral("Kodbas"), Filtre.Kodbas,
                   QStringLiteral("Kodbit"), Filtre.Kodbit);
    k.MetinAraligi(QStringLiteral("Fatura.Fbelgeno"), QStringLiteral("BelBas"), Filtre.Belbas,
                   QStringLiteral("BelBit"), Filtre.Belbit);
    if (Filtre.Satan != 0)
        k.Ekle(QStringLiteral("Fatura.Fsatan = :Satan"), QStringLiteral("Satan"), Filtre.Satan);
    k.GunAraligi(QStringLiteral("Fatura.Ftarih"), QStringLiteral("FatBas"), Filtre.Fatbas,
                 QStringLiteral("FatBit"), Filtre.Fatbit);
    k.GunAraligi(QStringLiteral("Fatura.Fvade"), QStringLiteral("VadeBas"), Filtre.Vadebas,
                 QStringLiteral("VadeBit"), Filtre.Vadebit);
    // An invoice whose mark was never written is not cancelled.
    if (Filtre.Iptal == 1)
        k.Ekle(QStringLiteral("COALESCE(Fatura.Iptal, '') <> 'x'"));
    else if (Filtre.Iptal == 2)
        k.Ekle(QStringLiteral("Fatura.Iptal = 'x'"));
    k.HaricTipler(QStringLiteral("Fatura.Ftur"), Filtre.Tipler, Filtre.Gosterilen);
    return k;
}

QStringList FaturaTipListesi(ormo::db::Connection& Baglanti) {
    ormo::db::Query q(Baglanti, QStringLiteral("Select Fattip.* From Fattip Where Progtip <= "
                                               ":Seviye Order By Fattip"));
    q.bind(QStringLiteral("Seviye"), UrunSeriSeviyesi);
    return TipOgeleri(q, QStringLiteral("Fattip"));
}

// Type 0 is never hidden, because 0 also marks an empty slot.
bool FaturaTipiGizli(const FaturaFiltre& Filtre, int Tip) {
    for (size_t i = 0; i < Filtre.Tipler.size(); ++i)
        if (Tip != 0 && Filtre.Tipler[i] == Tip && Filtre.Gosterilen[i] == 0)
            return true;
    return false;
}

// Clears every slot to type 0 with flag 1 first, so nothing from the previous selection goes on
// hiding a type.
void FaturaTipSecimleriniYaz(FaturaFiltre& Filtre, const QList<QPair<int, bool>>& Secimler) {
    Filtre.Tipler.fill(0);
    Filtre.Gosterilen.fill(1);
    size_t slot = 0;
    // Two passes, unticked types first. With type 1 ticked, 2 unticked and 3 ticked, the slots
    // become 2 with flag 0, then 1 and 3 with flag 1. A ticked type that finds no slot is still
    // shown, since only flag 0 hides.
    for (bool secili : {false, true})
        for (const auto& [tip, isaretli] : Secimler)
            if (isaretli == secili && tip != 0 && slot < Filtre.Tipler.size()) {
                Filtre.Tipler[slot] = tip;
                Filtre.Gosterilen[slot] = secili ? 1 : 0;
                ++slot;
            }
}
