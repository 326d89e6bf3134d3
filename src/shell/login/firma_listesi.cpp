/*
 * Reads the companies for the login, finds one by its code and works out where its data is.
 * FirmaListesiAc() supplies the rows that FirmaBul() searches. For a company kept in a file,
 * FirmaVeriDosyasiBul() turns the row into a path, which SirketHedefi() makes into a connection
 * target; for one on a server, the database name takes the place of the path.
 */
#include "shell/login/firma_listesi.h"

#include "platform/db/query.h"
#include "platform/db/turkish_text.h"
#include "shell/core/app_settings.h"

#include <QFileInfo>
#include <algorithm>

std::vector<TFirmaKaydi> FirmaListesiAc(ormo::db::Query& K_Firma, int Mod) {
    K_Firma.clear();
    K_Firma.add(QStringLiteral("Select Firma.* From Firma"));
    // The Null test is needed because in SQL a Null FirmaTip compared with <>1 is not true, and
    // such companies would drop out.
    if (Mod == 1)
        K_Firma.add(QStringLiteral("Where ((Firma.FirmaTip<>1) Or ((Firma.FirmaTip) is Null))"));
    K_Firma.add(QStringLiteral("Order By Firmakod"));
    std::vector<TFirmaKaydi> firmalar;
    for (K_Firma.open(); !K_Firma.eof(); K_Firma.next()) {
        TFirmaKaydi f;
        f.Firmakod = K_Firma.asText(QStringLiteral("Firmakod"));
        f.Firmaunvan = K_Firma.asText(QStringLiteral("Firmaunvan"));
        f.Dizin = K_Firma.asText(QStringLiteral("Dizin"));
        f.Veritab = K_Firma.asInt(QStringLiteral("Veritab"));
        firmalar.push_back(f);
    }
    K_Firma.close();
    return firmalar;
}

// The result points into Firmalar, so it is valid only while that vector lives unchanged; nullptr
// means no such code.
const TFirmaKaydi* FirmaBul(const std::vector<TFirmaKaydi>& Firmalar, const QString& Kod) {
    const QString aranan = ormo::db::trUpper(Kod.trimmed());
    for (const TFirmaKaydi& f : Firmalar)
        if (ormo::db::trUpper(f.Firmakod.trimmed()) == aranan)
            return &f;
    return nullptr;
}

// The parts are joined without a separator, so ProgramKlasorum must end with a slash.
QString FirmaDizinYolu(const TFirmaKaydi& Firma, const QString& ProgramKlasorum) {
    if (Firma.Dizin.isEmpty())
        return ProgramKlasorum + QStringLiteral("Dedozaz/") + Firma.Firmakod +
               QStringLiteral(".tdb");
    // Relative to the program folder, never to the folder the program was started from, so a
    // copied or restored program folder works on its own files.
    if (QFileInfo(Firma.Dizin).isAbsolute())
        return Firma.Dizin;
    return ProgramKlasorum + Firma.Dizin;
}

int FirmaVeriDosyasiBul(const TFirmaKaydi& Firma, const QString& ProgramKlasorum, QString& Dosya) {
    const QString dizin = FirmaDizinYolu(Firma, ProgramKlasorum);
    if (QFileInfo(dizin).isFile()) {
        Dosya = dizin;
        return 1;
    }
    // Dizin may still hold a Windows path from an older installation.
    QString ad = Firma.Dizin.isEmpty() ? dizin : Firma.Dizin;
    // Cuts after the last separator of either sort: "C:\Data\A01.tdb" gives "A01.tdb". Without a
    // separator both searches return -1, and the cut at 0 keeps the whole name.
    ad = ad.mid(std::max(ad.lastIndexOf(u'/'), ad.lastIndexOf(u'\\')) + 1);
    Dosya = ProgramKlasorum + QStringLiteral("Dedozaz/") + ad;
    return QFileInfo(Dosya).isFile() ? 1 : -1;
}

ormo::db::ConnectionTarget SirketHedefi(int Veritab, const QString& SirketDosyasi) {
    ormo::db::ConnectionTarget hedef;
    hedef.backend = ormo::db::backendForKind(Veritab);
    hedef.path = SirketDosyasi;
    hedef.busyTimeoutMs = BeklemeSuresi();
    // A company on a server is reached through the program's server settings.
    if (!hedef.livesInFile()) {
        hedef.host = MySqlSunucu();
        hedef.port = MySqlPort();
        hedef.socket = MySqlSoket();
        hedef.user = MySqlKullanici();
        hedef.password = MySqlSifre();
    }
    return hedef;
}
